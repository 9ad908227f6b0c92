#include "kv_federal/schedules/sch1a/taxform_sch1a.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1/t1_page_tables.h"
#include "kv_federal/schedules/sch1a/taxdata_sch1a.h"

namespace {
constexpr UINT IDD_TAXFORM_SCH1A_TAB1 = 364;
constexpr UINT IDD_TAXFORM_SCH1A_TAB2 = 365;

// Line 11 of both columns comes from chart 3 on page 2.
constexpr UINT IDS_FROM_CHART3 = 62042;
const t1pages::T1PageInfo kTab1Info[] = {{11360, IDS_FROM_CHART3}, {11361, IDS_FROM_CHART3}};

constexpr int kHeadingHeight = 18;
constexpr int kLineHeadingHeight = 16;
constexpr int kSubHeadingHeight = 14;
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
} // namespace

// ---- Page 1 -----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(TaxForm_Sch1A_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch1A_tab1, TaxData_Sch1A);

BEGIN_MESSAGE_MAP(TaxForm_Sch1A_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch1A_tab1::TaxForm_Sch1A_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH1A_TAB1), m_stcStep1(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stcCombinedTax(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft),
      m_stcStep2(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stcAdjTaxableIncome(0, m_clrBackground, kSubHeadingHeight, true, kAlignCentre),
      m_stcCombinedAdjTax(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft) {
    m_rowControls.AddInfoTexts(*this, kTab1Info, static_cast<int>(sizeof(kTab1Info) / sizeof(kTab1Info[0])));
}

TaxForm_Sch1A_tab1::~TaxForm_Sch1A_tab1() = default;

void TaxForm_Sch1A_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11336, m_stcStep1);
    DDX_Control(pDX, 11343, m_stcCombinedTax);
    DDX_Control(pDX, 11345, m_stcStep2);
    DDX_Control(pDX, 11351, m_stcAdjTaxableIncome);
    DDX_Control(pDX, 11372, m_stcCombinedAdjTax);
}

void TaxForm_Sch1A_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

void TaxForm_Sch1A_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_Sch1A_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

int TaxForm_Sch1A_tab1::ShowWorksheetEditDlg(UINT, LONG) {
    return 0;
}

// ---- Page 2 -----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(TaxForm_Sch1A_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch1A_tab2, TaxData_Sch1A);

BEGIN_MESSAGE_MAP(TaxForm_Sch1A_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch1A_tab2::TaxForm_Sch1A_tab2()
    : CTaxFormView(IDD_TAXFORM_SCH1A_TAB2), m_stcStep3(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stcMaximum(0, m_clrBackground, kLineHeadingHeight, true, kAlignCentre),
      m_stcTaxCut(0, m_clrBackground, kLineHeadingHeight, true, kAlignCentre),
      m_stcChart1(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stcChart2(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stcChart3(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stcChart3Taxpayer(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft),
      m_stcChart3Spouse(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft) {}

TaxForm_Sch1A_tab2::~TaxForm_Sch1A_tab2() = default;

void TaxForm_Sch1A_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11374, m_stcStep3);
    DDX_Control(pDX, 11377, m_stcMaximum);
    DDX_Control(pDX, 11378, m_stcTaxCut);
    DDX_Control(pDX, 11380, m_stcChart1);
    DDX_Control(pDX, 11398, m_stcChart2);
    DDX_Control(pDX, 11416, m_stcChart3);
    DDX_Control(pDX, 11417, m_stcChart3Taxpayer);
    DDX_Control(pDX, 11426, m_stcChart3Spouse);
}

void TaxForm_Sch1A_tab2::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

void TaxForm_Sch1A_tab2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_Sch1A_tab2::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_SCH1A_TAB1, TaxData_Sch1A);
KV_TEMPLATE_FORM(IDD_TAXFORM_SCH1A_TAB2, TaxData_Sch1A);
