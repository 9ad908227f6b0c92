// Construction and recalculation of the T778 earned-income worksheet.
#include "kv_federal/deductions/t778/t778_worksheet.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t778/taxdata_t778.h"

IMPLEMENT_DYNAMIC(CWorkSheet_T778, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T778, TaxData_T778New);
BEGIN_MESSAGE_MAP(CWorkSheet_T778, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T778::CWorkSheet_T778(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T778, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorkSheet_T778::~CWorkSheet_T778() = default;

int CWorkSheet_T778::CalcWorkSheetData() {
    auto *f = dynamic_cast<TaxData_T778New *>(m_pTaxData);
    return f ? f->CalculateByWorkSheet() : 0;
}

KV_TEMPLATE_FORM(IDD_CWORKSHEET_T778, TaxData_T778New);
