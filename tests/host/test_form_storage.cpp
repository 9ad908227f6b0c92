// Where a form's record keeps what the calculation takes from it: the typed parts of its fed lines
// (in a block the forms bound together share), the entries the calculation limits in place and the
// values a description gave. Each keeps what it holds however it is stored, through a move of the
// return, a form added later and forms cleared or destroyed in any order.
#include "checks.h"
#include "host_return_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

// Fills `m` in order with fields [from, from + n), each line's part its position.
void Fill(TypedLineMap &m, const std::vector<const CField *> &fields, size_t from, size_t n,
          TypedLineRoom *room) {
    m.FillInOrder(
        n,
        [&](size_t j) {
            const double at = static_cast<double>(from + j);
            return TypedLineMap::Line{fields[from + j], {at, -at}};
        },
        room);
}

std::vector<std::tuple<std::string, double, double>> Expected(const std::vector<const CField *> &fields,
                                                              size_t from, size_t n) {
    std::vector<std::tuple<std::string, double, double>> out;
    for (size_t j = from; j < from + n; ++j)
        out.emplace_back(fields[j]->m_strName.str(), static_cast<double>(j), -static_cast<double>(j));
    return out;
}

// Maps filled from one room each hold their own lines; one cleared, moved, grown past its slice or
// destroyed leaves the others' lines where they were, whether the room or a map goes last (a block
// freed early or twice is what the sanitized build catches here).
TEST(TypedLineRoom, MapsFilledFromOneRoomKeepTheirLinesApart) {
    const std::unique_ptr<CTaxData_Form> form = Config().registry.FindForm("T1")->create();
    const std::vector<const CField *> fields = AmountFieldsByKey(*form);
    ASSERT_GT(fields.size(), 40u);
    const size_t n = 10;

    auto a = std::make_unique<TypedLineMap>();
    TypedLineMap b, c;
    {
        TypedLineRoom room(3 * n);
        Fill(*a, fields, 0, n, &room);
        Fill(b, fields, n, n, &room);
        EXPECT_EQ(room.Left(), n);
        // More lines than the room has left: the map takes a block of its own.
        Fill(c, fields, 2 * n, 2 * n, &room);
        EXPECT_EQ(room.Left(), n);
    }
    EXPECT_EQ(TypedLineContents(*a), Expected(fields, 0, n));
    EXPECT_EQ(TypedLineContents(b), Expected(fields, n, n));
    EXPECT_EQ(TypedLineContents(c), Expected(fields, 2 * n, 2 * n));

    // A part written in one map is in that map alone.
    a->PartAt(n - 1).typed = 1000.0;
    EXPECT_EQ(b.PartAt(0).typed, static_cast<double>(n));
    a->PartAt(n - 1).typed = static_cast<double>(n - 1);

    // Moved, a map keeps its parts where they are; grown past its slice, too.
    const TypedLine *held = &b.PartAt(3);
    TypedLineMap moved(std::move(b));
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(&moved.PartAt(3), held);
    for (size_t j = 4 * n; j < fields.size(); ++j)
        EXPECT_TRUE(moved.Add(*fields[j], {1.0, 2.0}).second) << fields[j]->m_strName.view();
    EXPECT_EQ(moved.Part(fields[n + 3]->m_strName.view()), held);
    EXPECT_EQ(held->typed, static_cast<double>(n + 3));
    EXPECT_EQ(moved.size(), n + fields.size() - 4 * n);

    // Cleared, a map lets go of its slice and fills anew from a room of its own; the other map's lines
    // stay. Then the map filled first goes, the one that shares its block with it last.
    a->clear();
    EXPECT_TRUE(a->empty());
    {
        TypedLineRoom again(n);
        Fill(*a, fields, 0, n, &again);
    }
    EXPECT_EQ(TypedLineContents(*a), Expected(fields, 0, n));
    a.reset();
    EXPECT_EQ(held->typed, static_cast<double>(n + 3));
    moved = TypedLineMap();
    EXPECT_TRUE(moved.empty());

    // A room no map takes lines from, and an empty one, free what they hold themselves.
    { TypedLineRoom unused(n); }
    TypedLineRoom none(0);
    EXPECT_EQ(none.Left(), 0u);
    TypedLineMap empty;
    Fill(empty, fields, 0, 0, &none);
    EXPECT_TRUE(empty.empty());
}

