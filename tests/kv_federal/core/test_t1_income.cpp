// The T1 General's income steps: total, net and taxable income with the carried-forward losses.
#include "kv_federal/core/t1/taxdata_t1.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hands out powers of two, so that a sum missing a term or taking one twice never matches.
class Bits {
public:
    double Next() {
        const double v = m_bit;
        m_bit *= 2.0;
        return v;
    }

private:
    double m_bit = 1.0;
};

} // namespace

// ---- Total income -----------------------------------------------------------------------------

TEST(T1TotalIncome, Line150AddsItsTwentyThreeLinesAndNothingElse) {
    CTaxData_T1 t1;
    Bits bits;
    double expected = 0.0;
    auto add = [&](CFloatField &f) {
        f = bits.Next();
        expected += f.m_dValue;
    };
    // Lines the step fills from their worksheets.
    add(t1.fld_146);
    add(t1.fld_ws_145_slip);
    add(t1.fld_ws_144_slip);
    add(t1.fld_UCCB_Other);
    add(t1.fld_partnership_1);
    // Lines typed or copied in.
    CFloatField *typed[] = {&t1.fld_143,
                            &t1.fld_139,
                            &t1.fld_137,
                            &t1.fld_135,
                            &t1.fld_130,
                            &t1.fld_129,
                            &t1.fld_127,
                            &t1.fld_126,
                            &t1.fld_125,
                            &t1.fld_121,
                            &t1.fld_120,
                            &t1.fld_119,
                            &t1.fld_PensionSplitInc,
                            &t1.fld_115,
                            &t1.fld_114,
                            &t1.fld_113,
                            &t1.fld_104,
                            &t1.fld_101,
                            &t1.fld_128,
                            &t1.fld_141};
    for (CFloatField *f : typed)
        add(*f);
    // Lines shown on the page but not part of total income.
    CFloatField *notAdded[] = {&t1.fld_102, &t1.fld_103, &t1.fld_152, &t1.fld_156, &t1.fld_160, &t1.fld_162,
                               &t1.fld_164, &t1.fld_166, &t1.fld_168, &t1.fld_170, &t1.fld_185};
    for (CFloatField *f : notAdded)
        *f = bits.Next();

    EXPECT_EQ(t1.CalculateTotalIncome(false), 0);
    EXPECT_EQ(t1.fld_147.m_dValue, t1.fld_146.m_dValue + t1.fld_145.m_dValue + t1.fld_144.m_dValue);
    EXPECT_EQ(t1.fld_150.m_dValue, expected);
    EXPECT_EQ(t1.fld_150_1.m_dValue, expected);
}

TEST(T1TotalIncome, SupportPaymentsAreFlooredAndCappedAtTheTotal) {
    struct Case {
        double in128, in156, out128, out156;
    };
    const Case cases[] = {{500.0, 300.0, 300.0, 300.0},
                          {-20.0, 300.0, 0.0, 300.0},
                          {200.0, -50.0, 0.0, 0.0},
                          {100.0, 300.0, 100.0, 300.0}};
    for (const Case &c : cases) {
        CTaxData_T1 t1;
        t1.fld_128 = c.in128;
        t1.fld_156 = c.in156;
        t1.CalculateTotalIncome();
        EXPECT_EQ(t1.fld_128.m_dValue, c.out128);
        EXPECT_EQ(t1.fld_156.m_dValue, c.out156);
        EXPECT_EQ(t1.fld_150.m_dValue, c.out128);
    }
}

TEST(T1TotalIncome, NetFarmingIncomeIsCappedButMayBeALoss) {
    CTaxData_T1 t1;
    t1.fld_141 = 7000.0;
    t1.fld_168 = 5000.0;
    t1.CalculateTotalIncome();
    EXPECT_EQ(t1.fld_141.m_dValue, 5000.0);
    EXPECT_EQ(t1.fld_150.m_dValue, 5000.0);

    t1.fld_141 = -3000.0;
    t1.fld_101 = 10000.0;
    t1.CalculateTotalIncome();
    EXPECT_EQ(t1.fld_141.m_dValue, -3000.0);
    EXPECT_EQ(t1.fld_150.m_dValue, 7000.0);
}

