// The page base on a small test page: its life, every binding kind, commits with the data check,
// clicks through the message-map chain, worksheets, forward forms and information texts.
#include "kv_control/pagedriver.h"
#include "kv_control/provinces.h"
#include "kv_control/worksheetdlg.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace {

class CPageTestForm : public CTaxData_Form {
public:
    CPageTestForm() : CTaxData_Form(FORMTYPE_T1) {
        RegisterField(fld_amount, "fld_amount");
        RegisterField(fld_name, "fld_name");
        RegisterField(fld_date, "fld_date");
        RegisterField(fld_total, "fld_total");
        RegisterField(fld_bFlag, "fld_bFlag");
        RegisterField(fld_iChoice, "fld_iChoice");
        RegisterField(fld_iOther, "fld_iOther");
        RegisterField(fld_iProv, "fld_iProv");
        RegisterField(fld_ws, "fld_ws");
        RegisterField(fld_info, "fld_info");
        RegisterField(fld_code, "fld_code");
        RegisterField(fld_date2, "fld_date2");
        RegisterField(fld_sin, "fld_sin");
        RegisterField(fld_count, "fld_count");
        RegisterField(fld_wsPart, "fld_wsPart");
    }
    CFloatField fld_amount{0.0, 0};
    CStringField fld_name{"", 20};
    CDateField fld_date{FIELD_ATTR_NORMAL};
    CFloatField fld_total{0.0, 0};
    CBoolField fld_bFlag{0};
    CIntField fld_iChoice{-1, FIELD_ATTR_NORMAL};
    CIntField fld_iOther{-1, FIELD_ATTR_NORMAL};
    CIntField fld_iProv{-1, FIELD_ATTR_NORMAL};
    CFloatField fld_ws{0.0, 0};
    CFloatField fld_info{0.0, 0};
    CStringField fld_code{"", 8};
    CDateField fld_date2{FIELD_ATTR_NORMAL};
    CStringField fld_sin{"", 9};
    CIntField fld_count{0, FIELD_ATTR_NORMAL};
    CFloatField fld_wsPart{0.0, 0};
};

enum : int {
    IDT_PAGE = 910001,
    IDT_WS = 910002,
    IDT_CUSTOMPAGE = 910003,
    ID_AMOUNT = 1001,
    ID_NAME = 1002,
    ID_DATE = 1003,
    ID_TOTAL = 1004,
    ID_TOTAL2 = 1005,
    ID_FLAG = 1006,
    ID_CHOICE_A = 1007,
    ID_CHOICE_B = 1030,
    ID_CHOICE_C = 1008,
    ID_OTHER_A = 1010,
    ID_OTHER_B = 1011,
    ID_PROV = 1012,
    ID_BTN_DERIVED = 1013,
    ID_BTN_BASE = 1014,
    ID_WS = 1015,
    ID_INFO = 1016,
    ID_FORWARD = 1017,
    ID_CODE = 1018,
    ID_DATE2 = 1019,
    ID_SIN = 1020,
    ID_HEADING = 1021,
    ID_COUNT = 1022,
    ID_UNBOUND = 1023,
    IDS_TOO_MUCH = 910010,
    IDS_INFO = 910011,
    IDS_NO_FORWARD = 910012,
    IDS_NEGATIVE = 910013,
};

const AFX_STRING_ENTRY kStrings[] = {
    {IDS_TOO_MUCH, "The amount is too large."},
    {IDS_INFO, "This amount comes from the slips."},
    {IDS_NO_FORWARD, "Not available for this return."},
    {IDS_NEGATIVE, "Enter a positive amount."},
};
const AFX_RESOURCE_INIT kStringsInit(kStrings, 4);

