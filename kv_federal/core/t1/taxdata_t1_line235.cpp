// Line 235, the social benefits repayment: the employment-insurance benefits to repay because
// net income is above the employment-insurance base, plus the Old Age Security pension to pay
// back because net income is above the Old Age Security base amount. Each worksheet line is
// kept in a working field (or in its saved field) so that the worksheet dialog can show it.
#include <algorithm>

#include "kv_control/year2014.h"
#include "kv_federal/core/t1/taxdata_t1.h"

namespace {

// 2014 employment-insurance base: benefits are repayable on net income above it.
constexpr double kEIRepaymentBase = year2014::EI_REPAYMENT_BASE;
// 2014 Old Age Security base amount (line 16).
constexpr double kOASBaseAmount = year2014::OAS_RECOVERY_THRESHOLD;
// Share of the net income above the base that recovers Old Age Security (line 18).
constexpr double kOASRecoveryRate = year2014::OAS_RECOVERY_RATE;
// The repayment rate is entered in percent.
constexpr double kPercent = 0.01;

} // namespace

int CTaxData_T1::CalculateLine235ByWorkSheet() {
    fld_ws235_RDSP_income.m_dValue = fld_125.m_dValue;                            // line 9
    fld_ws235_RDSP_income_repayment.m_dValue = fld_ws232_RDSP_repayment.m_dValue; // line 13
    m_ws235Line3 = fld_146.m_dValue + fld_113.m_dValue;                           // line 3
    // Line 4: the Old Age Security repaid, as the line-232 worksheet last totalled it.
    fld_20_T4AOAS.m_dValue = m_ws232Total5351.m_dValue;
    m_ws235Line5 = m_ws235Line3.m_dValue - fld_20_T4AOAS.m_dValue; // line 5
    if (m_ws235Line5.m_dValue < 0.0)
        m_ws235Line5.m_dValue = 0.0;

    // Line 7: employment-insurance benefits repayment.
    double dExcess = fld_234.m_dValue + fld_ws232_RDSP_repayment.m_dValue + fld_213.m_dValue -
                     fld_UUCB.m_dValue - fld_125.m_dValue - kEIRepaymentBase;
    if (dExcess < 0.0)
        dExcess = 0.0;
    // A negative amount from the host counts as no benefits; the member itself is left as set.
    const double dBenefits = amounts::ClampAtZero(m_dEIRepayableBenefits);
    fld_8_T4E = std::min(dBenefits, dExcess) * fld_ws_ei_repay_rate.m_dValue * kPercent;

    m_ws235Line10 = fld_8_T4E.m_dValue + fld_ws235_RDSP_income.m_dValue + fld_UUCB.m_dValue; // line 10
    // Line 11 may be negative.
    m_ws235Line11 =
        fld_234.m_dValue - m_dNetIncomeExclusionA - m_dNetIncomeExclusionB - m_ws235Line10.m_dValue;
    m_ws235Line12.m_dValue = fld_213.m_dValue; // line 12
    fld_ws235_RDSP_income_repayment_after =
        fld_213.m_dValue + fld_ws235_RDSP_income_repayment.m_dValue;                         // line 14
    m_ws235Line15 = fld_ws235_RDSP_income_repayment_after.m_dValue + m_ws235Line11.m_dValue; // line 15
    m_ws235Line16.m_dValue = kOASBaseAmount;                                                 // line 16
    m_ws235Line17 = m_ws235Line15.m_dValue - kOASBaseAmount;                                 // line 17
    if (m_ws235Line17.m_dValue < 0.0)
        m_ws235Line17.m_dValue = 0.0;
    m_ws235Line18 = m_ws235Line17.m_dValue * kOASRecoveryRate;                        // line 18
    m_ws235Line19.m_dValue = std::min(m_ws235Line5.m_dValue, m_ws235Line18.m_dValue); // line 19
    fld_235 = fld_8_T4E.m_dValue + m_ws235Line19.m_dValue;                            // line 21
    return 0;
}
