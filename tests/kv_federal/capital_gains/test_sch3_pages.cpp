// The Schedule 3 pages, the line-174 worksheet and the grid of extra entries, driven as a user
// would: every binding in place, the enable rules of page 2, the worksheet's total, and the grid
// created, typed and closed through the drivers with the entries kept.
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_control/pagerows.h"
#include "kv_federal/capital_gains/sch3/taxdata_sch3.h"
#include "kv_federal/capital_gains/sch3/taxform_sch3.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sch3Pages, EveryPageOpensWithEveryBindingInPlace) {
    struct Case {
        const char *cls;
        size_t edits, shown;
    } cases[] = {
        // page 1: 8 x 6 + 16 x 5 typed row columns and three percentages; 24 gains, six totals, G
        {"CTaxForm_Schedule_3_Part1", 8 * 6 + 16 * 5 + 3, 24 + 6 + 1},
        // page 2: rows 8x6 + 4x5 + 4x7 + 4x5 + 4x5 + 4x5, six percentages, 131, 132, the LPP loss
        {"CTaxForm_Schedule3_Part2", 8 * 6 + 4 * 5 + 4 * 7 + 4 * 5 * 3 + 6 + 3, 28 + 6 + 2 + 1 + 2 + 1},
        {"CTaxForm_Schedule3_Part3", 6, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cls);
        CTaxData_Schedule_3 s;
        CScriptedHostUI host;
        CPageDriver drv(c.cls, &s);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError().GetString();
        EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
        EXPECT_EQ(drv.GetPage()->m_mapIDToEdit.size(), c.edits);
        EXPECT_EQ(drv.GetPage()->m_mapIDToFloatEdit.size(), c.shown);
    }
}

TEST(Sch3Pages, RowControlIdsFollowTheSchedule) {
    CTaxData_Schedule_3 s;
    CScriptedHostUI host;
    CPageDriver p1("CTaxForm_Schedule_3_Part1", &s);
    ASSERT_TRUE(p1.IsOpen());
    CTaxFormView *page = p1.GetPage();
    CFloatEdit *e = nullptr;
    // Row 5 of section 2 shows its gain in 4933, not 4932.
    ASSERT_TRUE(page->m_mapIDToFloatEdit.Lookup(4933, e));
    EXPECT_EQ(page->m_mapFloatEditToField[e], &s.fld_110_gain_5);
    // Row 6 of the foreclosures: 4906, 4907, 4908, 4911, 4912, 4914.
    EXPECT_EQ(page->m_mapFieldToEdit[&s.fld_124_addr_6], page->m_mapIDToEdit[4906]);
    EXPECT_EQ(page->m_mapFieldToEdit[&s.fld_124_expenses_6], page->m_mapIDToEdit[4912]);
    ASSERT_TRUE(page->m_mapIDToFloatEdit.Lookup(4914, e));
    EXPECT_EQ(page->m_mapFloatEditToField[e], &s.fld_124_gain_6);
    // Section 1's number shows two decimals; section 3's four.
    s.fld_107_numofshares_1 = 12.5;
    s.fld_132_num_1 = 12.5;
    p1.Refresh();
    EXPECT_EQ(p1.ReadText(4866), CString("12.50"));
    CPageDriver p2("CTaxForm_Schedule3_Part2", &s);
    ASSERT_TRUE(p2.IsOpen());
    EXPECT_EQ(p2.ReadText(1811), CString("12.5000"));
    // Typing a row and a percentage reaches the fields.
    EXPECT_TRUE(p2.Type(1789, "2500"));
    EXPECT_DOUBLE_EQ(s.fld_138_disposition_1.m_dValue, 2500.0);
    EXPECT_TRUE(p2.Type(4911, "50"));
    EXPECT_DOUBLE_EQ(s.fld_138_percent.m_dValue, 50.0);
}