constexpr DWORD V = AFX_WS_VISIBLE;
const AFX_DLGCONTROL kPageControls[] = {
    {ID_HEADING, CTRL_STATIC, "Heading", 0, 0, 100, 10, V, nullptr},
    {ID_AMOUNT, CTRL_EDIT, "", 0, 10, 50, 10, V, nullptr},
    {ID_NAME, CTRL_EDIT, "", 0, 20, 50, 10, V, nullptr},
    {ID_DATE, CTRL_EDIT, "", 0, 30, 50, 10, V, nullptr},
    {ID_TOTAL, CTRL_EDIT, "", 0, 40, 50, 10, V, nullptr},
    {ID_TOTAL2, CTRL_EDIT, "", 60, 40, 50, 10, V, nullptr},
    {ID_FLAG, CTRL_CHECKBOX, "Flag", 0, 50, 50, 10, V, nullptr},
    {65535, CTRL_STATIC, "Choose one", 0, 60, 50, 10, V, nullptr},
    {ID_CHOICE_A, CTRL_RADIO, "A", 0, 70, 20, 10, V | AFX_WS_GROUP, nullptr},
    {ID_CHOICE_B, CTRL_RADIO, "B", 20, 70, 20, 10, V, nullptr},
    {ID_CHOICE_C, CTRL_RADIO, "C", 40, 70, 20, 10, V, nullptr},
    {ID_OTHER_A, CTRL_RADIO, "Yes", 0, 80, 20, 10, V | AFX_WS_GROUP, nullptr},
    {ID_OTHER_B, CTRL_RADIO, "No", 20, 80, 20, 10, V, nullptr},
    {ID_PROV, CTRL_COMBOBOX, "", 0, 90, 80, 60, V | AFX_CBS_DROPDOWNLIST, nullptr},
    {ID_BTN_DERIVED, CTRL_BUTTON, "Derived", 0, 100, 40, 12, V, nullptr},
    {ID_BTN_BASE, CTRL_BUTTON, "Base", 50, 100, 40, 12, V, nullptr},
    {ID_WS, CTRL_EDIT, "", 0, 115, 50, 10, V, nullptr},
    {ID_INFO, CTRL_EDIT, "", 0, 125, 50, 10, V, nullptr},
    {ID_FORWARD, CTRL_EDIT, "", 0, 135, 50, 10, V, nullptr},
    {ID_CODE, CTRL_EDIT, "", 0, 145, 50, 10, V, nullptr},
    {ID_DATE2, CTRL_EDIT, "", 0, 155, 50, 10, V, nullptr},
    {ID_SIN, CTRL_EDIT, "", 0, 165, 50, 10, V, nullptr},
    {ID_COUNT, CTRL_EDIT, "", 0, 175, 50, 10, V, nullptr},
    {ID_UNBOUND, CTRL_EDIT, "", 0, 185, 50, 10, V, nullptr},
};
const AFX_DLGTEMPLATE kPage = {
    IDT_PAGE, nullptr, 200,           200,
    "Tahoma", 8,       kPageControls, static_cast<int>(sizeof kPageControls / sizeof kPageControls[0])};
const AFX_RESOURCE_INIT kPageInit(&kPage);

// The worksheet behind ID_WS: one typed part, the line total shown.
const AFX_DLGCONTROL kWsControls[] = {
    {2001, CTRL_EDIT, "", 0, 0, 50, 10, V, nullptr},
    {2002, CTRL_EDIT, "", 0, 10, 50, 10, V, nullptr},
    {IDOK, CTRL_DEFPUSHBUTTON, "OK", 0, 30, 40, 12, V, nullptr},
    {IDCANCEL, CTRL_BUTTON, "Cancel", 50, 30, 40, 12, V, nullptr},
};
const AFX_DLGTEMPLATE kWs = {IDT_WS, "Line worksheet", 120, 50, "Tahoma", 8, kWsControls, 4};
const AFX_RESOURCE_INIT kWsInit(&kWs);

class CPageWorksheet : public CWorkSheetDlg {
public:
    CPageWorksheet(CTaxData_Form *p, CWnd *parent) : CWorkSheetDlg(p, IDT_WS, parent) {
        auto *f = static_cast<CPageTestForm *>(p);
        m_mapIDToEdit[2001] = &m_edtPart;
        m_mapFieldToEdit[&f->fld_wsPart] = &m_edtPart;
        m_mapIDToBoundEdit[2002] = &m_edtTotal;
        m_mapEditToField[&m_edtTotal] = &f->fld_ws;
    }
    int CalcWorkSheetData() override {
        auto *f = static_cast<CPageTestForm *>(m_pTaxData);
        f->fld_ws = f->fld_wsPart * 3.0;
        return 0;
    }
    CNormalFloatEdit m_edtPart;
    CNormalFloatEdit m_edtTotal;
};

std::vector<std::string> g_life;

// The base page holds one handler of its own; the test page chains to it.
class CTestPageBase : public CTaxFormView {
public:
    DECLARE_DYNAMIC(CTestPageBase)
    explicit CTestPageBase(UINT t) : CTaxFormView(t) {}
    void OnBaseButton() { ++m_nBaseClicks; }
    LRESULT OnPing(WPARAM w, LPARAM) { return static_cast<LRESULT>(w) + 1; }
    int m_nBaseClicks = 0;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNAMIC(CTestPageBase, CTaxFormView)
BEGIN_MESSAGE_MAP(CTestPageBase, CTaxFormView)
ON_BN_CLICKED(ID_BTN_BASE, OnBaseButton)
ON_MESSAGE(WM_USER + 50, OnPing)
END_MESSAGE_MAP()

class CTestPage : public CTestPageBase {
public:
    DECLARE_DYNCREATE(CTestPage)
    CTestPage()
        : CTestPageBase(IDT_PAGE), m_heading(0, RGB(255, 255, 255), 18, true, 0), m_edtWs(77), m_edtCount() {}

