#include "kv_federal/schedules/sch1/taxform_sch1_tab1.h"

#include "kv_control/schedule_dialogs.h"
#include "kv_control/year2014.h"
#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/schedules/sch1/sch1_page_tables.h"
#include "kv_federal/schedules/sch1/sch1_worksheets.h"

using namespace sch1pages;

IMPLEMENT_DYNCREATE(TaxForm_Sch1_tab1, CTaxFormView)

BEGIN_MESSAGE_MAP(TaxForm_Sch1_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_SCH1_TAB1 = 311;
constexpr UINT IDC_LINE301 = 11332;
constexpr UINT IDC_LINE324 = 11378;
constexpr UINT IDC_LINE326 = 11379;

constexpr UINT IDS_SCH2_NEEDS_SPOUSE = 62536;
constexpr UINT IDS_PRORATE_PRE_BANKRUPTCY = 62907;
constexpr UINT IDS_PRORATE_RESIDENCY = 62981;
constexpr UINT IDS_SWITCH_TO_MEDEXP_WIZARD = 62019;
constexpr UINT IDS_DISABILITY_TRANSFER_SHEET = 62740;
constexpr UINT IDS_DISABILITY_TRANSFER_PAGE1 = 62741; // pages 2 and 3 follow
constexpr UINT IDD_DISABILITY_TRANSFER_PAGE = 5008;

// The adoption expenses of each child count up to this amount.
constexpr double kAdoptionLimitPerChild = year2014::ADOPTION_LIMIT_PER_CHILD;
} // namespace

TaxForm_Sch1_tab1::TaxForm_Sch1_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH1_TAB1), m_stcStep1(0, m_clrBackground, 18, true, 0),
      m_stcTotalCredits(0, m_clrBackground, 14, true, 0) {
    m_controls.Build(kSch1Tab1Bindings, kSch1Tab1BindingsCount);
    m_controls.AddInfoTexts(*this, kSch1Tab1Info, kSch1Tab1InfoCount);
    m_controls.AddForwardTargets(*this, kSch1Tab1Forward, kSch1Tab1ForwardCount);
}

TaxForm_Sch1_tab1::~TaxForm_Sch1_tab1() = default;

void TaxForm_Sch1_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stcStep1);
    DDX_Control(pDX, 11393, m_stcTotalCredits);
}

void TaxForm_Sch1_tab1::AssociateFormData() {
    if (!m_pTaxData)
        return;
    m_controls.Bind(*this, *m_pTaxData, kSch1Tab1Bindings, kSch1Tab1BindingsCount, m_vBindingErrors);
}

void TaxForm_Sch1_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    auto *s = dynamic_cast<TaxData_Sch1 *>(m_pTaxData);
    if (s && !s->m_bAgeAmountEligible)
        if (CWnd *edit = GetDlgItem(IDC_LINE301))
            edit->EnableWindow(FALSE);
}

UINT TaxForm_Sch1_tab1::AllowForwardEditForm(LONG nCtrlID) {
    auto *s = dynamic_cast<TaxData_Sch1 *>(m_pTaxData);
    if (nCtrlID == static_cast<LONG>(IDC_LINE326) && s && !s->m_bSpouseOrMaritalChange)
        return IDS_SCH2_NEEDS_SPOUSE;
    return CTaxFormView::AllowForwardEditForm(nCtrlID);
}

LONG TaxForm_Sch1_tab1::CheckData(CField *, CEdit *, UINT nID) {
    auto *s = dynamic_cast<TaxData_Sch1 *>(m_pTaxData);
    // Without a year length there is nothing to prorate by.
    if (nID != IDC_LINE324 || !s || !(s->m_dDaysInYear > 0.0))
        return 0;
    double factor = 0.0;
    if (s->m_dDaysInReturnPeriod < s->m_dDaysInYear) {
        if (AfxMessageBox(IDS_PRORATE_PRE_BANKRUPTCY, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
        factor = s->m_dDaysInReturnPeriod;
    } else if (s->m_dDaysResident < s->m_dDaysInYear) {
        if (AfxMessageBox(IDS_PRORATE_RESIDENCY, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
        factor = s->m_dDaysResident;
    } else {
        return 0;
    }
    s->fld_324.m_dValue = s->fld_324.m_dValue * (factor / s->m_dDaysInYear);
    return CHECKDATA_DATA_ADJUSTED;
}

int TaxForm_Sch1_tab1::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    const int n = static_cast<int>(nWorksheet);
    auto *s = dynamic_cast<TaxData_Sch1 *>(m_pTaxData);
    switch (nWorksheet) {
    case 301:
        return t1pages::RunWorksheet<CWorkSheet_Fed_301>(m_pTaxData, n);
    case 314:
        return t1pages::RunWorksheet<CWorkSheet_Fed_314>(m_pTaxData, n);
    case 316:
        return t1pages::RunWorksheet<CWorkSheet_Fed_316>(m_pTaxData, n);
    case 364:
        return t1pages::RunWorksheet<CWorksheet_S1_F364>(m_pTaxData, n);
    case 313: {
        if (!s)
            return 0;
        CWSAdoptionAmountDlg dlg(&s->fld_Adopt_ExpAmt_1, &s->fld_Adopt_ExpAmt_2, &s->fld_Adopt_ExpAmt_3,
                                 &s->fld_Adopt_ExpAmt_4, &s->fld_Adopt_ExpAmt_5, &s->fld_Adopt_ExpAmt_6,
                                 &s->fld_313, kAdoptionLimitPerChild, nullptr);
        return dlg.DoModal() == IDOK ? n : 0;
    }
    case 318: {
        if (!s)
            return 0;
        CWSDisabilityTransAmtPpg page1(&s->m_disabilityTransfer[0], IDS_DISABILITY_TRANSFER_PAGE1, true,
                                       IDD_DISABILITY_TRANSFER_PAGE);
        CWSDisabilityTransAmtPpg page2(&s->m_disabilityTransfer[1], IDS_DISABILITY_TRANSFER_PAGE1 + 1, true,
                                       IDD_DISABILITY_TRANSFER_PAGE);
        CWSDisabilityTransAmtPpg page3(&s->m_disabilityTransfer[2], IDS_DISABILITY_TRANSFER_PAGE1 + 2, true,
                                       IDD_DISABILITY_TRANSFER_PAGE);
        CSelfStylePropertySheet sheet(IDS_DISABILITY_TRANSFER_SHEET, this, 0);
        sheet.AddPage(&page1);
        sheet.AddPage(&page2);
        sheet.AddPage(&page3);
        return sheet.DoModal() == IDOK ? n : 0;
    }
    case 330:
    case 331:
        if (AfxMessageBox(IDS_SWITCH_TO_MEDEXP_WIZARD, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            WndMsgExchangeInfoStru info;
            SwitchToWizard(WIZARDTYPE_MEDEXP, &info);
        }
        return 0;
    default:
        return 0;
    }
}
