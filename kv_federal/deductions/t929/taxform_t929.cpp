#include "kv_federal/deductions/t929/taxform_t929.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t929/taxdata_t929.h"

IMPLEMENT_DYNCREATE(CTaxForm_T929, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T929, CTaxData_T929);

BEGIN_MESSAGE_MAP(CTaxForm_T929, CTaxFormView)
END_MESSAGE_MAP()

// The bindings are the rows of the page's template (dialogs_t929.cpp).
CTaxForm_T929::CTaxForm_T929()
    : CTaxFormView(224), m_stc10265(0, RGB(197, 225, 255), 16, true, 0),
      m_stc10266(0, RGB(197, 225, 255), 16, true, 0) {}

CTaxForm_T929::~CTaxForm_T929() = default;

void CTaxForm_T929::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10265, m_stc10265);
    DDX_Control(pDX, 10266, m_stc10266);
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(224, CTaxData_T929);
