#include "kv_federal/schedules/sch8/taxdata_sch8.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char *const kExpectedKeys[] = {
    "fld_HasPlacementAgencyIncome",
    "fld_PensionSelfInc",
    "fld_ws_1",
    "fld_ws_1_adj",
    "fld_2",
    "fld_3",
    "fld_4",
    "fld_5",
    "fld_6",
    "fld_7",
    "fld_8",
    "fld_9_a",
    "fld_9",
    "fld_10",
    "fld_11",
    "fld_qc_1",
    "fld_qc_2",
    "fld_qc_3",
    "fld_qc_4",
    "fld_qc_5",
    "fld_qc_6",
    "fld_qc_7",
    "fld_qc_8_a",
    "fld_qc_8",
    "fld_qc_9",
    "fld_qc_10_a",
    "fld_qc_10",
    "fld_371",
    "fld_373",
    "fld_iCPT30Filed",
    "fld_CPT30_Month",
    "fld_CPT30_Month2",
    "fld_372",
    "fld_374",
};

TEST(Sch8Data, RegistersTheRecordInOrder) {
    TaxData_Sch8 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH8);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kExpectedKeys), std::end(kExpectedKeys)));
}

TEST(Sch8Data, FieldsCarryTheirDefaultsLinesAndVersions) {
    TaxData_Sch8 s;
    EXPECT_EQ(s.fld_iCPT30Filed.m_nValue, -1);
    EXPECT_EQ(s.fld_iCPT30Filed.m_nVersion, 0x101d4u);
    EXPECT_EQ(s.fld_HasPlacementAgencyIncome.m_nVersion, 0x10140u);
    EXPECT_EQ(s.fld_ws_1.m_nVersion, 0x101aeu);
    EXPECT_EQ(s.fld_qc_1.m_nVersion, 0x100b3u);
    EXPECT_FALSE(s.fld_qc_1.m_bCalculated);
    EXPECT_EQ(s.fld_371.m_nLine, 371);
    EXPECT_EQ(s.fld_371.m_nNetfileFlags, 1);
    EXPECT_EQ(s.fld_CPT30_Month2.m_nVersion, 0x101e5u);
    EXPECT_EQ(s.fld_374.m_nVersion, 0x101e0u);
    EXPECT_EQ(s.fld_7.m_nLine, 7);
    EXPECT_TRUE(s.fld_7.m_bCalculated);
    EXPECT_EQ(s.fld_2.m_nLine, 2);
    EXPECT_FALSE(s.fld_2.m_bNonNegative);
    EXPECT_EQ(s.m_PartYearInfo.nMonthEnd, 0);
    EXPECT_EQ(s.m_PartYearInfo.dMaxPensionable, 52500.0);
}

TEST(Sch8Data, CopiesFieldsPlainMembersAndThePartYearRecord) {
    TaxData_Sch8 a;
    a.fld_4 = 20000.0;
    a.m_bCase01 = true;
    a.m_dCase01Extra = 17.0;
    a.m_PartYearInfo.bPartYear = true;
    a.m_PartYearInfo.nMonthEnd = 6;
    TaxData_Sch8 b(a);
    EXPECT_EQ(b.fld_4.m_dValue, 20000.0);
    EXPECT_TRUE(b.m_bCase01);
    EXPECT_EQ(b.m_PartYearInfo.nMonthEnd, 6);
    EXPECT_EQ(b.GetFields()[1], &b.fld_PensionSelfInc);
    TaxData_Sch8 c;
    c = a;
    EXPECT_EQ(c.m_dCase01Extra, 17.0);
    EXPECT_TRUE(c.m_PartYearInfo.bPartYear);
    EXPECT_EQ(c.fld_4.m_dValue, 20000.0);
    EXPECT_EQ(c.GetFields()[1], &c.fld_PensionSelfInc);
}

TEST(Sch8Data, OlderFilesLackTheLaterFields) {
    TaxData_Sch8 a;
    a.fld_iCPT30Filed = 2;
    a.fld_ws_1 = 500.0;
    a.fld_4 = 1234.0;
    std::vector<BYTE> buf;
    {
        CArchive ar(&buf, CArchive::store);
        a.Serialize(0x10150, "", ar);
    }
    TaxData_Sch8 b;
    CArchive ar(&buf, CArchive::load);
    b.Serialize(0x10150, "", ar);
    EXPECT_EQ(b.fld_4.m_dValue, 1234.0);
    EXPECT_EQ(b.fld_ws_1.m_dValue, 0.0);
    EXPECT_EQ(b.fld_iCPT30Filed.m_nValue, -1);
}

// ---- months ----------------------------------------------------------------------------------

struct MonthCase {
    const char *name;
    bool applies, stopAllowed, revokeAllowed;
    int answer;
    double month, month2, box372, box374;
    int eligible;
    int expected;
};
void PrintTo(const MonthCase &c, std::ostream *os) {
    *os << c.name;
}

