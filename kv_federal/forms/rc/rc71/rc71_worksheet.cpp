// Construction, bindings and recalculation of the RC71 line-6505 worksheet.
#include "kv_federal/forms/rc/rc71/rc71_worksheet.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc71/taxdata_rc71.h"

IMPLEMENT_DYNAMIC(CWorksheet_RC71_F6505, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_RC71_F6505, CTaxData_RC71);
BEGIN_MESSAGE_MAP(CWorksheet_RC71_F6505, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_RC71_F6505::CWorksheet_RC71_F6505(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_RC71_F6505, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorksheet_RC71_F6505::~CWorksheet_RC71_F6505() = default;

int CWorksheet_RC71_F6505::CalcWorkSheetData() {
    if (auto *rc71 = dynamic_cast<CTaxData_RC71 *>(m_pTaxData))
        return rc71->CalculateF6505();
    return 0;
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_CWORKSHEET_RC71_F6505, CTaxData_RC71);