    void DoDataExchange(CDataExchange *pDX) override {
        g_life.push_back(m_pTaxData ? "DoDataExchange(data)" : "DoDataExchange(no data)");
        CTaxSlipPageBase::ExchangeAsPageBase(this, pDX);
        DDX_Control(pDX, ID_HEADING, m_heading);
        DDX_Control(pDX, ID_PROV, m_cbProv);
    }
    void AssociateFormData() override {
        g_life.push_back(m_cbProv.m_hWnd ? "AssociateFormData(attached)" : "AssociateFormData(not attached)");
        auto *f = static_cast<CPageTestForm *>(m_pTaxData);
        m_mapIDToEdit[ID_AMOUNT] = &m_edtAmount;
        m_mapFieldToEdit[&f->fld_amount] = &m_edtAmount;
        m_mapIDToEdit[ID_NAME] = &m_edtName;
        m_mapFieldToEdit[&f->fld_name] = &m_edtName;
        m_mapIDToDateEdit[ID_DATE] = &m_edtDate;
        m_mapDateFieldToDateEdit[&f->fld_date] = &m_edtDate;
        m_mapIDToFloatEdit[ID_TOTAL] = &m_edtTotal;
        m_mapFloatEditToField[&m_edtTotal] = &f->fld_total;
        m_mapIDToFloatEdit[ID_TOTAL2] = &m_edtTotal2;
        m_mapFloatEditToField[&m_edtTotal2] = &f->fld_total;
        m_mapIDToCheck[ID_FLAG] = &m_nFlag;
        m_mapBoolFieldToCheck[&f->fld_bFlag] = &m_nFlag;
        m_mapIDToRadio[ID_CHOICE_A] = &m_nChoice;
        m_mapIntFieldToRadio[&f->fld_iChoice] = &m_nChoice;
        m_mapIDToRadio[ID_OTHER_A] = &m_nOther;
        m_mapIntFieldToRadio[&f->fld_iOther] = &m_nOther;
        m_mapIDToEdit[ID_WS] = &m_edtWs;
        m_mapFieldToEdit[&f->fld_ws] = &m_edtWs;
        m_mapIDToEdit[ID_INFO] = &m_edtInfo;
        m_mapFieldToEdit[&f->fld_info] = &m_edtInfo;
        m_mapIDToEdit[ID_FORWARD] = &m_edtForward;
        m_mapIDToStringEdit[ID_CODE] = &m_edtCode;
        m_mapStringEditToField[&m_edtCode] = &f->fld_code;
        m_mapIDToDateEdit2[ID_DATE2] = &m_edtDate2;
        m_mapDateFieldToDateEdit2[&f->fld_date2] = &m_edtDate2;
        m_mapIDToEdit[ID_SIN] = &m_edtSin;
        m_mapFieldToEdit[&f->fld_sin] = &m_edtSin;
        m_mapIDToEdit[ID_COUNT] = &m_edtCount;
        m_mapFieldToEdit[&f->fld_count] = &m_edtCount;
        m_edtInfo.m_nCtrlID = ID_INFO;
        m_mapInfoMsgID[ID_INFO] = IDS_INFO;
        m_edtForward.m_nCtrlID = ID_FORWARD;
        m_mapForwardEdit[ID_FORWARD] = ForwardEditFormInfoStru(false, FORMTYPE_SCH4, true);
        m_cbProv.LoadProvs();
    }
    void GetDataFromDoc() override {
        g_life.push_back(m_edtAmount.m_hWnd ? "GetDataFromDoc(attached)" : "GetDataFromDoc(not attached)");
        CTaxFormView::GetDataFromDoc();
        m_cbProv.SendMessage(CB_SETCURSEL,
                             static_cast<WPARAM>(static_cast<intptr_t>(Form()->fld_iProv.m_nValue)), 0);
    }
    void PutDataToDoc() override {
        CTaxFormView::PutDataToDoc();
        Form()->fld_iProv = static_cast<int>(m_cbProv.SendMessage(CB_GETCURSEL, 0, 0));
    }
    LONG CheckData(CField *pField, CEdit *pEdit, UINT nID) override {
        double v = static_cast<CFloatEdit *>(pEdit)->GetValue();
        ++m_nChecks;
        if (nID != ID_AMOUNT)
            return 0;
        m_dFieldSeenByCheck = static_cast<CFloatField *>(pField)->m_dValue;
        if (v > 1000.0)
            return IDS_TOO_MUCH;
        if (v == 555.0) {
            Form()->fld_amount = 5.0; // the page adjusts the data itself
            return CHECKDATA_DATA_ADJUSTED;
        }
        return 0;
    }
    UINT AllowForwardEditForm(LONG nCtrlID) override {
        return nCtrlID == ID_FORWARD && m_bRefuseForward ? IDS_NO_FORWARD : 0;
    }
    int ShowWorksheetEditDlg(UINT nWorksheet, LONG) override {
        if (nWorksheet != 77)
            return 0;
        CPageWorksheet dlg(m_pTaxData, nullptr);
        return dlg.DoModal() == IDOK ? 77 : 0;
    }
    void OnDerivedButton() { ++m_nDerivedClicks; }

    CPageTestForm *Form() { return static_cast<CPageTestForm *>(m_pTaxData); }

