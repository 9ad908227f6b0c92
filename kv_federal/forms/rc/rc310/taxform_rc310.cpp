#include "kv_federal/forms/rc/rc310/taxform_rc310.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc310/taxdata_rc310.h"

namespace {
constexpr UINT IDD_TAXFORM_RC310 = 306;
// The headings of Part B: black on light blue.
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_RC310, CTaxFormView)
KV_PAGE_FORM(CTaxForm_RC310, CTaxData_RC310);
BEGIN_MESSAGE_MAP(CTaxForm_RC310, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_RC310::CTaxForm_RC310()
    : CTaxFormView(IDD_TAXFORM_RC310), m_stc11313(0, kHeadingBackground, 14, true, 0),
      m_stc11314(0, kHeadingBackground, 14, true, 0), m_stc11315(0, kHeadingBackground, 14, true, 0),
      m_stc11316(0, kHeadingBackground, 14, true, 0) {}
CTaxForm_RC310::~CTaxForm_RC310() = default;

void CTaxForm_RC310::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11313, m_stc11313);
    DDX_Control(pDX, 11314, m_stc11314);
    DDX_Control(pDX, 11315, m_stc11315);
    DDX_Control(pDX, 11316, m_stc11316);
}

void CTaxForm_RC310::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC310, CTaxData_RC310);
