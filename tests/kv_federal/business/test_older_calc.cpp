// The calculation of the three statements of the older layout.
#include "kv_federal/business/commission/taxdata_commission.h"
#include "kv_federal/business/t2032/taxdata_t2032.h"
#include "kv_federal/business/t2124/taxdata_t2124.h"

#include <gtest/gtest.h>

TEST(OlderStatementCalc, ChartsFeedTheMotorVehicleLine) {
    CTaxData_T2124 s;
    s.fld_chartB_a.m_dValue = 500.0;
    s.fld_chartB_b_a.m_dValue = 3.0;
    s.fld_chartB_b_b.m_dValue = 100.0;
    s.fld_chartC_5_a.m_dValue = 40000.0;
    s.fld_chartC_2.m_dValue = 1000.0;
    s.fld_chartC_6_a.m_dValue = 9000.0;
    s.fld_chartC_7.m_dValue = 5000.0;
    s.fld_chartA_1.m_dValue = 6000.0;
    s.fld_chartA_2.m_dValue = 12000.0;
    s.fld_chartA_3.m_dValue = 2000.0;
    s.fld_chartA_13.m_dValue = 50.0;
    s.fld_chartA_14.m_dValue = 25.0;
    s.fld_exp_11.m_dValue = 99999.0;       // replaced by chart A
    s.fld_GSTPSTHSTpercent.m_dValue = 5.0; // read by no step
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_DOUBLE_EQ(s.fld_chartB_b.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(s.fld_chartB_c.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(s.fld_chartA_4.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(s.fld_chartC_5.m_dValue, 34000.0);
    EXPECT_DOUBLE_EQ(s.fld_chartC_6_b.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(s.fld_chartC_6.m_dValue, 8000.0);
    EXPECT_DOUBLE_EQ(s.fld_chartC_8.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_chartA_8.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_chartA_11.m_dValue, 7300.0);
    EXPECT_DOUBLE_EQ(s.fld_chartA_12.m_dValue, 3650.0);
    EXPECT_DOUBLE_EQ(s.fld_chartA_15.m_dValue, 3725.0);
    EXPECT_DOUBLE_EQ(s.fld_exp_11.m_dValue, 3725.0);

    // Negative interest and a negative lesser leasing amount give 0; no kilometres, no division.
    s.fld_chartB_a.m_dValue = -10.0;
    s.fld_chartC_7.m_dValue = -1.0;
    s.fld_chartA_2.m_dValue = -5.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_chartB_c.m_dValue, 0.0);
    EXPECT_EQ(s.fld_chartA_8.m_dValue, 0.0);
    EXPECT_EQ(s.fld_chartA_2.m_dValue, 0.0);
    EXPECT_EQ(s.fld_chartA_12.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_chartA_15.m_dValue, 75.0);
}

TEST(OlderStatementCalc, CapitalCostAllowanceRows) {
    CTaxData_T2124 s;
    // Row 1: class 8 (20 %), the rate from the table replaces the typed one; claim above the maximum.
    s.fld_a_1_1.m_dValue = 8.0;
    s.fld_a_2_1.m_dValue = 10000.0;
    s.fld_a_3_1.m_dValue = 2000.0;
    s.fld_a_8_1.m_dValue = 55.0;
    s.fld_a_9_1.m_dValue = 5000.0;
    // Row 2: a class the table does not hold keeps its rate, cut to 100.
    s.fld_a_1_2.m_dValue = 999.0;
    s.fld_a_2_2.m_dValue = 100.0;
    s.fld_a_8_2.m_dValue = 150.0;
    s.fld_a_9_2.m_dValue = 40.0;
    // Row 3: negative UCC after additions and dispositions.
    s.fld_a_1_3.m_dValue = 10.0;
    s.fld_a_2_3.m_dValue = 100.0;
    s.fld_a_4_3.m_dValue = 500.0;
    s.fld_a_8_3.m_dValue = 7.0;
    s.fld_a_9_3.m_dValue = 20.0;
    // Row 4: a negative claim becomes 0.
    s.fld_a_1_4.m_dValue = 8.0;
    s.fld_a_2_4.m_dValue = 100.0;
    s.fld_a_9_4.m_dValue = -5.0;
    s.fld_CCA_busi_use_home.m_dValue = 100.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_a_5_1.m_dValue, 12000.0);
    EXPECT_DOUBLE_EQ(s.fld_a_6_1.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(s.fld_a_7_1.m_dValue, 11000.0);
    EXPECT_DOUBLE_EQ(s.fld_a_8_1.m_dValue, 20.0);
    EXPECT_DOUBLE_EQ(s.fld_a_9_1.m_dValue, 2200.0);
    EXPECT_DOUBLE_EQ(s.fld_a_10_1.m_dValue, 9800.0);
    EXPECT_DOUBLE_EQ(s.fld_a_8_2.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(s.fld_a_9_2.m_dValue, 40.0);
    EXPECT_DOUBLE_EQ(s.fld_a_10_2.m_dValue, 60.0);
    EXPECT_DOUBLE_EQ(s.fld_a_5_3.m_dValue, -400.0);
    EXPECT_EQ(s.fld_a_6_3.m_dValue, 0.0);
    EXPECT_EQ(s.fld_a_7_3.m_dValue, 0.0);
    EXPECT_EQ(s.fld_a_9_3.m_dValue, 0.0);
    EXPECT_EQ(s.fld_a_10_3.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_a_8_3.m_dValue, 30.0); // class 10 from the table, also on a negative row
    EXPECT_EQ(s.fld_a_9_4.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_a_9_12.m_dValue, 2140.0);
    EXPECT_DOUBLE_EQ(s.fld_cca.m_dValue, 2140.0);

    // The cut claim stays cut on a second call.
    s.fld_a_2_1.m_dValue = 50000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_a_9_1.m_dValue, 2200.0);

    s.fld_CCA_busi_use_home.m_dValue = 1e6;
    s.Calculate01();
    EXPECT_EQ(s.fld_a_9_12.m_dValue, 0.0);
    EXPECT_EQ(s.fld_cca.m_dValue, 0.0);
}

TEST(OlderStatementCalc, NegativeBaseAllowsNoClaim) {
    // A negative opening balance with additions: the base for CCA is negative, and so would be
    // the maximum; the claim is 0, never negative.
    CTaxData_T2124 s;
    s.fld_a_1_1.m_dValue = 8.0;
    s.fld_a_2_1.m_dValue = -600.0;
    s.fld_a_3_1.m_dValue = 1000.0;
    s.fld_a_9_1.m_dValue = 50.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_a_5_1.m_dValue, 400.0);
    EXPECT_DOUBLE_EQ(s.fld_a_7_1.m_dValue, -100.0);
    EXPECT_EQ(s.fld_a_9_1.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_a_10_1.m_dValue, 400.0);
    EXPECT_EQ(s.fld_cca.m_dValue, 0.0);
}

TEST(OlderStatementCalc, IncomeSharesAndUseOfHome) {
    CTaxData_T2124 s;
    s.fld_ws_a.m_dValue = 50000.0;
    s.fld_a.m_dValue = 1.0; // replaced by the worksheet amount
    s.fld_gst.m_dValue = 2000.0;
    s.fld_return.m_dValue = 1000.0;
    s.fld_8230.m_dValue = 500.0;
    s.fld_8300.m_dValue = 3000.0;
    s.fld_8320.m_dValue = 10000.0;
    s.fld_8500.m_dValue = 4000.0;
    s.fld_exp_1.m_dValue = 1500.0;
    s.fld_exp_20.m_dValue = 500.0;
    s.fld_cca_prop.m_dValue = 100.0;
    s.fld_percentowner.m_dValue = 150.0;
    s.fld_deduct_partnership_1.m_dValue = 200.0;
    s.fld_deduct_partnership_5.m_dValue = 100.0;
    s.fld_coowner_percent_1.m_dValue = 25.0;
    s.fld_coowner_percent_2.m_dValue = 130.0;
    s.fld_usehome_1.m_dValue = 1000.0;
    s.fld_usehome_2.m_dValue = 500.0;
    s.fld_usehome_usepersonalrate.m_nValue = 1;
    s.fld_usehome_personal_rate.m_dValue = 60.0;
    s.fld_usehome_11.m_dValue = 100.0;
    s.fld_usehome_13.m_dValue = 40.0;
    s.fld_1_b.m_dValue = 10.0;
    s.fld_1_e.m_dValue = 4.0;
    s.fld_1_h.m_dValue = 3.0;
    s.fld_1_j.m_dValue = 2.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_a.m_dValue, 50000.0);
    EXPECT_DOUBLE_EQ(s.fld_b.m_dValue, 3000.0);
    EXPECT_DOUBLE_EQ(s.fld_8000.m_dValue, 47000.0);
    EXPECT_DOUBLE_EQ(s.fld_8299.m_dValue, 47500.0);
    EXPECT_DOUBLE_EQ(s.fld_2.m_dValue, 13000.0);
    EXPECT_DOUBLE_EQ(s.fld_d.m_dValue, 9000.0);
    EXPECT_DOUBLE_EQ(s.fld_e.m_dValue, 38500.0);
    EXPECT_DOUBLE_EQ(s.fld_exp_21.m_dValue, 2000.0);
    EXPECT_DOUBLE_EQ(s.fld_exp_total.m_dValue, 2100.0);
    EXPECT_DOUBLE_EQ(s.fld_9369.m_dValue, 36400.0);
    EXPECT_DOUBLE_EQ(s.fld_print_9369.m_dValue, 36400.0);
    EXPECT_EQ(s.fld_percentowner.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(s.fld_9369_yourshare.m_dValue, 36400.0);
    EXPECT_DOUBLE_EQ(s.fld_deduct_partnership_6.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(s.fld_9943.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(s.fld_b4_9945.m_dValue, 36100.0);
    EXPECT_DOUBLE_EQ(s.fld_coowner_netincome_1.m_dValue, 9100.0);
    EXPECT_EQ(s.fld_coowner_percent_2.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(s.fld_coowner_netincome_2.m_dValue, 36400.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_8.m_dValue, 1500.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_9.m_dValue, 900.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_10.m_dValue, 600.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_12.m_dValue, 700.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_14.m_dValue, 740.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_15.m_dValue, 36100.0);
    EXPECT_EQ(s.fld_usehome_16.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_17.m_dValue, 740.0);
    EXPECT_DOUBLE_EQ(s.fld_9945.m_dValue, 740.0);
    EXPECT_DOUBLE_EQ(s.fld_9946.m_dValue, 35360.0);
    EXPECT_DOUBLE_EQ(s.fld_1_a.m_dValue, 35360.0);
    EXPECT_DOUBLE_EQ(s.fld_1_g.m_dValue, 35360.0);
    EXPECT_DOUBLE_EQ(s.fld_1_d.m_dValue, 35370.0);
    EXPECT_DOUBLE_EQ(s.fld_1_f.m_dValue, 35366.0);
    EXPECT_DOUBLE_EQ(s.fld_1_i.m_dValue, 35363.0);
    EXPECT_DOUBLE_EQ(s.fld_1_k.m_dValue, 35361.0);
}

TEST(OlderStatementCalc, LossLeavesTheHomeClaimToCarryForward) {
    CTaxData_T2124 s;
    s.fld_ws_a.m_dValue = 1000.0;
    s.fld_exp_1.m_dValue = 3000.0;
    s.fld_usehome_1.m_dValue = 800.0;
    s.fld_usehome_9.m_dValue = 900.0; // entered, cut to line 8
    s.fld_percentowner.m_dValue = 0.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_9369.m_dValue, -2000.0);
    EXPECT_EQ(s.fld_9369_yourshare.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_usehome_9.m_dValue, 800.0);
    EXPECT_EQ(s.fld_usehome_10.m_dValue, 0.0);
    EXPECT_EQ(s.fld_usehome_15.m_dValue, 0.0);
    EXPECT_EQ(s.fld_9945.m_dValue, 0.0);

    s.fld_usehome_9.m_dValue = 100.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_usehome_16.m_dValue, 700.0);
    EXPECT_EQ(s.fld_9945.m_dValue, 0.0);

    // Returns and taxes above the sales: 8000 negative, 8299 bounded at 0.
    s.fld_gst.m_dValue = 5000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_8000.m_dValue, -4000.0);
    EXPECT_EQ(s.fld_8299.m_dValue, 0.0);
}

TEST(OlderStatementCalc, CommissionKeepsANegativeCostOfGoodsAndItsPercentages) {
    CTaxData_Commission c;
    CTaxData_T2124 b;
    for (CTaxData_Form *f : {static_cast<CTaxData_Form *>(&c), static_cast<CTaxData_Form *>(&b)}) {
        for (const char *key :
             {"fld_ws_a", "fld_8300", "fld_8500", "fld_coowner_percent_1", "fld_coowner_percent_2"})
            ASSERT_NE(f->FindField(key), nullptr);
        static_cast<CFloatField *>(f->FindField("fld_ws_a"))->m_dValue = 10000.0;
        static_cast<CFloatField *>(f->FindField("fld_8300"))->m_dValue = 1000.0;
        static_cast<CFloatField *>(f->FindField("fld_8500"))->m_dValue = 3000.0;
        static_cast<CFloatField *>(f->FindField("fld_coowner_percent_1"))->m_dValue = -10.0;
        static_cast<CFloatField *>(f->FindField("fld_coowner_percent_2"))->m_dValue = 120.0;
    }
    c.Calculate01();
    b.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_d.m_dValue, -2000.0);
    EXPECT_DOUBLE_EQ(c.fld_e.m_dValue, 12000.0);
    EXPECT_EQ(b.fld_d.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(b.fld_e.m_dValue, 10000.0);
    EXPECT_DOUBLE_EQ(c.fld_coowner_percent_1.m_dValue, -10.0);
    EXPECT_DOUBLE_EQ(c.fld_coowner_percent_2.m_dValue, 120.0);
    EXPECT_DOUBLE_EQ(c.fld_coowner_netincome_2.m_dValue, 12000.0 * 1.2);
    EXPECT_EQ(b.fld_coowner_percent_1.m_dValue, 0.0);
    EXPECT_EQ(b.fld_coowner_percent_2.m_dValue, 100.0);
}

TEST(OlderStatementCalc, ProfessionalFeesAndWorkInProgress) {
    CTaxData_T2032 p;
    p.fld_ws_a.m_dValue = 80000.0;
    p.fld_wipend.m_dValue = 5000.0;
    p.fld_gst.m_dValue = 4000.0;
    p.fld_wipstart.m_dValue = 3000.0;
    p.fld_8290.m_dValue = 200.0;
    p.fld_exp_14.m_dValue = 1200.0;
    p.fld_coowner_percent_1.m_dValue = -5.0; // no lower bound here
    p.fld_coowner_percent_2.m_dValue = 140.0;
    p.fld_usehome_1.m_dValue = 300.0;
    p.fld_usehome_11.m_dValue = 50.0;
    p.fld_usehome_13.m_dValue = 25.0;
    p.Calculate01();
    EXPECT_DOUBLE_EQ(p.fld_b.m_dValue, 9000.0);
    EXPECT_DOUBLE_EQ(p.fld_1.m_dValue, 71000.0);
    EXPECT_DOUBLE_EQ(p.fld_8000.m_dValue, 74000.0);
    EXPECT_DOUBLE_EQ(p.fld_8299.m_dValue, 74200.0);
    EXPECT_DOUBLE_EQ(p.fld_9369.m_dValue, 73000.0);
    EXPECT_DOUBLE_EQ(p.fld_coowner_percent_1.m_dValue, -5.0);
    EXPECT_EQ(p.fld_coowner_percent_2.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(p.fld_usehome_14.m_dValue, 375.0);
    EXPECT_EQ(p.fld_usehome_12.m_dValue, 0.0); // kept only for old files
    EXPECT_DOUBLE_EQ(p.fld_9946.m_dValue, 73000.0 * 1.0 - 375.0);
}
