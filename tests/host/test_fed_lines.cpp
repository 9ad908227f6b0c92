// Lines that slips, forms and the host's steps feed: the amount a description types on such a line
// is the filer's own part, kept beside what the feeders give, at every calculation, through a save
// and a load, and in a dump that reads back.
#include "calculation_internal.h"
#include "checks.h"
#include "host_return_util.h"
#include "subsystems/slips.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <tuple>

namespace kvtax::test {
namespace {

// The line's value once calculated; again calculated; after a save and a load, calculated; and after
// a dump read back as a description, calculated. Each must be `expected`.
void ExpectKept(const Json &d, const char *form, const char *key, double expected, const std::string &label) {
    TaxReturn r = FromDescription(d);
    EXPECT_NEAR(Line(r, form, key), expected, 0.005) << label << ": calculated";
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Line(r, form, key), expected, 0.005) << label << ": calculated twice";
    TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
    EXPECT_NEAR(Line(loaded, form, key), expected, 0.005) << label << ": loaded";
    Recalculate(loaded, Config().calc);
    EXPECT_NEAR(Line(loaded, form, key), expected, 0.005) << label << ": loaded and calculated";
    TaxReturn dumped = FromDescription(DumpReturn(loaded));
    EXPECT_NEAR(Line(dumped, form, key), expected, 0.005) << label << ": dumped and read back";
}

Json WithT1(Json d) {
    d["province"] = "ON";
    d["forms"]["T1"]["fld_DOB"] = "1970-01-01";
    return d;
}

// The faults the rule mends: a typed line replaced by the slips, or set to 0 when nothing feeds it.
TEST(FedLines, ATypedLineIsTheFilersPartBesideTheSlips) {
    struct Case {
        const char *label;
        const char *json;
        const char *form, *key;
        double expected;
    };
    const Case cases[] = {
        // 300 typed + T4 box 52 of 900.
        {"pension adjustment", R"({"forms": {"T1": {"fld_206": 300}}, "slips": {"T4": [{"box_52": 900}]}})",
         "T1", "fld_206", 1200.0},
        // 300 typed + a T5's interest of 2,000 (box 13's part from a Canadian source, box 9909).
        {"interest", R"({"forms": {"T1": {"fld_121": 300}}, "slips": {"T5": [{"box_9909": 2000}]}})", "T1",
         "fld_121", 2300.0},
        // 300 typed on line 101 + T4 box 14 of 50,000.
        {"employment income", R"({"forms": {"T1": {"fld_101": 300}}, "slips": {"T4": [{"box_14": 50000}]}})",
         "T1", "fld_101", 50300.0},
        // 300 typed on line 113 + T4A(OAS) box 18 of 6,600.
        {"old age security",
         R"({"forms": {"T1": {"fld_113": 300}}, "slips": {"T4AOAS": [{"box_18": 6600}]}})", "T1", "fld_113",
         6900.0},
        // 300 typed on line 207 + T4 box 20 of 900, through the line's worksheet.
        {"registered pension plan",
         R"({"forms": {"T1": {"fld_207": 300}}, "slips": {"T4": [{"box_20": 900}]}})", "T1", "fld_207",
         1200.0},
    };
    for (const Case &c : cases)
        ExpectKept(WithT1(Json::parse(c.json)), c.form, c.key, c.expected, c.label);
}

// Lines typed with no slip that feeds them keep the amount typed.
TEST(FedLines, ALineTypedAloneKeepsItsAmount) {
    for (const char *key : {"fld_144", "fld_145", "fld_212", "fld_232", "fld_251", "fld_256", "fld_437"}) {
        Json d = WithT1(Json::object());
        d["forms"]["T1"][key] = 777.0;
        ExpectKept(d, "T1", key, 777.0, key);
    }
}

// RC267 given the pension adjustment it works out itself (18% of the compensation of 50,000: 9,000)
// or another amount: line 206 is the form's 9,000 either way, never the given value taken off it.
TEST(FedLines, AFormsOwnAmountGivenLeavesTheLineItFeeds) {
    for (double given : {9000.0, 500.0, 0.0}) {
        Json d = WithT1(Json::parse(R"({"forms": {"RC267": {"fld_5122": 50000, "fld_contribution": 5000,
                                                             "fld_exclusion": 3000}}})"));
        d["forms"]["RC267"]["fld_5123"] = given;
        ExpectKept(d, "T1", "fld_206", 9000.0, "RC267 fld_5123 given " + std::to_string(given));
        // The deduction is the lesser of the contribution and the exclusion.
        ExpectKept(d, "T1", "fld_207", 3000.0, "RC267 line 207");
    }
}

// What a line is typed with in the sweeps: 777, or for the months of the CPP benefits (at most 12) 3;
// and the lines typed beside it that its form's rules need: the T1 keeps net farming income within
// gross farming income (line 168).
double TypedFor(const std::string &key) {
    return key == "fld_ws_5555" || key == "fld_ws_5540" ? 3.0 : 777.0;
}
void TypeBeside(Json &d, const std::string &form, const std::string &key) {
    if (form == "T1" && key == "fld_141")
        d["forms"]["T1"]["fld_168"] = 5000.0;
}

