#include "kv_federal/forms/rc/rc268/taxform_rc268.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc268/taxdata_rc268.h"

namespace {
constexpr UINT IDD_TAXFORM_RC268 = 299;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_RC268, CTaxFormView)
KV_PAGE_FORM(CTaxForm_RC268, CTaxData_RC268);
BEGIN_MESSAGE_MAP(CTaxForm_RC268, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_RC268::CTaxForm_RC268() : CTaxFormView(IDD_TAXFORM_RC268) {}
CTaxForm_RC268::~CTaxForm_RC268() = default;

void CTaxForm_RC268::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

void CTaxForm_RC268::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC268, CTaxData_RC268);
