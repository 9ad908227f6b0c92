// The T1 line worksheet operations: worksheet totals, the floors of entries that may not be
// negative, the caps, the Quebec rule of line 440, and the social benefits repayment (line 235)
// and refundable medical expense supplement (line 452) worksheets.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kv_federal/core/t1/taxdata_t1.h"

namespace {

using Op = int (CTaxData_T1::*)();
using Amounts = std::vector<std::pair<const char *, double>>;

// The tolerance of the EXPECT_NEAR checks. It is one millionth, far less than a cent, so it
// absorbs binary rounding such as 15% of 8408 but still catches an amount that is off by a cent.
constexpr double kCent = 1e-6;

// A registered amount field of the T1, by key.
CFloatField &Amount(CTaxData_T1 &t1, const char *key) {
    // The cast gives null both for an unknown key, if FindField returns null, and for a field of
    // another class. Throwing then fails the test at once, so a mistyped key in a table cannot
    // pass as an amount that was checked. The reference points into t1 and must not outlive it.
    auto *field = dynamic_cast<CFloatField *>(t1.FindField(key));
    if (field == nullptr)
        throw std::logic_error(std::string("no amount field ") + key);
    return *field;
}

CIntField &Choice(CTaxData_T1 &t1, const char *key) {
    // Check boxes such as fld_ussec_50percent and fld_bBankrupt are reached through this cast as
    // well as answers with more values, such as fld_440_qc_nobusioutsideqc with its -1, 0 and 1.
    auto *field = dynamic_cast<CIntField *>(t1.FindField(key));
    if (field == nullptr)
        throw std::logic_error(std::string("no int or bool field ") + key);
    return *field;
}

void SetAmounts(CTaxData_T1 &t1, const Amounts &amounts) {
    // Values go straight into m_dValue. Fields that are not listed keep what they had, so a test
    // may call this several times on one return; a key listed twice ends with its last value.
    for (const auto &[key, value] : amounts)
        Amount(t1, key).m_dValue = value;
}

void ExpectAmounts(CTaxData_T1 &t1, const Amounts &expected) {
    // EXPECT_NEAR does not stop the test, so one run reports all the amounts that are wrong, each
    // with its key.
    for (const auto &[key, value] : expected)
        EXPECT_NEAR(Amount(t1, key).m_dValue, value, kCent) << key;
}

// ---------------------------------------------------------------------------------------------
// Operations whose result follows from registered amounts alone.

struct LineCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char *name;
    // A pointer to the member function, so that one test body can serve all the worksheets that
    // take no argument and work on registered amounts.
    Op op;
    // Amounts not listed keep the value of a new CTaxData_T1. An output may be listed too, with a
    // stale value such as the 77 on fld_101, to prove that the operation overwrites it.
    Amounts inputs;
    Amounts expected; // inputs that the operation corrects are listed here with their new value
};

// GoogleTest finds this overload by argument type and prints the case name; without it a failing
// parameter would be shown as raw bytes.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << c.name;
}

class T1WorksheetLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(T1WorksheetLine, ComputesTotalsFloorsAndCaps) {
    const LineCase &c = GetParam();
    CTaxData_T1 t1;
    SetAmounts(t1, c.inputs);
    // The parentheses around t1.*c.op are required, because a call binds tighter than the member
    // pointer operator. The operation must also report 0.
    EXPECT_EQ((t1.*c.op)(), 0);
    ExpectAmounts(t1, c.expected);
}