TEST(Sch3Pages, Page2EnablesTheMoreEntriesOnlyWhenChosen) {
    CTaxData_Schedule_3 s;
    CScriptedHostUI host;
    CPageDriver drv("CTaxForm_Schedule3_Part2", &s);
    ASSERT_TRUE(drv.IsOpen());
    EXPECT_EQ(drv.ReadRadio(10015), -1);
    EXPECT_FALSE(drv.IsEnabled(1840));
    EXPECT_FALSE(drv.IsEnabled(10017));
    EXPECT_FALSE(drv.IsEnabled(4900));
    EXPECT_FALSE(drv.IsEnabled(4901));
    EXPECT_TRUE(drv.Click(10015));
    EXPECT_EQ(s.fld_moreentry.m_nValue, 0);
    drv.Refresh();
    EXPECT_TRUE(drv.IsEnabled(1840));
    EXPECT_TRUE(drv.IsEnabled(10017));
    EXPECT_FALSE(drv.IsEnabled(4900));
    EXPECT_TRUE(drv.Click(10016));
    EXPECT_EQ(s.fld_moreentry.m_nValue, 1);
    drv.Refresh();
    EXPECT_FALSE(drv.IsEnabled(1840));
    EXPECT_FALSE(drv.IsEnabled(10017));

    // The count edit shows the entries held when the page bound its controls.
    CTaxData_Schedule_3 held;
    held.fld_moreentry = 0;
    held.AllocateMoreEquityEntries(3);
    CPageDriver again("CTaxForm_Schedule3_Part2", &held);
    ASSERT_TRUE(again.IsOpen());
    EXPECT_EQ(again.ReadText(1840), CString("3"));
    EXPECT_EQ(again.ReadRadio(10015), 0);
}

TEST(Sch3Pages, Line174WorksheetAndPage3Extras) {
    CTaxData_Schedule_3 s;
    s.fld_174_fromslips = 1000;
    CScriptedHostUI host;
    CPageDriver drv("CTaxForm_Schedule3_Part3", &s);
    ASSERT_TRUE(drv.IsOpen());
    EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(173, 0), 0);
    EXPECT_TRUE(host.GetCalls().empty());
    host.OnModal(IDD_CWORKSHEET_S3_F174, [](CDialogDriver &d) {
        EXPECT_EQ(d.GetCaption(),
                  CString("Capital gains (or losses) from all your T5, T5013, and T4PS slips - Field 174"));
        EXPECT_EQ(d.ReadText(5232), CString("1,000.00"));
        EXPECT_FALSE(d.Type(5232, "5")); // shown only
        EXPECT_TRUE(d.Type(5233, "250"));
        EXPECT_EQ(d.ReadText(5234), CString("1,250.00"));
        EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(drv.AskWorksheet(4907), 174);
    EXPECT_DOUBLE_EQ(s.fld_174_other.m_dValue, 250.0);
    EXPECT_DOUBLE_EQ(s.fld_174.m_dValue, 1250.0);
    host.OnModal(IDD_CWORKSHEET_S3_F174, [](CDialogDriver &d) {
        EXPECT_TRUE(d.Type(5233, "999"));
        EXPECT_TRUE(d.PressCancel());
    });
    EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(174, 0), 0);
    EXPECT_DOUBLE_EQ(s.fld_174_other.m_dValue, 250.0);
    EXPECT_EQ(drv.AskInfoText(4926), CString("From T3 slip"));
    EXPECT_EQ(drv.AskInfoText(4908), CString("Calculated from worksheet of line 217 of form T1."));
    ForwardEditFormInfoStru fwd;
    ASSERT_TRUE(drv.GetPage()->m_mapForwardEdit.Lookup(4910, fwd));
    EXPECT_EQ(fwd.nFormType, FORMTYPE_T2017);
    EXPECT_FALSE(fwd.bIsSlip);
}

TEST(Sch3Grid, ZeroCountShowsTheMessageAndOpensNothing) {
    CTaxData_Schedule_3 s;
    s.fld_moreentry = 0;
    CScriptedHostUI host;
    CPageDriver drv("CTaxForm_Schedule3_Part2", &s);
    ASSERT_TRUE(drv.IsOpen());
    EXPECT_TRUE(drv.Click(10017));
    ASSERT_EQ(host.GetMessageTexts().size(), 1u);
    EXPECT_EQ(host.GetMessageTexts()[0],
              CString("Please enter the number of entries you want to add for equity transaction."));
    EXPECT_TRUE(host.GetCalls(CScriptedHostUI::Call::modal).empty());
    EXPECT_EQ(s.GetMoreEquityEntryCount(), 0);

    // Beyond the most entries a schedule holds (the grid's control IDs would leave their range),
    // or a count that is no number: nothing is resized or opened.
    s.AllocateMoreEquityEntries(2);
    for (const char *count : {"9001", "99999999999", "-3", "x2"}) {
        EXPECT_TRUE(drv.SetText(1840, count));
        EXPECT_TRUE(drv.Click(10017));
        EXPECT_EQ(s.GetMoreEquityEntryCount(), 2) << count;
    }
    EXPECT_EQ(host.GetMessageTexts().size(), 5u);
    EXPECT_TRUE(host.GetCalls(CScriptedHostUI::Call::modal).empty());
}