// Every amount of every form of the two returns, by form label and key.
std::map<std::string, double> Amounts(const TaxReturn &r) {
    std::map<std::string, double> out;
    for (const auto &fi : r.Forms())
        for (const CField *f : fi->form->GetFields())
            if (const auto *a = dynamic_cast<const CFloatField *>(f))
                out[fi->Label() + " " + f->m_strName.str()] = a->m_dValue;
    return out;
}

// The value a line takes with `typed` typed on it in the description (and nothing when typed is 0),
// computed, computed again, saved and loaded, and dumped and read back: each the same.
double Kept(Json d, const std::string &form, const std::string &key, double typed, const std::string &label) {
    Json &fields = d["forms"][form];
    if (Config().registry.FindForm(form)->Repeats()) {
        if (!fields.is_array() || fields.empty())
            fields = Json::array({Json::object()});
        if (typed != 0.0)
            fields[0][key] = typed;
    } else if (typed != 0.0) {
        fields[key] = typed;
    } else if (fields.is_null()) {
        fields = Json::object();
    }
    TaxReturn r = FromDescription(d);
    const double once = Line(r, form.c_str(), key.c_str());
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Line(r, form.c_str(), key.c_str()), once, 0.005) << label << ": calculated twice";
    TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(loaded, Config().calc);
    EXPECT_NEAR(Line(loaded, form.c_str(), key.c_str()), once, 0.005) << label << ": saved and loaded";
    TaxReturn dumped = FromDescription(DumpReturn(loaded));
    EXPECT_NEAR(Line(dumped, form.c_str(), key.c_str()), once, 0.005) << label << ": dumped and read back";
    return once;
}

// Every fed line of the plan, typed alone on its form: the typed part stays in the line, computed
// twice, saved and loaded, and dumped and read back.
TEST(FedLines, EveryFedLineTypedAloneKeepsTheAmount) {
    const std::vector<FieldRef> lines = FedLines(Config().registry, Config().calc);
    ASSERT_FALSE(lines.empty());
    for (const FieldRef &l : lines) {
        const std::string label = l.form + " " + l.key;
        Json d = WithT1(Json::object());
        TypeBeside(d, l.form, l.key);
        const double without = Kept(d, l.form, l.key, 0.0, label);
        const double with = Kept(d, l.form, l.key, TypedFor(l.key), label + " typed");
        EXPECT_NEAR(with - without, TypedFor(l.key), 0.005) << label;
    }
}

// Every slip row beside a line typed on its target: the slips' part joins the typed part.
TEST(FedLines, EverySlipRowAddsToTheTypedLine) {
    for (const SlipLineRow &row : SlipLineRows()) {
        const std::string box = row.box;
        if (std::string(row.toField).rfind("m_", 0) == 0 || box.rfind("m_", 0) == 0)
            continue; // a member of the form, or a share the slip works out from its boxes
        const std::string label =
            std::string(row.slip) + " " + box + " into " + row.toForm + " " + row.toField;
        // The months of the CPP benefits: 3 typed beside the slip's 2.
        const double typed = TypedFor(row.toField);
        Json d = WithT1(Json::object());
        TypeBeside(d, row.toForm, row.toField);
        Json slip = Json::object();
        slip[box] = typed < 100.0 ? 2.0 : 100.0;
        // Lines 308 and 312 credit only the contributions and premiums the earnings require: the T4
        // gives earnings whose required amounts (2,425.50 of CPP, 913.68 of EI) cover the slip's part
        // and the typed part, so that nothing of either is refunded instead.
        const std::string target = row.toField;
        if (std::string(row.slip) == "T4" && (target == "fld_308" || target == "fld_312"))
            slip["box_14"] = 52500.0;
        d["slips"][row.slip] = Json::array({slip});
        const double without = Kept(d, row.toForm, row.toField, 0.0, label);
        const double with = Kept(d, row.toForm, row.toField, typed, label + " typed");
        EXPECT_NEAR(with - without, typed, 0.005) << label;
    }
}

// The lines the host's steps add a form's amount into, each beside an example return that fills
// it: the typed part joins the form's.
TEST(FedLines, TheFormsAmountsJoinTheTypedLine) {
    struct Case {
        const char *example, *form, *key;
    };
    const Case cases[] = {
        {"rental_coowned.json", "T1", "fld_126"},
        {"rental_coowned.json", "T1", "fld_partnership_1"},
        {"sole_proprietor.json", "T1", "fld_135"},
        {"farm_and_fishing.json", "T1", "fld_141"},
        {"farm_and_fishing.json", "T1", "fld_143"},
        {"capital_gains.json", "T1", "fld_127"},
        {"northern_deductions.json", "T1", "fld_255"},
        {"northern_deductions.json", "T1", "fld_232"},
        {"family_child_care.json", "T1", "fld_214"},
        {"rc_forms.json", "T1", "fld_457"},
        {"rc_forms_2.json", "T1", "fld_206"},
        {"rc_forms_2.json", "SCH1", "fld_418"},
        {"resource_and_special_taxes.json", "SCH1", "fld_418"},
        {"employment_and_moving_expenses.json", "T1", "fld_229"},
    };
    for (const Case &c : cases) {
        const std::string label = std::string(c.example) + " " + c.form + " " + c.key;
        const Json d = ExampleJson(c.example);
        const double without = Kept(d, c.form, c.key, 0.0, label);
        EXPECT_GT(std::fabs(without), 0.005) << label << ": the example feeds the line";
        // A line with a worksheet takes the typed amount as its entry.
        const double with = Kept(d, c.form, c.key, 777.0, label + " typed 777");
        EXPECT_NEAR(with - without, 777.0, 0.005) << label;
    }
}

