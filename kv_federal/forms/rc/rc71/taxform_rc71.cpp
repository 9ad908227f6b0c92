#include "kv_federal/forms/rc/rc71/taxform_rc71.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/forms/rc/rc71/rc71_worksheet.h"
#include "kv_federal/forms/rc/rc71/taxdata_rc71.h"

namespace {
constexpr UINT IDD_TAXFORM_RC71 = 251;
constexpr UINT kWorksheetLine6505 = 6505;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_RC71, CTaxFormView)
KV_PAGE_FORM(CTaxForm_RC71, CTaxData_RC71);
BEGIN_MESSAGE_MAP(CTaxForm_RC71, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_RC71::CTaxForm_RC71() : CTaxFormView(IDD_TAXFORM_RC71) {}
CTaxForm_RC71::~CTaxForm_RC71() = default;

void CTaxForm_RC71::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

void CTaxForm_RC71::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

int CTaxForm_RC71::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    if (nWorksheet != kWorksheetLine6505)
        return 0;
    return t1pages::RunWorksheet<CWorksheet_RC71_F6505>(m_pTaxData, kWorksheetLine6505);
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC71, CTaxData_RC71);
