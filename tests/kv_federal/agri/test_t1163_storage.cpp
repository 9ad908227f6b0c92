// AgriStability and AgriInvest Statement A: the identification numbers a loaded file gives, the
// sharing with the spouse's copy, the year change and the display name.
#include "form_archive.h"
#include "kv_federal/agri/t1163/taxdata_t1163.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned kVersion = 0x101F3;

} // namespace

TEST(T1163Storage, LoadingKeepsTheFirstEightCharactersOfEachPIN) {
    CTaxData_T1163 src;
    src.fld_NISA_number.m_strValue = "1234567890";
    src.fld_partner_PIN_1.m_strValue = "";
    src.fld_partner_PIN_3.m_strValue = "87654321";
    src.fld_partner_PIN_8.m_strValue = "ABCDEFGHIJ";
    src.fld_partner_BN_2.m_strValue = "123456789RC0001"; // not a PIN: kept whole
    std::vector<BYTE> buf = forms_test::Store(src, kVersion);
    // Storing writes the numbers whole.
    EXPECT_STREQ(src.fld_NISA_number.m_strValue.GetString(), "1234567890");
    CTaxData_T1163 loaded;
    forms_test::Load(loaded, kVersion, buf);
    EXPECT_STREQ(loaded.fld_NISA_number.m_strValue.GetString(), "12345678");
    EXPECT_STREQ(loaded.fld_partner_PIN_1.m_strValue.GetString(), "");
    EXPECT_STREQ(loaded.fld_partner_PIN_3.m_strValue.GetString(), "87654321");
    EXPECT_STREQ(loaded.fld_partner_PIN_8.m_strValue.GetString(), "ABCDEFGH");
    EXPECT_STREQ(loaded.fld_partner_BN_2.m_strValue.GetString(), "123456789RC0001");

    // The default survives a round trip, and a cut never splits a character.
    CTaxData_T1163 fresh;
    fresh.fld_partner_PIN_2.m_strValue = "1234567\xC3\xA9x";
    std::vector<BYTE> buf2 = forms_test::Store(fresh, kVersion);
    CTaxData_T1163 back;
    forms_test::Load(back, kVersion, buf2);
    EXPECT_STREQ(back.fld_NISA_number.m_strValue.GetString(), "00000000");
    EXPECT_STREQ(back.fld_partner_PIN_2.m_strValue.GetString(), "1234567\xC3\xA9");
}

TEST(T1163Storage, IsSharedByThePercentageOnly) {
    const struct {
        double share;
        bool shared;
    } cases[] = {{100.0, false}, {150.0, false}, {99.99, true}, {99.995, false}, {0.0, true}, {50.0, true}};
    for (const auto &c : cases) {
        CTaxData_T1163 s;
        s.fld_soleowner.m_nValue = 0;
        s.fld_yourshare.m_dValue = c.share;
        EXPECT_EQ(s.IsShared(), c.shared) << c.share;
    }
}

TEST(T1163Storage, SyncTakesTheSpousesCopyButKeepsTheFirstPartnerRow) {
    CTaxData_T1163 spouse;
    spouse.fld_yourshare.m_dValue = 40.0;
    spouse.fld_farmname.m_strValue = "Spouse farm";
    spouse.fld_NISA_number.m_strValue = "11112222";
    spouse.fld_9540.m_dValue = 1234.0;
    spouse.m_fldTotal9600.m_dValue = 55.0;
    spouse.fld_partner_firstname_1.m_strValue = "Me";
    spouse.fld_partner_firstname_2.m_strValue = "Other";
    spouse.fld_partnershare_2.m_dValue = 10.0;
    spouse.fld_partner_PIN_7.m_strValue = "77777777";

    CTaxData_T1163 mine;
    mine.fld_yourshare.m_dValue = 50.0;
    mine.fld_partner_firstname_1.m_strValue = "Spouse";
    mine.fld_partner_lastname_1.m_strValue = "Name";
    mine.fld_partner_businame_1.m_strValue = "Biz";
    mine.fld_partnershare_1.m_dValue = 40.0;
    mine.fld_partner_PIN_1.m_strValue = "11112222";
    mine.m_dwHostTag = 9;

    EXPECT_EQ(mine.SyncSharedData(&spouse), 0);
    EXPECT_DOUBLE_EQ(mine.fld_yourshare.m_dValue, 60.0);
    EXPECT_STREQ(mine.fld_farmname.m_strValue.GetString(), "Spouse farm");
    EXPECT_STREQ(mine.fld_NISA_number.m_strValue.GetString(), "11112222");
    EXPECT_DOUBLE_EQ(mine.fld_9540.m_dValue, 1234.0);
    EXPECT_DOUBLE_EQ(mine.m_fldTotal9600.m_dValue, 55.0);
    EXPECT_STREQ(mine.fld_partner_firstname_1.m_strValue.GetString(), "Spouse");
    EXPECT_STREQ(mine.fld_partner_lastname_1.m_strValue.GetString(), "Name");
    EXPECT_STREQ(mine.fld_partner_businame_1.m_strValue.GetString(), "Biz");
    EXPECT_DOUBLE_EQ(mine.fld_partnershare_1.m_dValue, 40.0);
    EXPECT_STREQ(mine.fld_partner_PIN_1.m_strValue.GetString(), "11112222");
    EXPECT_STREQ(mine.fld_partner_firstname_2.m_strValue.GetString(), "Other");
    EXPECT_STREQ(mine.fld_partner_PIN_7.m_strValue.GetString(), "77777777");
    EXPECT_EQ(mine.m_dwHostTag, 9u);
    EXPECT_EQ(mine.FindField("fld_9540"), &mine.fld_9540);
}

