// Windows without a page: message boxes and confirmations through the host interface, the
// main window, the posted-message queue, combo-box messages, data exchange and plain dialogs.
#include "kv_control/t1yesno.h"
#include "ui_fixture.h"

#include <cstring>

namespace {

enum : int { IDT_PLAIN = 910040, IDS_QUESTION = 910041 };

const AFX_STRING_ENTRY kWinStrings[] = {{IDS_QUESTION, "Go on with the return?"}};
const AFX_RESOURCE_INIT kWinStringsInit(kWinStrings, 1);

constexpr DWORD V = AFX_WS_VISIBLE;
const AFX_DLGCONTROL kPlainControls[] = {
    {4001, CTRL_EDIT, "start", 0, 0, 50, 10, V, nullptr},
    {4002, CTRL_CHECKBOX, "Box", 0, 10, 50, 10, V, nullptr},
    {4003, CTRL_RADIO, "One", 0, 20, 30, 10, V | AFX_WS_GROUP, nullptr},
    {4004, CTRL_RADIO, "Two", 30, 20, 30, 10, V, nullptr},
    {4005, CTRL_COMBOBOX, "", 0, 30, 60, 40, V, nullptr},
    {4006, CTRL_EDIT, "", 0, 40, 50, 10, V | AFX_WS_DISABLED, nullptr},
    {4007, CTRL_BUTTON, "Apply", 0, 50, 40, 12, V, nullptr},
    {IDOK, CTRL_DEFPUSHBUTTON, "OK", 0, 70, 40, 12, V, nullptr},
    {IDCANCEL, CTRL_BUTTON, "Cancel", 50, 70, 40, 12, V, nullptr},
};
const AFX_DLGTEMPLATE kPlain = {IDT_PLAIN, "Plain", 120, 90, "Tahoma", 8, kPlainControls, 9};
const AFX_RESOURCE_INIT kPlainInit(&kPlain);

// A dialog using the framework's own data exchange.
class CPlainDlg : public CDialog {
public:
    CPlainDlg() : CDialog(IDT_PLAIN, nullptr) {}
    void DoDataExchange(CDataExchange *pDX) override {
        DDX_Text(pDX, 4001, m_strText);
        DDX_Check(pDX, 4002, m_nBox);
        DDX_Radio(pDX, 4003, m_nRadio);
        DDX_CBIndex(pDX, 4005, m_nSel);
        DDX_Control(pDX, 4005, m_combo);
    }
    BOOL OnInitDialog() override {
        BOOL r = CDialog::OnInitDialog(); // attaches the combo box
        m_combo.AddString("First");
        m_combo.AddString("Second");
        return r;
    }
    void OnApply() { ++m_nApplied; }
    CString m_strText = "given";
    int m_nBox = 1, m_nRadio = 1, m_nSel = -1, m_nApplied = 0;
    CComboBox m_combo;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPlainDlg, CDialog)
ON_BN_CLICKED(4007, OnApply)
END_MESSAGE_MAP()

} // namespace

TEST_F(UiTest, PlainDialogExchangesDataBothWays) {
    CPlainDlg dlg;
    m_ui->OnModal(IDT_PLAIN, [&](CDialogDriver &d) {
        EXPECT_EQ(d.ReadText(4001), "given");
        EXPECT_EQ(d.ReadCheck(4002), 1);
        EXPECT_EQ(d.ReadRadio(4003), 1);
        EXPECT_EQ(d.ReadItems(4005).size(), 2u);
        EXPECT_EQ(d.GetClassName(), std::string("CDialog"));
        EXPECT_TRUE(d.Type(4001, "typed"));
        EXPECT_FALSE(d.Type(4006, "x")); // disabled
        EXPECT_TRUE(d.Check(4002, false));
        EXPECT_TRUE(d.Check(4003, true));
        EXPECT_TRUE(d.ChooseText(4005, "Second"));
        EXPECT_TRUE(d.Click(4007));
        EXPECT_EQ(dlg.m_nApplied, 1);
        EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, "typed");
    EXPECT_EQ(dlg.m_nBox, 0);
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_nSel, 1);
    EXPECT_EQ(dlg.m_combo.m_hWnd, nullptr); // detached when the dialog was destroyed
}

TEST_F(UiTest, AnyTemplateHandlerAndEveryModalHandler) {
    int seen = 0;
    m_ui->OnEveryModal(0, [&](CDialogDriver &d) {
        ++seen;
        d.PressOK();
    });
    CPlainDlg a, b;
    EXPECT_EQ(a.DoModal(), IDOK);
    EXPECT_EQ(b.DoModal(), IDOK);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(m_ui->GetUnansweredCount(), 0);
}

