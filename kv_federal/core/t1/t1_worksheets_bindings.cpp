// Construction and bindings of the T1 line worksheet dialogs: each constructor registers its
// controls in the maps of the worksheet base, in the order the dialog lists them.
#include "kv_federal/core/t1/t1_worksheets.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/t1_worksheet_common.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F104, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F104, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F104, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F104::CWorkSheet_T1_F104(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F104, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5116, m_ed5116, t1->fld_ws_104_fromslip_wagelossrep);
    BindShown(5120, m_ed5120, t1->fld_ws_104_fromslip_other);
    BindShown(5119, m_ed5119, t1->fld_ws_104_box30_t4);
    BindTyped(5118, m_ed5118, t1->fld_ws_104_other);
    BindShown(5117, m_ed5117, t1->fld_ws_104_total);
}

CWorkSheet_T1_F104::~CWorkSheet_T1_F104() = default;

void CWorkSheet_T1_F104::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F104::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine104ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F115, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F115, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F115, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F115::CWorkSheet_T1_F115(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F115, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5085, m_ed5085, t1->fld_115_box16_t4a);
    BindShown(5086, m_ed5086, t1->fld_ws_9907);
    BindShown(5089, m_ed5089, t1->fld_ws_115_fromOtherSlip);
    BindTyped(5088, m_ed5088, t1->fld_ws_ussec);
    BindCheck(5438, m_nCheck5438, t1->fld_ussec_50percent);
    BindTyped(5092, m_ed5092, t1->fld_ws_115_IRA);
    BindShown(5091, m_ed5091, t1->fld_ws_115_T2205);
    BindTyped(5090, m_ed5090, t1->fld_ws_otherpension);
    BindShown(5087, m_ed5087, t1->fld_ws_115_total);
}

CWorkSheet_T1_F115::~CWorkSheet_T1_F115() = default;

void CWorkSheet_T1_F115::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F115::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine115ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_T1_F117, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1_F117, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorksheet_T1_F117, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1_F117::CWorksheet_T1_F117(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F117, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5412, m_ed5412, t1->fld_UCCB_FromRC62);
    BindTyped(5413, m_ed5413, t1->fld_UCCB_Other);
    BindShown(5414, m_ed5414, t1->fld_UUCB);
}

CWorksheet_T1_F117::~CWorksheet_T1_F117() = default;

void CWorksheet_T1_F117::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_T1_F117::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine117ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_T1_F122, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1_F122, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorksheet_T1_F122, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1_F122::CWorksheet_T1_F122(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F122, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(1188, m_ed1188, t1->fld_partnership_specify_1);
    BindShown(1185, m_ed1185, t1->fld_partnership_1);
    BindTyped(1189, m_ed1189, t1->fld_partnership_specify_2);
    BindTyped(1170, m_ed1170, t1->fld_partnership_2);
    BindTyped(1194, m_ed1194, t1->fld_partnership_specify_3);
    BindTyped(1171, m_ed1171, t1->fld_partnership_3);
    BindShown(1187, m_ed1187, t1->fld_122);
    BindCheck(10287, m_nCheck10287, t1->fld_review_122);
    BindTyped(1199, m_ed1199, t1->fld_122_6784);
    BindTyped(1200, m_ed1200, t1->fld_122_6765);
    BindTyped(1201, m_ed1201, t1->fld_122_5354);
    BindRadio(10498, m_nRadio10498, t1->fld_5330);
}

CWorksheet_T1_F122::~CWorksheet_T1_F122() = default;

void CWorksheet_T1_F122::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_T1_F122::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine122ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F129, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F129, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F129, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F129::CWorkSheet_T1_F129(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F129, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5081, m_ed5081, t1->fld_ws_9908);
    BindShown(5082, m_ed5082, t1->fld_ws_5344_from129);
    BindShown(5086, m_ed5086, t1->fld_ws_129_fromslip);
    BindTyped(5084, m_ed5084, t1->fld_ws_5508);
    BindTyped(5085, m_ed5085, t1->fld_ws_5511);
    BindShown(5087, m_ed5087, t1->fld_129_fromT2205);
    BindTyped(5088, m_ed5088, t1->fld_129_other);
    BindShown(5083, m_ed5083, t1->fld_129);
}

