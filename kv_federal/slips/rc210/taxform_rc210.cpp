#include "kv_federal/slips/rc210/taxform_rc210.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/rc210/slipdata_rc210.h"

namespace {
constexpr UINT IDD_CTAXSLIP_RC210 = 484;
} // namespace

IMPLEMENT_DYNCREATE(CTaxSlip_RC210, CTaxFormView)
KV_PAGE_FORM(CTaxSlip_RC210, CSlipData_RC210);
KV_TEMPLATE_FORM(IDD_CTAXSLIP_RC210, CSlipData_RC210);
BEGIN_MESSAGE_MAP(CTaxSlip_RC210, CTaxFormView)
END_MESSAGE_MAP()

CTaxSlip_RC210::CTaxSlip_RC210() : CTaxFormView(IDD_CTAXSLIP_RC210) {}

CTaxSlip_RC210::~CTaxSlip_RC210() = default;

void CTaxSlip_RC210::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}
