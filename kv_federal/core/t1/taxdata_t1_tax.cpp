// The T1 General's closing steps: the total payable (line 435), then the total credits
// (line 482) and the refund (484) or balance owing (485), with the Quebec tax transfer, the Yukon
// First Nations lines and the Ontario refund donation. The host calls them after the income
// steps; neither calls the other and each returns 0. Every run of the host calls them: each is
// flattened, so that the worksheet it runs (lines 452 and 437, defined in this file) runs inside it.
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxdata_t1_calc.h"

using t1calc::CapAt;
using t1calc::FloorAtZero;
using t1calc::ZERO_TOLERANCE;

namespace {
// fld_FileStatus once the return has been filed; any other status drops the filing date.
constexpr int FILE_STATUS_FILED = 1;
} // namespace

// ---- Line 452, the refundable medical expense supplement ---------------------------------------
// Up to 1,152.00 for a taxpayer with enough working income, reduced by 5% of the family's adjusted
// net income above the base amount. Each worksheet line is kept in a working field (or in its saved
// field) so that the worksheet dialog can show it.

namespace {

// 2014 minimum working income for the supplement.
constexpr double kMinWorkingIncome = year2014::MEDICAL_SUPPLEMENT_MIN_WORKING_INCOME;
// 2014 family income base amount (line 12).
constexpr double kFamilyIncomeBase = year2014::MEDICAL_SUPPLEMENT_FAMILY_INCOME_BASE;
// 2014 maximum supplement (line 14).
constexpr double kMaxSupplement = year2014::MEDICAL_SUPPLEMENT_MAX;
// Share of the medical expenses and disability supports claimed (line 14).
constexpr double kExpenseRate = year2014::MEDICAL_SUPPLEMENT_EXPENSE_RATE;
// Reduction per dollar of adjusted family income above the base (line 15).
constexpr double kReductionRate = year2014::MEDICAL_SUPPLEMENT_REDUCTION_RATE;

} // namespace

int CTaxData_T1::CalculateLine452ByWorkSheet() {
    // Working income: the business incomes that are not losses, then the employment income
    // (without wage-loss replacement) less the employment deductions, when it is positive.
    double dWorkingIncome = 0.0;
    const auto addBusinessIncome = [&dWorkingIncome](const CFloatField &income) {
        if (income.m_dValue >= t1calc::ZERO_TOLERANCE)
            dWorkingIncome += income.m_dValue;
    };
    addBusinessIncome(fld_135);
    addBusinessIncome(fld_137);
    addBusinessIncome(fld_139);
    addBusinessIncome(fld_141);
    addBusinessIncome(fld_143);
    const double dEmployment = fld_104.m_dValue - fld_ws_104_fromslip_wagelossrep.m_dValue +
                               fld_101.m_dValue -
                               (fld_231.m_dValue + fld_229.m_dValue + fld_212.m_dValue + fld_207.m_dValue);
    if (dEmployment >= t1calc::ZERO_TOLERANCE)
        dWorkingIncome += dEmployment;

    m_ws452Line1 = fld_236.m_dValue - m_dNetIncomeExclusionA - m_dNetIncomeExclusionB;
    FloorAtZero(m_ws452Line1);
    m_ws452Line2 = fld_SpouseIncomeLine236.m_dValue - fld_5230.m_dValue - fld_5229.m_dValue;
    FloorAtZero(m_ws452Line2);
    m_ws452Line3 = m_ws452Line2.m_dValue + m_ws452Line1.m_dValue;
    m_ws452Line4 = fld_UUCB.m_dValue + fld_SpouseUUCB.m_dValue;
    fld_ws452_RDSP_income = fld_125.m_dValue + fld_spouse_RDSP_income.m_dValue;           // line 5
    fld_ws452_RDSP_income_after = fld_ws452_RDSP_income.m_dValue + m_ws452Line4.m_dValue; // line 6
    m_ws452Line7 = m_ws452Line3.m_dValue - fld_ws452_RDSP_income_after.m_dValue;          // may be negative
    fld_ws452_UCCB_repayment = fld_213.m_dValue + fld_SpouseUCCBRepayment.m_dValue;       // line 8
    fld_ws452_RDP_repayment =
        fld_ws232_RDSP_repayment.m_dValue + fld_spouse_RDSP_repayment.m_dValue; // line 9
    fld_ws452_RDP_repayment_after =
        fld_ws452_RDP_repayment.m_dValue + fld_ws452_UCCB_repayment.m_dValue; // line 10
    fld_ws452_adjusted_family_income =
        fld_ws452_RDP_repayment_after.m_dValue + m_ws452Line7.m_dValue; // line 11
    m_ws452Line12.m_dValue = kFamilyIncomeBase;
    m_ws452Line13 = fld_ws452_adjusted_family_income.m_dValue - kFamilyIncomeBase;
    FloorAtZero(m_ws452Line13);

    if (dWorkingIncome < kMinWorkingIncome) {
        // Lines 14 and 15 keep what they last showed.
        fld_452.m_dValue = 0.0;
    } else if (IsBankrupt()) {
        fld_452.m_dValue = 0.0;
    } else {
        m_ws452Line14 = (m_dSch1Line332 + fld_215.m_dValue) * kExpenseRate;
        CapAt(m_ws452Line14, kMaxSupplement);
        m_ws452Line15 = m_ws452Line13.m_dValue * kReductionRate;
        fld_452 = m_ws452Line14.m_dValue - m_ws452Line15.m_dValue;
    }
    FloorAtZero(fld_452);
    // A return before bankruptcy never claims the supplement.
    if (IsBankrupt())
        fld_452.m_dValue = 0.0;
    return 0;
}

