#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int kSon = 0, kDaughter = 1, kMother = 3;

// A full-year resident return with the host's plain members set.
struct Sch1Fixture : ::testing::Test {
    TaxData_Sch1 s;
    _DependantInfoStruct deps;
    void SetUp() override {
        s.m_dDaysInYear = 365;
        s.m_dDaysForBasicAmounts = 365;
        s.m_dDaysResident = 365;
        s.m_dDaysInReturnPeriod = 365;
        s.m_nProvince = PROV_ON;
        s.SetDepInfo(&deps);
    }
    _OneDependantInfoStru &AddDependant(const char *first, int birthYear, int relationship, int infirm = 0,
                                        double netIncome = 0) {
        _OneDependantInfoStru &r = deps.aDependants[deps.nCount++];
        std::strcpy(r.szFirstName, first);
        r.dtBirth = COleDateTime(birthYear, 3, 1);
        r.nRelationship = relationship;
        r.nInfirm = infirm;
        r.dNetIncome = netIncome;
        return r;
    }
};

using Sch1Credits = Sch1Fixture;

TEST_F(Sch1Credits, BasicPersonalAmountIsProrated) {
    s.CalculateLine300ByWorkSheet();
    EXPECT_DOUBLE_EQ(s.fld_300, 11138);
    s.m_dDaysForBasicAmounts = 73;
    s.CalculateLine300ByWorkSheet();
    EXPECT_NEAR(s.fld_300, 2227.6, 1e-9);
}

TEST_F(Sch1Credits, AgeAmount) {
    s.m_bAgeAmountEligible = true;
    s.m_ws301Line2 = 40000;
    s.CalculateLine301ByWorkSheet();
    EXPECT_NEAR(s.fld_301, 6146.95, 1e-9);
    s.m_ws301Line2 = 80979.67;
    s.CalculateLine301ByWorkSheet();
    EXPECT_EQ(s.fld_301.m_dValue, 0.0);
    s.m_ws301Line2 = 20000; // below the base amount: the full amount
    s.CalculateLine301ByWorkSheet();
    EXPECT_DOUBLE_EQ(s.fld_301, 6916);
    s.m_dDaysInReturnPeriod = 73; // a short return period prorates the result
    s.CalculateLine301ByWorkSheet();
    EXPECT_NEAR(s.fld_301, 6916 * 73 / 365.0, 1e-9);
    s.m_bAgeAmountEligible = false;
    s.CalculateLine301ByWorkSheet();
    EXPECT_EQ(s.fld_301.m_dValue, 0.0);
}

TEST(Sch1AgeAmount, StaticHelper) {
    EXPECT_EQ(TaxData_Sch1::CalculateAgeAmount(false, 10000, 365, 365, 6916, 34873, 0.15), 0.0);
    EXPECT_NEAR(TaxData_Sch1::CalculateAgeAmount(true, 40000, 365, 365, 6916, 34873, 0.15), 6146.95, 1e-9);
    EXPECT_EQ(TaxData_Sch1::CalculateAgeAmount(true, 90000, 365, 365, 6916, 34873, 0.15), 0.0);
    EXPECT_NEAR(TaxData_Sch1::CalculateAgeAmount(true, 0, 73, 365, 6916, 34873, 0.15), 1383.2, 1e-9);
}

TEST_F(Sch1Credits, ChildAmountFromDependantsOrTyped) {
    AddDependant("A", 2005, kSon);
    AddDependant("B", 2003, kDaughter, 1); // infirm: family caregiver
    AddDependant("C", 1990, kSon);         // too old
    s.CalculateField350AndField410_414();
    EXPECT_EQ(s.fld_366.m_dValue, 1);
    EXPECT_EQ(s.fld_352.m_dValue, 1);
    EXPECT_DOUBLE_EQ(s.fld_367, 6568);
    s.fld_366_overwrite = 1;
    s.fld_366 = 3;
    s.CalculateField350AndField410_414();
    EXPECT_EQ(s.fld_366.m_dValue, 3);
    EXPECT_DOUBLE_EQ(s.fld_367, 6765 + 4313);
}

