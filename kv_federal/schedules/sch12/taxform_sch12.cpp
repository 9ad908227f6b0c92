#include "kv_federal/schedules/sch12/taxform_sch12.h"

#include "kv_federal/schedules/sch12/taxdata_sch12.h"
#include "kv_control/pagerows.h"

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
// On the first page entry k's five columns are numbered from 10876 + 5k upward.
constexpr UINT kPart1FirstID = 10876;
constexpr UINT IDC_HOME_RENOVATION_LABEL = 5890;
constexpr UINT IDC_TOTAL_EXPENSES_LABEL = 5899;
const COLORREF kHeadingBackground = RGB(197, 225, 255);

// Control IDs of entries 17 to 32 on the second page, per column (date, name, GST/HST number,
// description, amount). The rows of entries 21, 23, 25, 27, 29 and 31 are numbered from right to
// left on the template.
const UINT kPart2IDs[CTaxForm_Schedule12_Part2::kRowCount][5] = {
    {11206, 11207, 11208, 11209, 11210}, {11211, 11212, 11213, 11214, 11215},
    {11216, 11217, 11218, 11219, 11220}, {11221, 11222, 11223, 11224, 11225},
    {11230, 11229, 11228, 11227, 11226}, {11231, 11232, 11233, 11234, 11235},
    {11240, 11239, 11238, 11237, 11236}, {11241, 11242, 11243, 11244, 11245},
    {11250, 11249, 11248, 11247, 11246}, {11251, 11252, 11253, 11254, 11255},
    {11260, 11259, 11258, 11257, 11256}, {11261, 11262, 11263, 11264, 11265},
    {11270, 11269, 11268, 11267, 11266}, {11271, 11272, 11273, 11274, 11275},
    {11280, 11279, 11278, 11277, 11276}, {11281, 11282, 11283, 11284, 11285},
};

void BindRow(CTaxFormView &page, CSchedule12ExpenseRow &row, CTaxData_Schedule_12 &s12, int entry,
             const UINT (&ids)[5]) {
    page.BindDate(ids[0], row.date, *s12.SaleDate(entry));
    page.BindTyped(ids[1], row.name, *s12.ContractorName(entry));
    page.BindTyped(ids[2], row.gstNumber, *s12.ContractorGSTNum(entry));
    page.BindTyped(ids[3], row.description, *s12.Description(entry));
    page.BindTyped(ids[4], row.amount, *s12.Amount(entry));
}

} // namespace

CTaxForm_Schedule12_Part1::CTaxForm_Schedule12_Part1() : CTaxFormView(IDD_TAXFORM_SCHEDULE12_PART1) {}

CTaxForm_Schedule12_Part1::~CTaxForm_Schedule12_Part1() = default;

// Nothing of its own to exchange: the page base's exchange, shared by every such page.
void CTaxForm_Schedule12_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxSlipPageBase::ExchangeAsPageBase(this, pDX);
}

void CTaxForm_Schedule12_Part1::AssociateFormData() {
    CTaxData_Schedule_12 *s12 = dynamic_cast<CTaxData_Schedule_12 *>(m_pTaxData);
    if (s12 == nullptr)
        return;
    for (int k = 1; k <= kRowCount; ++k) {
        const UINT first = kPart1FirstID + 5 * static_cast<UINT>(k);
        const UINT ids[5] = {first, first + 1, first + 2, first + 3, first + 4};
        BindRow(*this, m_rows[k - 1], *s12, k, ids);
    }
}

CTaxForm_Schedule12_Part2::CTaxForm_Schedule12_Part2()
    : CTaxFormView(IDD_TAXFORM_SCHEDULE12_PART2), m_stcHomeRenovation(0, kHeadingBackground, 14, true, 0),
      m_stcTotalExpenses(0, kHeadingBackground, 14, true, 0) {}

CTaxForm_Schedule12_Part2::~CTaxForm_Schedule12_Part2() = default;

void CTaxForm_Schedule12_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOME_RENOVATION_LABEL, m_stcHomeRenovation);
    DDX_Control(pDX, IDC_TOTAL_EXPENSES_LABEL, m_stcTotalExpenses);
}

void CTaxForm_Schedule12_Part2::AssociateFormData() {
    CTaxData_Schedule_12 *s12 = dynamic_cast<CTaxData_Schedule_12 *>(m_pTaxData);
    if (s12 == nullptr)
        return;
    for (int i = 0; i < kRowCount; ++i)
        BindRow(*this, m_rows[i], *s12, kFirstEntry + i, kPart2IDs[i]);
    BindShown(10961, m_edLine1, s12->fld_totalexp);
    BindTyped(10962, m_edLine2, s12->fld_expbusiness);
    BindShown(10963, m_edLine3, s12->fld_b4_baseamt);
    BindShown(10964, m_edLine4, s12->fld_baseamt);
    BindShown(10965, m_edLine5, s12->fld_after_baseamt);
    BindTyped(10966, m_edLine6, s12->fld_other_claim);
    BindShown(10967, m_edLine7, s12->fld_credit);
}
