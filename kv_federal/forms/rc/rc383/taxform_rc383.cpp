#include "kv_federal/forms/rc/rc383/taxform_rc383.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc383/taxdata_rc383.h"

namespace {
constexpr UINT IDD_TAXFORM_RC383 = 351;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_RC383_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_RC383_tab1, TaxData_RC383);
BEGIN_MESSAGE_MAP(TaxForm_RC383_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_RC383_tab1::TaxForm_RC383_tab1()
    : CTaxFormView(IDD_TAXFORM_RC383), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11337(0, m_clrBackground, 14, true, 1), m_stc11339(0, m_clrBackground, 18, true, 0),
      m_stc11342(0, m_clrBackground, 14, true, 1), m_stc11344(0, m_clrBackground, 18, true, 0),
      m_stc11345(0, m_clrBackground, 14, true, 0), m_stc11347(0, m_clrBackground, 14, true, 0),
      m_stc11349(0, m_clrBackground, 14, true, 1), m_stc11350(0, m_clrBackground, 14, true, 1) {}
TaxForm_RC383_tab1::~TaxForm_RC383_tab1() = default;

void TaxForm_RC383_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11337, m_stc11337);
    DDX_Control(pDX, 11339, m_stc11339);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11344, m_stc11344);
    DDX_Control(pDX, 11345, m_stc11345);
    DDX_Control(pDX, 11347, m_stc11347);
    DDX_Control(pDX, 11349, m_stc11349);
    DDX_Control(pDX, 11350, m_stc11350);
}

void TaxForm_RC383_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

void TaxForm_RC383_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_RC383_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC383, TaxData_RC383);
