// The two Schedule 1 pages opened by class name on a Schedule 1: their bindings, headings,
// information texts and forward edits, the line-324 proration, the refusal of Schedule 2, the
// logging-credit edit, and the worksheet edits opening their dialogs through the scripted host.
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_control/schedule_dialogs.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/schedules/sch1/taxform_sch1_tab1.h"
#include "kv_federal/schedules/sch1/taxform_sch1_tab2.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The driver creates a page from its class name as a string, so renaming a page class breaks these
// tests at run time and not at compile time.
constexpr const char *kPage1 = "TaxForm_Sch1_tab1";
constexpr const char *kPage2 = "TaxForm_Sch1_tab2";
constexpr int IDC_LINE324 = 11378;

TEST(Sch1Pages, CreatedByNameWithEveryBindingInPlace) {
    struct Case {
        const char *cls;
        UINT tmpl;
        // edits and checks count controls, while shown counts the distinct fields behind the float
        // edits. Adding or removing a binding on a page means adjusting these numbers.
        int edits, checks, shown;
    } cases[] = {{kPage1, 311, 28, 4, 11}, {kPage2, 312, 13, 0, 27}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cls);
        TaxData_Sch1 s;
        // The page works on s through this pointer, so here and in the other tests the schedule is
        // declared before the driver and outlives it.
        CPageDriver drv(c.cls, &s);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        CTaxFormView *page = drv.GetPage();
        EXPECT_EQ(page->GetTemplateID(), c.tmpl);
        EXPECT_TRUE(page->GetBindingErrors().empty());
        EXPECT_EQ(page->m_mapIDToEdit.GetCount(), c.edits);
        // Equal counts here mean that no two of the input edits share a field; a shared field
        // would leave this map smaller.
        EXPECT_EQ(page->m_mapFieldToEdit.GetCount(), c.edits);
        EXPECT_EQ(page->m_mapIDToCheck.GetCount(), c.checks);
        // Several controls may show one field: the ID map holds every control.
        EXPECT_EQ(page->m_mapFloatEditToField.GetCount(), page->m_mapIDToFloatEdit.GetCount());
        std::set<CFloatField *> fields;
        for (const auto &e : page->m_mapFloatEditToField)
            fields.insert(e.second);
        EXPECT_EQ(static_cast<int>(fields.size()), c.shown);
    }
}

TEST(Sch1Pages, ShowTheScheduleAndStoreTypedLines) {
    TaxData_Sch1 s;
    s.fld_300 = 11138.0;
    s.fld_367 = 2255.0;
    s.fld_332 = 1500.0;
    s.fld_362_claimed = 1;
    s.fld_366 = 7.0;
    CPageDriver drv(kPage1, &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_STREQ(drv.ReadText(11331), "11,138.00");
    EXPECT_STREQ(drv.ReadText(11349), "2,255.00");
    EXPECT_STREQ(drv.ReadText(11350), "2,255.00");
    EXPECT_STREQ(drv.ReadText(11388), "1,500.00");
    EXPECT_STREQ(drv.ReadText(11389), "1,500.00");
    // Shown without decimals because this control is a CIntFloatEdit, as checked further down; the
    // amounts above get separators and two decimals.
    EXPECT_STREQ(drv.ReadText(11341), "7");
    EXPECT_EQ(drv.ReadCheck(11357), BST_CHECKED);
    ASSERT_TRUE(drv.Type(11376, "1,234.50"));
    EXPECT_DOUBLE_EQ(s.fld_319.m_dValue, 1234.5);
    ASSERT_TRUE(drv.Type(11345, "3"));
    EXPECT_DOUBLE_EQ(s.fld_352.m_dValue, 3.0);
    ASSERT_TRUE(drv.Click(11359));
    EXPECT_EQ(s.fld_395_claimed.m_nValue, 1);

    // The control class decides what an edit does: whole numbers, a jump to another form, an
    // information text or a worksheet. The worksheet number 318 is also what AskWorksheet returns
    // for 11373 after OK.
    auto *p1 = drv.GetPageAs<TaxForm_Sch1_tab1>();
    EXPECT_NE(dynamic_cast<CIntFloatEdit *>(p1->GetControl(11341)), nullptr);
    EXPECT_NE(dynamic_cast<CForwardEdit *>(p1->GetControl(11379)), nullptr);
    EXPECT_NE(dynamic_cast<CInfoEdit *>(p1->GetControl(11352)), nullptr);
    auto *ws = dynamic_cast<CNeedWorksheetFloatEdit *>(p1->GetControl(11373));
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ws->GetWorksheetNumber(), 318u);
}

