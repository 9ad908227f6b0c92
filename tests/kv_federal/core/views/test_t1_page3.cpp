/*
 * Opens the page class TaxForm_T1New_tab3 by name and checks what it shows, stores, warns about
 * and opens for a CTaxData_T1 record. The tests hand the record's address to a CPageDriver and
 * work on controls by numeric ID; accepted input is written back into the same record. Where a
 * message box or dialog is expected, a CScriptedHostUI is set up before the driver, supplies the
 * answers and keeps the calls for checking. IsOpen is asserted before the page is touched.
 */
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_federal/core/t1/t1_worksheets.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxform_t1new_tab3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char *kPage = "TaxForm_T1New_tab3";

// Ties a worksheet edit to the number AskWorksheet must return after OK, and to the template of
// the dialog that must come up on the way. After Cancel the answer is 0.
struct WorksheetCase {
    int nID;         // the worksheet edit
    UINT nWorksheet; // its number
    UINT nTemplate;  // the dialog it opens
};
// The template constant is written out in each row because its name does not follow from the
// number: 235 uses IDD_CWORKSHEET_FED_235, and 256 has no F before its digits.
const WorksheetCase kWorksheets[] = {
    {11469, 207, IDD_CWORKSHEET_T1_F207}, {11474, 212, IDD_CWORKSHEET_T1_F212},
    {11475, 213, IDD_CWORKSHEET_T1_F213}, {11479, 217, IDD_CWORKSHEET_T1_F217},
    {11490, 232, IDD_CWORKSHEET_T1_F232}, {11495, 235, IDD_CWORKSHEET_FED_235},
    {11501, 249, IDD_CWORKSHEET_T1_F249}, {11503, 251, IDD_CWORKSHEET_T1_F251},
    {11504, 252, IDD_CWORKSHEET_T1_F252}, {11508, 256, IDD_CWORKSHEET_T1_256},
};

} // namespace

TEST(T1Page3, CreatedByNameShowsTheReturnsLines) {
    CTaxData_T1 t1;
    // The two similar fields get values far apart, so a control bound to fld_150 by mistake would
    // read 1.00 instead of 52,000.00.
    t1.fld_150_1 = 52000.0;
    t1.fld_150 = 1.0; // page 2's line, not shown here
    t1.fld_206 = 3100.0;
    t1.fld_212 = 845.5;
    t1.fld_233 = 1200.0;
    t1.fld_236 = 50800.0;
    t1.fld_232_specify = "Legal fees";
    t1.fld_260 = 49999.99;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_STREQ(drv.GetPage()->GetRuntimeClass()->m_lpszClassName, kPage);
    EXPECT_EQ(drv.GetPage()->GetTemplateID(), 324u);
    EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
    EXPECT_STREQ(drv.ReadText(11467), "52,000.00");
    EXPECT_STREQ(drv.ReadText(11468), "3,100.00");
    EXPECT_STREQ(drv.ReadText(11474), "845.50");
    // Line 233 shows in both columns.
    EXPECT_STREQ(drv.ReadText(11491), "1,200.00");
    EXPECT_STREQ(drv.ReadText(11492), "1,200.00");
    EXPECT_STREQ(drv.ReadText(11497), "50,800.00");
    EXPECT_STREQ(drv.ReadText(11489), "Legal fees");
    EXPECT_STREQ(drv.ReadText(11513), "49,999.99");
}

// Type enters text and reports whether the page took it. SetText followed by Commit and Store
// takes the steps apart, which lets the test push text at a control that does not accept typing.
TEST(T1Page3, TypedLinesAreStoredAndCalculatedLinesAreNot) {
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    ASSERT_TRUE(drv.Type(11472, "250.75"));
    EXPECT_DOUBLE_EQ(t1.fld_205.m_dValue, 250.75);
    ASSERT_TRUE(drv.Type(11483, "1,000"));
    EXPECT_DOUBLE_EQ(t1.fld_220.m_dValue, 1000.0);
    ASSERT_TRUE(drv.Type(11509, "Carrying"));
    EXPECT_STREQ(t1.fld_256_specify.m_strValue, "Carrying");
    // Refused text must leave the last accepted amount in place, so the field stays at 250.75 and
    // does not fall to zero.
    EXPECT_FALSE(drv.Type(11472, "abc"));
    EXPECT_DOUBLE_EQ(t1.fld_205.m_dValue, 250.75);
    // A calculated line is shown only, and a slip line takes no typing.
    drv.SetText(11491, "99");
    // Commit returns -1 for this control. Store is called afterwards as a second way for the 99 to
    // reach the record, and fld_233 must still be 0.0.
    EXPECT_EQ(drv.Commit(11491), -1);
    drv.Store();
    EXPECT_DOUBLE_EQ(t1.fld_233.m_dValue, 0.0);
    EXPECT_FALSE(drv.Type(11468, "10"));
    EXPECT_DOUBLE_EQ(t1.fld_206.m_dValue, 0.0);
}

