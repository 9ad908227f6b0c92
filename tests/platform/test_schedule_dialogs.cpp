// The adoption-expense worksheet, the disability-transfer page and the property sheet, on small
// templates of the test program.
#include "kv_control/pagedriver.h"
#include "kv_control/schedule_dialogs.h"
#include "ui_fixture.h"

namespace {

constexpr DWORD V = AFX_WS_VISIBLE;
enum : UINT { IDS_SHEET = 910301, IDS_PAGE1 = 910302, IDS_PAGE2 = 910303, IDT_BROKEN_PAGE = 910310 };

const AFX_STRING_ENTRY kSheetStrings[] = {
    {IDS_SHEET, "Transfer sheet"}, {IDS_PAGE1, "First"}, {IDS_PAGE2, "Second"}};
const AFX_RESOURCE_INIT kSheetStringsInit(kSheetStrings, 3);

const AFX_DLGCONTROL kAdoptionControls[] = {
    {5020, CTRL_EDIT, "", 0, 0, 50, 10, V, nullptr},
    {5021, CTRL_EDIT, "", 0, 10, 50, 10, V, nullptr},
    {5022, CTRL_EDIT, "", 0, 20, 50, 10, V, nullptr},
    {5023, CTRL_EDIT, "", 0, 30, 50, 10, V, nullptr},
    {5024, CTRL_EDIT, "", 0, 40, 50, 10, V, nullptr},
    {5025, CTRL_EDIT, "", 0, 50, 50, 10, V, nullptr},
    {5026, CTRL_EDIT, "", 0, 60, 50, 10, V, nullptr},
    {IDOK, CTRL_DEFPUSHBUTTON, "OK", 0, 80, 40, 12, V, nullptr},
    {IDCANCEL, CTRL_BUTTON, "Cancel", 50, 80, 40, 12, V, nullptr},
};
const AFX_DLGTEMPLATE kAdoption = {IDD_WS_ADOPTION_AMOUNT, "Adoption", 100, 100, "Tahoma", 8,
                                   kAdoptionControls,      9};
const AFX_RESOURCE_INIT kAdoptionInit(&kAdoption);

const AFX_DLGCONTROL kPageControls[] = {
    {IDC_DTA_CLAIM, CTRL_CHECKBOX, "Claim", 0, 0, 50, 10, V, nullptr},
    {IDC_DTA_DEPENDANT, CTRL_EDIT, "", 0, 10, 50, 10, V, nullptr},
    {IDC_DTA_UNDER18, CTRL_CHECKBOX, "Under 18", 0, 20, 50, 10, V, nullptr},
    {IDC_DTA_CARE, CTRL_EDIT, "", 0, 30, 50, 10, V, nullptr},
    {IDC_DTA_TAXABLE_INCOME, CTRL_EDIT, "", 0, 40, 50, 10, V, nullptr},
    {IDC_DTA_OTHER_CREDITS, CTRL_EDIT, "", 0, 50, 50, 10, V, nullptr},
    {IDC_DTA_RESULT, CTRL_EDIT, "", 0, 60, 50, 10, V, nullptr},
};
const AFX_DLGTEMPLATE kPage = {5008, "", 100, 80, "Tahoma", 8, kPageControls, 7};
const AFX_RESOURCE_INIT kPageInit(&kPage);

class ScheduleDialogsTest : public UiTest {};

struct AdoptionFields {
    CFloatField child[6] = {{0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}, {0.0, 0}};
    CFloatField total{0.0, 0};
};

TEST_F(ScheduleDialogsTest, AdoptionTotalCapsEachChildAndOkKeepsIt) {
    AdoptionFields f;
    f.child[0] = 20000.0;
    CWSAdoptionAmountDlg dlg(&f.child[0], &f.child[1], &f.child[2], &f.child[3], &f.child[4], &f.child[5],
                             &f.total, 15000.0);
    CString shownFirst, shownTotal;
    m_ui->OnModal(IDD_WS_ADOPTION_AMOUNT, [&](CDialogDriver &d) {
        shownFirst = d.ReadText(5020);
        EXPECT_TRUE(d.Type(5021, "4000"));
        EXPECT_TRUE(d.Type(5025, "-300"));
        shownTotal = d.ReadText(5026);
        EXPECT_FALSE(d.Type(5026, "1")); // the total is shown only
        EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(shownFirst, "20,000.00");
    EXPECT_STREQ(shownTotal, "19,000.00");
    EXPECT_DOUBLE_EQ(f.total.m_dValue, 19000.0);
    EXPECT_DOUBLE_EQ(f.child[1].m_dValue, 4000.0);
    EXPECT_DOUBLE_EQ(f.child[5].m_dValue, 0.0); // a negative expense counts as none
}

TEST_F(ScheduleDialogsTest, AdoptionCancelPutsEveryAmountBack) {
    AdoptionFields f;
    f.child[2] = 700.0;
    f.total = 700.0;
    CWSAdoptionAmountDlg dlg(&f.child[0], &f.child[1], &f.child[2], &f.child[3], &f.child[4], &f.child[5],
                             &f.total, 15000.0);
    m_ui->OnModal(IDD_WS_ADOPTION_AMOUNT, [&](CDialogDriver &d) {
        EXPECT_TRUE(d.Type(5022, "900"));
        EXPECT_STREQ(d.ReadText(5026), "900.00");
        EXPECT_TRUE(d.PressCancel());
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(f.child[2].m_dValue, 700.0);
    EXPECT_DOUBLE_EQ(f.total.m_dValue, 700.0);
}

TEST_F(ScheduleDialogsTest, AdoptionWithMissingFieldsAndBadLimitStaysSafe) {
    CFloatField one{100.0, 0}, total{0.0, 0};
    CWSAdoptionAmountDlg dlg(&one, nullptr, nullptr, nullptr, nullptr, nullptr, &total, -5.0);
    EXPECT_DOUBLE_EQ(dlg.GetLimitPerChild(), 0.0);
    EXPECT_EQ(dlg.CalcWorkSheetData(), 0);
    EXPECT_DOUBLE_EQ(total.m_dValue, 0.0);
}

CWSDisabilityTransferAmtData MakeTransfer(bool claim, double f5848) {
    CWSDisabilityTransferAmtData d(1);
    d.m_bClaim = claim;
    d.SetF5848Parameter(f5848);
    return d;
}

TEST_F(ScheduleDialogsTest, SheetConfirmedAppliesEveryPage) {
    CWSDisabilityTransferAmtData a = MakeTransfer(false, 7766.0), b = MakeTransfer(true, 7766.0);
    b.m_dDepTaxableIncome = 10000.0;
    b.m_dDepOtherCredits = 9000.0;
    CWSDisabilityTransAmtPpg p1(&a, IDS_PAGE1, true, 5008), p2(&b, IDS_PAGE2, true, 5008);
    CSelfStylePropertySheet sheet(IDS_SHEET, nullptr, 1);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.AddPage(&p1); // a page is held once
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_STREQ(p1.GetCaption(), "First");
    EXPECT_TRUE(p1.GetFlag());
    m_ui->OnModal(0, [&](CDialogDriver &d) {
        EXPECT_STREQ(d.GetCaption(), "Transfer sheet");
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_FALSE(p1.IsWindowVisible());
        CDialogDriver second(d.GetDialog(), sheet.GetPage(1));
        EXPECT_STREQ(second.ReadText(IDC_DTA_RESULT), "6,766.00");
        ASSERT_TRUE(sheet.SetActivePage(0));
        EXPECT_FALSE(sheet.SetActivePage(2));
        CDialogDriver first(d.GetDialog(), sheet.GetPage(0));
        EXPECT_TRUE(first.Click(IDC_DTA_CLAIM));
        EXPECT_TRUE(first.Type(IDC_DTA_TAXABLE_INCOME, "766"));
        EXPECT_STREQ(first.ReadText(IDC_DTA_RESULT), "7,000.00");
        EXPECT_DOUBLE_EQ(a.m_dDepTaxableIncome, 0.0); // nothing reaches the object before OK
        EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(a.m_bClaim);
    EXPECT_DOUBLE_EQ(a.m_dDepTaxableIncome, 766.0);
    EXPECT_DOUBLE_EQ(a.m_dResult, 7000.0);
    EXPECT_DOUBLE_EQ(b.m_dResult, 6766.0);
}

TEST_F(ScheduleDialogsTest, SheetCancelledOrUnansweredChangesNothing) {
    CWSDisabilityTransferAmtData a = MakeTransfer(true, 1000.0);
    CWSDisabilityTransAmtPpg p1(&a, IDS_PAGE1, false, 5008);
    {
        CSelfStylePropertySheet sheet(IDS_SHEET, nullptr, 7); // an index out of range shows page 0
        sheet.AddPage(&p1);
        m_ui->OnModal(0, [&](CDialogDriver &d) {
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            CDialogDriver page(d.GetDialog(), sheet.GetPage(0));
            EXPECT_TRUE(page.Type(IDC_DTA_DEPENDANT, "2"));
            EXPECT_TRUE(page.Type(IDC_DTA_TAXABLE_INCOME, "400"));
            EXPECT_TRUE(d.PressCancel());
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(a.m_nDependant, 0);
    EXPECT_DOUBLE_EQ(a.m_dDepTaxableIncome, 0.0);
    CSelfStylePropertySheet sheet(IDS_SHEET);
    sheet.AddPage(&p1);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(m_ui->GetUnansweredCount(), 1);
    EXPECT_DOUBLE_EQ(a.m_dDepTaxableIncome, 0.0);
}

TEST_F(ScheduleDialogsTest, SheetWithAPageWithoutTemplateFailsToOpen) {
    CWSDisabilityTransferAmtData a = MakeTransfer(true, 1000.0);
    CWSDisabilityTransAmtPpg p1(&a, IDS_PAGE1, false, IDT_BROKEN_PAGE);
    CSelfStylePropertySheet sheet(IDS_SHEET);
    sheet.AddPage(&p1);
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_TRUE(m_ui->GetCalls().empty());
}

} // namespace
