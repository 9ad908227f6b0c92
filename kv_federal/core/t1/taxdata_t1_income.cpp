// The T1 General's income steps: total income (line 150), net income before and after the
// child-care and social-benefits lines (233, 234, 236) and taxable income (line 260) with the
// automatic use of carried-forward losses. The host calls each step on its own, in this order,
// copying amounts from other forms between them; none calls another and each returns 0.
// Amounts are added left to right in the order of the printed return. Every run of the host calls
// them: each is flattened, so that the line worksheets it runs (defined in this file) run inside it.
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxdata_t1_calc.h"

using t1calc::CapAt;
using t1calc::FloorAtZero;
using t1calc::ZERO_TOLERANCE;

namespace {
// Share of US social security benefits deducted under the treaty: 50% for benefits received
// since before 1996 (the check box), 15% otherwise.
constexpr double US_SOCIAL_SECURITY_SHARE_50 = year2014::US_SOCIAL_SECURITY_DEDUCTION_RATE_BEFORE_1996;
constexpr double US_SOCIAL_SECURITY_SHARE_15 = year2014::US_SOCIAL_SECURITY_DEDUCTION_RATE;
// Index of the Yes answer in page 1's Yes / No / No Answer groups.
constexpr int ANSWER_YES = 0;

// A line worksheet of an amount from the slips and another amount (never negative): their total,
// which the line takes.
inline void SlipAndOther(const CFloatField &slip, CFloatField &other, CFloatField &total, CFloatField &line) {
    FloorAtZero(other);
    total = slip.m_dValue + other.m_dValue;
    line.m_dValue = total.m_dValue;
}
} // namespace

// ---- The line worksheets the income steps run ------------------------------------------------
// They follow the conventions of taxdata_t1_worksheets.cpp; they are kept beside the steps that run
// them so that each step, flattened, runs as one function.

int CTaxData_T1::CalculateLine117ByWorkSheet() {
    fld_UUCB = fld_UCCB_Other.m_dValue + fld_UCCB_FromRC62.m_dValue;
    if (fld_185_apply.m_nValue != 0) {
        // The benefit designated to a dependant moves whole from line 117 to line 185.
        fld_185.m_dValue = fld_UUCB.m_dValue;
        fld_UUCB.m_dValue = 0.0;
    } else {
        fld_185.m_dValue = 0.0;
    }
    return 0;
}

