// Construction and recalculation of the line 6717 worksheet of form T2038(IND).
#include "kv_federal/forms/credits/t2038/t2038_worksheets.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t2038/taxdata_t2038.h"
#include "kv_federal/schedules/common/schedule_worksheet_common.h"

IMPLEMENT_DYNAMIC(CWorkSheet_T2038_6717, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T2038_6717, TaxData_T2038New);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_T2038_6717, TaxData_T2038New);
BEGIN_MESSAGE_MAP(CWorkSheet_T2038_6717, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T2038_6717::CWorkSheet_T2038_6717(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T2038_6717, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorkSheet_T2038_6717::~CWorkSheet_T2038_6717() = default;

int CWorkSheet_T2038_6717::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_T2038New::CalculateToLineC);
}
