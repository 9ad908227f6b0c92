#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_federal/core/t1/t1_worksheets.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxform_t1new_tab2.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr const char *kPage = "TaxForm_T1New_tab2";
constexpr int IDC_LINE141 = 11454;
constexpr int IDC_SECTION31 = 11455;

} // namespace

TEST(T1Page2, CreatedByNameShowsTheReturnsLines) {
    CTaxData_T1 t1;
    t1.fld_101 = 61234.56;
    t1.fld_103 = 12.0;
    t1.fld_specify_130 = "Scholarship";
    t1.fld_130 = 500.0;
    t1.fld_147 = 700.0;
    t1.fld_150 = 70000.0;
    t1.fld_185_apply = 1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_STREQ(drv.GetPage()->GetRuntimeClass()->m_lpszClassName, kPage);
    EXPECT_EQ(drv.GetPage()->GetTemplateID(), 323u);
    EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
    // Amounts show with thousands separators and two decimals: 61234.56 becomes "61,234.56" and
    // 12.0 becomes "12.00".
    EXPECT_STREQ(drv.ReadText(11415), "61,234.56");
    EXPECT_STREQ(drv.ReadText(11417), "12.00");
    EXPECT_STREQ(drv.ReadText(11445), "Scholarship");
    EXPECT_STREQ(drv.ReadText(11446), "500.00");
    // One field, fld_147, feeds both this control and the next, so the two must agree.
    EXPECT_STREQ(drv.ReadText(11462), "700.00");
    EXPECT_STREQ(drv.ReadText(11463), "700.00");
    EXPECT_STREQ(drv.ReadText(11465), "70,000.00");
    EXPECT_EQ(drv.ReadCheck(11428), BST_CHECKED);
    EXPECT_STREQ(drv.ReadText(11414), "Total Income");
    auto *heading = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(11414));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->m_nHeight, 18);
    auto *total = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(11464));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->m_nHeight, 14);
}

// Separates lines the user may type from lines filled from elsewhere. A refused line must leave
// its field at 0.
TEST(T1Page2, TypedLinesAreStoredSlipLinesAreNot) {
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    // The separator that the page shows is accepted in typed text too, so an amount can be entered
    // the way it is displayed.
    ASSERT_TRUE(drv.Type(11417, "1,250.40"));
    EXPECT_DOUBLE_EQ(t1.fld_103.m_dValue, 1250.4);
    ASSERT_TRUE(drv.Type(11442, "6000"));
    EXPECT_DOUBLE_EQ(t1.fld_156.m_dValue, 6000.0);
    ASSERT_TRUE(drv.Type(11445, "Prize"));
    EXPECT_STREQ(t1.fld_specify_130.m_strValue, "Prize");
    EXPECT_FALSE(drv.Type(11415, "100"));
    EXPECT_DOUBLE_EQ(t1.fld_101.m_dValue, 0.0);
    EXPECT_FALSE(drv.Type(11431, "100"));
    EXPECT_DOUBLE_EQ(t1.fld_120.m_dValue, 0.0);
    ASSERT_TRUE(drv.Click(11428));
    EXPECT_EQ(t1.fld_185_apply.m_nValue, 1);
}

// The limit is -0.009 and belongs to the loss side: -0.009 enables the box, -0.0089 doesn't. Zero
// and profits count as no loss.
TEST(T1Page2, Section31BoxOnlyForAnActualFarmLoss) {
    struct Case {
        double loss;
        bool enabled;
    } cases[] = {{-0.009, true}, {-5000.0, true}, {-0.0089, false},
                 {0.0, false},   {0.009, false},  {250.0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.loss);
        CTaxData_T1 t1;
        t1.m_dActualFarmLoss = c.loss;
        // Set in each row, so that opening the page without a loss has something to clear. The
        // checks below run without a Store, which means the flag is cleared in the data on
        // opening.
        t1.fld_farmincome_section31 = 1;
        CPageDriver drv(kPage, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.IsEnabled(IDC_SECTION31), c.enabled);
        EXPECT_EQ(t1.fld_farmincome_section31.m_nValue, c.enabled ? 1 : 0);
        EXPECT_EQ(drv.ReadCheck(IDC_SECTION31), c.enabled ? BST_CHECKED : BST_UNCHECKED);
    }
}