TEST(Sch1Pages, HeadingsAreSubclassedWithTheirLook) {
    struct Case {
        const char *cls;
        int id, height, align;
    } cases[] = {{kPage1, 11330, 18, 0}, {kPage1, 11393, 14, 0}, {kPage2, 11395, 18, 0},
                 {kPage2, 11413, 14, 1}, {kPage2, 11425, 14, 1}, {kPage2, 11428, 14, 1},
                 {kPage2, 11441, 14, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        TaxData_Sch1 s;
        CPageDriver drv(c.cls, &s);
        ASSERT_TRUE(drv.IsOpen());
        // The cast succeeds if the page has subclassed the heading; for a plain static it yields
        // null, and the height, alignment and weight below would never have been applied.
        auto *h = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(c.id));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->m_nHeight, c.height);
        EXPECT_EQ(h->m_nAlign, c.align);
        EXPECT_TRUE(h->m_bBold);
    }
}

TEST(Sch1Pages, InformationTextsAndForwardForms) {
    TaxData_Sch1 s;
    // Without this flag control 11379 refuses to lead to Schedule 2, and its row below would get 0
    // and a message box.
    s.m_bSpouseOrMaritalChange = true;
    CPageDriver p1(kPage1, &s);
    CPageDriver p2(kPage2, &s);
    ASSERT_TRUE(p1.IsOpen() && p2.IsOpen());
    EXPECT_STREQ(p1.AskInfoText(11352), "Calculated from T4 slips and form T2204.");
    EXPECT_STREQ(p1.AskInfoText(11367), "Enter the adoption expense for each adopted child below.");
    EXPECT_STREQ(p2.AskInfoText(11420), "Calculated from line 120 and 180 of T1.");
    EXPECT_STREQ(p2.AskInfoText(11439), "From box 10 of RC210 slip.");
    EXPECT_STREQ(p1.AskInfoText(11331), "");
    struct Case {
        CPageDriver *drv;
        int id, form;
    } cases[] = {
        {&p1, 11335, FORMTYPE_SCH5},  {&p1, 11369, FORMTYPE_SCH5},       {&p1, 11353, FORMTYPE_SCH8_14},
        {&p1, 11355, FORMTYPE_SCH13}, {&p1, 11377, FORMTYPE_SCH11},      {&p1, 11379, FORMTYPE_SCH2},
        {&p1, 11392, FORMTYPE_SCH9},  {&p2, 11415, FORMTYPE_T1206},      {&p2, 11419, FORMTYPE_SCH1A},
        {&p2, 11421, FORMTYPE_T626},  {&p2, 11422, FORMTYPE_T691},       {&p2, 11433, FORMTYPE_T2038},
        {&p2, 11440, FORMTYPE_T1172}, {&p2, 11360, FORMTYPE_T2209_2036}, {&p1, 11331, FORMTYPE_NONE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Starts as true so that a false afterwards proves the call wrote it.
        bool slip = true;
        EXPECT_EQ(c.drv->AskForwardForm(c.id, &slip), c.form);
        if (c.form != FORMTYPE_NONE) {
            EXPECT_FALSE(slip);
        }
    }
    // Line 405 asks under its own target ID.
    auto *line405 = p2.GetPageAs<TaxForm_Sch1_tab2>()->GetControl(11427);
    ASSERT_NE(line405, nullptr);
    EXPECT_EQ(line405->m_nCtrlID, 11360);
}

TEST(Sch1Pages, ScheduleTwoIsRefusedWithoutASpouse) {
    TaxData_Sch1 s;
    CScriptedHostUI host;
    CPageDriver drv(kPage1, &s);
    ASSERT_TRUE(drv.IsOpen());
    // A nonzero result refuses the jump and 0 permits it, as control 11377 shows at the end. The
    // query and the attempt together produce one message, so asking twice does not bother the user
    // twice.
    EXPECT_EQ(drv.GetPage()->AllowForwardEditForm(11379), 62536u);
    EXPECT_EQ(drv.AskForwardForm(11379), 0);
    const auto shown = host.GetMessageTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_STREQ(shown[0],
                 "Only available if you are married, common-law, or claimed a marital status change on "
                 "page 1 of T1.");
    EXPECT_EQ(drv.GetPage()->AllowForwardEditForm(11377), 0u);
}

TEST(Sch1Pages, Line301OpenOnlyToTheEligible) {
    for (bool eligible : {false, true}) {
        TaxData_Sch1 s;
        s.m_bAgeAmountEligible = eligible;
        CPageDriver drv(kPage1, &s);
        ASSERT_TRUE(drv.IsOpen());
        EXPECT_EQ(drv.IsEnabled(11332), eligible);
    }
}

TEST(Sch1Pages, Line324ProratedOnAPartYearReturn) {
    struct Case {
        const char *name;
        double returnDays, residentDays;
        int answer; // 0: no question expected
        UINT asked;
        LONG result;
        double after;
    } cases[] = {
        {"full year", 365, 365, 0, 0, 0, 1000.0},
        {"pre-bankruptcy, yes", 146, 365, IDYES, 62907, CHECKDATA_DATA_ADJUSTED, 400.0},
        {"pre-bankruptcy, no", 146, 365, IDNO, 62907, 0, 1000.0},
        {"both short: only the pre-bankruptcy question", 146, 200, IDYES, 62907, CHECKDATA_DATA_ADJUSTED,
         400.0},
        {"part-year resident, yes", 365, 73, IDYES, 62981, CHECKDATA_DATA_ADJUSTED, 200.0},
        {"part-year resident, no", 365, 73, IDNO, 62981, 0, 1000.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_Sch1 s;
        s.fld_324 = 1000.0;
        s.m_dDaysInReturnPeriod = c.returnDays;
        s.m_dDaysResident = c.residentDays;
        CScriptedHostUI host;
        // The answer is queued before the check, because the box opens and closes inside
        // CheckData. In the full-year case none is queued and the box count must be 0.
        if (c.answer)
            host.AnswerMessageBox(c.answer);
        CPageDriver drv(kPage1, &s);
        ASSERT_TRUE(drv.IsOpen());
        CTaxFormView *page = drv.GetPage();
        // Called directly, with no typed text, so the amount prorated is the 1000 stored in the
        // field. The result tells whether the amount was adjusted: a no gives 0 and leaves the
        // field alone.
        EXPECT_EQ(page->CheckData(&s.fld_324, nullptr, IDC_LINE324), c.result);
        EXPECT_DOUBLE_EQ(s.fld_324.m_dValue, c.after);
        const auto boxes = host.GetCalls(CScriptedHostUI::Call::messageBox);
        ASSERT_EQ(boxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_STREQ(boxes[0].text, AfxFindString(c.asked));
        }
        EXPECT_EQ(page->CheckData(&s.fld_319, nullptr, 11376), 0);
    }
}

TEST(Sch1Pages, TypingLine324OnAPreBankruptcyReturnShowsTheProratedAmount) {
    TaxData_Sch1 s;
    s.fld_324 = 1000.0;
    s.m_dDaysInReturnPeriod = 146;
    CScriptedHostUI host;
    host.AnswerMessageBox(IDYES);
    CPageDriver drv(kPage1, &s);
    ASSERT_TRUE(drv.IsOpen());
    // Here the check is reached by committing typed text, as in use. The adjusted amount has to
    // reach both the field and the control, which would otherwise go on showing the amount typed.
    drv.Type(IDC_LINE324, "1000");
    EXPECT_EQ(drv.GetLastCommitResult(), CHECKDATA_DATA_ADJUSTED);
    EXPECT_DOUBLE_EQ(s.fld_324.m_dValue, 400.0);
    EXPECT_STREQ(drv.ReadText(IDC_LINE324), "400.00");
}

// The check runs before the typed amount reaches the field: the amount prorated is the one
// typed, not the one stored, and the prorated amount the page shows is not prorated again when
// the user commits it once more.
TEST(Sch1Pages, TypedLine324IsProratedOnceAndNoKeepsIt) {
    // Typed and stored amounts differ on purpose: 2000 * 146 / 365 = 800, while the stored 1000
    // would have given 400.
    struct Case {
        const char *name;
        int answer;
        const char *typed;
        double after;
        const char *shown;
    } cases[] = {
        {"yes prorates the typed amount", IDYES, "2000", 800.0, "800.00"},
        {"no keeps the typed amount", IDNO, "2000", 2000.0, "2,000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_Sch1 s;
        s.fld_324 = 1000.0;
        s.m_dDaysInReturnPeriod = 146;
        CScriptedHostUI host;
        host.AnswerMessageBox(c.answer);
        CPageDriver drv(kPage1, &s);
        ASSERT_TRUE(drv.IsOpen());
        drv.Type(IDC_LINE324, c.typed);
        EXPECT_DOUBLE_EQ(s.fld_324.m_dValue, c.after);
        EXPECT_STREQ(drv.ReadText(IDC_LINE324), c.shown);
        EXPECT_EQ(host.GetCalls(CScriptedHostUI::Call::messageBox).size(), 1u);
    }

    // Committing the shown, already prorated amount again asks nothing and keeps it.
    TaxData_Sch1 s;
    s.m_dDaysInReturnPeriod = 146;
    CScriptedHostUI host;
    // One answer is queued for two commits. If the second commit prorated again, the field would
    // drop to 800 * 146 / 365 = 320 and a second box would be counted.
    host.AnswerMessageBox(IDYES);
    CPageDriver drv(kPage1, &s);
    ASSERT_TRUE(drv.IsOpen());
    drv.Type(IDC_LINE324, "2000");
    ASSERT_DOUBLE_EQ(s.fld_324.m_dValue, 800.0);
    drv.Type(IDC_LINE324, "800");
    EXPECT_DOUBLE_EQ(s.fld_324.m_dValue, 800.0);
    EXPECT_STREQ(drv.ReadText(IDC_LINE324), "800.00");
    EXPECT_EQ(host.GetCalls(CScriptedHostUI::Call::messageBox).size(), 1u);
    // A new amount is prorated again.
    host.AnswerMessageBox(IDYES);
    drv.Type(IDC_LINE324, "500");
    // 500 * 146 / 365 = 200: the exemption of the shown 800 must not extend to a different amount.
    EXPECT_DOUBLE_EQ(s.fld_324.m_dValue, 200.0);
}

// The page files the line-405 link under the control's m_nCtrlID (11360), not under the ID of
// control 11427: the page base must look the link up by m_nCtrlID.
TEST(Sch1Pages, Line405ControlOpensFormT2209ThroughItsCtrlID) {
    TaxData_Sch1 s;
    CPageDriver drv(kPage2, &s);
    ASSERT_TRUE(drv.IsOpen());
    bool slip = true;
    EXPECT_EQ(drv.AskForwardForm(11427, &slip), FORMTYPE_T2209_2036);
    EXPECT_FALSE(slip);
    bool flag = true;
    EXPECT_EQ(drv.GetPage()->GetForwardEditForm(11427, flag), FORMTYPE_T2209_2036);
    EXPECT_FALSE(flag);
}

TEST(Sch1Pages, LoggingCreditEditOnlyWhereTheProvinceHasOne) {
    struct Case {
        int province;
        bool enabled;
    } cases[] = {{PROV_ON, false}, {PROV_BC, true}, {PROV_QC, true}, {PROV_NONE, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.province);
        TaxData_Sch1 s;
        s.m_nProvince = c.province;
        CPageDriver drv(kPage2, &s);
        ASSERT_TRUE(drv.IsOpen());
        EXPECT_EQ(drv.IsEnabled(11430), c.enabled);
    }
}

TEST(Sch1Pages, WorksheetEditsOpenTheirDialogs) {
    struct Case {
        const char *page;
        int id;
        UINT tmpl;
        int number;
    } cases[] = {{kPage1, 11332, 460, 301}, {kPage1, 11368, 461, 314},  {kPage1, 11370, 462, 316},
                 {kPage1, 11363, 481, 364}, {kPage1, 11367, 5007, 313}, {kPage2, 11432, 464, 410},
                 {kPage2, 11434, 472, 413}, {kPage2, 11430, 445, 1000}};
    for (const Case &c : cases) {
        for (bool ok : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.number << (ok ? " OK" : " Cancel"));
            TaxData_Sch1 s;
            // Controls 11332 and 11430 are disabled unless the taxpayer is eligible and the
            // province has a logging credit, so both conditions are met for all rows.
            s.m_bAgeAmountEligible = true;
            s.m_nProvince = PROV_BC;
            CScriptedHostUI host;
            // Registered before the worksheet is asked for: the modal dialog runs inside
            // AskWorksheet, and this handler has to end it. It is keyed by template ID, and the
            // recorded ID is compared again below.
            host.OnModal(c.tmpl, [ok](CDialogDriver &d) { ok ? d.PressOK() : d.PressCancel(); });
            CPageDriver drv(c.page, &s);
            ASSERT_TRUE(drv.IsOpen());
            // The worksheet number comes back after OK, 0 after Cancel; 0 is also the answer for a
            // number the page does not know, as the 999 below shows.
            EXPECT_EQ(drv.AskWorksheet(c.id), ok ? c.number : 0);
            const auto modal = host.GetCalls(CScriptedHostUI::Call::modal);
            ASSERT_EQ(modal.size(), 1u);
            EXPECT_EQ(modal[0].nID, c.tmpl);
            EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(999, 0), 0);
        }
    }
}

TEST(Sch1Pages, AdoptionWorksheetFromThePage) {
    TaxData_Sch1 s;
    s.fld_Adopt_ExpAmt_2 = 1000.0;
    CScriptedHostUI host;
    host.OnModal(IDD_WS_ADOPTION_AMOUNT, [](CDialogDriver &d) {
        EXPECT_STREQ(d.ReadText(5021), "1,000.00");
        EXPECT_TRUE(d.Type(5020, "20000"));
        // The two expenses add up to 21,000 but the total is 16,000, so a limit applies; with the
        // 1,000 counted in full, 15,000 of the first child's 20,000 remains. The expense field
        // itself still receives the full 20,000.
        EXPECT_STREQ(d.ReadText(5026), "16,000.00");
        d.PressOK();
    });
    CPageDriver drv(kPage1, &s);
    ASSERT_TRUE(drv.IsOpen());
    EXPECT_EQ(drv.AskWorksheet(11367), 313);
    EXPECT_DOUBLE_EQ(s.fld_Adopt_ExpAmt_1.m_dValue, 20000.0);
    EXPECT_DOUBLE_EQ(s.fld_313.m_dValue, 16000.0);
    EXPECT_STREQ(drv.ReadText(11367), "16,000.00");
}

TEST(Sch1Pages, DisabilityTransferSheet) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TaxData_Sch1 s;
        s.fld_318 = 250.0;
        // Supplies the amount that appears as 7,766.00 once the second page has a claim and a
        // dependant; all three records get it because each feeds one page.
        for (auto &t : s.m_disabilityTransfer)
            t.SetF5848Parameter(7766.0);
        CScriptedHostUI host;
        // A property sheet has no dialog template of its own, so its handler is registered under
        // 0. An ASSERT that fails in here leaves the lambda and not the test, and neither button
        // is then pressed.
        host.OnModal(0, [&](CDialogDriver &d) {
            auto *sheet = dynamic_cast<CSelfStylePropertySheet *>(d.GetDialog());
            ASSERT_NE(sheet, nullptr);
            EXPECT_STREQ(d.GetCaption(), "Disability amount transferred from a dependant");
            EXPECT_EQ(sheet->GetParentWnd(), d.GetDialog()->GetParentWnd());
            ASSERT_EQ(sheet->GetPageCount(), 3);
            EXPECT_EQ(sheet->GetActiveIndex(), 0);
            const char *captions[] = {"Dependant 1", "Dependant 2", "Dependant 3"};
            for (int i = 0; i < 3; ++i) {
                auto *page = dynamic_cast<CWSDisabilityTransAmtPpg *>(sheet->GetPage(i));
                ASSERT_NE(page, nullptr);
                EXPECT_STREQ(page->GetCaption(), captions[i]);
                // Each page points at the schedule's own record, so on Cancel the claim and the
                // dependant typed below must be held back or undone.
                EXPECT_EQ(page->GetData(), &s.m_disabilityTransfer[i]);
                EXPECT_TRUE(page->GetFlag());
                EXPECT_EQ(page->GetTemplateID(), 5008u);
            }
            // MFC creates the window of a property page when the page is first activated, so the
            // second page is brought up before its controls are driven.
            ASSERT_TRUE(sheet->SetActivePage(1));
            // The claim controls belong to the page and not to the sheet, so the page gets a
            // driver of its own, while OK and Cancel go to the sheet through d.
            CDialogDriver second(d.GetDialog(), sheet->GetPage(1));
            EXPECT_TRUE(second.Click(IDC_DTA_CLAIM));
            EXPECT_TRUE(second.Type(IDC_DTA_DEPENDANT, "2"));
            EXPECT_STREQ(second.ReadText(IDC_DTA_RESULT), "7,766.00");
            ok ? d.PressOK() : d.PressCancel();
        });
        CPageDriver drv(kPage1, &s);
        ASSERT_TRUE(drv.IsOpen());
        EXPECT_EQ(drv.AskWorksheet(11373), ok ? 318 : 0);
        EXPECT_EQ(s.m_disabilityTransfer[1].m_bClaim, ok);
        EXPECT_EQ(s.m_disabilityTransfer[1].m_nDependant, ok ? 2 : 0);
        EXPECT_FALSE(s.m_disabilityTransfer[0].m_bClaim);
        if (!ok) {
            EXPECT_DOUBLE_EQ(s.fld_318.m_dValue, 250.0);
            EXPECT_STREQ(drv.ReadText(11373), "250.00");
        }
    }
}

