// The copy table and the recalculation plan, on small test forms.
#include "calculation.h"
#include "calculation_internal.h"
#include "checks.h"
#include "description.h"
#include "fake_forms.h"
#include "host_entries.h"
#include "summary.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace kvtax;

namespace {

class CalculationTest : public ::testing::Test {
protected:
    HostConfig config = MakeFakeConfig();
    TaxReturn Read(const char *json) { return ReadDescription(Json::parse(json), config.registry); }
    static FakeMainForm &Main(TaxReturn &r) { return dynamic_cast<FakeMainForm &>(*r.Find("MAIN")->form); }
    static FakeSummaryForm &Summary(TaxReturn &r) {
        return dynamic_cast<FakeSummaryForm &>(*r.Find("SUMMARY")->form);
    }
};

TEST_F(CalculationTest, RowsRunInTheirStagesAroundTheCalculation) {
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 100, "fld_name": "Ann"},
                                     "COPY": [{"fld_value": 10}, {"fld_value": 5}]},
                           "members": {"MAIN": {"m_dRate": 10}}})");
    RunPlanOnce(r, config.calc);
    FakeMainForm &m = Main(r);
    // The member reached the field before the calculation; the repeating form's copies summed.
    EXPECT_DOUBLE_EQ(m.fld_rate.m_dValue, 10.0);
    EXPECT_DOUBLE_EQ(m.fld_fromCopies.m_dValue, 15.0);
    EXPECT_DOUBLE_EQ(m.fld_total.m_dValue, 125.0);
    // Same-key pattern: numbers and texts whose kinds agree; the choice (a number into a text) is not.
    FakeSummaryForm &s = Summary(r);
    EXPECT_DOUBLE_EQ(s.fld_amount.m_dValue, 100.0);
    EXPECT_EQ(s.fld_name.m_strValue, "Ann");
    // A text longer than the target's maximum is not copied.
    m.fld_name = "Annabel";
    RunPlanOnce(r, config.calc);
    EXPECT_EQ(s.fld_name.m_strValue, "Ann");
    EXPECT_TRUE(s.fld_choice.m_strValue.IsEmpty());
    // Renaming pattern: fld_total into field_total.
    EXPECT_DOUBLE_EQ(s.field_total.m_dValue, 125.0);
    // A row into a repeating form fills every copy.
    for (FormInstance *c : r.FindAll("COPY"))
        EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*c->form).m_dShare, 125.0);
}

TEST_F(CalculationTest, SlipsOfARepeatingKindAddUp) {
    TaxReturn r = Read(R"({"slips": {"T4": [{"box_14": 100}, {"box_14": 250.5}]}})");
    Recalculate(r, config.calc);
    EXPECT_DOUBLE_EQ(Main(r).m_wsLine.m_dValue, 350.5);
}

TEST_F(CalculationTest, RowsOfAbsentFormsAreSkipped) {
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 100, "fld_fromCopies": 7}}})");
    RunPlanOnce(r, config.calc);
    // No COPY form: its row leaves the typed amount alone.
    EXPECT_DOUBLE_EQ(Main(r).fld_fromCopies.m_dValue, 7.0);
    EXPECT_DOUBLE_EQ(Main(r).fld_total.m_dValue, 107.0);
}

TEST_F(CalculationTest, TheHostNeverOverwritesAMemberTheUserSet) {
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 10}, "COPY": [{}]},
                           "members": {"COPY": [{"m_dShare": 42}]}})");
    RunPlanOnce(r, config.calc);
    EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*r.Find("COPY")->form).m_dShare, 42.0);
    FormInstance &main = *r.Find("MAIN");
    HostSetMember(main, "m_dRate", 3.0);
    EXPECT_DOUBLE_EQ(Main(r).m_dRate, 3.0);
    EXPECT_THROW(HostSetMember(main, "m_dMissing", 1.0), HostError);
}

TEST_F(CalculationTest, AddRowsAccumulate) {
    config.calc.copies.push_back({"after", "MAIN", "fld_amount", "MAIN", "m_wsLine", CopyRow::Add});
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 2}}})");
    RunPlanOnce(r, config.calc);
    RunPlanOnce(r, config.calc);
    EXPECT_DOUBLE_EQ(Main(r).m_wsLine.m_dValue, 4.0);
}

TEST_F(CalculationTest, RecalculateStopsOnceNothingChanges) {
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 100}}})");
    // First run changes the total, second changes nothing.
    EXPECT_EQ(Recalculate(r, config.calc), 2);
    EXPECT_EQ(Main(r).m_nRuns, 2);
    // A calculation that never settles stops at the limit.
    config.calc.copies.push_back({"after", "MAIN", "fld_total", "MAIN", "fld_amount"});
    TaxReturn r2 = Read(R"({"forms": {"MAIN": {"fld_amount": 1, "fld_rate": 100}}})");
    // Keep the typed rate: drop the row that copies the member over it.
    std::erase_if(config.calc.copies, [](const CopyRow &row) { return std::string(row.from) == "m_dRate"; });
    EXPECT_EQ(Recalculate(r2, config.calc), config.calc.maxRuns);
}

