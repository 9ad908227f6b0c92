// The farm capital cost allowance pages of Statement A.
#include "kv_federal/agri/t1163/taxform_t1175.h"

#include "kv_control/pagerows.h"
#include "kv_federal/agri/t1163/taxdata_t1163.h"

IMPLEMENT_DYNCREATE(CTaxForm_T1175_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1175_Part1, CTaxData_T1163);
IMPLEMENT_DYNCREATE(CTaxForm_T1175_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1175_Part2, CTaxData_T1163);

BEGIN_MESSAGE_MAP(CTaxForm_T1175_Part1, CTaxFormView)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTaxForm_T1175_Part2, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_T1175_PART1 = 123;
constexpr UINT IDD_TAXFORM_T1175_PART2 = 124;
} // namespace

CTaxForm_T1175_Part1::CTaxForm_T1175_Part1() : CTaxFormView(IDD_TAXFORM_T1175_PART1) {}

CTaxForm_T1175_Part1::~CTaxForm_T1175_Part1() = default;

void CTaxForm_T1175_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

CTaxForm_T1175_Part2::CTaxForm_T1175_Part2() : CTaxFormView(IDD_TAXFORM_T1175_PART2) {}

CTaxForm_T1175_Part2::~CTaxForm_T1175_Part2() = default;

void CTaxForm_T1175_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

// The form the rows of the pages' templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_T1175_PART1, CTaxData_T1163);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1175_PART2, CTaxData_T1163);