    CMyStatic m_heading;
    CFloatEdit m_edtAmount{true};
    CFlatEdit m_edtName{true};
    CDateFlatEdit m_edtDate{1};
    CFloatEdit m_edtTotal{true};
    CFloatEdit m_edtTotal2{true};
    CNeedWorksheetFloatEdit m_edtWs;
    CInfoEdit m_edtInfo;
    CForwardEdit m_edtForward;
    CFlatEdit m_edtCode{true};
    CDateFlatEdit m_edtDate2{1};
    CSINFlatEdit m_edtSin;
    CIntFloatEdit m_edtCount;
    MyComboBox m_cbProv;
    int m_nFlag = 0, m_nChoice = -1, m_nOther = -1;
    int m_nDerivedClicks = 0, m_nChecks = 0;
    double m_dFieldSeenByCheck = -1;
    bool m_bRefuseForward = false;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestPage, CTestPageBase)
BEGIN_MESSAGE_MAP(CTestPage, CTestPageBase)
ON_BN_CLICKED(ID_BTN_DERIVED, OnDerivedButton)
END_MESSAGE_MAP()

class PageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_life.clear();
        m_form.fld_amount = 100.0;
        m_form.fld_name = "Ann";
        m_form.fld_date = COleDateTime(2014, 3, 4);
        m_form.fld_total = 1234.5;
        m_form.fld_iChoice = 1;
        m_form.fld_iProv = PROV_ON;
        m_form.fld_code = "AB12";
        m_form.fld_sin = "046454286";
        m_form.fld_count = 3;
        m_driver = std::make_unique<CPageDriver>("CTestPage", &m_form);
        ASSERT_TRUE(m_driver->IsOpen()) << m_driver->GetError().GetString();
        m_page = m_driver->GetPageAs<CTestPage>();
        ASSERT_NE(m_page, nullptr);
    }
    void TearDown() override {
        m_driver.reset();
        UiTest::TearDown();
    }
    CPageTestForm m_form;
    std::unique_ptr<CPageDriver> m_driver;
    CTestPage *m_page = nullptr;
};

} // namespace

TEST_F(PageTest, LifeRunsExchangeThenAssociationThenShowing) {
    EXPECT_EQ(g_life, (std::vector<std::string>{"DoDataExchange(data)", "AssociateFormData(attached)",
                                                "GetDataFromDoc(attached)"}));
    EXPECT_TRUE(m_page->GetBindingErrors().empty());
    EXPECT_EQ(m_page->m_heading.m_hWnd, AfxFindControlNode(m_page, ID_HEADING));
    EXPECT_EQ(m_page->GetDlgItem(ID_AMOUNT), &m_page->m_edtAmount);
}

TEST_F(PageTest, EveryBindingKindShowsItsField) {
    EXPECT_EQ(m_driver->ReadText(ID_AMOUNT), "100.00");
    EXPECT_EQ(m_driver->ReadText(ID_NAME), "Ann");
    EXPECT_EQ(m_driver->ReadText(ID_DATE), "2014/03/04");
    EXPECT_EQ(m_driver->ReadText(ID_TOTAL), "1,234.50");
    EXPECT_EQ(m_driver->ReadText(ID_TOTAL2), "1,234.50");
    EXPECT_EQ(m_driver->ReadCheck(ID_FLAG), 0);
    EXPECT_EQ(m_driver->ReadRadio(ID_CHOICE_A), 1);
    EXPECT_EQ(m_driver->ReadCheck(ID_CHOICE_B), 1); // the second button in template order
    EXPECT_EQ(m_driver->ReadRadio(ID_OTHER_A), -1);
    EXPECT_EQ(m_driver->ReadSelection(ID_PROV), PROV_ON);
    EXPECT_EQ(m_driver->ReadItems(ID_PROV).size(), 14u);
    EXPECT_EQ(m_driver->ReadText(ID_CODE), "AB12");
    EXPECT_EQ(m_driver->ReadText(ID_DATE2), ""); // the zero date shows empty
    EXPECT_EQ(m_driver->ReadText(ID_SIN), "046 454 286");
    EXPECT_EQ(m_driver->ReadText(ID_COUNT), "3");
}

TEST_F(PageTest, EveryTypedBindingKindRoundTrips) {
    EXPECT_TRUE(m_driver->Type(ID_AMOUNT, "1,250.75") == false); // above the page's limit
    EXPECT_TRUE(m_driver->Type(ID_AMOUNT, "-42.10"));
    EXPECT_DOUBLE_EQ(m_form.fld_amount.m_dValue, -42.10);
    EXPECT_TRUE(m_driver->Type(ID_NAME, "Bob"));
    EXPECT_EQ(m_form.fld_name.m_strValue, "Bob");
    EXPECT_TRUE(m_driver->Type(ID_DATE, "2013-12-31"));
    EXPECT_EQ(m_form.fld_date.m_dtValue, COleDateTime(2013, 12, 31));
    EXPECT_EQ(m_driver->ReadText(ID_DATE), "2013/12/31");
    EXPECT_TRUE(m_driver->Type(ID_DATE, ""));
    EXPECT_EQ(m_form.fld_date.m_dtValue, m_form.fld_date.m_dtDefault);
    EXPECT_TRUE(m_driver->Type(ID_CODE, "ZZ9"));
    EXPECT_EQ(m_form.fld_code.m_strValue, "ZZ9");
    EXPECT_TRUE(m_driver->Type(ID_DATE2, "20140701"));
    EXPECT_EQ(m_form.fld_date2.m_dtValue, COleDateTime(2014, 7, 1));
    EXPECT_TRUE(m_driver->Type(ID_SIN, "123-456-782"));
    EXPECT_EQ(m_form.fld_sin.m_strValue, "123456782");
    EXPECT_TRUE(m_driver->Type(ID_COUNT, "12"));
    EXPECT_EQ(m_form.fld_count.m_nValue, 12);

    EXPECT_TRUE(m_driver->Click(ID_FLAG));
    EXPECT_EQ(m_form.fld_bFlag.m_nValue, 1);
    EXPECT_EQ(m_page->m_nFlag, 1);
    EXPECT_TRUE(m_driver->Click(ID_FLAG));
    EXPECT_EQ(m_form.fld_bFlag.m_nValue, 0);

    EXPECT_TRUE(m_driver->Click(ID_CHOICE_C));
    EXPECT_EQ(m_form.fld_iChoice.m_nValue, 2);
    EXPECT_EQ(m_page->m_nChoice, 2);
    EXPECT_EQ(m_driver->ReadCheck(ID_CHOICE_B), 0);
    EXPECT_TRUE(m_driver->Click(ID_OTHER_B));
    EXPECT_EQ(m_form.fld_iOther.m_nValue, 1);
    EXPECT_EQ(m_form.fld_iChoice.m_nValue, 2); // the groups are apart

    EXPECT_TRUE(m_driver->Choose(ID_PROV, PROV_QC));
    EXPECT_EQ(m_form.fld_iProv.m_nValue, PROV_QC);
    EXPECT_TRUE(m_driver->Choose(ID_PROV, -1));
    EXPECT_EQ(m_form.fld_iProv.m_nValue, -1);
    EXPECT_FALSE(m_driver->Choose(ID_PROV, 14));
}