// A return file of the version before the typed parts were kept: each fed line's typed part is its
// total less what the slips and forms give, so the line keeps its amount.
TEST(FedLines, AnOlderFileKeepsTheTypedLines) {
    Json d = WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 300, "fld_212": 777}},
                                    "slips": {"T4": [{"box_52": 900, "box_14": 40000}]}})"));
    TaxReturn r = FromDescription(d);
    ASSERT_NEAR(Line(r, "T1", "fld_206"), 1200.0, 0.005);
    TaxReturn older = LoadReturn(StoreReturn(r, kTypedLinesFileVersion - 1), Config().registry);
    Recalculate(older, Config().calc);
    EXPECT_NEAR(Line(older, "T1", "fld_206"), 1200.0, 0.005);
    EXPECT_NEAR(Line(older, "T1", "fld_212"), 777.0, 0.005);
    EXPECT_NEAR(Line(older, "T1", "fld_101"), 40000.0, 0.005);
    EXPECT_EQ(Amounts(older), Amounts(r));
}

// The typed parts of each form of a return, by form label, as "key=part" in the order of the keys.
std::vector<std::string> TypedParts(const TaxReturn &r) {
    std::vector<std::string> out;
    for (const auto &fi : r.Forms())
        for (const auto &[key, line] : fi->typedLines) {
            char part[64];
            std::snprintf(part, sizeof part, "=%.2f", line.typed);
            out.push_back(fi->Label() + " " + std::string(key) + part);
        }
    return out;
}

// The values given on each form, by form label, as "key=value".
std::vector<std::string> GivenValues(const TaxReturn &r) {
    std::vector<std::string> out;
    for (const auto &fi : r.Forms())
        for (const auto &[key, value] : fi->givenValues) {
            char given[64];
            std::snprintf(given, sizeof given, "=%.2f", value);
            out.push_back(fi->Label() + " " + std::string(key) + given);
        }
    return out;
}

// Returns of one set of forms share how their fed lines are bound, each with its own typed parts: a
// line typed beside the slip, the same line left to the slip, and the first again with its typed part
// given apart (typed_lines, as a dump gives it), in either order.
TEST(FedLines, ReturnsOfOneSetOfFormsKeepTheirOwnTypedParts) {
    const Json typed = WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 300}},
                                              "slips": {"T4": [{"box_52": 900}]}})"));
    const Json slipOnly = WithT1(Json::parse(R"({"slips": {"T4": [{"box_52": 900}]}})"));
    Json apart = typed;
    apart["forms"]["T1"]["fld_206"] = 1200;
    apart["typed_lines"]["T1"]["fld_206"] = 300;
    for (bool slipFirst : {true, false}) {
        // A copy of the calculation makes its recipes anew: the first return of the set makes it.
        Calculation calc = Config().calc;
        // 300 typed + 900 from the slip; the slip's 900 alone.
        std::vector<std::pair<const Json *, double>> order = {{&typed, 1200.0}, {&apart, 1200.0}};
        order.insert(slipFirst ? order.begin() : order.end(), {&slipOnly, 900.0});
        std::map<const Json *, TaxReturn> returns;
        for (const auto &[d, line] : order) {
            TaxReturn r = ReadDescription(*d, Config().registry, Config().onNewReturn);
            Recalculate(r, calc);
            EXPECT_NEAR(Line(r, "T1", "fld_206"), line, 0.005) << slipFirst << " " << d->dump();
            returns.emplace(d, std::move(r));
        }
        for (const auto &[d, line] : order) {
            Recalculate(returns.at(d), calc);
            EXPECT_NEAR(Line(returns.at(d), "T1", "fld_206"), line, 0.005) << slipFirst << " " << d->dump();
        }
        EXPECT_EQ(TypedParts(returns.at(&apart)), TypedParts(returns.at(&typed)));
        EXPECT_EQ(Amounts(returns.at(&apart)), Amounts(returns.at(&typed)));
    }
}

// A form added to a calculated return is bound with the others: its lines take their typed parts
// from what it holds, and the lines of the forms bound before keep theirs.
TEST(FedLines, AFormAddedAfterACalculationTakesItsTypedPartsAndKeepsTheOthers) {
    TaxReturn r = FromDescription(WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 300}},
                                                         "slips": {"T4": [{"box_52": 900}]}})")));
    ASSERT_NEAR(Line(r, "T1", "fld_206"), 1200.0, 0.005);
    AddForm(r, "SCH9", Json::parse(R"({"fld_1_fromslip": 50})"));
    FormInstance &slip = r.Add(*Config().registry.FindSlip("T4"));
    dynamic_cast<CFloatField &>(*slip.Field("box_52")).m_dValue = 100;
    dynamic_cast<CFloatField &>(*slip.Field("box_46")).m_dValue = 200;
    Recalculate(r, Config().calc);
    // 300 typed + 900 and 100 from the slips; 50 typed + the second slip's 200 of donations.
    EXPECT_NEAR(Line(r, "T1", "fld_206"), 1300.0, 0.005);
    EXPECT_NEAR(Line(r, "SCH9", "fld_1_fromslip"), 250.0, 0.005);
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Line(r, "T1", "fld_206"), 1300.0, 0.005);
    EXPECT_NEAR(Line(r, "SCH9", "fld_1_fromslip"), 250.0, 0.005);
    // The same return read whole.
    TaxReturn whole = FromDescription(WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 300},
                                                                      "SCH9": {"fld_1_fromslip": 50}},
                                                             "slips": {"T4": [{"box_52": 900},
                                                                              {"box_52": 100, "box_46": 200}]}})")));
    EXPECT_EQ(TypedParts(r), TypedParts(whole));
    EXPECT_EQ(GivenValues(r), GivenValues(whole));
}

