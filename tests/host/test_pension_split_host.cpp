// Pension splitting in whole returns entered from slips and forms: the pensioner's line A comes from
// line 115, line O from the tax deducted on the pension slips, and both sides' pension amounts
// (Schedule 1 line 314) follow the election; the return goes through its confirmations without a
// member typed by hand. Expected lines are worked out from the 2014 rules (pension amount at most
// 2,000, age amount 6,916 less 15 % of net income above 34,873, basic amount 11,138, 15 % on the
// first 43,953).
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "host_return_util.h"
#include "host_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

struct Case {
    const char *name;
    const char *description;
    std::vector<ExpectedLine> lines;
};

// The election's checks report nothing and its confirmation asks nothing.
void ExpectElectionGoesOn(TaxReturn &r) {
    FormInstance *t1032 = r.Find("T1032");
    ASSERT_NE(t1032, nullptr);
    CStringList messages;
    EXPECT_EQ(t1032->form->Validate(0, messages), 0);
    for (const CString &m : messages)
        ADD_FAILURE() << m.str();
    HostAnswers answers(false);
    EXPECT_EQ(t1032->form->Warning(), 100);
    EXPECT_TRUE(answers.Asked().empty());
}

// The case's return holds its lines, goes through the election's confirmation and is steady.
void ExpectCaseGoesOn(const Case &c) {
    SCOPED_TRACE(c.name);
    TaxReturn r = Read(c.description);
    ExpectLines(r, c.lines, 1e-6);
    ExpectElectionGoesOn(r);
    ExpectSteady(r);
}

// Whether the election stops at its confirmation (no tax deducted on line O), answered no.
bool ElectionAsks(TaxReturn &r) {
    HostAnswers answers(false);
    return r.Find("T1032")->form->Warning() == 0 && !answers.Refused().empty();
}

} // namespace

TEST(PensionSplitHost, ThePensionerSplitsFromTheSlips) {
    const Case cases[] = {
        {"66, a small pension: the pension amount is what the election leaves",
         R"({"province": "ON", "forms": {
            "T1": {"fld_DOB": "1948-06-01", "fld_nMaritalStatus": 2, "fld_DOBSpouse": "1950-01-01"},
            "T1032": {"fld_IsPensioner": 0}},
          "slips": {
            "T4A": [{"box_16": 3000, "box_22": 300}],
            "T4AOAS": [{"box_18": 6765}],
            "T4AP": [{"box_14": 12000, "box_22": 1200, "box_23": 12}]}})",
         {
             // Line A is line 115: the pension of the T4A. Half of it is elected (line G, line 210).
             {"T1", "fld_115", 3000.0},
             {"T1032", "fld_6802", 3000.0},
             {"T1032", "fld_ElectedSplitAmt", 1500.0},
             {"T1", "fld_PensionSplitDeduction", 1500.0},
             {"T1", "fld_PensionSplitInc", 0.0},
             // Line O: the tax deducted on the pension slip only (the CPP slip's 1,200 is not on
             // pension income); line P = 1,500 / 3,000 x 300 = 150 leaves this return's line 437.
             {"T1032", "fld_6804", 300.0},
             {"T1032", "fld_6805", 150.0},
             {"T1", "fld_437", 300.0 + 1200.0 - 150.0},
             // Line K: 3,000 - 1,500 = 1,500 is the pension amount, below the 2,000 limit.
             {"SCH1", "fld_ws314_T1032", -1500.0},
             {"SCH1", "fld_314", 1500.0},
             // Total income 3,000 + 6,765 + 12,000 = 21,765; net income 21,765 - 1,500 = 20,265.
             {"T1", "fld_150", 21765.0},
             {"T1", "fld_236", 20265.0},
             // 15% of 20,265 = 3,039.75 less 15% of (11,138 + 6,916 + 1,500) = 2,933.10.
             {"T1", "fld_420", 106.65},
         }},
        {"70, a RRIF beside a job: the RRIF's tax deducted is line O",
         R"({"province": "ON", "forms": {
            "T1": {"fld_DOB": "1944-03-01", "fld_nMaritalStatus": 2, "fld_DOBSpouse": "1946-01-01"},
            "SCH1": {"fld_CAN_emp_amt": 1127},
            "T1032": {"fld_IsPensioner": 0}},
          "slips": {
            "T4RIF": [{"box_16": 8000, "box_28": 800}],
            "T4": [{"box_14": 30000, "box_22": 3000}],
            "T4AOAS": [{"box_18": 6765}]}})",
         {
             // A RRIF paid at 70 is pension income: line A 8,000, line G 4,000.
             {"T1032", "fld_6802", 8000.0},
             {"T1", "fld_PensionSplitDeduction", 4000.0},
             // Line O is the RRIF's 800, not the employer's 3,000; line P = 4,000 / 8,000 x 800.
             {"T1032", "fld_6804", 800.0},
             {"T1032", "fld_6805", 400.0},
             {"T1", "fld_437", 3000.0 + 800.0 - 400.0},
             // Line K 8,000 - 4,000 = 4,000: the full 2,000.
             {"SCH1", "fld_ws314_T1032", -4000.0},
             {"SCH1", "fld_314", 2000.0},
             // Net income 8,000 + 30,000 + 6,765 - 4,000 = 40,765; the age amount falls by 15% of
             // 40,765 - 34,873 = 5,892: 6,916 - 883.80 = 6,032.20.
             {"T1", "fld_236", 40765.0},
             {"SCH1", "fld_301", 6032.20},
             // 15% of 40,765 = 6,114.75 less 15% of (11,138 + 6,032.20 + 2,000 + 1,127) = 3,044.58.
             {"T1", "fld_420", 6114.75 - 3044.58},
         }},
    };
    // Line O holds an amount, so the election asks nothing.
    for (const Case &c : cases)
        ExpectCaseGoesOn(c);
}