// ---- Line 437, total income tax deducted (a line worksheet, as in taxdata_t1_worksheets.cpp) -----

int CTaxData_T1::CalculateLine437ByWorkSheet() {
    // Code 5350 (income on which Quebec tax was withheld) is shown, not added.
    fld_437 = fld_ws437_other.m_dValue + fld_ws437_T1032.m_dValue + fld_ws_437_otherthan_quebec.m_dValue +
              fld_ws_5349.m_dValue;
    FloorAtZero(fld_437);
    return 0;
}

// ---- The closing steps --------------------------------------------------------------------------

[[gnu::flatten]] int CTaxData_T1::CalculateBeforeLine437(bool /*bUnused*/) {
    fld_422.m_dValue = fld_235.m_dValue;
    fld_435 = fld_428.m_dValue + fld_430.m_dValue + fld_421.m_dValue + fld_420.m_dValue + fld_422.m_dValue;
    if (m_eProvince == PROV_YT)
        fld_435 = fld_435.m_dValue + fld_432.m_dValue; // Yukon First Nations tax
    FloorAtZero(fld_435);
    CalculateLine452ByWorkSheet();
    return 0;
}

[[gnu::flatten]] int CTaxData_T1::CalculateBalance(bool /*bUnused*/) {
    CalculateLine437ByWorkSheet();
    FloorAtZero(fld_476);

    if (m_eProvince == PROV_QC) {
        // Quebec residents transfer part of the tax deducted to Quebec (line 438); what is left
        // (line 439) takes the place of line 437, and lines 448 and 479 do not apply.
        FloorAtZero(fld_438);
        fld_439 = fld_437.m_dValue - fld_438.m_dValue;
        FloorAtZero(fld_439);
        fld_448.m_dValue = 0.0;
        fld_479.m_dValue = 0.0;
        fld_482 = fld_457.m_dValue + fld_456.m_dValue + fld_454.m_dValue + fld_453.m_dValue +
                  fld_452.m_dValue + fld_450.m_dValue + fld_440.m_dValue + fld_439.m_dValue +
                  fld_476.m_dValue;
    } else {
        fld_438.m_dValue = 0.0;
        double credits = fld_479.m_dValue + fld_457.m_dValue + fld_456.m_dValue + fld_454.m_dValue +
                         fld_453.m_dValue + fld_452.m_dValue + fld_450.m_dValue + fld_448.m_dValue;
        if (m_eProvince == PROV_YT)
            credits = credits + fld_441.m_dValue; // First Nations abatement
        fld_482 = credits + fld_440.m_dValue + fld_437.m_dValue + fld_476.m_dValue;
    }

    fld_483 = fld_435.m_dValue - fld_482.m_dValue;
    if (fld_483.m_dValue > -ZERO_TOLERANCE) {
        // Nothing to refund: the difference, even a few hundredths below 0, is the balance owing.
        fld_485.m_dValue = fld_483.m_dValue;
        fld_484.m_dValue = 0.0;
        fld_465.m_dValue = 0.0;
        fld_466.m_dValue = 0.0;
    } else {
        const double refund = fld_483.m_dValue * -1.0;
        fld_484.m_dValue = refund;
        fld_485.m_dValue = 0.0;
        if (m_eProvince == PROV_ON) {
            // Ontario residents may donate part of their refund; the rest is the net refund.
            CapAt(fld_465, refund);
            fld_466 = refund - fld_465.m_dValue;
        } else {
            fld_465.m_dValue = 0.0;
            fld_466.m_dValue = 0.0;
        }
    }

    if (fld_FileStatus.m_nValue != FILE_STATUS_FILED)
        fld_LatestFileDate.m_strValue.Empty();
    return 0;
}