// A fed line that nothing in the return feeds is the filer's alone: a value typed there between two
// calculations is its typed part, through a save and a load, and stays that part beside a slip added
// later; a value typed on it once the slip feeds it is the new part beside the slip.
TEST(FedLines, ALineNothingFeedsTakesEveryEditAndLaterFeeders) {
    TaxReturn r = FromDescription(WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 300}}})")));
    ASSERT_NEAR(Line(r, "T1", "fld_206"), 300.0, 0.005);
    auto type = [](TaxReturn &ret, double amount) {
        dynamic_cast<CFloatField &>(*ret.Find("T1")->Field("fld_206")).m_dValue = amount;
    };
    type(r, 500);
    Recalculate(r, Config().calc);
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Line(r, "T1", "fld_206"), 500.0, 0.005);
    // Typed again, then a form added that does not feed the line: the return is bound anew.
    type(r, 520);
    AddForm(r, "SCH9", Json::parse(R"({"fld_1_fromslip": 50})"));
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Line(r, "T1", "fld_206"), 520.0, 0.005);
    // Typed again and saved before any calculation: the file keeps what was typed last.
    type(r, 450);
    TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(loaded, Config().calc);
    EXPECT_NEAR(Line(loaded, "T1", "fld_206"), 450.0, 0.005);
    EXPECT_EQ(TypedParts(loaded),
              TypedParts(FromDescription(WithT1(
                  Json::parse(R"({"forms": {"T1": {"fld_206": 450}, "SCH9": {"fld_1_fromslip": 50}}})")))));
    // A T4 added: 450 typed + box 52 of 900.
    FormInstance &slip = loaded.Add(*Config().registry.FindSlip("T4"));
    dynamic_cast<CFloatField &>(*slip.Field("box_52")).m_dValue = 900;
    Recalculate(loaded, Config().calc);
    Recalculate(loaded, Config().calc);
    EXPECT_NEAR(Line(loaded, "T1", "fld_206"), 1350.0, 0.005);
    EXPECT_EQ(
        TypedParts(loaded),
        TypedParts(FromDescription(WithT1(Json::parse(
            R"({"forms": {"T1": {"fld_206": 450}, "SCH9": {"fld_1_fromslip": 50}}, "slips": {"T4": [{"box_52": 900}]}})")))));
    // 700 typed over the total: the filer's part is now 700, beside the slip's 900.
    type(loaded, 700);
    Recalculate(loaded, Config().calc);
    EXPECT_NEAR(Line(loaded, "T1", "fld_206"), 1600.0, 0.005);
}

// A form's first binding takes every fed line the form holds, in the order of their keys, each with
// the amount the form holds as its typed part; a binding of forms that hold their parts already (a
// file loaded, a dump read back, parts given apart) finds the same parts. For every example and for
// returns with parts given apart, repeating forms and slips.
TEST(FedLines, AFormsFirstBindingTakesEveryFedLineInTheOrderOfItsKeys) {
    std::map<std::string, std::vector<std::string>> fedKeys;
    for (const FieldRef &line : FedLines(Config().registry, Config().calc))
        fedKeys[line.form].push_back(line.key);
    for (auto &[form, keys] : fedKeys)
        std::sort(keys.begin(), keys.end());
    std::set<std::pair<std::string, std::string>> entries;
    for (const TypedLineEntry &e : Config().calc.typedLineEntries)
        entries.emplace(e.form, e.entry);
    std::vector<Json> returns;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(KV_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".json")
            returns.push_back(ExampleJson(entry.path().filename().string()));
    for (const char *json : {
             R"({"forms": {"T1": {"fld_206": 1200, "fld_212": 777}}, "typed_lines": {"T1": {"fld_206": 300}},
                 "slips": {"T4": [{"box_52": 900, "box_14": 40000}, {"box_14": 1000}]}})",
             R"({"forms": {"T2125": [{"fld_8299": 20000}, {"fld_8299": 5000, "fld_9369": 100}],
                           "SCH9": {"fld_1_fromslip": 50}}})",
         })
        returns.push_back(WithT1(Json::parse(json)));
    for (const Json &d : returns) {
        TaxReturn r = ReadDescription(d, Config().registry, Config().onNewReturn);
        const std::map<std::string, double> read = Amounts(r);
        Recalculate(r, Config().calc);
        size_t lines = 0;
        for (const auto &fi : r.Forms()) {
            const std::string &name = fi->def->name;
            std::vector<std::string> keys, expected;
            for (const auto &[key, line] : fi->typedLines) {
                keys.emplace_back(key);
                // A form the description gave no parts apart, and a line no entry gives its amount:
                // the part is what the description gave.
                const auto given = read.find(fi->Label() + " " + std::string(key));
                if (given != read.end() && !(d.contains("typed_lines") && d["typed_lines"].contains(name)) &&
                    !entries.count({name, std::string(key)})) {
                    EXPECT_EQ(line.typed, given->second) << fi->Label() << " " << key << " " << d.dump();
                }
            }
            for (const std::string &key : fedKeys[name])
                if (const CField *f = fi->Field(key);
                    f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT))
                    expected.push_back(key);
            EXPECT_EQ(keys, expected) << fi->Label() << " " << d.dump();
            lines += keys.size();
        }
        EXPECT_GT(lines, 0u) << d.dump();
        TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
        Recalculate(loaded, Config().calc);
        EXPECT_EQ(TypedParts(loaded), TypedParts(r)) << d.dump();
        EXPECT_EQ(TypedParts(FromDescription(DumpReturn(r))), TypedParts(r)) << d.dump();
    }
}