CWorkSheet_T1_F129::~CWorkSheet_T1_F129() = default;

void CWorkSheet_T1_F129::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F129::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine129ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F130, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F130, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F130, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F130::CWorkSheet_T1_F130(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F130, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5089, m_ed5089, t1->fld_ws_fromslip_130);
    BindShown(5094, m_ed5094, t1->fld_ws_130_T2205);
    BindTyped(5091, m_ed5091, t1->fld_ws_other_130);
    BindTyped(5092, m_ed5092, t1->fld_ws_other_130_6811);
    BindTyped(5093, m_ed5093, t1->fld_ws_other_130_6810);
    BindShown(5090, m_ed5090, t1->fld_ws_130_total);
}

CWorkSheet_T1_F130::~CWorkSheet_T1_F130() = default;

void CWorkSheet_T1_F130::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F130::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine130ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F144, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F144, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F144, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F144::CWorkSheet_T1_F144(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F144, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5206, m_ed5206, t1->fld_ws_144_slip);
    BindTyped(5207, m_ed5207, t1->fld_ws_144_other);
    BindShown(5208, m_ed5208, t1->fld_ws_144_total);
}

CWorkSheet_T1_F144::~CWorkSheet_T1_F144() = default;

void CWorkSheet_T1_F144::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F144::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine144ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F145, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F145, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F145, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F145::CWorkSheet_T1_F145(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F145, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5209, m_ed5209, t1->fld_ws_145_slip);
    BindTyped(5210, m_ed5210, t1->fld_ws_145_other);
    BindShown(5211, m_ed5211, t1->fld_ws_145_total);
}

CWorkSheet_T1_F145::~CWorkSheet_T1_F145() = default;

void CWorkSheet_T1_F145::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F145::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine145ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F150, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F150, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F150, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F150::CWorkSheet_T1_F150(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F150, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5442, m_ed5442, t1->fld_150);
    BindTyped(5443, m_ed5443, t1->fld_5292);
    BindTyped(5444, m_ed5444, t1->fld_5293);
}

CWorkSheet_T1_F150::~CWorkSheet_T1_F150() = default;

void CWorkSheet_T1_F150::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F150::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine145ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F207, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F207, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F207, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F207::CWorkSheet_T1_F207(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F207, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5307, m_ed5307, t1->fld_ws_207_fromslip);
    BindTyped(5308, m_ed5308, t1->fld_ws_207_other);
    BindShown(5310, m_ed5310, t1->fld_ws_207_RC267);
    BindShown(5311, m_ed5311, t1->fld_ws_207_RC268);
    BindShown(5312, m_ed5312, t1->fld_ws_207_RC269);
    BindShown(5309, m_ed5309, t1->fld_207);
}

CWorkSheet_T1_F207::~CWorkSheet_T1_F207() = default;

void CWorkSheet_T1_F207::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F207::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine207ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F212, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F212, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F212, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F212::CWorkSheet_T1_F212(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F212, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5222, m_ed5222, t1->fld_ws_212fromT4);
    BindTyped(5223, m_ed5223, t1->fld_ws_212fromother);
    BindShown(5224, m_ed5224, t1->fld_ws_212);
}

CWorkSheet_T1_F212::~CWorkSheet_T1_F212() = default;

void CWorkSheet_T1_F212::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F212::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine212ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_T1_F213, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1_F213, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorksheet_T1_F213, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1_F213::CWorksheet_T1_F213(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F213, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5422, m_ed5422, t1->fld_213_rc62);
    BindTyped(5423, m_ed5423, t1->fld_213_other);
    BindShown(5424, m_ed5424, t1->fld_213);
}