TEST_F(Sch1Credits, AdoptionIsCappedPerChildAndNegativesCountAsZero) {
    s.fld_Adopt_ExpAmt_1 = 20000;
    s.fld_Adopt_ExpAmt_2 = 5000;
    s.fld_Adopt_ExpAmt_3 = -300;
    s.CalculateAdoptionAmount();
    EXPECT_DOUBLE_EQ(s.fld_313, 20000);
    EXPECT_EQ(s.fld_Adopt_ExpAmt_3.m_dValue, 0.0);
}

TEST_F(Sch1Credits, PensionAmountCappedAndMayGoNegative) {
    s.m_ws314Line1 = 5000;
    s.CalculateLine314ByWorkSheet();
    EXPECT_DOUBLE_EQ(s.fld_314, 2000);
    EXPECT_DOUBLE_EQ(s.m_ws314Line6, 5000);
    s.m_ws314Line1 = 0;
    s.fld_ws314_2_Other = 300;
    s.fld_ws314_2_FromBox16T4RSP = 200;
    s.fld_ws314_T1032 = -800;
    s.CalculateLine314ByWorkSheet();
    EXPECT_DOUBLE_EQ(s.fld_ws314_8, 500);
    EXPECT_DOUBLE_EQ(s.fld_314, -300);
    s.fld_ws314_2 = -50;
    s.m_ws314Line1 = 1000;
    s.m_ws314Line3 = 100;
    s.fld_ws314_4 = 200;
    s.CalculateLine314ByWorkSheet();
    EXPECT_EQ(s.fld_ws314_2.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_ws314_5, 300);
    EXPECT_DOUBLE_EQ(s.m_ws314Line6, 700);
}

TEST_F(Sch1Credits, DisabilityAmountWithSupplement) {
    struct Case {
        bool claim, under18;
        double care, expected;
    };
    for (const Case &c :
         {Case{false, true, 0, 0}, Case{true, false, 3000, 7766}, Case{true, true, 3000, 11950},
          Case{true, true, 0, 12296}, Case{true, true, 9000, 7766}}) {
        s.fld_ws316_claim = c.claim ? 1 : 0;
        s.m_bUnder18AtYearEnd = c.under18;
        s.fld_ws316_2 = c.care;
        s.CalculateLine316ByWorkSheet();
        EXPECT_DOUBLE_EQ(s.fld_316, c.expected) << c.claim << c.under18 << c.care;
    }
    s.m_dDaysInReturnPeriod = 73;
    s.m_bUnder18AtYearEnd = false;
    s.fld_ws316_claim = 1;
    s.CalculateLine316ByWorkSheet();
    EXPECT_NEAR(s.fld_316, 7766 * 73 / 365.0, 1e-9);
}

TEST_F(Sch1Credits, DisabilityTransferSumsTheThreeDependants) {
    s.m_disabilityTransfer[0].m_bClaim = true;
    s.m_disabilityTransfer[2].m_bClaim = true;
    s.m_disabilityTransfer[2].m_dDepTaxableIncome = 1766;
    s.CalculateLine318ByWorkSheet();
    EXPECT_DOUBLE_EQ(s.fld_318, 7766 + 6000);
    EXPECT_DOUBLE_EQ(s.m_disabilityTransfer[1].GetF5848Parameter(), 7766);
    s.m_dDaysResident = 73;
    s.CalculateLine318ByWorkSheet();
    EXPECT_DOUBLE_EQ(s.m_disabilityTransfer[0].GetF5848Parameter(), 7766 / 365.0 * 73);
}

