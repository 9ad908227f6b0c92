#include "kv_federal/deductions/t2017/taxform_t2017.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t2017/taxdata_t2017.h"

IMPLEMENT_DYNCREATE(TaxForm_T2017New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2017New_tab1, TaxData_T2017New);

BEGIN_MESSAGE_MAP(TaxForm_T2017New_tab1, CTaxFormView)
END_MESSAGE_MAP()

// The bindings are the rows of the page's template (dialogs_t2017.cpp).
TaxForm_T2017New_tab1::TaxForm_T2017New_tab1()
    : CTaxFormView(368), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11331(0, m_clrBackground, 16, true, 0), m_stc11340(0, m_clrBackground, 16, true, 0),
      m_stc11350(0, m_clrBackground, 16, true, 0), m_stc11355(0, m_clrBackground, 16, true, 0),
      m_stc11361(0, m_clrBackground, 18, true, 0) {}

TaxForm_T2017New_tab1::~TaxForm_T2017New_tab1() = default;

void TaxForm_T2017New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11331, m_stc11331);
    DDX_Control(pDX, 11340, m_stc11340);
    DDX_Control(pDX, 11350, m_stc11350);
    DDX_Control(pDX, 11355, m_stc11355);
    DDX_Control(pDX, 11361, m_stc11361);
}

// The form the rows of this file's template are keyed to.
KV_TEMPLATE_FORM(368, TaxData_T2017New);