TEST(Sch1Pages, MedicalExpenseLinesOfferTheWizard) {
    for (int id : {11380, 11383}) {
        for (int answer : {IDYES, IDNO}) {
            SCOPED_TRACE(::testing::Message() << id << " " << answer);
            TaxData_Sch1 s;
            CScriptedHostUI host;
            host.AnswerMessageBox(answer);
            CRecordingMainWnd main;
            // The request to switch goes to the main window as a message, so a recording window
            // stands in for it while the page is driven.
            CMainWndScope scope(&main);
            CPageDriver drv(kPage1, &s);
            ASSERT_TRUE(drv.IsOpen());
            // Both answers give 0, as no worksheet result comes back to this page: a yes leaves
            // the work to the wizard, which the message count and the page's last request record.
            EXPECT_EQ(drv.AskWorksheet(id), 0);
            const auto texts = host.GetMessageTexts();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_STREQ(texts[0],
                         "This field is calculated by medical expenses wizard. Do you want to switch to "
                         "medical expense wizard?");
            EXPECT_EQ(main.CountOf(WM_SWITCH_TO_WIZARD), answer == IDYES ? 1 : 0);
            EXPECT_EQ(drv.GetPage()->m_nLastWizardRequest,
                      answer == IDYES ? WIZARDTYPE_MEDEXP : WIZARDTYPE_NONE);
        }
    }
}

} // namespace