// No loss is set here, so the flag goes when the page opens. Each later pass between page and data
// must keep it cleared, as an old check mark written back would revive it.
TEST(T1Page2, ClearedSection31FlagDoesNotComeBack) {
    CTaxData_T1 t1;
    t1.fld_farmincome_section31 = 1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_EQ(t1.fld_farmincome_section31.m_nValue, 0);
    // Storing the page, committing another line or showing it again keeps the flag cleared.
    drv.Store();
    EXPECT_EQ(t1.fld_farmincome_section31.m_nValue, 0);
    ASSERT_TRUE(drv.Type(11417, "10"));
    EXPECT_EQ(t1.fld_farmincome_section31.m_nValue, 0);
    drv.Refresh();
    EXPECT_EQ(t1.fld_farmincome_section31.m_nValue, 0);
    EXPECT_EQ(drv.ReadCheck(IDC_SECTION31), BST_UNCHECKED);
    EXPECT_FALSE(drv.Click(IDC_SECTION31)); // disabled
    // Once there is a loss, the user may set it again.
    t1.m_dActualFarmLoss = -100.0;
    drv.Refresh();
    // A loss enables the box but doesn't bring the old mark back. If Refresh had restored the flag
    // to 1, this click would have turned it to 0 instead of 1.
    ASSERT_TRUE(drv.Click(IDC_SECTION31));
    EXPECT_EQ(t1.fld_farmincome_section31.m_nValue, 1);
}