TEST(T1163Storage, SyncKeepsAnOwnPercentageWhenTheBoxIsSet) {
    CTaxData_T1163 spouse;
    spouse.fld_yourshare.m_dValue = 40.0;
    CTaxData_T1163 mine;
    mine.fld_yourshare.m_dValue = 50.0;
    mine.fld_bOverwritePercent.m_nValue = 1;
    mine.SyncSharedData(&spouse);
    EXPECT_DOUBLE_EQ(mine.fld_yourshare.m_dValue, 50.0);
    EXPECT_EQ(mine.fld_bOverwritePercent.m_nValue, 1);
}

TEST(T1163Storage, SyncWithAnotherFormChangesNothing) {
    class OtherForm final : public CSharableTaxData_Form {
    public:
        OtherForm() : CSharableTaxData_Form(FORMTYPE_T2042) {}
    };
    CTaxData_T1163 mine;
    mine.fld_yourshare.m_dValue = 30.0;
    mine.fld_farmname.m_strValue = "Mine";
    OtherForm other;
    EXPECT_EQ(mine.SyncSharedData(&other), 0);
    EXPECT_EQ(mine.SyncSharedData(nullptr), 0);
    EXPECT_EQ(mine.SyncSharedData(&mine), 0);
    EXPECT_DOUBLE_EQ(mine.fld_yourshare.m_dValue, 30.0);
    EXPECT_STREQ(mine.fld_farmname.m_strValue.GetString(), "Mine");
}

TEST(T1163Storage, YearChangeCarriesTheClosingBalances) {
    CTaxData_T1163 s;
    s.fld_areaA_column_10_3.m_dValue = 9800.0;
    s.fld_areaA_column_10_9.m_dValue = 12.0;
    s.fld_areaA_column_2_3.m_dValue = 1.0;
    s.fld_areaA_class_3.m_dValue = 8.0;
    s.fld_farmname.m_strValue = "Farm";
    s.fld_9540.m_dValue = 100.0;
    EXPECT_TRUE(s.ChangeToNewYearData(false));
    EXPECT_DOUBLE_EQ(s.fld_areaA_column_2_3.m_dValue, 9800.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_column_2_9.m_dValue, 12.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_column_2_1.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_class_3.m_dValue, 8.0); // stable
    EXPECT_STREQ(s.fld_farmname.m_strValue.GetString(), "Farm");
    EXPECT_DOUBLE_EQ(s.fld_9540.m_dValue, 0.0);

    CTaxData_T1163 all;
    all.fld_areaA_column_10_3.m_dValue = 9800.0;
    all.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(all.fld_areaA_column_2_3.m_dValue, 0.0);
}

TEST(T1163Storage, DisplayNameIsTheFarmName) {
    CTaxData_T1163 s;
    const CString base = s.GetDisplayName();
    s.fld_farmname.m_strValue = "  ";
    EXPECT_STREQ(s.GetDisplayName().GetString(), "  ");
    s.fld_farmname.m_strValue = "Green Acres";
    EXPECT_STREQ(s.GetDisplayName().GetString(), "Green Acres");
    s.fld_farmname.m_strValue = "";
    EXPECT_EQ(s.GetDisplayName(), base);
}