// A deliberate correction, kept: the medical-expense threshold of line 330 is never below 0, so
// a net loss never raises the claim above the expenses.
TEST_F(Sch1Credits, MedicalThresholdAndLimits) {
    s.m_dNetIncome = 50000;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_330_a, 1500);
    s.m_dNetIncome = 100000;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_330_a, 2171);
    s.m_dNetIncome = -10000; // no threshold below 0
    s.CalculateField350AndField410_414();
    EXPECT_EQ(s.fld_330_a.m_dValue, 0.0);

    s.m_medExp.m_taxpayer.dAttendantCare = 15000;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 10000);
    s.m_bHigherAttendantCareLimit = true;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 15000);
    s.m_medExp.m_taxpayer.dAttendantCare = 25000;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 20000);
    s.m_medExp.m_nNoLimit = 1;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 25000);
    s.m_medExp.m_taxpayer.dAttendantCare = 0;
    s.m_medExp.m_spouse.dAttendantCare = 15000;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 15000);
    s.m_medExp.m_spouse.dAttendantCare = 0;
    s.m_medExp.m_taxpayer.dMoving = 1500;
    s.m_medExp.m_spouse.dMoving = 1500;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 2000);
    s.m_medExp.m_taxpayer.dVanAdaptation = 6000;
    s.m_medExp.m_spouse.dOtherExp = 10;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 2000 + 5000 + 10);
}

// A deliberate correction, kept: the threshold of line 331 is never below 0 either (a dependant's
// negative income adds nothing to the claim).
TEST_F(Sch1Credits, MedicalExpensesOfDependantsGoToTheirLine) {
    AddDependant("Kid", 2006, kSon);
    AddDependant("Mom", 1940, kMother, 0, 10000);
    AddDependant("", 2006, kSon); // no name: its record does not count
    s.m_medExp.AllocData(12);
    s.m_medExp.GetDependant(0)->dOtherExp = 800;
    s.m_medExp.GetDependant(0)->dVanAdaptation = 9000; // capped at 5000
    s.m_medExp.GetDependant(1)->dOtherExp = 4000;
    s.m_medExp.GetDependant(2)->dOtherExp = 999;
    s.m_medExp.GetDependant(5)->dOtherExp = 555; // beyond the dependant list
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 5800);
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine331(0.03, 2171, 0), 3700);
    deps.aDependants[1].dNetIncome = 100000;
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine331(0.03, 2171, 0), 1829);
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine331(0.03, 2171, 1000), 1000);
    deps.aDependants[1].dNetIncome = -5000; // a negative income adds nothing
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine331(0.03, 2171, 0), 4000);
    deps.aDependants[1].dNetIncome = 10000;
    s.m_dNetIncome = 20000;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_330, 5800);
    EXPECT_DOUBLE_EQ(s.fld_331, 3700);
    EXPECT_DOUBLE_EQ(s.fld_330_b, 5200);
    EXPECT_DOUBLE_EQ(s.fld_332, 8900);

    s.m_medExp.m_spouse.dOtherExp = -9000; // a negative total is claimed as 0
    s.CalculateLine330ByWorkSheet();
    EXPECT_EQ(s.fld_330.m_dValue, 0.0);
    s.m_medExp.m_spouse.dOtherExp = 0;

    s.SetDepInfo(nullptr); // without a dependant list no record counts
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine330(), 0);
    EXPECT_DOUBLE_EQ(s.GetMedExpForLine331(0.03, 2171, 0), 0);
}

struct PoliticalCase {
    double contributions, credit;
};

class Sch1Political : public ::testing::TestWithParam<PoliticalCase> {};

TEST_P(Sch1Political, CreditByBand) {
    TaxData_Sch1 s;
    s.fld_409 = GetParam().contributions;
    s.CalculateLine410ByWorkSheet();
    EXPECT_NEAR(s.fld_410, GetParam().credit, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Bands, Sch1Political,
                         ::testing::Values(PoliticalCase{-5, 0}, PoliticalCase{100, 75},
                                           PoliticalCase{400, 300}, PoliticalCase{550, 375},
                                           PoliticalCase{750, 475}, PoliticalCase{1000, 558.325},
                                           PoliticalCase{1275, 649.9825}, PoliticalCase{1275.01, 650},
                                           PoliticalCase{5000, 650}));

TEST_F(Sch1Credits, LabourFundsCredit) {
    s.fld_413_other = 3000;
    s.fld_413_fromT5006 = 1000;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_413, 4000);
    EXPECT_DOUBLE_EQ(s.fld_414, 600);
    s.fld_413_other = 5000;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_414, 750);
}

