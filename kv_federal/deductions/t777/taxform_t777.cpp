#include "kv_federal/deductions/t777/taxform_t777.h"

#include "kv_control/pagerows.h"
#include "kv_federal/deductions/t777/taxdata_t777.h"

namespace {
constexpr UINT IDD_TAXFORM_T777_PART1 = 255;
constexpr UINT IDD_TAXFORM_T777_PART2 = 256;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 16;
// The rate edits of Part A (rows 1, 2) and Part B (rows 1 to 3).
constexpr UINT kRateA[2] = {1418, 1426};
constexpr UINT kRateB[3] = {1436, 1456, 1466};
constexpr double kPercent = 100.0;
} // namespace

void CT777RatePercentEdit::ShowField(const CField &field) {
    if (field.GetKind() != FIELDKIND_FLOAT) {
        CFloatEdit::ShowField(field);
        return;
    }
    SetWindowText(FormatAmount(static_cast<const CFloatField &>(field).m_dValue * kPercent, 0));
}

bool CT777RatePercentEdit::StoreField(CField &field) const {
    (void)field;
    return false;
}

IMPLEMENT_DYNCREATE(CTaxForm_T777_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T777_Part1, CTaxData_T777);
KV_TEMPLATE_FORM(IDD_TAXFORM_T777_PART1, CTaxData_T777);
BEGIN_MESSAGE_MAP(CTaxForm_T777_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T777_Part1::CTaxForm_T777_Part1()
    : CTaxFormView(IDD_TAXFORM_T777_PART1), m_stcExpenses(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcMotorVehicle(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcWorkSpace(0, kHeadingBackground, kHeadingHeight, true, 0) {}

CTaxForm_T777_Part1::~CTaxForm_T777_Part1() = default;

void CTaxForm_T777_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10012, m_stcMotorVehicle);
    DDX_Control(pDX, 10013, m_stcWorkSpace);
    DDX_Control(pDX, 10014, m_stcExpenses);
}

void CTaxForm_T777_Part1::AssociateFormData() {
    // Every control is bound by the rows of the page's template.
}

IMPLEMENT_DYNCREATE(CTaxForm_T777_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T777_Part2, CTaxData_T777);
KV_TEMPLATE_FORM(IDD_TAXFORM_T777_PART2, CTaxData_T777);
BEGIN_MESSAGE_MAP(CTaxForm_T777_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T777_Part2::CTaxForm_T777_Part2()
    : CTaxFormView(IDD_TAXFORM_T777_PART2), m_stcPartA(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartB(0, kHeadingBackground, kHeadingHeight, true, 0) {}

CTaxForm_T777_Part2::~CTaxForm_T777_Part2() = default;

void CTaxForm_T777_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 5891, m_stcPartA);
    DDX_Control(pDX, 5892, m_stcPartB);
}

void CTaxForm_T777_Part2::AssociateFormData() {
    // The rows bind every control but the rate columns, which show the stored fractions as
    // percentages.
    auto *t = dynamic_cast<CTaxData_T777 *>(m_pTaxData);
    if (t == nullptr)
        return;
    CFloatField *const ratesA[2] = {&t->fld_partA_8_1, &t->fld_partA_8_2};
    CFloatField *const ratesB[3] = {&t->fld_partB_8_1, &t->fld_partB_8_2, &t->fld_partB_8_3};
    for (int i = 0; i < 2; ++i)
        BindShown(kRateA[i], m_edRateA[i], *ratesA[i]);
    for (int i = 0; i < 3; ++i)
        BindShown(kRateB[i], m_edRateB[i], *ratesB[i]);
}