TEST(Sch3Grid, CreatedTypedAndClosedWithTheEntriesKept) {
    CTaxData_Schedule_3 s;
    s.fld_moreentry = 0;
    s.fld_132_percent = 50;
    s.AllocateMoreEquityEntries(3);
    for (int i = 0; i < 3; ++i)
        s.GetMoreEquityEntry(i)->m_fldName = ("Fund " + std::to_string(i)).c_str();
    CScriptedHostUI host;
    CPageDriver drv("CTaxForm_Schedule3_Part2", &s);
    ASSERT_TRUE(drv.IsOpen());
    EXPECT_TRUE(drv.SetText(1840, "5"));
    int clicks = 0;
    host.OnModal(IDD_DLGVIEW_MOREENTRY_F132S3, [&](CDialogDriver &d) {
        ++clicks;
        EXPECT_EQ(d.GetCaption(), CString("More Entries"));
        EXPECT_EQ(d.ReadText(101), CString("Fund 0"));
        EXPECT_EQ(d.ReadText(115), CString("Fund 2"));
        EXPECT_EQ(d.ReadText(122), CString(""));
        EXPECT_TRUE(d.HasControl(134));
        EXPECT_FALSE(d.HasControl(135));
        // Entry 4 (0-based 3): 10 shares, proceeds 1000, cost 600, outlays 100.
        EXPECT_TRUE(d.Type(121, "10"));
        EXPECT_TRUE(d.Type(122, "Maple"));
        EXPECT_TRUE(d.Type(124, "1000"));
        EXPECT_TRUE(d.Type(125, "600"));
        EXPECT_TRUE(d.Type(126, "100"));
        EXPECT_EQ(d.ReadText(127), CString("300.00"));
        EXPECT_FALSE(d.Type(127, "1")); // the gain is shown only
        EXPECT_EQ(d.ReadText(121), CString("10.0000"));
        EXPECT_TRUE(d.PressOK());
        EXPECT_FALSE(d.IsRunning());
    });
    EXPECT_TRUE(drv.Click(10017));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(s.GetMoreEquityEntryCount(), 5);
    const CMoreEquityEntry *e = s.GetMoreEquityEntry(3);
    EXPECT_EQ(e->m_fldName.m_strValue, CString("Maple"));
    EXPECT_DOUBLE_EQ(e->m_fldGain.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(e->m_fldProceedsApplied.m_dValue, 500.0);
    EXPECT_DOUBLE_EQ(e->m_fldGainApplied.m_dValue, 150.0);
    EXPECT_EQ(s.GetMoreEquityEntry(0)->m_fldName.m_strValue, CString("Fund 0"));
    EXPECT_TRUE(AfxGetUnansweredCalls().empty());

    // Shrinking to 2 drops the others, also when the grid is closed without changes.
    EXPECT_TRUE(drv.SetText(1840, "2"));
    host.OnModal(IDD_DLGVIEW_MOREENTRY_F132S3, [](CDialogDriver &d) {
        EXPECT_FALSE(d.HasControl(114));
        EXPECT_TRUE(d.PressOK());
    });
    EXPECT_TRUE(drv.Click(10017));
    EXPECT_EQ(s.GetMoreEquityEntryCount(), 2);
    s.CalculateBeforeLine193();
    EXPECT_DOUBLE_EQ(s.fld_131.m_dValue, 0.0);
}

TEST(Sch3Grid, ScrollSizesFollowTheEntryCount) {
    CTaxData_Schedule_3 s;
    s.AllocateMoreEquityEntries(20);
    CScriptedHostUI host;
    KvScrollSizes seen;
    host.OnModal(IDD_DLGVIEW_MOREENTRY_F132S3, [&](CDialogDriver &d) {
        auto *frame = dynamic_cast<CDialogWindow *>(d.GetDialog());
        ASSERT_NE(frame, nullptr);
        seen = frame->GetPage()->GetScrollSizes();
        EXPECT_TRUE(d.HasControl(100 + 7 * 19 + 6));
        EXPECT_TRUE(d.PressOK());
    });
    auto *frame = new CDialogWindow(RUNTIME_CLASS(CDlgView_MoreEntry_F132S3), nullptr, &s, "More Entries");
    EXPECT_EQ(frame->DoDialog(true), IDOK);
    EXPECT_EQ(seen.totalCy, 520);
    EXPECT_EQ(seen.lineCx, 1);
    EXPECT_EQ(seen.lineCy, 1);
    EXPECT_EQ(seen.nMapMode, MM_TEXT);
}

} // namespace
