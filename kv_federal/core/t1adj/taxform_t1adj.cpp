#include "kv_federal/core/t1adj/taxform_t1adj.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1adj/taxdata_t1adj.h"

IMPLEMENT_DYNCREATE(CTaxForm_T1ADJ, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1ADJ, CTaxData_T1ADJ);

BEGIN_MESSAGE_MAP(CTaxForm_T1ADJ, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_T1ADJ = 278;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 14;

} // namespace

CTaxForm_T1ADJ::CTaxForm_T1ADJ()
    : CTaxFormView(IDD_TAXFORM_T1ADJ), m_stcPartA(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartB(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartC(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartD(0, kHeadingBackground, kHeadingHeight, true, 0) {}

CTaxForm_T1ADJ::~CTaxForm_T1ADJ() = default;

void CTaxForm_T1ADJ::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10506, m_stcPartA);
    DDX_Control(pDX, 10514, m_stcPartB);
    DDX_Control(pDX, 10518, m_stcPartC);
    DDX_Control(pDX, 10560, m_stcPartD);
}

void CTaxForm_T1ADJ::AssociateFormData() {
    // The rows of the page's template, the six changed lines among them, bind themselves on its
    // own form (CTaxFormView).
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_T1ADJ, CTaxData_T1ADJ);
