// The T1 General's closing steps: total payable, total credits, refund or balance owing.
#include "kv_federal/core/t1/taxdata_t1.h"

#include <gtest/gtest.h>

// ---- Total payable ----------------------------------------------------------------------------

TEST(T1TotalPayable, AddsTheTaxLinesAndTheSocialBenefitsRepayment) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_ON;
    t1.fld_420 = 1.0;
    t1.fld_421 = 2.0;
    t1.fld_428 = 4.0;
    t1.fld_430 = 8.0;
    t1.fld_235 = 16.0;
    t1.fld_422 = 999.0;
    t1.fld_432 = 32.0; // Yukon only
    EXPECT_EQ(t1.CalculateBeforeLine437(false), 0);
    EXPECT_EQ(t1.fld_422.m_dValue, 16.0);
    EXPECT_EQ(t1.fld_435.m_dValue, 31.0);
}

TEST(T1TotalPayable, YukonAddsTheFirstNationsTax) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_YT;
    t1.fld_420 = 100.0;
    t1.fld_432 = 32.0;
    t1.CalculateBeforeLine437();
    EXPECT_EQ(t1.fld_435.m_dValue, 132.0);
}

TEST(T1TotalPayable, NegativeTotalIsFloored) {
    CTaxData_T1 t1;
    t1.fld_420 = 100.0;
    t1.fld_428 = -300.0;
    t1.CalculateBeforeLine437();
    EXPECT_EQ(t1.fld_435.m_dValue, 0.0);
}

// ---- Refund or balance owing ------------------------------------------------------------------

namespace {

// A return whose total payable is `payable` and whose credits come to `credits`, all on line 476.
void MakeReturn(CTaxData_T1 &t1, ENUMTYPE_PROVINCE prov, double payable, double credits) {
    t1.m_eProvince = prov;
    t1.fld_435 = payable;
    t1.fld_476 = credits;
}

} // namespace

TEST(T1Balance, RefundOutsideOntario) {
    CTaxData_T1 t1;
    MakeReturn(t1, PROV_AB, 1000.0, 1200.0);
    // Outside Ontario both lines must be cleared even though there is a refund of 200 to take a
    // donation from. The non-zero starting values make the clearing visible.
    t1.fld_465 = 50.0;
    t1.fld_466 = 10.0;
    EXPECT_EQ(t1.CalculateBalance(false), 0);
    EXPECT_EQ(t1.fld_482.m_dValue, 1200.0);
    EXPECT_EQ(t1.fld_483.m_dValue, -200.0);
    EXPECT_EQ(t1.fld_484.m_dValue, 200.0);
    EXPECT_EQ(t1.fld_485.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_465.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_466.m_dValue, 0.0);
}

struct OntarioCase {
    double donation;
    // The donation after its cap, and the refund left after it. The two add up to the refund of
    // 200 in each case below.
    double expected465, expected466;
};

class T1OntarioDonation : public ::testing::TestWithParam<OntarioCase> {};

TEST_P(T1OntarioDonation, DonationComesOutOfTheRefund) {
    CTaxData_T1 t1;
    MakeReturn(t1, PROV_ON, 1000.0, 1200.0);
    t1.fld_465 = GetParam().donation;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_484.m_dValue, 200.0);
    EXPECT_EQ(t1.fld_465.m_dValue, GetParam().expected465);
    EXPECT_EQ(t1.fld_466.m_dValue, GetParam().expected466);
}

// Against a refund of 200, a donation of 50 leaves 150, one of 300 is cut to 200 and leaves 0, and
// none leaves the refund whole.
INSTANTIATE_TEST_SUITE_P(Donations, T1OntarioDonation,
                         ::testing::Values(OntarioCase{50.0, 50.0, 150.0}, OntarioCase{300.0, 200.0, 0.0},
                                           OntarioCase{0.0, 0.0, 200.0}));