int CTaxData_T1::CalculateLine122ByWorkSheet() {
    // Partnership income may be a loss: nothing is floored.
    fld_122 = fld_partnership_4.m_dValue + fld_partnership_3.m_dValue + fld_partnership_2.m_dValue +
              fld_partnership_1.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine144ByWorkSheet() {
    SlipAndOther(fld_ws_144_slip, fld_ws_144_other, fld_ws_144_total, fld_144);
    return 0;
}

int CTaxData_T1::CalculateLine145ByWorkSheet() {
    SlipAndOther(fld_ws_145_slip, fld_ws_145_other, fld_ws_145_total, fld_145);
    return 0;
}

int CTaxData_T1::CalculateLine207ByWorkSheet() {
    // The adjustment may reduce the slip amount, but never below nothing.
    if (fld_ws_207_other.m_dValue < -fld_ws_207_fromslip.m_dValue)
        fld_ws_207_other.m_dValue = -fld_ws_207_fromslip.m_dValue;
    fld_207 = fld_ws_207_RC269.m_dValue + fld_ws_207_RC268.m_dValue + fld_ws_207_RC267.m_dValue +
              fld_ws_207_fromslip.m_dValue + fld_ws_207_other.m_dValue;
    FloorAtZero(fld_207);
    return 0;
}

int CTaxData_T1::CalculateLine212ByWorkSheet() {
    SlipAndOther(fld_ws_212fromT4, fld_ws_212fromother, fld_ws_212, fld_212);
    return 0;
}

int CTaxData_T1::CalculateLine232ByWorkSheet() {
    FloorAtZero(fld_ws_232_5351);
    FloorAtZero(fld_ws_232_5351_other);
    FloorAtZero(fld_ws_232_5479);
    FloorAtZero(fld_ws_232_5479_other);
    FloorAtZero(fld_ws_232_other);
    FloorAtZero(fld_ws_232_5359);
    FloorAtZero(fld_ws_232_6765);
    FloorAtZero(fld_ws_232_5337);
    FloorAtZero(fld_ws_232_6808);
    FloorAtZero(fld_ws_232_6836);
    FloorAtZero(fld_ws_232_6782);
    FloorAtZero(fld_ws_232_6784);
    FloorAtZero(fld_ws_232_6786);
    // Employment-insurance and Old Age Security benefits repaid (the line-235 worksheet reads
    // the second).
    m_ws232Total5479 = fld_ws_232_5479_other.m_dValue + fld_ws_232_5479.m_dValue;
    m_ws232Total5351 = fld_ws_232_5351_other.m_dValue + fld_ws_232_5351.m_dValue;
    // Codes 6765, 6782, 6784, 6786 and 6808 detail amounts already in the total.
    fld_232 = fld_ws_232_otherslips_forms.m_dValue + fld_ws232_RDSP_repayment.m_dValue +
              fld_unusedForeignNonBusiTax.m_dValue + m_ws232Total5351.m_dValue + m_ws232Total5479.m_dValue +
              fld_ws_232_other.m_dValue + fld_ws_232_5337.m_dValue + fld_ws_232_5359.m_dValue +
              fld_ws_232_6836.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine249ByWorkSheet() {
    FloorAtZero(fld_ws_249_other);
    fld_ws_249_total = fld_ws_249_from5570.m_dValue + fld_ws_249_6517RC310.m_dValue +
                       fld_ws_249_from_T1212.m_dValue + fld_ws_249_from_slip.m_dValue +
                       fld_ws_249_other.m_dValue;
    fld_249.m_dValue = fld_ws_249_total.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine251ByWorkSheet() {
    FloorAtZero(fld_ws_5353);
    FloorAtZero(fld_ws_6810_from251);
    fld_ws_251 = fld_251_other.m_dValue + fld_251_fromslip.m_dValue + fld_ws_6792.m_dValue +
                 fld_ws_6810_from251.m_dValue + fld_ws_5353.m_dValue;
    FloorAtZero(fld_ws_251);
    fld_251.m_dValue = fld_ws_251.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine252ByWorkSheet() {
    FloorAtZero(fld_ws_252_other);
    FloorAtZero(fld_ws_5492);
    FloorAtZero(fld_ws_5496);
    // Prior years' restricted farm losses claimed are limited to what was carried forward,
    // when anything was.
    if (fld_Section31FarmLoss_LYA.m_dValue >= t1calc::ZERO_TOLERANCE &&
        fld_ws_5496.m_dValue > fld_Section31FarmLoss_LYA.m_dValue)
        fld_ws_5496.m_dValue = fld_Section31FarmLoss_LYA.m_dValue;
    fld_252 = fld_ws_252_other.m_dValue + fld_ws_5496.m_dValue + fld_ws_5492.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine256ByWorkSheet() {
    FloorAtZero(fld_ws_other_256);
    FloorAtZero(fld_ws_foreignpension_256);
    // The US social security part is the amount line 115's worksheet last set.
    fld_ws_total_256 = fld_ws_foreigninc_undertreaty_256.m_dValue + fld_15percentUSSecurity.m_dValue +
                       fld_ws_from_slipT4Ebox21.m_dValue + fld_ws_other_256.m_dValue +
                       fld_ws_foreignpension_256.m_dValue;
    fld_256.m_dValue = fld_ws_total_256.m_dValue;
    return 0;
}

// ---- The income steps --------------------------------------------------------------------------

[[gnu::flatten]] int CTaxData_T1::CalculateTotalIncome(bool /*bUnused*/) {
    // Page-1 answers that no longer apply are cleared.
    if (fld_bAgreeTPEmail.m_nValue == 0)
        fld_TPEmail.m_strValue.Empty();
    fld_AddrCareOf.removeCOInAddr();
    fld_Addr.removeCOInAddr();
    fld_iTaxProv.m_nValue = m_eProvince;
    if (!CanClaimSpouse()) {
        fld_SinNumOfSpouse.m_strValue.Empty();
        fld_FirstNameOfSpouse.m_strValue.Empty();
        fld_LastNameOfSpouse.m_strValue.Empty();
        fld_SpouseIncomeLine236.m_dValue = 0.0;
        fld_SpouseUUCB.m_dValue = 0.0;
        fld_SpouseUCCBRepayment.m_dValue = 0.0;
        fld_SpouseDOEntry.m_dtValue.m_dt = 0.0; // the date only; whether it reads as entered stays
    }
    if (fld_bBankrupt.m_nValue == 0) {
        fld_BankruptDate.m_dtValue = ZeroDate();
        fld_BankruptDate.m_dtValue.SetStatus(COleDateTime::valid);
        fld_PostBankruptNetIncome.m_dValue = 0.0;
    } else {
        fld_m_bRefundTransfer.m_nValue = 0;
    }
    if (fld_nCitizen.m_nValue != ANSWER_YES) {
        fld_nElectoral.m_nValue = -1;
    } else if (fld_nElectoral.m_nValue < 0 || fld_nElectoral.m_nValue > 2) {
        fld_nElectoral.m_nValue = -1;
    }
    if (fld_iIsBCNisga.m_nValue != ANSWER_YES)
        fld_iCitizenBCNisga.m_nValue = -1;
    if (fld_iTlicho.m_nValue != ANSWER_YES)
        fld_iThchoPart.m_nValue = -1;
    if (fld_iIsYTFirstNation.m_nValue == 1 || fld_iIsYTFirstNation.m_nValue == 2) {
        fld_iFirstNation.m_nValue = 0;
        fld_iCitizenSelfGov.m_nValue = -1;
    }

    CalculateLine144ByWorkSheet();
    CalculateLine145ByWorkSheet();
    fld_147 = fld_146.m_dValue + fld_145.m_dValue + fld_144.m_dValue;
    CalculateLine117ByWorkSheet();
    CalculateLine122ByWorkSheet();

    // Support payments: the taxable amount (line 128) is at most the total received (line 156).
    FloorAtZero(fld_128);
    FloorAtZero(fld_156);
    CapAt(fld_128, fld_156.m_dValue);
    // Net farming income (line 141) may be a loss, and is at most the gross income of line 168.
    CapAt(fld_141, fld_168.m_dValue);

    fld_150 = fld_147.m_dValue + fld_143.m_dValue + fld_139.m_dValue + fld_137.m_dValue + fld_135.m_dValue +
              fld_130.m_dValue + fld_129.m_dValue + fld_127.m_dValue + fld_126.m_dValue + fld_125.m_dValue +
              fld_122.m_dValue + fld_121.m_dValue + fld_120.m_dValue + fld_119.m_dValue + fld_UUCB.m_dValue +
              fld_PensionSplitInc.m_dValue + fld_115.m_dValue + fld_114.m_dValue + fld_113.m_dValue +
              fld_104.m_dValue + fld_101.m_dValue + fld_128.m_dValue + fld_141.m_dValue;
    fld_150_1.m_dValue = fld_150.m_dValue;

    const double usShare =
        fld_ussec_50percent.m_nValue != 0 ? US_SOCIAL_SECURITY_SHARE_50 : US_SOCIAL_SECURITY_SHARE_15;
    m_d5344 = fld_ws_5344_from129.m_dValue + m_d5344Part + fld_ws_115_IRA.m_dValue +
              fld_ws_ussec.m_dValue * usShare;
    return 0;
}

[[gnu::flatten]] int CTaxData_T1::CalculateNetIncomeBeforeCCT() {
    CalculateLine207ByWorkSheet();
    CalculateLine212ByWorkSheet();
    FloorAtZero(fld_219);
    FloorAtZero(fld_220);
    CapAt(fld_220, fld_230.m_dValue);
    CalculateLine232ByWorkSheet();

    // Line 214 (child care expenses) is left out until the next step.
    fld_233 = fld_232.m_dValue + fld_231.m_dValue + fld_229.m_dValue + fld_224.m_dValue + fld_222.m_dValue +
              fld_221.m_dValue + fld_217.m_dValue + fld_215.m_dValue + fld_213.m_dValue + fld_212.m_dValue +
              fld_PensionSplitDeduction.m_dValue + fld_208.m_dValue + fld_207.m_dValue + fld_220.m_dValue +
              fld_219.m_dValue;
    fld_234 = fld_150.m_dValue - fld_233.m_dValue;
    FloorAtZero(fld_234);
    fld_236 = fld_234.m_dValue;
    FloorAtZero(fld_236);
    return 0;
}

int CTaxData_T1::CalculateNetIncomeAfterCCT(bool /*bUnused*/) {
    fld_233 = fld_232.m_dValue + fld_231.m_dValue + fld_229.m_dValue + fld_224.m_dValue + fld_222.m_dValue +
              fld_221.m_dValue + fld_220.m_dValue + fld_219.m_dValue + fld_217.m_dValue + fld_215.m_dValue +
              fld_214.m_dValue + fld_213.m_dValue + fld_212.m_dValue + fld_PensionSplitDeduction.m_dValue +
              fld_208.m_dValue + fld_207.m_dValue;
    fld_234 = fld_150.m_dValue - fld_233.m_dValue;
    FloorAtZero(fld_234);
    fld_236 = fld_234.m_dValue - fld_235.m_dValue;
    m_dNetIncomeBeforeFloor = fld_236.m_dValue;
    FloorAtZero(fld_236);
    return 0;
}

[[gnu::flatten]] int CTaxData_T1::CalculateTaxableIncome(bool /*bUnused*/) {
    CalculateLine249ByWorkSheet();
    CalculateLine251ByWorkSheet();
    CalculateLine252ByWorkSheet();
    CalculateLine256ByWorkSheet();
    FloorAtZero(fld_250);
    // Net capital losses of other years are claimed up to what was carried forward, when known.
    FloorAtZero(fld_253);
    if (fld_NetCapitalLoss_LYA.m_dValue >= ZERO_TOLERANCE)
        CapAt(fld_253, fld_NetCapitalLoss_LYA.m_dValue);

    fld_257 = fld_256.m_dValue + fld_255.m_dValue + fld_254.m_dValue + fld_252.m_dValue + fld_251.m_dValue +
              fld_249.m_dValue + fld_248.m_dValue + fld_244.m_dValue + fld_253.m_dValue + fld_250.m_dValue;
    fld_260 = fld_236.m_dValue - fld_257.m_dValue;
    m_dTaxableIncomeBeforeFloor = m_dNetIncomeBeforeFloor - fld_257.m_dValue;
    FloorAtZero(fld_260);
    adjustSomeLossCarryforwardAmounts();
    return 0;
}

// Each block raises its claim towards what is carried forward, by at most the taxable income
// held on entry. Neither recomputes lines 252, 253, 257 or 260: the raised claims reach taxable
// income at the host's next run of the steps.
void CTaxData_T1::adjustSomeLossCarryforwardAmounts() {
    const double taxable = fld_260.m_dValue;

    // Restricted farm losses of prior years, up to this year's farming income.
    if (taxable >= ZERO_TOLERANCE && fld_ws_5496.m_dValue < fld_Section31FarmLoss_LYA.m_dValue) {
        const double d = fld_Section31FarmLoss_LYA.m_dValue - fld_ws_5496.m_dValue;
        if (d >= ZERO_TOLERANCE) {
            const double m = d < taxable ? d : taxable;
            fld_ws_5496 = m + fld_ws_5496.m_dValue;
            CapAt(fld_ws_5496, fld_141.m_dValue);
        }
    }

    // Net capital losses of other years, up to this year's taxable capital gains.
    if (taxable >= ZERO_TOLERANCE && fld_253.m_dValue < fld_NetCapitalLoss_LYA.m_dValue) {
        const double d = fld_NetCapitalLoss_LYA.m_dValue - fld_253.m_dValue;
        if (d >= ZERO_TOLERANCE) {
            const double m = d < taxable ? d : taxable;
            fld_253 = m + fld_253.m_dValue;
            CapAt(fld_253, fld_127.m_dValue);
        }
    }
}
