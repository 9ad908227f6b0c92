#include "kv_federal/forms/credits/t1212/taxform_t1212.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t1212/taxdata_t1212.h"

namespace {
constexpr UINT IDD_TAXFORM_T1212 = 225;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1212, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1212, CTaxData_T1212);
BEGIN_MESSAGE_MAP(CTaxForm_T1212, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1212::CTaxForm_T1212() : CTaxFormView(IDD_TAXFORM_T1212) {}

CTaxForm_T1212::~CTaxForm_T1212() = default;

void CTaxForm_T1212::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1212, CTaxData_T1212);