TEST_F(UiTest, MessageBoxesAnswerFromTheScriptOrCancel) {
    // A box with one button needs no answer and uses up none.
    m_ui->AnswerMessageBox(IDYES);
    EXPECT_EQ(AfxMessageBox("Just so you know"), IDOK);
    EXPECT_EQ(AfxMessageBox(IDS_QUESTION, MB_YESNO | MB_ICONQUESTION), IDYES);
    // Unanswered: the choice that stops.
    EXPECT_EQ(AfxMessageBox("Again?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Keep?", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Proceed?", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
    std::vector<CString> texts = m_ui->GetMessageTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], "Go on with the return?");
    EXPECT_EQ(m_ui->GetUnansweredCount(), 3);
    ASSERT_EQ(AfxGetUnansweredCalls().size(), 3u);
    EXPECT_EQ(AfxGetUnansweredCalls()[0].text, "Again?");
    // Yes to all, for a host run with its flag.
    m_ui->AnswerEveryMessageBoxYes();
    EXPECT_EQ(AfxMessageBox("Again?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Proceed?", MB_OKCANCEL), IDOK);
    EXPECT_EQ(m_ui->GetUnansweredCount(), 3);
    // A string the table lacks shows its number.
    EXPECT_EQ(AfxMessageBox(919876u), IDOK);
    EXPECT_EQ(m_ui->GetMessageTexts().back(), "919876");
}

TEST_F(UiTest, DefaultInterfaceCancelsEverythingAndRecords) {
    m_ui.reset(); // nothing set: the framework's default
    EXPECT_EQ(AfxMessageBox("Continue?", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(AfxMessageBox("Note"), IDOK);
    CT1YesNoContinueDlg q(IDS_QUESTION, 0, nullptr);
    EXPECT_EQ(q.DoModal(), IDCANCEL);
    CPlainDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(AfxGetUnansweredCalls().size(), 3u);
    EXPECT_EQ(AfxGetUnansweredCalls()[1].kind, AfxUnansweredCall::confirm);
    EXPECT_EQ(AfxGetUnansweredCalls()[1].nID, static_cast<UINT>(IDS_QUESTION));
    EXPECT_EQ(AfxGetUnansweredCalls()[2].kind, AfxUnansweredCall::modal);
}

TEST_F(UiTest, ScriptedInterfacesNest) {
    {
        CScriptedHostUI inner;
        inner.AnswerMessageBox(IDYES);
        EXPECT_EQ(AfxMessageBox("Inner?", MB_YESNO), IDYES);
    }
    m_ui->AnswerMessageBox(IDRETRY);
    EXPECT_EQ(AfxMessageBox("Outer?", MB_OKCANCEL), IDRETRY);
    EXPECT_EQ(m_ui->GetMessageTexts(), std::vector<CString>{"Outer?"});
}

TEST_F(UiTest, YesNoContinueDialogAsksTheHost) {
    m_ui->AnswerConfirm(IDOK);
    CT1YesNoContinueDlg byId(IDS_QUESTION, 0, nullptr);
    EXPECT_EQ(byId.GetText(), "Go on with the return?");
    EXPECT_EQ(byId.DoModal(), IDOK);
    CT1YesNoContinueDlg byText("Is the slip complete?", 0, nullptr);
    EXPECT_EQ(byText.DoModal(), IDCANCEL); // nothing left in the script
    auto confirms = m_ui->GetCalls(CScriptedHostUI::Call::confirm);
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(confirms[0].nID, static_cast<UINT>(IDS_QUESTION));
    EXPECT_TRUE(confirms[0].answered);
    EXPECT_EQ(confirms[1].text, "Is the slip complete?");
    EXPECT_FALSE(confirms[1].answered);
    m_ui->AnswerEveryConfirm(IDOK);
    EXPECT_EQ(byText.DoModal(), IDOK);
    EXPECT_EQ(byId.DoModal(), IDOK);
}

TEST_F(UiTest, MainWindowGetsSentMessagesOnlyWhenSet) {
    auto notify = [] {
        if (kv_control_pMainWnd)
            kv_control_pMainWnd->SendMessage(WM_COPY_TAX_PREPARER_INFO, 0, 0);
    };
    CRecordingMainWnd main;
    notify();
    EXPECT_TRUE(main.GetMessages().empty());
    {
        CMainWndScope scope(&main);
        notify();
        EXPECT_EQ(main.CountOf(WM_COPY_TAX_PREPARER_INFO), 1);
    }
    EXPECT_EQ(kv_control_pMainWnd, nullptr);
    notify();
    EXPECT_EQ(main.GetMessages().size(), 1u);
    CWnd noWindow; // never created: nothing is delivered
    EXPECT_EQ(noWindow.SendMessage(WM_USER + 1, 0, 0), 0);
    EXPECT_FALSE(noWindow.PostMessage(WM_USER + 1, 0, 0));
}

TEST_F(UiTest, PostedMessagesArriveOnlyWhenPumped) {
    CRecordingMainWnd main;
    EXPECT_TRUE(main.PostMessage(WM_CLOSE_DIALOG_WINDOW, 0, 0));
    EXPECT_TRUE(main.PostMessage(WM_USER + 7, 3, 4));
    EXPECT_TRUE(main.GetMessages().empty());
    EXPECT_EQ(AfxGetPostedMessageCount(), 2u);
    EXPECT_EQ(AfxPumpMessages(), 2);
    ASSERT_EQ(main.GetMessages().size(), 2u);
    EXPECT_EQ(main.GetMessages()[0].message, static_cast<UINT>(WM_CLOSE_DIALOG_WINDOW));
    EXPECT_TRUE(main.GetMessages()[0].posted);
    EXPECT_EQ(main.GetMessages()[1].wParam, 3u);
    EXPECT_EQ(main.GetMessages()[1].lParam, 4);
    EXPECT_EQ(AfxPumpMessages(), 0);
    // A window destroyed before the pump gets nothing, and nothing reaches freed memory.
    {
        CRecordingMainWnd shortLived;
        shortLived.PostMessage(WM_USER + 9, 0, 0);
    }
    EXPECT_EQ(AfxPumpMessages(), 0);
}

TEST_F(UiTest, ComboBoxMessagesAreHandledByTheNode) {
    CPlainDlg dlg;
    m_ui->OnModal(IDT_PLAIN, [](CDialogDriver &d) {
        CWnd *combo = d.GetWnd()->GetDlgItem(4005);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->SendMessage(CB_GETCOUNT), 2);
        EXPECT_EQ(combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Third")), 2);
        EXPECT_EQ(combo->SendMessage(CB_SETCURSEL, 2), 2);
        EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), 2);
        EXPECT_EQ(combo->SendMessage(CB_SETCURSEL, 3), CB_ERR); // past the end: no selection
        EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), CB_ERR);
        EXPECT_EQ(combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
        EXPECT_EQ(combo->SendMessage(CB_GETLBTEXTLEN, 1), 6);
        char buf[8] = {};
        EXPECT_EQ(combo->SendMessage(CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buf)), 6);
        EXPECT_STREQ(buf, "Second");
        EXPECT_EQ(combo->SendMessage(CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(buf)), CB_ERR);
        EXPECT_EQ(combo->SendMessage(CB_RESETCONTENT), 0);
        EXPECT_EQ(combo->SendMessage(CB_GETCOUNT), 0);
        // Window text through messages never writes past the buffer given.
        CWnd *edit = d.GetWnd()->GetDlgItem(4001);
        char small[4];
        memset(small, 'x', sizeof small);
        EXPECT_EQ(edit->SendMessage(WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 3);
        EXPECT_STREQ(small, "giv");
        EXPECT_EQ(d.GetWnd()->GetDlgItem(9999), nullptr);
        d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(UiTest, DataExchangeReportsMissingControls) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateFromTemplate(IDT_PLAIN, nullptr));
    CDataExchange dx(&wnd, FALSE);
    CString s;
    int n = 0;
    CEdit e;
    DDX_Text(&dx, 4999, s);
    DDX_Radio(&dx, 4001, n); // an edit is no radio group
    DDX_Control(&dx, 4998, e);
    EXPECT_TRUE(dx.m_bFailed);
    EXPECT_EQ(dx.m_failedIDs, (std::vector<int>{4999, 4001, 4998}));
    // One control takes one object.
    CEdit first, second;
    CDataExchange dx2(&wnd, FALSE);
    DDX_Control(&dx2, 4001, first);
    DDX_Control(&dx2, 4001, first);
    EXPECT_FALSE(dx2.m_bFailed);
    DDX_Control(&dx2, 4001, second);
    EXPECT_TRUE(dx2.m_bFailed);
    EXPECT_FALSE(wnd.CreateFromTemplate(919999, nullptr)); // already created
    CWnd missing;
    EXPECT_FALSE(missing.CreateFromTemplate(919999, nullptr));
}

