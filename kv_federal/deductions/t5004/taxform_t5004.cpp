#include "kv_federal/deductions/t5004/taxform_t5004.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t5004/taxdata_t5004.h"

IMPLEMENT_DYNCREATE(CTaxForm_T5004, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T5004, CTaxData_T5004);

BEGIN_MESSAGE_MAP(CTaxForm_T5004, CTaxFormView)
END_MESSAGE_MAP()

// The bindings are the rows of the page's template (dialogs_t5004.cpp).
CTaxForm_T5004::CTaxForm_T5004() : CTaxFormView(252) {}

CTaxForm_T5004::~CTaxForm_T5004() = default;

void CTaxForm_T5004::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(252, CTaxData_T5004);