TEST(T1TotalIncome, UsSocialSecurityShareOfLine5344) {
    CTaxData_T1 t1;
    t1.fld_ws_ussec = 1000.0;
    t1.fld_ws_5344_from129 = 1.0;
    t1.fld_ws_115_IRA = 20.0;
    t1.m_d5344Part = 300.0;
    t1.fld_ussec_50percent = 1;
    t1.CalculateTotalIncome();
    EXPECT_DOUBLE_EQ(t1.m_d5344, 821.0);
    t1.fld_ussec_50percent = 0;
    t1.CalculateTotalIncome();
    EXPECT_DOUBLE_EQ(t1.m_d5344, 471.0);
}

TEST(T1TotalIncome, ClearsPageOneAnswersThatNoLongerApply) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_MB;
    t1.fld_TPEmail = "me@example.ca";
    t1.fld_bAgreeTPEmail = 0;
    t1.fld_nMaritalStatus = 5; // single, no change in the year
    t1.fld_SinNumOfSpouse = "123456782";
    t1.fld_FirstNameOfSpouse = "Paul";
    t1.fld_LastNameOfSpouse = "Roy";
    t1.fld_SpouseIncomeLine236 = 100.0;
    t1.fld_SpouseUUCB = 50.0;
    t1.fld_SpouseUCCBRepayment = 25.0;
    t1.fld_SpouseDOEntry = COleDateTime(2014, 5, 1);
    t1.fld_bBankrupt = 0;
    t1.fld_BankruptDate = COleDateTime(2014, 5, 1);
    t1.fld_PostBankruptNetIncome = 400.0;
    t1.fld_m_bRefundTransfer = 1;
    t1.fld_nCitizen = 1;
    t1.fld_nElectoral = 0;
    t1.fld_iIsBCNisga = 1;
    t1.fld_iCitizenBCNisga = 0;
    t1.fld_iTlicho = -1;
    t1.fld_iThchoPart = 1;
    t1.fld_iIsYTFirstNation = 2;
    t1.fld_iFirstNation = 7;
    t1.fld_iCitizenSelfGov = 0;

    t1.CalculateTotalIncome();
    EXPECT_EQ(t1.fld_iTaxProv.m_nValue, PROV_MB);
    EXPECT_TRUE(t1.fld_TPEmail.IsEmpty());
    EXPECT_TRUE(t1.fld_SinNumOfSpouse.IsEmpty());
    EXPECT_TRUE(t1.fld_FirstNameOfSpouse.IsEmpty());
    EXPECT_TRUE(t1.fld_LastNameOfSpouse.IsEmpty());
    EXPECT_EQ(t1.fld_SpouseIncomeLine236.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_SpouseUUCB.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_SpouseUCCBRepayment.m_dValue, 0.0);
    EXPECT_TRUE(t1.fld_SpouseDOEntry.IsZero());
    EXPECT_FALSE(t1.IsSpouseImmigrant());
    EXPECT_TRUE(t1.fld_BankruptDate.IsZero());
    EXPECT_TRUE(t1.fld_BankruptDate.IsValid());
    EXPECT_EQ(t1.fld_PostBankruptNetIncome.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_m_bRefundTransfer.m_nValue, 1);
    EXPECT_EQ(t1.fld_nElectoral.m_nValue, -1);
    EXPECT_EQ(t1.fld_iCitizenBCNisga.m_nValue, -1);
    EXPECT_EQ(t1.fld_iThchoPart.m_nValue, -1);
    EXPECT_EQ(t1.fld_iFirstNation.m_nValue, 0);
    EXPECT_EQ(t1.fld_iCitizenSelfGov.m_nValue, -1);
}