TEST(T1Balance, OntarioBalanceOwingClearsTheDonation) {
    CTaxData_T1 t1;
    MakeReturn(t1, PROV_ON, 1200.0, 1000.0);
    // 1200 - 1000 = 200 is owed, so there is no refund to donate from, and both old values must go
    // although the province is Ontario.
    t1.fld_465 = 50.0;
    t1.fld_466 = 10.0;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_485.m_dValue, 200.0);
    EXPECT_EQ(t1.fld_484.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_465.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_466.m_dValue, 0.0);
}

struct DifferenceCase {
    double payable, credits;
    double expected484, expected485;
};

class T1RefundThreshold : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(T1RefundThreshold, SmallNegativeDifferencesStayInTheBalance) {
    const DifferenceCase &c = GetParam();
    CTaxData_T1 t1;
    MakeReturn(t1, PROV_SK, c.payable, c.credits);
    t1.CalculateBalance();
    // The amounts near 100 are not exact in binary, so these comparisons allow a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(t1.fld_484.m_dValue, c.expected484);
    EXPECT_DOUBLE_EQ(t1.fld_485.m_dValue, c.expected485);
}

INSTANTIATE_TEST_SUITE_P(Differences, T1RefundThreshold,
                         ::testing::Values(DifferenceCase{100.0, 100.005, 0.0, 100.0 - 100.005},
                                           DifferenceCase{100.0, 100.0, 0.0, 0.0},
                                           DifferenceCase{100.0, 100.01, 100.01 - 100.0, 0.0},
                                           DifferenceCase{100.0, 0.0, 0.0, 100.0}));

// The boundary between a refund and a balance owing: line 483 at -0.009 or less is a refund; a
// difference above -0.009 (and 0 itself) stays in line 485 with its sign.
TEST(T1Balance, RefundStartsAtMinusPointZeroZeroNine) {
    struct Case {
        double credits; // line 435 is 0, so line 483 is -credits
        double expected483, expected484, expected485;
    } cases[] = {
        {0.009, -0.009, 0.009, 0.0},
        {0.0089, -0.0089, 0.0, -0.0089},
        {0.0, 0.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected483);
        CTaxData_T1 t1;
        MakeReturn(t1, PROV_ON, 0.0, c.credits);
        // Less than the smallest refund here, 0.009, so the cap does not cut it and a kept
        // donation reads back unchanged.
        t1.fld_465 = 0.005;
        t1.CalculateBalance();
        EXPECT_EQ(t1.fld_483.m_dValue, c.expected483);
        EXPECT_EQ(t1.fld_484.m_dValue, c.expected484);
        EXPECT_EQ(t1.fld_485.m_dValue, c.expected485);
        // Only a refund keeps the Ontario donation (at most the refund itself).
        EXPECT_EQ(t1.fld_465.m_dValue, c.expected484 > 0 ? 0.005 : 0.0);
    }
}

TEST(T1Balance, DifferenceOfMinusHalfACentIsABalance) {
    CTaxData_T1 t1;
    MakeReturn(t1, PROV_SK, 0.0, 0.005);
    t1.CalculateBalance();
    EXPECT_DOUBLE_EQ(t1.fld_483.m_dValue, -0.005);
    EXPECT_DOUBLE_EQ(t1.fld_485.m_dValue, -0.005);
    EXPECT_EQ(t1.fld_484.m_dValue, 0.0);
}

TEST(T1Balance, CreditsOutsideQuebec) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_BC;
    double bit = 1.0;
    double expected = 0.0;
    auto add = [&](CFloatField &f) {
        f = bit;
        expected += bit;
        bit *= 2.0;
    };
    add(t1.fld_479);
    add(t1.fld_457);
    add(t1.fld_456);
    add(t1.fld_454);
    add(t1.fld_453);
    add(t1.fld_452);
    add(t1.fld_450);
    add(t1.fld_448);
    add(t1.fld_440);
    add(t1.fld_ws_5349); // line 437 through its worksheet
    add(t1.fld_476);
    t1.fld_441 = bit; // Yukon only
    t1.fld_438 = 77.0;
    t1.fld_439 = 55.0;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_437.m_dValue, t1.fld_ws_5349.m_dValue);
    EXPECT_EQ(t1.fld_482.m_dValue, expected);
    EXPECT_EQ(t1.fld_438.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_439.m_dValue, 55.0); // left from an earlier Quebec calculation

    // Only the province changes before the second run, so the total goes from 2047 to 2047 + 2048
    // = 4095.
    t1.m_eProvince = PROV_YT;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_482.m_dValue, expected + t1.fld_441.m_dValue);
}

