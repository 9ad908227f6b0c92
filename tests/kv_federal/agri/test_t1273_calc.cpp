// The harmonized AgriStability and AgriInvest statement: its calculation down to net farming
// income, the participant's share, the business-use-of-home adjustment and the records'
// calculations.
#include "kv_federal/agri/t1273/taxdata_t1273.h"

#include <gtest/gtest.h>

namespace {

using S = CTaxData_T1273;

} // namespace

TEST(T1273Calc, AnEmptyStatement) {
    S s;
    EXPECT_EQ(s.Calculate01(), 0);
    for (const CFloatField *f : {&s.fld_9950, &s.fld_total_B, &s.fld_9959, &s.fld_9960, &s.fld_total_D,
                                 &s.fld_total_E, &s.fld_9968, &s.fld_9969, &s.fld_a, &s.fld_b, &s.fld_9944,
                                 &s.fld_9934, &s.fld_9946, &s.fld_accountmethodforprint})
        EXPECT_EQ(f->m_dValue, 0.0) << f->m_strName.GetString();
    EXPECT_EQ(s.fld_yourshare.m_dValue, 100.0);
}

TEST(T1273Calc, TotalsAndNetIncome) {
    S s;
    s.fld_accountmethod.m_nValue = 1;
    s.fld_qualifypayment_code_1.m_strValue = " 0 05 ";
    s.fld_qualifypayment_spec_1.m_strValue = " wheat ";
    s.fld_qualifypayment_sales_1.m_dValue = 10000.0;
    s.fld_qualifypayment_sales_29.m_dValue = 500.0;
    s.fld_9540.m_dValue = 100.0;
    s.fld_9617.m_dValue = 50.0;
    s.fld_9600_1.m_dValue = 20.0;
    s.fld_9600_5.m_dValue = 30.0;
    s.fld_qualifypur_code_15.m_strValue = "4 10";
    s.fld_qualifypur_1.m_dValue = 1000.0;
    s.fld_qualifypur_15.m_dValue = 200.0;
    s.fld_9661.m_dValue = 300.0;
    s.fld_9836.m_dValue = 40.0;
    s.fld_9828.m_dValue = 999.0; // of older formats: in no total
    s.fld_9760.m_dValue = 400.0;
    s.fld_9938.m_dValue = 60.0;
    s.fld_9896.m_dValue = 10.0;
    s.fld_9896_14.m_dValue = 5.0;
    s.fld_9940.m_dValue = 100.0;
    s.fld_9941.m_dValue = 25.0;
    s.fld_9942.m_dValue = 75.0;
    s.fld_soleowner.m_nValue = 1;
    s.fld_yourshare.m_dValue = 50.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_accountmethodforprint.m_dValue, 2.0);
    EXPECT_STREQ(s.fld_qualifypayment_code_1.m_strValue.GetString(), "005");
    EXPECT_STREQ(s.fld_qualifypayment_spec_1.m_strValue.GetString(), " wheat ");
    EXPECT_STREQ(s.fld_qualifypur_code_15.m_strValue.GetString(), "410");
    EXPECT_EQ(s.fld_9950.m_dValue, 10500.0);
    EXPECT_EQ(s.m_fld9600Total.m_dValue, 50.0);
    EXPECT_EQ(s.fld_total_B.m_dValue, 200.0);
    EXPECT_EQ(s.fld_9959.m_dValue, 10700.0);
    EXPECT_EQ(s.fld_9959_1.m_dValue, 10700.0);
    EXPECT_EQ(s.fld_9960.m_dValue, 1200.0);
    EXPECT_EQ(s.fld_total_D.m_dValue, 340.0);
    EXPECT_EQ(s.m_fld9896Total.m_dValue, 15.0);
    EXPECT_EQ(s.fld_total_E.m_dValue, 475.0);
    EXPECT_EQ(s.fld_9968.m_dValue, 2015.0);
    EXPECT_EQ(s.fld_9968_1.m_dValue, 2015.0);
    EXPECT_EQ(s.fld_9969.m_dValue, 8685.0);
    EXPECT_EQ(s.fld_9969_after.m_dValue, 8685.0);
    EXPECT_EQ(s.fld_9940_after.m_dValue, 8585.0);
    EXPECT_EQ(s.fld_9942_after.m_dValue, 100.0);
    EXPECT_EQ(s.fld_a.m_dValue, 8685.0);
    EXPECT_EQ(s.fld_b.m_dValue, 4342.5);
    EXPECT_EQ(s.fld_9944.m_dValue, 4342.5);
    EXPECT_EQ(s.fld_9934.m_dValue, 0.0);
    EXPECT_EQ(s.fld_9946.m_dValue, 4342.5);

    // Running it again changes nothing.
    const S once(s);
    s.Calculate01();
    EXPECT_FALSE(s != once);
    EXPECT_EQ(s.m_fld9600Total.m_dValue, once.m_fld9600Total.m_dValue);
}

