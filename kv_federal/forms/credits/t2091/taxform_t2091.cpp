#include "kv_federal/forms/credits/t2091/taxform_t2091.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t2091/taxdata_t2091.h"

namespace {
constexpr UINT IDD_TAXFORM_T2091_TAB1 = 335;
constexpr UINT IDD_TAXFORM_T2091_TAB2 = 336;
constexpr int kHeadingHeight = 18;
constexpr int kLabelHeight = 14;
constexpr int kAlignLeft = 0;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T2091_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2091_tab1, TaxData_T2091);
BEGIN_MESSAGE_MAP(TaxForm_T2091_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2091_tab1::TaxForm_T2091_tab1()
    : CTaxFormView(IDD_TAXFORM_T2091_TAB1), m_stc11329(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11335(0, m_clrBackground, kHeadingHeight, true, kAlignLeft) {}

TaxForm_T2091_tab1::~TaxForm_T2091_tab1() = default;

void TaxForm_T2091_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11329, m_stc11329);
    DDX_Control(pDX, 11335, m_stc11335);
}

void TaxForm_T2091_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

IMPLEMENT_DYNCREATE(TaxForm_T2091_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2091_tab2, TaxData_T2091);
BEGIN_MESSAGE_MAP(TaxForm_T2091_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2091_tab2::TaxForm_T2091_tab2()
    : CTaxFormView(IDD_TAXFORM_T2091_TAB2), m_stc11329(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11344(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11380(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11382(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11335(0, m_clrBackground, kLabelHeight, true, kAlignLeft) {}

TaxForm_T2091_tab2::~TaxForm_T2091_tab2() = default;

void TaxForm_T2091_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11329, m_stc11329);
    DDX_Control(pDX, 11344, m_stc11344);
    DDX_Control(pDX, 11380, m_stc11380);
    DDX_Control(pDX, 11382, m_stc11382);
    DDX_Control(pDX, 11335, m_stc11335);
}

void TaxForm_T2091_tab2::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T2091_TAB1, TaxData_T2091);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2091_TAB2, TaxData_T2091);
