#include "kv_federal/deductions/t2205/taxform_t2205.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t2205/taxdata_t2205.h"

IMPLEMENT_DYNCREATE(CTaxForm_T2205, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T2205, CTaxData_T2205);

BEGIN_MESSAGE_MAP(CTaxForm_T2205, CTaxFormView)
END_MESSAGE_MAP()

// The bindings are the rows of the page's template (dialogs_t2205.cpp).
CTaxForm_T2205::CTaxForm_T2205()
    : CTaxFormView(288), m_stc10678(0, RGB(197, 225, 255), 24, false, 0),
      m_stc10698(0, RGB(197, 225, 255), 24, false, 0) {}

CTaxForm_T2205::~CTaxForm_T2205() = default;

void CTaxForm_T2205::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10678, m_stc10678);
    DDX_Control(pDX, 10698, m_stc10698);
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(288, CTaxData_T2205);
