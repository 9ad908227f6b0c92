#include "kv_federal/forms/rc/rc267/taxform_rc267.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc267/taxdata_rc267.h"

namespace {
constexpr UINT IDD_TAXFORM_RC267 = 300;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_RC267, CTaxFormView)
KV_PAGE_FORM(CTaxForm_RC267, CTaxData_RC267);
BEGIN_MESSAGE_MAP(CTaxForm_RC267, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_RC267::CTaxForm_RC267() : CTaxFormView(IDD_TAXFORM_RC267) {}
CTaxForm_RC267::~CTaxForm_RC267() = default;

void CTaxForm_RC267::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

void CTaxForm_RC267::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC267, CTaxData_RC267);
