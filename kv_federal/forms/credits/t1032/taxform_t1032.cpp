#include "kv_federal/forms/credits/t1032/taxform_t1032.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/forms/credits/t1032/taxdata_t1032.h"

namespace {
constexpr UINT IDD_TAXFORM_T1032_NEW_TAB1 = 333;
constexpr UINT IDD_TAXFORM_T1032_NEW_TAB2 = 334;
constexpr UINT IDC_MONTHS = 11350;
constexpr UINT IDC_ELECTED = 11361;
constexpr UINT IDC_LINE_O_OVERWRITE = 11342;
constexpr UINT IDC_LINE_O = 11344;
constexpr UINT kWorksheetLineA = 100;
constexpr int kHeadingHeight = 18;
constexpr int kSubHeadingHeight = 14;
constexpr int kAlignLeft = 0;

void Enable(CWnd *page, UINT nID, bool enable) {
    if (CWnd *p = page->GetDlgItem(static_cast<int>(nID)))
        p->EnableWindow(enable ? TRUE : FALSE);
}
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T1032_New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T1032_New_tab1, TaxData_T1032_New);
BEGIN_MESSAGE_MAP(TaxForm_T1032_New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T1032_New_tab1::TaxForm_T1032_New_tab1()
    : CTaxFormView(IDD_TAXFORM_T1032_NEW_TAB1),
      m_stc11329(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11342(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11358(0, m_clrBackground, kHeadingHeight, true, kAlignLeft) {}

TaxForm_T1032_New_tab1::~TaxForm_T1032_New_tab1() = default;

void TaxForm_T1032_New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11329, m_stc11329);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11358, m_stc11358);
}

void TaxForm_T1032_New_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

void TaxForm_T1032_New_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    auto *t = dynamic_cast<TaxData_T1032_New *>(m_pTaxData);
    if (t == nullptr)
        return;
    Enable(this, IDC_MONTHS, t->fld_bOverwriteMonth.IsChecked());
    Enable(this, IDC_ELECTED, t->fld_E_overwrite.IsChecked());
}

int TaxForm_T1032_New_tab1::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    if (nWorksheet != kWorksheetLineA)
        return 0;
    return t1pages::RunWorksheet<CWorksheet_T1032_FldA>(m_pTaxData, kWorksheetLineA);
}

IMPLEMENT_DYNCREATE(TaxForm_T1032_New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T1032_New_tab2, TaxData_T1032_New);
BEGIN_MESSAGE_MAP(TaxForm_T1032_New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T1032_New_tab2::TaxForm_T1032_New_tab2()
    : CTaxFormView(IDD_TAXFORM_T1032_NEW_TAB2),
      m_stc11329(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11341(0, m_clrBackground, kHeadingHeight, true, kAlignLeft),
      m_stc11330(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft),
      m_stc11334(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft),
      m_stc11338(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft),
      m_stc11349(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft),
      m_stc11350(0, m_clrBackground, kSubHeadingHeight, true, kAlignLeft) {}

TaxForm_T1032_New_tab2::~TaxForm_T1032_New_tab2() = default;

void TaxForm_T1032_New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11329, m_stc11329);
    DDX_Control(pDX, 11341, m_stc11341);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11334, m_stc11334);
    DDX_Control(pDX, 11338, m_stc11338);
    DDX_Control(pDX, 11349, m_stc11349);
    DDX_Control(pDX, 11350, m_stc11350);
}

void TaxForm_T1032_New_tab2::AssociateFormData() {
    // The rows of the page's template bind themselves when the page is set up (CTaxFormView).
}

void TaxForm_T1032_New_tab2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    auto *t = dynamic_cast<TaxData_T1032_New *>(m_pTaxData);
    if (t == nullptr)
        return;
    if (t->fld_IsPensioner.m_nValue == 0) {
        Enable(this, IDC_LINE_O_OVERWRITE, true);
        Enable(this, IDC_LINE_O, t->fld_M_overwrite.IsChecked());
    } else {
        Enable(this, IDC_LINE_O_OVERWRITE, false);
        Enable(this, IDC_LINE_O, !t->m_bCoupled);
    }
}

IMPLEMENT_DYNAMIC(CWorksheet_T1032_FldA, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1032_FldA, TaxData_T1032_New);
BEGIN_MESSAGE_MAP(CWorksheet_T1032_FldA, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1032_FldA::CWorksheet_T1032_FldA(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1032_FLDA, pParent) {}

CWorksheet_T1032_FldA::~CWorksheet_T1032_FldA() = default;

int CWorksheet_T1032_FldA::CalcWorkSheetData() {
    auto *t = dynamic_cast<TaxData_T1032_New *>(m_pTaxData);
    if (t == nullptr)
        return 0;
    t->CalculateMaxSplitInc();
    t->CalculatePensionInc();
    return t->CalculateIncomeTax();
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1032_NEW_TAB1, TaxData_T1032_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1032_NEW_TAB2, TaxData_T1032_New);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_T1032_FLDA, TaxData_T1032_New);
