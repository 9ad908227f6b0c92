#include "kv_federal/interview/wizard_general/taxform_wizard_general.h"

#include "kv_control/pagerows.h"
#include "kv_federal/interview/wizard_general/taxdata_wizard_general.h"

IMPLEMENT_DYNCREATE(TaxForm_Wizard_General_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Wizard_General_tab1, TaxData_Wizard_General);

BEGIN_MESSAGE_MAP(TaxForm_Wizard_General_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_WIZARD_GENERAL_TAB1 = 496;
} // namespace

TaxForm_Wizard_General_tab1::TaxForm_Wizard_General_tab1()
    : CTaxFormView(IDD_TAXFORM_WIZARD_GENERAL_TAB1), m_stc5445(0, m_clrBackground, 16, true, 0),
      m_stc5456(0, m_clrBackground, 16, true, 0), m_stc5459(0, m_clrBackground, 16, true, 0) {}

TaxForm_Wizard_General_tab1::~TaxForm_Wizard_General_tab1() = default;

void TaxForm_Wizard_General_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5445, m_stc5445);
    DDX_Control(pDX, 5456, m_stc5456);
    DDX_Control(pDX, 5459, m_stc5459);
}

// The rows of the template bind every control; nothing is left for the page.
void TaxForm_Wizard_General_tab1::AssociateFormData() {}

void TaxForm_Wizard_General_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_Wizard_General_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

// The form the rows of this page's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_WIZARD_GENERAL_TAB1, TaxData_Wizard_General);
