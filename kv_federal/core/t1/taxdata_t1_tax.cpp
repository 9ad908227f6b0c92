// The T1 General's closing steps: the total payable (line 435), then the total credits
// (line 482) and the refund (484) or balance owing (485), with the Quebec tax transfer, the Yukon
// First Nations lines and the Ontario refund donation. The host calls them after the income
// steps; neither calls the other and each returns 0.
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxdata_t1_calc.h"

using t1calc::CapAt;
using t1calc::FloorAtZero;
using t1calc::ZERO_TOLERANCE;

namespace {
// fld_FileStatus once the return has been filed; any other status drops the filing date.
constexpr int FILE_STATUS_FILED = 1;
} // namespace

int CTaxData_T1::CalculateBeforeLine437(bool /*bUnused*/) {
    fld_422.m_dValue = fld_235.m_dValue;
    fld_435 = fld_428.m_dValue + fld_430.m_dValue + fld_421.m_dValue + fld_420.m_dValue + fld_422.m_dValue;
    if (m_eProvince == PROV_YT)
        fld_435 = fld_435.m_dValue + fld_432.m_dValue; // Yukon First Nations tax
    FloorAtZero(fld_435);
    CalculateLine452ByWorkSheet();
    return 0;
}

int CTaxData_T1::CalculateBalance(bool /*bUnused*/) {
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
