#include "kv_federal/slips/t4ap/taxform_t4ap.h"

#include "kv_control/pagerows.h"
#include "kv_federal/slips/t4ap/slipdata_t4ap.h"

namespace {
constexpr UINT IDD_CTAXSLIP_T4AP = 422;
// The information texts of the computed copies.
const KV_INFOROW kInfo[] = {{5154, 62859}};
} // namespace

IMPLEMENT_DYNCREATE(CTaxSlip_T4AP, CTaxFormView)
KV_PAGE_FORM(CTaxSlip_T4AP, CSlipData_T4AP);
KV_TEMPLATE_FORM(IDD_CTAXSLIP_T4AP, CSlipData_T4AP);
BEGIN_MESSAGE_MAP(CTaxSlip_T4AP, CTaxFormView)
END_MESSAGE_MAP()

CTaxSlip_T4AP::CTaxSlip_T4AP() : CTaxFormView(IDD_CTAXSLIP_T4AP) {
    m_rowControls.AddInfoTexts(*this, kInfo, static_cast<int>(sizeof(kInfo) / sizeof(kInfo[0])));
}

CTaxSlip_T4AP::~CTaxSlip_T4AP() = default;

void CTaxSlip_T4AP::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}
