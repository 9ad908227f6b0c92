#include "kv_federal/schedules/sch12/taxform_sch12.h"

#include "kv_control/pagerows.h"
#include "kv_federal/schedules/sch12/taxdata_sch12.h"

IMPLEMENT_DYNCREATE(CTaxForm_Schedule12_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_Schedule12_Part1, CTaxData_Schedule_12);
BEGIN_MESSAGE_MAP(CTaxForm_Schedule12_Part1, CTaxFormView)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTaxForm_Schedule12_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_Schedule12_Part2, CTaxData_Schedule_12);
BEGIN_MESSAGE_MAP(CTaxForm_Schedule12_Part2, CTaxFormView)
END_MESSAGE_MAP()

namespace {

constexpr UINT IDD_TAXFORM_SCHEDULE12_PART1 = 294;
constexpr UINT IDD_TAXFORM_SCHEDULE12_PART2 = 304;
constexpr UINT IDC_HOME_RENOVATION_LABEL = 5890;
constexpr UINT IDC_TOTAL_EXPENSES_LABEL = 5899;
const COLORREF kHeadingBackground = RGB(197, 225, 255);

} // namespace

CTaxForm_Schedule12_Part1::CTaxForm_Schedule12_Part1() : CTaxFormView(IDD_TAXFORM_SCHEDULE12_PART1) {}

CTaxForm_Schedule12_Part1::~CTaxForm_Schedule12_Part1() = default;

// Nothing of its own to exchange: the page base's exchange, shared by every such page.
void CTaxForm_Schedule12_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxSlipPageBase::ExchangeAsPageBase(this, pDX);
}

// The rows of the page's template bind themselves (CTaxFormView): entry k's five columns are
// numbered from 10876 + 5k upward.
void CTaxForm_Schedule12_Part1::AssociateFormData() {}

CTaxForm_Schedule12_Part2::CTaxForm_Schedule12_Part2()
    : CTaxFormView(IDD_TAXFORM_SCHEDULE12_PART2), m_stcHomeRenovation(0, kHeadingBackground, 14, true, 0),
      m_stcTotalExpenses(0, kHeadingBackground, 14, true, 0) {}

CTaxForm_Schedule12_Part2::~CTaxForm_Schedule12_Part2() = default;

void CTaxForm_Schedule12_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOME_RENOVATION_LABEL, m_stcHomeRenovation);
    DDX_Control(pDX, IDC_TOTAL_EXPENSES_LABEL, m_stcTotalExpenses);
}

// The rows of the page's template bind themselves (CTaxFormView); the rows of entries 21, 23, 25,
// 27, 29 and 31 are numbered from right to left on the template.
void CTaxForm_Schedule12_Part2::AssociateFormData() {}

// The forms the rows of the pages' templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_SCHEDULE12_PART1, CTaxData_Schedule_12);
KV_TEMPLATE_FORM(IDD_TAXFORM_SCHEDULE12_PART2, CTaxData_Schedule_12);
