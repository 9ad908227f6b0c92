// The T1 lines whose amount is the total of a line worksheet: each operation corrects the
// entries that may not be negative, forms the worksheet total and copies it into its T1 line.
// The worksheet dialogs recalculate through these operations, and several calculation steps
// run them too, so every operation reads and writes only the lines of its own worksheet. The
// worksheets that the income steps and the closing steps run are defined beside those steps
// (taxdata_t1_income.cpp, taxdata_t1_tax.cpp).
//
// Conventions shared by every operation:
// - a floor replaces a value below 0 by 0, with no tolerance, and the corrected entry stays;
// - totals are set through the amount field's assignment; floors, caps and the copy of a total
//   into its line write the value itself;
// - amounts are added in the order written.
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxdata_t1_calc.h"

namespace {

using t1calc::CapAt;
using t1calc::FloorAtZero;

// The two month counts of line 114's worksheet never exceed the months of a year.
constexpr double kMaxMonthsInYear = 12.0;
// The employment-insurance repayment rate is a percentage.
constexpr double kMaxRepayRatePercent = 100.0;
// Line 217 claims half of the gross loss of line 228 less its reduction.
constexpr double kLine217Rate = year2014::BUSINESS_INVESTMENT_LOSS_SHARE;
// Part of US social security benefits deductible under the tax treaty: 15%, or 50% for those
// who have received the benefits continuously since before 1996 (the check box of line 115).
constexpr double kUSSecurityDeductionRate = year2014::US_SOCIAL_SECURITY_DEDUCTION_RATE;
constexpr double kUSSecurityDeductionRateBefore1996 = year2014::US_SOCIAL_SECURITY_DEDUCTION_RATE_BEFORE_1996;
// The refundable Quebec abatement is 16.5% of the basic federal tax base.
constexpr double kQuebecAbatementRate = year2014::QUEBEC_ABATEMENT_RATE;

} // namespace

int CTaxData_T1::CalculateLine101ByWorkSheet() {
    FloorAtZero(fld_ws_101);
    fld_101.m_dValue = fld_ws_101.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine104ByWorkSheet() {
    FloorAtZero(fld_ws_104_other);
    fld_ws_104_total = fld_ws_104_box30_t4.m_dValue + fld_ws_104_fromslip_other.m_dValue +
                       fld_ws_104_fromslip_wagelossrep.m_dValue + fld_ws_104_other.m_dValue;
    fld_104.m_dValue = fld_ws_104_total.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine114ByWorkSheet() {
    CapAt(fld_ws_5555, kMaxMonthsInYear);
    CapAt(fld_ws_5540, kMaxMonthsInYear);
    return 0;
}

int CTaxData_T1::CalculateLine115ByWorkSheet() {
    FloorAtZero(fld_ws_ussec);
    fld_ws_115_total = fld_ws_115_T2205.m_dValue + fld_ws_115_fromOtherSlip.m_dValue +
                       fld_ws_otherpension.m_dValue + fld_ws_115_IRA.m_dValue + fld_ws_9907.m_dValue +
                       fld_115_box16_t4a.m_dValue + fld_ws_ussec.m_dValue;
    // The deductible part of US social security, which line 256 claims: the check box of this
    // worksheet selects the 50% rate, as it does for the amount filed under code 5344.
    const double dRate =
        fld_ussec_50percent.m_nValue != 0 ? kUSSecurityDeductionRateBefore1996 : kUSSecurityDeductionRate;
    fld_15percentUSSecurity = fld_ws_ussec.m_dValue * dRate;
    fld_115.m_dValue = fld_ws_115_total.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine119ByWorkSheet() {
    fld_119.m_dValue = fld_ws_119.m_dValue;
    CapAt(fld_ws_ei_repay_rate, kMaxRepayRatePercent);
    return 0;
}

int CTaxData_T1::CalculateLine129ByWorkSheet() {
    FloorAtZero(fld_ws_5508);
    FloorAtZero(fld_ws_5511);
    fld_129 = fld_129_other.m_dValue + fld_129_fromT2205.m_dValue + fld_ws_129_fromslip.m_dValue +
              fld_ws_5344_from129.m_dValue + fld_ws_9908.m_dValue + fld_ws_5511.m_dValue +
              fld_ws_5508.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine130ByWorkSheet() {
    FloorAtZero(fld_ws_other_130);
    FloorAtZero(fld_ws_other_130_6810);
    FloorAtZero(fld_ws_other_130_6811);
    // Codes 6810 and 6811 detail parts of the other amount; they are not added again.
    fld_ws_130_total = fld_ws_130_T2205.m_dValue + fld_ws_fromslip_130.m_dValue + fld_ws_other_130.m_dValue;
    fld_130.m_dValue = fld_ws_130_total.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine213ByWorkSheet() {
    fld_213 = fld_213_other.m_dValue + fld_213_rc62.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine217ByWorkSheet() {
    FloorAtZero(fld_228);
    m_ws217Line3 = fld_228.m_dValue - fld_ws_217_2.m_dValue;
    FloorAtZero(m_ws217Line3);
    fld_217 = m_ws217Line3.m_dValue * kLine217Rate;
    return 0;
}

int CTaxData_T1::CalculateLine229ByWorkSheet() {
    fld_229.m_dValue = fld_ws_229_other.m_dValue + fld_ws_229_fromslip.m_dValue;
    return 0;
}

int CTaxData_T1::CalculateLine440ByWorkSheet() {
    if (m_eProvince == PROV_QC) {
        // Answer 1: no permanent business outside Quebec, so the abatement applies in full.
        // Any other answer keeps the amount the user typed.
        if (fld_440_qc_nobusioutsideqc.m_nValue == 1)
            fld_440 = m_dQuebecAbatementBase * kQuebecAbatementRate;
    } else {
        FloorAtZero(fld_440);
        CapAt(fld_440, m_dBasicFederalTax);
    }
    return 0;
}
