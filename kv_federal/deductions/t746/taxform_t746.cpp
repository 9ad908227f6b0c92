#include "kv_federal/deductions/t746/taxform_t746.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t746/taxdata_t746.h"

IMPLEMENT_DYNCREATE(CTaxForm_T746, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T746, CTaxData_T746);

BEGIN_MESSAGE_MAP(CTaxForm_T746, CTaxFormView)
END_MESSAGE_MAP()

// The bindings are the rows of the page's template (dialogs_t746.cpp).
CTaxForm_T746::CTaxForm_T746() : CTaxFormView(271) {}

CTaxForm_T746::~CTaxForm_T746() = default;

void CTaxForm_T746::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(271, CTaxData_T746);
