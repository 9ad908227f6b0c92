#include "kv_federal/forms/credits/t936/taxform_t936.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t936/taxdata_t936.h"

namespace {
constexpr UINT IDD_TAXFORM_T936_PART1 = 227;
constexpr UINT IDD_TAXFORM_T936_PART2 = 228;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 16;
constexpr int kAlignLeft = 0;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T936_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T936_Part1, CTaxData_T936);
BEGIN_MESSAGE_MAP(CTaxForm_T936_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T936_Part1::CTaxForm_T936_Part1()
    : CTaxFormView(IDD_TAXFORM_T936_PART1),
      m_stc5203(0, kHeadingBackground, kHeadingHeight, true, kAlignLeft),
      m_stc5565(0, kHeadingBackground, kHeadingHeight, true, kAlignLeft) {}

CTaxForm_T936_Part1::~CTaxForm_T936_Part1() = default;

void CTaxForm_T936_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5203, m_stc5203);
    DDX_Control(pDX, 5565, m_stc5565);
}

void CTaxForm_T936_Part1::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

IMPLEMENT_DYNCREATE(CTaxForm_T936_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T936_Part2, CTaxData_T936);
BEGIN_MESSAGE_MAP(CTaxForm_T936_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T936_Part2::CTaxForm_T936_Part2()
    : CTaxFormView(IDD_TAXFORM_T936_PART2),
      m_stc5218(0, kHeadingBackground, kHeadingHeight, true, kAlignLeft),
      m_stc5582(0, kHeadingBackground, kHeadingHeight, true, kAlignLeft) {}

CTaxForm_T936_Part2::~CTaxForm_T936_Part2() = default;

void CTaxForm_T936_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5218, m_stc5218);
    DDX_Control(pDX, 5582, m_stc5582);
}

void CTaxForm_T936_Part2::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T936_PART1, CTaxData_T936);
KV_TEMPLATE_FORM(IDD_TAXFORM_T936_PART2, CTaxData_T936);
