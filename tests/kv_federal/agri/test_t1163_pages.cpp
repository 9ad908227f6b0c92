// The identification page of AgriStability and AgriInvest Statement A: its bindings, the two
// province lists and the program questions, through the page driver.
#include "kv_control/pagedriver.h"
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "kv_federal/agri/t1163/taxform_t1163.h"
#include "kv_federal/agri/t1163/taxform_t1175.h"

#include <gtest/gtest.h>

TEST(T1163Page1, OpensWithEveryBindingAndShowsTheProvinces) {
    CTaxData_T1163 s;
    s.fld_firstname = "Dana";
    s.fld_NISA_number = "12345678";
    s.fld_iContactProv = PROV_ON;
    s.fld_farmsteadprov = PROV_MB;
    s.fld_bPublicOfficer = 1;
    CPageDriver drv("CTaxForm_T1163_Part1", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    auto *page = drv.GetPageAs<CTaxForm_T1163_Part1>();
    EXPECT_TRUE(page->GetBindingErrors().empty());
    EXPECT_STREQ(drv.ReadText(9476), "Dana");
    EXPECT_STREQ(drv.ReadText(7832), "12345678");
    EXPECT_EQ(page->m_cmbContactProv.GetCount(), 14);
    EXPECT_EQ(page->m_cmbFarmsteadProv.GetCount(), 14);
    EXPECT_EQ(page->m_cmbContactProv.GetCurSel(), PROV_ON);
    EXPECT_EQ(page->m_cmbFarmsteadProv.GetCurSel(), PROV_MB);
    EXPECT_EQ(drv.ReadRadio(7841), 1);
    EXPECT_EQ(drv.ReadRadio(9482), -1);

    // The user's choice is stored as the list index.
    ASSERT_TRUE(drv.Choose(8777, PROV_AB));
    drv.Store();
    EXPECT_EQ(s.fld_farmsteadprov.m_nValue, PROV_AB);
    EXPECT_EQ(s.fld_iContactProv.m_nValue, PROV_ON);

    ASSERT_TRUE(drv.Type(9476, "Robin"));
    EXPECT_STREQ(s.fld_firstname.m_strValue, "Robin");
}

TEST(T1163Page1, AnIndexTheListDoesNotHoldShowsNoSelectionAndStoresNone) {
    for (int index : {-1, 14, 99}) {
        CTaxData_T1163 s;
        s.fld_iContactProv = index;
        s.fld_farmsteadprov = PROV_NS;
        CPageDriver drv("CTaxForm_T1163_Part1", &s);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        auto *page = drv.GetPageAs<CTaxForm_T1163_Part1>();
        EXPECT_EQ(page->m_cmbContactProv.GetCurSel(), CB_ERR) << index;
        drv.Store();
        EXPECT_EQ(s.fld_iContactProv.m_nValue, -1) << index;
        EXPECT_EQ(s.fld_farmsteadprov.m_nValue, PROV_NS);
    }
}

TEST(T1163Page1, CheckBoxesAndQuestions) {
    CTaxData_T1163 s;
    CPageDriver drv("CTaxForm_T1163_Part1", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_EQ(drv.ReadCheck(8776), BST_UNCHECKED);
    // A new statement shows the first entry of each province list.
    EXPECT_EQ(drv.ReadSelection(8777), 0);
    EXPECT_EQ(drv.ReadSelection(8778), 0);
    // "No" to the production-cycle question; the disaster question stays as it was.
    ASSERT_TRUE(drv.Click(7838));
    ASSERT_TRUE(drv.Check(8776, true));
    drv.Store();
    EXPECT_EQ(s.fld_CompleteCycle.m_nValue, 1);
    EXPECT_EQ(s.fld_UnableDisaster.m_nValue, -1);
    EXPECT_EQ(s.fld_hasContact.m_nValue, 1);
    EXPECT_EQ(s.fld_lastyear.m_nValue, 0);
    EXPECT_EQ(s.fld_iContactProv.m_nValue, 0);
}

TEST(T1163Page5, ShowsTheSummaryAndTakesThePartners) {
    CTaxData_T1163 s;
    s.fld_9614 = 1000.0;
    s.fld_9942 = 300.0;
    s.fld_soleowner = 1;
    s.fld_yourshare = 60.0;
    s.Calculate01();
    CPageDriver drv("CTaxForm_T1163_Part5", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    auto *page = drv.GetPageAs<CTaxForm_T1163_Part5>();
    EXPECT_TRUE(page->GetBindingErrors().empty());
    // One total shown in both columns.
    EXPECT_STREQ(drv.ReadText(8405), drv.ReadText(1673));
    EXPECT_FALSE(CString(drv.ReadText(8405)).IsEmpty());
    UINT info = 0;
    EXPECT_TRUE(page->m_mapInfoMsgID.Lookup(1676, info));
    EXPECT_EQ(info, 62733u);
    EXPECT_STREQ(drv.AskInfoText(1676), "This field is from page 5.");

    ASSERT_TRUE(drv.Type(1136, "Lee"));
    ASSERT_TRUE(drv.Type(1206, "87654321"));
    ASSERT_TRUE(drv.Type(1149, "123456789"));
    ASSERT_TRUE(drv.Check(9579, true));
    ASSERT_TRUE(drv.Check(7908, true));
    drv.Store();
    EXPECT_STREQ(s.fld_partner_firstname_1.m_strValue, "Lee");
    EXPECT_STREQ(s.fld_partner_PIN_1.m_strValue, "87654321");
    EXPECT_STREQ(s.fld_partnernumber.m_strValue, "123456789");
    EXPECT_EQ(s.fld_bOverwritePercent.m_nValue, 1);
    EXPECT_EQ(s.fld_bReviewSupportFld.m_nValue, 1);
    // Partner rows 6 to 8 have no controls.
    EXPECT_TRUE(s.fld_partner_firstname_6.m_strValue.IsEmpty());
}

TEST(T1163Page2, IncomeRowsTotalsAndAnswers) {
    CTaxData_T1163 s;
    s.fld_qualifypayment_sales_1 = 1200.0;
    s.fld_qualifypayment_sales_27 = 300.0;
    s.fld_9600_5 = 50.0;
    s.fld_9614 = 25.0;
    s.Calculate01();
    CPageDriver drv("CTaxForm_T1163_Part2", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(drv.GetPageAs<CTaxForm_T1163_Part2>()->GetBindingErrors().empty());
    // Totals A and B are each shown twice, the same way.
    EXPECT_STREQ(drv.ReadText(8239), drv.ReadText(8241));
    EXPECT_STREQ(drv.ReadText(8240), drv.ReadText(8243));
    EXPECT_FALSE(CString(drv.ReadText(8239)).IsEmpty());
    EXPECT_EQ(drv.ReadRadio(7836), -1);

    ASSERT_TRUE(drv.Type(7968, "005")); // row 27's code
    ASSERT_TRUE(drv.Type(8282, "410")); // row 25's code
    ASSERT_TRUE(drv.Type(8716, "400")); // row 27's amount
    ASSERT_TRUE(drv.Type(8391, "rent"));
    ASSERT_TRUE(drv.Type(7834, "123456789RT0001"));
    ASSERT_TRUE(drv.Click(7837));
    ASSERT_TRUE(drv.Click(7841));
    ASSERT_TRUE(drv.Check(8191, true));
    drv.Store();
    EXPECT_STREQ(s.fld_qualifypayment_code_27new.m_strValue, "005");
    EXPECT_STREQ(s.fld_qualifypayment_code_25.m_strValue, "410");
    EXPECT_EQ(s.fld_qualifypayment_sales_27.m_dValue, 400.0);
    EXPECT_STREQ(s.fld_9600_spec_5.m_strValue, "rent");
    EXPECT_STREQ(s.fld_GSTNumber.m_strValue, "123456789RT0001");
    EXPECT_EQ(s.fld_soleowner.m_nValue, 1);
    EXPECT_EQ(s.fld_accountmethod.m_nValue, 1);
    EXPECT_EQ(s.fld_tenant.m_nValue, 1);
    EXPECT_EQ(s.fld_landlord.m_nValue, 0);
}

TEST(T1163Page4, ExpenseRowsTotalsAndTheCapitalCostAllowance) {
    CTaxData_T1163 s;
    s.fld_qualifypur_spec_1 = "kept";
    s.fld_9661 = 100.0;
    s.fld_9896_14 = 70.0;
    s.Calculate01();
    CPageDriver drv("CTaxForm_T1163_Part4", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    auto *page = drv.GetPageAs<CTaxForm_T1163_Part4>();
    EXPECT_TRUE(page->GetBindingErrors().empty());
    EXPECT_STREQ(drv.ReadText(8711), drv.ReadText(8392));
    EXPECT_STREQ(drv.ReadText(8139), drv.ReadText(7921));
    EXPECT_STREQ(drv.ReadText(1226), drv.ReadText(7923));
    EXPECT_STREQ(drv.AskInfoText(8402), "This field is from page 5.");

    ASSERT_TRUE(drv.Type(7952, "250"));  // point-of-sale adjustments
    ASSERT_TRUE(drv.Type(8773, "575"));  // row 14's code
    ASSERT_TRUE(drv.Type(8714, "misc")); // other expense row 14
    ASSERT_TRUE(drv.Type(1232, "80"));
    drv.Store();
    EXPECT_EQ(s.fld_qualifypur_1.m_dValue, 250.0);
    EXPECT_STREQ(s.fld_qualifypur_code_14.m_strValue, "575");
    EXPECT_STREQ(s.fld_9896_spec_14.m_strValue, "misc");
    EXPECT_EQ(s.fld_9896_14.m_dValue, 80.0);
    // The first purchase row's description and code have no control.
    EXPECT_STREQ(s.fld_qualifypur_spec_1.m_strValue, "kept");
    EXPECT_TRUE(s.fld_qualifypur_code_1.m_strValue.IsEmpty());
}

TEST(T1175Pages, AreaAShowsTheScheduleAndTakesItsInputs) {
    CTaxData_T1163 s;
    s.fld_areaA_class_9 = 10.1;
    s.fld_areaA_column_2_9 = 10000.0;
    s.fld_areaB_heat = 300.0;
    s.Calculate01();
    CPageDriver drv("CTaxForm_T1175_Part1", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(drv.GetPageAs<CTaxForm_T1175_Part1>()->GetBindingErrors().empty());
    EXPECT_STREQ(drv.ReadText(8859), "10.10");
    EXPECT_FALSE(CString(drv.ReadText(8868)).IsEmpty()); // row 9, column 10

    ASSERT_TRUE(drv.Type(8779, "8"));      // row 1, class
    ASSERT_TRUE(drv.Type(8780, "20000"));  // row 1, opening balance
    ASSERT_TRUE(drv.Type(1588, "125.50")); // pre-1972 row 5, total allowance
    ASSERT_TRUE(drv.Type(1574, "June"));   // pre-1972 row 5, month
    ASSERT_TRUE(drv.Type(1680, "40"));     // area B carryforward
    ASSERT_TRUE(drv.Check(9544, true));
    drv.Store();
    EXPECT_EQ(s.fld_areaA_class_1.m_dValue, 8.0);
    EXPECT_EQ(s.fld_areaA_column_2_1.m_dValue, 20000.0);
    EXPECT_EQ(s.fld_areaA_1972_total_5.m_dValue, 125.5);
    EXPECT_STREQ(s.fld_areaA_1972_month_5.m_strValue, "June");
    EXPECT_EQ(s.fld_areaB_CCAforward.m_dValue, 40.0);
    EXPECT_EQ(s.fld_overwrite_col9.m_nValue, 1);
}

TEST(T1175Pages, AreasCToITakeTheirRows) {
    CTaxData_T1163 s;
    CPageDriver drv("CTaxForm_T1175_Part2", &s);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(drv.GetPageAs<CTaxForm_T1175_Part2>()->GetBindingErrors().empty());
    ASSERT_TRUE(drv.Type(8873, "Tractor")); // area C row 1, details
    ASSERT_TRUE(drv.Type(8874, "50000"));   // area C row 1, total cost
    ASSERT_TRUE(drv.Type(8973, "900"));     // area F row 3, personal portion
    ASSERT_TRUE(drv.Type(1580, "1500"));    // area I, capital contributions
    drv.Store();
    EXPECT_STREQ(s.fld_areaC_detail_1.m_strValue, "Tractor");
    EXPECT_EQ(s.fld_areaC_total_1.m_dValue, 50000.0);
    EXPECT_EQ(s.fld_areaF_personal_3.m_dValue, 900.0);
    EXPECT_EQ(s.fld_9933.m_dValue, 1500.0);
    s.Calculate01();
    drv.Refresh();
    EXPECT_STREQ(drv.ReadText(8907), drv.ReadText(8876)); // total C and row 1's business portion
}