CWorksheet_T1_F213::~CWorksheet_T1_F213() = default;

void CWorksheet_T1_F213::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_T1_F213::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine213ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F217, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F217, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F217, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F217::CWorkSheet_T1_F217(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F217, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5250, m_ed5250, t1->fld_228);
    BindTyped(5251, m_ed5251, t1->fld_ws_217_2);
    BindShown(5252, m_ed5252, t1->m_ws217Line3);
    BindShown(5253, m_ed5253, t1->fld_217);
}

CWorkSheet_T1_F217::~CWorkSheet_T1_F217() = default;

void CWorkSheet_T1_F217::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F217::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine217ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F232, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F232, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F232, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F232::CWorkSheet_T1_F232(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F232, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5123, m_ed5123, t1->fld_ws_232_5351);
    BindTyped(5130, m_ed5130, t1->fld_ws_232_5351_other);
    BindShown(5132, m_ed5132, t1->m_ws232Total5351);
    BindShown(5120, m_ed5120, t1->fld_ws_232_5479);
    BindTyped(5131, m_ed5131, t1->fld_ws_232_5479_other);
    BindShown(5133, m_ed5133, t1->m_ws232Total5479);
    BindShown(5129, m_ed5129, t1->fld_ws_232_6836);
    BindShown(5206, m_ed5206, t1->fld_unusedForeignNonBusiTax);
    BindTyped(5118, m_ed5118, t1->fld_ws_232_5359);
    BindTyped(5122, m_ed5122, t1->fld_ws_232_5337);
    BindShown(5134, m_ed5134, t1->fld_ws_232_otherslips_forms);
    BindTyped(5135, m_ed5135, t1->fld_ws232_RDSP_repayment);
    BindTyped(5125, m_ed5125, t1->fld_ws_232_other);
    BindShown(5119, m_ed5119, t1->fld_232);
    BindTyped(5121, m_ed5121, t1->fld_ws_232_6765);
    BindTyped(5124, m_ed5124, t1->fld_ws_232_6808);
    BindTyped(5126, m_ed5126, t1->fld_ws_232_6782);
    BindTyped(5127, m_ed5127, t1->fld_ws_232_6784);
    BindTyped(5128, m_ed5128, t1->fld_ws_232_6786);
}

CWorkSheet_T1_F232::~CWorkSheet_T1_F232() = default;

void CWorkSheet_T1_F232::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F232::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine232ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F249, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F249, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F249, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F249::CWorkSheet_T1_F249(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F249, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5212, m_ed5212, t1->fld_ws_249_from_slip);
    BindShown(5215, m_ed5215, t1->fld_ws_249_from_T1212);
    BindShown(5217, m_ed5217, t1->fld_ws_249_6517RC310);
    BindShown(5216, m_ed5216, t1->fld_ws_249_from5570);
    BindTyped(5213, m_ed5213, t1->fld_ws_249_other);
    BindShown(5214, m_ed5214, t1->fld_ws_249_total);
}

CWorkSheet_T1_F249::~CWorkSheet_T1_F249() = default;

void CWorkSheet_T1_F249::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F249::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine249ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F251, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F251, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F251, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F251::CWorkSheet_T1_F251(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F251, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindTyped(5121, m_ed5121, t1->fld_ws_5353);
    BindTyped(5122, m_ed5122, t1->fld_ws_6810_from251);
    BindTyped(5123, m_ed5123, t1->fld_ws_6792);
    BindShown(5124, m_ed5124, t1->fld_251_fromslip);
    BindTyped(5125, m_ed5125, t1->fld_251_other);
    BindShown(5120, m_ed5120, t1->fld_ws_251);
}

CWorkSheet_T1_F251::~CWorkSheet_T1_F251() = default;