TEST(T1TotalIncome, KeepsPageOneAnswersThatStillApply) {
    CTaxData_T1 t1;
    t1.fld_TPEmail = "me@example.ca";
    t1.fld_bAgreeTPEmail = 1;
    t1.fld_nMaritalStatus = 0;
    t1.fld_FirstNameOfSpouse = "Paul";
    t1.fld_SpouseIncomeLine236 = 100.0;
    t1.fld_bBankrupt = 1;
    t1.fld_BankruptDate = COleDateTime(2014, 5, 1);
    t1.fld_PostBankruptNetIncome = 400.0;
    t1.fld_m_bRefundTransfer = 1;
    t1.fld_nCitizen = 0;
    t1.fld_nElectoral = 2;
    t1.fld_iIsBCNisga = 0;
    t1.fld_iCitizenBCNisga = 1;
    t1.fld_iTlicho = 0;
    t1.fld_iThchoPart = 1;
    t1.fld_iIsYTFirstNation = 0;
    t1.fld_iFirstNation = 7;
    t1.fld_iCitizenSelfGov = 0;

    t1.CalculateTotalIncome();
    EXPECT_EQ(t1.fld_iTaxProv.m_nValue, PROV_NONE);
    EXPECT_STREQ(t1.fld_TPEmail.m_strValue.GetString(), "me@example.ca");
    EXPECT_STREQ(t1.fld_FirstNameOfSpouse.m_strValue.GetString(), "Paul");
    EXPECT_EQ(t1.fld_SpouseIncomeLine236.m_dValue, 100.0);
    EXPECT_EQ(t1.fld_BankruptDate.GetMonth(), 5);
    EXPECT_EQ(t1.fld_PostBankruptNetIncome.m_dValue, 400.0);
    EXPECT_EQ(t1.fld_m_bRefundTransfer.m_nValue, 0);
    EXPECT_EQ(t1.fld_nElectoral.m_nValue, 2);
    EXPECT_EQ(t1.fld_iCitizenBCNisga.m_nValue, 1);
    EXPECT_EQ(t1.fld_iThchoPart.m_nValue, 1);
    EXPECT_EQ(t1.fld_iFirstNation.m_nValue, 7);
    EXPECT_EQ(t1.fld_iCitizenSelfGov.m_nValue, 0);

    // A citizen's electoral answer outside the three buttons is cleared.
    t1.fld_nElectoral = 3;
    t1.CalculateTotalIncome();
    EXPECT_EQ(t1.fld_nElectoral.m_nValue, -1);
}

TEST(T1TotalIncome, SpouseEntryDateKeepsItsEnteredState) {
    CTaxData_T1 t1; // no spouse: the entry date is cleared to the zero date only
    t1.CalculateTotalIncome();
    EXPECT_TRUE(t1.fld_SpouseDOEntry.IsZero());
    EXPECT_FALSE(t1.fld_SpouseDOEntry.IsValid());
}

TEST(T1TotalIncome, CareOfMarkerIsTakenOutOfTheAddress) {
    CTaxData_T1 t1;
    t1.fld_AddrCareOf = "C/O Jean Roy";
    t1.fld_Addr = "c/o 12 Main St";
    t1.fld_iProvResidence = -1;
    t1.CalculateTotalIncome();
    EXPECT_STREQ(t1.fld_AddrCareOf.m_strValue.GetString(), "Jean Roy");
    EXPECT_STREQ(t1.fld_Addr.m_strValue.GetString(), "12 Main St");
    CString out;
    t1.GetFullAddressWithoutPostcode(0, out);
    EXPECT_STREQ(out.GetString(), "C/O Jean Roy 12 Main St");
}

// ---- Net income -------------------------------------------------------------------------------

TEST(T1NetIncome, ChildCareExpensesEnterOnlyAfterTheFirstStep) {
    CTaxData_T1 t1;
    t1.fld_150 = 30000.0;
    t1.fld_214 = 4000.0;
    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_233.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_236.m_dValue, 30000.0);
    t1.CalculateNetIncomeAfterCCT(false);
    EXPECT_EQ(t1.fld_233.m_dValue, 4000.0);
    EXPECT_EQ(t1.fld_234.m_dValue, 26000.0);
    EXPECT_EQ(t1.fld_236.m_dValue, 26000.0);
    EXPECT_EQ(t1.m_dNetIncomeBeforeFloor, 26000.0);
}

TEST(T1NetIncome, DeductionsAboveIncomeAndTheSocialBenefitsRepayment) {
    CTaxData_T1 t1;
    t1.fld_150 = 20000.0;
    t1.fld_221 = 25000.0;
    t1.fld_235 = 100.0;
    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_234.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_236.m_dValue, 0.0);
    t1.CalculateNetIncomeAfterCCT();
    EXPECT_EQ(t1.fld_234.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_236.m_dValue, 0.0);
    EXPECT_EQ(t1.m_dNetIncomeBeforeFloor, -100.0);
}

TEST(T1NetIncome, FirstStepDoesNotTouchTheUnflooredNetIncome) {
    CTaxData_T1 t1;
    t1.m_dNetIncomeBeforeFloor = 123.0;
    t1.fld_150 = 500.0;
    t1.fld_235 = 50.0;
    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_236.m_dValue, 500.0); // line 235 is not subtracted yet
    EXPECT_EQ(t1.m_dNetIncomeBeforeFloor, 123.0);
}