class Sch8Months : public ::testing::TestWithParam<MonthCase> {};

TEST_P(Sch8Months, DerivesTheContributingMonths) {
    const MonthCase &c = GetParam();
    TaxData_Sch8 s;
    s.m_bCPT30Applies = c.applies;
    s.m_bStopAllowed = c.stopAllowed;
    s.m_bRevokeAllowed = c.revokeAllowed;
    s.fld_iCPT30Filed = c.answer;
    s.fld_CPT30_Month = c.month;
    s.fld_CPT30_Month2 = c.month2;
    s.fld_372 = c.box372;
    s.fld_374 = c.box374;
    s.m_nEligibleMonths = c.eligible;
    EXPECT_EQ(s.mockCPPMonthIfNeeded(), c.expected);
    EXPECT_EQ(s.m_nCPPMonths, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sch8Months,
    ::testing::Values(MonthCase{"StopInMonthFive", true, true, false, 0, 5, 0, 0, 0, 12, 4},
                      MonthCase{"EarlierBox372", true, true, false, 0, 5, 0, 3, 0, 12, 2},
                      MonthCase{"SameMonthBox372", true, true, false, 0, 5, 0, 5, 0, 12, 4},
                      MonthCase{"Box372WithoutElection", true, true, false, 2, 0, 0, 7, 0, 12, 6},
                      MonthCase{"EarlierStopWithoutBox374", true, false, true, 3, 0, 0, 0, 0, 12, 0},
                      MonthCase{"EarlierStopWithBox374", true, false, true, 3, 0, 0, 0, 10, 12, 3},
                      MonthCase{"RevokeInMonthTen", true, false, true, 1, 0, 10, 0, 0, 12, 3},
                      MonthCase{"RevokeWithEarlierBox374", true, false, true, 1, 0, 10, 0, 8, 12, 5},
                      MonthCase{"NeitherAllowed", true, false, false, 0, 5, 0, 3, 0, 12, 12},
                      MonthCase{"NeverAboveTheHostCount", true, true, false, 0, 9, 0, 0, 0, 6, 6},
                      MonthCase{"TinyMonthIsEmpty", true, true, false, 0, 0.005, 0, 0, 0, 12, 12},
                      MonthCase{"MonthFourteenIsTwelve", true, true, false, 0, 14, 0, 0, 0, 12, 11},
                      MonthCase{"QuestionNotApplying", false, true, false, 0, 5, 0, 0, 0, 12, 12}));

TEST(Sch8Months, QuestionNotApplyingResetsTheAnswerFirst) {
    TaxData_Sch8 s;
    s.fld_iCPT30Filed = 0;
    s.fld_CPT30_Month = 5;
    s.fld_CPT30_Month2 = 3;
    s.fld_372 = 14;
    s.m_nEligibleMonths = 12;
    s.mockCPPMonthIfNeeded();
    EXPECT_EQ(s.fld_iCPT30Filed.m_nValue, -1);
    EXPECT_EQ(s.fld_CPT30_Month.m_dValue, 0.0);
    EXPECT_EQ(s.fld_CPT30_Month2.m_dValue, 0.0);
    EXPECT_EQ(s.fld_372.m_dValue, 12.0);
}

// ---- calculation -----------------------------------------------------------------------------

TaxData_Sch8 WithMonths(int months) {
    TaxData_Sch8 s;
    s.m_nEligibleMonths = months;
    s.mockCPPMonthIfNeeded();
    return s;
}

TEST(Sch8Calc, NewFormAllZero) {
    TaxData_Sch8 s = WithMonths(12);
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_EQ(s.fld_6.m_dValue, 3500.0);
    for (const CFloatField *f :
         {&s.fld_3, &s.fld_5, &s.fld_7, &s.fld_8, &s.fld_9, &s.fld_10, &s.fld_11, &s.fld_qc_4, &s.fld_qc_6,
          &s.fld_qc_7, &s.fld_qc_9, &s.fld_qc_10, &s.fld_373, &s.fld_371})
        EXPECT_EQ(f->m_dValue, 0.0) << f->m_strName.GetString();
    EXPECT_EQ(s.fld_qc_5.m_dValue, 3500.0);
}

TEST(Sch8Calc, NoMonthsOnBothPaths) {
    TaxData_Sch8 s = WithMonths(0);
    s.fld_4 = 10000;
    s.Calculate01();
    EXPECT_EQ(s.fld_6.m_dValue, 0.0);
    EXPECT_EQ(s.fld_7.m_dValue, 0.0);
    s.m_bCase01 = true;
    s.m_dCase01Employment = 5000;
    s.m_dCase01Extra = 250;
    s.Calculate01();
    EXPECT_EQ(s.fld_6.m_dValue, 3500.0);
    EXPECT_EQ(s.fld_4.m_dValue, 250.0);
}

TEST(Sch8Calc, SixMonthsOfSelfEmployment) {
    TaxData_Sch8 s = WithMonths(6);
    s.m_dSelfEmpIncome = 30000;
    s.fld_ws_1_adj = 0;
    s.Calculate01();
    EXPECT_NEAR(s.fld_PensionSelfInc.m_dValue, 15000.0, 1e-9);
    EXPECT_EQ(s.fld_6.m_dValue, 1750.0);
    EXPECT_NEAR(s.fld_7.m_dValue, 13250.0, 1e-9);
    EXPECT_NEAR(s.fld_8.m_dValue, 13250.0 * 0.099, 1e-9);
    s.m_dSelfEmpIncome = 120000;
    s.Calculate01();
    EXPECT_EQ(s.fld_7.m_dValue, 24500.0);
}

TEST(Sch8Calc, NegativeLinesAreFloored) {
    TaxData_Sch8 s = WithMonths(12);
    s.fld_2 = -400;
    s.fld_ws_1_adj = 0;
    s.m_dSelfEmpIncome = -1000;
    s.Calculate01();
    EXPECT_EQ(s.fld_2.m_dValue, 0.0);
    EXPECT_EQ(s.fld_3.m_dValue, 0.0);
}

TEST(Sch8Calc, WorksheetAdjustmentIsAddedToTheReturnsIncome) {
    TaxData_Sch8 s = WithMonths(12);
    s.fld_ws_1 = 999; // replaced by the return's amount
    s.fld_ws_1_adj = 500;
    s.m_dSelfEmpIncome = 10000;
    s.fld_9_a = 100;
    s.Calculate01();
    EXPECT_EQ(s.fld_ws_1.m_dValue, 10000.0);
    EXPECT_EQ(s.fld_PensionSelfInc.m_dValue, 10500.0);
    EXPECT_NEAR(s.fld_7.m_dValue, 7000.0, 1e-9);
    EXPECT_EQ(s.fld_9.m_dValue, 200.0);
    EXPECT_NEAR(s.fld_10.m_dValue, 693.0 - 200.0, 1e-9);
    EXPECT_NEAR(s.fld_11.m_dValue, (693.0 - 200.0) / 2, 1e-9);
}

TEST(Sch8Calc, Case01LimitsLine4AndLine7) {
    TaxData_Sch8 s = WithMonths(12);
    s.m_bCase01 = true;
    s.m_dCase01Employment = 60000;
    s.m_dCase01Extra = 100;
    s.m_dSelfEmpIncome = 20000;
    s.Calculate01();
    EXPECT_EQ(s.fld_4.m_dValue, 52600.0);
    EXPECT_EQ(s.fld_7.m_dValue, 49000.0);
    EXPECT_EQ(s.fld_6.m_dValue, 3500.0);
    // Prorated outside Quebec, not in Quebec.
    TaxData_Sch8 q = WithMonths(6);
    q.m_bCase01 = true;
    q.m_dSelfEmpIncome = 12000;
    q.Calculate01();
    EXPECT_NEAR(q.fld_ws_1.m_dValue, 6000.0, 1e-9);
    q.m_nProvince = PROV_QC;
    q.Calculate01();
    EXPECT_EQ(q.fld_ws_1.m_dValue, 12000.0);
}

TEST(Sch8Calc, PartYearExemptionReplacesLine6) {
    TaxData_Sch8 s = WithMonths(12);
    s.m_PartYearInfo.bPartYear = true;
    s.m_PartYearInfo.nMonthEnd = 6;
    s.m_PartYearInfo.dOtherEarnings = 20000;
    s.fld_4 = 20000;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_6.m_dValue, 1750.0);
    EXPECT_EQ(s.m_PartYearInfo.nStopMonths, 0);
    EXPECT_NEAR(s.fld_7.m_dValue, 18250.0, 1e-9);
    s.fld_372 = 4;
    s.Calculate01();
    EXPECT_EQ(s.m_PartYearInfo.nStopMonths, 9);
    s.fld_372 = 0;
    s.fld_iCPT30Filed = 0;
    s.fld_CPT30_Month = 10;
    s.Calculate01();
    EXPECT_EQ(s.m_PartYearInfo.nStopMonths, 3);
}

