#include "kv_federal/slips/t5013/taxform_t5013.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t5013/taxdata_slip_t5013.h"

namespace {
constexpr UINT IDD_TAXFORM_SLIP_T5013_TAB1 = 497;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_Slip_T5013_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Slip_T5013_tab1, TaxData_Slip_T5013);
KV_TEMPLATE_FORM(IDD_TAXFORM_SLIP_T5013_TAB1, TaxData_Slip_T5013);
BEGIN_MESSAGE_MAP(TaxForm_Slip_T5013_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Slip_T5013_tab1::TaxForm_Slip_T5013_tab1()
    : CTaxFormView(IDD_TAXFORM_SLIP_T5013_TAB1), m_stc5446(0, m_clrBackground, 18, true, 0) {}

TaxForm_Slip_T5013_tab1::~TaxForm_Slip_T5013_tab1() = default;

void TaxForm_Slip_T5013_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5446, m_stc5446);
}