TEST(T1NetIncome, Line220IsCappedOnlyByTheFirstStep) {
    CTaxData_T1 t1;
    t1.fld_150 = 50000.0;
    t1.fld_220 = 9000.0;
    t1.fld_230 = 6000.0;
    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_220.m_dValue, 6000.0);
    EXPECT_EQ(t1.fld_233.m_dValue, 6000.0);

    CTaxData_T1 after;
    after.fld_150 = 50000.0;
    after.fld_220 = 9000.0;
    after.fld_230 = 6000.0;
    after.fld_219 = -500.0;
    after.CalculateNetIncomeAfterCCT();
    EXPECT_EQ(after.fld_220.m_dValue, 9000.0);
    EXPECT_EQ(after.fld_219.m_dValue, -500.0);
    EXPECT_EQ(after.fld_233.m_dValue, 8500.0);
}

TEST(T1NetIncome, NegativeLines219And220AreFloored) {
    CTaxData_T1 t1;
    t1.fld_150 = 1000.0;
    t1.fld_219 = -500.0;
    t1.fld_220 = -1.0;
    t1.fld_230 = 100.0;
    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_219.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_220.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_236.m_dValue, 1000.0);
}

TEST(T1NetIncome, Line233AddsEveryDeduction) {
    CTaxData_T1 t1;
    Bits bits;
    double first = 0.0;
    auto add = [&](CFloatField &f) {
        f = bits.Next();
        first += f.m_dValue;
    };
    t1.fld_230 = 1.0e12; // line 220 stays below its cap
    add(t1.fld_ws_232_other);
    add(t1.fld_231);
    add(t1.fld_229);
    add(t1.fld_224);
    add(t1.fld_222);
    add(t1.fld_221);
    add(t1.fld_217);
    add(t1.fld_215);
    add(t1.fld_213);
    add(t1.fld_ws_212fromT4);
    add(t1.fld_PensionSplitDeduction);
    add(t1.fld_208);
    add(t1.fld_ws_207_fromslip);
    add(t1.fld_220);
    add(t1.fld_219);
    t1.fld_214 = bits.Next();
    t1.fld_150 = 1.0e12;
    t1.CalculateNetIncomeBeforeCCT();
    EXPECT_EQ(t1.fld_232.m_dValue, t1.fld_ws_232_other.m_dValue);
    EXPECT_EQ(t1.fld_233.m_dValue, first);
    EXPECT_EQ(t1.fld_234.m_dValue, 1.0e12 - first);
    t1.CalculateNetIncomeAfterCCT();
    EXPECT_EQ(t1.fld_233.m_dValue, first + t1.fld_214.m_dValue);
}

// ---- Taxable income ---------------------------------------------------------------------------

TEST(T1TaxableIncome, Line257AddsTheTenDeductions) {
    CTaxData_T1 t1;
    Bits bits;
    double expected = 0.0;
    auto add = [&](CFloatField &f) {
        f = bits.Next();
        expected += f.m_dValue;
    };
    add(t1.fld_ws_other_256);
    add(t1.fld_255);
    add(t1.fld_254);
    add(t1.fld_ws_252_other);
    add(t1.fld_251_other);
    add(t1.fld_ws_249_other);
    add(t1.fld_248);
    add(t1.fld_244);
    add(t1.fld_253);
    add(t1.fld_250);
    t1.fld_236 = 1.0e9;
    t1.m_dNetIncomeBeforeFloor = 1.0e9 + 5.0;
    t1.CalculateTaxableIncome(false);
    EXPECT_EQ(t1.fld_257.m_dValue, expected);
    EXPECT_EQ(t1.fld_260.m_dValue, 1.0e9 - expected);
    EXPECT_EQ(t1.m_dTaxableIncomeBeforeFloor, 1.0e9 + 5.0 - expected);
}

TEST(T1TaxableIncome, FloorsLines250And253AndTaxableIncome) {
    CTaxData_T1 t1;
    t1.fld_250 = -10.0;
    t1.fld_253 = -20.0;
    t1.fld_244 = 900.0;
    t1.fld_236 = 400.0;
    t1.m_dNetIncomeBeforeFloor = -100.0;
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_250.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_253.m_dValue, 0.0);
    EXPECT_EQ(t1.fld_257.m_dValue, 900.0);
    EXPECT_EQ(t1.fld_260.m_dValue, 0.0);
    EXPECT_EQ(t1.m_dTaxableIncomeBeforeFloor, -1000.0);
}

