/*
 * Checks the first page of the T1 return in its six page classes, each opened by a CPageDriver
 * over a CTaxData_T1 that the test fills in. Data is followed both ways: fields set before the
 * driver is built must show in the controls, and typing, choosing or clicking must reach the
 * fields. Store and Refresh then repeat a whole pass to show that a settled state stays settled.
 * Control numbers shift between templates, so tests that cover every page walk kPages instead of
 * naming ids. Scripted hosts, recording windows and First Nation tables are set up before the
 * action that needs them.
 */
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_control/provinces.h"
#include "kv_federal/core/t1/t1_worksheets.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxform_t1new_tab1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ties a class name to the template it must load and to the ids that move from template to
// template. The order of the question slots is a contract: the closing questions test reads slots
// 0, 1, 2 and 5 as radio groups and slots 3, 4, 6, 7 and 8 as check boxes.
struct PageCase {
    const char *cls;
    UINT nTemplate;
    // First buttons / check boxes of the Elections Canada and closing questions: A), B), 1) to 7)
    // (0 where the template has none).
    int questions[9];
    // Headings of the template's own sections.
    int headings[2];
};
// From the 327 row on, the ids keep a pattern: B) is A) plus 3, question 1) is B) plus 4, and each
// later question adds 2. For 328 that gives 11394, 11397, 11401, 11403. The 322 row breaks the
// pattern and ends in 0. Rows with a single heading list its id twice, so the heading loop needs
// no special case.
const PageCase kPages[] = {
    {"TaxForm_T1New_tab1", 322, {11400, 11401, 11397, 11402, 11404, 11406, 11408, 11410, 0}, {11396, 11396}},
    {"TaxForm_T1New_ON_tab1",
     327,
     {11390, 11393, 11397, 11399, 11401, 11403, 11405, 11407, 11409},
     {11396, 11396}},
    {"TaxForm_T1New_NL_tab1",
     328,
     {11394, 11397, 11401, 11403, 11405, 11407, 11409, 11411, 11413},
     {11393, 11400}},
    {"TaxForm_T1New_YT_tab1",
     329,
     {11398, 11401, 11405, 11407, 11409, 11411, 11413, 11415, 11417},
     {11397, 11404}},
    {"TaxForm_T1New_NT_tab1",
     330,
     {11399, 11402, 11406, 11408, 11410, 11412, 11414, 11416, 11418},
     {11398, 11405}},
    {"TaxForm_T1New_BC_tab1",
     342,
     {11396, 11399, 11403, 11405, 11407, 11409, 11411, 11413, 11415},
     {11395, 11402}},
};

// The spouse controls the marital status enables.
const int kSpouseControls[] = {11372, 11373, 11374, 11375, 11376};

// Typed as the common base, so the same members can be reached whichever page class the driver
// created.
TaxForm_T1New_Page1_Base *Page(CPageDriver &drv) {
    return drv.GetPageAs<TaxForm_T1New_Page1_Base>();
}

// A small First Nation table for the Yukon page, restored on scope exit.
class FirstNationTableScope {
public:
    // The table is set on the class, not on a page, so it affects pages opened later. Declare the
    // scope before the CPageDriver: opening a page already reads the table, and reverse
    // destruction then closes the page before the table is reset.
    FirstNationTableScope(const FIRSTNATION_INFO_STRUCT *p, int n) {
        TaxForm_T1New_YT_tab1::SetFirstNationTable(p, n);
    }
    // The null pointer is what marks a reset. A real pointer with a count of 0 means something
    // else, namely a table without entries, as the last test uses it.
    ~FirstNationTableScope() { TaxForm_T1New_YT_tab1::SetFirstNationTable(nullptr, 0); }
};
// With five rows the last valid index is 4, which makes 5 the first one out of range. Names, ids
// and values all differ, so data taken from the wrong row is noticed.
const FIRSTNATION_INFO_STRUCT kFiveNations[] = {
    {"Nation A", "A1", 10.0}, {"Nation B", "B2", 20.0}, {"Nation C", "C3", 30.0},
    {"Nation D", "D4", 40.0}, {"Nation E", "E5", 50.0},
};

} // namespace