TEST(PensionSplitHost, TheTransfereeGetsThePensionAmountOfLineM) {
    const Case cases[] = {
        {"66: the elected amount is eligible, up to 2,000",
         R"({"province": "ON", "forms": {
            "T1": {"fld_DOB": "1948-06-01", "fld_nMaritalStatus": 2, "fld_DOBSpouse": "1946-02-01"},
            "T1032": {"fld_IsPensioner": 1, "fld_6802": 30000, "fld_6804": 4500}},
          "slips": {
            "T4AOAS": [{"box_18": 6765}],
            "T4AP": [{"box_14": 5000, "box_23": 12}]}})",
         {
             // Line G: half of the pensioner's 30,000 is line 116.
             {"T1", "fld_PensionSplitInc", 15000.0},
             {"T1", "fld_PensionSplitDeduction", 0.0},
             // Line M: the lesser of half of line A (15,000) and line G; the transferee has no pension
             // of his own, so line 314 is 2,000 of line M.
             {"T1032", "fld_K", 15000.0},
             {"SCH1", "fld_ws314_T1032", 15000.0},
             {"SCH1", "fld_314", 2000.0},
             // Line P: 15,000 / 30,000 of the pensioner's 4,500 joins this return's tax deducted.
             {"T1032", "fld_6805", 2250.0},
             {"T1", "fld_437", 2250.0},
             // Total and net income 6,765 + 5,000 + 15,000 = 26,765; 15% of it is 4,014.75, less 15%
             // of (11,138 + 6,916 + 2,000) = 3,008.10.
             {"T1", "fld_150", 26765.0},
             {"T1", "fld_236", 26765.0},
             {"T1", "fld_420", 1006.65},
         }},
        {"60, a spouse of 68 splitting a RRIF: only the eligible part counts",
         R"({"province": "ON", "forms": {
            "T1": {"fld_DOB": "1954-01-01", "fld_nMaritalStatus": 2, "fld_DOBSpouse": "1946-02-01"},
            "SCH1": {"fld_CAN_emp_amt": 1127},
            "T1032": {"fld_IsPensioner": 1, "fld_6802": 3000, "fld_IneligiblePensionIncome": 1000,
                      "fld_6804": 300, "fld_K_review": 1}},
          "slips": {
            "T4": [{"box_14": 20000, "box_16": 816.75, "box_18": 376, "box_22": 2000}]}})",
         {
             // Line G: 1,500 is line 116; line M is the lesser of (3,000 - 1,000) x 12 / 24 = 1,000 and
             // line G, so line 314 is 1,000.
             {"T1", "fld_PensionSplitInc", 1500.0},
             {"T1032", "fld_K", 1000.0},
             {"SCH1", "fld_314", 1000.0},
             // Line P: 1,500 / 3,000 x 300 = 150 on top of the employer's 2,000.
             {"T1", "fld_437", 2150.0},
             // 20,000 + 1,500 = 21,500 of income; 15% of it is 3,225, less 15% of (11,138 + 816.75 +
             // 376 + 1,127 + 1,000) = 2,168.6625; no age amount under 65.
             {"T1", "fld_236", 21500.0},
             {"SCH1", "fld_301", 0.0},
             {"T1", "fld_420", 3225.0 - 2168.6625},
         }},
    };
    for (const Case &c : cases)
        ExpectCaseGoesOn(c);
}

// A pensioner whose slips deducted no tax is asked to confirm it; the tax deducted given as the
// member holds over what the slips give.
TEST(PensionSplitHost, LineOFromTheSlipsOrTheDescription) {
    const char *withoutTax = R"({"province": "ON", "forms": {
        "T1": {"fld_DOB": "1948-06-01", "fld_nMaritalStatus": 2},
        "T1032": {"fld_IsPensioner": 0}},
      "slips": {"T4A": [{"box_16": 3000}]}})";
    TaxReturn none = Read(withoutTax);
    EXPECT_DOUBLE_EQ(Line(none, "T1032", "fld_6804"), 0.0);
    EXPECT_TRUE(ElectionAsks(none));

    Json d = Json::parse(withoutTax);
    d["slips"]["T4A"][0]["box_22"] = 450;
    d["members"]["T1032"]["m_dPensionTaxDeducted"] = 200;
    TaxReturn typed = FromDescription(d);
    // Line O 200 (the member), line P 1,500 / 3,000 of it; line 437 is the slip's 450 less 100.
    EXPECT_DOUBLE_EQ(Line(typed, "T1032", "fld_6804"), 200.0);
    EXPECT_DOUBLE_EQ(Line(typed, "T1", "fld_437"), 350.0);
    EXPECT_FALSE(ElectionAsks(typed));
}

// Line A leaves out the foreign pension income deducted on line 256 (line 2 of the chart for line
// 314), which the return's later lines give in the same calculation: the calculation repeats until
// line A has it. Line 115: the T4A's 24,000 and 3,000 of foreign pension, all of it deducted under a
// tax treaty; line A is 27,000 - 3,000 = 24,000.
TEST(PensionSplitHost, LineALeavesOutTheForeignPensionDeducted) {
    Json d = ExampleJson("pension_split.json");
    d["forms"]["T1"]["fld_ws_otherpension"] = 3000;
    d["forms"]["T1"]["fld_ws_foreignpension_256"] = 3000;
    TaxReturn r = FromDescription(d);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_115"), 27000.0);
    EXPECT_DOUBLE_EQ(Line(r, "SCH1", "fld_ws314_2"), 3000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1032", "fld_6802"), 24000.0);
    ExpectSteady(r);
}