// Inputs are distinct powers of two, so a term missing, added twice or added by mistake shows.
const LineCase kLineCases[] = {
    {"Line101Copies",
     &CTaxData_T1::CalculateLine101ByWorkSheet,
     {{"fld_ws_101", 1234.5}},
     {{"fld_101", 1234.5}}},
    {"Line101FloorsWithoutTolerance",
     &CTaxData_T1::CalculateLine101ByWorkSheet,
     {{"fld_ws_101", -0.001}, {"fld_101", 77}},
     {{"fld_ws_101", 0}, {"fld_101", 0}}},

    {"Line104Sum",
     &CTaxData_T1::CalculateLine104ByWorkSheet,
     {{"fld_ws_104_box30_t4", 1},
      {"fld_ws_104_fromslip_other", 2},
      {"fld_ws_104_fromslip_wagelossrep", 4},
      {"fld_ws_104_other", 8}},
     {{"fld_ws_104_total", 15}, {"fld_104", 15}}},
    {"Line104NegativeOtherFloored",
     &CTaxData_T1::CalculateLine104ByWorkSheet,
     {{"fld_ws_104_box30_t4", 1},
      {"fld_ws_104_fromslip_other", 2},
      {"fld_ws_104_fromslip_wagelossrep", 4},
      {"fld_ws_104_other", -8}},
     {{"fld_ws_104_other", 0}, {"fld_ws_104_total", 7}, {"fld_104", 7}}},

    {"Line114CapsBothCountsAt12",
     &CTaxData_T1::CalculateLine114ByWorkSheet,
     {{"fld_ws_5555", 15}, {"fld_ws_5540", 15}},
     {{"fld_ws_5555", 12}, {"fld_ws_5540", 12}}},
    {"Line114KeepsCountsUpTo12",
     &CTaxData_T1::CalculateLine114ByWorkSheet,
     {{"fld_ws_5555", 12}, {"fld_ws_5540", -3}},
     {{"fld_ws_5555", 12}, {"fld_ws_5540", -3}}},

    {"Line115SumAnd15Percent",
     &CTaxData_T1::CalculateLine115ByWorkSheet,
     {{"fld_ws_115_T2205", 1},
      {"fld_ws_115_fromOtherSlip", 2},
      {"fld_ws_otherpension", 4},
      {"fld_ws_115_IRA", 8},
      {"fld_ws_9907", 16},
      {"fld_115_box16_t4a", 32},
      {"fld_ws_ussec", 1024}},
     {{"fld_ws_115_total", 1087}, {"fld_115", 1087}, {"fld_15percentUSSecurity", 153.6}}},
    {"Line115NegativeUSSecurityFloored",
     &CTaxData_T1::CalculateLine115ByWorkSheet,
     {{"fld_ws_115_T2205", 1}, {"fld_ws_ussec", -100}, {"fld_15percentUSSecurity", 9}},
     {{"fld_ws_ussec", 0}, {"fld_ws_115_total", 1}, {"fld_115", 1}, {"fld_15percentUSSecurity", 0}}},

    {"Line122MayBeNegative",
     &CTaxData_T1::CalculateLine122ByWorkSheet,
     {{"fld_partnership_1", 1},
      {"fld_partnership_2", 2},
      {"fld_partnership_3", 4},
      {"fld_partnership_4", -100}},
     {{"fld_122", -93}, {"fld_partnership_4", -100}}},

    {"Line129Sum",
     &CTaxData_T1::CalculateLine129ByWorkSheet,
     {{"fld_129_other", 1},
      {"fld_129_fromT2205", 2},
      {"fld_ws_129_fromslip", 4},
      {"fld_ws_5344_from129", 8},
      {"fld_ws_9908", 16},
      {"fld_ws_5511", 32},
      {"fld_ws_5508", 64}},
     {{"fld_129", 127}}},
    {"Line129FloorsOnlyItsTwoEntries",
     &CTaxData_T1::CalculateLine129ByWorkSheet,
     {{"fld_129_other", -1}, {"fld_ws_9908", 16}, {"fld_ws_5511", -32}, {"fld_ws_5508", -64}},
     {{"fld_ws_5511", 0}, {"fld_ws_5508", 0}, {"fld_129_other", -1}, {"fld_129", 15}}},

    {"Line130DetailsNotAdded",
     &CTaxData_T1::CalculateLine130ByWorkSheet,
     {{"fld_ws_130_T2205", 1},
      {"fld_ws_fromslip_130", 2},
      {"fld_ws_other_130", 4},
      {"fld_ws_other_130_6810", 100},
      {"fld_ws_other_130_6811", 200}},
     {{"fld_ws_130_total", 7}, {"fld_130", 7}}},
    {"Line130NegativeEntriesFloored",
     &CTaxData_T1::CalculateLine130ByWorkSheet,
     {{"fld_ws_130_T2205", 1},
      {"fld_ws_fromslip_130", 2},
      {"fld_ws_other_130", -4},
      {"fld_ws_other_130_6810", -1},
      {"fld_ws_other_130_6811", -1}},
     {{"fld_ws_other_130", 0},
      {"fld_ws_other_130_6810", 0},
      {"fld_ws_other_130_6811", 0},
      {"fld_ws_130_total", 3},
      {"fld_130", 3}}},

    {"Line144Sum",
     &CTaxData_T1::CalculateLine144ByWorkSheet,
     {{"fld_ws_144_slip", 1}, {"fld_ws_144_other", 2}},
     {{"fld_ws_144_total", 3}, {"fld_144", 3}}},
    {"Line144NegativeOtherFloored",
     &CTaxData_T1::CalculateLine144ByWorkSheet,
     {{"fld_ws_144_slip", 1}, {"fld_ws_144_other", -2}},
     {{"fld_ws_144_other", 0}, {"fld_ws_144_total", 1}, {"fld_144", 1}}},
    {"Line145Sum",
     &CTaxData_T1::CalculateLine145ByWorkSheet,
     {{"fld_ws_145_slip", 1}, {"fld_ws_145_other", 2}},
     {{"fld_ws_145_total", 3}, {"fld_145", 3}}},
    {"Line145NegativeOtherFloored",
     &CTaxData_T1::CalculateLine145ByWorkSheet,
     {{"fld_ws_145_slip", 1}, {"fld_ws_145_other", -2}},
     {{"fld_ws_145_other", 0}, {"fld_ws_145_total", 1}, {"fld_145", 1}}},

    {"Line207AdjustmentWithinSlip",
     &CTaxData_T1::CalculateLine207ByWorkSheet,
     {{"fld_ws_207_RC269", 1},
      {"fld_ws_207_RC268", 2},
      {"fld_ws_207_RC267", 4},
      {"fld_ws_207_fromslip", 500},
      {"fld_ws_207_other", -100}},
     {{"fld_ws_207_other", -100}, {"fld_207", 407}}},
    {"Line207AdjustmentLimitedToSlip",
     &CTaxData_T1::CalculateLine207ByWorkSheet,
     {{"fld_ws_207_RC269", 1},
      {"fld_ws_207_RC268", 2},
      {"fld_ws_207_RC267", 4},
      {"fld_ws_207_fromslip", 500},
      {"fld_ws_207_other", -800}},
     {{"fld_ws_207_other", -500}, {"fld_207", 7}}},
    {"Line207TotalFloored",
     &CTaxData_T1::CalculateLine207ByWorkSheet,
     {{"fld_ws_207_RC267", -1000}, {"fld_ws_207_fromslip", 500}},
     {{"fld_ws_207_RC267", -1000}, {"fld_207", 0}}},

    {"Line212Sum",
     &CTaxData_T1::CalculateLine212ByWorkSheet,
     {{"fld_ws_212fromT4", 1}, {"fld_ws_212fromother", 2}},
     {{"fld_ws_212", 3}, {"fld_212", 3}}},
    {"Line212NegativeOtherFloored",
     &CTaxData_T1::CalculateLine212ByWorkSheet,
     {{"fld_ws_212fromT4", 1}, {"fld_ws_212fromother", -2}},
     {{"fld_ws_212fromother", 0}, {"fld_ws_212", 1}, {"fld_212", 1}}},

    {"Line213SumNotFloored",
     &CTaxData_T1::CalculateLine213ByWorkSheet,
     {{"fld_213_other", -5}, {"fld_213_rc62", 2}},
     {{"fld_213_other", -5}, {"fld_213", -3}}},

    {"Line217HalfOfLine3",
     &CTaxData_T1::CalculateLine217ByWorkSheet,
     {{"fld_228", 1000}, {"fld_ws_217_2", 200}},
     {{"fld_217", 400}}},
    {"Line217ReductionAboveLine228",
     &CTaxData_T1::CalculateLine217ByWorkSheet,
     {{"fld_228", 100}, {"fld_ws_217_2", 200}, {"fld_217", 9}},
     {{"fld_228", 100}, {"fld_217", 0}}},
    {"Line217NegativeLine228Floored",
     &CTaxData_T1::CalculateLine217ByWorkSheet,
     {{"fld_228", -50}, {"fld_ws_217_2", -20}},
     {{"fld_228", 0}, {"fld_217", 10}}},

    {"Line229SumNotFloored",
     &CTaxData_T1::CalculateLine229ByWorkSheet,
     {{"fld_ws_229_other", -4}, {"fld_ws_229_fromslip", 2}},
     {{"fld_ws_229_other", -4}, {"fld_229", -2}}},

    {"Line249Sum",
     &CTaxData_T1::CalculateLine249ByWorkSheet,
     {{"fld_ws_249_from5570", 1},
      {"fld_ws_249_6517RC310", 2},
      {"fld_ws_249_from_T1212", 4},
      {"fld_ws_249_from_slip", 8},
      {"fld_ws_249_other", 16}},
     {{"fld_ws_249_total", 31}, {"fld_249", 31}}},
    {"Line249NegativeOtherFloored",
     &CTaxData_T1::CalculateLine249ByWorkSheet,
     {{"fld_ws_249_from5570", 1}, {"fld_ws_249_other", -16}},
     {{"fld_ws_249_other", 0}, {"fld_ws_249_total", 1}, {"fld_249", 1}}},

    {"Line251Sum",
     &CTaxData_T1::CalculateLine251ByWorkSheet,
     {{"fld_251_other", 1},
      {"fld_251_fromslip", 2},
      {"fld_ws_6792", 4},
      {"fld_ws_6810_from251", 8},
      {"fld_ws_5353", 16}},
     {{"fld_ws_251", 31}, {"fld_251", 31}}},
    {"Line251NegativeEntriesFloored",
     &CTaxData_T1::CalculateLine251ByWorkSheet,
     {{"fld_251_other", 1},
      {"fld_251_fromslip", 2},
      {"fld_ws_6792", 4},
      {"fld_ws_6810_from251", -8},
      {"fld_ws_5353", -16}},
     {{"fld_ws_6810_from251", 0}, {"fld_ws_5353", 0}, {"fld_ws_251", 7}, {"fld_251", 7}}},
    {"Line251NegativeTotalFloored",
     &CTaxData_T1::CalculateLine251ByWorkSheet,
     {{"fld_251_other", -100}, {"fld_ws_6792", 4}},
     {{"fld_251_other", -100}, {"fld_ws_251", 0}, {"fld_251", 0}}},

    {"Line252Sum",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {{"fld_ws_252_other", 1}, {"fld_ws_5492", 2}, {"fld_ws_5496", 4}},
     {{"fld_252", 7}}},
    {"Line252NegativeEntriesFloored",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {{"fld_ws_252_other", -1}, {"fld_ws_5492", -2}, {"fld_ws_5496", -4}, {"fld_Section31FarmLoss_LYA", 100}},
     {{"fld_ws_252_other", 0}, {"fld_ws_5492", 0}, {"fld_ws_5496", 0}, {"fld_252", 0}}},
    {"Line252PriorFarmLossCappedAtCarryForward",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {{"fld_ws_5496", 3000}, {"fld_Section31FarmLoss_LYA", 1200}, {"fld_ws_5492", 2}},
     {{"fld_ws_5496", 1200}, {"fld_252", 1202}}},
    {"Line252NoCapWithoutCarryForward",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {{"fld_ws_5496", 3000}, {"fld_Section31FarmLoss_LYA", 0.0089}},
     {{"fld_ws_5496", 3000}, {"fld_252", 3000}}},
    {"Line252CapAppliesFromOneCent",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {{"fld_ws_5496", 3000}, {"fld_Section31FarmLoss_LYA", 0.009}},
     {{"fld_ws_5496", 0.009}, {"fld_252", 0.009}}},
    {"Line252ClaimBelowCarryForwardKept",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {{"fld_ws_5496", 800}, {"fld_Section31FarmLoss_LYA", 1200}},
     {{"fld_ws_5496", 800}, {"fld_252", 800}}},

    {"Line256Sum",
     &CTaxData_T1::CalculateLine256ByWorkSheet,
     {{"fld_ws_foreigninc_undertreaty_256", 1},
      {"fld_15percentUSSecurity", 2},
      {"fld_ws_from_slipT4Ebox21", 4},
      {"fld_ws_other_256", 8},
      {"fld_ws_foreignpension_256", 16},
      {"fld_ws_ussec", 1000}},
     {{"fld_ws_total_256", 31}, {"fld_256", 31}}},
    {"Line256NegativeEntriesFloored",
     &CTaxData_T1::CalculateLine256ByWorkSheet,
     {{"fld_ws_foreigninc_undertreaty_256", 1},
      {"fld_15percentUSSecurity", 2},
      {"fld_ws_from_slipT4Ebox21", 4},
      {"fld_ws_other_256", -8},
      {"fld_ws_foreignpension_256", -16}},
     {{"fld_ws_other_256", 0}, {"fld_ws_foreignpension_256", 0}, {"fld_ws_total_256", 7}, {"fld_256", 7}}},

    {"Line437QuebecIncomeNotAdded",
     &CTaxData_T1::CalculateLine437ByWorkSheet,
     {{"fld_ws437_other", 1},
      {"fld_ws437_T1032", 2},
      {"fld_ws_437_otherthan_quebec", 4},
      {"fld_ws_5349", 8},
      {"fld_ws_5350", 1000}},
     {{"fld_437", 15}}},
    {"Line437TotalFloored",
     &CTaxData_T1::CalculateLine437ByWorkSheet,
     {{"fld_ws437_other", -100}, {"fld_ws_5349", 8}},
     {{"fld_ws437_other", -100}, {"fld_437", 0}}},
};

