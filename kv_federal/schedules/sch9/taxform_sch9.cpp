#include "kv_federal/schedules/sch9/taxform_sch9.h"

#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/schedules/sch9/taxdata_sch9.h"
#include "kv_federal/schedules/sch9/sch9_worksheets.h"
#include "kv_control/pagerows.h"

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
      m_stc11358(0, m_clrBackground, 14, true, 0), m_stc11361(0, m_clrBackground, 14, true, 1),
      m_edLastYearAmount(true), m_edThisYearAmount(true), m_ed1(kWorksheetLine1), m_edB4_333(true),
      m_ed333(true), m_ed334(true), m_edTotalDonation(true), m_ed2(true), m_ed337(kWorksheetLine337),
      m_ed339(kWorksheetLine339), m_ed5_a(true), m_ed5(true), m_edDonationLimit(true), m_ed340(true),
      m_ed342(true), m_ed344(true), m_ed345(true), m_ed7(true), m_ed347(true), m_ed8(true), m_ed343(true),
      m_ed341(true), m_ed9(true), m_edUnusedDonation(true) {}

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
    BindTyped(11331, m_edLastYearAmount, s9->fld_LastYearAmount);
    BindTyped(11332, m_edThisYearAmount, s9->fld_ThisYearAmount);
    BindTyped(11334, m_ed1, s9->fld_1);
    BindTyped(11335, m_edB4_333, s9->fld_b4_333);
    BindTyped(11336, m_ed333, s9->fld_333);
    BindTyped(11337, m_ed334, s9->fld_334);
    BindShown(11339, m_edTotalDonation, s9->fld_total_donation);
    BindTyped(11340, m_ed236FromT1, s9->fld_236fromT1);
    BindShown(11341, m_ed2, s9->fld_2);
    BindTyped(11344, m_ed337, s9->fld_337);
    BindTyped(11345, m_ed339, s9->fld_339);
    BindShown(11346, m_ed5_a, s9->fld_5_a);
    BindShown(11347, m_ed5, s9->fld_5);
    BindShown(11349, m_edDonationLimit, s9->fld_donation_limit);
    BindTyped(11350, m_ed340, s9->fld_340);
    BindTyped(11351, m_ed342, s9->fld_342);
    BindShown(11352, m_ed344, s9->fld_344);
    BindTyped(11353, m_ed345, s9->fld_345);
    BindShown(11354, m_ed7, s9->fld_7);
    BindTyped(11355, m_ed347, s9->fld_347);
    BindShown(11356, m_ed8, s9->fld_8);
    BindTyped(11359, m_ed343, s9->fld_343);
    BindShown(11360, m_ed341, s9->fld_341);
    BindShown(11362, m_ed9, s9->fld_9);
    BindCheck(11363, m_nOverwriteUnused, s9->fld_bOverwwriteUnused);
    BindTyped(IDC_UNUSED_DONATION, m_edUnusedDonation, s9->fld_UnusedDonation);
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