TEST_F(CalculationTest, APlanCompiledForTheRegistryGivesWhatThePlanByNameGives) {
    Calculation compiled = config.calc;
    CompileCopyRows(config.registry, compiled);
    const char *returns[] = {
        R"({"forms": {"MAIN": {"fld_amount": 100, "fld_name": "Ann", "fld_choice": 2, "fld_box": 1,
                               "fld_date": "2014-03-01"},
                      "COPY": [{"fld_value": 10}, {"fld_value": 5}]},
            "members": {"MAIN": {"m_dRate": 10}}})",
        R"({"forms": {"MAIN": {"fld_amount": 100, "fld_name": "Annabel Lee", "fld_fromCopies": 7}}})",
        R"({"slips": {"T4": [{"box_14": 100}, {"box_14": 250.5}]}})",
        R"({"forms": {"MAIN": {"fld_amount": 10}, "COPY": [{}]}, "members": {"COPY": [{"m_dShare": 42}]}})",
    };
    for (const char *json : returns) {
        TaxReturn byName = Read(json), byPosition = Read(json);
        EXPECT_EQ(Recalculate(byName, config.calc), Recalculate(byPosition, compiled)) << json;
        EXPECT_EQ(DumpReturn(byName), DumpReturn(byPosition)) << json;
        EXPECT_EQ(Main(byName).m_wsLine.m_dValue, Main(byPosition).m_wsLine.m_dValue) << json;
        EXPECT_EQ(Summary(byName).field_total.m_dValue, Summary(byPosition).field_total.m_dValue) << json;
    }
    // A return of another registry is bound by name.
    HostConfig other = MakeFakeConfig();
    TaxReturn r = ReadDescription(Json::parse(returns[0]), other.registry);
    Recalculate(r, compiled);
    EXPECT_DOUBLE_EQ(Main(r).fld_total.m_dValue, 125.0);
}

// A stage's rows need not follow one another in the table, nor name their stage by one text: the
// compiled Copy step of a stage holds every row of it, in the table's order, and no other.
TEST_F(CalculationTest, ACompiledStageHoldsItsRowsWhereverTheTableHoldsThem) {
    const std::string before = "before"; // the stage's name at another address than the table's
    config.calc.copies.push_back({before.c_str(), "MAIN", "fld_amount", "MAIN", "m_wsLine", CopyRow::Add});
    config.calc.copies.push_back({"before", "MAIN", "fld_amount", "MAIN", "m_wsLine", CopyRow::Add});
    config.calc.copies.push_back({"after", "MAIN", "fld_total", "COPY", "m_dShare"});
    config.calc.copies.push_back({before.c_str(), "MAIN", "fld_amount", "MAIN", "m_wsLine", CopyRow::Add});
    CompileCopyRowsOnUse(config.registry, config.calc);
    const calc_internal::CompiledPlan &plan = *calc_internal::CompiledPlanOf(config.calc);
    ASSERT_EQ(plan.steps.size(), config.calc.plan.size());
    bool sawBefore = false, sawAfter = false;
    for (size_t i = 0; i < config.calc.plan.size(); ++i) {
        const CalcStep &step = config.calc.plan[i];
        if (step.kind != CalcStep::Copy)
            continue;
        std::vector<uint32_t> expected;
        for (size_t r = 0; r < config.calc.copies.size(); ++r)
            if (step.name == config.calc.copies[r].stage)
                expected.push_back(static_cast<uint32_t>(r));
        EXPECT_FALSE(expected.empty()) << step.name;
        EXPECT_EQ(std::vector<uint32_t>(plan.steps[i].rows.begin(), plan.steps[i].rows.end()), expected)
            << step.name;
        sawBefore = sawBefore || step.name == "before";
        sawAfter = sawAfter || step.name == "after";
    }
    EXPECT_TRUE(sawBefore && sawAfter);
}

