// Line 452, the refundable medical expense supplement: up to 1,152.00 for a taxpayer with
// enough working income, reduced by 5% of the family's adjusted net income above the base
// amount. Each worksheet line is kept in a working field (or in its saved field) so that the
// worksheet dialog can show it.
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxdata_t1_calc.h"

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
    if (m_ws452Line1.m_dValue < 0.0)
        m_ws452Line1.m_dValue = 0.0;
    m_ws452Line2 = fld_SpouseIncomeLine236.m_dValue - fld_5230.m_dValue - fld_5229.m_dValue;
    if (m_ws452Line2.m_dValue < 0.0)
        m_ws452Line2.m_dValue = 0.0;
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
    if (m_ws452Line13.m_dValue < 0.0)
        m_ws452Line13.m_dValue = 0.0;

    if (dWorkingIncome < kMinWorkingIncome) {
        // Lines 14 and 15 keep what they last showed.
        fld_452.m_dValue = 0.0;
    } else if (IsBankrupt()) {
        fld_452.m_dValue = 0.0;
    } else {
        m_ws452Line14 = (m_dSch1Line332 + fld_215.m_dValue) * kExpenseRate;
        if (m_ws452Line14.m_dValue > kMaxSupplement)
            m_ws452Line14.m_dValue = kMaxSupplement;
        m_ws452Line15 = m_ws452Line13.m_dValue * kReductionRate;
        fld_452 = m_ws452Line14.m_dValue - m_ws452Line15.m_dValue;
    }
    if (fld_452.m_dValue < 0.0)
        fld_452.m_dValue = 0.0;
    // A return before bankruptcy never claims the supplement.
    if (IsBankrupt())
        fld_452.m_dValue = 0.0;
    return 0;
}