TEST(T1Page3, Line253AboveLine127WarnsAndIsAccepted) {
    struct Case {
        double d127;
        const char *typed;
        double stored;
        bool warns;
    } cases[] = {
        {1000.0, "1000.008", 1000.008, false}, {1000.0, "1000.009", 1000.009, true},
        {1000.0, "999", 999.0, false},         {0.0, "0.009", 0.009, true},
        {0.0, "0.0089", 0.0089, false},        {0.0, "5000", 5000.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        CScriptedHostUI host;
        CTaxData_T1 t1;
        t1.fld_127 = c.d127;
        CPageDriver drv(kPage, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_TRUE(drv.Type(11505, c.typed));
        // The check only informs: the commit result is 0 and the amount is stored unchanged
        // whether or not a message appeared.
        EXPECT_EQ(drv.GetLastCommitResult(), 0);
        EXPECT_DOUBLE_EQ(t1.fld_253.m_dValue, c.stored);
        const std::vector<CString> shown = host.GetMessageTexts();
        if (c.warns) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_STREQ(shown[0], "Field 253 can NOT be greater than field 127 on page 2 of T1.");
            EXPECT_EQ(host.GetCalls(CScriptedHostUI::Call::messageBox)[0].nType, static_cast<UINT>(MB_OK));
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// fld_127 keeps its default here, and both 10 and 20 exceed it, so two commits give two messages.
// A page that remembered having warned once would fail at the first count.
TEST(T1Page3, Line253WarnsEachTimeItIsChecked) {
    CScriptedHostUI host;
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(drv.Type(11505, "10"));
    EXPECT_TRUE(drv.Type(11505, "20"));
    EXPECT_EQ(host.GetMessageTexts().size(), 2u);
    EXPECT_DOUBLE_EQ(t1.fld_253.m_dValue, 20.0);
    // Other lines are not checked against line 127.
    EXPECT_TRUE(drv.Type(11502, "500"));
    EXPECT_EQ(host.GetMessageTexts().size(), 2u);
}

TEST(T1Page3, InformationTextsAndForwardTargets) {
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_STREQ(drv.AskInfoText(11468), "Line 206 comes from box 52 of T4 slips and box 34 of T4A slips.");
    EXPECT_STREQ(drv.AskInfoText(11487),
                 "From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip.");
    EXPECT_STREQ(drv.AskInfoText(11499),
                 "Please use menu to add T4 slip, line 244 is from box 43 of T4 slip.");
    EXPECT_STREQ(drv.AskInfoText(11500), "Line 248 comes from box 37 of T4 slips.");
    EXPECT_STREQ(drv.AskInfoText(11469), "");

    const std::pair<int, int> forwards[] = {
        {11470, FORMTYPE_SCH7},  {11473, FORMTYPE_T1032}, {11476, FORMTYPE_T778},  {11477, FORMTYPE_T929},
        {11481, FORMTYPE_T1M},   {11484, FORMTYPE_SCH4},  {11485, FORMTYPE_RC381}, {11486, FORMTYPE_T1229},
        {11488, FORMTYPE_T1223}, {11506, FORMTYPE_T657},  {11507, FORMTYPE_T2222},
    };
    auto *page = drv.GetPageAs<TaxForm_T1New_tab3>();
    for (const auto &[id, form] : forwards) {
        SCOPED_TRACE(id);
        // Starts as true so that the false expected below can only come from the call itself.
        bool flag = true;
        EXPECT_EQ(drv.AskForwardForm(id, &flag), form);
        EXPECT_FALSE(flag);
        EXPECT_EQ(page->GetControl(static_cast<UINT>(id))->m_nCtrlID, id);
    }
    EXPECT_EQ(drv.AskForwardForm(11472), 0);
    EXPECT_EQ(drv.AskForwardForm(11469), 0);
    // The edits of lines 208, 214, 217, 229 and 254 print on the free form.
    for (UINT id : {11470u, 11476u, 11479u, 11487u, 11506u})
        EXPECT_TRUE(page->GetControl(id)->IsForPrintFree()) << id;
    EXPECT_FALSE(page->GetControl(11469)->IsForPrintFree());
}

// The page asks about T777 first and about TL2 only after a No. {IDNO, IDYES} therefore takes two
// questions and ends at FORMTYPE_TL2, while {IDCANCEL} stops after one with FORMTYPE_NONE.
TEST(T1Page3, EmploymentExpensesAskWhichForm) {
    struct Case {
        std::vector<int> answers;
        int form;
        size_t questions;
    } cases[] = {
        {{IDYES}, FORMTYPE_T777, 1},      {{IDNO, IDYES}, FORMTYPE_TL2, 2},
        {{IDNO, IDNO}, FORMTYPE_NONE, 2}, {{IDNO, IDCANCEL}, FORMTYPE_NONE, 2},
        {{IDCANCEL}, FORMTYPE_NONE, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        CScriptedHostUI host;
        for (int a : c.answers)
            host.AnswerMessageBox(a);
        CTaxData_T1 t1;
        CPageDriver drv(kPage, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        bool flag = true;
        EXPECT_EQ(
            drv.GetPage()->GetForwardEditForm(TaxForm_T1New_tab3::FORWARD_KEY_EMPLOYMENT_EXPENSES, flag),
            c.form);
        EXPECT_FALSE(flag);
        const auto calls = host.GetCalls(CScriptedHostUI::Call::messageBox);
        ASSERT_EQ(calls.size(), c.questions);
        EXPECT_STREQ(calls[0].text,
                     "Both form T777 and form TL2 can be used to claim employment expenses.\n\n"
                     "Do you want to work on form T777?");
        for (const auto &call : calls) {
            EXPECT_STREQ(call.caption, "Other Employment Expenses");
            EXPECT_EQ(call.nType, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
        }
        if (c.questions == 2) {
            EXPECT_STREQ(calls[1].text, "Do you want to work on form TL2?");
        }
    }
}

TEST(T1Page3, WorksheetEditsOpenTheirDialogs) {
    for (const WorksheetCase &w : kWorksheets) {
        SCOPED_TRACE(w.nWorksheet);
        // Both rounds share this record, but each has its own host and driver, so the modal calls
        // and the scripted button do not carry over from OK to Cancel.
        CTaxData_T1 t1;
        {
            CScriptedHostUI host;
            host.OnModal(w.nTemplate, [](CDialogDriver &d) { d.PressOK(); });
            CPageDriver drv(kPage, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            EXPECT_EQ(drv.AskWorksheet(w.nID), static_cast<int>(w.nWorksheet));
            ASSERT_EQ(host.GetCalls(CScriptedHostUI::Call::modal).size(), 1u);
            EXPECT_EQ(host.GetCalls(CScriptedHostUI::Call::modal)[0].nID, w.nTemplate);
        }
        {
            CScriptedHostUI host;
            host.OnModal(w.nTemplate, [](CDialogDriver &d) { d.PressCancel(); });
            CPageDriver drv(kPage, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            EXPECT_EQ(drv.AskWorksheet(w.nID), 0);
        }
    }
}

TEST(T1Page3, OtherWorksheetNumbersOpenNothing) {
    CScriptedHostUI host;
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    // 437 is a worksheet number on page 4, but this page must treat it like 0 or 9999: return 0
    // and open no dialog.
    for (UINT n : {0u, 104u, 150u, 437u, 9999u})
        EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(n, 0), 0) << n;
    EXPECT_TRUE(host.GetCalls(CScriptedHostUI::Call::modal).empty());
}

TEST(T1Page3, HeadingsAreSubclassed) {
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    const std::pair<int, int> headings[] = {{11466, 18}, {11498, 18}, {11471, 14},
                                            {11493, 14}, {11496, 14}, {11512, 14}};
    for (const auto &[id, height] : headings) {
        // The cast gives null both for a missing control and for a window object of another class,
        // so the ASSERT covers either before the members are read.
        auto *s = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(id));
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->m_nHeight, height);
        EXPECT_TRUE(s->m_bBold);
    }
    EXPECT_STREQ(drv.ReadText(11466), "Net Income");
    EXPECT_STREQ(drv.ReadText(11498), "Taxable income");
}
