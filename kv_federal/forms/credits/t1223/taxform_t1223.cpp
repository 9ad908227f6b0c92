#include "kv_federal/forms/credits/t1223/taxform_t1223.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t1223/taxdata_t1223.h"

namespace {
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1223_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1223_Part1, CTaxData_T1223);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1223_PART1, CTaxData_T1223);
BEGIN_MESSAGE_MAP(CTaxForm_T1223_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1223_Part1::CTaxForm_T1223_Part1()
    : CTaxFormView(IDD_TAXFORM_T1223_PART1), m_stc11289(0, kHeadingBackground, 16, true, 0) {}

CTaxForm_T1223_Part1::~CTaxForm_T1223_Part1() = default;

void CTaxForm_T1223_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11289, m_stc11289);
}

void CTaxForm_T1223_Part1::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void CTaxForm_T1223_Part1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void CTaxForm_T1223_Part1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

IMPLEMENT_DYNCREATE(CTaxForm_T1223_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1223_Part2, CTaxData_T1223);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1223_PART2, CTaxData_T1223);
BEGIN_MESSAGE_MAP(CTaxForm_T1223_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1223_Part2::CTaxForm_T1223_Part2()
    : CTaxFormView(IDD_TAXFORM_T1223_PART2), m_stc11290(0, kHeadingBackground, 16, true, 0) {}

CTaxForm_T1223_Part2::~CTaxForm_T1223_Part2() = default;

void CTaxForm_T1223_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11290, m_stc11290);
}

void CTaxForm_T1223_Part2::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void CTaxForm_T1223_Part2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void CTaxForm_T1223_Part2::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}