namespace {
const AFX_DLGCONTROL kHiddenControls[] = {
    {4101, CTRL_EDIT, "", 0, 0, 50, 10, AFX_WS_VISIBLE, nullptr},
    {4102, CTRL_EDIT, "", 0, 10, 50, 10, 0, nullptr},
    {4103, CTRL_EDIT, "", 0, 20, 50, 10, AFX_WS_VISIBLE | AFX_ES_READONLY, nullptr},
};
const AFX_DLGTEMPLATE kHidden = {910045, "Styles", 100, 40, "Tahoma", 8, kHiddenControls, 3};
const AFX_RESOURCE_INIT kHiddenInit(&kHidden);
} // namespace

TEST_F(UiTest, TemplateStylesSetTheStartingState) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateFromTemplate(910045, nullptr));
    CWndDriver d(&wnd);
    EXPECT_TRUE(d.IsVisible(4101));
    EXPECT_FALSE(d.IsVisible(4102));
    EXPECT_FALSE(d.Type(4102, "x")); // a hidden control takes no input
    EXPECT_FALSE(d.Type(4103, "x")); // nor does a read-only one
    EXPECT_TRUE(d.Type(4101, "x"));
    wnd.GetDlgItem(4102)->ShowWindow(SW_SHOW);
    EXPECT_TRUE(d.Type(4102, "y"));
    EXPECT_EQ(d.ReadText(4102), "y");
}
