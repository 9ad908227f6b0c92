#include "kv_federal/forms/rc/rc359/taxform_rc359.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc359/taxdata_rc359.h"

namespace {
constexpr UINT IDD_TAXFORM_RC359 = 319;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_RC359_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_RC359_tab1, TaxData_RC359);
BEGIN_MESSAGE_MAP(TaxForm_RC359_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_RC359_tab1::TaxForm_RC359_tab1()
    : CTaxFormView(IDD_TAXFORM_RC359), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11337(0, m_clrBackground, 14, true, 1), m_stc11339(0, m_clrBackground, 18, true, 0),
      m_stc11342(0, m_clrBackground, 14, true, 0) {}
TaxForm_RC359_tab1::~TaxForm_RC359_tab1() = default;

void TaxForm_RC359_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11337, m_stc11337);
    DDX_Control(pDX, 11339, m_stc11339);
    DDX_Control(pDX, 11342, m_stc11342);
}

void TaxForm_RC359_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

void TaxForm_RC359_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_RC359_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC359, TaxData_RC359);