// A pattern row between two forms copies its amounts by their places in the form objects and the
// rest field by field; a row within one form keeps its order and is not split.
TEST_F(CalculationTest, PatternRowsBetweenTwoFormsCopyAmountsByPlace) {
    config.calc.copies.push_back({"after", "MAIN", "fld_*", "MAIN", "fld_*"});
    CompileCopyRows(config.registry, config.calc);
    int split = 0;
    for (size_t i = 0; i < config.calc.copies.size(); ++i) {
        ASSERT_NE(CompiledRowIfMade(config.calc, i), nullptr) << i;
        const CompiledRow &row = *CompiledRowIfMade(config.calc, i);
        if (!row.pattern)
            continue;
        if (row.from == row.to) {
            EXPECT_EQ(row.fromClass, nullptr);
            EXPECT_TRUE(row.amountPairs.empty() && row.otherPairs.empty());
            continue;
        }
        ++split;
        EXPECT_EQ(*row.fromClass, typeid(FakeMainForm));
        EXPECT_EQ(*row.toClass, typeid(FakeSummaryForm));
        EXPECT_FALSE(row.amountPairs.empty());
        EXPECT_FALSE(row.numberPairs.empty());
        EXPECT_EQ(row.amountPairs.size() + row.numberPairs.size() + row.datePairs.size() +
                      row.textPairs.size() + row.otherPairs.size(),
                  row.pairs.size());
    }
    EXPECT_EQ(split, 2);
    // The fake configuration's own rows (without the row within MAIN, which would set MAIN's box to
    // 1 itself): a box holding another value than 1 reads as checked, so a box takes 1 and a whole
    // number the value.
    HostConfig plain = MakeFakeConfig();
    CompileCopyRows(plain.registry, plain.calc);
    TaxReturn r = ReadDescription(
        Json::parse(
            R"({"forms": {"MAIN": {"fld_amount": 100, "fld_name": "Ann", "fld_date": "2014-03-01"}}})"),
        plain.registry);
    FakeMainForm &main = dynamic_cast<FakeMainForm &>(*r.Find("MAIN")->form);
    main.fld_box.m_nValue = 2;
    Recalculate(r, plain.calc);
    EXPECT_DOUBLE_EQ(Summary(r).fld_amount.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(Summary(r).field_total.m_dValue, 100.0);
    EXPECT_EQ(Summary(r).fld_name.m_strValue, "Ann");
    EXPECT_EQ(Summary(r).fld_box.m_nValue, 1);
    EXPECT_EQ(Summary(r).field_box.m_nValue, 2);
    EXPECT_EQ(Summary(r).fld_date.m_dtValue, COleDateTime(2014, 3, 1));
    // Cleared again, each target follows; a text the target holds already stays as it is.
    main.fld_box.m_nValue = 0;
    main.fld_date.m_dtValue = COleDateTime(2013, 12, 31);
    Recalculate(r, plain.calc);
    EXPECT_EQ(Summary(r).fld_box.m_nValue, 0);
    EXPECT_EQ(Summary(r).field_box.m_nValue, 0);
    EXPECT_EQ(Summary(r).fld_date.m_dtValue, COleDateTime(2013, 12, 31));
    EXPECT_EQ(Summary(r).fld_name.m_strValue, "Ann");
}

TEST_F(CalculationTest, ReturnsOfTheSameFormsShareHowTheyAreBoundButEachKeepsItsOwnAmounts) {
    CompileCopyRows(config.registry, config.calc);
    auto read = [&](double amount, double first, double second) {
        Json d = Json::parse(R"({"forms": {"MAIN": {}, "COPY": [{}, {}]}, "slips": {"T4": [{}]}})");
        d["forms"]["MAIN"]["fld_amount"] = amount;
        d["forms"]["COPY"][0]["fld_value"] = first;
        d["forms"]["COPY"][1]["fld_value"] = second;
        d["slips"]["T4"][0]["box_14"] = amount / 10;
        return ReadDescription(d, config.registry);
    };
    TaxReturn a = read(100, 1, 2), b = read(200, 10, 20);
    Recalculate(a, config.calc);
    Recalculate(b, config.calc);
    EXPECT_DOUBLE_EQ(Main(a).fld_total.m_dValue, 103.0);
    EXPECT_DOUBLE_EQ(Main(b).fld_total.m_dValue, 230.0);
    EXPECT_DOUBLE_EQ(Main(a).m_wsLine.m_dValue, 10.0);
    EXPECT_DOUBLE_EQ(Main(b).m_wsLine.m_dValue, 20.0);
    for (FormInstance *c : b.FindAll("COPY"))
        EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*c->form).m_dShare, 230.0);
    EXPECT_DOUBLE_EQ(Summary(a).field_total.m_dValue, 103.0);
    // One return changing does not move the other, and a return that gains a form is bound afresh.
    Main(a).fld_amount = 1000.0;
    a.Add(*config.registry.FindForm("COPY"));
    Recalculate(a, config.calc);
    Recalculate(b, config.calc);
    EXPECT_DOUBLE_EQ(Main(a).fld_total.m_dValue, 1003.0);
    EXPECT_DOUBLE_EQ(Main(b).fld_total.m_dValue, 230.0);
    EXPECT_EQ(a.FindAll("COPY").size(), 3u);
    for (FormInstance *c : a.FindAll("COPY"))
        EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*c->form).m_dShare, 1003.0);
    // A return moved elsewhere keeps working on its own forms.
    TaxReturn moved = std::move(b);
    Main(moved).fld_amount = 300.0;
    Recalculate(moved, config.calc);
    EXPECT_DOUBLE_EQ(Main(moved).fld_total.m_dValue, 330.0);
}

