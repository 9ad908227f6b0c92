#include "kv_federal/slips/t4ps/taxform_t4ps.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t4ps/taxdata_slip_t4ps.h"

namespace {
constexpr UINT IDD_TAXFORM_SLIP_T4PS_TAB1 = 486;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_Slip_T4PS_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Slip_T4PS_tab1, TaxData_Slip_T4PS);
KV_TEMPLATE_FORM(IDD_TAXFORM_SLIP_T4PS_TAB1, TaxData_Slip_T4PS);
BEGIN_MESSAGE_MAP(TaxForm_Slip_T4PS_tab1, CTaxFormView)
ON_BN_CLICKED(5442, OnBtnDelSlip)
END_MESSAGE_MAP()

TaxForm_Slip_T4PS_tab1::TaxForm_Slip_T4PS_tab1()
    : CTaxFormView(IDD_TAXFORM_SLIP_T4PS_TAB1), m_stc5443(0, m_clrBackground, 18, true, 0) {}

TaxForm_Slip_T4PS_tab1::~TaxForm_Slip_T4PS_tab1() = default;

void TaxForm_Slip_T4PS_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5443, m_stc5443);
}
