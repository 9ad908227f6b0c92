#include "kv_federal/schedules/sch8/taxdata_sch8_14.h"

#include "forms_test_util.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

const char *const kExpectedKeys[] = {
    "fld_iCPT30Filed",
    "fld_CPT30_Month",
    "fld_CPT30_Month2",
    "fld_372",
    "fld_374",
    "fld_overwrite_A",
    "fld_A",
    "fld_MaxCppInc",
    "fld_5549",
    "fld_TotalPensionInc",
    "fld_BasicExmp",
    "fld_NetCPPInc",
    "fld_CPPPaid",
    "fld_CPPPayable",
    "fld_part1_35",
    "fld_HasPlacementAgencyIncome",
    "fld_Part4_PensionSelfInc",
    "fld_Part4_373",
    "fld_Part4_Line3",
    "fld_Part4_Line4",
    "fld_Part4_Line5",
    "fld_Part4_Line7",
    "fld_Part4_Line8",
    "fld_PensionSelfInc",
    "fld_373",
    "fld_399",
    "fld_part3_4",
    "fld_ActualCPPPay",
    "fld_part3_6",
    "fld_part3_7",
    "fld_part3_8",
    "fld_part3_9",
    "fld_part3_10",
    "fld_MaxCppInc_2",
    "fld_BasicCPPExempt",
    "fld_part3_20",
    "fld_part3_21",
    "fld_part3_22",
    "fld_part3_23",
    "fld_part3_24",
    "fld_part3_25minus26",
    "fld_part3_24minus27",
    "fld_part3_25",
    "fld_part3_26",
    "fld_part3_27",
    "fld_part3_28",
    "fld_part3_29",
};

constexpr double kMonth = 291.66666666666663;

std::vector<BYTE> Save(TaxData_Sch8_14 &s) {
    return forms_test::Store(s, 0x10200);
}

TEST(Sch8_14Data, RegistersTheRecordInOrder) {
    TaxData_Sch8_14 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH8_14);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kExpectedKeys), std::end(kExpectedKeys)));
}

TEST(Sch8_14Data, FieldsCarryTheirDefaultsLinesAndFlags) {
    TaxData_Sch8_14 s;
    EXPECT_EQ(s.fld_iCPT30Filed.m_nValue, -1);
    EXPECT_EQ(s.fld_A.m_dValue, 12.0);
    EXPECT_EQ(s.fld_A.m_dDefault, 12.0);
    EXPECT_EQ(s.fld_CPPPaid.m_nLine, 5034);
    EXPECT_EQ(s.fld_CPPPaid.m_nNetfileFlags, 3);
    EXPECT_TRUE(s.fld_CPPPaid.m_bCalculated);
    EXPECT_TRUE(s.fld_CPPPaid.m_bNonNegative);
    EXPECT_EQ(s.fld_CPPPaid.m_nVersion, 0x10000u);
    EXPECT_EQ(s.fld_372.m_nLine, 372);
    EXPECT_FALSE(s.fld_372.m_bCalculated);
    EXPECT_EQ(s.fld_Part4_PensionSelfInc.m_nLine, 371);
    EXPECT_EQ(s.fld_Part4_PensionSelfInc.m_nNetfileFlags, 0);
    EXPECT_EQ(s.fld_399.m_nNetfileFlags, 1);
    EXPECT_FALSE(s.fld_part3_24.m_bNonNegative);
}

TEST(Sch8_14Data, CopiesFieldsAndPlainMembers) {
    TaxData_Sch8_14 a;
    a.fld_5549 = 30000.0;
    a.fld_iCPT30Filed = 2;
    a.m_nEligibleMonths = 7;
    a.m_bPayUnderDeduction = true;
    a.m_dLine399Amount = 12.5;
    TaxData_Sch8_14 b(a);
    EXPECT_EQ(b.fld_5549.m_dValue, 30000.0);
    EXPECT_EQ(b.fld_iCPT30Filed.m_nValue, 2);
    EXPECT_EQ(b.m_nEligibleMonths, 7);
    EXPECT_TRUE(b.m_bPayUnderDeduction);
    ASSERT_EQ(b.GetFields().size(), a.GetFields().size());
    EXPECT_EQ(b.GetFields()[0], &b.fld_iCPT30Filed);
    TaxData_Sch8_14 c;
    c = a;
    EXPECT_EQ(c.m_dLine399Amount, 12.5);
    EXPECT_EQ(c.fld_5549.m_dValue, 30000.0);
    EXPECT_EQ(c.GetFields()[0], &c.fld_iCPT30Filed);
}