TEST_F(CalculationTest, ABoundDerivationWithoutWorkIsAskedOnceForEachSetOfForms) {
    // Doubles the total into every copy of the repeating form; nothing to do without one.
    int binds = 0;
    CalcStep share;
    share.kind = CalcStep::Host;
    share.name = "share";
    share.bind = [&binds](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        ++binds;
        std::vector<FakeCopyForm *> copies;
        for (FormInstance *fi : ret.FindAll("COPY"))
            copies.push_back(&dynamic_cast<FakeCopyForm &>(*fi->form));
        if (copies.empty())
            return {};
        FakeMainForm *main = &dynamic_cast<FakeMainForm &>(*ret.Find("MAIN")->form);
        return [main, copies](TaxReturn &) {
            for (FakeCopyForm *c : copies)
                c->m_dShare = 2 * main->fld_total.m_dValue;
        };
    };
    config.calc.plan.push_back(share);
    CompileCopyRows(config.registry, config.calc);
    for (int i = 0; i < 3; ++i) {
        TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 10}}})");
        Recalculate(r, config.calc);
        EXPECT_DOUBLE_EQ(Main(r).fld_total.m_dValue, 10.0);
    }
    EXPECT_EQ(binds, 1);
    // Each return holding the form gets its own work, on its own forms.
    binds = 0;
    std::vector<TaxReturn> returns;
    for (int i = 1; i <= 3; ++i) {
        Json d = Json::parse(R"({"forms": {"MAIN": {}, "COPY": [{}]}})");
        d["forms"]["MAIN"]["fld_amount"] = 10 * i;
        returns.push_back(ReadDescription(d, config.registry));
        Recalculate(returns.back(), config.calc);
    }
    EXPECT_EQ(binds, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*returns[i - 1].Find("COPY")->form).m_dShare, 20.0 * i);
}

// What a bound derivation works out from the forms alone (OfReturnForms): the copies of the
// repeating form the return holds when it was made, and how many times it was made.
std::atomic<int> g_copiesMade{0};
std::shared_ptr<const int> CopiesOfForms(TaxReturn &ret) {
    ++g_copiesMade;
    return std::make_shared<const int>(static_cast<int>(ret.FindAll("COPY").size()));
}

// A description of the fake forms: MAIN with `amount`, and `n` copies of COPY holding 1 each.
Json MainWithCopies(int n, int amount) {
    Json d = Json::parse(R"({"forms": {"MAIN": {}, "COPY": []}})");
    d["forms"]["MAIN"]["fld_amount"] = amount;
    for (int i = 0; i < n; ++i)
        d["forms"]["COPY"].push_back(Json::parse(R"({"fld_value": 1})"));
    return d;
}

// What a bound derivation works out from which forms a return holds is made once for the returns of
// the same forms and kept with their recipe: a return of other forms, one a form was added to, a
// plan bound by name and a return of another registry each have what their own forms give.
TEST_F(CalculationTest, WhatABindWorksOutFromTheFormsHoldsForEveryReturnOfThoseForms) {
    config.calc.plan.push_back(HostBound("copies", [](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        const std::shared_ptr<const int> copies = OfReturnForms(ret, &CopiesOfForms);
        FakeMainForm *main = &dynamic_cast<FakeMainForm &>(*ret.Find("MAIN")->form);
        return [main, copies](TaxReturn &) { main->m_nCount = *copies; };
    }));
    Calculation byName = config.calc;
    CompileCopyRows(config.registry, config.calc);
    const auto copies = MainWithCopies;
    struct Case {
        int copies, amount;
        int made; // how many times the forms' part was made by the end of the case
    };
    const Case cases[] = {
        {2, 10, 1}, // made on the first return of its forms
        {2, 20, 1}, // kept for the next, whatever it holds
        {1, 10, 2}, // other forms: made for them
        {2, 30, 2}, // the first forms again: kept
    };
    g_copiesMade = 0;
    for (const Case &c : cases) {
        TaxReturn r = ReadDescription(copies(c.copies, c.amount), config.registry);
        Recalculate(r, config.calc);
        EXPECT_EQ(Main(r).m_nCount, c.copies) << c.copies << " " << c.amount;
        EXPECT_DOUBLE_EQ(Main(r).fld_total.m_dValue, c.amount + c.copies) << c.copies << " " << c.amount;
        EXPECT_EQ(g_copiesMade, c.made) << c.copies << " " << c.amount;
    }
    // A form added between runs: the return is bound again, with its new forms' part (kept from the
    // returns of two copies).
    TaxReturn added = ReadDescription(copies(1, 10), config.registry);
    Recalculate(added, config.calc);
    EXPECT_EQ(Main(added).m_nCount, 1);
    added.Add(*config.registry.FindForm("COPY"));
    Recalculate(added, config.calc);
    EXPECT_EQ(Main(added).m_nCount, 2);
    EXPECT_EQ(g_copiesMade, 2);
    // By name, and on a return of another registry, the part is made for each binding.
    for (int n : {1, 2, 3}) {
        TaxReturn r = ReadDescription(copies(n, 10), config.registry);
        Recalculate(r, byName);
        EXPECT_EQ(Main(r).m_nCount, n) << n;
    }
    EXPECT_EQ(g_copiesMade, 5);
    HostConfig other = MakeFakeConfig();
    for (int n : {2, 2}) {
        TaxReturn r = ReadDescription(copies(n, 10), other.registry);
        Recalculate(r, config.calc);
        EXPECT_EQ(Main(r).m_nCount, n) << n;
    }
    EXPECT_EQ(g_copiesMade, 7);
}

