// The statement shared between spouses and rolled into next year.
#include "kv_federal/business/t2125/taxdata_t2125_new.h"

#include <gtest/gtest.h>

namespace {

// Another sharable form, for the sharing check across classes.
class OtherSharable final : public CSharableTaxData_Form {
public:
    OtherSharable() : CSharableTaxData_Form(FORMTYPE_T2042) {}
};

} // namespace

TEST(T2125Sharing, SharedWhenTheOwnPercentageIsBelow100) {
    const struct {
        double percent;
        bool shared;
    } cases[] = {{100.0, false}, {99.995, false}, {99.99, true}, {0.0, true}, {150.0, false}};
    for (const auto &c : cases) {
        TaxData_T2125_New s;
        s.fld_percentowner.m_dValue = c.percent;
        EXPECT_EQ(s.IsShared(), c.shared) << c.percent;
    }
}

TEST(T2125Sharing, TakesTheSpousesCopyAndKeepsItsOwnPartnerAndPercentage) {
    TaxData_T2125_New spouse;
    spouse.fld_percentowner.m_dValue = 40.0;
    spouse.fld_ws_a.m_dValue = 9000.0;
    spouse.fld_coowner_name_1.m_strValue = "Me";
    spouse.fld_coowner_percent_1.m_dValue = 60.0;
    spouse.fld_coowner_netincome_1.m_dValue = 123.0;
    spouse.fld_bOverwritePercent.m_nValue = 1;

    for (int ownBox : {0, 1}) {
        SCOPED_TRACE(ownBox);
        TaxData_T2125_New mine;
        mine.fld_percentowner.m_dValue = 55.0;
        mine.fld_bOverwritePercent.m_nValue = ownBox;
        mine.fld_coowner_name_1.m_strValue = "Spouse";
        mine.fld_coowner_lastname_1.m_strValue = "Example";
        mine.fld_coowner_addr_1.m_strValue = "1 Road";
        mine.fld_coowner_percent_1.m_dValue = 45.0;
        EXPECT_EQ(mine.SyncSharedData(&spouse), 0);
        EXPECT_DOUBLE_EQ(mine.fld_percentowner.m_dValue, ownBox ? 55.0 : 60.0);
        EXPECT_EQ(mine.fld_bOverwritePercent.m_nValue, ownBox);
        EXPECT_DOUBLE_EQ(mine.fld_ws_a.m_dValue, 9000.0);
        EXPECT_STREQ(mine.fld_coowner_name_1.m_strValue.GetString(), "Spouse");
        EXPECT_STREQ(mine.fld_coowner_lastname_1.m_strValue.GetString(), "Example");
        EXPECT_STREQ(mine.fld_coowner_addr_1.m_strValue.GetString(), "1 Road");
        EXPECT_DOUBLE_EQ(mine.fld_coowner_percent_1.m_dValue, 45.0);
        EXPECT_DOUBLE_EQ(mine.fld_coowner_netincome_1.m_dValue, 123.0); // until the next calculation
    }
}

TEST(T2125Sharing, AnotherClassOfFormChangesNothing) {
    TaxData_T2125_New mine;
    mine.fld_percentowner.m_dValue = 70.0;
    mine.fld_ws_a.m_dValue = 10.0;
    OtherSharable other;
    const TaxData_T2125_New before(mine);
    EXPECT_EQ(mine.SyncSharedData(&other), 0);
    EXPECT_EQ(mine.SyncSharedData(nullptr), 0);
    EXPECT_EQ(mine.SyncSharedData(&mine), 0);
    EXPECT_FALSE(mine != before);
}

TEST(T2125YearChange, ClosingUCCBecomesNextYearsOpeningUCC) {
    TaxData_T2125_New s;
    s.fld_a_1_1.m_dValue = 10.0;
    s.fld_a_2_1.m_dValue = 15000.0;
    s.fld_a_1_18.m_dValue = 8.0;
    s.fld_a_3_18.m_dValue = 2000.0;
    s.fld_ws_a.m_dValue = 5000.0;
    s.Calculate01();
    ASSERT_DOUBLE_EQ(s.fld_a_10_1.m_dValue, 10500.0);
    ASSERT_DOUBLE_EQ(s.fld_a_10_18.m_dValue, 1800.0);
    TaxData_T2125_New cleared(s);
    EXPECT_TRUE(s.ChangeToNewYearData(false));
    EXPECT_DOUBLE_EQ(s.fld_a_2_1.m_dValue, 10500.0);
    EXPECT_DOUBLE_EQ(s.fld_a_2_18.m_dValue, 1800.0);
    EXPECT_DOUBLE_EQ(s.fld_a_1_1.m_dValue, 10.0); // the class carries
    EXPECT_EQ(s.fld_a_3_18.m_dValue, 0.0);        // this year's additions do not
    EXPECT_EQ(s.fld_ws_a.m_dValue, 0.0);

    cleared.ChangeToNewYearData(true);
    EXPECT_EQ(cleared.fld_a_2_1.m_dValue, 0.0);

    TaxData_T2125_New empty;
    EXPECT_FALSE(empty.ChangeToNewYearData(false));
}

TEST(T2125DisplayName, TheBusinessNameWhenThereIsOne) {
    TaxData_T2125_New s;
    EXPECT_STREQ(s.GetDisplayName().GetString(), CTaxData_Form(FORMTYPE_T2125).GetDisplayName().GetString());
    s.fld_businessname.m_strValue = "  ";
    EXPECT_STREQ(s.GetDisplayName().GetString(), "  ");
    s.fld_businessname.m_strValue = "Example Repairs";
    EXPECT_STREQ(s.GetDisplayName().GetString(), "Example Repairs");
}
