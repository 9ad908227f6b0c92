#include "kv_federal/deductions/tl2/taxform_tl2.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/tl2/taxdata_tl2.h"

namespace {
constexpr UINT IDD_TAXFORM_TL2_PART1 = 260;
constexpr UINT IDD_TAXFORM_TL2_PART2 = 286;
constexpr UINT IDC_METHOD = 10085;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 16;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_TL2_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_TL2_Part1, CTaxData_TL2);
KV_TEMPLATE_FORM(IDD_TAXFORM_TL2_PART1, CTaxData_TL2);
BEGIN_MESSAGE_MAP(CTaxForm_TL2_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_TL2_Part1::CTaxForm_TL2_Part1()
    : CTaxFormView(IDD_TAXFORM_TL2_PART1), m_stcPart1(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPart2A(0, kHeadingBackground, kHeadingHeight, true, 0) {}

CTaxForm_TL2_Part1::~CTaxForm_TL2_Part1() = default;

void CTaxForm_TL2_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10191, m_stcPart1);
    DDX_Control(pDX, 10192, m_stcPart2A);
}

void CTaxForm_TL2_Part1::AssociateFormData() {
    // The rows bind every edit; the method group is held by the page's own member.
    auto *t = dynamic_cast<CTaxData_TL2 *>(m_pTaxData);
    if (t == nullptr)
        return;
    BindRadio(IDC_METHOD, m_nMethod, t->fld_method);
}

IMPLEMENT_DYNCREATE(CTaxForm_TL2_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_TL2_Part2, CTaxData_TL2);
KV_TEMPLATE_FORM(IDD_TAXFORM_TL2_PART2, CTaxData_TL2);
BEGIN_MESSAGE_MAP(CTaxForm_TL2_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_TL2_Part2::CTaxForm_TL2_Part2()
    : CTaxFormView(IDD_TAXFORM_TL2_PART2), m_stcPart2B(0, kHeadingBackground, kHeadingHeight, true, 0) {}

CTaxForm_TL2_Part2::~CTaxForm_TL2_Part2() = default;

void CTaxForm_TL2_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10192, m_stcPart2B);
}

void CTaxForm_TL2_Part2::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}
