#include "kv_federal/slips/t4aoas/taxform_t4aoas.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t4aoas/slipdata_t4aoas.h"

namespace {
constexpr UINT IDD_CTAXSLIP_T4AOAS = 427;
} // namespace

IMPLEMENT_DYNCREATE(CTaxSlip_T4AOAS, CTaxFormView)
KV_PAGE_FORM(CTaxSlip_T4AOAS, CSlipData_T4AOAS);
KV_TEMPLATE_FORM(IDD_CTAXSLIP_T4AOAS, CSlipData_T4AOAS);
BEGIN_MESSAGE_MAP(CTaxSlip_T4AOAS, CTaxFormView)
END_MESSAGE_MAP()

CTaxSlip_T4AOAS::CTaxSlip_T4AOAS() : CTaxFormView(IDD_CTAXSLIP_T4AOAS) {}

CTaxSlip_T4AOAS::~CTaxSlip_T4AOAS() = default;

void CTaxSlip_T4AOAS::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}
