#include "kv_federal/forms/credits/t657/taxform_t657new.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t657/taxdata_t657new.h"

namespace {
constexpr UINT IDD_TAXFORM_T657NEW_TAB1 = 369;
constexpr UINT IDD_TAXFORM_T657NEW_TAB2 = 370;
constexpr UINT IDD_TAXFORM_T657NEW_TAB3 = 371;
constexpr int kHeadingHeight = 18;
constexpr int kAlignLeft = 0;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T657New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T657New_tab1, TaxData_T657New);
BEGIN_MESSAGE_MAP(TaxForm_T657New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T657New_tab1::TaxForm_T657New_tab1()
    : CTaxFormView(IDD_TAXFORM_T657NEW_TAB1),
      m_stc11330(0, m_clrBackground, kHeadingHeight, true, kAlignLeft) {}

TaxForm_T657New_tab1::~TaxForm_T657New_tab1() = default;

void TaxForm_T657New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
}

void TaxForm_T657New_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView); the
    // information and forward edits carry no text and no target.
}

IMPLEMENT_DYNCREATE(TaxForm_T657New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T657New_tab2, TaxData_T657New);
BEGIN_MESSAGE_MAP(TaxForm_T657New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T657New_tab2::TaxForm_T657New_tab2()
    : CTaxFormView(IDD_TAXFORM_T657NEW_TAB2),
      m_stc11376(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11377(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11392(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11393(0, m_clrBackground, kHeadingHeight, true, kAlignLeft) {}

TaxForm_T657New_tab2::~TaxForm_T657New_tab2() = default;

void TaxForm_T657New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11376, m_stc11376);
    DDX_Control(pDX, 11377, m_stc11377);
    DDX_Control(pDX, 11392, m_stc11392);
    DDX_Control(pDX, 11393, m_stc11393);
}

void TaxForm_T657New_tab2::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

IMPLEMENT_DYNCREATE(TaxForm_T657New_tab3, CTaxFormView)
KV_PAGE_FORM(TaxForm_T657New_tab3, TaxData_T657New);
BEGIN_MESSAGE_MAP(TaxForm_T657New_tab3, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T657New_tab3::TaxForm_T657New_tab3()
    : CTaxFormView(IDD_TAXFORM_T657NEW_TAB3),
      m_stc11407(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11408(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11423(0, m_clrBackground, kHeadingHeight, true, kAlignLeft) {}

TaxForm_T657New_tab3::~TaxForm_T657New_tab3() = default;

void TaxForm_T657New_tab3::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11407, m_stc11407);
    DDX_Control(pDX, 11408, m_stc11408);
    DDX_Control(pDX, 11423, m_stc11423);
}

void TaxForm_T657New_tab3::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T657NEW_TAB1, TaxData_T657New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T657NEW_TAB2, TaxData_T657New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T657NEW_TAB3, TaxData_T657New);