TEST(Sch8_14Data, SavesAndLoadsTheFieldsOnly) {
    TaxData_Sch8_14 a;
    a.fld_A = 9.0;
    a.fld_overwrite_A = 1;
    a.fld_CPPPaid = 1311.75;
    a.m_nEligibleMonths = 5;
    std::vector<BYTE> buf = Save(a);
    TaxData_Sch8_14 b;
    CArchive ar(&buf, CArchive::load);
    b.Serialize(0x10200, "", ar);
    EXPECT_EQ(b.fld_A.m_dValue, 9.0);
    EXPECT_EQ(b.fld_overwrite_A.m_nValue, 1);
    EXPECT_EQ(b.fld_CPPPaid.m_dValue, 1311.75);
    EXPECT_EQ(b.m_nEligibleMonths, 0);
    // A cut record is an error and the plain form stays usable.
    std::vector<BYTE> part(buf.begin(), buf.begin() + static_cast<long>(buf.size() / 2));
    TaxData_Sch8_14 c;
    CArchive ar2(&part, CArchive::load);
    EXPECT_THROW(c.Serialize(0x10200, "", ar2), CArchiveException);
}

// ---- months ----------------------------------------------------------------------------------

struct MonthCase {
    const char *name;
    bool applies, stopAllowed, revokeAllowed, noProration, overwrite;
    int answer;
    double month, month2, box372, box374, boxA;
    int eligible;
    double expectedA;
    int expectedSelfEmp;
};
void PrintTo(const MonthCase &c, std::ostream *os) {
    *os << c.name;
}

class Sch8_14Months : public ::testing::TestWithParam<MonthCase> {};

