#include "kv_federal/forms/credits/t1172/taxform_t1172.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t1172/taxdata_t1172.h"

namespace {
constexpr UINT IDD_TAXFORM_T1172 = 226;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 24;
constexpr int kAlignLeft = 0;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1172, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1172, CTaxData_T1172);
BEGIN_MESSAGE_MAP(CTaxForm_T1172, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1172::CTaxForm_T1172()
    : CTaxFormView(IDD_TAXFORM_T1172), m_stc5191(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft),
      m_stc5202(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft),
      m_stc5201(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft) {}

CTaxForm_T1172::~CTaxForm_T1172() = default;

void CTaxForm_T1172::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5191, m_stc5191);
    DDX_Control(pDX, 5202, m_stc5202);
    DDX_Control(pDX, 5201, m_stc5201);
}

void CTaxForm_T1172::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1172, CTaxData_T1172);
