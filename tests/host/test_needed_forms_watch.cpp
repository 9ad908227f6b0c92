// The storage of a needed-forms watch: its arrays lie in room its owner gives it when they fit there
// (a binding's block, the stack of a watch being made), in a block of its own otherwise; a watch moved
// keeps every question and value, in storage of its own, and leaves the other empty.
#include "calculation_internal.h"
#include "host_entries.h"
#include "host_return_util.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::calc_internal;
using namespace kvtax::test;

namespace {

// The values a watch points at.
struct Watched {
    std::vector<double> amounts;
    std::vector<int> wholes;
    std::vector<COleDateTime> dates;
    NeededForm question; // what the watch was made for
};

// A watch of n questions over the values, each of its arrays filled with what tells its elements apart.
void Fill(NeededFormsWatch &w, const Watched &v, size_t n) {
    w.Place(n, v.amounts.size(), v.wholes.size(), v.dates.size());
    w.count = n;
    w.made = &v.question;
    w.everyRun = false;
    w.province = true;
    w.lastProvince = 7;
    for (uint32_t i = 0; i < n; ++i) {
        NeededFormsWatch::Question &q = w.questions[i];
        q.amounts = i;
        q.amountsEnd = i + 1;
        q.dates = 2 * i;
        q.settled = i % 2 == 1;
        q.lastProvince = static_cast<int>(i) + 100;
    }
    for (size_t i = 0; i < v.amounts.size(); ++i) {
        w.amounts[i] = &v.amounts[i];
        w.amountsLast[i] = 1000 + i;
    }
    for (size_t i = 0; i < v.wholes.size(); ++i) {
        w.wholes[i] = &v.wholes[i];
        w.wholesLast[i] = static_cast<int>(2000 + i);
    }
    for (size_t i = 0; i < v.dates.size(); ++i) {
        w.dates[i] = &v.dates[i];
        w.datesLast[i] = COleDateTime(3000.0 + static_cast<double>(i));
        if (i % 2 == 1)
            w.datesLast[i].SetStatus(COleDateTime::null);
    }
}

// Whether the watch holds what Fill put in it.
void ExpectFilled(const NeededFormsWatch &w, const Watched &v, size_t n) {
    EXPECT_EQ(w.made, &v.question);
    EXPECT_EQ(w.count, n);
    EXPECT_TRUE(w.province);
    EXPECT_EQ(w.lastProvince, 7);
    ASSERT_EQ(w.questions.size(), n);
    for (uint32_t i = 0; i < n; ++i) {
        const NeededFormsWatch::Question &q = w.questions[i];
        EXPECT_EQ(q.amounts, i);
        EXPECT_EQ(q.amountsEnd, i + 1);
        EXPECT_EQ(q.dates, 2 * i);
        EXPECT_EQ(q.settled, i % 2 == 1);
        EXPECT_EQ(q.lastProvince, static_cast<int>(i) + 100);
    }
    ASSERT_EQ(w.amounts.size(), v.amounts.size());
    ASSERT_EQ(w.amountsLast.size(), v.amounts.size());
    for (size_t i = 0; i < v.amounts.size(); ++i) {
        EXPECT_EQ(w.amounts[i], &v.amounts[i]);
        EXPECT_EQ(w.amountsLast[i], 1000 + i);
    }
    ASSERT_EQ(w.wholes.size(), v.wholes.size());
    ASSERT_EQ(w.wholesLast.size(), v.wholes.size());
    for (size_t i = 0; i < v.wholes.size(); ++i) {
        EXPECT_EQ(w.wholes[i], &v.wholes[i]);
        EXPECT_EQ(w.wholesLast[i], static_cast<int>(2000 + i));
    }
    ASSERT_EQ(w.dates.size(), v.dates.size());
    ASSERT_EQ(w.datesLast.size(), v.dates.size());
    for (size_t i = 0; i < v.dates.size(); ++i) {
        EXPECT_EQ(w.dates[i], &v.dates[i]);
        EXPECT_EQ(w.datesLast[i].m_dt, 3000.0 + static_cast<double>(i));
        EXPECT_EQ(w.datesLast[i].GetStatus(), i % 2 == 1 ? COleDateTime::null : COleDateTime::valid);
    }
}

void ExpectEmpty(const NeededFormsWatch &w) {
    EXPECT_EQ(w.made, nullptr);
    EXPECT_EQ(w.count, 0u);
    EXPECT_EQ(w.questions.size(), 0u);
    EXPECT_EQ(w.amounts.size(), 0u);
    EXPECT_EQ(w.amountsLast.size(), 0u);
    EXPECT_EQ(w.wholes.size(), 0u);
    EXPECT_EQ(w.dates.size(), 0u);
    EXPECT_EQ(w.datesLast.size(), 0u);
    EXPECT_EQ(w.Bytes(), 0u);
    EXPECT_FALSE(w.everyRun);
    EXPECT_FALSE(w.province);
}

bool Within(const void *p, const std::byte *room, size_t bytes) {
    const auto *b = static_cast<const std::byte *>(p);
    return b >= room && b < room + bytes;
}

Watched SomeValues() {
    return {
        {1.5, 2.5, 3.5}, {4, 5}, {COleDateTime(41000.0), COleDateTime(41001.0), COleDateTime(41002.0)}, {}};
}

// A watch in room, moved into another's room, keeps every value there once the first room is gone;
// moved into a watch with no room, it takes a block of its own; the watch left is empty.
TEST(NeededFormsWatchStorage, AWatchMovedKeepsItsValuesInStorageOfItsOwn) {
    const Watched v = SomeValues();
    alignas(std::max_align_t) std::byte roomTo[1024];
    NeededFormsWatch to;
    to.Room(roomTo, sizeof roomTo);
    NeededFormsWatch noRoom;
    {
        alignas(std::max_align_t) std::byte roomFrom[1024];
        NeededFormsWatch from;
        from.Room(roomFrom, sizeof roomFrom);
        Fill(from, v, 4);
        EXPECT_TRUE(Within(from.questions.begin(), roomFrom, sizeof roomFrom));
        EXPECT_TRUE(Within(from.datesLast.begin(), roomFrom, sizeof roomFrom));
        to = std::move(from);
        ExpectEmpty(from);
        std::memset(roomFrom, 0xA5, sizeof roomFrom);
        ExpectFilled(to, v, 4);
        EXPECT_TRUE(Within(to.questions.begin(), roomTo, sizeof roomTo));
        EXPECT_TRUE(Within(to.datesLast.begin(), roomTo, sizeof roomTo));

        Fill(from, v, 3);
        NeededFormsWatch made(std::move(from));
        ExpectEmpty(from);
        std::memset(roomFrom, 0x5A, sizeof roomFrom);
        ExpectFilled(made, v, 3);
        EXPECT_FALSE(Within(made.questions.begin(), roomFrom, sizeof roomFrom));
        noRoom = std::move(made);
        ExpectEmpty(made);
    }
    ExpectFilled(noRoom, v, 3);
    ExpectFilled(to, v, 4);
}

// A watch too big for its room takes a block of its own, which a watch moved into another whose room
// is too small for it takes as it is; one that fits the other's room is copied into it and its block
// freed.
TEST(NeededFormsWatchStorage, AWatchTooBigForItsRoomTakesABlockThatAMoveHandsOver) {
    Watched v = SomeValues();
    v.amounts.assign(40, 9.0);
    alignas(std::max_align_t) std::byte small[64];
    NeededFormsWatch from;
    from.Room(small, sizeof small);
    Fill(from, v, 5);
    ASSERT_GT(from.Bytes(), sizeof small);
    EXPECT_FALSE(Within(from.questions.begin(), small, sizeof small));
    const void *block = from.questions.begin();

    alignas(std::max_align_t) std::byte alsoSmall[64];
    NeededFormsWatch tooSmall;
    tooSmall.Room(alsoSmall, sizeof alsoSmall);
    tooSmall = std::move(from);
    ExpectEmpty(from);
    EXPECT_EQ(tooSmall.questions.begin(), block);
    ExpectFilled(tooSmall, v, 5);

    std::vector<std::max_align_t> big(tooSmall.Bytes() / sizeof(std::max_align_t) + 1);
    auto *bigRoom = reinterpret_cast<std::byte *>(big.data());
    NeededFormsWatch fits;
    fits.Room(bigRoom, big.size() * sizeof(std::max_align_t));
    fits = std::move(tooSmall);
    ExpectEmpty(tooSmall);
    EXPECT_TRUE(Within(fits.questions.begin(), bigRoom, big.size() * sizeof(std::max_align_t)));
    ExpectFilled(fits, v, 5);

    // Placed again, the watch holds the new questions and values in its room.
    fits.Place(2, 1, 0, 0);
    EXPECT_EQ(fits.questions.size(), 2u);
    EXPECT_EQ(fits.questions[1].amountsEnd, 0u);
    EXPECT_EQ(fits.amountsLast.size(), 1u);
    EXPECT_EQ(fits.amountsLast[0], 0u);
}

// A question reading every value of the T1 watches more values than the room on the stack where a
// fresh binding's watch is made holds: the watch still moves into the binding, an unchanged return
// asks nothing again, and a value it reads changed asks it again.
TEST(NeededFormsWatchStorage, AWatchOfManyValuesIsKeptWithTheBinding) {
    Calculation calc = Config().calc;
    auto asked = std::make_shared<int>(0);
    NeededForm everyT1Value;
    everyT1Value.form = "SCH4";
    // A taxpayer born before 1950 needs the form here: what it needs matters less than when it is asked.
    everyT1Value.needed = [asked](const TaxReturn &ret) {
        ++*asked;
        const FormInstance *t1 = ret.Find("T1");
        const CField *born = t1 ? t1->Field("fld_DOB") : nullptr;
        return born && static_cast<const CDateField *>(born)->m_dtValue < COleDateTime(1950, 1, 1);
    };
    everyT1Value.reads = {"T1.*"};
    calc.neededForms.push_back(std::move(everyT1Value));
    ResolveNeededForms(Config().registry, calc);
    TaxReturn r =
        ReadDescription(Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-05-01"}},
                                                  "slips": {"T4": [{"box_14": 30000}]}})"),
                        Config().registry, Config().onNewReturn);
    // The first recalculation writes amounts of the T1 the question reads: the second asks it again.
    Recalculate(r, calc);
    Recalculate(r, calc);
    const auto &bound = static_cast<const BoundPlan &>(*r.binding);
    EXPECT_GT(bound.neededForms.Bytes(), 4096u);
    EXPECT_EQ(bound.neededForms.count, calc.neededForms.size());
    EXPECT_FALSE(r.Find("SCH4"));
    const int before = *asked;
    Recalculate(r, calc);
    EXPECT_EQ(*asked, before);
    SetFieldFromJson(*r.Find("T1")->Field("fld_DOB"), "1944-05-01", "T1 fld_DOB");
    Recalculate(r, calc);
    EXPECT_EQ(*asked, before + 1);
    EXPECT_TRUE(r.Find("SCH4"));
}

} // namespace
