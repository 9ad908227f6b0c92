// The identification page of AgriStability and AgriInvest Statement A: its bindings, the two
// province lists and the program questions, through the page driver.
#include "kv_control/pagedriver.h"
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "kv_federal/agri/t1163/taxform_t1163.h"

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
