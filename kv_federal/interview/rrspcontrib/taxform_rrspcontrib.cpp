#include "kv_federal/interview/rrspcontrib/taxform_rrspcontrib.h"

#include "kv_control/pagerows.h"
#include "kv_federal/interview/rrspcontrib/taxdata_rrspcontrib.h"

IMPLEMENT_DYNCREATE(TaxForm_RRSPContrib_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_RRSPContrib_tab1, TaxData_RRSPContrib);

BEGIN_MESSAGE_MAP(TaxForm_RRSPContrib_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_RRSPCONTRIB_TAB1 = 498;
} // namespace

TaxForm_RRSPContrib_tab1::TaxForm_RRSPContrib_tab1()
    : CTaxFormView(IDD_TAXFORM_RRSPCONTRIB_TAB1), m_stc5445(0, m_clrBackground, 14, true, 0),
      m_stc5451(0, m_clrBackground, 14, true, 0), m_stc5452(0, m_clrBackground, 14, true, 0),
      m_stc5454(0, m_clrBackground, 14, true, 0) {}

TaxForm_RRSPContrib_tab1::~TaxForm_RRSPContrib_tab1() = default;

void TaxForm_RRSPContrib_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5445, m_stc5445);
    DDX_Control(pDX, 5451, m_stc5451);
    DDX_Control(pDX, 5452, m_stc5452);
    DDX_Control(pDX, 5454, m_stc5454);
}

// The rows of the template bind every control; nothing is left for the page.
void TaxForm_RRSPContrib_tab1::AssociateFormData() {}

void TaxForm_RRSPContrib_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_RRSPContrib_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

// The form the rows of this page's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RRSPCONTRIB_TAB1, TaxData_RRSPContrib);
