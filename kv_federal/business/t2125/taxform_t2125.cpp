// The pages and worksheet dialogs of the statement of business or professional activities.
#include "kv_federal/business/t2125/taxform_t2125.h"

#include "kv_control/pagerows.h"
#include "kv_federal/business/t2125/taxdata_t2125_new.h"
#include "kv_federal/core/t1/t1_page_run.h"

namespace {

// The statement a page or dialog shows, or null for a data object of another class.
TaxData_T2125_New *StatementOf(CTaxData_Form *p) {
    return dynamic_cast<TaxData_T2125_New *>(p);
}

// The statements the motor-vehicle and leasing pages bind: business or professional, commission,
// farming and fishing. Any other data object binds nothing.
bool ShowsVehicleCharts(const CTaxData_Form *p) {
    if (!p)
        return false;
    switch (p->m_wFormType) {
    case FORMTYPE_T2125:
    case FORMTYPE_T2125_COMMISSION:
    case FORMTYPE_T2042:
    case FORMTYPE_T2121:
        return true;
    default:
        return false;
    }
}

void Enable(CWnd &page, UINT nID, bool bEnable) {
    if (CWnd *w = page.GetDlgItem(nID))
        w->EnableWindow(bEnable ? TRUE : FALSE);
}

// The string of the address of the published list of industry codes that the identification
// page links to.
constexpr UINT IDS_T2125_INDUSTRY_CODE_LIST_URL = 62990;

} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab1, TaxData_T2125_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2125_NEW_TAB1, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab1::TaxForm_T2125_New_tab1()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB1), m_stc9599(0, m_clrBackground, 18, true, 0),
      m_stc9620(0, m_clrBackground, 18, true, 0), m_stc9628(0, m_clrBackground, 18, true, 0),
      m_stc9638(0, m_clrBackground, 18, true, 0), m_stc9649(0, m_clrBackground, 18, true, 0) {}

TaxForm_T2125_New_tab1::~TaxForm_T2125_New_tab1() = default;

void TaxForm_T2125_New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 9599, m_stc9599);
    DDX_Control(pDX, 9620, m_stc9620);
    DDX_Control(pDX, 9628, m_stc9628);
    DDX_Control(pDX, 9638, m_stc9638);
    DDX_Control(pDX, 9649, m_stc9649);
    DDX_Control(pDX, 9617, m_lnkIndustryCode);
}

void TaxForm_T2125_New_tab1::AssociateFormData() {
    TaxData_T2125_New *t = StatementOf(m_pTaxData);
    if (!t)
        return;
    // The account and tax-shelter numbers have edits of their own class, which no row names.
    BindTyped(9607, m_edGSTNumber, t->fld_GSTNumber);
    BindTyped(9618, m_edTaxShelter, t->fld_taxshelter_num);
    CString url;
    url.LoadString(IDS_T2125_INDUSTRY_CODE_LIST_URL);
    m_lnkIndustryCode.SetURLOnly(url);
    m_lnkIndustryCode.SetUnderline(1);
}

void TaxForm_T2125_New_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    if (!m_pTaxData || m_pTaxData->m_wFormType != FORMTYPE_T2125_COMMISSION)
        return;
    // A commission statement is business income: the choice and Part 2 are not for it. The
    // right-hand display of line (iv) stays as the template has it.
    for (UINT id : {9629u, 9639u, 9640u, 9641u, 9642u, 9643u, 9644u, 9645u, 9647u, 9648u})
        Enable(*this, id, false);
}

int TaxForm_T2125_New_tab1::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    switch (nWorksheet) {
    case WORKSHEET_T2124_A:
        return t1pages::RunWorksheet<CWorkSheet_T2124_A>(m_pTaxData, WORKSHEET_T2124_A);
    case WORKSHEET_T2032_A:
        return t1pages::RunWorksheet<CWorkSheet_T2032_A>(m_pTaxData, WORKSHEET_T2032_A);
    default:
        return 0;
    }
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab2, TaxData_T2125_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2125_NEW_TAB2, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab2::TaxForm_T2125_New_tab2()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB2), m_stc9656(0, m_clrBackground, 18, true, 0),
      m_stc9665(0, m_clrBackground, 14, true, 1), m_stc9668(0, m_clrBackground, 14, true, 0),
      m_stc9670(0, m_clrBackground, 18, true, 0), m_stc9672(0, m_clrBackground, 14, true, 0),
      m_stc9696(0, m_clrBackground, 14, true, 0), m_stc9699(0, m_clrBackground, 14, true, 0),
      m_stc9701(0, m_clrBackground, 18, true, 0), m_stc9711(0, m_clrBackground, 14, true, 0) {}