// A line whose typed part a description gives apart holds that part alone when nothing in the return
// feeds it (the slip that fed it left out): 300, not the 1,200 given as its total; a fed line of the
// form that the parts leave out has none (line 212's 777 is no part of it).
TEST(FedLines, APartGivenApartIsTheLineWhenNothingFeedsIt) {
    TaxReturn r = FromDescription(WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 1200, "fld_212": 777}},
                                                         "typed_lines": {"T1": {"fld_206": 300}}})")));
    EXPECT_NEAR(Line(r, "T1", "fld_206"), 300.0, 0.005);
    EXPECT_NEAR(Line(r, "T1", "fld_212"), 0.0, 0.005);
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Line(r, "T1", "fld_206"), 300.0, 0.005);
}

// A map of typed parts filled in one pass, in the order of its keys, holds what adding the same lines
// in any order holds; lines added later take their places by key, and the parts held stay where
// they are.
TEST(TypedLineMap, FilledInOrderHoldsWhatAddingInAnyOrderHolds) {
    const std::unique_ptr<CTaxData_Form> form = Config().registry.FindForm("T1")->create();
    const std::vector<const CField *> fields = AmountFieldsByKey(*form);
    ASSERT_GT(fields.size(), 20u);
    auto part = [](size_t j) { return TypedLine{static_cast<double>(j), -static_cast<double>(j)}; };
    // Every other line filled in order, the rest added after; and all added from the last to the first.
    std::vector<const CField *> first, later;
    for (size_t j = 0; j < fields.size(); ++j)
        (j % 2 ? later : first).push_back(fields[j]);
    auto partOf = [&](const CField *f) {
        return part(static_cast<size_t>(std::find(fields.begin(), fields.end(), f) - fields.begin()));
    };
    TypedLineMap filled, added;
    filled.FillInOrder(first.size(), [&](size_t j) {
        return TypedLineMap::Line{first[j], partOf(first[j])};
    });
    ASSERT_EQ(filled.size(), first.size());
    std::vector<const TypedLine *> held;
    for (size_t j = 0; j < first.size(); ++j) {
        held.push_back(&filled.PartAt(j));
        const auto it = filled.find(first[j]->m_strName.view());
        ASSERT_TRUE(it != filled.end()) << first[j]->m_strName.view();
        EXPECT_EQ(&it->second, held[j]);
        EXPECT_EQ(filled.Part(first[j]->m_strName.view()), held[j]);
        EXPECT_EQ(it->second.typed, partOf(first[j]).typed);
    }
    for (const CField *f : later)
        EXPECT_TRUE(filled.Add(*f, partOf(f)).second) << f->m_strName.view();
    for (auto f = fields.rbegin(); f != fields.rend(); ++f)
        added.Add(**f, partOf(*f));
    EXPECT_EQ(TypedLineContents(filled), TypedLineContents(added));
    for (size_t j = 0; j < first.size(); ++j)
        EXPECT_EQ(&filled.find(first[j]->m_strName.view())->second, held[j]);
    // A line held already is not added again; only an empty map is filled in order.
    EXPECT_FALSE(filled.Add(*first[0], part(99)).second);
    EXPECT_THROW(filled.FillInOrder(1,
                                    [&](size_t) {
                                        return TypedLineMap::Line{first[0], part(0)};
                                    }),
                 std::logic_error);
    EXPECT_EQ(TypedLineContents(filled), TypedLineContents(added));
    TypedLineMap none;
    none.FillInOrder(0, [&](size_t) { return TypedLineMap::Line{first[0], part(0)}; });
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.Part(first[0]->m_strName.view()), nullptr);
}

