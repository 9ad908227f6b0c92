// AgriStability and AgriInvest Statement A: the calculation and the farm capital cost allowance
// schedule, on hand-worked cases.
#include "kv_federal/agri/t1163/taxdata_t1163.h"

#include <gtest/gtest.h>

TEST(T1163Calc, TotalsNetIncomeAndShare) {
    CTaxData_T1163 s;
    s.fld_soleowner.m_nValue = 1;
    s.fld_yourshare.m_dValue = 60.0;
    s.fld_accountmethod.m_nValue = 1;
    s.fld_qualifypayment_code_1.m_strValue = " 1 10 ";
    s.fld_qualifypayment_sales_1.m_dValue = 50000.0;
    s.fld_qualifypayment_code_27new.m_strValue = "42 0";
    s.fld_qualifypayment_sales_27.m_dValue = 10000.0;
    s.fld_9540.m_dValue = 1000.0;
    s.fld_9614.m_dValue = 500.0;
    s.fld_9600_1.m_dValue = 200.0;
    s.fld_9600_5.m_dValue = 300.0;
    s.fld_qualifypur_1.m_dValue = 4000.0;
    s.fld_qualifypur_code_2.m_strValue = "5 ";
    s.fld_qualifypur_2.m_dValue = 6000.0;
    s.fld_9661.m_dValue = 100.0;
    s.fld_9953.m_dValue = 900.0;
    s.fld_9760.m_dValue = 2000.0;
    s.fld_9938.m_dValue = 1000.0;
    s.fld_9896.m_dValue = 50.0;
    s.fld_9896_14.m_dValue = 150.0;
    s.fld_9940.m_dValue = 1000.0;
    s.fld_9941.m_dValue = 300.0;
    s.fld_9942.m_dValue = 200.0;
    s.fld_9974.m_dValue = 75.0;
    s.fld_NISA_number.m_strValue = "12345678";
    // Capital cost allowance: class 8 row as in the schedule's example, a pre-1972 row, and home
    // capital cost allowance in area B.
    s.fld_areaA_class_1.m_dValue = 8.0;
    s.fld_areaA_column_2_1.m_dValue = 10000.0;
    s.fld_areaA_column_3_1.m_dValue = 2000.0;
    s.fld_areaA_1972_cost_1.m_dValue = 1000.0;
    s.fld_areaA_1972_rate_1.m_dValue = 10.0;
    s.fld_areaB_CCA.m_dValue = 300.0;
    s.fld_areaB_heat.m_dValue = 200.0;

    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_STREQ(s.fld_qualifypayment_code_1.m_strValue.GetString(), "110");
    EXPECT_STREQ(s.fld_qualifypayment_code_27new.m_strValue.GetString(), "420");
    EXPECT_STREQ(s.fld_qualifypur_code_2.m_strValue.GetString(), "5");
    EXPECT_DOUBLE_EQ(s.fld_accountmethodforprint.m_dValue, 2.0);
    EXPECT_DOUBLE_EQ(s.fld_9950.m_dValue, 60000.0);
    EXPECT_DOUBLE_EQ(s.m_fldTotal9600.m_dValue, 500.0);
    EXPECT_DOUBLE_EQ(s.fld_total_B.m_dValue, 2000.0);
    EXPECT_DOUBLE_EQ(s.fld_9959.m_dValue, 62000.0);
    EXPECT_DOUBLE_EQ(s.fld_9959_1.m_dValue, 62000.0);
    EXPECT_DOUBLE_EQ(s.fld_9960.m_dValue, 10000.0);
    EXPECT_DOUBLE_EQ(s.fld_total_D.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(s.m_fldTotal9896.m_dValue, 200.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_column_9_1.m_dValue, 2200.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_1972_CCA_6.m_dValue, 100.0);
    // 2200 + 100 - 300 of home CCA.
    EXPECT_DOUBLE_EQ(s.fld_9936.m_dValue, 2000.0);
    // 200 + 2000 + 1000 + 2000.
    EXPECT_DOUBLE_EQ(s.fld_total_E.m_dValue, 5200.0);
    EXPECT_DOUBLE_EQ(s.fld_9968.m_dValue, 16200.0);
    EXPECT_DOUBLE_EQ(s.fld_9968_1.m_dValue, 16200.0);
    EXPECT_DOUBLE_EQ(s.fld_9969.m_dValue, 45800.0);
    EXPECT_DOUBLE_EQ(s.fld_9969_after.m_dValue, 45800.0);
    EXPECT_DOUBLE_EQ(s.fld_9940_after.m_dValue, 44800.0);
    EXPECT_DOUBLE_EQ(s.fld_9942_after.m_dValue, 500.0);
    EXPECT_DOUBLE_EQ(s.fld_a.m_dValue, 45300.0);
    EXPECT_DOUBLE_EQ(s.fld_b.m_dValue, 27180.0);
    EXPECT_DOUBLE_EQ(s.fld_9944.m_dValue, 27180.0);
    EXPECT_DOUBLE_EQ(s.fld_9934.m_dValue, 0.0); // a profit: no adjustment
    EXPECT_DOUBLE_EQ(s.fld_9934_after.m_dValue, 27180.0);
    EXPECT_DOUBLE_EQ(s.fld_9946.m_dValue, 27255.0);
    EXPECT_STREQ(s.fld_your_SIN.m_strValue.GetString(), "12345678");
}

TEST(T1163Calc, OwnershipAndPercentages) {
    struct Case {
        int sole;
        double share;
        double expectedShare;
        double expectedB; // of a line a of 1000
    };
    const Case cases[] = {
        {0, 60.0, 100.0, 1000.0},                              // a sole proprietor owns it all
        {-1, 100.0, 100.0, 1000.0},                            // not answered: the percentage applies
        {-1, 60.0, 60.0, 600.0},    {1, 150.0, 100.0, 1000.0}, // capped before line b
        {1, 25.0, 25.0, 250.0},
    };
    for (const Case &c : cases) {
        CTaxData_T1163 s;
        s.fld_soleowner.m_nValue = c.sole;
        s.fld_yourshare.m_dValue = c.share;
        s.fld_9540.m_dValue = 1000.0;
        s.fld_partnershare_2.m_dValue = 120.0;
        s.Calculate01();
        SCOPED_TRACE(c.sole * 1000 + c.share);
        EXPECT_DOUBLE_EQ(s.fld_yourshare.m_dValue, c.expectedShare);
        EXPECT_DOUBLE_EQ(s.fld_b.m_dValue, c.expectedB);
        EXPECT_DOUBLE_EQ(s.fld_partnershare_2.m_dValue, 100.0);
    }
}

TEST(T1163Calc, GrossIncomeFlooredAtZero) {
    CTaxData_T1163 s;
    s.fld_qualifypayment_sales_3.m_dValue = -500.0;
    s.fld_9612.m_dValue = 100.0;
    s.fld_9661.m_dValue = 300.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_9959.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_9959_1.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_9969.m_dValue, -300.0);
}

