// The T4A box 28 worksheet: its template, its three typed amounts and the check of their sum.
#include "kv_federal/slips/t4a/t4aslip_box28_worksheet.h"
#include "kv_federal/slips/t4a/taxdata_slip_t4a.h"

#include "kv_control/hostui.h"

#include <gtest/gtest.h>

#include <memory>

TEST(T4ABox28Worksheet, BindsTheThreeAmountsAsTypedEntries) {
    TaxData_Slip_T4A t4a;
    CWorkSheet_T4ASlip_Box28 ws(&t4a);
    EXPECT_TRUE(ws.GetBindingErrors().empty());
    EXPECT_EQ(ws.GetTemplateID(), 443u);
    ASSERT_EQ(ws.m_mapIDToEdit.size(), 3u);
    EXPECT_EQ(ws.m_mapFieldToEdit.at(&t4a.box_28), ws.m_mapIDToEdit.at(5246));
    EXPECT_EQ(ws.m_mapFieldToEdit.at(&t4a.box_ws_28_6811), ws.m_mapIDToEdit.at(5247));
    EXPECT_EQ(ws.m_mapFieldToEdit.at(&t4a.box_ws_28_6810), ws.m_mapIDToEdit.at(5248));
    EXPECT_TRUE(ws.m_mapIDToBoundEdit.empty());
    EXPECT_EQ(ws.CalcWorkSheetData(), 0);
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(443);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->caption, "Other Income - box 28 in T4A slip");
    EXPECT_EQ(t->cx, 326);
    EXPECT_EQ(t->cy, 108);
}

TEST(T4ABox28Worksheet, ValidateRefusesPartsAboveTheTotal) {
    struct Case {
        double total, p6811, p6810;
        LONG want;
    } cases[] = {
        {1000.0, 600.0, 400.0, 0},
        {1000.0, 600.0, 400.01, WSVALIDATE_SUM_EXCEEDS_TOTAL},
        {0.0, 0.0, 0.0, 0},
    };
    for (const Case &c : cases) {
        TaxData_Slip_T4A t4a;
        t4a.box_28 = c.total;
        t4a.box_ws_28_6811 = c.p6811;
        t4a.box_ws_28_6810 = c.p6810;
        CWorkSheet_T4ASlip_Box28 ws(&t4a);
        EXPECT_EQ(ws.Validate(), c.want) << c.p6810;
    }
}

TEST(T4ABox28Worksheet, RunsModallyAndKeepsOnlyWhatOkAccepts) {
    for (bool ok : {true, false}) {
        CScriptedHostUI host;
        TaxData_Slip_T4A t4a;
        host.OnModal(443, [ok](CDialogDriver &d) {
            EXPECT_STREQ(d.GetCaption(), "Other Income - box 28 in T4A slip");
            ASSERT_TRUE(d.Type(5246, "1000"));
            ASSERT_TRUE(d.Type(5247, "600"));
            ASSERT_TRUE(d.Type(5248, "300"));
            ok ? d.PressOK() : d.PressCancel();
        });
        CWorkSheet_T4ASlip_Box28 ws(&t4a);
        EXPECT_EQ(ws.DoModal(), ok ? IDOK : IDCANCEL);
        EXPECT_DOUBLE_EQ(t4a.box_28.m_dValue, ok ? 1000.0 : 0.0);
        EXPECT_DOUBLE_EQ(t4a.box_ws_28_6811.m_dValue, ok ? 600.0 : 0.0);
        EXPECT_DOUBLE_EQ(t4a.box_ws_28_6810.m_dValue, ok ? 300.0 : 0.0);
    }
    // Parts above the total: OK is refused with the worksheet's message and the dialog stays.
    CScriptedHostUI host;
    TaxData_Slip_T4A t4a;
    bool stayed = false;
    host.OnModal(443, [&](CDialogDriver &d) {
        d.Type(5246, "100");
        d.Type(5247, "100");
        d.Type(5248, "1");
        d.PressOK();
        stayed = d.IsRunning();
        d.PressCancel();
    });
    CWorkSheet_T4ASlip_Box28 ws(&t4a);
    EXPECT_EQ(ws.DoModal(), IDCANCEL);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(host.GetMessageTexts().empty());
    EXPECT_DOUBLE_EQ(t4a.box_28.m_dValue, 0.0);
}

TEST(T4ABox28Worksheet, OpensThroughTheFormItNamesWithEveryBindingInPlace) {
    const KV_VIEWFORM *entry = KvFindViewForm("CWorkSheet_T4ASlip_Box28");
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<CTaxData_Form> form(entry->pfnNewForm());
    ASSERT_NE(dynamic_cast<TaxData_Slip_T4A *>(form.get()), nullptr);
    std::unique_ptr<CWorkSheetDlg> dlg(entry->pfnNewDialog(form.get()));
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, "CWorkSheet_T4ASlip_Box28");
    EXPECT_TRUE(KvTemplateNamesForm(443));
    CScriptedHostUI host;
    bool opened = false;
    host.OnModal(443, [&](CDialogDriver &d) {
        opened = true;
        EXPECT_TRUE(dlg->GetBindingErrors().empty());
        d.PressCancel();
    });
    dlg->DoModal();
    EXPECT_TRUE(opened);
}
