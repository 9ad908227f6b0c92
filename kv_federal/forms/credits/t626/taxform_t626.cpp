#include "kv_federal/forms/credits/t626/taxform_t626.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t626/taxdata_t626.h"

IMPLEMENT_DYNCREATE(TaxForm_T626_New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T626_New_tab1, TaxData_T626_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T626_NEW_TAB1, TaxData_T626_New);
BEGIN_MESSAGE_MAP(TaxForm_T626_New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T626_New_tab1::TaxForm_T626_New_tab1()
    : CTaxFormView(IDD_TAXFORM_T626_NEW_TAB1), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11333(0, m_clrBackground, 14, true, 0), m_stc11338(0, m_clrBackground, 14, true, 0),
      m_stc11341(0, m_clrBackground, 14, true, 0), m_stc11344(0, m_clrBackground, 14, true, 0),
      m_stc11354(0, m_clrBackground, 14, true, 0) {}

TaxForm_T626_New_tab1::~TaxForm_T626_New_tab1() = default;

void TaxForm_T626_New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11333, m_stc11333);
    DDX_Control(pDX, 11338, m_stc11338);
    DDX_Control(pDX, 11341, m_stc11341);
    DDX_Control(pDX, 11344, m_stc11344);
    DDX_Control(pDX, 11354, m_stc11354);
}

void TaxForm_T626_New_tab1::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void TaxForm_T626_New_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T626_New_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

IMPLEMENT_DYNCREATE(TaxForm_T626_New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T626_New_tab2, TaxData_T626_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T626_NEW_TAB2, TaxData_T626_New);
BEGIN_MESSAGE_MAP(TaxForm_T626_New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T626_New_tab2::TaxForm_T626_New_tab2()
    : CTaxFormView(IDD_TAXFORM_T626_NEW_TAB2), m_stc11367(0, m_clrBackground, 18, true, 0),
      m_stc11368(0, m_clrBackground, 14, true, 0), m_stc11372(0, m_clrBackground, 14, true, 0),
      m_stc11383(0, m_clrBackground, 14, true, 0) {}

TaxForm_T626_New_tab2::~TaxForm_T626_New_tab2() = default;

void TaxForm_T626_New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11367, m_stc11367);
    DDX_Control(pDX, 11368, m_stc11368);
    DDX_Control(pDX, 11372, m_stc11372);
    DDX_Control(pDX, 11383, m_stc11383);
}

void TaxForm_T626_New_tab2::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void TaxForm_T626_New_tab2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T626_New_tab2::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}