TEST(T1163Calc, BusinessUseOfHomeAdjustmentOnALoss) {
    struct Case {
        double lineB; // made as a loss of expenses (sole proprietor, so b = a)
        double areaB;
        double expected9934;
    };
    const Case cases[] = {
        {-5000.0, 3000.0, 3000.0}, {-1000.0, 3000.0, 1000.0}, {-0.005, 3000.0, 0.0},
        {-0.009, 3000.0, 0.009},   {2500.0, 800.0, 0.0},      {-100.0, -50.0, -50.0},
    };
    for (const Case &c : cases) {
        CTaxData_T1163 s;
        s.fld_soleowner.m_nValue = 0;
        if (c.lineB < 0)
            s.fld_9940.m_dValue = -c.lineB;
        else
            s.fld_9540.m_dValue = c.lineB;
        s.fld_areaB_CCAforward.m_dValue = c.areaB;
        s.fld_9974.m_dValue = 10.0;
        s.fld_9934.m_dValue = 777.0; // typed values are replaced
        s.fld_9944.m_dValue = 777.0;
        s.Calculate01();
        SCOPED_TRACE(c.lineB);
        EXPECT_DOUBLE_EQ(s.fld_b.m_dValue, c.lineB);
        EXPECT_DOUBLE_EQ(s.fld_9944.m_dValue, c.lineB);
        EXPECT_DOUBLE_EQ(s.fld_9934.m_dValue, c.expected9934);
        EXPECT_DOUBLE_EQ(s.fld_9934_after.m_dValue, c.expected9934 + c.lineB);
        EXPECT_DOUBLE_EQ(s.fld_9946.m_dValue, 10.0 + c.expected9934 + c.lineB);
    }
}

TEST(T1163Calc, HomeCapitalCostAllowanceLeavesLine9936) {
    CTaxData_T1163 s;
    s.fld_areaA_class_2.m_dValue = 8.0;
    s.fld_areaA_column_2_2.m_dValue = 1000.0; // 200 of CCA
    s.fld_areaB_CCA.m_dValue = 500.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_areaA_column_9_10.m_dValue, 200.0);
    EXPECT_DOUBLE_EQ(s.fld_9936.m_dValue, 0.0);
}