// The summary's bound works are made with each binding, as the derivations' are: what one works out
// from the forms alone is made once for the returns of the same forms, and a bind without work on a
// set of forms is asked once for it. A return of other forms, one a form was added to and a plan bound
// by name each have what their own forms give.
TEST_F(CalculationTest, TheSummarysBoundWorkHoldsForEveryReturnOfTheFormsItWasMadeOn) {
    int asked = 0;
    config.calc.afterSummaryBound.push_back([](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        const std::shared_ptr<const int> copies = OfReturnForms(ret, &CopiesOfForms);
        FakeSummaryForm *summary = &dynamic_cast<FakeSummaryForm &>(*ret.Find("SUMMARY")->form);
        return [summary, copies](TaxReturn &) { summary->fld_amount = 100.0 * *copies; };
    });
    // Work only on a return that holds the repeating form: the total of the main form's copies line.
    config.calc.afterSummaryBound.push_back([&asked](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        ++asked;
        if (ret.FindAll("COPY").empty())
            return {};
        FakeMainForm *main = &dynamic_cast<FakeMainForm &>(*ret.Find("MAIN")->form);
        FakeSummaryForm *summary = &dynamic_cast<FakeSummaryForm &>(*ret.Find("SUMMARY")->form);
        return [main, summary](TaxReturn &) { summary->field_total = main->fld_fromCopies.m_dValue; };
    });
    Calculation byName = config.calc;
    CompileCopyRows(config.registry, config.calc);
    auto copies = [](int n, int value) {
        Json d = Json::parse(R"({"forms": {"MAIN": {"fld_amount": 5}, "COPY": []}})");
        for (int i = 0; i < n; ++i) {
            Json c = Json::object();
            c["fld_value"] = value;
            d["forms"]["COPY"].push_back(c);
        }
        return d;
    };
    struct Case {
        int copies, value;
        int made, asked; // by the end of the case: the forms' part made, the second bind asked
    };
    const Case cases[] = {
        {2, 10, 1, 1},                // made on the first return of its forms
        {2, 20, 1, 2},                // kept for the next; the bind with work asked for its return
        {0, 0, 2, 3},                 // other forms: made for them, the bind asked and found without work
        {0, 0, 2, 3},                 // the same forms: neither made nor asked again
        {1, 7, 3, 4},  {2, 30, 3, 5}, // the first forms again: kept
    };
    g_copiesMade = 0;
    for (const Case &c : cases) {
        TaxReturn r = ReadDescription(copies(c.copies, c.value), config.registry);
        Recalculate(r, config.calc);
        const std::string label = std::to_string(c.copies) + " copies of " + std::to_string(c.value);
        EXPECT_DOUBLE_EQ(Summary(r).fld_amount.m_dValue, 100.0 * c.copies) << label;
        // Without copies the pattern row's total (5) stays: the second bind has no work there.
        EXPECT_DOUBLE_EQ(Summary(r).field_total.m_dValue, c.copies ? c.copies * c.value : 5.0) << label;
        EXPECT_EQ(g_copiesMade, c.made) << label;
        EXPECT_EQ(asked, c.asked) << label;
    }
    // A form added between runs: the return is bound again, with its new forms' works.
    TaxReturn added = ReadDescription(copies(0, 0), config.registry);
    Recalculate(added, config.calc);
    EXPECT_DOUBLE_EQ(Summary(added).fld_amount.m_dValue, 0.0);
    added.Add(*config.registry.FindForm("COPY"));
    dynamic_cast<FakeCopyForm &>(*added.Find("COPY")->form).fld_value = 4.0;
    Recalculate(added, config.calc);
    EXPECT_DOUBLE_EQ(Summary(added).fld_amount.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(Summary(added).field_total.m_dValue, 4.0);
    // By name, the works are made for each binding, and give what the plan compiled gives.
    for (int n : {0, 1, 2}) {
        TaxReturn r = ReadDescription(copies(n, 3), config.registry);
        TaxReturn compiled = ReadDescription(copies(n, 3), config.registry);
        Recalculate(r, byName);
        Recalculate(compiled, config.calc);
        EXPECT_DOUBLE_EQ(Summary(r).fld_amount.m_dValue, 100.0 * n) << n;
        EXPECT_EQ(DumpReturn(r), DumpReturn(compiled)) << n;
    }
}

TEST_F(CalculationTest, AFeedbackAmountCountsOnlyInAReturnHoldingAFormItFeedsBackThrough) {
    // The total feeds back through the repeating form only: a return without one settles in one run.
    FeedbackRef total;
    total.form = "MAIN";
    total.key = "fld_total";
    total.through = {"COPY"};
    config.calc.feedback = {total};
    Calculation compiled = config.calc;
    CompileCopyRows(config.registry, compiled);
    for (const Calculation *calc : {&config.calc, &compiled}) {
        TaxReturn alone = Read(R"({"forms": {"MAIN": {"fld_amount": 100}}})");
        EXPECT_EQ(Recalculate(alone, *calc), 1);
        EXPECT_DOUBLE_EQ(Main(alone).fld_total.m_dValue, 100.0);
        TaxReturn withCopy = Read(R"({"forms": {"MAIN": {"fld_amount": 100}, "COPY": [{"fld_value": 5}]}})");
        EXPECT_EQ(Recalculate(withCopy, *calc), 2);
        EXPECT_DOUBLE_EQ(Main(withCopy).fld_total.m_dValue, 105.0);
        // Once the return holds the form, the amount counts.
        TaxReturn added = Read(R"({"forms": {"MAIN": {"fld_amount": 100}}})");
        Recalculate(added, *calc);
        added.Add(*config.registry.FindForm("COPY"));
        Main(added).fld_amount = 200.0;
        EXPECT_EQ(Recalculate(added, *calc), 2);
    }
    // A form of the list that is not registered is never held.
    compiled.feedback[0].through = {"NOFORM"};
    CompileCopyRows(config.registry, compiled);
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 100}, "COPY": [{}]}})");
    EXPECT_EQ(Recalculate(r, compiled), 1);
}