TEST(Sch8Calc, Line371And373) {
    TaxData_Sch8 s = WithMonths(12);
    s.fld_371 = 77;
    s.fld_2 = 250;
    s.Calculate01();
    EXPECT_EQ(s.fld_371.m_dValue, 77.0); // without placement-agency income it keeps its value
    EXPECT_EQ(s.fld_373.m_dValue, 250.0);
    s.fld_HasPlacementAgencyIncome = 1;
    s.Calculate01();
    EXPECT_EQ(s.fld_371.m_dValue, 1.0); // zero line 1
    s.fld_ws_1_adj = 0;
    s.m_dSelfEmpIncome = 1234;
    s.Calculate01();
    EXPECT_EQ(s.fld_371.m_dValue, 1234.0);
    s.m_nProvince = PROV_QC;
    s.fld_qc_1 = 0;
    s.fld_qc_2 = 300;
    s.Calculate01();
    EXPECT_EQ(s.fld_371.m_dValue, 1.0);
    EXPECT_EQ(s.fld_373.m_dValue, 300.0);
}

TEST(Sch8Calc, QuebecLines) {
    TaxData_Sch8 s = WithMonths(6);
    s.fld_qc_1 = -50;
    s.fld_qc_2 = 10000;
    s.fld_qc_3 = 20000;
    s.fld_qc_8_a = 100;
    s.Calculate01();
    EXPECT_EQ(s.fld_qc_1.m_dValue, 0.0);
    EXPECT_EQ(s.fld_qc_4.m_dValue, 26250.0);
    EXPECT_EQ(s.fld_qc_5.m_dValue, 1750.0);
    EXPECT_EQ(s.fld_qc_6.m_dValue, 24500.0);
    EXPECT_NEAR(s.fld_qc_7.m_dValue, 2425.5, 1e-9);
    EXPECT_EQ(s.fld_qc_8.m_dValue, 200.0);
    EXPECT_NEAR(s.fld_qc_9.m_dValue, 2225.5, 1e-9);
    EXPECT_EQ(s.fld_qc_10_a.m_dValue, s.fld_qc_9.m_dValue);
    EXPECT_NEAR(s.fld_qc_10.m_dValue, 1112.75, 1e-9);
}