TEST(T1Page1, EveryVariantIsCreatedByNameOnTheCommonBase) {
    for (const PageCase &p : kPages) {
        SCOPED_TRACE(p.cls);
        CTaxData_T1 t1;
        CPageDriver drv(p.cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        CRuntimeClass *rc = drv.GetPage()->GetRuntimeClass();
        EXPECT_STREQ(rc->m_lpszClassName, p.cls);
        // m_pfnGetBaseClass gives the direct base, so a class slipped in between a variant and
        // TaxForm_T1New_Page1_Base would fail here even though the inheritance still held.
        EXPECT_EQ(rc->m_pfnGetBaseClass(), RUNTIME_CLASS(TaxForm_T1New_Page1_Base));
        EXPECT_EQ(drv.GetPage()->GetTemplateID(), p.nTemplate);
        EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
        // Compares addresses, not contents: a variant with its own copy of the same ids would
        // fail.
        EXPECT_EQ(Page(drv)->m_pCtrlIDs, TaxForm_T1New_Page1_Base::s_anCtrlIDs);
        for (int id : {11330, 11344, 11358, 11368, 11382, 11384, 11389, p.headings[0], p.headings[1]}) {
            auto *s = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(id));
            ASSERT_NE(s, nullptr) << id;
            EXPECT_EQ(s->m_nHeight, 18);
            EXPECT_TRUE(s->m_bBold);
        }
        std::vector<int> combos = {11342, 11359, 11364, 11365};
        // Just the 329 page is asked for a combo at 11393. Elsewhere the number belongs to another
        // control, such as question B) on the 327 page.
        if (p.nTemplate == 329)
            combos.push_back(11393);
        for (int id : combos)
            EXPECT_NE(dynamic_cast<MyComboBox *>(drv.GetPage()->GetDlgItem(id)), nullptr) << id;
    }
    // The base can't be created by name, so CreateObject has to give null for it.
    EXPECT_EQ(CRuntimeClass::CreateObject("TaxForm_T1New_Page1_Base"), nullptr);
}