// A summary form of another class than the one the shared binding was made on.
class OtherSummaryForm final : public FakeSummaryForm {};

// Returns of the same forms share how they are bound, down to the places of their amounts; a
// return whose form objects are of other classes is bound field by field, with the same results.
TEST_F(CalculationTest, AReturnWhoseFormsAreOfOtherClassesIsBoundByItsFields) {
    CompileCopyRows(config.registry, config.calc);
    const char *json = R"({"forms": {"MAIN": {"fld_amount": 100, "fld_name": "Ann", "fld_box": 1,
                                              "fld_date": "2014-03-01"},
                                     "COPY": [{"fld_value": 10}, {"fld_value": 5}]}})";
    TaxReturn first = Read(json);
    const int runs = Recalculate(first, config.calc);
    for (const auto &def : config.registry.Defs())
        if (def->name == "SUMMARY")
            def->create = [] { return std::make_unique<OtherSummaryForm>(); };
    TaxReturn other = Read(json);
    const CTaxData_Form &summary = *other.Find("SUMMARY")->form;
    ASSERT_EQ(typeid(summary), typeid(OtherSummaryForm));
    EXPECT_EQ(Recalculate(other, config.calc), runs);
    EXPECT_EQ(DumpReturn(other), DumpReturn(first));
    EXPECT_DOUBLE_EQ(Summary(other).field_total.m_dValue, 115.0);
    EXPECT_EQ(Summary(other).fld_name.m_strValue, "Ann");
    EXPECT_EQ(Summary(other).fld_box.m_nValue, 1);
    // Changed again, each follows its main form.
    Main(other).fld_amount = 50.0;
    Main(other).fld_name.m_strValue = "Annabel";
    Recalculate(other, config.calc);
    EXPECT_DOUBLE_EQ(Summary(other).field_total.m_dValue, 65.0);
    EXPECT_EQ(Summary(other).fld_name.m_strValue, "Ann");
}
// A placed derivation (HostBoundPlaced): the main form's total, ten times, into the last copy of the
// repeating form, and the number of runs of its binding into the main form's count. How many times its
// bind was asked.
std::atomic<int> g_placedBinds{0};
struct LastCopyShare {
    OnForm<FakeMainForm> main;
    OnForm<FormInstance> last;
    int runs = 0;
    void Run(TaxReturn &) {
        dynamic_cast<FakeCopyForm &>(*last->form).m_dShare = 10 * main->fld_total.m_dValue;
        main->m_nCount = ++runs;
    }
};
bool BindLastCopyShare(TaxReturn &ret, LastCopyShare &work, std::function<void(TaxReturn &)> &instead) {
    ++g_placedBinds;
    const std::vector<FormInstance *> copies = ret.FindAll("COPY");
    if (copies.size() == 3) {
        // Three copies: a work of another kind, which shares the total among all of them.
        instead = [copies, main = &dynamic_cast<FakeMainForm &>(*ret.Find("MAIN")->form)](TaxReturn &) {
            for (FormInstance *c : copies)
                dynamic_cast<FakeCopyForm &>(*c->form).m_dShare = main->fld_total.m_dValue / 3;
        };
        return true;
    }
    return !copies.empty() && work.main.Take(ret.Find("MAIN")) && work.last.Take(copies.back());
}

