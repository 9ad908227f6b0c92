#include "kv_federal/farm/t2042/taxform_t2042.h"

#include "kv_control/pagerows.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"

namespace {
constexpr UINT IDD_TAXFORM_T2042_PART1 = 105;
constexpr UINT IDD_TAXFORM_T2042_PART2 = 106;
constexpr UINT IDD_TAXFORM_T2042_PART3 = 107;
constexpr UINT IDD_TAXFORM_T2042_PART4 = 108;
constexpr UINT IDD_TAXFORM_VEHICLE_CHARTS = 122;
constexpr UINT IDC_T2042_PARTNER_ID = 1591;
constexpr UINT IDC_T2042_GST_NUMBER = 1120;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T2042_Part1, CTaxFormView)
IMPLEMENT_DYNCREATE(CTaxForm_T2042_Part2, CTaxFormView)
IMPLEMENT_DYNCREATE(CTaxForm_T2042_Part3, CTaxFormView)
IMPLEMENT_DYNCREATE(CTaxForm_T2042_Part4, CTaxFormView)
IMPLEMENT_DYNCREATE(CTaxForm_T2042_Part5, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T2042_Part1, CTaxData_T2042);
KV_PAGE_FORM(CTaxForm_T2042_Part2, CTaxData_T2042);
KV_PAGE_FORM(CTaxForm_T2042_Part3, CTaxData_T2042);
KV_PAGE_FORM(CTaxForm_T2042_Part4, CTaxData_T2042);
KV_PAGE_FORM(CTaxForm_T2042_Part5, CTaxData_T2042);

BEGIN_MESSAGE_MAP(CTaxForm_T2042_Part1, CTaxFormView)
END_MESSAGE_MAP()
BEGIN_MESSAGE_MAP(CTaxForm_T2042_Part2, CTaxFormView)
END_MESSAGE_MAP()
BEGIN_MESSAGE_MAP(CTaxForm_T2042_Part3, CTaxFormView)
END_MESSAGE_MAP()
BEGIN_MESSAGE_MAP(CTaxForm_T2042_Part4, CTaxFormView)
END_MESSAGE_MAP()
BEGIN_MESSAGE_MAP(CTaxForm_T2042_Part5, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T2042_Part1::CTaxForm_T2042_Part1() : CTaxFormView(IDD_TAXFORM_T2042_PART1) {}
CTaxForm_T2042_Part1::~CTaxForm_T2042_Part1() = default;
void CTaxForm_T2042_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}
void CTaxForm_T2042_Part1::AssociateFormData() {
    auto *s = dynamic_cast<CTaxData_T2042 *>(m_pTaxData);
    if (!s)
        return;
    BindTyped(IDC_T2042_PARTNER_ID, m_edtPartnerID, s->fld_partnerID);
    BindTyped(IDC_T2042_GST_NUMBER, m_edtGSTNumber, s->fld_GSTNumber);
}

CTaxForm_T2042_Part2::CTaxForm_T2042_Part2() : CTaxFormView(IDD_TAXFORM_T2042_PART2) {}
CTaxForm_T2042_Part2::~CTaxForm_T2042_Part2() = default;
void CTaxForm_T2042_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

CTaxForm_T2042_Part3::CTaxForm_T2042_Part3() : CTaxFormView(IDD_TAXFORM_T2042_PART3) {}
CTaxForm_T2042_Part3::~CTaxForm_T2042_Part3() = default;
void CTaxForm_T2042_Part3::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

CTaxForm_T2042_Part4::CTaxForm_T2042_Part4() : CTaxFormView(IDD_TAXFORM_T2042_PART4) {}
CTaxForm_T2042_Part4::~CTaxForm_T2042_Part4() = default;
void CTaxForm_T2042_Part4::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

CTaxForm_T2042_Part5::CTaxForm_T2042_Part5() : CTaxFormView(IDD_TAXFORM_VEHICLE_CHARTS) {}
CTaxForm_T2042_Part5::~CTaxForm_T2042_Part5() = default;
void CTaxForm_T2042_Part5::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

// The forms the rows of these templates are keyed to (template 122: see its dialogs file).
KV_TEMPLATE_FORM(IDD_TAXFORM_T2042_PART1, CTaxData_T2042);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2042_PART2, CTaxData_T2042);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2042_PART3, CTaxData_T2042);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2042_PART4, CTaxData_T2042);