TEST(T1TaxableIncome, NetCapitalLossClaimIsCappedAtWhatWasCarriedForward) {
    CTaxData_T1 t1;
    t1.fld_236 = 100000.0;
    t1.fld_253 = 5000.0;
    t1.fld_NetCapitalLoss_LYA = 3000.0;
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_253.m_dValue, 3000.0);

    CTaxData_T1 unknown;
    unknown.fld_236 = 100000.0;
    unknown.fld_253 = 5000.0;
    unknown.fld_NetCapitalLoss_LYA = 0.0;
    unknown.fld_127 = 100.0;
    unknown.CalculateTaxableIncome();
    EXPECT_EQ(unknown.fld_253.m_dValue, 5000.0);
    EXPECT_EQ(unknown.fld_260.m_dValue, 95000.0);
}

struct CapitalLossCase {
    double line127;
    double expected253;
};

class T1CapitalLossCarryforward : public ::testing::TestWithParam<CapitalLossCase> {};

TEST_P(T1CapitalLossCarryforward, ClaimIsRaisedUpToTaxableIncomeAndShowsAtTheNextRun) {
    CTaxData_T1 t1;
    t1.fld_236 = 1000.0;
    t1.m_dNetIncomeBeforeFloor = 1000.0;
    t1.fld_NetCapitalLoss_LYA = 5000.0;
    t1.fld_253 = 0.0;
    t1.fld_127 = GetParam().line127;
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_253.m_dValue, GetParam().expected253);
    EXPECT_EQ(t1.fld_260.m_dValue, 1000.0); // not recomputed by the raise
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_260.m_dValue, 1000.0 - GetParam().expected253);
    EXPECT_EQ(t1.fld_253.m_dValue, GetParam().expected253);
}

INSTANTIATE_TEST_SUITE_P(Gains, T1CapitalLossCarryforward,
                         ::testing::Values(CapitalLossCase{4000.0, 1000.0}, CapitalLossCase{600.0, 600.0}));

TEST(T1TaxableIncome, RestrictedFarmLossClaimIsRaisedAndCappedAtFarmingIncome) {
    CTaxData_T1 t1;
    t1.fld_236 = 1000.0;
    t1.fld_Section31FarmLoss_LYA = 3000.0;
    t1.fld_141 = 2000.0;
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_ws_5496.m_dValue, 1000.0);
    EXPECT_EQ(t1.fld_252.m_dValue, 0.0); // reaches line 252 at the next run
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_252.m_dValue, 1000.0);
    EXPECT_EQ(t1.fld_260.m_dValue, 0.0);

    CTaxData_T1 small;
    small.fld_236 = 1000.0;
    small.fld_Section31FarmLoss_LYA = 3000.0;
    small.fld_141 = 400.0;
    small.CalculateTaxableIncome();
    EXPECT_EQ(small.fld_ws_5496.m_dValue, 400.0);
}

TEST(T1TaxableIncome, BothLossClaimsMayTakeTheSameTaxableIncome) {
    CTaxData_T1 t1;
    t1.fld_236 = 1000.0;
    t1.fld_Section31FarmLoss_LYA = 3000.0;
    t1.fld_141 = 5000.0;
    t1.fld_NetCapitalLoss_LYA = 3000.0;
    t1.fld_127 = 5000.0;
    t1.CalculateTaxableIncome();
    EXPECT_EQ(t1.fld_ws_5496.m_dValue, 1000.0);
    EXPECT_EQ(t1.fld_253.m_dValue, 1000.0);
}

TEST(T1TaxableIncome, NoRaiseWithoutTaxableIncomeOrAnUnclaimedCarryforward) {
    CTaxData_T1 none;
    none.fld_236 = 0.008;
    none.fld_NetCapitalLoss_LYA = 3000.0;
    none.fld_127 = 5000.0;
    none.CalculateTaxableIncome();
    EXPECT_EQ(none.fld_253.m_dValue, 0.0);

    CTaxData_T1 nearly;
    nearly.fld_236 = 10000.0;
    nearly.fld_NetCapitalLoss_LYA = 3000.0;
    nearly.fld_253 = 2999.995; // less than 0.009 left to claim
    nearly.fld_127 = 5000.0;
    nearly.CalculateTaxableIncome();
    EXPECT_EQ(nearly.fld_253.m_dValue, 2999.995);
    EXPECT_GT(nearly.fld_260.m_dValue, 7000.0);
}
