// Year change, sharing and display name of the three statements of the older layout.
#include "kv_federal/business/commission/taxdata_commission.h"
#include "kv_federal/business/t2032/taxdata_t2032.h"
#include "kv_federal/business/t2124/taxdata_t2124.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

CFloatField &Cell(CTaxData_Form &s, int col, int row) {
    const std::string key = "fld_a_" + std::to_string(col) + "_" + std::to_string(row);
    return *static_cast<CFloatField *>(s.FindField(key.c_str()));
}

template <class S> void YearChangeCarriesClosingBalances() {
    S s;
    for (int r = 1; r <= 11; ++r) {
        Cell(s, 1, r).m_dValue = r;
        Cell(s, 2, r).m_dValue = 1000.0 + r;
        Cell(s, 10, r).m_dValue = r == 3 ? 0.0 : (r == 4 ? -50.0 : 500.0 + r);
    }
    s.fld_exp_1.m_dValue = 100.0;
    s.fld_businessname.m_strValue = "Shop";
    EXPECT_TRUE(s.ChangeToNewYearData(false));
    for (int r = 1; r <= 11; ++r) {
        EXPECT_EQ(Cell(s, 2, r).m_dValue, r == 3 ? 0.0 : (r == 4 ? -50.0 : 500.0 + r)) << r;
        EXPECT_EQ(Cell(s, 1, r).m_dValue, r) << r;
    }
    EXPECT_EQ(s.fld_exp_1.m_dValue, 0.0);
    EXPECT_EQ(s.fld_businessname.m_strValue, "Shop");

    S cleared;
    Cell(cleared, 10, 1).m_dValue = 700.0;
    Cell(cleared, 2, 1).m_dValue = 900.0;
    cleared.ChangeToNewYearData(true);
    EXPECT_EQ(Cell(cleared, 2, 1).m_dValue, 0.0); // what the base left
}

template <class S> void SharingKeepsTheOwnShare() {
    S mine, spouse;
    mine.fld_percentowner.m_dValue = 50.0;
    mine.fld_coowner_name_1.m_strValue = "Pat";
    mine.fld_coowner_lastname_1.m_strValue = "Doe";
    mine.fld_coowner_addr_1.m_strValue = "1 Home Rd";
    mine.fld_coowner_percent_1.m_dValue = 50.0;
    mine.fld_coowner_netincome_1.m_dValue = 1.0;
    spouse.fld_percentowner.m_dValue = 70.0;
    spouse.fld_coowner_name_1.m_strValue = "Sam";
    spouse.fld_coowner_percent_1.m_dValue = 30.0;
    spouse.fld_coowner_netincome_1.m_dValue = 999.0;
    spouse.fld_coowner_name_2.m_strValue = "Kim";
    spouse.fld_businessname.m_strValue = "Joint shop";
    spouse.fld_exp_5.m_dValue = 321.0;
    EXPECT_EQ(mine.SyncSharedData(&spouse), 0);
    EXPECT_EQ(mine.fld_percentowner.m_dValue, 50.0);
    EXPECT_EQ(mine.fld_coowner_name_1.m_strValue, "Pat");
    EXPECT_EQ(mine.fld_coowner_lastname_1.m_strValue, "Doe");
    EXPECT_EQ(mine.fld_coowner_addr_1.m_strValue, "1 Home Rd");
    EXPECT_EQ(mine.fld_coowner_percent_1.m_dValue, 50.0);
    EXPECT_EQ(mine.fld_coowner_netincome_1.m_dValue, 999.0);
    EXPECT_EQ(mine.fld_coowner_name_2.m_strValue, "Kim");
    EXPECT_EQ(mine.fld_businessname.m_strValue, "Joint shop");
    EXPECT_EQ(mine.fld_exp_5.m_dValue, 321.0);

    // Another class of form, null or itself: nothing changes.
    CTaxData_T2124 other;
    other.fld_businessname.m_strValue = "Other";
    S before = mine;
    if constexpr (!std::is_same_v<S, CTaxData_T2124>) {
        EXPECT_EQ(mine.SyncSharedData(&other), 0);
    }
    EXPECT_EQ(mine.SyncSharedData(nullptr), 0);
    EXPECT_EQ(mine.SyncSharedData(&mine), 0);
    EXPECT_FALSE(mine != before);
    EXPECT_FALSE(mine.IsShared());
}

} // namespace

TEST(OlderStatementYearChange, ClosingBalancesBecomeOpeningBalances) {
    YearChangeCarriesClosingBalances<CTaxData_T2124>();
    YearChangeCarriesClosingBalances<CTaxData_Commission>();
    YearChangeCarriesClosingBalances<CTaxData_T2032>();
}

TEST(OlderStatementYearChange, FiscalPeriodMovesOnAndOwnershipStays) {
    CTaxData_T2032 s;
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_percentowner.m_dValue = 40.0;
    s.fld_a_1_1.m_dValue = 8.0;
    s.ChangeToNewYearData(false);
    EXPECT_EQ(s.fld_beginperiod.m_dtValue.GetYear(), 2015);
    EXPECT_EQ(s.fld_percentowner.m_dValue, 40.0);
    EXPECT_EQ(s.fld_a_1_1.m_dValue, 8.0);
}

TEST(OlderStatementSharing, TakesTheSpousesCopyKeepingTheOwnShare) {
    SharingKeepsTheOwnShare<CTaxData_T2124>();
    SharingKeepsTheOwnShare<CTaxData_Commission>();
    SharingKeepsTheOwnShare<CTaxData_T2032>();
}

TEST(OlderStatementSharing, DisplayName) {
    CTaxData_Commission s;
    EXPECT_EQ(s.GetDisplayName(), s.CTaxData_Form::GetDisplayName());
    s.fld_businessname.m_strValue = " ";
    EXPECT_EQ(s.GetDisplayName(), " ");
    s.fld_businessname.m_strValue = "Sales Co";
    EXPECT_EQ(s.GetDisplayName(), "Sales Co");
}