// The table of lines by form and key finds each line it holds by its number and no other: names of
// every length its hash reads differently (empty, below four bytes, up to a word, longer), names
// that share their length and their first and last bytes, and a form whose name holds the '.' that
// a step's "form.key" is split at. The set of fed lines answers the same by the lines' positions.
TEST(FedLines, TheTableOfLinesTellsEveryLineApart) {
    const std::vector<FieldRef> lines = {
        {"T1", "fld_102"},
        {"T1", ""},
        {"", "fld_102"},
        {"A", "b"},
        {"AB", "c"},
        {"ABC", "d"},
        {"ABCD", "e"},
        {"T1", "fld_ws_101"},
        {"T1", "fld_ws_1x1"},
        {"T1", "fld_ws_207_fromslip"},
        {"T1", "fld_ws_208_fromslip"},
        {"SCH1", "fld_308"},
        {"T1.SCH", "fld"},
        {"T1", "SCH.fld"},
        {"ABA", "x"},
        {"AAA", "x"},
        {"abcdefgh", "i"},
        {"abcdefgi", "i"},
    };
    LineTable table(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [number, added] = table.Add({lines[i].form, lines[i].key}, i);
        EXPECT_TRUE(added) << lines[i].form << "/" << lines[i].key;
        EXPECT_EQ(number, i);
    }
    const calc_internal::FedLineSet set(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineTable::Line line(lines[i].form, lines[i].key);
        // Found by another copy of the names, not by the addresses the table holds.
        const std::string form = lines[i].form, key = lines[i].key;
        const LineTable::Line copy(form, key);
        for (const auto &l : {line, copy}) {
            ASSERT_NE(table.Find(l), nullptr) << form << "/" << key;
            EXPECT_EQ(*table.Find(l), i) << form << "/" << key;
            ASSERT_NE(set.Find(l), nullptr) << form << "/" << key;
            EXPECT_EQ(*set.Find(l), i) << form << "/" << key;
            EXPECT_EQ(set.count(l), 1u);
        }
        // Added again, the line keeps its number.
        EXPECT_EQ(table.Add(line, lines.size()), std::make_pair(i, false));
    }
    for (const auto &[form, key] :
         std::vector<std::pair<std::string, std::string>>{{"T1", "fld_103"},
                                                          {"T2", "fld_102"},
                                                          {"T1", "fld_ws_1y1"},
                                                          {"", ""},
                                                          {"T1.SCH.fld", ""},
                                                          {"T1", "SCH"},
                                                          {"BAA", "x"},
                                                          {"abcdefgj", "i"},
                                                          {"T1", "fld_ws_207_fromslip "},
                                                          {"AB", "C"}}) {
        EXPECT_EQ(table.Find({form, key}), nullptr) << form << "/" << key;
        EXPECT_EQ(set.count({form, key}), 0u) << form << "/" << key;
    }
    // A table made for no line holds none.
    EXPECT_EQ(LineTable().Find({"T1", "fld_102"}), nullptr);
    EXPECT_EQ(calc_internal::FedLineSet().count({"T1", "fld_102"}), 0u);
}

// The steps that write each fed line: every host step that writes or feeds it, each once, in the
// plan's order, but a typed-parts step and a step of another kind. The writes of a step mix forms
// whose names begin alike (T1, T1212, T12), names without a '.', an empty form and a key that holds
// a '.', one after the other, so that a write of the form of the one before is split as any other.
TEST(FedLines, TheWritersOfEachLineAreTheStepsThatNameIt) {
    auto host = [](std::vector<std::string> writes, std::vector<std::string> feeds) {
        CalcStep step;
        step.kind = CalcStep::Host;
        step.name = "step";
        step.writes = std::move(writes);
        step.feeds = std::move(feeds);
        return step;
    };
    Calculation calc;
    calc.plan.push_back(host({}, {"T1.fld_206", "T1212.fld_1", "T1212.x.y"}));
    calc.plan.push_back(host({"T1.fld_206", "T1212.fld_206", "T1.fld_206", "T1", "T12.fld_206", ".fld_206",
                              ".fld_1", "T1212.x.y", "T1212.x"},
                             {}));
    CalcStep parts = host({"T1.fld_206", "T1212.fld_1"}, {});
    parts.bind = calc_internal::TypedPartsBind{{{"T1", "fld_206"}, {"T1212", "fld_1"}}};
    calc.plan.push_back(std::move(parts));
    CalcStep call;
    call.kind = CalcStep::Call;
    call.form = "T1";
    call.writes = {"T1.fld_206"};
    calc.plan.push_back(std::move(call));
    calc.plan.push_back(host({"T1212", "T12.fld_1", "T1212fld_1", "T1.fld_1", "T1212.fld_1"}, {}));
    calc.plan.push_back(host({"T1212.fld_1", "T1.fld_2061", "T1.fld_20"}, {"T1212.fld_1"}));
    calc.plan.push_back(host({"T1212.x.y.z", "T1212.fld_206"}, {}));
    const TaxReturn ret = ReadDescription(WithT1(Json::object()), Config().registry, Config().onNewReturn);
    const std::shared_ptr<const calc_internal::FedLineInfo> fed = calc_internal::FedLinesOf(ret, calc);
    ASSERT_EQ(fed->names.size(), 3u);
    const std::vector<std::tuple<std::string, std::string, std::vector<uint32_t>>> cases = {
        {"T1", "fld_206", {0, 1}},
        {"T1212", "fld_1", {0, 4, 5}},
        {"T1212", "x.y", {0, 1}},
    };
    for (const auto &[form, key, steps] : cases) {
        const size_t *at = fed->set.Find({form, key});
        ASSERT_NE(at, nullptr) << form << "." << key;
        const std::span<const uint32_t> writers = fed->Writers(*at);
        EXPECT_EQ(std::vector<uint32_t>(writers.begin(), writers.end()), steps) << form << "." << key;
    }
}

