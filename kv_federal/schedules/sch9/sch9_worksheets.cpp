// Construction, bindings and recalculation of the Schedule 9 worksheet dialogs.
#include "kv_federal/schedules/sch9/sch9_worksheets.h"

#include "kv_federal/schedules/sch9/taxdata_sch9.h"
#include "kv_federal/schedules/common/schedule_worksheet_common.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNAMIC(CWorkSheet_S9_Donation, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_S9_Donation, TaxData_Sch9);
BEGIN_MESSAGE_MAP(CWorkSheet_S9_Donation, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_S9_Donation::CWorkSheet_S9_Donation(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_S9_DONATION, pParent) {
    TaxData_Sch9 *s9 = ScheduleOf<TaxData_Sch9>(*this);
    if (s9 == nullptr)
        return;
    BindShown(5196, m_edFromSlip, s9->fld_1_fromslip);
    BindTyped(5197, m_edFromOther, s9->fld_1_fromother);
    BindShown(5198, m_edTotal, s9->fld_1_total);
}

CWorkSheet_S9_Donation::~CWorkSheet_S9_Donation() = default;

int CWorkSheet_S9_Donation::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch9::CalculateField1);
}

IMPLEMENT_DYNAMIC(CWorkSheet_S9_F337, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_S9_F337, TaxData_Sch9);
BEGIN_MESSAGE_MAP(CWorkSheet_S9_F337, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_S9_F337::CWorkSheet_S9_F337(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_S9_F337, pParent) {
    TaxData_Sch9 *s9 = ScheduleOf<TaxData_Sch9>(*this);
    if (s9 == nullptr)
        return;
    BindTyped(5402, m_edLine1, s9->fld_337_1);
    BindTyped(5403, m_edLineA, s9->fld_337_A);
    BindTyped(5404, m_edLineB, s9->fld_337_B);
    BindShown(5405, m_edLine2, s9->fld_337_2);
    BindShown(5406, m_edLine3, s9->fld_337_3);
}

CWorkSheet_S9_F337::~CWorkSheet_S9_F337() = default;

int CWorkSheet_S9_F337::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch9::CalculateF337ByWorksheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_S9_F339, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_S9_F339, TaxData_Sch9);
BEGIN_MESSAGE_MAP(CWorkSheet_S9_F339, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_S9_F339::CWorkSheet_S9_F339(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_S9_F339, pParent) {
    TaxData_Sch9 *s9 = ScheduleOf<TaxData_Sch9>(*this);
    if (s9 == nullptr)
        return;
    BindTyped(5399, m_edLine1, s9->fld_339_1);
    BindTyped(5400, m_edLine2, s9->fld_339_2);
    BindShown(5401, m_edLine3, s9->fld_339_3);
}

CWorkSheet_S9_F339::~CWorkSheet_S9_F339() = default;

int CWorkSheet_S9_F339::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch9::CalculateF339ByWorksheet);
}
