#include "kv_federal/slips/t5006/taxform_t5006.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t5006/taxdata_slip_t5006.h"

namespace {
constexpr UINT IDD_TAXFORM_SLIP_T5006_TAB1 = 491;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_Slip_T5006_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Slip_T5006_tab1, TaxData_Slip_T5006);
KV_TEMPLATE_FORM(IDD_TAXFORM_SLIP_T5006_TAB1, TaxData_Slip_T5006);
BEGIN_MESSAGE_MAP(TaxForm_Slip_T5006_tab1, CTaxFormView)
ON_BN_CLICKED(5442, OnBtnDelSlip)
END_MESSAGE_MAP()

TaxForm_Slip_T5006_tab1::TaxForm_Slip_T5006_tab1()
    : CTaxFormView(IDD_TAXFORM_SLIP_T5006_TAB1), m_stc5443(0, m_clrBackground, 18, true, 0) {}

TaxForm_Slip_T5006_tab1::~TaxForm_Slip_T5006_tab1() = default;

void TaxForm_Slip_T5006_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5443, m_stc5443);
}
