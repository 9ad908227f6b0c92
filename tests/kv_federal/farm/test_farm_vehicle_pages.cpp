// The business statement's motor-vehicle and leasing pages shown for a farming or fishing
// statement bind that statement's chart fields; its reconciliation page binds nothing.
#include "kv_control/pagedriver.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

#include <gtest/gtest.h>

namespace {

template <class Statement> void ExpectChartsBound(Statement &s) {
    s.fld_chartA_1.m_dValue = 12000.0;
    s.fld_chartB_a_2.m_dValue = 450.0;
    s.fld_chartC_1_3.m_dValue = 3600.0;
    {
        CPageDriver drv("TaxForm_T2125_New_tab6", &s);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
        EXPECT_STREQ(drv.ReadText(10137), CFloatEdit::FormatAmount(12000.0, 2));
        EXPECT_STREQ(drv.ReadText(10164), CFloatEdit::FormatAmount(450.0, 2)); // vehicle 2, line A
        ASSERT_TRUE(drv.Type(10138, "20000"));
        EXPECT_DOUBLE_EQ(s.fld_chartA_2.m_dValue, 20000.0);
    }
    {
        CPageDriver drv("TaxForm_T2125_New_tab7", &s);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
        EXPECT_STREQ(drv.ReadText(10205), CFloatEdit::FormatAmount(3600.0, 2)); // vehicle 3, line 1
    }
    {
        CPageDriver drv("TaxForm_T2125_New_tab8", &s);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.GetPage()->m_mapIDToEdit.GetCount(), 0);
        EXPECT_EQ(drv.GetPage()->m_mapIDToCheck.GetCount(), 0);
    }
}

TEST(FarmVehiclePages, FarmingStatementOnTheBusinessVehiclePages) {
    CTaxData_T2042 farm;
    ExpectChartsBound(farm);
}

TEST(FarmVehiclePages, FishingStatementOnTheBusinessVehiclePages) {
    CTaxData_T2121 fishing;
    ExpectChartsBound(fishing);
}

} // namespace