TEST(T1175Calc, ClassRows) {
    struct Case {
        double cls, col2, col3, col4, typedRate;
        int overwrite;
        double typed9;
        double rate, c5, c6, c7, c9, c10;
    };
    const Case cases[] = {
        // Class 8: the schedule's example.
        {8, 10000, 2000, 0, 0, 0, 0, 20, 12000, 1000, 11000, 2200, 9800},
        // 10.1 and a class within 0.009 of it find its row; 10.2 keeps the typed rate.
        {10.1, 1000, 0, 0, 0, 0, 0, 30, 1000, 0, 1000, 300, 700},
        {10.1004, 1000, 0, 0, 0, 0, 0, 30, 1000, 0, 1000, 300, 700},
        {10.2, 1000, 0, 0, 7, 0, 0, 7, 1000, 0, 1000, 70, 930},
        // A class whose table rate is 0 keeps the typed rate, or gives nothing without one.
        {13, 1000, 0, 0, 0, 0, 0, 0, 1000, 0, 1000, 0, 1000},
        {14, 1000, 0, 0, 5, 0, 0, 5, 1000, 0, 1000, 50, 950},
        // Dispositions above additions: no half-year adjustment.
        {8, 10000, 1000, 3000, 0, 0, 0, 20, 8000, 0, 8000, 1600, 6400},
        // Column 5 at or below 0.009: the row stays at zero, column 5 negative.
        {8, 1000, 0, 5000, 0, 0, 0, 20, -4000, 0, 0, 0, 0},
        {8, 0.005, 0, 0, 0, 0, 0, 20, 0.005, 0, 0, 0, 0},
        // The overwrite box: the user's lower figure stands, never a higher one; floored at 0.
        {8, 10000, 2000, 0, 0, 1, 500, 20, 12000, 1000, 11000, 500, 11500},
        {8, 10000, 2000, 0, 0, 1, 3000, 20, 12000, 1000, 11000, 2200, 9800},
        {8, 10000, 2000, 0, 0, 1, -100, 20, 12000, 1000, 11000, 0, 12000},
    };
    for (const Case &c : cases) {
        CTaxData_T1163 s;
        s.fld_areaA_class_3.m_dValue = c.cls;
        s.fld_areaA_column_2_3.m_dValue = c.col2;
        s.fld_areaA_column_3_3.m_dValue = c.col3;
        s.fld_areaA_column_4_3.m_dValue = c.col4;
        s.fld_areaA_rate_3.m_dValue = c.typedRate;
        s.fld_overwrite_col9.m_nValue = c.overwrite;
        s.fld_areaA_column_9_3.m_dValue = c.typed9;
        s.Calculate01();
        SCOPED_TRACE(testing::Message() << c.cls << " " << c.col2 << " " << c.typed9);
        EXPECT_DOUBLE_EQ(s.fld_areaA_rate_3.m_dValue, c.rate);
        EXPECT_DOUBLE_EQ(s.fld_areaA_column_5_3.m_dValue, c.c5);
        EXPECT_DOUBLE_EQ(s.fld_areaA_column_6_3.m_dValue, c.c6);
        EXPECT_DOUBLE_EQ(s.fld_areaA_column_7_3.m_dValue, c.c7);
        EXPECT_NEAR(s.fld_areaA_column_9_3.m_dValue, c.c9, 1e-9);
        EXPECT_NEAR(s.fld_areaA_column_10_3.m_dValue, c.c10, 1e-9);
        EXPECT_NEAR(s.fld_areaA_column_9_10.m_dValue, c.c9, 1e-9);
    }
}

TEST(T1175Calc, Pre1972HomeAndAreas) {
    CTaxData_T1163 s;
    s.fld_areaA_1972_cost_1.m_dValue = 5000.0;
    s.fld_areaA_1972_rate_1.m_dValue = 150.0; // capped at 100
    s.fld_areaA_1972_cost_5.m_dValue = 1000.0;
    s.fld_areaA_1972_rate_5.m_dValue = 5.0;
    s.fld_areaB_heat.m_dValue = 100.0;
    s.fld_areaB_electricity.m_dValue = 200.0;
    s.fld_areaB_other.m_dValue = 50.0;
    s.fld_areaB_CCA.m_dValue = 25.0;
    s.fld_areaB_CCAforward.m_dValue = 1000.0;
    s.fld_areaC_total_1.m_dValue = 3000.0;
    s.fld_areaC_personal_1.m_dValue = 1000.0;
    s.fld_areaC_total_7.m_dValue = 500.0;
    s.fld_areaC_personal_7.m_dValue = 800.0; // business portion floored at 0
    s.fld_areaD_total_3.m_dValue = 900.0;
    s.fld_areaE_total_2.m_dValue = 400.0;
    s.fld_areaF_total_1.m_dValue = 100.0;
    s.fld_areaF_personal_1.m_dValue = 40.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_areaA_1972_rate_1.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_1972_CCA_1.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_1972_CCA_5.m_dValue, 50.0);
    EXPECT_DOUBLE_EQ(s.fld_areaA_1972_CCA_6.m_dValue, 5050.0);
    EXPECT_DOUBLE_EQ(s.fld_areaB_subtotal.m_dValue, 375.0);
    EXPECT_DOUBLE_EQ(s.fld_areaB_total.m_dValue, 1375.0);
    EXPECT_DOUBLE_EQ(s.fld_areaC_business_1.m_dValue, 2000.0);
    EXPECT_DOUBLE_EQ(s.fld_areaC_business_7.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_9925.m_dValue, 2000.0);
    EXPECT_DOUBLE_EQ(s.fld_9927.m_dValue, 900.0);
    EXPECT_DOUBLE_EQ(s.fld_9926.m_dValue, 400.0);
    EXPECT_DOUBLE_EQ(s.fld_9928.m_dValue, 60.0);
    // 5050 of pre-1972 allowance less the 25 of the home.
    EXPECT_DOUBLE_EQ(s.fld_9936.m_dValue, 5025.0);
}