TEST(Sch8Calc, HostMonthsOutsideTheTableAreKeptInside) {
    TaxData_Sch8 s;
    s.m_nCPPMonths = 40;
    s.fld_4 = 100000;
    s.Calculate01();
    EXPECT_EQ(s.fld_6.m_dValue, 3500.0);
    EXPECT_EQ(s.fld_7.m_dValue, 49000.0);
    EXPECT_EQ(s.fld_qc_5.m_dValue, 3500.0);
    s.m_nCPPMonths = -3;
    s.Calculate01();
    EXPECT_EQ(s.fld_6.m_dValue, 0.0);
    EXPECT_EQ(s.fld_7.m_dValue, 0.0);
}

// Month boxes and counts from a loaded file or the host may hold anything: every one is taken
// within 0 to 12 before it enters integer arithmetic (no signed overflow, no month outside the
// year).
TEST(Sch8Calc, HugeMonthsFromAFileStayInsideTheYear) {
    struct Case {
        const char *name;
        double box372, cpt30Month;
        int answer;
        int expectedStopMonths;
    } cases[] = {
        {"box 372 hugely negative", -1e300, 0, 2, 13},      {"box 372 hugely positive", 1e300, 0, 2, 1},
        {"box 372 below the smallest int", -3e9, 0, 2, 13}, {"CPT30 month hugely negative", 0, -1e300, 0, 13},
        {"CPT30 month hugely positive", 0, 1e300, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_Sch8 s = WithMonths(12);
        // As loaded: the calculation runs without the month clamp of mockCPPMonthIfNeeded.
        s.fld_372.m_dValue = c.box372;
        s.fld_CPT30_Month.m_dValue = c.cpt30Month;
        s.fld_iCPT30Filed = c.answer;
        s.m_PartYearInfo.bPartYear = true;
        s.m_PartYearInfo.nMonthEnd = 6;
        s.m_PartYearInfo.dOtherEarnings = 40000;
        s.Calculate01();
        EXPECT_EQ(s.m_PartYearInfo.nStopMonths, c.expectedStopMonths);
        // Six months after the end less at least twelve stop months: no extra months.
        EXPECT_DOUBLE_EQ(s.fld_6.m_dValue,
                         c.expectedStopMonths >= 6 ? 1750.0 : 1750.0 + 5 * 291.66666666666663);
    }
}

TEST(Sch8Months, HostCountsOutsideTheYearAreKeptInside) {
    struct Case {
        int hostMonths;
        int expected;
    } cases[] = {
        {std::numeric_limits<int>::min(), 0}, {-1, 0}, {13, 12}, {std::numeric_limits<int>::max(), 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hostMonths);
        TaxData_Sch8 s = WithMonths(c.hostMonths);
        EXPECT_EQ(s.m_nCPPMonths, c.expected);
        s.m_dSelfEmpIncome = 12000;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_PensionSelfInc.m_dValue, c.expected == 12 ? 12000.0 : 0.0);
    }
}

} // namespace
