#include "kv_federal/slips/t4rsp/taxform_t4rsp.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t4rsp/taxdata_slip_t4rsp.h"

namespace {
constexpr UINT IDD_TAXFORM_SLIP_T4RSP_TAB1 = 487;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_Slip_T4RSP_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Slip_T4RSP_tab1, TaxData_Slip_T4RSP);
KV_TEMPLATE_FORM(IDD_TAXFORM_SLIP_T4RSP_TAB1, TaxData_Slip_T4RSP);
BEGIN_MESSAGE_MAP(TaxForm_Slip_T4RSP_tab1, CTaxFormView)
ON_BN_CLICKED(5445, OnBtnDelSlip)
END_MESSAGE_MAP()

TaxForm_Slip_T4RSP_tab1::TaxForm_Slip_T4RSP_tab1()
    : CTaxFormView(IDD_TAXFORM_SLIP_T4RSP_TAB1), m_stc5446(0, m_clrBackground, 18, true, 0) {}

TaxForm_Slip_T4RSP_tab1::~TaxForm_Slip_T4RSP_tab1() = default;

void TaxForm_Slip_T4RSP_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5446, m_stc5446);
}