INSTANTIATE_TEST_SUITE_P(T1Worksheets, T1WorksheetLine, ::testing::ValuesIn(kLineCases),
                         [](const auto &p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------------------------
// Line 115: the deductible part of US social security follows the 50% check box.

// A deliberate correction, kept: with the 50% box set the worksheet stores 50% of US social
// security as the deductible part (a fixed 15% there would claim too little on line 256).
TEST(T1WorksheetLine115, FiftyPercentBoxSetsTheDeductiblePart) {
    CTaxData_T1 t1;
    // 50% of 1000 gives a deductible part of 500; with the box cleared further down it is 15%, or
    // 150. The field keeps its name, fld_15percentUSSecurity, in both cases.
    Amount(t1, "fld_ws_ussec").m_dValue = 1000;
    Choice(t1, "fld_ussec_50percent").m_nValue = 1;
    t1.CalculateLine115ByWorkSheet();
    EXPECT_NEAR(t1.fld_15percentUSSecurity.m_dValue, 500, kCent);
    EXPECT_NEAR(t1.fld_115.m_dValue, 1000, kCent); // the income itself is whole
    t1.CalculateLine256ByWorkSheet();
    EXPECT_NEAR(t1.fld_256.m_dValue, 500, kCent);

    Choice(t1, "fld_ussec_50percent").m_nValue = 0;
    t1.CalculateLine115ByWorkSheet();
    t1.CalculateLine256ByWorkSheet();
    EXPECT_NEAR(t1.fld_15percentUSSecurity.m_dValue, 150, kCent);
    EXPECT_NEAR(t1.fld_256.m_dValue, 150, kCent);
}

// ---------------------------------------------------------------------------------------------
// Line 117: the designated child care benefit moves to line 185.

TEST(T1WorksheetLine117, DesignationMovesTheBenefitToLine185) {
    CTaxData_T1 t1;
    SetAmounts(t1, {{"fld_UCCB_Other", 100}, {"fld_UCCB_FromRC62", 200}, {"fld_185", 999}});
    t1.CalculateLine117ByWorkSheet();
    EXPECT_NEAR(t1.fld_UUCB.m_dValue, 300, kCent);
    EXPECT_NEAR(t1.fld_185.m_dValue, 0, kCent);

    // The two entries are not used up by the first run, so setting the box and running again moves
    // the same 300 across. One of the two lines is zeroed each time, which keeps the benefit from
    // being counted on both.
    Choice(t1, "fld_185_apply").m_nValue = 1;
    t1.CalculateLine117ByWorkSheet();
    EXPECT_NEAR(t1.fld_185.m_dValue, 300, kCent);
    EXPECT_NEAR(t1.fld_UUCB.m_dValue, 0, kCent);
}

// ---------------------------------------------------------------------------------------------
// Line 119: the repayment rate is capped at 100 and has no lower bound.

TEST(T1WorksheetLine119, CopiesTheLineAndCapsTheRate) {
    struct Row {
        double rate, expected;
    };
    // 150 is cut to 100, and 100 itself passes. The -5 comes back unchanged, which pins that no
    // floor is applied at this step.
    for (const Row &row : {Row{150, 100}, Row{100, 100}, Row{20, 20}, Row{-5, -5}}) {
        CTaxData_T1 t1;
        SetAmounts(t1, {{"fld_ws_119", 321.5}, {"fld_ws_ei_repay_rate", row.rate}});
        EXPECT_EQ(t1.CalculateLine119ByWorkSheet(), 0);
        EXPECT_NEAR(t1.fld_119.m_dValue, 321.5, kCent);
        EXPECT_NEAR(t1.fld_ws_ei_repay_rate.m_dValue, row.expected, kCent) << "rate " << row.rate;
    }
}

TEST(T1WorksheetLine119, RateDefaultsTo30) {
    CTaxData_T1 t1;
    EXPECT_NEAR(t1.fld_ws_ei_repay_rate.m_dValue, 30, kCent);
}

// ---------------------------------------------------------------------------------------------
// Line 217: line 3 of the worksheet is kept in its working field.

TEST(T1WorksheetLine217, Line3IsKeptAndFloored) {
    CTaxData_T1 t1;
    SetAmounts(t1, {{"fld_228", 1000}, {"fld_ws_217_2", 200}});
    t1.CalculateLine217ByWorkSheet();
    EXPECT_NEAR(t1.m_ws217Line3.m_dValue, 800, kCent);

    Amount(t1, "fld_ws_217_2").m_dValue = 1500;
    t1.CalculateLine217ByWorkSheet();
    EXPECT_NEAR(t1.m_ws217Line3.m_dValue, 0, kCent);
    EXPECT_NEAR(t1.fld_217.m_dValue, 0, kCent);
}

// ---------------------------------------------------------------------------------------------
// Line 232: floors, the two working totals, and the details that are not added.

TEST(T1WorksheetLine232, SumsTheRepaymentsAndTheOtherDeductions) {
    CTaxData_T1 t1;
    // The first eleven amounts are the powers of two from 1 to 1024 and sum to 2047. The five
    // details are far larger, so adding even one of them by mistake would push the line past
    // 10000.
    SetAmounts(t1, {{"fld_ws_232_otherslips_forms", 1},
                    {"fld_ws232_RDSP_repayment", 2},
                    {"fld_unusedForeignNonBusiTax", 4},
                    {"fld_ws_232_5351", 8},
                    {"fld_ws_232_5351_other", 16},
                    {"fld_ws_232_5479", 32},
                    {"fld_ws_232_5479_other", 64},
                    {"fld_ws_232_other", 128},
                    {"fld_ws_232_5337", 256},
                    {"fld_ws_232_5359", 512},
                    {"fld_ws_232_6836", 1024},
                    // details of amounts already in the total
                    {"fld_ws_232_6765", 10000},
                    {"fld_ws_232_6782", 20000},
                    {"fld_ws_232_6784", 40000},
                    {"fld_ws_232_6786", 80000},
                    {"fld_ws_232_6808", 160000}});
    EXPECT_EQ(t1.CalculateLine232ByWorkSheet(), 0);
    EXPECT_NEAR(t1.m_ws232Total5351.m_dValue, 24, kCent);
    EXPECT_NEAR(t1.m_ws232Total5479.m_dValue, 96, kCent);
    EXPECT_NEAR(t1.fld_232.m_dValue, 2047, kCent);
}

TEST(T1WorksheetLine232, OnlyADetailLeavesTheLineAtZero) {
    CTaxData_T1 t1;
    // The details explain amounts that are entered elsewhere, so a detail of 700 on its own is no
    // deduction.
    Amount(t1, "fld_ws_232_6784").m_dValue = 700;
    t1.CalculateLine232ByWorkSheet();
    EXPECT_NEAR(t1.fld_232.m_dValue, 0, kCent);
}

TEST(T1WorksheetLine232, FloorsTheThirteenEntriesOnly) {
    const char *const floored[] = {"fld_ws_232_5351",       "fld_ws_232_5351_other", "fld_ws_232_5479",
                                   "fld_ws_232_5479_other", "fld_ws_232_other",      "fld_ws_232_5359",
                                   "fld_ws_232_6765",       "fld_ws_232_5337",       "fld_ws_232_6808",
                                   "fld_ws_232_6836",       "fld_ws_232_6782",       "fld_ws_232_6784",
                                   "fld_ws_232_6786"};
    CTaxData_T1 t1;
    // The same -3 goes into all thirteen entries; a missing floor would leave it visible in the
    // entry and pull the line below -7.
    for (const char *key : floored)
        Amount(t1, key).m_dValue = -3;
    SetAmounts(t1, {{"fld_ws_232_otherslips_forms", -1},
                    {"fld_ws232_RDSP_repayment", -2},
                    {"fld_unusedForeignNonBusiTax", -4}});
    t1.CalculateLine232ByWorkSheet();
    for (const char *key : floored)
        EXPECT_EQ(Amount(t1, key).m_dValue, 0.0) << key;
    ExpectAmounts(t1, {{"fld_ws_232_otherslips_forms", -1},
                       {"fld_ws232_RDSP_repayment", -2},
                       {"fld_unusedForeignNonBusiTax", -4},
                       {"fld_232", -7}});
    // Exact zeros, not near ones: the two totals must be made from the floored entries. Summed
    // before the floors, each would be -3 - 3 = -6.
    EXPECT_EQ(t1.m_ws232Total5351.m_dValue, 0.0);
    EXPECT_EQ(t1.m_ws232Total5479.m_dValue, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Line 440: the refundable Quebec abatement, and the cap at basic federal tax elsewhere.

TEST(T1WorksheetLine440, QuebecAndOtherProvinces) {
    struct Row {
        const char *name;
        ENUMTYPE_PROVINCE province;
        // 1 for no business outside Quebec, 0 for a business outside it, -1 for a question not
        // answered yet.
        int answer;
        double typed;
        double abatementBase;
        double basicFederalTax;
        double expected;
    };
    // In Quebec, an answer of 1 replaces the typed amount with 16.5% of the base, 10000 * 0.165 =
    // 1650. Any other answer tried here leaves it alone, without floor or cap, so -5 and 99999
    // survive. Elsewhere the answer is ignored and the typed amount is held between 0 and basic
    // federal tax: -5 becomes 0, 9999 becomes 2000 and 1500 stays. With a basic tax of 0, as in
    // the last row, nothing is left.
    const Row rows[] = {
        {"QuebecNoBusinessOutside", PROV_QC, 1, 25, 10000, 0, 1650},
        {"QuebecBusinessOutsideKeepsTyped", PROV_QC, 0, -5, 10000, 0, -5},
        {"QuebecNotAnsweredKeepsTyped", PROV_QC, -1, 99999, 10000, 0, 99999},
        {"OntarioNegativeFloored", PROV_ON, 1, -5, 10000, 2000, 0},
        {"OntarioCappedAtBasicTax", PROV_ON, -1, 9999, 10000, 2000, 2000},
        {"OntarioBelowBasicTaxKept", PROV_ON, 1, 1500, 10000, 2000, 1500},
        {"NoProvinceCapped", PROV_NONE, 1, 3000, 10000, 2000, 2000},
        {"OutsideCanadaCapped", PROV_OUTSIDE_CANADA, 1, 3000, 10000, 0, 0},
    };
    for (const Row &row : rows) {
        CTaxData_T1 t1;
        t1.m_eProvince = row.province;
        Choice(t1, "fld_440_qc_nobusioutsideqc").m_nValue = row.answer;
        t1.fld_440.m_dValue = row.typed;
        // The base and the basic tax are plain members of the object rather than registered
        // fields, so they are set directly and not through SetAmounts.
        t1.m_dQuebecAbatementBase = row.abatementBase;
        t1.m_dBasicFederalTax = row.basicFederalTax;
        EXPECT_EQ(t1.CalculateLine440ByWorkSheet(), 0);
        EXPECT_NEAR(t1.fld_440.m_dValue, row.expected, kCent) << row.name;
    }
}

TEST(T1WorksheetLine440, QuebecAnswerDefaultsToNotAnswered) {
    CTaxData_T1 t1;
    // -1 has to differ from 1, or a new Quebec return would have its typed amount replaced before
    // the question was answered.
    EXPECT_EQ(t1.fld_440_qc_nobusioutsideqc.m_nValue, -1);
}

// ---------------------------------------------------------------------------------------------
// Line 235: social benefits repayment.

struct Line235Input {
    double line234 = 0, line113 = 0, line146 = 0, oasRepaid = 0; // oasRepaid: line 232's code 5351
    double line125 = 0, rdspRepayment = 0, line213 = 0, uccb = 0;
    // The rate is 30 and not 0 because Run235 writes it on each call and so overrides the field's
    // own default. A 0 here would silently turn the insurance repayment off in tests that do not
    // set it.
    double eiBenefits = 0, rate = 30, exclusionA = 0, exclusionB = 0;
};

void Run235(CTaxData_T1 &t1, const Line235Input &in) {
    SetAmounts(t1, {{"fld_234", in.line234},
                    {"fld_113", in.line113},
                    {"fld_146", in.line146},
                    {"fld_ws_232_5351", in.oasRepaid},
                    {"fld_125", in.line125},
                    {"fld_ws232_RDSP_repayment", in.rdspRepayment},
                    {"fld_213", in.line213},
                    {"fld_UUCB", in.uccb},
                    {"fld_ws_ei_repay_rate", in.rate}});
    t1.m_dEIRepayableBenefits = in.eiBenefits;
    t1.m_dNetIncomeExclusionA = in.exclusionA;
    t1.m_dNetIncomeExclusionB = in.exclusionB;
    t1.CalculateLine232ByWorkSheet(); // fills the Old Age Security repaid that line 4 reads
    // The check sits in a helper, so a failure is reported at this place; the SCOPED_TRACE in the
    // loops tells which row it belongs to.
    EXPECT_EQ(t1.CalculateLine235ByWorkSheet(), 0);
}

TEST(T1WorksheetLine235, OldAgeSecurityRecovery) {
    struct Row {
        const char *name;
        Line235Input in;
        double line5, line17, line18, line19, line235;
    };
    Line235Input base;
    base.line234 = 80000;
    base.line113 = 6000;
    Line235Input small = base;
    small.line113 = 1000;
    Line235Input atBase = base;
    // Exactly at the base amount the excess is 0, so nothing is recovered.
    atBase.line234 = 71592;
    Line235Input overpaid = base;
    overpaid.oasRepaid = 7000;
    Line235Input withSupplement = base;
    withSupplement.line146 = 500;
    withSupplement.oasRepaid = 1500;
    const Row rows[] = {
        {"WorkedExample", base, 6000, 8408, 1261.2, 1261.2, 1261.2},
        {"Line5IsTheLesser", small, 1000, 8408, 1261.2, 1000, 1000},
        {"AtTheBaseAmountNothing", atBase, 6000, 0, 0, 0, 0},
        {"OverpaymentAboveLine3", overpaid, 0, 8408, 1261.2, 0, 0},
        {"SupplementLessOverpayment", withSupplement, 5000, 8408, 1261.2, 1261.2, 1261.2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CTaxData_T1 t1;
        Run235(t1, row.in);
        EXPECT_NEAR(t1.m_ws235Line3.m_dValue, row.in.line113 + row.in.line146, kCent);
        EXPECT_NEAR(t1.fld_20_T4AOAS.m_dValue, row.in.oasRepaid, kCent);
        EXPECT_NEAR(t1.m_ws235Line5.m_dValue, row.line5, kCent);
        EXPECT_NEAR(t1.m_ws235Line16.m_dValue, 71592, kCent);
        EXPECT_NEAR(t1.m_ws235Line17.m_dValue, row.line17, kCent);
        EXPECT_NEAR(t1.m_ws235Line18.m_dValue, row.line18, kCent);
        EXPECT_NEAR(t1.m_ws235Line19.m_dValue, row.line19, kCent);
        EXPECT_NEAR(t1.fld_8_T4E.m_dValue, 0, kCent);
        EXPECT_NEAR(t1.fld_235.m_dValue, row.line235, kCent);
    }
}

TEST(T1WorksheetLine235, EmploymentInsuranceRepayment) {
    struct Row {
        const char *name;
        double benefits, rate, repayment;
    };
    // The repayment is the rate applied to the lesser of the benefits and the income above 60750,
    // here 70000 - 60750 = 9250. Thus 5000 at 30% gives 1500, 20000 is limited to 9250 and gives
    // 2775, and 5000 at 50% gives 2500. Benefits of -400 count as 0, or the repayment would turn
    // negative.
    const Row rows[] = {
        {"BenefitsBelowExcess", 5000, 30, 1500},
        {"ExcessBelowBenefits", 20000, 30, 2775},
        {"RateApplied", 5000, 50, 2500},
        {"NegativeBenefitsCountAsNone", -400, 30, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CTaxData_T1 t1;
        Line235Input in;
        in.line234 = 70000;
        in.eiBenefits = row.benefits;
        in.rate = row.rate;
        Run235(t1, in);
        EXPECT_NEAR(t1.fld_8_T4E.m_dValue, row.repayment, kCent);
        EXPECT_NEAR(t1.fld_235.m_dValue, row.repayment, kCent);
        EXPECT_EQ(t1.m_dEIRepayableBenefits, row.benefits); // the host's member is not changed
    }
}

TEST(T1WorksheetLine235, NoRepaymentBelowTheInsuranceBase) {
    CTaxData_T1 t1;
    Line235Input in;
    // 60000 is under the base of 60750. The excess must not go negative, since the lesser of it
    // and the 5000 of benefits would then be a negative repayment.
    in.line234 = 60000;
    in.eiBenefits = 5000;
    Run235(t1, in);
    EXPECT_EQ(t1.fld_8_T4E.m_dValue, 0.0);
}

TEST(T1WorksheetLine235, EveryLineWithBenefitsAndDisabilitySavings) {
    CTaxData_T1 t1;
    Line235Input in;
    // The amounts are chosen so that the benefits, 20000, exceed the excess. The excess therefore
    // decides the repayment, and any term missing from it changes the 2655, which is 30% of 8850.
    in.line234 = 70000;
    in.line125 = 400;
    in.rdspRepayment = 100;
    in.line213 = 200;
    in.uccb = 300;
    in.eiBenefits = 20000;
    in.exclusionA = 1000;
    in.exclusionB = 500;
    in.line113 = 5000;
    Run235(t1, in);
    // excess = 70000 + 100 + 200 - 300 - 400 - 60750 = 8850
    ExpectAmounts(t1, {{"fld_ws235_RDSP_income", 400},
                       {"fld_ws235_RDSP_income_repayment", 100},
                       {"fld_8_T4E", 2655},
                       {"fld_ws235_RDSP_income_repayment_after", 300},
                       {"fld_235", 2655}});
    EXPECT_NEAR(t1.m_ws235Line10.m_dValue, 2655 + 400 + 300, kCent);
    // Here the two exclusions are taken off as well, 70000 - 1000 - 500 - 3355 = 65145. They do
    // not appear in the insurance excess above.
    EXPECT_NEAR(t1.m_ws235Line11.m_dValue, 70000 - 1000 - 500 - 3355, kCent);
    EXPECT_NEAR(t1.m_ws235Line12.m_dValue, 200, kCent);
    EXPECT_NEAR(t1.m_ws235Line15.m_dValue, 65145 + 300, kCent);
    EXPECT_EQ(t1.m_ws235Line17.m_dValue, 0.0);
    EXPECT_EQ(t1.m_ws235Line19.m_dValue, 0.0);
}

TEST(T1WorksheetLine235, Line11MayBeNegative) {
    CTaxData_T1 t1;
    Line235Input in;
    in.line234 = 1000;
    in.exclusionA = 3000;
    Run235(t1, in);
    EXPECT_NEAR(t1.m_ws235Line11.m_dValue, -2000, kCent);
    EXPECT_NEAR(t1.m_ws235Line15.m_dValue, -2000, kCent);
    EXPECT_EQ(t1.m_ws235Line17.m_dValue, 0.0);
}

TEST(T1WorksheetLine235, OverpaymentTakenFromTheLastLine232Run) {
    // Before line 232's worksheet has run, its unsaved total is 0, and so is line 4.
    CTaxData_T1 t1;
    SetAmounts(t1, {{"fld_234", 80000}, {"fld_113", 6000}, {"fld_20_T4AOAS", 500}, {"fld_ws_232_5351", 900}});
    t1.CalculateLine235ByWorkSheet();
    EXPECT_EQ(t1.fld_20_T4AOAS.m_dValue, 0.0);
    EXPECT_NEAR(t1.fld_235.m_dValue, 1261.2, kCent);

    t1.CalculateLine232ByWorkSheet();
    t1.CalculateLine235ByWorkSheet();
    EXPECT_NEAR(t1.fld_20_T4AOAS.m_dValue, 900, kCent);
    EXPECT_NEAR(t1.m_ws235Line5.m_dValue, 5100, kCent);
}

// ---------------------------------------------------------------------------------------------
// Line 452: refundable medical expense supplement.

TEST(T1WorksheetLine452, SupplementAndItsReduction) {
    struct Row {
        const char *name;
        double line236, sch1Line332, line215;
        double line13, line14, line15, line452;
    };
    const Row rows[] = {
        {"WorkedExample", 30000, 2000, 0, 4494, 500, 224.7, 275.3},
        {"CappedAt1152", 30000, 8000, 0, 4494, 1152, 224.7, 927.3},
        {"DisabilitySupportsAdded", 30000, 1000, 1000, 4494, 500, 224.7, 275.3},
        {"ReductionAboveSupplementFloored", 60000, 2000, 0, 34494, 500, 1724.7, 0},
        {"BelowTheBaseNoReduction", 20000, 2000, 0, 0, 500, 0, 500},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CTaxData_T1 t1;
        SetAmounts(t1, {{"fld_101", 20000}, {"fld_236", row.line236}, {"fld_215", row.line215}});
        t1.m_dSch1Line332 = row.sch1Line332;
        EXPECT_EQ(t1.CalculateLine452ByWorkSheet(), 0);
        EXPECT_NEAR(t1.m_ws452Line12.m_dValue, 25506, kCent);
        EXPECT_NEAR(t1.fld_ws452_adjusted_family_income.m_dValue, row.line236, kCent);
        EXPECT_NEAR(t1.m_ws452Line13.m_dValue, row.line13, kCent);
        EXPECT_NEAR(t1.m_ws452Line14.m_dValue, row.line14, kCent);
        EXPECT_NEAR(t1.m_ws452Line15.m_dValue, row.line15, kCent);
        EXPECT_NEAR(t1.fld_452.m_dValue, row.line452, kCent);
    }
}

TEST(T1WorksheetLine452, WorkingIncomeThreshold) {
    struct Row {
        const char *name;
        Amounts income;
        bool eligible;
    };
    const Row rows[] = {
        {"BelowThreshold", {{"fld_101", 3000}, {"fld_135", 300}}, false},
        {"JustBelowThreshold", {{"fld_101", 3362.99}}, false},
        {"AtThreshold", {{"fld_101", 3363}}, true},
        {"BusinessLossNotSubtracted", {{"fld_101", 5000}, {"fld_135", -4000}}, true},
        {"NegativeEmploymentPartAddsNothing",
         {{"fld_101", 1000}, {"fld_212", 1500}, {"fld_139", 3500}},
         true},
        {"EmploymentDeductionsSubtracted",
         {{"fld_101", 2000},
          {"fld_104", 2000},
          {"fld_207", 100},
          {"fld_212", 200},
          {"fld_229", 150},
          {"fld_231", 187}},
         true},
        {"EmploymentDeductionsBringBelow",
         {{"fld_101", 2000},
          {"fld_104", 2000},
          {"fld_207", 100},
          {"fld_212", 200},
          {"fld_229", 150},
          {"fld_231", 188}},
         false},
        {"WageLossReplacementNotWorkingIncome",
         {{"fld_101", 2000}, {"fld_104", 2000}, {"fld_ws_104_fromslip_wagelossrep", 1000}},
         false},
        {"EveryBusinessLineCounts",
         {{"fld_135", 700}, {"fld_137", 700}, {"fld_139", 700}, {"fld_141", 700}, {"fld_143", 563}},
         true},
        {"AmountsBelowACentAddNothing", {{"fld_101", 3362.995}, {"fld_143", 0.0089}}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CTaxData_T1 t1;
        SetAmounts(t1, row.income);
        // Family income and expenses are those of the worked example above, so an eligible row
        // must give the same 275.3, and only the working income decides the outcome.
        SetAmounts(t1, {{"fld_236", 30000}});
        t1.m_dSch1Line332 = 2000;
        t1.m_ws452Line14.m_dValue = 77; // an earlier calculation's lines
        t1.m_ws452Line15.m_dValue = 33;
        // An old result, which has to be replaced by 0 when the taxpayer does not qualify; leaving
        // it would keep a credit that is no longer due.
        Amount(t1, "fld_452").m_dValue = 999;
        t1.CalculateLine452ByWorkSheet();
        if (row.eligible) {
            EXPECT_NEAR(t1.fld_452.m_dValue, 275.3, kCent);
        } else {
            EXPECT_EQ(t1.fld_452.m_dValue, 0.0);
            // Lines 14 and 15 are not recomputed.
            EXPECT_EQ(t1.m_ws452Line14.m_dValue, 77.0);
            EXPECT_EQ(t1.m_ws452Line15.m_dValue, 33.0);
        }
    }
}

TEST(T1WorksheetLine452, FamilyIncomeLines) {
    CTaxData_T1 t1;
    // Most of the small amounts are distinct in their digits, so a total shows which of them went
    // in. The supplement itself is not checked here, only the lines that lead to the family
    // income.
    SetAmounts(t1, {{"fld_101", 20000},
                    {"fld_236", 40000},
                    {"fld_SpouseIncomeLine236", 30000},
                    {"fld_5230", 1000},
                    {"fld_5229", 2000},
                    {"fld_UUCB", 100},
                    {"fld_SpouseUUCB", 200},
                    {"fld_125", 400},
                    {"fld_spouse_RDSP_income", 800},
                    {"fld_213", 16},
                    {"fld_SpouseUCCBRepayment", 32},
                    {"fld_ws232_RDSP_repayment", 64},
                    {"fld_spouse_RDSP_repayment", 128}});
    t1.m_dNetIncomeExclusionA = 3000;
    t1.m_dNetIncomeExclusionB = 4000;
    t1.CalculateLine452ByWorkSheet();
    // 40000 - 3000 - 4000 = 33000 for the taxpayer, and 30000 - 1000 - 2000 = 27000 for the
    // spouse.
    EXPECT_NEAR(t1.m_ws452Line1.m_dValue, 33000, kCent);
    EXPECT_NEAR(t1.m_ws452Line2.m_dValue, 27000, kCent);
    EXPECT_NEAR(t1.m_ws452Line3.m_dValue, 60000, kCent);
    EXPECT_NEAR(t1.m_ws452Line4.m_dValue, 300, kCent);
    EXPECT_NEAR(t1.m_ws452Line7.m_dValue, 60000 - 1500, kCent);
    // The repayments go the other way and are added back: 16 + 32 = 48 and 64 + 128 = 192 make
    // 240, so the adjusted income is 58500 + 240 = 58740.
    ExpectAmounts(t1, {{"fld_ws452_RDSP_income", 1200},
                       {"fld_ws452_RDSP_income_after", 1500},
                       {"fld_ws452_UCCB_repayment", 48},
                       {"fld_ws452_RDP_repayment", 192},
                       {"fld_ws452_RDP_repayment_after", 240},
                       {"fld_ws452_adjusted_family_income", 58740}});
    EXPECT_NEAR(t1.m_ws452Line13.m_dValue, 58740 - 25506, kCent);
}

TEST(T1WorksheetLine452, NetIncomesBelowTheirExclusionsCountAsZero) {
    CTaxData_T1 t1;
    // The spouse has 500 - 300 - 300 = -100 and the taxpayer, with the exclusion below, 1000 -
    // 1500 = -500. Each is floored on its own, so a shortfall of one cannot reduce the income of
    // the other.
    SetAmounts(t1, {{"fld_101", 20000},
                    {"fld_236", 1000},
                    {"fld_SpouseIncomeLine236", 500},
                    {"fld_5230", 300},
                    {"fld_5229", 300},
                    {"fld_UUCB", 100}});
    t1.m_dNetIncomeExclusionA = 1500;
    t1.CalculateLine452ByWorkSheet();
    EXPECT_EQ(t1.m_ws452Line1.m_dValue, 0.0);
    EXPECT_EQ(t1.m_ws452Line2.m_dValue, 0.0);
    EXPECT_NEAR(t1.m_ws452Line7.m_dValue, -100, kCent); // line 7 is not floored
    // -100 is far below 25506, and the floor at this line keeps the reduction from becoming an
    // addition to the supplement.
    EXPECT_EQ(t1.m_ws452Line13.m_dValue, 0.0);
}

TEST(T1WorksheetLine452, BankruptTaxpayerGetsNothing) {
    CTaxData_T1 t1;
    SetAmounts(t1, {{"fld_101", 20000}, {"fld_236", 30000}});
    // Income and expenses would give 275.3, as the second run shows, so the 0 in the first run is
    // due to the bankruptcy alone.
    t1.m_dSch1Line332 = 2000;
    Choice(t1, "fld_bBankrupt").m_nValue = 1;
    t1.fld_BankruptDate.m_dtValue = COleDateTime(2014, 6, 1, 0, 0, 0);
    t1.CalculateLine452ByWorkSheet();
    EXPECT_EQ(t1.fld_452.m_dValue, 0.0);

    // A bankruptcy after the tax year does not bar the supplement.
    t1.fld_BankruptDate.m_dtValue = COleDateTime(2015, 2, 1, 0, 0, 0);
    t1.CalculateLine452ByWorkSheet();
    EXPECT_NEAR(t1.fld_452.m_dValue, 275.3, kCent);
}

// ---------------------------------------------------------------------------------------------
// Each operation writes only the registered fields of its own worksheet.

struct WriteSet {
    const char *name;
    Op op;
    // An upper bound: a listed key may stay unchanged, but a change to a key that is not listed
    // fails the test. Inputs that the worksheet corrects belong here along with its results.
    std::set<std::string> writes;
};

void PrintTo(const WriteSet &w, std::ostream *os) {
    *os << w.name;
}

class T1WorksheetWrites : public ::testing::TestWithParam<WriteSet> {};

// Holds the value of a field of any of the four classes. The slots that do not apply keep their
// zero or empty start, so two snapshots of one field can be compared slot by slot without knowing
// its class.
struct FieldValue {
    double amount;
    int choice;
    std::string text;
    double date;
};

FieldValue Snapshot(const CField &field) {
    FieldValue v{0, 0, {}, 0};
    // One branch per class of field. A field that matches none of them yields the same empty
    // snapshot before and after, so a new class needs its own branch here for its changes to be
    // noticed.
    if (auto *f = dynamic_cast<const CFloatField *>(&field))
        v.amount = f->m_dValue;
    else if (auto *i = dynamic_cast<const CIntField *>(&field))
        v.choice = i->m_nValue;
    else if (auto *s = dynamic_cast<const CStringField *>(&field))
        v.text = s->m_strValue.GetString();
    else if (auto *d = dynamic_cast<const CDateField *>(&field))
        v.date = d->m_dtValue.m_dt;
    return v;
}

TEST_P(T1WorksheetWrites, WritesOnlyItsOwnLines) {
    const WriteSet &w = GetParam();
    CTaxData_T1 t1;
    // Every amount distinct and every other one negative, so floors and caps have work to do.
    int position = 0;
    for (CField *field : t1.GetFields()) {
        ++position;
        if (auto *f = dynamic_cast<CFloatField *>(field))
            f->m_dValue = (position % 2 ? -1.0 : 1.0) * (1000.0 + 37.25 * position);
        else if (auto *i = dynamic_cast<CIntField *>(field))
            i->m_nValue = 1;
    }
    t1.m_eProvince = PROV_ON;
    t1.m_dEIRepayableBenefits = 5000;
    t1.m_dSch1Line332 = 4000;
    t1.m_dBasicFederalTax = 100;
    // Taken after the whole return has been filled, so the differences found later come from the
    // operation alone.
    std::vector<FieldValue> before;
    for (const CField *field : t1.GetFields())
        before.push_back(Snapshot(*field));

    (t1.*w.op)();

    std::set<std::string> changed;
    // Before and after are matched by index, which relies on GetFields giving the same fields in
    // the same order on each call.
    for (size_t n = 0; n < before.size(); ++n) {
        const FieldValue after = Snapshot(*t1.GetFields()[n]);
        // Exact comparison is right here, with no tolerance: a field that was not written keeps
        // the identical value, and even a tiny change counts as a write.
        if (after.amount != before[n].amount || after.choice != before[n].choice ||
            after.text != before[n].text || after.date != before[n].date)
            changed.insert(t1.GetFields()[n]->m_strName.GetString());
    }
    // Collecting the keys first lets one run name all the fields that were changed without being
    // listed, not just the first one.
    for (const std::string &key : changed)
        EXPECT_TRUE(w.writes.count(key)) << key << " changed";
    // Without this an operation that wrote nothing at all would pass, as an empty set breaks no
    // rule.
    EXPECT_FALSE(changed.empty()) << "the operation did nothing on this return";
}

const WriteSet kWriteSets[] = {
    {"Line101", &CTaxData_T1::CalculateLine101ByWorkSheet, {"fld_ws_101", "fld_101"}},
    {"Line104",
     &CTaxData_T1::CalculateLine104ByWorkSheet,
     {"fld_ws_104_other", "fld_ws_104_total", "fld_104"}},
    {"Line114", &CTaxData_T1::CalculateLine114ByWorkSheet, {"fld_ws_5555", "fld_ws_5540"}},
    {"Line115",
     &CTaxData_T1::CalculateLine115ByWorkSheet,
     {"fld_ws_ussec", "fld_ws_115_total", "fld_15percentUSSecurity", "fld_115"}},
    {"Line117", &CTaxData_T1::CalculateLine117ByWorkSheet, {"fld_UUCB", "fld_185"}},
    {"Line119", &CTaxData_T1::CalculateLine119ByWorkSheet, {"fld_119", "fld_ws_ei_repay_rate"}},
    {"Line122", &CTaxData_T1::CalculateLine122ByWorkSheet, {"fld_122"}},
    {"Line129", &CTaxData_T1::CalculateLine129ByWorkSheet, {"fld_ws_5508", "fld_ws_5511", "fld_129"}},
    {"Line130",
     &CTaxData_T1::CalculateLine130ByWorkSheet,
     {"fld_ws_other_130", "fld_ws_other_130_6810", "fld_ws_other_130_6811", "fld_ws_130_total", "fld_130"}},
    {"Line144",
     &CTaxData_T1::CalculateLine144ByWorkSheet,
     {"fld_ws_144_other", "fld_ws_144_total", "fld_144"}},
    {"Line145",
     &CTaxData_T1::CalculateLine145ByWorkSheet,
     {"fld_ws_145_other", "fld_ws_145_total", "fld_145"}},
    {"Line207", &CTaxData_T1::CalculateLine207ByWorkSheet, {"fld_ws_207_other", "fld_207"}},
    {"Line212", &CTaxData_T1::CalculateLine212ByWorkSheet, {"fld_ws_212fromother", "fld_ws_212", "fld_212"}},
    {"Line213", &CTaxData_T1::CalculateLine213ByWorkSheet, {"fld_213"}},
    {"Line217", &CTaxData_T1::CalculateLine217ByWorkSheet, {"fld_228", "fld_217"}},
    {"Line229", &CTaxData_T1::CalculateLine229ByWorkSheet, {"fld_229"}},
    {"Line232",
     &CTaxData_T1::CalculateLine232ByWorkSheet,
     {"fld_ws_232_5351", "fld_ws_232_5351_other", "fld_ws_232_5479", "fld_ws_232_5479_other",
      "fld_ws_232_other", "fld_ws_232_5359", "fld_ws_232_6765", "fld_ws_232_5337", "fld_ws_232_6808",
      "fld_ws_232_6836", "fld_ws_232_6782", "fld_ws_232_6784", "fld_ws_232_6786", "fld_232"}},
    {"Line235",
     &CTaxData_T1::CalculateLine235ByWorkSheet,
     {"fld_ws235_RDSP_income", "fld_ws235_RDSP_income_repayment", "fld_ws235_RDSP_income_repayment_after",
      "fld_20_T4AOAS", "fld_8_T4E", "fld_235"}},
    {"Line249",
     &CTaxData_T1::CalculateLine249ByWorkSheet,
     {"fld_ws_249_other", "fld_ws_249_total", "fld_249"}},
    {"Line251",
     &CTaxData_T1::CalculateLine251ByWorkSheet,
     {"fld_ws_5353", "fld_ws_6810_from251", "fld_ws_251", "fld_251"}},
    {"Line252",
     &CTaxData_T1::CalculateLine252ByWorkSheet,
     {"fld_ws_252_other", "fld_ws_5492", "fld_ws_5496", "fld_252"}},
    {"Line256",
     &CTaxData_T1::CalculateLine256ByWorkSheet,
     {"fld_ws_other_256", "fld_ws_foreignpension_256", "fld_ws_total_256", "fld_256"}},
    {"Line437", &CTaxData_T1::CalculateLine437ByWorkSheet, {"fld_437"}},
    {"Line440", &CTaxData_T1::CalculateLine440ByWorkSheet, {"fld_440"}},
    {"Line452",
     &CTaxData_T1::CalculateLine452ByWorkSheet,
     {"fld_ws452_RDSP_income", "fld_ws452_RDSP_income_after", "fld_ws452_UCCB_repayment",
      "fld_ws452_RDP_repayment", "fld_ws452_RDP_repayment_after", "fld_ws452_adjusted_family_income",
      "fld_452"}},
};

// Shares the prefix T1Worksheets with the calculation cases above; the suite names differ, so
// Line101 here and Line101Copies there are separate tests.
INSTANTIATE_TEST_SUITE_P(T1Worksheets, T1WorksheetWrites, ::testing::ValuesIn(kWriteSets),
                         [](const auto &p) { return std::string(p.param.name); });

} // namespace