// A placed derivation's work is made once for the returns of the same forms, each binding given a copy
// that holds its own return's forms and starts from what the bind made; a return of other forms, one a
// form was added to and one whose forms are of other classes each have what their own forms give.
TEST_F(CalculationTest, APlacedWorkIsMadeOnceForTheFormsAndHoldsEachReturnsOwn) {
    config.calc.plan.push_back(HostBoundPlaced<&BindLastCopyShare>("last-copy-share"));
    Calculation byName = config.calc;
    byName.compiledFor = nullptr;
    CompileCopyRows(config.registry, config.calc);
    const auto copies = MainWithCopies;
    // Every copy takes the total by its row; the last, ten times the total by the work.
    auto check = [](TaxReturn &r, int n, const std::string &label) {
        const double total = Main(r).fld_total.m_dValue;
        const std::vector<FormInstance *> all = r.FindAll("COPY");
        ASSERT_EQ(all.size(), static_cast<size_t>(n)) << label;
        for (int i = 0; i < n; ++i)
            EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*all[i]->form).m_dShare,
                             i + 1 == n ? 10 * total : total)
                << label << " copy " << i;
    };
    struct Case {
        int copies, amount;
        int binds; // how many times the bind was asked by the end of the case
    };
    const Case cases[] = {
        {2, 10, 1},             // made on the first return of its forms
        {2, 20, 1},             // copied for the next, with its own forms
        {1, 10, 2},             // other forms: made for them
        {0, 10, 3},             // no work on these forms: asked once
        {0, 20, 3}, {2, 30, 3}, // the first forms again
    };
    g_placedBinds = 0;
    for (const Case &c : cases) {
        const std::string label = std::to_string(c.copies) + " copies, " + std::to_string(c.amount);
        TaxReturn r = ReadDescription(copies(c.copies, c.amount), config.registry);
        Recalculate(r, config.calc);
        EXPECT_DOUBLE_EQ(Main(r).fld_total.m_dValue, c.amount + c.copies) << label;
        check(r, c.copies, label);
        // Each binding's work starts from what the bind made: it has run as often as the main form's
        // calculation.
        EXPECT_EQ(Main(r).m_nCount, c.copies ? Main(r).m_nRuns : 0) << label;
        EXPECT_EQ(g_placedBinds, c.binds) << label;
        // The same binding again: its work goes on from where it was.
        const int runs = Main(r).m_nRuns;
        Recalculate(r, config.calc);
        EXPECT_EQ(Main(r).m_nCount, c.copies ? Main(r).m_nRuns : 0) << label;
        EXPECT_GT(Main(r).m_nRuns, runs) << label;
    }
    // A form added between runs: bound again, the work holds the new last copy and starts afresh.
    TaxReturn added = ReadDescription(copies(1, 10), config.registry);
    Recalculate(added, config.calc);
    added.Add(*config.registry.FindForm("COPY"));
    const int runsBefore = Main(added).m_nRuns;
    Recalculate(added, config.calc);
    check(added, 2, "added");
    EXPECT_EQ(Main(added).m_nCount, Main(added).m_nRuns - runsBefore);
    EXPECT_EQ(g_placedBinds, 3);
    // By name, and on forms of other classes (bound field by field, the bind asked for each return), each
    // return has what the compiled plan gives it.
    TaxReturn compiled = ReadDescription(copies(2, 40), config.registry);
    Recalculate(compiled, config.calc);
    TaxReturn named = ReadDescription(copies(2, 40), config.registry);
    Recalculate(named, byName);
    EXPECT_EQ(DumpReturn(named), DumpReturn(compiled));
    // Where the bind gives a work of another kind, it is asked for each return of the forms.
    for (int amount : {27, 57}) {
        const int before = g_placedBinds;
        TaxReturn three = ReadDescription(copies(3, amount), config.registry);
        Recalculate(three, config.calc);
        for (FormInstance *c : three.FindAll("COPY"))
            EXPECT_DOUBLE_EQ(dynamic_cast<FakeCopyForm &>(*c->form).m_dShare, (amount + 3) / 3.0) << amount;
        EXPECT_EQ(g_placedBinds, before + 1) << amount;
    }
    for (const auto &def : config.registry.Defs())
        if (def->name == "SUMMARY")
            def->create = [] { return std::make_unique<OtherSummaryForm>(); };
    const int binds = g_placedBinds;
    for (int i = 0; i < 2; ++i) {
        TaxReturn other = ReadDescription(copies(2, 40), config.registry);
        Recalculate(other, config.calc);
        check(other, 2, "other classes");
        EXPECT_EQ(Main(other).m_nCount, Main(other).m_nRuns);
        EXPECT_EQ(g_placedBinds, binds + i + 1);
    }
}