TEST_P(Sch8_14Months, SetBoxAAndSelfEmploymentMonths) {
    const MonthCase &c = GetParam();
    TaxData_Sch8_14 s;
    s.m_bCPT30Applies = c.applies;
    s.m_bStopAllowed = c.stopAllowed;
    s.m_bRevokeAllowed = c.revokeAllowed;
    s.m_bNoProration = c.noProration;
    s.fld_overwrite_A = c.overwrite ? 1 : 0;
    s.fld_iCPT30Filed = c.answer;
    s.fld_CPT30_Month = c.month;
    s.fld_CPT30_Month2 = c.month2;
    s.fld_372 = c.box372;
    s.fld_374 = c.box374;
    s.fld_A = c.boxA;
    s.m_nEligibleMonths = c.eligible;
    EXPECT_EQ(s.mockCPPQPPMonthIfNeeded(), 0);
    EXPECT_EQ(s.fld_A.m_dValue, c.expectedA);
    EXPECT_EQ(s.fld_MaxCppInc.m_dValue, c.expectedA * 4375.0);
    EXPECT_EQ(s.m_nSelfEmpMonths, c.expectedSelfEmp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sch8_14Months,
    ::testing::Values(
        MonthCase{"HostMonths", false, false, false, false, false, -1, 0, 0, 0, 0, 12, 12, 12, 12},
        MonthCase{"OverwrittenLowerStays", true, false, false, false, true, 2, 0, 0, 0, 0, 10, 12, 10, 10},
        MonthCase{"OverwrittenHigherDrops", true, false, false, false, true, 2, 0, 0, 0, 0, 12, 8, 8, 8},
        MonthCase{"TypedFifteenBecomesTwelve", true, false, false, false, true, 2, 0, 0, 0, 0, 15, 12, 12,
                  12},
        MonthCase{"OverwriteClearedWhenQuestionDoesNotApply", false, false, false, false, true, 0, 4, 0, 0, 0,
                  5, 12, 12, 12},
        MonthCase{"OverwriteKeptWithoutProrationAndFewerMonths", false, false, false, true, true, 0, 0, 0, 0,
                  0, 11, 9, 9, 9},
        MonthCase{"StopInMonthFour", true, false, false, false, false, 0, 4, 0, 0, 0, 12, 12, 3, 3},
        MonthCase{"StopAndBox372", true, true, false, false, false, 0, 4, 0, 3, 0, 12, 12, 3, 2},
        MonthCase{"RevokeInMonthTen", true, false, false, false, false, 1, 0, 10, 0, 0, 12, 12, 3, 3},
        MonthCase{"EarlierStopStillInEffect", true, false, false, false, false, 3, 0, 0, 0, 0, 12, 12, 0, 0},
        MonthCase{"EarlierStopWithBox374", true, false, true, false, false, 3, 0, 0, 0, 10, 12, 12, 0, 3},
        MonthCase{"MonthBoxesAreClamped", true, true, false, false, false, 0, 14, 0, 0, 0, 12, 12, 11, 11},
        MonthCase{"NoElection", true, true, true, false, false, 2, 0, 0, 0, 0, 12, 12, 12, 12}));

TEST(Sch8_14Months, QuestionNotApplyingResetsTheAnswer) {
    TaxData_Sch8_14 s;
    s.fld_iCPT30Filed = 0;
    s.fld_CPT30_Month = 5;
    s.fld_CPT30_Month2 = 7;
    s.m_nEligibleMonths = 12;
    s.mockCPPQPPMonthIfNeeded();
    EXPECT_EQ(s.fld_iCPT30Filed.m_nValue, -1);
    EXPECT_EQ(s.fld_CPT30_Month.m_dValue, 0.0);
    EXPECT_EQ(s.fld_CPT30_Month2.m_dValue, 0.0);
    EXPECT_EQ(s.fld_A.m_dValue, 12.0);
}

// ---- calculation -----------------------------------------------------------------------------

// A form of 12 host months whose months have been derived.
TaxData_Sch8_14 Prepared(double earnings, double paid) {
    TaxData_Sch8_14 s;
    s.m_nEligibleMonths = 12;
    s.fld_5549 = earnings;
    s.fld_CPPPaid = paid;
    s.mockCPPQPPMonthIfNeeded();
    return s;
}

TEST(Sch8_14Calc, FullYearExemptionAndContributoryLimit) {
    TaxData_Sch8_14 s = Prepared(0, 0);
    s.m_nEmploymentCount1 = 1;
    s.Calculate01();
    EXPECT_EQ(s.fld_BasicExmp.m_dValue, 12 * kMonth);
    EXPECT_LT(s.fld_BasicExmp.m_dValue, 3500.0);
    EXPECT_EQ(s.fld_part3_20.m_dValue, 49000.0);
}

TEST(Sch8_14Calc, EmploymentOnly) {
    TaxData_Sch8_14 s = Prepared(30000, 1300);
    s.Calculate01();
    EXPECT_EQ(s.fld_A.m_dValue, 12.0);
    EXPECT_EQ(s.fld_MaxCppInc.m_dValue, 52500.0);
    EXPECT_EQ(s.fld_TotalPensionInc.m_dValue, 30000.0);
    EXPECT_NEAR(s.fld_BasicExmp.m_dValue, 3500.0, 1e-9);
    EXPECT_NEAR(s.fld_NetCPPInc.m_dValue, 26500.0, 1e-9);
    EXPECT_NEAR(s.fld_CPPPayable.m_dValue, 1311.75, 1e-9);
    EXPECT_EQ(s.fld_part1_35.m_dValue, 0.0);
    EXPECT_NEAR(s.getUnderDeduction(), 11.75, 1e-9);

    double claimed = -1, over = -1, ded = 7, credit = 8, payable = 9;
    s.getCPPRelatedAmounts(claimed, over, ded, credit, payable);
    EXPECT_EQ(claimed, 1300.0);
    EXPECT_EQ(over, 0.0);
    EXPECT_EQ(ded, 7.0);
    EXPECT_EQ(credit, 8.0);
    EXPECT_EQ(payable, 9.0);

    s.m_bPayUnderDeduction = true;
    s.getCPPRelatedAmounts(claimed, over, ded, credit, payable);
    EXPECT_EQ(claimed, 1300.0);
    EXPECT_NEAR(ded, 11.75, 1e-9);
    EXPECT_NEAR(credit, 11.75, 1e-9);
    EXPECT_NEAR(payable, 23.5, 1e-9);
    EXPECT_EQ(over, 0.0);
}

TEST(Sch8_14Calc, OverpaymentAndPart5Credit) {
    TaxData_Sch8_14 s = Prepared(30000, 2000);
    s.m_nEmploymentCount1 = 1;
    s.m_dSelfEmpIncome = 10000;
    s.Calculate01();
    EXPECT_NEAR(s.fld_part1_35.m_dValue, 688.25, 1e-9);
    EXPECT_EQ(s.fld_part3_6.m_dValue, 2000.0);
    EXPECT_NEAR(s.fld_part3_7.m_dValue, 1311.75, 1e-9);
    EXPECT_NEAR(s.fld_part3_8.m_dValue, 688.25, 1e-9);
    EXPECT_NEAR(s.fld_part3_9.m_dValue, 1311.75, 1e-9);
    EXPECT_NEAR(s.fld_part3_10.m_dValue, 1311.75 * 20.202, 1e-6);
    EXPECT_NEAR(s.fld_PensionSelfInc.m_dValue, 10000.0, 1e-9);
    EXPECT_EQ(s.fld_Part4_PensionSelfInc.m_dValue, 0.0);
    EXPECT_NEAR(s.fld_part3_4.m_dValue, 10000.0, 1e-9);
    // Room: 49,000 less 1,311.75 x 20.202; line 16 is the lesser of that and line 4.
    EXPECT_NEAR(s.fld_part3_22.m_dValue, 49000.0 - 1311.75 * 20.202, 1e-6);
    EXPECT_NEAR(s.fld_part3_23.m_dValue, 10000.0, 1e-9);
    EXPECT_NEAR(s.fld_part3_26.m_dValue, 990.0, 1e-9);
    EXPECT_NEAR(s.fld_part3_27.m_dValue, 1376.5, 1e-9);
    EXPECT_EQ(s.fld_part3_28.m_dValue, 0.0);
    EXPECT_EQ(s.fld_part3_29.m_dValue, 0.0);
    double claimed = 0, over = 0, ded = 5, credit = 5, payable = 5;
    s.getCPPRelatedAmounts(claimed, over, ded, credit, payable);
    EXPECT_EQ(ded, 0.0);
    EXPECT_EQ(credit, 0.0);
    EXPECT_EQ(payable, 0.0);
    EXPECT_EQ(claimed, 2000.0);
    EXPECT_NEAR(over, 0.0, 1e-9);
}

TEST(Sch8_14Calc, Part4SelfEmploymentOnly) {
    TaxData_Sch8_14 s = Prepared(0, 0);
    s.m_nEmploymentCount1 = 2;
    s.m_nEmploymentCount2 = -2; // a sum of 0 selects Part 4
    s.m_dSelfEmpIncome = 24000;
    s.m_dLine373Amount = 1000;
    s.Calculate01();
    EXPECT_EQ(s.fld_PensionSelfInc.m_dValue, 0.0);
    EXPECT_EQ(s.fld_373.m_dValue, 0.0);
    EXPECT_NEAR(s.fld_Part4_PensionSelfInc.m_dValue, 24000.0, 1e-9);
    EXPECT_EQ(s.fld_Part4_373.m_dValue, 1000.0);
    EXPECT_NEAR(s.fld_Part4_Line3.m_dValue, 25000.0, 1e-9);
    EXPECT_NEAR(s.fld_Part4_Line5.m_dValue, 25000.0 - 12 * kMonth, 1e-9);
    EXPECT_NEAR(s.fld_Part4_Line7.m_dValue, (25000.0 - 12 * kMonth) * 0.099, 1e-9);
    EXPECT_NEAR(s.fld_Part4_Line8.m_dValue, (25000.0 - 12 * kMonth) * 0.0495, 1e-9);
    double claimed = 0, over = 0, ded = 0, credit = 0, payable = 0;
    s.getCPPRelatedAmounts(claimed, over, ded, credit, payable);
    EXPECT_EQ(ded, s.fld_Part4_Line8.m_dValue);
    EXPECT_EQ(credit, s.fld_Part4_Line8.m_dValue);
    EXPECT_EQ(payable, s.fld_Part4_Line7.m_dValue);
}

TEST(Sch8_14Calc, Part4LineThreeIsLimitedToTheSelfEmploymentMonths) {
    TaxData_Sch8_14 s;
    s.m_nEligibleMonths = 6;
    s.mockCPPQPPMonthIfNeeded();
    s.m_bNoProration = true;
    s.m_dSelfEmpIncome = 40000;
    s.m_dSelfEmpAdjustment = 500;
    s.Calculate01();
    EXPECT_EQ(s.fld_Part4_PensionSelfInc.m_dValue, 40500.0);
    EXPECT_EQ(s.fld_Part4_Line3.m_dValue, 6 * 4375.0);
}

TEST(Sch8_14Calc, ProrationBySelfEmploymentMonths) {
    TaxData_Sch8_14 s;
    s.m_nEligibleMonths = 12;
    s.m_bCPT30Applies = true;
    s.m_bRevokeAllowed = true;
    s.fld_iCPT30Filed = 3;
    s.fld_374 = 10;
    s.mockCPPQPPMonthIfNeeded();
    ASSERT_EQ(s.m_nSelfEmpMonths, 3);
    s.m_dSelfEmpIncome = 12000;
    s.Calculate01();
    EXPECT_NEAR(s.fld_Part4_PensionSelfInc.m_dValue, 3000.0, 1e-9);
    EXPECT_EQ(s.fld_Part4_Line4.m_dValue, 3 * kMonth);
    EXPECT_EQ(s.fld_MaxCppInc.m_dValue, 0.0);
    EXPECT_EQ(s.fld_TotalPensionInc.m_dValue, 0.0);
    EXPECT_EQ(s.fld_MaxCppInc_2.m_dValue, 3 * 4375.0);
}

TEST(Sch8_14Calc, Line399OnlyWithAnUnderDeduction) {
    TaxData_Sch8_14 s = Prepared(30000, 1311.75);
    s.m_dLine399Amount = 800;
    s.Calculate01();
    EXPECT_EQ(s.fld_399.m_dValue, 0.0);
    s.fld_CPPPaid = 1000;
    s.Calculate01();
    EXPECT_EQ(s.fld_399.m_dValue, 800.0);
}

TEST(Sch8_14Calc, ShortfallBelowTheExemptionLowersLine20) {
    TaxData_Sch8_14 s = Prepared(2000, 0);
    s.m_nEmploymentCount1 = 1;
    s.m_dSelfEmpIncome = 60000;
    s.Calculate01();
    EXPECT_NEAR(s.fld_part3_24.m_dValue, 12 * kMonth - 2000, 1e-9);
    EXPECT_NEAR(s.fld_part3_25minus26.m_dValue, 11000.0, 1e-9);
    EXPECT_EQ(s.fld_part3_24minus27.m_dValue, 0.0);
    EXPECT_EQ(s.fld_part3_23.m_dValue, 49000.0);
    EXPECT_EQ(s.fld_part3_25.m_dValue, 49000.0);
    EXPECT_NEAR(s.fld_part3_28.m_dValue, 4851.0, 1e-9);
    EXPECT_NEAR(s.fld_part3_29.m_dValue, 2425.5, 1e-9);
}

// The host's count of months is kept within 0 to 12 before it is compared, lowered or stored.
TEST(Sch8_14Months, HostCountsOutsideTheYearAreKeptInside) {
    struct Case {
        int hostMonths;
        int expected;
    } cases[] = {
        {std::numeric_limits<int>::min(), 0}, {-5, 0}, {40, 12}, {std::numeric_limits<int>::max(), 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hostMonths);
        TaxData_Sch8_14 s;
        s.m_nEligibleMonths = c.hostMonths;
        s.m_bCPT30Applies = true;
        s.fld_iCPT30Filed = 1; // a revocation in month 10 leaves 3 months at most
        s.fld_CPT30_Month2 = 10;
        EXPECT_EQ(s.mockCPPQPPMonthIfNeeded(), 0);
        EXPECT_EQ(s.m_nEligibleMonths, c.expected < 3 ? c.expected : 3);
        EXPECT_EQ(s.fld_A.m_dValue, c.expected < 3 ? c.expected : 3);
    }
}

} // namespace
