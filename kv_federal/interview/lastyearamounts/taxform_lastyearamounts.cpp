#include "kv_federal/interview/lastyearamounts/taxform_lastyearamounts.h"

#include "kv_control/pagerows.h"
#include "kv_federal/interview/lastyearamounts/taxdata_lastyearamounts.h"

IMPLEMENT_DYNCREATE(TaxForm_LastYearAmounts_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_LastYearAmounts_tab1, TaxData_LastYearAmounts);

BEGIN_MESSAGE_MAP(TaxForm_LastYearAmounts_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_LASTYEARAMOUNTS_TAB1 = 495;
} // namespace

TaxForm_LastYearAmounts_tab1::TaxForm_LastYearAmounts_tab1()
    : CTaxFormView(IDD_TAXFORM_LASTYEARAMOUNTS_TAB1), m_stc5445(0, m_clrBackground, 16, true, 0),
      m_stc5446(0, m_clrBackground, 14, true, 0), m_stc5447(0, m_clrBackground, 14, true, 0),
      m_stc5449(0, m_clrBackground, 14, true, 0), m_stc5453(0, m_clrBackground, 14, true, 0),
      m_stc5456(0, m_clrBackground, 14, true, 0), m_stc5459(0, m_clrBackground, 14, true, 0) {}

TaxForm_LastYearAmounts_tab1::~TaxForm_LastYearAmounts_tab1() = default;

void TaxForm_LastYearAmounts_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5445, m_stc5445);
    DDX_Control(pDX, 5446, m_stc5446);
    DDX_Control(pDX, 5447, m_stc5447);
    DDX_Control(pDX, 5449, m_stc5449);
    DDX_Control(pDX, 5453, m_stc5453);
    DDX_Control(pDX, 5456, m_stc5456);
    DDX_Control(pDX, 5459, m_stc5459);
}

// The rows of the template bind every control; nothing is left for the page.
void TaxForm_LastYearAmounts_tab1::AssociateFormData() {}

void TaxForm_LastYearAmounts_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_LastYearAmounts_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

// The form the rows of this page's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_LASTYEARAMOUNTS_TAB1, TaxData_LastYearAmounts);
