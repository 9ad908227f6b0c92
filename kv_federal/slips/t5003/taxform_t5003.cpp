#include "kv_federal/slips/t5003/taxform_t5003.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t5003/slipdata_t5003.h"

namespace {
constexpr UINT IDD_CTAXSLIP_T5003 = 435;
} // namespace

IMPLEMENT_DYNCREATE(CTaxSlip_T5003, CTaxFormView)
KV_PAGE_FORM(CTaxSlip_T5003, CSlipData_T5003);
KV_TEMPLATE_FORM(IDD_CTAXSLIP_T5003, CSlipData_T5003);
BEGIN_MESSAGE_MAP(CTaxSlip_T5003, CTaxFormView)
END_MESSAGE_MAP()

CTaxSlip_T5003::CTaxSlip_T5003() : CTaxFormView(IDD_CTAXSLIP_T5003) {}

CTaxSlip_T5003::~CTaxSlip_T5003() = default;

void CTaxSlip_T5003::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}
