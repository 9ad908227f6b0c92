#include "kv_federal/slips/t4arca/taxform_t4arca.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t4arca/taxdata_slip_t4arca.h"

namespace {
constexpr UINT IDD_TAXFORM_SLIP_T4ARCA_TAB1 = 493;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_Slip_T4ARCA_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Slip_T4ARCA_tab1, TaxData_Slip_T4ARCA);
KV_TEMPLATE_FORM(IDD_TAXFORM_SLIP_T4ARCA_TAB1, TaxData_Slip_T4ARCA);
BEGIN_MESSAGE_MAP(TaxForm_Slip_T4ARCA_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Slip_T4ARCA_tab1::TaxForm_Slip_T4ARCA_tab1()
    : CTaxFormView(IDD_TAXFORM_SLIP_T4ARCA_TAB1), m_stc5443(0, m_clrBackground, 18, true, 0) {}

TaxForm_Slip_T4ARCA_tab1::~TaxForm_Slip_T4ARCA_tab1() = default;

void TaxForm_Slip_T4ARCA_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5443, m_stc5443);
}