TEST(T1273Calc, NegativeGrossIncomeBecomesZero) {
    S s;
    s.fld_qualifypayment_sales_1.m_dValue = -300.0;
    s.fld_9544.m_dValue = 100.0;
    s.fld_9661.m_dValue = 50.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_9950.m_dValue, -300.0);
    EXPECT_EQ(s.fld_total_B.m_dValue, 100.0);
    EXPECT_EQ(s.fld_9959.m_dValue, 0.0);
    EXPECT_EQ(s.fld_9959_1.m_dValue, 0.0);
    EXPECT_EQ(s.fld_9969.m_dValue, -50.0);
}

// A farm loss reaches line 9946: the business-use-of-home adjustment adds back no more than the
// business-use-of-home expenses, which this statement does not hold.
TEST(T1273Calc, ALossPassesThroughToNetFarmingIncome) {
    const struct {
        double expenses;
        double b;
    } cases[] = {{1234.56, -1234.56}, {0.009, -0.009}, {0.005, -0.005}};
    for (const auto &c : cases) {
        S s;
        s.fld_9661.m_dValue = c.expenses;
        s.Calculate01();
        SCOPED_TRACE(c.expenses);
        for (const CFloatField *f : {&s.fld_9969, &s.fld_9940_after, &s.fld_a, &s.fld_b, &s.fld_9944})
            EXPECT_DOUBLE_EQ(f->m_dValue, c.b) << f->m_strName.GetString();
        EXPECT_EQ(s.fld_9934.m_dValue, 0.0);
        EXPECT_DOUBLE_EQ(s.fld_9946.m_dValue, c.b);
    }
}

TEST(T1273Calc, SharesAreCappedAtOneHundred) {
    const struct {
        int owner;
        double share;
        double expectedB;
    } cases[] = {
        {1, 150.0, 1000.0}, {0, 150.0, 1000.0}, {1, 50.0, 500.0}, {-1, 50.0, 500.0}, {1, -10.0, -100.0}};
    for (const auto &c : cases) {
        S s;
        s.fld_9614.m_dValue = 1000.0;
        s.fld_soleowner.m_nValue = c.owner;
        s.fld_yourshare.m_dValue = c.share;
        s.fld_partnershare_3.m_dValue = 120.0;
        s.fld_partnershare_4.m_dValue = 100.0;
        s.Calculate01();
        SCOPED_TRACE(std::to_string(c.owner) + " " + std::to_string(c.share));
        EXPECT_EQ(s.fld_yourshare.m_dValue, c.share > 100.0 ? 100.0 : c.share);
        EXPECT_EQ(s.fld_partnershare_3.m_dValue, 100.0);
        EXPECT_EQ(s.fld_partnershare_4.m_dValue, 100.0);
        EXPECT_DOUBLE_EQ(s.fld_b.m_dValue, c.owner == 0 ? 1000.0 : c.expectedB);
        EXPECT_DOUBLE_EQ(s.fld_9946.m_dValue, s.fld_b.m_dValue);
    }
}

TEST(T1273Calc, OtherMaterialAndTheRecords) {
    S s;
    s.fld_SubmittingSpec.m_strValue = "maps";
    s.m_crop_inventory.fld_crop_a_2.m_strValue = " W 1";
    s.m_crop_inventory.fld_crop_e_2.m_dValue = 10.0;
    s.m_crop_inventory.fld_crop_f_2.m_dValue = 5.0;
    s.m_ls_inventory.fld_ls_c_1.m_dValue = 3.0;
    s.m_ls_inventory.fld_ls_d_1.m_dValue = 2.0;
    s.m_page7_otherinfo.fld_partB_code_1.m_strValue = "4 10";
    s.m_page7_otherinfo.fld_partB_endvalue_1.m_dValue = 70.0;
    s.Calculate01();
    EXPECT_TRUE(s.fld_SubmittingSpec.m_strValue.IsEmpty());
    EXPECT_STREQ(s.m_crop_inventory.fld_crop_a_2.m_strValue.GetString(), "W1");
    EXPECT_EQ(s.m_crop_inventory.fld_crop_k_2.m_dValue, 15.0);
    EXPECT_EQ(s.m_ls_inventory.fld_ls_j_1.m_dValue, 5.0);
    EXPECT_STREQ(s.m_page7_otherinfo.fld_partB_code_1.m_strValue.GetString(), "410");
    EXPECT_EQ(s.m_page7_otherinfo.fld_partB_valuechange.m_dValue, 70.0);

    S kept;
    kept.fld_SubmittingOther.m_nValue = 1;
    kept.fld_SubmittingSpec.m_strValue = "maps";
    kept.Calculate01();
    EXPECT_STREQ(kept.fld_SubmittingSpec.m_strValue.GetString(), "maps");
}