TEST_F(PageTest, ShownLinesAndReadOnlyEditsTakeNoTyping) {
    EXPECT_FALSE(m_driver->Type(ID_TOTAL, "5"));
    EXPECT_FALSE(m_driver->Type(ID_INFO, "5"));
    EXPECT_FALSE(m_driver->Type(ID_FORWARD, "5"));
    EXPECT_DOUBLE_EQ(m_form.fld_total.m_dValue, 1234.5);
    // A line the host recalculates shows in every control bound to it.
    SetTaxFormRecalcHandler([](CTaxFormView &v) {
        auto *f = static_cast<CPageTestForm *>(v.m_pTaxData);
        f->fld_total = f->fld_amount * 2.0;
    });
    EXPECT_TRUE(m_driver->Type(ID_AMOUNT, "50"));
    EXPECT_EQ(m_driver->ReadText(ID_TOTAL), "100.00");
    EXPECT_EQ(m_driver->ReadText(ID_TOTAL2), "100.00");
}

TEST_F(PageTest, RadioGroupsFollowTemplateOrderAndShowNoneOutsideTheirRange) {
    struct Row {
        int value;
        int a, b, c;
    } rows[] = {{0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {-1, 0, 0, 0}, {3, 0, 0, 0}, {-7, 0, 0, 0}};
    for (const Row &r : rows) {
        m_form.fld_iChoice = r.value;
        m_driver->Refresh();
        EXPECT_EQ(m_driver->ReadCheck(ID_CHOICE_A), r.a) << r.value;
        EXPECT_EQ(m_driver->ReadCheck(ID_CHOICE_B), r.b) << r.value;
        EXPECT_EQ(m_driver->ReadCheck(ID_CHOICE_C), r.c) << r.value;
        // Storing without a click leaves even an out-of-range value as it is.
        m_driver->Store();
        EXPECT_EQ(m_form.fld_iChoice.m_nValue, r.value);
    }
}

TEST_F(PageTest, OnlyChangedControlsAreStored) {
    m_form.fld_amount = 1.005; // shows "1.00" or "1.01"; either way it must not be rewritten
    m_form.fld_total = 2.0049;
    m_driver->Refresh();
    EXPECT_TRUE(m_driver->Type(ID_NAME, "Carl"));
    m_driver->Store();
    EXPECT_EQ(m_form.fld_amount.m_dValue, 1.005);
    EXPECT_EQ(m_form.fld_total.m_dValue, 2.0049);
    EXPECT_EQ(m_form.fld_name.m_strValue, "Carl");
    // A text set by a program and committed goes through the same path as typing.
    EXPECT_TRUE(m_driver->SetText(ID_AMOUNT, "7"));
    EXPECT_EQ(m_driver->Commit(ID_AMOUNT), 0);
    EXPECT_DOUBLE_EQ(m_form.fld_amount.m_dValue, 7.0);
    EXPECT_EQ(m_driver->Commit(ID_TOTAL), -1);
    EXPECT_EQ(m_driver->Commit(ID_UNBOUND), -1);
}

TEST_F(PageTest, CheckDataSeesTheOldFieldAndAccepts) {
    EXPECT_TRUE(m_driver->Type(ID_AMOUNT, "250"));
    EXPECT_EQ(m_driver->GetLastCommitResult(), 0);
    EXPECT_DOUBLE_EQ(m_page->m_dFieldSeenByCheck, 100.0);
    EXPECT_DOUBLE_EQ(m_form.fld_amount.m_dValue, 250.0);
    EXPECT_TRUE(m_ui->GetMessageTexts().empty());
}

TEST_F(PageTest, CheckDataRefusalShowsItsMessageAndKeepsTheField) {
    EXPECT_FALSE(m_driver->Type(ID_AMOUNT, "5000"));
    EXPECT_EQ(m_driver->GetLastCommitResult(), IDS_TOO_MUCH);
    EXPECT_DOUBLE_EQ(m_form.fld_amount.m_dValue, 100.0);
    EXPECT_EQ(m_driver->ReadText(ID_AMOUNT), "100.00");
    ASSERT_EQ(m_ui->GetMessageTexts().size(), 1u);
    EXPECT_EQ(m_ui->GetMessageTexts()[0], "The amount is too large.");
    // A later store does not bring the refused text back.
    m_driver->Store();
    EXPECT_DOUBLE_EQ(m_form.fld_amount.m_dValue, 100.0);
}

TEST_F(PageTest, CheckDataAdjustedKeepsThePagesValue) {
    EXPECT_TRUE(m_driver->Type(ID_AMOUNT, "555"));
    EXPECT_EQ(m_driver->GetLastCommitResult(), CHECKDATA_DATA_ADJUSTED);
    EXPECT_DOUBLE_EQ(m_form.fld_amount.m_dValue, 5.0);
    EXPECT_EQ(m_driver->ReadText(ID_AMOUNT), "5.00");
    EXPECT_TRUE(m_ui->GetMessageTexts().empty());
}

TEST_F(PageTest, CheckDataRunsForAmountsOnly) {
    EXPECT_TRUE(m_driver->Type(ID_NAME, "Dee"));
    EXPECT_TRUE(m_driver->Type(ID_DATE, "2014/01/01"));
    EXPECT_EQ(m_page->m_nChecks, 0);
    EXPECT_TRUE(m_driver->Type(ID_AMOUNT, "1"));
    EXPECT_EQ(m_page->m_nChecks, 1);
}

TEST_F(PageTest, ButtonClicksReachHandlersAlongTheMapChain) {
    EXPECT_TRUE(m_driver->Click(ID_BTN_DERIVED));
    EXPECT_TRUE(m_driver->Click(ID_BTN_BASE));
    EXPECT_TRUE(m_driver->Click(ID_BTN_BASE));
    EXPECT_EQ(m_page->m_nDerivedClicks, 1);
    EXPECT_EQ(m_page->m_nBaseClicks, 2);
    EXPECT_EQ(m_page->SendMessage(WM_USER + 50, 41, 0), 42);
    EXPECT_EQ(m_page->SendMessage(WM_USER + 51, 41, 0), 0); // no handler
    // A disabled or hidden button cannot be clicked.
    m_page->GetDlgItem(ID_BTN_BASE)->EnableWindow(FALSE);
    EXPECT_FALSE(m_driver->Click(ID_BTN_BASE));
    m_page->GetDlgItem(ID_BTN_DERIVED)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(m_driver->Click(ID_BTN_DERIVED));
    EXPECT_EQ(m_page->m_nBaseClicks, 2);
    EXPECT_EQ(m_page->m_nDerivedClicks, 1);
}

TEST_F(PageTest, WorksheetConfirmedChangesTheFormAndRefreshesThePage) {
    m_ui->OnModal(IDT_WS, [](CDialogDriver &d) {
        EXPECT_TRUE(d.Type(2001, "5"));
        EXPECT_EQ(d.ReadText(2002), "15.00");
        EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(m_driver->AskWorksheet(ID_WS), 77);
    EXPECT_DOUBLE_EQ(m_form.fld_ws.m_dValue, 15.0);
    EXPECT_EQ(m_driver->ReadText(ID_WS), "15.00");
    ASSERT_EQ(m_ui->GetCalls(CScriptedHostUI::Call::modal).size(), 1u);
    EXPECT_EQ(m_ui->GetCalls(CScriptedHostUI::Call::modal)[0].text, "Line worksheet");
}

TEST_F(PageTest, WorksheetCancelledOrUnansweredLeavesTheFormAsItWas) {
    m_ui->OnModal(IDT_WS, [](CDialogDriver &d) {
        EXPECT_TRUE(d.Type(2001, "5"));
        EXPECT_TRUE(d.PressCancel());
    });
    EXPECT_EQ(m_driver->AskWorksheet(ID_WS), 0);
    EXPECT_DOUBLE_EQ(m_form.fld_ws.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(m_form.fld_wsPart.m_dValue, 0.0);
    EXPECT_TRUE(AfxGetUnansweredCalls().empty());
    // Nobody answers: Cancel, recorded.
    EXPECT_EQ(m_driver->AskWorksheet(ID_WS), 0);
    ASSERT_EQ(AfxGetUnansweredCalls().size(), 1u);
    EXPECT_EQ(AfxGetUnansweredCalls()[0].kind, AfxUnansweredCall::modal);
    EXPECT_EQ(AfxGetUnansweredCalls()[0].nID, static_cast<UINT>(IDT_WS));
    EXPECT_EQ(m_ui->GetUnansweredCount(), 1);
    EXPECT_EQ(m_driver->AskWorksheet(ID_AMOUNT), -1); // no worksheet edit
}

TEST_F(PageTest, ForwardFormsAndInformationTexts) {
    bool flag = true;
    EXPECT_EQ(m_driver->AskForwardForm(ID_FORWARD, &flag), FORMTYPE_SCH4);
    EXPECT_FALSE(flag);
    EXPECT_EQ(m_driver->AskForwardForm(ID_AMOUNT), 0);
    m_page->m_bRefuseForward = true;
    EXPECT_EQ(m_driver->AskForwardForm(ID_FORWARD), 0);
    ASSERT_EQ(m_ui->GetMessageTexts().size(), 1u);
    EXPECT_EQ(m_ui->GetMessageTexts()[0], "Not available for this return.");
    EXPECT_EQ(m_page->m_edtForward.m_nCtrlID, ID_FORWARD);

    EXPECT_EQ(m_driver->AskInfoText(ID_INFO), "This amount comes from the slips.");
    EXPECT_EQ(m_driver->AskInfoText(ID_AMOUNT), "");
    CString tip;
    EXPECT_TRUE(m_page->OnToolTipNeedText(ID_INFO, tip));
    EXPECT_EQ(tip, "This amount comes from the slips.");
    EXPECT_EQ(m_page->GetMsgIDFromInfoEdit(ID_INFO), static_cast<UINT>(IDS_INFO));
}

// A control whose page filed its link or its information text under another ID (its m_nCtrlID)
// answers under that ID, both for its forward form and for its information text.
TEST_F(PageTest, LinksAndInformationTextsAreLookedUpByTheControlsCtrlID) {
    constexpr UINT kInfoTarget = 1901, kForwardTarget = 1902;
    m_page->m_mapInfoMsgID.RemoveKey(ID_INFO);
    m_page->m_mapInfoMsgID.SetAt(kInfoTarget, IDS_INFO);
    m_page->m_edtInfo.m_nCtrlID = kInfoTarget;
    m_page->m_mapForwardEdit.RemoveKey(ID_FORWARD);
    m_page->m_mapForwardEdit.SetAt(kForwardTarget, ForwardEditFormInfoStru(true, FORMTYPE_SCH9, true));
    m_page->m_edtForward.m_nCtrlID = kForwardTarget;

    bool flag = false;
    EXPECT_EQ(m_driver->AskForwardForm(ID_FORWARD, &flag), FORMTYPE_SCH9);
    EXPECT_TRUE(flag);
    EXPECT_EQ(m_driver->AskInfoText(ID_INFO), "This amount comes from the slips.");
    EXPECT_EQ(m_page->GetMsgIDFromInfoEdit(ID_INFO), static_cast<UINT>(IDS_INFO));
    CString tip;
    EXPECT_TRUE(m_page->OnToolTipNeedText(ID_INFO, tip));
    // A control without an m_nCtrlID answers under its own ID.
    m_page->m_mapInfoMsgID.SetAt(ID_AMOUNT, IDS_INFO);
    EXPECT_EQ(m_driver->AskInfoText(ID_AMOUNT), "This amount comes from the slips.");
    EXPECT_EQ(m_driver->AskForwardForm(ID_AMOUNT), 0);
}

// The page base of the slip family has a name of its own, so that the T3 slip page can be
// called CTaxSlip_T3.
TEST(PageBaseNames, SlipPageBaseHasItsOwnName) {
    EXPECT_STREQ(RUNTIME_CLASS(CTaxSlipPageBase)->m_lpszClassName, "CTaxSlipPageBase");
    EXPECT_TRUE(RUNTIME_CLASS(CTaxSlipPageBase)->IsDerivedFrom(RUNTIME_CLASS(CTaxFormView)));
    EXPECT_EQ(CRuntimeClass::FromName("CTaxSlip_T3"), nullptr);
}

TEST_F(PageTest, SwitchToWizardTellsTheMainWindowOnlyWhenSet) {
    WndMsgExchangeInfoStru info = {};
    m_page->SwitchToWizard(WIZARDTYPE_MEDEXP, &info);
    EXPECT_EQ(m_page->m_nLastWizardRequest, WIZARDTYPE_MEDEXP);
    CRecordingMainWnd main;
    CMainWndScope scope(&main);
    m_page->SwitchToWizard(WIZARDTYPE_DEPENDANT, &info);
    ASSERT_EQ(main.GetMessages().size(), 1u);
    EXPECT_EQ(main.GetMessages()[0].message, static_cast<UINT>(WM_SWITCH_TO_WIZARD));
    EXPECT_EQ(main.GetMessages()[0].wParam, static_cast<WPARAM>(WIZARDTYPE_DEPENDANT));
    EXPECT_EQ(main.GetMessages()[0].lParam, reinterpret_cast<LPARAM>(&info));
    EXPECT_FALSE(main.GetMessages()[0].posted);
}

TEST_F(UiTest, PageDriverReportsUnknownAndBrokenPages) {
    CPageTestForm form;
    CPageDriver unknown("CNoSuchPage", &form);
    EXPECT_FALSE(unknown.IsOpen());
    EXPECT_FALSE(unknown.GetError().IsEmpty());
    EXPECT_FALSE(unknown.Type(ID_AMOUNT, "1"));
    EXPECT_EQ(unknown.AskWorksheet(ID_WS), -1);
    CPageDriver notAPage("CTestPageBase", &form); // no creator
    EXPECT_FALSE(notAPage.IsOpen());
}

namespace {
// A page whose template holds a custom control of a class nobody registered.
const AFX_DLGCONTROL kCustomControls[] = {
    {3001, CTRL_CUSTOM, "", 0, 0, 50, 50, V, "KvTestChartClass"},
};
const AFX_DLGTEMPLATE kCustomPage = {IDT_CUSTOMPAGE, nullptr, 100, 100, "Tahoma", 8, kCustomControls, 1};
const AFX_RESOURCE_INIT kCustomPageInit(&kCustomPage);

class CChartStandIn : public CWnd {
public:
    int m_nMarker = 31;
};

class CCustomPage : public CTaxFormView {
public:
    DECLARE_DYNCREATE(CCustomPage)
    CCustomPage() : CTaxFormView(IDT_CUSTOMPAGE) {}
};
IMPLEMENT_DYNCREATE(CCustomPage, CTaxFormView)
} // namespace

TEST_F(UiTest, CustomControlNeedsItsWindowClass) {
    CPageTestForm form;
    {
        CPageDriver d("CCustomPage", &form);
        EXPECT_FALSE(d.IsOpen());
    }
    ASSERT_TRUE(AfxRegisterWindowClass("KvTestChartClass", [] { return new CChartStandIn; }));
    EXPECT_FALSE(AfxRegisterWindowClass("KvTestChartClass"));
    EXPECT_FALSE(AfxRegisterWindowClass("Edit"));
    {
        CPageDriver d("CCustomPage", &form);
        ASSERT_TRUE(d.IsOpen()) << d.GetError().GetString();
        auto *chart = dynamic_cast<CChartStandIn *>(d.GetPage()->GetDlgItem(3001));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->m_nMarker, 31);
        // A member control can take the node over from the factory's object.
        CWnd member;
        EXPECT_TRUE(member.SubclassDlgItem(3001, d.GetPage()));
        EXPECT_EQ(d.GetPage()->GetDlgItem(3001), &member);
        EXPECT_EQ(chart->m_hWnd, nullptr); // kept, detached
        member.Detach();
    }
    EXPECT_TRUE(AfxUnregisterWindowClass("KvTestChartClass"));
    EXPECT_FALSE(AfxIsWindowClassRegistered("KvTestChartClass"));
    EXPECT_TRUE(AfxIsWindowClassRegistered("ComboBox"));
}

namespace {
// A page whose maps and exchange name controls its template does not have.
class CMismatchedPage : public CTaxFormView {
public:
    DECLARE_DYNCREATE(CMismatchedPage)
    CMismatchedPage() : CTaxFormView(IDT_PAGE), m_heading(0, 0, 14, false, 0) {}
    void DoDataExchange(CDataExchange *pDX) override {
        CTaxFormView::DoDataExchange(pDX);
        DDX_Control(pDX, 9999, m_heading);
    }
    void AssociateFormData() override {
        auto *f = static_cast<CPageTestForm *>(m_pTaxData);
        m_mapIDToEdit[9998] = &m_edt;
        m_mapFieldToEdit[&f->fld_amount] = &m_edt;
        m_mapIDToRadio[ID_AMOUNT] = &m_nRadio; // an edit is no radio group
        m_mapIntFieldToRadio[&f->fld_iChoice] = &m_nRadio;
    }
    CMyStatic m_heading;
    CFloatEdit m_edt{true};
    int m_nRadio = -1;
};
IMPLEMENT_DYNCREATE(CMismatchedPage, CTaxFormView)
} // namespace

TEST_F(UiTest, PageReportsControlsItsTemplateLacks) {
    CPageTestForm form;
    CPageDriver d("CMismatchedPage", &form);
    ASSERT_TRUE(d.IsOpen());
    EXPECT_EQ(d.GetPage()->GetBindingErrors(), (std::vector<UINT>{9998, ID_AMOUNT, 9999}));
    // Nothing unattached is shown or stored, and nothing breaks.
    d.Store();
    d.Refresh();
    EXPECT_DOUBLE_EQ(form.fld_amount.m_dValue, 0.0);
}

TEST_F(UiTest, PageKnowsTheParentItWasCreatedWith) {
    CPageTestForm form;
    CRecordingMainWnd frame;
    CPageDriver d("CTestPage", &form, &frame);
    ASSERT_TRUE(d.IsOpen());
    EXPECT_EQ(d.GetPage()->GetParent(), &frame);
    EXPECT_EQ(d.GetPage()->GetDlgItem(ID_AMOUNT)->GetParent(), d.GetPage());
    // The close request of a page in a modal frame arrives when the host pumps.
    d.GetPage()->GetParent()->PostMessage(WM_CLOSE_DIALOG_WINDOW, 0, 0);
    EXPECT_EQ(frame.CountOf(WM_CLOSE_DIALOG_WINDOW), 0);
    AfxPumpMessages();
    EXPECT_EQ(frame.CountOf(WM_CLOSE_DIALOG_WINDOW), 1);
    CPageDriver orphan("CTestPage", &form);
    EXPECT_EQ(orphan.GetPage()->GetParent(), nullptr);
}