TEST_F(Sch1Credits, LoggingCreditOnlyInBritishColumbiaAndQuebec) {
    s.fld_loggingincome = 30000;
    s.fld_loggingtax = 3000;
    s.m_nProvince = PROV_ON;
    s.fld_fed_loggingcredit = 55;
    s.CalculateLoggingCreditByWorkSheet();
    EXPECT_EQ(s.fld_fed_loggingcredit.m_dValue, 0.0);
    for (int prov : {PROV_BC, PROV_QC}) {
        s.m_nProvince = prov;
        s.CalculateLoggingCreditByWorkSheet();
        EXPECT_NEAR(s.fld_fed_loggingcredit, 2000.001, 1e-9);
    }
    s.fld_loggingincome = 3000; // now the income side is the lesser
    s.CalculateLoggingCreditByWorkSheet();
    EXPECT_NEAR(s.fld_fed_loggingcredit, 200.001, 1e-9);
    s.fld_loggingtax = -10;
    s.CalculateLoggingCreditByWorkSheet();
    EXPECT_EQ(s.fld_loggingtax.m_dValue, 0.0);
    EXPECT_EQ(s.fld_fed_loggingcredit.m_dValue, 0.0);
}

TEST_F(Sch1Credits, CapsAndClaimedAmounts) {
    s.fld_CAN_emp_amt = 1500;
    s.fld_369 = 7000;
    s.fld_362 = 3000; // not claimed: cleared
    s.fld_395_claimed = 1;
    s.fld_319 = -4;
    s.fld_324 = -4;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_CAN_emp_amt, 1127);
    EXPECT_DOUBLE_EQ(s.fld_369, 5000);
    EXPECT_EQ(s.fld_362.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_395, 3000);
    EXPECT_EQ(s.fld_319.m_dValue, 0.0);
    EXPECT_EQ(s.fld_324.m_dValue, 0.0);
}

// A return with many credits at once: the total of line 335, line 338 and line 350.
TEST_F(Sch1Credits, TotalOfTheCredits) {
    AddDependant("A", 2008, kDaughter);
    s.fld_303 = 5000;
    s.fld_306 = 100;
    s.fld_308 = 2425.5;
    s.fld_308_rc269 = 10;
    s.fld_310 = 20;
    s.fld_312 = 913.68;
    s.fld_317 = 30;
    s.fld_362_claimed = 1;
    s.fld_CAN_emp_amt = 2000;
    s.fld_box84_T4 = 400;
    s.fld_other_transit_amt = 100;
    s.fld_365 = 500;
    s.fld_370 = 200;
    s.fld_369 = 5000;
    s.fld_315 = 40;
    s.fld_319 = 50;
    s.fld_323 = 60;
    s.fld_324 = 70;
    s.fld_326 = 80;
    s.fld_349 = 123.45;
    s.fld_366 = 99; // recomputed from the dependants
    s.CalculateField350AndField410_414();
    const double expected = 80 + 60 + 0 + 0 + 40 + 0 + 0 + 200 + 500 + 500 + 30 + 913.68 + 20 + 10 + 2425.5 +
                            100 + 2255 + 0 + 5000 + 0 + 11138 + 0 + 0 + 70 + 50 + 5000 + 1127 + 3000;
    EXPECT_NEAR(s.fld_335, expected, 1e-6);
    EXPECT_NEAR(s.fld_338, expected * 0.15, 1e-6);
    EXPECT_NEAR(s.fld_350, expected * 0.15 + 123.45, 1e-6);
    EXPECT_EQ(s.fld_350_1.m_dValue, s.fld_350.m_dValue);
    EXPECT_EQ(s.fld_366.m_dValue, 1);
}

TEST_F(Sch1Credits, ZeroDaysInYearIsReadAsAFullYear) {
    s.m_dDaysInYear = 0;
    s.CalculateField350AndField410_414();
    EXPECT_DOUBLE_EQ(s.fld_300, 11138);
}

} // namespace