// Follows the identification fields from the data to the screen, then edits them and looks at the
// data again. The edits build on one another, so their order matters.
TEST(T1Page1, ShowsAndStoresTheIdentification) {
    CTaxData_T1 t1;
    t1.fld_FirstName = "Marie J";
    t1.fld_LastName = "Tremblay";
    t1.fld_Addr = "12 Rue Principale";
    t1.fld_LargerCity = "Moncton";
    t1.fld_PostCode = "E1A2B3";
    t1.fld_Phone = "5065551234";
    t1.fld_SinNum = "046454286";
    t1.fld_DOB = COleDateTime(1970, 5, 17);
    t1.fld_nLanguage = 1;
    t1.fld_iProvResidence = PROV_NB;
    t1.fld_iTaxProv = PROV_NB;
    // The province fields hold the index of the combo item, and -1 stands for no choice; it reads
    // back below as CB_ERR.
    t1.fld_iProvOtherThanMailAddr = -1;
    t1.fld_iProvSelfEmp = PROV_ON;
    CPageDriver drv("TaxForm_T1New_ON_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_STREQ(drv.ReadText(11331), "Marie J");
    EXPECT_STREQ(drv.ReadText(11332), "Tremblay");
    EXPECT_STREQ(drv.ReadText(11336), "12 Rue Principale");
    EXPECT_STREQ(drv.ReadText(11340), "Moncton");
    // Separators exist on the screen and not in the data: "E1A2B3" shows as "E1A 2B3", and "130
    // 692 544" typed further down is stored as "130692544".
    EXPECT_STREQ(drv.ReadText(11343), "E1A 2B3");
    EXPECT_STREQ(drv.ReadText(11341), "(506) 555-1234");
    EXPECT_STREQ(drv.ReadText(11345), "046 454 286");
    EXPECT_STREQ(drv.ReadText(11346), "1970/05/17");
    EXPECT_EQ(drv.ReadRadio(11347), 1);
    EXPECT_EQ(drv.ReadItems(11342).size(), static_cast<size_t>(PROV_COUNT));
    EXPECT_EQ(drv.ReadSelection(11342), PROV_NB);
    EXPECT_EQ(drv.ReadSelection(11359), PROV_NB);
    EXPECT_EQ(drv.ReadSelection(11364), CB_ERR);
    EXPECT_EQ(drv.ReadSelection(11365), PROV_ON);

    ASSERT_TRUE(drv.Type(11332, "Gagnon"));
    EXPECT_STREQ(t1.fld_LastName.m_strValue, "Gagnon");
    ASSERT_TRUE(drv.Type(11345, "130 692 544"));
    EXPECT_STREQ(t1.fld_SinNum.m_strValue, "130692544");
    // A refused entry must leave the last good value in the field, so the number stored just
    // before is checked again.
    EXPECT_FALSE(drv.Type(11345, "12A"));
    EXPECT_STREQ(t1.fld_SinNum.m_strValue, "130692544");
    ASSERT_TRUE(drv.Type(11360, "2014/07/01"));
    EXPECT_EQ(t1.fld_DateOfMove.m_dtValue.GetMonth(), 7);
    // The text has the right shape but names a day that doesn't exist, so this needs a calendar
    // check and not just a pattern. The month stays 7 from the accepted date.
    EXPECT_FALSE(drv.Type(11360, "2014/02/30"));
    EXPECT_EQ(t1.fld_DateOfMove.m_dtValue.GetMonth(), 7);
    // 11348 is the second button of the group that starts at 11347, so it stores index 1. The
    // field already held 1, and it is the click on the first button that proves a change, to 0.
    ASSERT_TRUE(drv.Click(11348));
    EXPECT_EQ(t1.fld_nLanguage.m_nValue, 1);
    ASSERT_TRUE(drv.Click(11347));
    EXPECT_EQ(t1.fld_nLanguage.m_nValue, 0);
    ASSERT_TRUE(drv.Choose(11364, PROV_BC));
    EXPECT_EQ(t1.fld_iProvOtherThanMailAddr.m_nValue, PROV_BC);
    // Both fields started as PROV_NB. Clearing this combo stores -1 in one and leaves the other
    // alone, which shows that they are bound separately.
    ASSERT_TRUE(drv.Choose(11359, -1));
    EXPECT_EQ(t1.fld_iTaxProv.m_nValue, -1);
    EXPECT_EQ(t1.fld_iProvResidence.m_nValue, PROV_NB);
    ASSERT_TRUE(drv.Click(11385));
    EXPECT_EQ(t1.fld_bBankrupt.m_nValue, 1);
}

// Runs through no status (-1) and statuses 0 to 5, each with and without the change flag. The
// label depends on the status alone, while the enabling also depends on the flag. Status 3 with
// the flag set gives the "spouse amount" label, enabled controls and amounts kept at 321; without
// the flag the label is the same, but the controls are disabled and the amounts become 0.
TEST(T1Page1, MaritalStatusSetsTheLabelAndTheSpouseControls) {
    const double kAmount = 321.0;
    for (int s = -1; s <= 5; ++s) {
        for (int changed : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "status " << s << " changed " << changed);
            CTaxData_T1 t1;
            t1.fld_nMaritalStatus = s;
            t1.fld_m_bMarritalChange = changed;
            // Every amount starts at a nonzero value, since a field that was 0 from the start
            // couldn't show whether it had been cleared.
            for (CFloatField *f :
                 {&t1.fld_SpouseIncomeLine236, &t1.fld_SpouseIncomeLine260, &t1.fld_SpouseUUCB,
                  &t1.fld_SpouseUCCBRepayment, &t1.fld_spouse_RDSP_income, &t1.fld_spouse_RDSP_repayment})
                f->m_dValue = kAmount;
            CPageDriver drv("TaxForm_T1New_tab1", &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            const bool spouse = s == 0 || s == 1;
            EXPECT_STREQ(drv.ReadText(11357), spouse ? "Check if you want to claim eligible dependant amount"
                                                     : "Check if you want to claim spouse amount");
            const bool enabled = spouse || changed;
            for (int id : kSpouseControls)
                EXPECT_EQ(drv.IsEnabled(id), enabled) << id;
            // Only the listed controls follow the status.
            EXPECT_TRUE(drv.IsEnabled(11370));
            // This control can be disabled too, but by a coupled return and not by the marital
            // status.
            EXPECT_TRUE(drv.IsEnabled(11377));
            // Writes the page back first, so that the amounts are judged after a full store: kept
            // amounts must survive it and cleared ones must not return.
            drv.Store();
            const double expected = enabled ? kAmount : 0.0;
            for (CFloatField *f :
                 {&t1.fld_SpouseIncomeLine236, &t1.fld_SpouseIncomeLine260, &t1.fld_SpouseUUCB,
                  &t1.fld_SpouseUCCBRepayment, &t1.fld_spouse_RDSP_income, &t1.fld_spouse_RDSP_repayment})
                EXPECT_DOUBLE_EQ(f->m_dValue, expected) << f->m_strName;
        }
    }
}

// Plays the same rules through live clicks. No Refresh is called, so each click has to update the
// controls by itself.
TEST(T1Page1, ChoosingAStatusRefreshesTheSpouseControls) {
    CTaxData_T1 t1;
    t1.fld_nMaritalStatus = 5;
    CPageDriver drv("TaxForm_T1New_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_FALSE(drv.IsEnabled(11373));
    ASSERT_TRUE(drv.Click(11350));
    EXPECT_EQ(t1.fld_nMaritalStatus.m_nValue, 0);
    EXPECT_TRUE(drv.IsEnabled(11373));
    ASSERT_TRUE(drv.Type(11373, "150"));
    EXPECT_DOUBLE_EQ(t1.fld_SpouseUUCB.m_dValue, 150.0);
    // The amount must go at the click itself, without waiting for a Store.
    ASSERT_TRUE(drv.Click(11354)); // separated: the amounts go
    EXPECT_DOUBLE_EQ(t1.fld_SpouseUUCB.m_dValue, 0.0);
    EXPECT_FALSE(drv.IsEnabled(11373));
    // The flag is enough to enable the controls again while the status stays separated.
    ASSERT_TRUE(drv.Click(11356)); // but the status changed during the year
    EXPECT_EQ(t1.fld_m_bMarritalChange.m_nValue, 1);
    EXPECT_TRUE(drv.IsEnabled(11373));
}

// A coupled return disables one group of controls and leaves another usable. The label texts and
// the control lookup must be the same for coupled and single returns.
TEST(T1Page1, CoupledReturnDisablesOnceAtAssociation) {
    for (bool coupled : {true, false}) {
        SCOPED_TRACE(coupled);
        CTaxData_T1 t1;
        t1.m_bCoupled = coupled;
        // Status 0 counts as having a spouse. Without it the marital status rule would disable
        // 11372 and 11373, and the second list below would fail for an unrelated reason.
        t1.fld_nMaritalStatus = 0;
        CPageDriver drv("TaxForm_T1New_BC_tab1", &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        // The second round runs after a Store and a Refresh and expects the same state, so neither
        // may undo the disabling or add to it.
        for (int i = 0; i < 2; ++i) {
            for (int id : {11353, 11354, 11355, 11378, 11377})
                EXPECT_EQ(drv.IsEnabled(id), !coupled) << id;
            for (int id : {11350, 11351, 11352, 11380, 11370, 11372, 11373})
                EXPECT_TRUE(drv.IsEnabled(id)) << id;
            drv.Store();
            drv.Refresh();
        }
        // The information texts belong to their controls on every return.
        EXPECT_STREQ(drv.AskInfoText(11373),
                     "For coupled return, it is copied from line 117 of spouse's tax return.");
        EXPECT_STREQ(drv.AskInfoText(11372),
                     "For coupled return, this field is copied from spouse's tax return.");
        EXPECT_EQ(Page(drv)->GetControl(11373)->m_nCtrlID, 11373);
        EXPECT_EQ(Page(drv)->GetControl(11372)->m_nCtrlID, 11372);
    }
}

// Pins the order of the shared id table and shows which of its slots have a control pointer. Code
// that uses a slot number depends on both.
TEST(T1Page1, ControlTableEntries) {
    CTaxData_T1 t1;
    CPageDriver drv("TaxForm_T1New_NT_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    TaxForm_T1New_Page1_Base *page = Page(drv);
    const UINT expected[18] = {11359, 11370, 11372, 11377, 11373, 11374, 11375, 11376, 11378,
                               11380, 11356, 11350, 11351, 11352, 11353, 11354, 11355, 11357};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(page->m_pCtrlIDs[i], expected[i]) << i;
    for (int i = 0; i < 18; ++i) {
        // Slots 2 to 7 hold 11372, 11377 and 11373 to 11376, that is, the five spouse controls and
        // 11377. The other slots stay null, so code that goes through m_pCtrls has to keep to this
        // range or check for null.
        if (i >= 2 && i <= 7) {
            ASSERT_NE(page->m_pCtrls[i], nullptr) << i;
            EXPECT_EQ(page->m_pCtrls[i], page->GetDlgItem(static_cast<int>(expected[i]))) << i;
        } else {
            EXPECT_EQ(page->m_pCtrls[i], nullptr) << i;
        }
    }
}

// Asks two controls for their dialogs and ends each dialog once with OK and once with Cancel. OK
// gives the control's own result number, 236 or 104, and Cancel gives 0.
TEST(T1Page1, WorksheetsOfTheSpouseIncomeAndEmail) {
    struct Case {
        int nID;
        UINT nTemplate;
        int okResult;
    } cases[] = {{11372, IDD_CWORKSHEET_T1_SPOUSENETINCOME, 236}, {11349, IDD_TAXFORM_TPEMAIL_TAB1, 104}};
    for (const Case &c : cases) {
        for (bool ok : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.nID << " " << ok);
            CScriptedHostUI host;
            // Scripted ahead of the request, because the handler runs inside the modal call and
            // presses the button that ends it.
            host.OnModal(c.nTemplate, [ok](CDialogDriver &d) { ok ? d.PressOK() : d.PressCancel(); });
            CTaxData_T1 t1;
            t1.fld_nMaritalStatus = 0;
            CPageDriver drv("TaxForm_T1New_ON_tab1", &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            EXPECT_EQ(drv.AskWorksheet(c.nID), ok ? c.okResult : 0);
            const auto modal = host.GetCalls(CScriptedHostUI::Call::modal);
            ASSERT_EQ(modal.size(), 1u);
            EXPECT_EQ(modal[0].nID, c.nTemplate);
        }
    }
    CScriptedHostUI host;
    CTaxData_T1 t1;
    CPageDriver drv("TaxForm_T1New_ON_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    // 104 is what the e-mail control returns after OK, yet passing it here as a worksheet number
    // opens nothing. Unknown numbers give 0 without a modal call.
    for (UINT n : {0u, 104u, 1002u, 150u})
        EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(n, 0), 0) << n;
    EXPECT_TRUE(host.GetCalls(CScriptedHostUI::Call::modal).empty());
}

// After OK the address must be both in the data and in the page's own control, with no Refresh by
// the test.
TEST(T1Page1, EmailDialogStoresTheAddress) {
    CScriptedHostUI host;
    host.OnModal(IDD_TAXFORM_TPEMAIL_TAB1, [](CDialogDriver &d) {
        EXPECT_TRUE(d.Type(5449, "me@example.com"));
        EXPECT_TRUE(d.Check(5447, true));
        d.PressOK();
    });
    CTaxData_T1 t1;
    CPageDriver drv("TaxForm_T1New_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_EQ(drv.AskWorksheet(11349), 104);
    EXPECT_STREQ(t1.fld_TPEmail.m_strValue, "me@example.com");
    EXPECT_STREQ(drv.ReadText(11349), "me@example.com");
}

// The button has to work with and without a main window. The click is accepted in both cases, and
// a message goes out just when there is a window to receive it.
TEST(T1Page1, CopyAddressButtonSendsOnlyWithAMainWindow) {
    for (const PageCase &p : kPages) {
        SCOPED_TRACE(p.cls);
        CTaxData_T1 t1;
        t1.fld_Addr = "1 Lane";
        CRecordingMainWnd main;
        CPageDriver drv(p.cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_STREQ(drv.ReadText(11335), "Copy mailing addr. to spouse's return");
        {
            // Makes the main window null for this block, so the recorder declared above must stay
            // empty.
            CMainWndScope none(nullptr);
            EXPECT_TRUE(drv.Click(11335));
        }
        EXPECT_TRUE(main.GetMessages().empty());
        {
            CMainWndScope scope(&main);
            EXPECT_TRUE(drv.Click(11335));
        }
        ASSERT_EQ(main.GetMessages().size(), 1u);
        EXPECT_EQ(main.GetMessages()[0].message, WM_USER + 112u);
        EXPECT_EQ(main.GetMessages()[0].wParam, 0u);
        EXPECT_EQ(main.GetMessages()[0].lParam, 0);
        // The message must be sent, not posted, which means the receiver has finished with it
        // before Click returns.
        EXPECT_FALSE(main.GetMessages()[0].posted);
        // The page merely notifies the main window; its own address stays as it was.
        EXPECT_STREQ(t1.fld_Addr.m_strValue, "1 Lane");
    }
}

// Sets every closing question in the data and reads it back through the ids in kPages. Zeros and
// ones are mixed, so many swapped bindings would show as a wrong state.
TEST(T1Page1, ClosingQuestionsSitWhereEachTemplatePutsThem) {
    for (const PageCase &p : kPages) {
        SCOPED_TRACE(p.cls);
        CTaxData_T1 t1;
        t1.fld_nCitizen = 0;
        t1.fld_nElectoral = 1;
        t1.fld_nForeignProperty = 1;
        t1.fld_m_bVolunteerProgram = 1;
        t1.fld_m_bCommunal = 0;
        t1.fld_m_iSameNameAddrAsLastYear = 0;
        t1.fld_m_bRefundTransfer = 1;
        t1.fld_bCPPElection = 0;
        t1.fld_bCPPElectionForUnderPayment = 1;
        CPageDriver drv(p.cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        const int *q = p.questions;
        EXPECT_EQ(drv.ReadRadio(q[0]), 0);
        EXPECT_EQ(drv.ReadRadio(q[1]), 1);
        EXPECT_EQ(drv.ReadRadio(q[2]), 1);
        EXPECT_EQ(drv.ReadCheck(q[3]), BST_CHECKED);
        EXPECT_EQ(drv.ReadCheck(q[4]), BST_UNCHECKED);
        EXPECT_EQ(drv.ReadRadio(q[5]), 0);
        EXPECT_EQ(drv.ReadCheck(q[6]), BST_CHECKED);
        EXPECT_EQ(drv.ReadCheck(q[7]), BST_UNCHECKED);
        // Clicks flip a check box, so a box loaded as 0 must store 1. Slot 8 below goes the other
        // way, from 1 to 0.
        ASSERT_TRUE(drv.Click(q[4]));
        EXPECT_EQ(t1.fld_m_bCommunal.m_nValue, 1);
        ASSERT_TRUE(drv.Click(q[7]));
        EXPECT_EQ(t1.fld_bCPPElection.m_nValue, 1);
        // An id of 0 marks a template without this question, so there is no control to read or
        // click.
        if (q[8]) {
            EXPECT_EQ(drv.ReadCheck(q[8]), BST_CHECKED);
            ASSERT_TRUE(drv.Click(q[8]));
            EXPECT_EQ(t1.fld_bCPPElectionForUnderPayment.m_nValue, 0);
        } else {
            // Without question 7 the election keeps its value.
            drv.Store();
            EXPECT_EQ(t1.fld_bCPPElectionForUnderPayment.m_nValue, 1);
        }
    }
    // Template 322's question A) runs over buttons 11400, 11391 and 11392.
    CTaxData_T1 t1;
    t1.fld_nCitizen = 2;
    CPageDriver drv("TaxForm_T1New_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    // The ids of this group aren't consecutive, so the stored value is the button's place in the
    // group and not a distance between ids. Value 2 is the third button, 11392, and a click on the
    // second, 11391, stores 1.
    EXPECT_EQ(drv.ReadCheck(11392), BST_CHECKED);
    ASSERT_TRUE(drv.Click(11391));
    EXPECT_EQ(t1.fld_nCitizen.m_nValue, 1);
}

// Each row names the first button of a group, the field behind it and the number of buttons.
// Loading the last index proves the length of the group: with 5 buttons the field starts at 4 and
// must read back as 4. A click on the first button then stores 0.
TEST(T1Page1, ResidencyQuestionsOfTheFourAgreements) {
    struct Case {
        const char *cls;
        int nFirstID;
        // A member pointer lets one loop work on a different field of a fresh CTaxData_T1 in each
        // row.
        CIntField CTaxData_T1::*field;
        int nButtons;
    } cases[] = {
        {"TaxForm_T1New_NL_tab1", 11390, &CTaxData_T1::fld_iLivingInInuit, 3},
        {"TaxForm_T1New_YT_tab1", 11390, &CTaxData_T1::fld_iIsYTFirstNation, 3},
        {"TaxForm_T1New_YT_tab1", 11395, &CTaxData_T1::fld_iCitizenSelfGov, 2},
        {"TaxForm_T1New_NT_tab1", 11390, &CTaxData_T1::fld_iTlicho, 3},
        {"TaxForm_T1New_NT_tab1", 11393, &CTaxData_T1::fld_iThchoPart, 5},
        {"TaxForm_T1New_BC_tab1", 11390, &CTaxData_T1::fld_iIsBCNisga, 3},
        {"TaxForm_T1New_BC_tab1", 11393, &CTaxData_T1::fld_iCitizenBCNisga, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.cls << " " << c.nFirstID);
        CTaxData_T1 t1;
        (t1.*c.field).m_nValue = c.nButtons - 1;
        CPageDriver drv(c.cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.ReadRadio(c.nFirstID), c.nButtons - 1);
        ASSERT_TRUE(drv.Click(c.nFirstID));
        EXPECT_EQ((t1.*c.field).m_nValue, 0);
    }
    // The pages without a residency section have no such buttons.
    for (const char *cls : {"TaxForm_T1New_tab1", "TaxForm_T1New_ON_tab1"}) {
        CTaxData_T1 t1;
        t1.fld_iLivingInInuit = 1;
        CPageDriver drv(cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        // Lookup needs somewhere to put its result, but just the answer whether the field is bound
        // counts here.
        int *state = nullptr;
        for (CIntField *f :
             {&t1.fld_iLivingInInuit, &t1.fld_iIsYTFirstNation, &t1.fld_iTlicho, &t1.fld_iIsBCNisga})
            EXPECT_FALSE(drv.GetPage()->m_mapIntFieldToRadio.Lookup(f, state)) << cls << " " << f->m_strName;
        // Storing a page must leave fields without a control on it untouched, so an answer given
        // on another province's page isn't lost.
        drv.Store();
        EXPECT_EQ(t1.fld_iLivingInInuit.m_nValue, 1);
    }
}

// Compares the wording of template 322 with that of the ON page, where the same places carry
// different labels. The labels are searched by text, so their ids don't matter.
TEST(T1Page1, Template322Labels) {
    CTaxData_T1 t1;
    CPageDriver drv("TaxForm_T1New_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    std::vector<std::string> texts;
    for (CWndNode *n : drv.GetPage()->GetChildNodes())
        texts.emplace_back(n->text);
    // Captures texts by reference, so the same helper serves the second page once the list has
    // been cleared and refilled.
    auto has = [&](const char *s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("Last name changed or First time filer"));
    EXPECT_FALSE(has("Did last name change in the tax year?"));
    EXPECT_TRUE(has("Spouse's social insurance number:"));
    EXPECT_TRUE(has("If your province or territory of residence changed in 2014,"));
    CPageDriver on("TaxForm_T1New_ON_tab1", &t1);
    ASSERT_TRUE(on.IsOpen()) << on.GetError();
    texts.clear();
    for (CWndNode *n : on.GetPage()->GetChildNodes())
        texts.emplace_back(n->text);
    EXPECT_TRUE(has("Did last name change in the tax year?"));
    EXPECT_TRUE(has("His or her social insurance number:"));
    EXPECT_TRUE(has("If your province or territory of residence changed in tax year,"));
}

// Uses the global nation table without a scope, so it needs at least three entries there, as index
// 2 is loaded.
TEST(T1Page1, YukonListsTheFirstNations) {
    CTaxData_T1 t1;
    t1.fld_iFirstNation = 2;
    CPageDriver drv("TaxForm_T1New_YT_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    const std::vector<CString> items = drv.ReadItems(11393);
    ASSERT_EQ(items.size(), static_cast<size_t>(g_FirstNationTotal));
    for (int i = 0; i < g_FirstNationTotal; ++i)
        EXPECT_STREQ(items[static_cast<size_t>(i)], g_FirstNationInfo[i].szName);
    EXPECT_EQ(drv.ReadSelection(11393), 2);
    // Just the index was set above. The id and the name must be filled in from the table when the
    // page opens.
    EXPECT_STREQ(t1.fld_FirstNationID.m_strValue, g_FirstNationInfo[2].szID);
    EXPECT_STREQ(t1.fld_FirstNationName.m_strValue, g_FirstNationInfo[2].szName);
    EXPECT_STREQ(drv.ReadText(11394), g_FirstNationInfo[2].szID);
    ASSERT_TRUE(drv.Choose(11393, 1));
    EXPECT_EQ(t1.fld_iFirstNation.m_nValue, 1);
    EXPECT_STREQ(t1.fld_FirstNationName.m_strValue, g_FirstNationInfo[1].szName);
    EXPECT_DOUBLE_EQ(t1.m_dFirstNationValue, g_FirstNationInfo[1].dValue);
    // A typed identification number gives way to the chosen nation's.
    ASSERT_TRUE(drv.Type(11394, "ZZ"));
    EXPECT_STREQ(t1.fld_FirstNationID.m_strValue, g_FirstNationInfo[1].szID);
    EXPECT_STREQ(drv.ReadText(11394), g_FirstNationInfo[1].szID);
}

// Tries an index well past the end, the first one past it (5 of 5) and a negative one. Each must
// become 0 in the data on opening, with no Store, and the id and name must follow.
TEST(T1Page1, YukonOutOfRangeNationBecomesTheFirst) {
    FirstNationTableScope table(kFiveNations, 5);
    for (int stored : {7, 5, -1}) {
        SCOPED_TRACE(stored);
        CTaxData_T1 t1;
        t1.fld_iFirstNation = stored;
        CPageDriver drv("TaxForm_T1New_YT_tab1", &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.ReadItems(11393).size(), 5u);
        EXPECT_EQ(t1.fld_iFirstNation.m_nValue, 0);
        EXPECT_EQ(drv.ReadSelection(11393), 0);
        EXPECT_STREQ(t1.fld_FirstNationID.m_strValue, "A1");
        EXPECT_STREQ(t1.fld_FirstNationName.m_strValue, "Nation A");
    }
    // A store with no item chosen writes the first nation.
    CTaxData_T1 t1;
    // 4 is the last valid index, so the change to 0 below comes from the cleared selection and not
    // from the range check.
    t1.fld_iFirstNation = 4;
    CPageDriver drv("TaxForm_T1New_YT_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    ASSERT_TRUE(drv.Choose(11393, -1));
    EXPECT_EQ(t1.fld_iFirstNation.m_nValue, 0);
    EXPECT_STREQ(t1.fld_FirstNationID.m_strValue, "A1");
    EXPECT_DOUBLE_EQ(t1.m_dFirstNationValue, 10.0);
}

// With no entries there is no first nation to fall back on, so the stored index, id, name and
// value must all be left as they are.
TEST(T1Page1, YukonWithAnEmptyTableKeepsTheStoredNation) {
    FirstNationTableScope table(kFiveNations, 0);
    CTaxData_T1 t1;
    t1.fld_iFirstNation = 3;
    t1.fld_FirstNationID = "D4";
    t1.fld_FirstNationName = "Nation D";
    t1.m_dFirstNationValue = 40.0;
    CPageDriver drv("TaxForm_T1New_YT_tab1", &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(drv.ReadItems(11393).empty());
    EXPECT_EQ(drv.ReadSelection(11393), CB_ERR);
    // Store, the commit of an unrelated line and Refresh each get a chance to overwrite the
    // nation. The name typed in between must still be stored, so keeping the nation mustn't block
    // other fields.
    drv.Store();
    ASSERT_TRUE(drv.Type(11331, "Sam"));
    drv.Refresh();
    EXPECT_EQ(t1.fld_iFirstNation.m_nValue, 3);
    EXPECT_STREQ(t1.fld_FirstNationID.m_strValue, "D4");
    EXPECT_STREQ(t1.fld_FirstNationName.m_strValue, "Nation D");
    EXPECT_DOUBLE_EQ(t1.m_dFirstNationValue, 40.0);
    EXPECT_STREQ(t1.fld_FirstName.m_strValue, "Sam");
}
