#include "kv_control/pagedriver.h"
#include "kv_federal/core/t1dd/taxdata_t1dd.h"
#include "kv_federal/core/t1dd/taxform_t1dd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kRefundAccount[] = {1220, 1221, 1222};
const int kCCTBControls[] = {5803, 5805, 5806, 1223, 1224, 1225};
const int kUCCBControls[] = {5804, 5809, 5810, 5808, 1231, 1235, 1236};

CTaxForm_T1DD *Page(CPageDriver &drv) {
    return drv.GetPageAs<CTaxForm_T1DD>();
}

} // namespace

TEST(T1DDPage, OpensWithEveryBinding) {
    CTaxData_T1DD dd;
    dd.fld_firstname = "Jean";
    dd.fld_lastname = "Tremblay";
    dd.fld_addr = "12 Main St";
    dd.fld_city = "Ottawa";
    dd.fld_bRefund = 1;
    dd.fld_460 = "12345";
    dd.fld_461 = "001";
    dd.fld_462 = "987654";
    dd.fld_471 = "11111";
    dd.fld_493 = "22222";
    dd.fld_newaddr = 0;
    dd.fld_bCCTB = 1;
    dd.fld_iCCTSameAsRefund = 1;
    CPageDriver drv("CTaxForm_T1DD", &dd);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(Page(drv)->GetBindingErrors().empty());
    EXPECT_STREQ(drv.ReadText(1226), "Jean");
    EXPECT_STREQ(drv.ReadText(1227), "Tremblay");
    EXPECT_STREQ(drv.ReadText(1229), "12 Main St");
    EXPECT_STREQ(drv.ReadText(1230), "Ottawa");
    EXPECT_STREQ(drv.ReadText(1220), "12345");
    EXPECT_STREQ(drv.ReadText(1221), "001");
    EXPECT_STREQ(drv.ReadText(1222), "987654");
    EXPECT_STREQ(drv.ReadText(1223), "11111");
    EXPECT_STREQ(drv.ReadText(1231), "22222");
    EXPECT_EQ(drv.ReadCheck(5802), BST_CHECKED);
    EXPECT_EQ(drv.ReadCheck(5803), BST_CHECKED);
    EXPECT_EQ(drv.ReadRadio(10261), 0);
    EXPECT_EQ(drv.ReadRadio(5805), 1);
    EXPECT_EQ(drv.ReadRadio(5809), -1);

    ASSERT_TRUE(drv.Type(1226, "Marie"));
    EXPECT_STREQ(dd.fld_firstname.m_strValue, "Marie");
    ASSERT_TRUE(drv.Type(1221, "815"));
    EXPECT_STREQ(dd.fld_461.m_strValue, "815");
}