void CWorkSheet_T1_F251::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F251::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine251ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F252, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F252, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F252, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F252::CWorkSheet_T1_F252(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F252, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindTyped(5102, m_ed5102, t1->fld_ws_5492);
    BindTyped(5103, m_ed5103, t1->fld_ws_5496);
    BindTyped(5104, m_ed5104, t1->fld_ws_252_other);
    BindShown(5105, m_ed5105, t1->fld_252);
}

CWorkSheet_T1_F252::~CWorkSheet_T1_F252() = default;

void CWorkSheet_T1_F252::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F252::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine252ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_T1_256, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1_256, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorksheet_T1_256, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1_256::CWorksheet_T1_256(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_256, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5204, m_ed5204, t1->fld_ws_from_slipT4Ebox21);
    BindShown(5205, m_ed5205, t1->fld_15percentUSSecurity);
    BindTyped(5201, m_ed5201, t1->fld_ws_foreignpension_256);
    BindTyped(5206, m_ed5206, t1->fld_ws_foreigninc_undertreaty_256);
    BindTyped(5202, m_ed5202, t1->fld_ws_other_256);
    BindShown(5203, m_ed5203, t1->fld_ws_total_256);
}

CWorksheet_T1_256::~CWorksheet_T1_256() = default;

void CWorksheet_T1_256::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_T1_256::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine256ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_T1_F437, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T1_F437, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_T1_F437, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T1_F437::CWorkSheet_T1_F437(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F437, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5106, m_ed5106, t1->fld_ws_437_otherthan_quebec);
    BindShown(5107, m_ed5107, t1->fld_ws_5349);
    BindShown(5109, m_ed5109, t1->fld_ws_5350);
    BindShown(5110, m_ed5110, t1->fld_ws437_T1032);
    BindTyped(5111, m_ed5111, t1->fld_ws437_other);
    BindShown(5108, m_ed5108, t1->fld_437);
}

CWorkSheet_T1_F437::~CWorkSheet_T1_F437() = default;

void CWorkSheet_T1_F437::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_T1_F437::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine437ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_T1_F440, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1_F440, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorksheet_T1_F440, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1_F440::CWorksheet_T1_F440(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_F440, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindRadio(5346, m_nRadio5346, t1->fld_440_qc_nobusioutsideqc);
    BindTyped(5348, m_ed5348, t1->fld_440);
}

CWorksheet_T1_F440::~CWorksheet_T1_F440() = default;

void CWorksheet_T1_F440::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorksheet_T1_F440::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine440ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorksheet_T1_SpouseNetIncome, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorksheet_T1_SpouseNetIncome, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorksheet_T1_SpouseNetIncome, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorksheet_T1_SpouseNetIncome::CWorksheet_T1_SpouseNetIncome(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T1_SPOUSENETINCOME, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindTyped(5382, m_ed5382, t1->fld_SpouseIncomeLine236);
    BindTyped(5383, m_ed5383, t1->fld_5230);
    BindTyped(5384, m_ed5384, t1->fld_5229);
    BindTyped(5386, m_ed5386, t1->fld_5263);
    BindTyped(5387, m_ed5387, t1->fld_5267);
    BindTyped(5385, m_ed5385, t1->fld_SpouseIncomeLine260);
}

CWorksheet_T1_SpouseNetIncome::~CWorksheet_T1_SpouseNetIncome() = default;

void CWorksheet_T1_SpouseNetIncome::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

