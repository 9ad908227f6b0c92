// The copy table and the recalculation plan, on small test forms.
#include "calculation.h"
#include "checks.h"
#include "description.h"
#include "fake_forms.h"

#include <gtest/gtest.h>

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
