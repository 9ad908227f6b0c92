#include "kv_federal/schedules/sch9/taxform_sch9.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/schedules/sch9/sch9_worksheets.h"
#include "kv_federal/schedules/sch9/taxdata_sch9.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch9_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch9_tab1, TaxData_Sch9);

BEGIN_MESSAGE_MAP(TaxForm_Sch9_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_SCH9_TAB1 = 341;
constexpr UINT IDC_UNUSED_DONATION = 11365;
constexpr UINT kWorksheetLine1 = 1;
constexpr UINT kWorksheetLine337 = 337;
constexpr UINT kWorksheetLine339 = 339;
} // namespace

TaxForm_Sch9_tab1::TaxForm_Sch9_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH9_TAB1), m_stc11330(0, m_clrBackground, 18, true, 2),
      m_stc11333(0, m_clrBackground, 14, true, 0), m_stc11338(0, m_clrBackground, 14, true, 0),
      m_stc11342(0, m_clrBackground, 14, true, 0), m_stc11343(0, m_clrBackground, 14, true, 0),
      m_stc11348(0, m_clrBackground, 14, true, 0), m_stc11357(0, m_clrBackground, 16, true, 0),
      m_stc11358(0, m_clrBackground, 14, true, 0), m_stc11361(0, m_clrBackground, 14, true, 1) {}

TaxForm_Sch9_tab1::~TaxForm_Sch9_tab1() = default;

TaxData_Sch9 *TaxForm_Sch9_tab1::Schedule() const {
    return dynamic_cast<TaxData_Sch9 *>(m_pTaxData);
}

void TaxForm_Sch9_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11333, m_stc11333);
    DDX_Control(pDX, 11338, m_stc11338);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11343, m_stc11343);
    DDX_Control(pDX, 11348, m_stc11348);
    DDX_Control(pDX, 11357, m_stc11357);
    DDX_Control(pDX, 11358, m_stc11358);
    DDX_Control(pDX, 11361, m_stc11361);
}

void TaxForm_Sch9_tab1::AssociateFormData() {
    TaxData_Sch9 *s9 = Schedule();
    if (s9 == nullptr)
        return;
}

void TaxForm_Sch9_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    TaxData_Sch9 *s9 = Schedule();
    if (s9 == nullptr)
        return;
    if (CWnd *p = GetDlgItem(IDC_UNUSED_DONATION))
        p->EnableWindow(s9->fld_bOverwwriteUnused.m_nValue != 0 ? TRUE : FALSE);
}

int TaxForm_Sch9_tab1::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    switch (nWorksheet) {
    case kWorksheetLine1:
        return t1pages::RunWorksheet<CWorkSheet_S9_Donation>(m_pTaxData, kWorksheetLine1);
    case kWorksheetLine337:
        return t1pages::RunWorksheet<CWorkSheet_S9_F337>(m_pTaxData, kWorksheetLine337);
    case kWorksheetLine339:
        return t1pages::RunWorksheet<CWorkSheet_S9_F339>(m_pTaxData, kWorksheetLine339);
    default:
        return 0;
    }
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_SCH9_TAB1, TaxData_Sch9);
