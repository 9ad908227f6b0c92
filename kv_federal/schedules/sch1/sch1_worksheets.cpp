// Construction and bindings of the Schedule 1 worksheet dialogs: each constructor registers its
// controls in the maps of the worksheet base; the recalculation is the schedule's own line
// operation.
#include "kv_federal/schedules/sch1/sch1_worksheets.h"

#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/schedules/common/schedule_worksheet_common.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNAMIC(CWorkSheet_Fed_301, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_Fed_301, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorkSheet_Fed_301, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_Fed_301::CWorkSheet_Fed_301(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_301, pParent) {
    TaxData_Sch1 *s = ScheduleOf<TaxData_Sch1>(*this);
    if (s == nullptr)
        return;
    BindShown(5096, m_ed5096, s->m_ws301Line1);
    BindShown(5097, m_ed5097, s->m_ws301Line2);
    BindShown(5098, m_ed5098, s->m_ws301Line3);
    BindShown(5099, m_ed5099, s->m_ws301Line4);
    BindShown(5100, m_ed5100, s->m_ws301Line5);
}

CWorkSheet_Fed_301::~CWorkSheet_Fed_301() = default;

void CWorkSheet_Fed_301::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_Fed_301::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine301ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_Fed_314, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_Fed_314, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorkSheet_Fed_314, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_Fed_314::CWorkSheet_Fed_314(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_314, pParent) {
    TaxData_Sch1 *s = ScheduleOf<TaxData_Sch1>(*this);
    if (s == nullptr)
        return;
    BindTyped(5166, m_ed5166, s->m_ws314Line7);
    BindShown(5118, m_ed5118, s->m_ws314Line1);
    BindShown(5120, m_ed5120, s->m_ws314Line3);
    BindShown(5123, m_ed5123, s->m_ws314Line6);
}

CWorkSheet_Fed_314::~CWorkSheet_Fed_314() = default;

void CWorkSheet_Fed_314::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_Fed_314::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine314ByWorkSheet);
}

int CWorkSheet_Fed_314::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    if (nWorksheet != 3142)
        return 0;
    CWorksheet_S1_F314_Line2 dlg(m_pTaxData, this);
    return dlg.DoModal() == IDOK ? 3142 : 0;
}

IMPLEMENT_DYNAMIC(CWorksheet_S1_F314_Line2, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_S1_F314_Line2, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorksheet_S1_F314_Line2, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_S1_F314_Line2::CWorksheet_S1_F314_Line2(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_S1_F314_LINE2, pParent) {
    TaxData_Sch1 *s = ScheduleOf<TaxData_Sch1>(*this);
    if (s == nullptr)
        return;
    BindShown(5410, m_ed5410, s->m_ws314Line7);
}

CWorksheet_S1_F314_Line2::~CWorksheet_S1_F314_Line2() = default;

void CWorksheet_S1_F314_Line2::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_S1_F314_Line2::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine314ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_Fed_316, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_Fed_316, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorkSheet_Fed_316, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_Fed_316::CWorkSheet_Fed_316(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_316, pParent) {
    TaxData_Sch1 *s = ScheduleOf<TaxData_Sch1>(*this);
    if (s == nullptr)
        return;
    BindShown(5128, m_ed5128, s->m_ws316Line1);
    BindShown(5126, m_ed5126, s->m_ws316Line3);
    BindShown(5127, m_ed5127, s->m_ws316Line4);
    BindShown(5130, m_ed5130, s->m_ws316Line4);
    BindShown(5131, m_ed5131, s->m_ws316Line5);
}

CWorkSheet_Fed_316::~CWorkSheet_Fed_316() = default;

void CWorkSheet_Fed_316::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_Fed_316::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine316ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_Fed_410, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_Fed_410, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorkSheet_Fed_410, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_Fed_410::CWorkSheet_Fed_410(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_410, pParent) {
    TaxData_Sch1 *s = ScheduleOf<TaxData_Sch1>(*this);
    if (s == nullptr)
        return;
    BindShown(5141, m_ed5141, s->m_ws410Line2);
    BindShown(5142, m_ed5142, s->m_ws410Line3);
    BindShown(5139, m_ed5139, s->m_ws410Line4);
    BindShown(5143, m_ed5143, s->m_ws410Line5);
    BindShown(5144, m_ed5144, s->m_ws410Line6);
    BindShown(5145, m_ed5145, s->m_ws410Line7);
}

CWorkSheet_Fed_410::~CWorkSheet_Fed_410() = default;

void CWorkSheet_Fed_410::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_Fed_410::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine410ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_Fed_413, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_Fed_413, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorksheet_Fed_413, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_Fed_413::CWorksheet_Fed_413(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_413, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorksheet_Fed_413::~CWorksheet_Fed_413() = default;

void CWorksheet_Fed_413::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_Fed_413::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine413ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_LoggingCredit, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_LoggingCredit, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorksheet_LoggingCredit, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_LoggingCredit::CWorksheet_LoggingCredit(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_LOGGINGCREDIT, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorksheet_LoggingCredit::~CWorksheet_LoggingCredit() = default;

void CWorksheet_LoggingCredit::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_LoggingCredit::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLoggingCreditByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_S1_F364, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_S1_F364, TaxData_Sch1);
BEGIN_MESSAGE_MAP(CWorksheet_S1_F364, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_S1_F364::CWorksheet_S1_F364(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_S1_F364, pParent) {
    // The rows of the dialog's template bind themselves with the dialog (CWorkSheetDlg).
}

CWorksheet_S1_F364::~CWorksheet_S1_F364() = default;

void CWorksheet_S1_F364::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_S1_F364::CalcWorkSheetData() {
    return RunScheduleCalculation(*this, &TaxData_Sch1::CalculateLine364ByWorkSheet);
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_CWORKSHEET_FED_301, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_FED_314, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_S1_F314_LINE2, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_FED_316, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_FED_410, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_FED_413, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_LOGGINGCREDIT, TaxData_Sch1);
KV_TEMPLATE_FORM(IDD_CWORKSHEET_S1_F364, TaxData_Sch1);