TEST(T1Balance, QuebecTaxTransfer) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_QC;
    t1.fld_ws_5349 = 5000.0;
    t1.fld_438 = 7000.0;
    t1.fld_448 = 300.0;
    t1.fld_479 = 400.0;
    t1.fld_441 = 600.0;
    t1.fld_450 = 10.0;
    t1.fld_440 = 20.0;
    t1.fld_476 = 40.0;
    t1.fld_457 = 1.0;
    t1.fld_456 = 2.0;
    t1.fld_454 = 4.0;
    t1.fld_453 = 8.0;
    t1.fld_452 = 16.0;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_437.m_dValue, 5000.0);
    EXPECT_EQ(t1.fld_439.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_448.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_479.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_482.m_dValue, 101.0);

    t1.fld_438 = 1500.0;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_439.m_dValue, 3500.0);
    EXPECT_EQ(t1.fld_482.m_dValue, 3601.0);

    t1.fld_438 = -100.0;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_438.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_439.m_dValue, 5000.0);
}

TEST(T1Balance, NegativeInstalmentsAreFlooredBeforeTheyAreAdded) {
    CTaxData_T1 t1;
    MakeReturn(t1, PROV_MB, 0.0, -100.0);
    t1.fld_448 = 50.0;
    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_476.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_482.m_dValue, 50.0);
}

TEST(T1Balance, FilingDateIsKeptOnlyForAFiledReturn) {
    CTaxData_T1 t1;
    t1.fld_LatestFileDate = "2015-03-01";
    t1.fld_FileStatus = 1;
    t1.CalculateBalance();
    EXPECT_STREQ(t1.fld_LatestFileDate.m_strValue.GetString(), "2015-03-01");
    t1.fld_FileStatus = 0;
    t1.CalculateBalance();
    EXPECT_TRUE(t1.fld_LatestFileDate.IsEmpty());
    // The run with status 0 erased the date, so it is entered again to give status 2 something to
    // clear.
    t1.fld_LatestFileDate = "2015-03-01";
    t1.fld_FileStatus = 2;
    t1.CalculateBalance();
    EXPECT_TRUE(t1.fld_LatestFileDate.IsEmpty());
}

// ---- Which worksheet lines each step runs ------------------------------------------------------

TEST(T1Steps, EachStepRunsOnlyItsOwnWorksheetLines) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_AB;
    // Worksheet inputs that would change their lines if the worksheet ran.
    t1.fld_ws_101 = 111.0;          // line 101: the host runs it
    t1.fld_ws_207_fromslip = 222.0; // line 207: CalculateNetIncomeBeforeCCT
    t1.fld_ws_5349 = 333.0;         // line 437: CalculateBalance
    t1.fld_440 = -5.0;              // line 440: its dialog only
    // Markers that differ from what the worksheets would store, 222 and 333, so an unwanted run
    // shows.
    t1.fld_207 = 7.0;
    t1.fld_437 = 9.0;

    t1.CalculateTotalIncome();
    t1.CalculateNetIncomeAfterCCT();
    t1.CalculateTaxableIncome();
    t1.CalculateBeforeLine437();
    EXPECT_EQ(t1.fld_101.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_207.m_dValue, 7.0);
    EXPECT_EQ(t1.fld_437.m_dValue, 9.0);

    t1.CalculateBalance();
    EXPECT_EQ(t1.fld_437.m_dValue, 333.0);
    EXPECT_EQ(t1.fld_440.m_dValue, -5.0);
    EXPECT_EQ(t1.fld_207.m_dValue, 7.0);
    EXPECT_EQ(t1.fld_101.m_dValue, 0.0);

    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_207.m_dValue, 222.0);
}