IMPLEMENT_DYNAMIC(CWorkSheet_Fed_235, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_Fed_235, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_Fed_235, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_Fed_235::CWorkSheet_Fed_235(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_235, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5082, m_ed5082, t1->fld_113);
    BindShown(5083, m_ed5083, t1->fld_146);
    BindShown(5084, m_ed5084, t1->m_ws235Line3);
    BindShown(5085, m_ed5085, t1->fld_20_T4AOAS);
    BindShown(5086, m_ed5086, t1->m_ws235Line5);
    BindShown(5087, m_ed5087, t1->fld_234);
    BindShown(5088, m_ed5088, t1->fld_8_T4E);
    BindShown(5096, m_ed5096, t1->fld_UUCB);
    BindShown(5101, m_ed5101, t1->fld_ws235_RDSP_income);
    BindShown(5097, m_ed5097, t1->m_ws235Line10);
    BindShown(5098, m_ed5098, t1->m_ws235Line10);
    BindShown(5089, m_ed5089, t1->m_ws235Line11);
    BindShown(5099, m_ed5099, t1->m_ws235Line12);
    BindShown(5102, m_ed5102, t1->fld_ws235_RDSP_income_repayment);
    BindShown(5103, m_ed5103, t1->fld_ws235_RDSP_income_repayment_after);
    BindShown(5104, m_ed5104, t1->fld_ws235_RDSP_income_repayment_after);
    BindShown(5100, m_ed5100, t1->m_ws235Line15);
    BindShown(5090, m_ed5090, t1->m_ws235Line16);
    BindShown(5091, m_ed5091, t1->m_ws235Line17);
    BindShown(5092, m_ed5092, t1->m_ws235Line18);
    BindShown(5093, m_ed5093, t1->m_ws235Line19);
    BindShown(5094, m_ed5094, t1->fld_8_T4E);
    BindShown(5095, m_ed5095, t1->fld_235);
}

CWorkSheet_Fed_235::~CWorkSheet_Fed_235() = default;

void CWorkSheet_Fed_235::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_Fed_235::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine235ByWorkSheet);
}

IMPLEMENT_DYNAMIC(CWorkSheet_Fed_452, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_Fed_452, CTaxData_T1);
BEGIN_MESSAGE_MAP(CWorkSheet_Fed_452, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_Fed_452::CWorkSheet_Fed_452(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_FED_452, pParent) {
    CTaxData_T1 *t1 = T1Of(*this);
    if (t1 == nullptr)
        return;
    BindShown(5147, m_ed5147, t1->m_ws452Line1);
    BindShown(5148, m_ed5148, t1->m_ws452Line2);
    BindShown(5149, m_ed5149, t1->m_ws452Line3);
    BindShown(5158, m_ed5158, t1->m_ws452Line3);
    BindShown(5154, m_ed5154, t1->m_ws452Line4);
    BindShown(5161, m_ed5161, t1->fld_ws452_RDSP_income);
    BindShown(5159, m_ed5159, t1->fld_ws452_RDSP_income_after);
    BindShown(5160, m_ed5160, t1->fld_ws452_RDSP_income_after);
    BindShown(5155, m_ed5155, t1->m_ws452Line7);
    BindShown(5156, m_ed5156, t1->fld_ws452_UCCB_repayment);
    BindShown(5162, m_ed5162, t1->fld_ws452_RDP_repayment);
    BindShown(5163, m_ed5163, t1->fld_ws452_RDP_repayment_after);
    BindShown(5164, m_ed5164, t1->fld_ws452_RDP_repayment_after);
    BindShown(5157, m_ed5157, t1->fld_ws452_adjusted_family_income);
    BindShown(5150, m_ed5150, t1->m_ws452Line12);
    BindShown(5151, m_ed5151, t1->m_ws452Line13);
    BindShown(5152, m_ed5152, t1->m_ws452Line14);
    BindShown(5153, m_ed5153, t1->m_ws452Line15);
    BindShown(5146, m_ed5146, t1->fld_452);
}

CWorkSheet_Fed_452::~CWorkSheet_Fed_452() = default;

void CWorkSheet_Fed_452::DoDataExchange(CDataExchange *pDX) {
    CWorkSheetDlg::DoDataExchange(pDX);
}

int CWorkSheet_Fed_452::CalcWorkSheetData() {
    return RunT1Calculation(*this, &CTaxData_T1::CalculateLine452ByWorkSheet);
}
