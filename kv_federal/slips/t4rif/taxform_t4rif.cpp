#include "kv_federal/slips/t4rif/taxform_t4rif.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t4rif/slipdata_t4rif.h"

namespace {
constexpr UINT IDD_CTAXSLIP_T4RIF = 441;
} // namespace

IMPLEMENT_DYNCREATE(CTaxSlip_T4RIF, CTaxFormView)
KV_PAGE_FORM(CTaxSlip_T4RIF, CSlipData_T4RIF);
KV_TEMPLATE_FORM(IDD_CTAXSLIP_T4RIF, CSlipData_T4RIF);
BEGIN_MESSAGE_MAP(CTaxSlip_T4RIF, CTaxFormView)
END_MESSAGE_MAP()

CTaxSlip_T4RIF::CTaxSlip_T4RIF() : CTaxFormView(IDD_CTAXSLIP_T4RIF) {}

CTaxSlip_T4RIF::~CTaxSlip_T4RIF() = default;

void CTaxSlip_T4RIF::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}
