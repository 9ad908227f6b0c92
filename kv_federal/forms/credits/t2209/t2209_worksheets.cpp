// Construction and recalculation of the Form T2209 worksheet dialogs.
#include "kv_federal/forms/credits/t2209/t2209_worksheets.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t2209/taxdata_t2209.h"
#include "kv_federal/schedules/common/schedule_worksheet_common.h"

IMPLEMENT_DYNAMIC(CWorkSheet_T2209_NBTax, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T2209_NBTax, TaxData_T2209_2036);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_T2209_NBTAX, TaxData_T2209_2036);
BEGIN_MESSAGE_MAP(CWorkSheet_T2209_NBTax, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T2209_NBTax::CWorkSheet_T2209_NBTax(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T2209_NBTAX, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorkSheet_T2209_NBTax::~CWorkSheet_T2209_NBTax() = default;

int CWorkSheet_T2209_NBTax::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_T2209_2036::CalculateForeignNonBusinessTaxByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T2209_NBIncome, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T2209_NBIncome, TaxData_T2209_2036);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_T2209_NBINCOME, TaxData_T2209_2036);
BEGIN_MESSAGE_MAP(CWorkSheet_T2209_NBIncome, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T2209_NBIncome::CWorkSheet_T2209_NBIncome(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T2209_NBINCOME, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorkSheet_T2209_NBIncome::~CWorkSheet_T2209_NBIncome() = default;

int CWorkSheet_T2209_NBIncome::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_T2209_2036::CalculateForeignNonBusinessIncomeByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T2209_BTax, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T2209_BTax, TaxData_T2209_2036);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_T2209_BTAX, TaxData_T2209_2036);
BEGIN_MESSAGE_MAP(CWorkSheet_T2209_BTax, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T2209_BTax::CWorkSheet_T2209_BTax(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T2209_BTAX, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorkSheet_T2209_BTax::~CWorkSheet_T2209_BTax() = default;

int CWorkSheet_T2209_BTax::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_T2209_2036::CalculateForeignBusinessTaxByWorkSheet);
}