// A form's entries: each key keeps the value it was first given until they are cleared, however many
// the form holds and however long the key (a key is the form's own copy, not the caller's).
TEST(TypedEntries, EachKeyKeepsItsFirstValueUntilCleared) {
    const std::vector<std::string> keys = {"fld_318",
                                           "fld_transferamt",
                                           "fld_bF305FamCaregiverAmt",
                                           "fld_bF315FamCaregiverAmt_1",
                                           "fld_bF315FamCaregiverAmt_2",
                                           "box_13"};
    TypedEntries entries;
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(entries.find("fld_318"), entries.end());
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string key = keys[i];
        const auto [at, added] = entries.emplace(key, 10.0 * static_cast<double>(i + 1));
        EXPECT_TRUE(added) << keys[i];
        EXPECT_EQ(at->second, 10.0 * static_cast<double>(i + 1));
        // The caller's key goes; the entry's stays.
        key.assign(key.size(), 'x');
        EXPECT_EQ(entries.size(), i + 1);
        for (size_t j = 0; j <= i; ++j) {
            const auto found = entries.find(keys[j]);
            ASSERT_NE(found, entries.end()) << keys[j];
            EXPECT_EQ(found->first, keys[j]);
            EXPECT_EQ(found->second, 10.0 * static_cast<double>(j + 1)) << keys[j];
        }
        EXPECT_EQ(entries.find(key), entries.end());
    }
    // A key held keeps its first value.
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto [at, added] = entries.emplace(keys[i], -1.0);
        EXPECT_FALSE(added) << keys[i];
        EXPECT_EQ(at->second, 10.0 * static_cast<double>(i + 1));
    }
    EXPECT_EQ(entries.find("fld_31"), entries.end());
    EXPECT_EQ(entries.find("fld_3188"), entries.end());
    // Moved, the entries go along; the map moved from holds none.
    TypedEntries moved(std::move(entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(entries.find(keys[0]), entries.end());
    EXPECT_EQ(moved.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(moved.find(keys[i])->second, 10.0 * static_cast<double>(i + 1)) << keys[i];
    entries = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(entries.size(), keys.size());
    EXPECT_EQ(entries.find(keys.back())->second, 10.0 * static_cast<double>(keys.size()));
    entries.clear();
    EXPECT_TRUE(entries.empty());
    for (const std::string &key : keys)
        EXPECT_EQ(entries.find(key), entries.end()) << key;
    EXPECT_TRUE(entries.emplace(keys.back(), 5.0).second);
    EXPECT_EQ(entries.find(keys.back())->second, 5.0);
    EXPECT_EQ(entries.size(), 1u);

    // Through the form: the first value asked is kept.
    FormInstance fi;
    EXPECT_EQ(fi.TypedEntry("fld_318", 100.0), 100.0);
    EXPECT_EQ(fi.TypedEntry("fld_318", 200.0), 100.0);
    EXPECT_EQ(fi.typedEntries.find("fld_318")->second, 100.0);
}

// A form's given values keep their order as they pass the room the record holds, after room is
// asked for and after they are cleared.
TEST(GivenValuesOfAForm, KeepTheirOrderAtEverySize) {
    const std::vector<std::string> keys = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    for (const size_t asked : {size_t{0}, size_t{3}, size_t{20}})
        for (size_t n = 0; n <= keys.size(); ++n) {
            FormInstance::GivenValues values;
            values.reserve(asked);
            for (int round = 0; round < 2; ++round) {
                for (size_t i = 0; i < n; ++i)
                    values.push_back({keys[i], static_cast<double>(i)});
                ASSERT_EQ(values.size(), n);
                EXPECT_EQ(values.empty(), n == 0);
                size_t i = 0;
                for (const auto &[key, value] : values) {
                    EXPECT_EQ(key, keys[i]) << n << " values, room for " << asked;
                    EXPECT_EQ(value, static_cast<double>(i));
                    EXPECT_EQ(values[i].key, keys[i]);
                    ++i;
                }
                EXPECT_EQ(i, n);
                // Moved, the values go along in order; the list moved from holds none.
                FormInstance::GivenValues moved(std::move(values));
                EXPECT_TRUE(values.empty());
                EXPECT_EQ(values.begin(), values.end());
                ASSERT_EQ(moved.size(), n);
                for (size_t k = 0; k < n; ++k)
                    EXPECT_EQ(moved[k].key, keys[k]);
                values = std::move(moved);
                EXPECT_TRUE(moved.empty());
                ASSERT_EQ(values.size(), n);
                values.clear();
                EXPECT_TRUE(values.empty());
            }
        }
}

// Line 121: 300 typed + a T5's interest of 2,000 (box 9909); Schedule 1's line 312, 500 typed. Line 150
// given as 99 is a given value the calculation changes (total income is the interest), which the checks
// name.
const char kTypedAndGiven[] = R"({"province": "ON",
  "forms": {"T1": {"fld_DOB": "1970-01-01", "fld_121": 300, "fld_150": 99}, "SCH1": {"fld_312": 500}},
  "slips": {"T5": [{"box_9909": 2000}]}})";