TEST(T1Page2, Line141WithinTheActualFarmLoss) {
    struct Case {
        const char *typed;
        LONG result;
    } cases[] = {{"-6000", 62649}, {"-5000", 0}, {"-10", 0},   {"0.009", 62648},
                 {"0.0089", 0},    {"0", 0},     {"25", 62648}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        CScriptedHostUI host;
        CTaxData_T1 t1;
        t1.m_dActualFarmLoss = -5000.0;
        t1.fld_farmincome_section31 = 1;
        // A value that isn't among the typed ones, so a rejected entry can be seen to leave it in
        // place.
        t1.fld_141 = -1.0;
        CPageDriver drv(kPage, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        // The cases below mean something only if the flag survived opening, which it does because
        // there is an actual loss.
        ASSERT_EQ(t1.fld_farmincome_section31.m_nValue, 1);
        // Line 141 is a forward edit: the host sets its text, as a program would, and commits it.
        ASSERT_TRUE(drv.SetText(IDC_LINE141, c.typed));
        EXPECT_EQ(drv.Commit(IDC_LINE141), c.result);
        const std::vector<CString> shown = host.GetMessageTexts();
        if (c.result == 0) {
            // The expected amount comes from parsing the same text, so the row doesn't have to
            // repeat it as a number.
            double v = 0;
            ASSERT_TRUE(CFloatEdit::ParseAmount(c.typed, v));
            EXPECT_DOUBLE_EQ(t1.fld_141.m_dValue, v);
            EXPECT_TRUE(shown.empty());
        } else {
            // A rejection has three effects: the field keeps its old value, the control shows that
            // value again, and exactly one message appears, chosen by the result code.
            EXPECT_DOUBLE_EQ(t1.fld_141.m_dValue, -1.0);
            EXPECT_STREQ(drv.ReadText(IDC_LINE141), "-1.00");
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_STREQ(shown[0], c.result == 62648 ? "Please enter a negative amount to claim a farm loss."
                                                     : "Please enter a loss less than the actual farm loss.");
        }
    }
}

TEST(T1Page2, Line141AnyAmountWithoutTheSection31Box) {
    CScriptedHostUI host;
    CTaxData_T1 t1;
    t1.m_dActualFarmLoss = -5000.0;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    for (const char *typed : {"-6000", "25", "0.009"}) {
        ASSERT_TRUE(drv.SetText(IDC_LINE141, typed));
        EXPECT_EQ(drv.Commit(IDC_LINE141), 0) << typed;
    }
    EXPECT_DOUBLE_EQ(t1.fld_141.m_dValue, 0.009);
    // With the box set, other lines are not checked against the farm loss.
    t1.fld_farmincome_section31 = 1;
    drv.Refresh();
    EXPECT_TRUE(drv.Type(11417, "-6000"));
    EXPECT_DOUBLE_EQ(t1.fld_103.m_dValue, -6000.0);
    EXPECT_TRUE(host.GetMessageTexts().empty());
}

// For BC and MB the page asks a question before it picks the farming statement; the other
// provinces listed, and PROV_NONE, go straight to T2042. Yes leads to T1163, No to T2042, and
// Cancel to FORMTYPE_NONE. Both farming lines must behave alike.
TEST(T1Page2, FarmingLinesChooseTheirStatement) {
    struct Case {
        ENUMTYPE_PROVINCE prov;
        int answer; // 0: no question expected
        int form;
    } cases[] = {
        {PROV_ON, 0, FORMTYPE_T2042},       {PROV_AB, 0, FORMTYPE_T2042},     {PROV_QC, 0, FORMTYPE_T2042},
        {PROV_NONE, 0, FORMTYPE_T2042},     {PROV_BC, IDYES, FORMTYPE_T1163}, {PROV_BC, IDNO, FORMTYPE_T2042},
        {PROV_MB, IDCANCEL, FORMTYPE_NONE},
    };
    for (const Case &c : cases) {
        for (int id : {11453, 11454}) {
            SCOPED_TRACE(testing::Message() << c.prov << " " << c.answer << " " << id);
            CScriptedHostUI host;
            if (c.answer)
                host.AnswerMessageBox(c.answer);
            CTaxData_T1 t1;
            t1.m_eProvince = c.prov;
            CPageDriver drv(kPage, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            // Starts as the opposite of what is expected, so the page has to write it. The forward
            // test below does the reverse: it starts at true and expects false.
            bool flag = false;
            EXPECT_EQ(drv.AskForwardForm(id, &flag), c.form);
            EXPECT_TRUE(flag);
            EXPECT_EQ(drv.GetPageAs<TaxForm_T1New_tab2>()->GetControl(static_cast<UINT>(id))->m_nCtrlID, id);
            const auto calls = host.GetCalls(CScriptedHostUI::Call::messageBox);
            if (!c.answer) {
                EXPECT_TRUE(calls.empty());
                // Without a question there is no call to inspect, and calls[0] wouldn't exist.
                continue;
            }
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_STREQ(calls[0].text, "Did you participate in CAIS farming program?");
            EXPECT_STREQ(calls[0].caption, "CAIS Farming Activity");
            EXPECT_EQ(calls[0].nType, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
        }
    }
}

// Goes through the controls that explain where an amount comes from and those that lead to another
// form. Unlike the farming lines, these forms need no question and leave the flag false.
TEST(T1Page2, InformationTextsAndForwardTargets) {
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    const std::pair<int, const char *> infos[] = {
        {11415, "Please use menu to add T4 slip, line 101 is from box 14 of your T4 slips."},
        {11416, "Please use menu to add T4 slip, line 102 is from box 42 of your T4 slips."},
        {11419, "Please use menu to add T4A(OAS) slip, line 113 is from box 18 of your T4A(OAS) slips."},
        {11420, "Please use menu to add T4A(P) slip, line 114/152 are from your T4A(P) slips."},
        {11421, "Please use menu to add T4A(P) slip, line 114/152 are from your T4A(P) slips."},
        {11430, "Please use menu to add T4E slip, line 119 is from your T4E slips."},
        {11438, "From box 131 of T4A slip"},
        {11461, "Please use menu to add T4A(OAS) slip, line 146 is from your T4A(OAS) slips."},
    };
    auto *page = drv.GetPageAs<TaxForm_T1New_tab2>();
    for (const auto &[id, text] : infos) {
        EXPECT_STREQ(drv.AskInfoText(id), text) << id;
        EXPECT_EQ(page->GetControl(static_cast<UINT>(id))->m_nCtrlID, id);
    }
    const std::pair<int, int> forwards[] = {
        {11425, FORMTYPE_T1032},
        {11431, FORMTYPE_SCH4},
        {11432, FORMTYPE_SCH4},
        {11433, FORMTYPE_SCH4},
        {11439, FORMTYPE_T776},
        {11440, FORMTYPE_T776},
        {11441, FORMTYPE_SCH3},
        {11447, FORMTYPE_T2125},
        {11448, FORMTYPE_T2125},
        {11449, FORMTYPE_T2125},
        {11450, FORMTYPE_T2125},
        {11451, FORMTYPE_T2125_COMMISSION},
        {11452, FORMTYPE_T2125_COMMISSION},
        {11457, FORMTYPE_T2121},
        {11458, FORMTYPE_T2121},
    };
    for (const auto &[id, form] : forwards) {
        bool flag = true;
        EXPECT_EQ(drv.AskForwardForm(id, &flag), form) << id;
        EXPECT_FALSE(flag);
    }
    // A line the user types has no form behind it and gives 0. The flag argument may be left out.
    EXPECT_EQ(drv.AskForwardForm(11417), 0);
    for (UINT id : {11434u, 11444u, 11446u})
        EXPECT_TRUE(page->GetControl(id)->IsForPrintFree()) << id;
    // This edit opens a worksheet just as the three above do, yet it isn't marked, so the mark
    // doesn't follow from having a worksheet.
    EXPECT_FALSE(page->GetControl(11418)->IsForPrintFree());
}

// Each worksheet edit must open exactly one dialog with its own template. OK returns the worksheet
// number, for example 104 for control 11418, and Cancel returns 0.
TEST(T1Page2, WorksheetEditsOpenTheirDialogs) {
    struct Case {
        int nID;
        UINT nWorksheet;
        UINT nTemplate;
    } cases[] = {
        {11418, 104, IDD_CWORKSHEET_T1_F104}, {11422, 115, IDD_CWORKSHEET_T1_F115},
        {11426, 117, IDD_CWORKSHEET_T1_F117}, {11434, 122, IDD_CWORKSHEET_T1_F122},
        {11444, 129, IDD_CWORKSHEET_T1_F129}, {11446, 130, IDD_CWORKSHEET_T1_F130},
        {11459, 144, IDD_CWORKSHEET_T1_F144}, {11460, 145, IDD_CWORKSHEET_T1_F145},
        {11465, 150, IDD_CWORKSHEET_T1_F150},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nWorksheet);
        for (bool ok : {true, false}) {
            CScriptedHostUI host;
            host.OnModal(c.nTemplate, [ok](CDialogDriver &d) { ok ? d.PressOK() : d.PressCancel(); });
            CTaxData_T1 t1;
            CPageDriver drv(kPage, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            EXPECT_EQ(drv.AskWorksheet(c.nID), ok ? static_cast<int>(c.nWorksheet) : 0);
            const auto modal = host.GetCalls(CScriptedHostUI::Call::modal);
            ASSERT_EQ(modal.size(), 1u);
            EXPECT_EQ(modal[0].nID, c.nTemplate);
        }
    }
    CScriptedHostUI host;
    CTaxData_T1 t1;
    CPageDriver drv(kPage, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    // 103 is a line on this page, but it is typed directly and has no worksheet. Like the other
    // numbers here, it must give 0 without opening a dialog.
    for (UINT n : {0u, 103u, 207u, 437u})
        EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(n, 0), 0) << n;
    EXPECT_TRUE(host.GetCalls(CScriptedHostUI::Call::modal).empty());
}