// A calculation bound by its rows' names (not compiled for the registry), and one whose plan brings
// the lines back to their typed parts twice (the later steps bound by their lines' names), give every
// return what the compiled calculation gives: amounts, typed parts and given values.
TEST(FedLines, EveryWayOfBindingTheTypedPartsGivesTheSameReturn) {
    Calculation byName = Config().calc;
    byName.compiledFor = nullptr;
    Calculation twice = Config().calc;
    PlaceTypedPartSteps(Config().registry, twice);
    CompileCopyRowsOnUse(Config().registry, twice);
    ASSERT_GT(twice.plan.size(), Config().calc.plan.size());
    std::vector<Json> returns;
    for (const char *name :
         {"from_slips.json", "rc_forms_2.json", "rental_coowned.json", "several_credits.json"})
        returns.push_back(ExampleJson(name));
    returns.push_back(
        WithT1(Json::parse(R"({"forms": {"T1": {"fld_206": 300, "fld_212": 777, "fld_428": 1000}},
                                             "slips": {"T4": [{"box_52": 900, "box_14": 40000}]}})")));
    for (const Json &d : returns) {
        TaxReturn compiled = FromDescription(d);
        for (const Calculation *calc : {&byName, &twice}) {
            TaxReturn r = ReadDescription(d, Config().registry, Config().onNewReturn);
            Recalculate(r, *calc);
            EXPECT_EQ(Amounts(r), Amounts(compiled)) << d.dump();
            EXPECT_EQ(TypedParts(r), TypedParts(compiled)) << d.dump();
            EXPECT_EQ(GivenValues(r), GivenValues(compiled)) << d.dump();
        }
    }
}

// The record of the typed parts refuses what no return holds.
TEST(FedLines, TypedPartsOfADescriptionKeepTheRules) {
    const struct {
        const char *json, *error;
    } cases[] = {
        {R"({"forms": {"T1": {}}, "typed_lines": {"T1": {"fld_none": 1}}})", "T1 has no amount 'fld_none'"},
        {R"({"forms": {"T1": {}}, "typed_lines": {"T1": {"fld_206": "x"}}})", "expected a number"},
        {R"({"forms": {"T1": {}}, "typed_lines": {"SCH9": {"fld_1_fromslip": 1}}})", "holds no form SCH9"},
        {R"({"forms": {"T1": {}}, "typed_lines": {"NOPE": {}}})", "unknown form 'NOPE'"},
    };
    for (const auto &c : cases) {
        try {
            ReadDescription(Json::parse(c.json), Config());
            ADD_FAILURE() << c.json;
        } catch (const HostError &e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// A value given for an amount the calculation works out: named when the calculation changes it
// (form, field, the two values and where its amounts come from), passed in silence when it agrees,
// and never moving another line.
TEST(GivenCalculatedValues, AChangedValueIsNamedAndMovesNothing) {
    struct Case {
        const char *label;
        const char *json;
        std::vector<std::string> named; // empty: no message
        const char *form, *key;
        double line;
    };
    const Case cases[] = {
        {"Schedule 1 line 318 without dependants",
         R"({"forms": {"SCH1": {"fld_318": 12296}}})",
         {"(SCH1) fld_318 (line 318) was given as 12296.00", "works it out as 0.00", "disability transfers"},
         "SCH1",
         "fld_318",
         0.0},
        // The carrying charges of Schedule 4 are its slips' and its other charges; line 221 takes
        // them with the other lines (100).
        {"Schedule 4 carrying charges",
         R"({"forms": {"SCH4": {"fld_charge_1": 800, "fld_charge_2": 100}}})",
         {"(SCH4) fld_charge_1 was given as 800.00", "works it out as 0.00", "fld_carrycharge_other"},
         "T1",
         "fld_221",
         100.0},
        {"Schedule 4 carrying charges as worked out",
         R"({"forms": {"SCH4": {"fld_charge_1": 800, "fld_carrycharge_other": 800, "fld_charge_2": 100}}})",
         {},
         "T1",
         "fld_221",
         900.0},
        // RC267's pension adjustment (18% of 50,000) given as the form works it out, and otherwise.
        {"RC267 as worked out",
         R"({"forms": {"RC267": {"fld_5122": 50000, "fld_contribution": 5000, "fld_exclusion": 3000,
                                 "fld_5123": 9000}}})",
         {},
         "T1",
         "fld_206",
         9000.0},
        {"RC267 otherwise",
         R"({"forms": {"RC267": {"fld_5122": 50000, "fld_contribution": 5000, "fld_exclusion": 3000,
                                 "fld_5123": 500}}})",
         {"(RC267) fld_5123 (line 5123) was given as 500.00", "works it out as 9000.00"},
         "T1",
         "fld_206",
         9000.0},
    };
    for (const Case &c : cases) {
        TaxReturn r = ReadDescription(WithT1(Json::parse(c.json)), Config());
        Recalculate(r, Config().calc);
        EXPECT_NEAR(Line(r, c.form, c.key), c.line, 0.005) << c.label;
        std::vector<std::string> given;
        for (const std::string &m : RunChecks(r, Config(), true).messages)
            if (m.find(" was given as ") != std::string::npos)
                given.push_back(m);
        if (c.named.empty()) {
            EXPECT_TRUE(given.empty()) << c.label << ": " << (given.empty() ? "" : given.front());
            continue;
        }
        ASSERT_EQ(given.size(), 1u) << c.label;
        for (const std::string &part : c.named)
            EXPECT_NE(given.front().find(part), std::string::npos) << c.label << ": " << given.front();
    }
}

