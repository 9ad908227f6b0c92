#include "kv_federal/forms/rc/rc269/taxform_rc269.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/rc/rc269/taxdata_rc269.h"

namespace {
constexpr UINT IDD_TAXFORM_RC269_PART1 = 301;
constexpr UINT IDD_TAXFORM_RC269_PART2 = 302;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_RC269_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_RC269_Part1, CTaxData_RC269);
BEGIN_MESSAGE_MAP(CTaxForm_RC269_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_RC269_Part1::CTaxForm_RC269_Part1() : CTaxFormView(IDD_TAXFORM_RC269_PART1) {}
CTaxForm_RC269_Part1::~CTaxForm_RC269_Part1() = default;

void CTaxForm_RC269_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

void CTaxForm_RC269_Part1::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

IMPLEMENT_DYNCREATE(CTaxForm_RC269_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_RC269_Part2, CTaxData_RC269);
BEGIN_MESSAGE_MAP(CTaxForm_RC269_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_RC269_Part2::CTaxForm_RC269_Part2() : CTaxFormView(IDD_TAXFORM_RC269_PART2) {}
CTaxForm_RC269_Part2::~CTaxForm_RC269_Part2() = default;

void CTaxForm_RC269_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
}

void CTaxForm_RC269_Part2::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_RC269_PART1, CTaxData_RC269);
KV_TEMPLATE_FORM(IDD_TAXFORM_RC269_PART2, CTaxData_RC269);