TEST(T1DDPage, DigitOnlyAccountFieldsRefuseOtherInput) {
    struct Case {
        int id;
        int digits;
    } cases[] = {{1220, 5}, {1221, 3}, {1222, 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        CTaxData_T1DD dd;
        dd.fld_bRefund = 1;
        CPageDriver drv("CTaxForm_T1DD", &dd);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        CField *field = dd.m_vFields[c.id == 1220 ? 11 : c.id == 1221 ? 12 : 13];
        const std::string full(c.digits, '7');
        for (const std::string &bad : {std::string("1a"), std::string("-1"), std::string("1 2"),
                                       std::string("1.5"), std::string("x"), full + "7"}) {
            EXPECT_FALSE(drv.Type(c.id, bad.c_str())) << bad;
            EXPECT_TRUE(static_cast<CStringField *>(field)->IsEmpty()) << bad;
        }
        EXPECT_TRUE(drv.Type(c.id, full.c_str()));
        EXPECT_STREQ(static_cast<CStringField *>(field)->m_strValue, full.c_str());
    }
}

TEST(T1DDPage, NotANewAddressClearsAndDisablesTheDateOfMove) {
    CTaxData_T1DD dd;
    dd.fld_newaddr = 0;
    dd.fld_dateofmove = COleDateTime(2014, 6, 1);
    CPageDriver drv("CTaxForm_T1DD", &dd);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(drv.IsEnabled(1233));
    EXPECT_STREQ(drv.ReadText(1233), CDateFlatEdit::FormatDate(COleDateTime(2014, 6, 1)));

    ASSERT_TRUE(drv.Click(10262)); // "No"
    drv.Store();
    EXPECT_EQ(dd.fld_newaddr.m_nValue, 1);
    drv.Refresh();
    EXPECT_FALSE(drv.IsEnabled(1233));
    EXPECT_TRUE(dd.fld_dateofmove.IsValid());
    EXPECT_TRUE(dd.fld_dateofmove.IsZero());
    EXPECT_STREQ(drv.ReadText(1233), "");

    ASSERT_TRUE(drv.Click(10261)); // "Yes"
    drv.Store();
    EXPECT_EQ(dd.fld_newaddr.m_nValue, 0);
    drv.Refresh();
    EXPECT_TRUE(drv.IsEnabled(1233));
    EXPECT_TRUE(dd.fld_dateofmove.IsZero());
}

TEST(T1DDPage, ClearingTheRefundBoxEmptiesAndDisablesTheAccount) {
    CTaxData_T1DD dd;
    dd.fld_bRefund = 1;
    dd.fld_460 = "12345";
    dd.fld_461 = "001";
    dd.fld_462 = "987";
    CPageDriver drv("CTaxForm_T1DD", &dd);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    for (int id : kRefundAccount)
        EXPECT_TRUE(drv.IsEnabled(id)) << id;

    ASSERT_TRUE(drv.Check(5802, false));
    drv.Store();
    EXPECT_EQ(dd.fld_bRefund.m_nValue, 0);
    drv.Refresh();
    EXPECT_TRUE(dd.fld_460.IsEmpty());
    EXPECT_TRUE(dd.fld_461.IsEmpty());
    EXPECT_TRUE(dd.fld_462.IsEmpty());
    for (int id : kRefundAccount) {
        EXPECT_FALSE(drv.IsEnabled(id)) << id;
        EXPECT_STREQ(drv.ReadText(id), "") << id;
    }

    ASSERT_TRUE(drv.Check(5802, true));
    drv.Store();
    drv.Refresh();
    for (int id : kRefundAccount) {
        EXPECT_TRUE(drv.IsEnabled(id)) << id;
        EXPECT_STREQ(drv.ReadText(id), "") << id;
    }
}

TEST(T1DDPage, BenefitAccountsFollowTheirAnswersAndStayHidden) {
    struct Case {
        int cctb, cctbAnswer, uccb, uccbAnswer;
        bool cctbButtons, cctbAccount, uccbButtons, uccbAccount;
    } cases[] = {
        {1, -1, 1, -1, true, true, true, true},   {1, 1, 1, 2, true, true, true, true},
        {1, 0, 1, 0, true, false, true, false},   {1, 0, 1, 1, true, false, true, false},
        {0, 1, 0, 2, false, false, false, false}, {0, -1, 1, 2, false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.cctb) + "/" + std::to_string(c.cctbAnswer) + " " +
                     std::to_string(c.uccb) + "/" + std::to_string(c.uccbAnswer));
        CTaxData_T1DD dd;
        dd.fld_bCCTB = c.cctb;
        dd.fld_iCCTSameAsRefund = c.cctbAnswer;
        dd.fld_bUCCB = c.uccb;
        dd.fld_iUCCBSameAsRefund = c.uccbAnswer;
        CPageDriver drv("CTaxForm_T1DD", &dd);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.IsEnabled(5805), c.cctbButtons);
        EXPECT_EQ(drv.IsEnabled(5806), c.cctbButtons);
        for (int id : {1223, 1224, 1225})
            EXPECT_EQ(drv.IsEnabled(id), c.cctbAccount) << id;
        for (int id : {5809, 5810, 5808})
            EXPECT_EQ(drv.IsEnabled(id), c.uccbButtons) << id;
        for (int id : {1231, 1235, 1236})
            EXPECT_EQ(drv.IsEnabled(id), c.uccbAccount) << id;
        for (int id : kCCTBControls)
            EXPECT_FALSE(drv.IsVisible(id)) << id;
        for (int id : kUCCBControls)
            EXPECT_FALSE(drv.IsVisible(id)) << id;
        EXPECT_TRUE(drv.IsVisible(5802));
        EXPECT_TRUE(drv.IsVisible(1220));
    }
}

TEST(T1DDPage, ProvinceListIsFilledDisabledAndWrittenBack) {
    CTaxData_T1DD dd;
    dd.fld_prov = PROV_ON;
    CPageDriver drv("CTaxForm_T1DD", &dd);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_EQ(drv.ReadItems(10264).size(), 14u);
    EXPECT_FALSE(drv.IsEnabled(10264));
    EXPECT_EQ(drv.ReadSelection(10264), PROV_ON);
    drv.Store();
    EXPECT_EQ(dd.fld_prov.m_nValue, PROV_ON);

    for (int outside : {14, 99, -1, -5}) {
        SCOPED_TRACE(outside);
        dd.fld_prov = outside;
        drv.Refresh();
        EXPECT_EQ(drv.ReadSelection(10264), CB_ERR);
        drv.Store();
        EXPECT_EQ(dd.fld_prov.m_nValue, -1);
    }
}

TEST(T1DDPage, RecalculatesOnEveryTextChange) {
    CTaxData_T1DD dd;
    CPageDriver drv("CTaxForm_T1DD", &dd);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_TRUE(Page(drv)->NeedToReCalcOnStringFieldChange(nullptr, 0));
    EXPECT_TRUE(Page(drv)->NeedToReCalcOnStringFieldChange(&dd.fld_firstname, 1226));
}

TEST(T1DDPage, TemplateMatchesThePage) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(250);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nControls, 64);
    EXPECT_EQ(t->cx, 488);
    EXPECT_EQ(t->cy, 614);
    EXPECT_EQ(t->controls[0].nID, 1226);
    EXPECT_EQ(t->controls[63].nID, 10505);
    const AFX_DLGCONTROL &refund = t->controls[11];
    EXPECT_EQ(refund.nID, 5802);
    EXPECT_EQ(refund.kind, CTRL_CHECKBOX);
    EXPECT_EQ(std::string(refund.text).back(), ' ');
    const AFX_DLGCONTROL &prov = t->controls[8];
    EXPECT_EQ(prov.nID, 10264);
    EXPECT_EQ(prov.kind, CTRL_COMBOBOX);
    EXPECT_TRUE(prov.style & AFX_CBS_DROPDOWNLIST);
    EXPECT_TRUE(prov.style & AFX_WS_VSCROLL);
}