// A pattern row's keys: the target of each source key that matches, as the compiled row finds it
// (the star's part, the target pattern built around it only where it has more than the star) and as
// a run by name builds it, through one room and one target text for every key in turn.
TEST(PatternKeysTest, EachMatchingKeyHasTheTargetItsStarCompletes) {
    struct Case {
        const char *from, *to, *key, *target; // target nullptr: the key does not match
    };
    const Case cases[] = {
        {"*", "*", "fld_amount_with_a_long_key", "fld_amount_with_a_long_key"},
        {"fld_*", "field_*", "fld_amount_with_a_long_key", "field_amount_with_a_long_key"},
        {"fld_*", "field_*", "fld_a", "field_a"},
        {"fld_*", "*", "fld_amount", "amount"},
        {"fld_*", "*", "fld_", ""},
        {"fld_*", "fld_*_LYA", "fld_150", "fld_150_LYA"},
        {"*_x", "*_y", "a_x", "a_y"},
        {"*_x", "pre_*", "a_y", nullptr},
        {"fld_*", "field_*", "line_a", nullptr},
        {"fld_*", "field_*", "", nullptr},
        {"ab*ba", "<*>", "aba", nullptr}, // the prefix and suffix may not overlap
        {"ab*ba", "<*>", "abba", "<>"},
        {"ab*ba", "<*>", "ab12ba", "<12>"},
    };
    std::string room, built = "a text the first key replaces";
    for (const Case &c : cases) {
        const CopyRow row{"after", "MAIN", c.from, "SUMMARY", c.to};
        const calc_internal::PatternKeys keys(row);
        const std::string key = c.key;
        std::string_view star;
        ASSERT_EQ(keys.Star(key, star), c.target != nullptr) << c.from << " " << key;
        EXPECT_EQ(keys.Matches(key), c.target != nullptr) << c.from << " " << key;
        EXPECT_EQ(keys.Target(key, built), c.target != nullptr) << c.from << " " << key;
        if (!c.target)
            continue;
        EXPECT_EQ(keys.TargetOf(star, room), c.target) << c.from << " " << c.to << " " << key;
        EXPECT_EQ(built, c.target) << c.from << " " << c.to << " " << key;
    }
}

TEST_F(CalculationTest, CheckCopyTableAcceptsTheTableAndNamesABadRow) {
    EXPECT_NO_THROW(CheckCopyTable(config.registry, config.calc));
    auto expectBad = [&](CopyRow row, const char *part) {
        Calculation calc = config.calc;
        calc.copies.push_back(row);
        try {
            CheckCopyTable(config.registry, calc);
            ADD_FAILURE() << "no error for " << part;
        } catch (const HostError &e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    };
    expectBad({"nowhere", "MAIN", "fld_amount", "COPY", "fld_value"}, "stage 'nowhere'");
    expectBad({"after", "NOFORM", "fld_amount", "COPY", "fld_value"}, "not registered");
    expectBad({"after", "MAIN", "fld_typo", "COPY", "fld_value"}, "MAIN has no field 'fld_typo'");
    expectBad({"after", "MAIN", "fld_amount", "COPY", "m_typo"}, "COPY has no settable member 'm_typo'");
    expectBad({"after", "MAIN", "fld_name", "COPY", "fld_value"}, "kinds differ");
    expectBad({"after", "MAIN", "fld_name", "COPY", "fld_label", CopyRow::Add}, "only amounts add");
    expectBad({"after", "MAIN", "fld_*", "COPY", "fld_value"}, "pattern");
}

TEST_F(CalculationTest, SummaryShowsTheFirstNonZeroLineOfAGroup) {
    // The rate is copied from the member before the calculation.
    TaxReturn r = Read(R"({"forms": {"MAIN": {"fld_amount": 0}}, "members": {"MAIN": {"m_dRate": 5}}})");
    Recalculate(r, config.calc);
    auto rows = BuildSummary(r, config);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].label, "Owing");
    EXPECT_DOUBLE_EQ(rows[1].value, 5.0);
    EXPECT_EQ(FormatSummary(rows), "Total:           0.00\nOwing:           5.00\n");

    TaxReturn zero = Read("{}");
    rows = BuildSummary(zero, config);
    EXPECT_EQ(rows[1].label, "Refund");
}

} // namespace