TaxForm_T2125_New_tab2::~TaxForm_T2125_New_tab2() = default;

void TaxForm_T2125_New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 9656, m_stc9656);
    DDX_Control(pDX, 9665, m_stc9665);
    DDX_Control(pDX, 9668, m_stc9668);
    DDX_Control(pDX, 9670, m_stc9670);
    DDX_Control(pDX, 9672, m_stc9672);
    DDX_Control(pDX, 9696, m_stc9696);
    DDX_Control(pDX, 9699, m_stc9699);
    DDX_Control(pDX, 9701, m_stc9701);
    DDX_Control(pDX, 9711, m_stc9711);
}

void TaxForm_T2125_New_tab2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    TaxData_T2125_New *t = StatementOf(m_pTaxData);
    if (!t)
        return;
    // The cost-of-goods-sold inputs belong to a business statement; the totals are not touched.
    const bool business = t->fld_IsBusiOrProf.m_nValue == 0;
    for (UINT id : {9658u, 9659u, 9660u, 9661u, 9662u, 9664u})
        Enable(*this, id, business);
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab3, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab3, TaxData_T2125_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2125_NEW_TAB3, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab3, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab3::TaxForm_T2125_New_tab3()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB3), m_stc9713(0, m_clrBackground, 18, true, 0),
      m_stc9724(0, m_clrBackground, 14, true, 0), m_stc9726(0, m_clrBackground, 18, true, 0),
      m_stc9748(0, m_clrBackground, 18, true, 0), m_stc9769(0, m_clrBackground, 18, true, 0) {}

TaxForm_T2125_New_tab3::~TaxForm_T2125_New_tab3() = default;

void TaxForm_T2125_New_tab3::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 9713, m_stc9713);
    DDX_Control(pDX, 9724, m_stc9724);
    DDX_Control(pDX, 9726, m_stc9726);
    DDX_Control(pDX, 9748, m_stc9748);
    DDX_Control(pDX, 9769, m_stc9769);
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab4, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab4, TaxData_T2125_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2125_NEW_TAB4, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab4, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab4::TaxForm_T2125_New_tab4()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB4), m_stc9773(0, m_clrBackground, 18, true, 0),
      m_stc9959(0, m_clrBackground, 14, true, 1), m_stc9961(0, m_clrBackground, 18, true, 0),
      m_stc10002(0, m_clrBackground, 14, true, 1) {}

TaxForm_T2125_New_tab4::~TaxForm_T2125_New_tab4() = default;

void TaxForm_T2125_New_tab4::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 9773, m_stc9773);
    DDX_Control(pDX, 9959, m_stc9959);
    DDX_Control(pDX, 9961, m_stc9961);
    DDX_Control(pDX, 10002, m_stc10002);
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab5, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab5, TaxData_T2125_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2125_NEW_TAB5, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab5, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab5::TaxForm_T2125_New_tab5()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB5), m_stc10004(0, m_clrBackground, 18, true, 0),
      m_stc10045(0, m_clrBackground, 14, true, 1), m_stc10047(0, m_clrBackground, 18, true, 0),
      m_stc10088(0, m_clrBackground, 14, true, 1), m_stc10090(0, m_clrBackground, 18, true, 0),
      m_stc10131(0, m_clrBackground, 14, true, 1), m_stc10133(0, m_clrBackground, 18, true, 0) {}

TaxForm_T2125_New_tab5::~TaxForm_T2125_New_tab5() = default;

void TaxForm_T2125_New_tab5::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10004, m_stc10004);
    DDX_Control(pDX, 10045, m_stc10045);
    DDX_Control(pDX, 10047, m_stc10047);
    DDX_Control(pDX, 10088, m_stc10088);
    DDX_Control(pDX, 10090, m_stc10090);
    DDX_Control(pDX, 10131, m_stc10131);
    DDX_Control(pDX, 10133, m_stc10133);
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab6, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab6, TaxData_T2125_New);
// The vehicle charts also show the farming and fishing statements, whose chart fields carry the
// same keys: the rows bind by the form type of the data object.
const KV_TEMPLATEFORM_INIT kTab6Forms(IDD_TAXFORM_T2125_NEW_TAB6, ShowsVehicleCharts);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab6, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab6::TaxForm_T2125_New_tab6()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB6), m_stc10136(0, m_clrBackground, 18, true, 0),
      m_stc10149(0, m_clrBackground, 14, true, 0), m_stc10154(0, m_clrBackground, 14, true, 0),
      m_stc10156(0, m_clrBackground, 18, true, 0), m_stc10157(0, m_clrBackground, 14, true, 0),
      m_stc10163(0, m_clrBackground, 14, true, 0), m_stc10169(0, m_clrBackground, 14, true, 0),
      m_stc10175(0, m_clrBackground, 14, true, 0) {}

