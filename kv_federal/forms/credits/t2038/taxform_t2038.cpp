#include "kv_federal/forms/credits/t2038/taxform_t2038.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/forms/credits/t2038/t2038_worksheets.h"
#include "kv_federal/forms/credits/t2038/taxdata_t2038.h"

IMPLEMENT_DYNCREATE(TaxForm_T2038New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2038New_tab1, TaxData_T2038New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2038NEW_TAB1, TaxData_T2038New);
BEGIN_MESSAGE_MAP(TaxForm_T2038New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2038New_tab1::TaxForm_T2038New_tab1()
    : CTaxFormView(IDD_TAXFORM_T2038NEW_TAB1), m_stc11350(0, m_clrBackground, 18, true, 0),
      m_stc11361(0, m_clrBackground, 18, true, 0), m_stc11362(0, m_clrBackground, 16, true, 0),
      m_stc11366(0, m_clrBackground, 16, true, 0), m_stc11367(0, m_clrBackground, 14, true, 0),
      m_stc11388(0, m_clrBackground, 14, true, 0) {}

TaxForm_T2038New_tab1::~TaxForm_T2038New_tab1() = default;

void TaxForm_T2038New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11350, m_stc11350);
    DDX_Control(pDX, 11361, m_stc11361);
    DDX_Control(pDX, 11362, m_stc11362);
    DDX_Control(pDX, 11366, m_stc11366);
    DDX_Control(pDX, 11367, m_stc11367);
    DDX_Control(pDX, 11388, m_stc11388);
}

void TaxForm_T2038New_tab1::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void TaxForm_T2038New_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T2038New_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

IMPLEMENT_DYNCREATE(TaxForm_T2038New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2038New_tab2, TaxData_T2038New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2038NEW_TAB2, TaxData_T2038New);
BEGIN_MESSAGE_MAP(TaxForm_T2038New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2038New_tab2::TaxForm_T2038New_tab2()
    : CTaxFormView(IDD_TAXFORM_T2038NEW_TAB2), m_stc11390(0, m_clrBackground, 18, true, 0),
      m_stc11391(0, m_clrBackground, 16, true, 0), m_stc11396(0, m_clrBackground, 14, true, 0),
      m_stc11398(0, m_clrBackground, 16, true, 0), m_stc11403(0, m_clrBackground, 14, true, 0),
      m_stc11405(0, m_clrBackground, 14, true, 0), m_stc11407(0, m_clrBackground, 18, true, 0),
      m_stc11408(0, m_clrBackground, 16, true, 0), m_stc11416(0, m_clrBackground, 14, true, 0),
      m_stc11420(0, m_clrBackground, 16, true, 0), m_stc11427(0, m_clrBackground, 14, true, 0) {}

TaxForm_T2038New_tab2::~TaxForm_T2038New_tab2() = default;

void TaxForm_T2038New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11390, m_stc11390);
    DDX_Control(pDX, 11391, m_stc11391);
    DDX_Control(pDX, 11396, m_stc11396);
    DDX_Control(pDX, 11398, m_stc11398);
    DDX_Control(pDX, 11403, m_stc11403);
    DDX_Control(pDX, 11405, m_stc11405);
    DDX_Control(pDX, 11407, m_stc11407);
    DDX_Control(pDX, 11408, m_stc11408);
    DDX_Control(pDX, 11416, m_stc11416);
    DDX_Control(pDX, 11420, m_stc11420);
    DDX_Control(pDX, 11427, m_stc11427);
}

void TaxForm_T2038New_tab2::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void TaxForm_T2038New_tab2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T2038New_tab2::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

IMPLEMENT_DYNCREATE(TaxForm_T2038New_tab3, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2038New_tab3, TaxData_T2038New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2038NEW_TAB3, TaxData_T2038New);
BEGIN_MESSAGE_MAP(TaxForm_T2038New_tab3, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2038New_tab3::TaxForm_T2038New_tab3()
    : CTaxFormView(IDD_TAXFORM_T2038NEW_TAB3), m_stc11431(0, m_clrBackground, 18, true, 0),
      m_stc11432(0, m_clrBackground, 16, true, 0), m_stc11435(0, m_clrBackground, 14, true, 0),
      m_stc11437(0, m_clrBackground, 16, true, 0), m_stc11444(0, m_clrBackground, 14, true, 0),
      m_stc11447(0, m_clrBackground, 16, true, 0), m_stc11455(0, m_clrBackground, 14, true, 0),
      m_stc11457(0, m_clrBackground, 16, true, 0), m_stc11461(0, m_clrBackground, 14, true, 0),
      m_stc11463(0, m_clrBackground, 18, true, 0) {}

TaxForm_T2038New_tab3::~TaxForm_T2038New_tab3() = default;

void TaxForm_T2038New_tab3::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11431, m_stc11431);
    DDX_Control(pDX, 11432, m_stc11432);
    DDX_Control(pDX, 11435, m_stc11435);
    DDX_Control(pDX, 11437, m_stc11437);
    DDX_Control(pDX, 11444, m_stc11444);
    DDX_Control(pDX, 11447, m_stc11447);
    DDX_Control(pDX, 11455, m_stc11455);
    DDX_Control(pDX, 11457, m_stc11457);
    DDX_Control(pDX, 11461, m_stc11461);
    DDX_Control(pDX, 11463, m_stc11463);
}

void TaxForm_T2038New_tab3::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

void TaxForm_T2038New_tab3::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T2038New_tab3::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

int TaxForm_T2038New_tab1::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    if (nWorksheet != IDW_T2038_LINE6717)
        return 0;
    return t1pages::RunWorksheet<CWorkSheet_T2038_6717>(m_pTaxData, IDW_T2038_LINE6717);
}
