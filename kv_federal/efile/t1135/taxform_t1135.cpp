#include "kv_federal/efile/t1135/taxform_t1135.h"

#include "kv_control/pagerows.h"
#include "kv_federal/efile/t1135/taxdata_t1135.h"

namespace {
constexpr UINT IDD_TAXFORM_T1135_TAB1 = 356;
constexpr UINT IDD_TAXFORM_T1135_TAB2 = 357;
constexpr UINT IDD_TAXFORM_T1135_TAB3 = 386;
constexpr UINT IDC_T1135_PROVINCE = 11343;
constexpr UINT IDC_T1135_TO_DATE = 11347;
constexpr int kHeadingHeight = 16;
constexpr int kCategoryHeadingHeight = 14;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T1135New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T1135New_tab1, TaxData_T1135New);
BEGIN_MESSAGE_MAP(TaxForm_T1135New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T1135New_tab1::TaxForm_T1135New_tab1()
    : CTaxFormView(IDD_TAXFORM_T1135_TAB1), m_stc11333(0, m_clrBackground, kHeadingHeight, true, 0),
      m_stc11348(0, m_clrBackground, kHeadingHeight, true, 0),
      m_stc11367(0, m_clrBackground, kCategoryHeadingHeight, true, 0),
      m_stc11450(0, m_clrBackground, kCategoryHeadingHeight, true, 0),
      m_stc11646(0, m_clrBackground, kCategoryHeadingHeight, true, 0), m_dtTo(1) {}
TaxForm_T1135New_tab1::~TaxForm_T1135New_tab1() = default;

void TaxForm_T1135New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11333, m_stc11333);
    DDX_Control(pDX, 11348, m_stc11348);
    DDX_Control(pDX, 11367, m_stc11367);
    DDX_Control(pDX, 11450, m_stc11450);
    DDX_Control(pDX, 11646, m_stc11646);
    DDX_Control(pDX, IDC_T1135_PROVINCE, m_cmbProv);
}

void TaxForm_T1135New_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves (CTaxFormView); the end of the period is in
    // the second date pair, and the province list holds one entry per province number from 0.
    auto *form = dynamic_cast<TaxData_T1135New *>(m_pTaxData);
    if (!form)
        return;
    m_cmbProv.LoadProvs();
    m_mapIDToDateEdit2.SetAt(IDC_T1135_TO_DATE, &m_dtTo);
    m_mapDateFieldToDateEdit2.SetAt(&form->fld_todate, &m_dtTo);
}

void TaxForm_T1135New_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    if (auto *form = dynamic_cast<TaxData_T1135New *>(m_pTaxData))
        if (m_cmbProv.GetSafeHwnd() != nullptr)
            m_cmbProv.SetCurSel(form->fld_iProv.m_nValue);
}

void TaxForm_T1135New_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
    if (auto *form = dynamic_cast<TaxData_T1135New *>(m_pTaxData))
        if (m_cmbProv.GetSafeHwnd() != nullptr)
            form->fld_iProv = m_cmbProv.GetCurSel();
}

IMPLEMENT_DYNCREATE(TaxForm_T1135New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T1135New_tab2, TaxData_T1135New);
BEGIN_MESSAGE_MAP(TaxForm_T1135New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T1135New_tab2::TaxForm_T1135New_tab2()
    : CTaxFormView(IDD_TAXFORM_T1135_TAB2), m_stc11698(0, m_clrBackground, kCategoryHeadingHeight, true, 0),
      m_stc11759(0, m_clrBackground, kCategoryHeadingHeight, true, 0),
      m_stc11859(0, m_clrBackground, kCategoryHeadingHeight, true, 0) {}
TaxForm_T1135New_tab2::~TaxForm_T1135New_tab2() = default;

void TaxForm_T1135New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11698, m_stc11698);
    DDX_Control(pDX, 11759, m_stc11759);
    DDX_Control(pDX, 11859, m_stc11859);
}

void TaxForm_T1135New_tab2::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

IMPLEMENT_DYNCREATE(TaxForm_T1135New_tab3, CTaxFormView)
KV_PAGE_FORM(TaxForm_T1135New_tab3, TaxData_T1135New);
BEGIN_MESSAGE_MAP(TaxForm_T1135New_tab3, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T1135New_tab3::TaxForm_T1135New_tab3()
    : CTaxFormView(IDD_TAXFORM_T1135_TAB3), m_stc11959(0, m_clrBackground, kCategoryHeadingHeight, true, 0),
      m_stc12107(0, m_clrBackground, kHeadingHeight, true, 0) {}
TaxForm_T1135New_tab3::~TaxForm_T1135New_tab3() = default;

void TaxForm_T1135New_tab3::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11959, m_stc11959);
    DDX_Control(pDX, 12107, m_stc12107);
}

void TaxForm_T1135New_tab3::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_T1135_TAB1, TaxData_T1135New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1135_TAB2, TaxData_T1135New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1135_TAB3, TaxData_T1135New);
