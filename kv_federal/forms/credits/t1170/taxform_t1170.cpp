#include "kv_federal/forms/credits/t1170/taxform_t1170.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t1170/taxdata_t1170.h"

namespace {
constexpr UINT IDD_TAXFORM_T1170 = 277;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kTitleHeight = 24;
constexpr int kSectionHeight = 16;
constexpr int kAlignLeft = 0;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1170, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1170, CTaxData_T1170);
BEGIN_MESSAGE_MAP(CTaxForm_T1170, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1170::CTaxForm_T1170()
    : CTaxFormView(IDD_TAXFORM_T1170), m_stc10850(0, kHeadingBackground, kTitleHeight, false, kAlignLeft),
      m_stc10851(0, kHeadingBackground, kSectionHeight, true, kAlignLeft),
      m_stc10852(0, kHeadingBackground, kSectionHeight, true, kAlignLeft) {}

CTaxForm_T1170::~CTaxForm_T1170() = default;

void CTaxForm_T1170::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10850, m_stc10850);
    DDX_Control(pDX, 10851, m_stc10851);
    DDX_Control(pDX, 10852, m_stc10852);
}

void CTaxForm_T1170::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1170, CTaxData_T1170);