std::vector<std::string> Messages(TaxReturn &r) {
    return RunChecks(r, Config(), true).messages;
}

// A return moved after its first calculation (move-constructed, then move-assigned over another) keeps
// its typed parts and given values: the next calculations, its dump and its checks are those of the
// return never moved; a form added after the first binding takes its own lines.
TEST(FormStorage, AReturnMovedKeepsItsTypedPartsAndGivenValues) {
    const Json d = Json::parse(kTypedAndGiven);
    TaxReturn kept = FromDescription(d);
    TaxReturn first = FromDescription(d);
    TaxReturn moved(std::move(first));
    TaxReturn assigned = FromDescription(Json::parse(R"({"forms": {"T1": {"fld_101": 1}}})"));
    assigned = std::move(moved);
    EXPECT_NEAR(Line(assigned, "T1", "fld_121"), 2300.0, 0.005);
    for (TaxReturn *r : {&kept, &assigned}) {
        // The slip's interest becomes 500: 300 typed + 500.
        FormInstance *t5 = r->Find("T5", 0, FormFamily::Slip);
        ASSERT_NE(t5, nullptr);
        dynamic_cast<CFloatField &>(*t5->Field("box_9909")).m_dValue = 500.0;
        Recalculate(*r, Config().calc);
    }
    EXPECT_NEAR(Line(assigned, "T1", "fld_121"), 800.0, 0.005);
    EXPECT_EQ(DumpReturn(assigned), DumpReturn(kept));
    const std::vector<std::string> messages = Messages(assigned);
    EXPECT_EQ(messages, Messages(kept));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string &m) {
        return m.find("fld_150") != std::string::npos && m.find("given as 99.00") != std::string::npos &&
               m.find("works it out as 800.00") != std::string::npos;
    })) << "no message names the given line 150";

    // Schedule 7's lines are bound after the others'. Line 208 is the lesser of the RRSP contributions
    // (2,000) and the deduction limit (3,000): 2,000.
    for (TaxReturn *r : {&kept, &assigned}) {
        AddForm(*r, "SCH7", Json::parse(R"({"fld_2": 2000, "fld_10": 3000})"));
        Recalculate(*r, Config().calc);
    }
    EXPECT_FALSE(assigned.Find("SCH7")->typedLines.empty());
    TaxReturn last(std::move(assigned));
    Recalculate(last, Config().calc);
    Recalculate(kept, Config().calc);
    EXPECT_NEAR(Line(last, "T1", "fld_208"), 2000.0, 0.005);
    EXPECT_NEAR(Line(last, "T1", "fld_121"), 800.0, 0.005);
    EXPECT_EQ(DumpReturn(last), DumpReturn(kept));
}

} // namespace
