#include "kv_federal/forms/credits/t1a/taxform_t1a.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t1a/taxdata_t1a.h"

namespace {
constexpr UINT IDD_TAXFORM_T1A_PART1 = 241;
constexpr UINT IDD_TAXFORM_T1A_PART2 = 242;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 24;
constexpr int kAlignLeft = 0;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1A_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1A_Part1, CTaxData_T1A);
BEGIN_MESSAGE_MAP(CTaxForm_T1A_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1A_Part1::CTaxForm_T1A_Part1()
    : CTaxFormView(IDD_TAXFORM_T1A_PART1),
      m_stc10207(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft) {}

CTaxForm_T1A_Part1::~CTaxForm_T1A_Part1() = default;

void CTaxForm_T1A_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10207, m_stc10207);
}

void CTaxForm_T1A_Part1::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

IMPLEMENT_DYNCREATE(CTaxForm_T1A_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1A_Part2, CTaxData_T1A);
BEGIN_MESSAGE_MAP(CTaxForm_T1A_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1A_Part2::CTaxForm_T1A_Part2()
    : CTaxFormView(IDD_TAXFORM_T1A_PART2),
      m_stc10208(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft),
      m_stc10209(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft),
      m_stc10210(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft),
      m_stc10211(0, kHeadingBackground, kHeadingHeight, false, kAlignLeft) {}

CTaxForm_T1A_Part2::~CTaxForm_T1A_Part2() = default;

void CTaxForm_T1A_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10208, m_stc10208);
    DDX_Control(pDX, 10209, m_stc10209);
    DDX_Control(pDX, 10210, m_stc10210);
    DDX_Control(pDX, 10211, m_stc10211);
}

void CTaxForm_T1A_Part2::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1A_PART1, CTaxData_T1A);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1A_PART2, CTaxData_T1A);