// Every example, computed, saved and loaded, dumped and read back as a description: the same
// amounts and the same messages, and no value given that the calculation changes.
TEST(GivenCalculatedValues, EveryExamplesDumpReadsBackAsTheSameReturn) {
    for (const auto &entry : std::filesystem::directory_iterator(std::string(KV_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().filename().string();
        TaxReturn r = ReadDescription(ExampleJson(name), Config());
        Recalculate(r, Config().calc);
        const std::vector<std::string> messages = RunChecks(r, Config(), true).messages;
        TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
        Recalculate(loaded, Config().calc);
        TaxReturn again = ReadDescription(DumpReturn(loaded), Config());
        Recalculate(again, Config().calc);
        EXPECT_EQ(Amounts(again), Amounts(r)) << name;
        EXPECT_EQ(RunChecks(again, Config(), true).messages, messages) << name;
    }
}

// The values given on the forms of a description are found among the amounts its reader set (and those
// a new form holds), as reading every amount of every form finds them: for every example, and for
// returns that give amounts in the other ways a description has (a list of entries, a line whose
// entry takes its amount, typed parts, the user's members, a value given as its default, a repeating
// form, a form the host adds for the amounts).
TEST(GivenCalculatedValues, TheAmountsTheReaderSetGiveTheValuesEveryAmountGives) {
    std::vector<Json> returns;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(KV_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".json")
            returns.push_back(ExampleJson(entry.path().filename().string()));
    for (const char *json : {
             R"({"forms": {"T1": {"fld_207": 500, "fld_101": 300, "fld_428": 0, "fld_120": 80},
                           "SCH1": {"fld_318": 12296, "fld_CAN_emp_amt": 1127}},
                 "slips": {"T4": [{"box_14": 40000, "box_46": 75}]}})",
             R"({"forms": {"SCH3": {"fld_106": -500, "entries": [{"shares": 10, "proceeds": 5000,
                                                                   "costbase": 4000}]}}})",
             R"({"forms": {"T1": {"fld_206": 1200, "fld_212": 777}}, "typed_lines": {"T1": {"fld_206": 300}},
                 "slips": {"T4": [{"box_52": 900}]}})",
             R"({"forms": {"T1": {"fld_121": 900}, "SCH4": {"fld_charge_1": 800}},
                 "members": {"T1": {"m_dEIRepayableBenefits": 9000}}})",
             R"({"forms": {"T2125": [{"fld_8299": 20000}, {"fld_8299": 5000, "fld_9369": 100}]}})",
         })
        returns.push_back(WithT1(Json::parse(json)));
    for (const Json &d : returns) {
        TaxReturn noted = ReadDescription(d, Config());
        TaxReturn every = ReadDescription(d, Config());
        size_t known = 0;
        for (const auto &fi : every.Forms()) {
            known += fi->setAmountsKnown ? 1 : 0;
            fi->setAmountsKnown = false;
        }
        EXPECT_GT(known, 0u) << d.dump();
        Recalculate(noted, Config().calc);
        Recalculate(every, Config().calc);
        EXPECT_EQ(GivenValues(noted), GivenValues(every)) << d.dump();
        EXPECT_EQ(Amounts(noted), Amounts(every)) << d.dump();
        EXPECT_EQ(RunChecks(noted, Config(), true).messages, RunChecks(every, Config(), true).messages)
            << d.dump();
    }
}

class FedLinesCommands : public FolderCommandTest {
protected:
    FedLinesCommands() : FolderCommandTest("kvtax-fed-lines") {}
    std::string Filed(const std::string &folder) {
        std::ifstream in(folder + "/return.tax");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// Through the commands: computed and filed, loaded and filed again, dumped and computed again, each
// with line 206 of 300 typed and 900 from the T4 (1,200) and line 212 typed alone (777). The return
// gives no identification, so its checks report problems (exit 4) while every filing is written.
TEST_F(FedLinesCommands, ComputeLoadAndDumpKeepTheTypedLines) {
    test_files::WriteAll(dir + "/in.json",
                         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1970-01-01", "fld_206": 300,
                                   "fld_212": 777}}, "slips": {"T4": [{"box_14": 40000, "box_52": 900}]}})");
    ASSERT_EQ(Run({"compute", dir + "/in.json", "--yes", "--out", dir + "/a"}), EXIT_CHECKS) << err.str();
    const std::string filed = Filed(dir + "/a");
    EXPECT_NE(filed.find("TIA*206*1200!"), std::string::npos) << filed;
    EXPECT_NE(filed.find("TIA*212*777!"), std::string::npos) << filed;
    ASSERT_EQ(Run({"load", dir + "/a/return.kvr", "--yes", "--out", dir + "/b"}), EXIT_CHECKS) << err.str();
    EXPECT_EQ(Filed(dir + "/b"), filed);
    ASSERT_EQ(Run({"dump", dir + "/b/return.kvr"}), EXIT_OK) << err.str();
    test_files::WriteAll(dir + "/dump.json", out.str());
    ASSERT_EQ(Run({"compute", dir + "/dump.json", "--yes", "--out", dir + "/c"}), EXIT_CHECKS) << err.str();
    EXPECT_EQ(Filed(dir + "/c"), filed);
    EXPECT_EQ(out.str().find(" was given as "), std::string::npos) << out.str();
}

} // namespace
} // namespace kvtax::test