TaxForm_T2125_New_tab6::~TaxForm_T2125_New_tab6() = default;

void TaxForm_T2125_New_tab6::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10136, m_stc10136);
    DDX_Control(pDX, 10149, m_stc10149);
    DDX_Control(pDX, 10154, m_stc10154);
    DDX_Control(pDX, 10156, m_stc10156);
    DDX_Control(pDX, 10157, m_stc10157);
    DDX_Control(pDX, 10163, m_stc10163);
    DDX_Control(pDX, 10169, m_stc10169);
    DDX_Control(pDX, 10175, m_stc10175);
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab7, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab7, TaxData_T2125_New);
const KV_TEMPLATEFORM_INIT kTab7Forms(IDD_TAXFORM_T2125_NEW_TAB7, ShowsVehicleCharts);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab7, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab7::TaxForm_T2125_New_tab7()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB7), m_stc10177(0, m_clrBackground, 18, true, 0),
      m_stc10178(0, m_clrBackground, 14, true, 0), m_stc10191(0, m_clrBackground, 14, true, 0),
      m_stc10204(0, m_clrBackground, 14, true, 0), m_stc10217(0, m_clrBackground, 14, true, 0) {}

TaxForm_T2125_New_tab7::~TaxForm_T2125_New_tab7() = default;

void TaxForm_T2125_New_tab7::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10177, m_stc10177);
    DDX_Control(pDX, 10178, m_stc10178);
    DDX_Control(pDX, 10191, m_stc10191);
    DDX_Control(pDX, 10204, m_stc10204);
    DDX_Control(pDX, 10217, m_stc10217);
}

IMPLEMENT_DYNCREATE(TaxForm_T2125_New_tab8, CTaxFormView)
KV_PAGE_FORM(TaxForm_T2125_New_tab8, TaxData_T2125_New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T2125_NEW_TAB8, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(TaxForm_T2125_New_tab8, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T2125_New_tab8::TaxForm_T2125_New_tab8()
    : CTaxFormView(IDD_TAXFORM_T2125_NEW_TAB8), m_stc10233(0, m_clrBackground, 16, true, 0) {}

TaxForm_T2125_New_tab8::~TaxForm_T2125_New_tab8() = default;

void TaxForm_T2125_New_tab8::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10233, m_stc10233);
}

// ---- Worksheet dialogs -------------------------------------------------------------------------

namespace {

bool IsStatementOfType(const CTaxData_Form *p, bool bCommissionToo) {
    const auto *t = dynamic_cast<const TaxData_T2125_New *>(p);
    return t && (t->m_wFormType == FORMTYPE_T2125 ||
                 (bCommissionToo && t->m_wFormType == FORMTYPE_T2125_COMMISSION));
}

// The rows of the business-income worksheet bind on either statement type, those of the
// professional-fees worksheet on a business or professional statement only.
const KV_TEMPLATEFORM_INIT kT2124AForm(IDD_CWORKSHEET_T2124_A,
                                       [](const CTaxData_Form *p) { return IsStatementOfType(p, true); });
const KV_TEMPLATEFORM_INIT kT2032AForm(IDD_CWORKSHEET_T2032_A,
                                       [](const CTaxData_Form *p) { return IsStatementOfType(p, false); });

} // namespace

IMPLEMENT_DYNAMIC(CWorkSheet_T2124_A, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T2124_A, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(CWorkSheet_T2124_A, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T2124_A::CWorkSheet_T2124_A(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T2124_A, pParent) {}

CWorkSheet_T2124_A::~CWorkSheet_T2124_A() = default;

int CWorkSheet_T2124_A::CalcWorkSheetData() {
    // A business statement's line A is the worksheet's total at once; a commission statement's
    // takes it at the statement's next calculation.
    TaxData_T2125_New *t = StatementOf(m_pTaxData);
    if (t && t->m_wFormType == FORMTYPE_T2125)
        t->CalculateBusinessFee();
    return 0;
}

IMPLEMENT_DYNAMIC(CWorkSheet_T2032_A, CWorkSheetDlg)
KV_WORKSHEET_FORM(CWorkSheet_T2032_A, TaxData_T2125_New);
BEGIN_MESSAGE_MAP(CWorkSheet_T2032_A, CWorkSheetDlg)
END_MESSAGE_MAP()

CWorkSheet_T2032_A::CWorkSheet_T2032_A(CTaxData_Form *pTaxData, CWnd *pParent)
    : CWorkSheetDlg(pTaxData, IDD_CWORKSHEET_T2032_A, pParent) {}

CWorkSheet_T2032_A::~CWorkSheet_T2032_A() = default;
