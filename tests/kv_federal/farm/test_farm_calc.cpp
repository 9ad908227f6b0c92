// The farming and fishing statements' calculations and the charts they share, on the cases the
// statements' descriptions work through.
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

template <class S> CFloatField &F(S &s, const std::string &key) {
    return *static_cast<CFloatField *>(s.FindField(key.c_str()));
}

// One row of the allowance table: columns 1 to 4 and 9 typed, then the statement calculated.
struct CCACase {
    const char *name;
    double cls, ucc, additions, dispositions, typedRate, typedCCA;
    bool overwrite;
    double c5, c6, c7, c8, c9, c10;
};

const CCACase kCCACases[] = {
    {"Class8", 8, 10000, 2000, 0, 0, 0, false, 12000, 1000, 11000, 20, 2200, 9800},
    {"OverwriteKeepsLesser", 8, 10000, 2000, 0, 0, 1500, true, 12000, 1000, 11000, 20, 1500, 10500},
    {"OverwriteCappedAtComputed", 8, 10000, 2000, 0, 0, 3000, true, 12000, 1000, 11000, 20, 2200, 9800},
    {"OverwriteNegativeBecomesZero", 8, 10000, 2000, 0, 0, -50, true, 12000, 1000, 11000, 20, 0, 12000},
    {"NegativeUCCRowIsDone", 8, 0, 0, 2000, 0, 0, false, -2000, 0, 0, 20, 0, 0},
    {"ExactlyZeroUCCIsComputed", 8, -500, 500, 0, 0, 0, false, 0, 250, -250, 20, 0, 0},
    {"UnknownClassKeepsTypedRate", 99, 1000, 0, 0, 7, 0, false, 1000, 0, 1000, 7, 70, 930},
    {"ZeroRateClassKeepsTypedRate", 13, 1000, 0, 0, 5, 0, false, 1000, 0, 1000, 5, 50, 950},
    {"TypedRateAbove100Capped", 99, 1000, 0, 0, 150, 0, false, 1000, 0, 1000, 100, 1000, 0},
};

template <class S> void RunCCACase(const CCACase &c, const char *letter) {
    S s;
    const std::string p = std::string("fld_") + letter + "_";
    F(s, p + "1_4").m_dValue = c.cls;
    F(s, p + "2_4").m_dValue = c.ucc;
    F(s, p + "3_4").m_dValue = c.additions;
    F(s, p + "4_4").m_dValue = c.dispositions;
    F(s, p + "8_4").m_dValue = c.typedRate;
    F(s, p + "9_4").m_dValue = c.typedCCA;
    s.fld_overwrite_tableA_col9.m_nValue = c.overwrite ? 1 : 0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(F(s, p + "5_4").m_dValue, c.c5);
    EXPECT_DOUBLE_EQ(F(s, p + "6_4").m_dValue, c.c6);
    EXPECT_DOUBLE_EQ(F(s, p + "7_4").m_dValue, c.c7);
    EXPECT_DOUBLE_EQ(F(s, p + "8_4").m_dValue, c.c8);
    EXPECT_DOUBLE_EQ(F(s, p + "9_4").m_dValue, c.c9);
    EXPECT_DOUBLE_EQ(F(s, p + "10_4").m_dValue, c.c10);
    EXPECT_DOUBLE_EQ(F(s, p + "9_11").m_dValue, c.c9);
}

} // namespace

TEST(FarmCharts, CapitalCostAllowanceRows) {
    for (const CCACase &c : kCCACases) {
        SCOPED_TRACE(c.name);
        RunCCACase<CTaxData_T2042>(c, "e");
        RunCCACase<CTaxData_T2121>(c, "a");
    }
}

TEST(FarmCharts, TotalClaimLessHomeAllowanceFloorsAtZeroAndFeedsLine9936) {
    CTaxData_T2042 farm;
    farm.fld_e_1_1.m_dValue = 8;
    farm.fld_e_2_1.m_dValue = 2500; // 500 of allowance
    farm.fld_personal_busi_use_home.m_dValue = 800;
    farm.fld_cost_1.m_dValue = 1000;
    farm.fld_rate_1.m_dValue = 150; // becomes 100
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_e_9_11.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(farm.fld_rate_1.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(farm.fld_allowance_5.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(farm.fld_cca.m_dValue, 1000.0);

    // Pre-1972 rows of the fishing statement, which no page shows, still enter its line 9936.
    CTaxData_T2121 fish;
    fish.fld_cost_2.m_dValue = 2000;
    fish.fld_rate_2.m_dValue = 10;
    fish.fld_a_1_1.m_dValue = 10;
    fish.fld_a_2_1.m_dValue = 1000; // 300 of allowance
    fish.fld_CCA_business_use_home.m_dValue = 100;
    fish.Calculate01();
    EXPECT_DOUBLE_EQ(fish.fld_a_9_11.m_dValue, 200.0);
    EXPECT_DOUBLE_EQ(fish.fld_exp_17.m_dValue, 400.0);
}

TEST(FarmCharts, AreasHaveNoFloor) {
    CTaxData_T2042 farm;
    farm.fld_a_3_1.m_dValue = 1000;
    farm.fld_a_4_1.m_dValue = 1500;
    farm.fld_a_3_2.m_dValue = 300;
    farm.fld_d_3_4.m_dValue = 70;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_a_5_1.m_dValue, -500.0);
    EXPECT_DOUBLE_EQ(farm.fld_a_5_5.m_dValue, -200.0);
    EXPECT_DOUBLE_EQ(farm.fld_d_5_5.m_dValue, 70.0);
    CTaxData_T2121 fish;
    fish.fld_e_3_3.m_dValue = 40;
    fish.fld_b_3_1.m_dValue = 10;
    fish.Calculate01();
    EXPECT_DOUBLE_EQ(fish.fld_e_5_5.m_dValue, 40.0);
    EXPECT_DOUBLE_EQ(fish.fld_b_5_5.m_dValue, 10.0);
}

TEST(FarmCharts, ChartBTakesTheLesserInterest) {
    const struct {
        double a, perDay, days, b, available;
    } cases[] = {{1200, 10, 100, 1000, 1000}, {800, 10, 100, 1000, 800}, {-50, 10, 100, 1000, 0}};
    for (const auto &c : cases) {
        CTaxData_T2042 farm;
        farm.fld_chartB_a_2.m_dValue = c.a;
        farm.fld_chartB_b_a_2.m_dValue = c.perDay;
        farm.fld_chartB_b_b_2.m_dValue = c.days;
        farm.Calculate01();
        EXPECT_DOUBLE_EQ(farm.fld_chartB_b_2.m_dValue, c.b);
        EXPECT_DOUBLE_EQ(farm.fld_chartB_c_2.m_dValue, c.available);
        EXPECT_DOUBLE_EQ(farm.fld_interestExp_final.m_dValue, c.available);
        EXPECT_DOUBLE_EQ(farm.fld_chartA_4.m_dValue, c.available);
    }
}

TEST(FarmCharts, ChartCLeasingLimits) {
    CTaxData_T2121 fish;
    fish.fld_chartC_1_1.m_dValue = 6000;
    fish.fld_chartC_3_1.m_dValue = 365;
    fish.fld_chartC_4_1.m_dValue = 30000;
    fish.fld_chartC_baseamt5_1.m_dValue = 1; // typed base amounts are put back
    fish.fld_chartC_baseamt6_1.m_dValue = 2;
    fish.fld_chartC_baseamt7_1.m_dValue = 3;
    fish.Calculate01();
    EXPECT_NEAR(fish.fld_chartC_5_a_1.m_dValue, 39882.22, 1e-6);
    EXPECT_NEAR(fish.fld_chartC_5_1.m_dValue, 33899.887, 1e-6);
    EXPECT_NEAR(fish.fld_chartC_6_1.m_dValue, 10998.67, 0.01);
    EXPECT_NEAR(fish.fld_chartC_7_1.m_dValue, 6000.02, 0.01);
    EXPECT_DOUBLE_EQ(fish.fld_chartC_8_1.m_dValue, fish.fld_chartC_7_1.m_dValue);
    EXPECT_DOUBLE_EQ(fish.fld_leaseExp_final.m_dValue, fish.fld_chartC_8_1.m_dValue);
    EXPECT_DOUBLE_EQ(fish.fld_chartA_8.m_dValue, fish.fld_chartC_8_1.m_dValue);
    EXPECT_EQ(fish.fld_chartC_baseamt5_1.m_dValue, 35294.0);
    EXPECT_EQ(fish.fld_chartC_baseamt6_1.m_dValue, 800.0);
    EXPECT_EQ(fish.fld_chartC_baseamt7_1.m_dValue, 30000.0);

    fish.fld_chartC_4_1.m_dValue = 45000;
    fish.Calculate01();
    EXPECT_DOUBLE_EQ(fish.fld_chartC_5_1.m_dValue, 38250.0);
    EXPECT_NEAR(fish.fld_chartC_7_1.m_dValue, 5317.65, 0.01);

    // A rate of -100 % with no list price makes line 5 nil: no division, no limit.
    CTaxData_T2042 farm;
    farm.fld_GSTPSTHSTpercent_3.m_dValue = -100;
    farm.fld_chartC_1_3.m_dValue = 6000;
    farm.fld_chartC_3_3.m_dValue = 365;
    farm.Calculate01();
    EXPECT_EQ(farm.fld_chartC_5_3.m_dValue, 0.0);
    EXPECT_EQ(farm.fld_chartC_7_3.m_dValue, 0.0);
    EXPECT_EQ(farm.fld_chartC_8_3.m_dValue, 0.0);
}

TEST(FarmCharts, ChartABusinessPart) {
    const struct {
        double business, total, part;
    } cases[] = {{5000, 20000, 2000}, {5000, 0, 0}, {25000, 20000, 10000}, {-5, 100, 0}};
    for (const auto &c : cases) {
        CTaxData_T2042 farm;
        farm.fld_chartA_1.m_dValue = c.business;
        farm.fld_chartA_2.m_dValue = c.total;
        farm.fld_chartA_3.m_dValue = 8000;
        farm.fld_chartA_13.m_dValue = 100;
        farm.Calculate01();
        EXPECT_DOUBLE_EQ(farm.fld_chartA_11.m_dValue, 8000.0);
        EXPECT_DOUBLE_EQ(farm.fld_chartA_12.m_dValue, c.part);
        EXPECT_DOUBLE_EQ(farm.fld_chartA_15.m_dValue, c.part + 100);
        EXPECT_DOUBLE_EQ(farm.fld_9819.m_dValue, c.part + 100);
        EXPECT_GE(farm.fld_chartA_1.m_dValue, 0.0);
    }
}

TEST(FarmCharts, PartnersPercentagesClampedBeforeTheirShares) {
    CTaxData_T2042 farm;
    farm.fld_inc_1.m_dValue = 10000;
    farm.fld_percentowner.m_dValue = 30;
    farm.fld_coowner_percent_1.m_dValue = 40;
    farm.fld_coowner_percent_2.m_dValue = 120;
    farm.fld_coowner_percent_3.m_dValue = -10;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_coowner_netincome_1.m_dValue, 4000.0);
    EXPECT_EQ(farm.fld_coowner_percent_2.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(farm.fld_coowner_netincome_2.m_dValue, 10000.0);
    EXPECT_EQ(farm.fld_coowner_percent_3.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(farm.fld_d.m_dValue, 3000.0);
}

TEST(FarmingCalc, IncomeExpensesAndNetIncome) {
    CTaxData_T2042 farm;
    farm.fld_inc_1.m_dValue = 50000;
    farm.fld_inc_33.m_dValue = 1000;
    farm.fld_9661.m_dValue = 2000;
    farm.fld_9937.m_dValue = 300;
    farm.fld_expense_29.m_dValue = 200;
    farm.fld_9935.m_dValue = 100;
    farm.fld_9941.m_dValue = 400;
    farm.fld_9942.m_dValue = 600;
    farm.fld_9974.m_dValue = 50;
    farm.fld_deduct_partnership_2.m_dValue = 150;
    farm.fld_deduct_partnership_5.m_dValue = 50;
    farm.fld_percentowner.m_dValue = 150; // becomes 100
    farm.Calculate01();
    EXPECT_EQ(farm.fld_percentowner.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(farm.fld_inc_34.m_dValue, 51000.0);
    EXPECT_DOUBLE_EQ(farm.fld_9659.m_dValue, 51000.0);
    EXPECT_DOUBLE_EQ(farm.fld_9790.m_dValue, 200.0);
    EXPECT_DOUBLE_EQ(farm.fld_expense_32.m_dValue, 2500.0);
    EXPECT_DOUBLE_EQ(farm.fld_expense_total.m_dValue, 2600.0);
    // The adjustments of this year enter line c, not line 9899; those of an earlier year are
    // expenses inside it.
    EXPECT_DOUBLE_EQ(farm.fld_9899.m_dValue, 48400.0);
    EXPECT_DOUBLE_EQ(farm.fld_c.m_dValue, 49400.0);
    EXPECT_DOUBLE_EQ(farm.fld_d.m_dValue, 49400.0);
    EXPECT_DOUBLE_EQ(farm.fld_9974_after.m_dValue, 49450.0);
    EXPECT_DOUBLE_EQ(farm.fld_deduct_partnership_6.m_dValue, 200.0);
    EXPECT_DOUBLE_EQ(farm.fld_e.m_dValue, 200.0);
    EXPECT_DOUBLE_EQ(farm.fld_f.m_dValue, 49250.0);
    EXPECT_DOUBLE_EQ(farm.fld_9946.m_dValue, 49250.0);

    farm.fld_percentowner.m_dValue = 50;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_d.m_dValue, 24700.0);
}

TEST(FarmingCalc, NegativeIncomeGivesNoGrossIncome) {
    CTaxData_T2042 farm;
    farm.fld_inc_2.m_dValue = -500;
    farm.fld_9662.m_dValue = 100;
    farm.Calculate01();
    EXPECT_EQ(farm.fld_inc_34.m_dValue, 0.0);
    EXPECT_EQ(farm.fld_9659.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(farm.fld_9899.m_dValue, -100.0);
}

// The business-use-of-home chart of both statements, by the net income after adjustments.
struct HomeCase {
    const char *name;
    double net, subtotal, claim, carry, result;
};
const HomeCase kHomeCases[] = {{"ClaimLimitedToNetIncome", 1000, 1500, 1000, 500, 0},
                               {"LossClaimsNothing", -2000, 1500, 0, 1500, -2000},
                               {"WholeClaim", 3000, 1500, 1500, 0, 1500}};

TEST(FarmingCalc, BusinessUseOfHome) {
    for (const HomeCase &c : kHomeCases) {
        SCOPED_TRACE(c.name);
        CTaxData_T2042 farm;
        // Net income after adjustments: gross income less expenses (negative through 9661).
        if (c.net >= 0)
            farm.fld_inc_1.m_dValue = c.net;
        else
            farm.fld_9661.m_dValue = -c.net;
        farm.fld_usehome_1.m_dValue = c.subtotal;
        farm.Calculate01();
        EXPECT_DOUBLE_EQ(farm.fld_usehome_14.m_dValue, c.subtotal);
        EXPECT_DOUBLE_EQ(farm.fld_9945.m_dValue, c.claim);
        EXPECT_DOUBLE_EQ(farm.fld_usehome_16.m_dValue, c.carry);
        EXPECT_DOUBLE_EQ(farm.fld_9946.m_dValue, c.result);

        CTaxData_T2121 fish;
        if (c.net >= 0)
            fish.fld_inc_1.m_dValue = c.net;
        else
            fish.fld_exp_1.m_dValue = -c.net;
        fish.fld_usehome_1.m_dValue = c.subtotal;
        fish.Calculate01();
        EXPECT_DOUBLE_EQ(fish.fld_usehome_13.m_dValue, c.subtotal);
        EXPECT_DOUBLE_EQ(fish.fld_9945.m_dValue, c.claim);
        EXPECT_DOUBLE_EQ(fish.fld_usehome_15.m_dValue, c.carry);
        EXPECT_DOUBLE_EQ(fish.fld_9946.m_dValue, c.result);
    }
}

TEST(FarmingCalc, PersonalUsePart) {
    CTaxData_T2042 farm;
    farm.fld_usehome_1.m_dValue = 1000;
    farm.fld_usehome_usepersonalrate.m_nValue = 1;
    farm.fld_usehome_personal_rate.m_dValue = 120;
    farm.Calculate01();
    EXPECT_EQ(farm.fld_usehome_personal_rate.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(farm.fld_usehome_9.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(farm.fld_usehome_10.m_dValue, 0.0);

    CTaxData_T2121 fish;
    fish.fld_usehome_2.m_dValue = 400;
    fish.fld_usehome_9.m_dValue = 900; // typed above the subtotal
    fish.fld_usehome_personal_rate.m_dValue = -5;
    fish.Calculate01();
    EXPECT_EQ(fish.fld_usehome_personal_rate.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(fish.fld_usehome_9.m_dValue, 400.0);
    EXPECT_DOUBLE_EQ(fish.fld_usehome_10.m_dValue, 0.0);
}

TEST(FishingCalc, RepairsIncomeAndShares) {
    CTaxData_T2121 fish;
    fish.fld_inc_1.m_dValue = 30000;
    fish.fld_9600.m_dValue = 500;
    fish.fld_SharePsnInc.m_dValue = 1500;
    fish.fld_exp_14_a.m_dValue = 3000;
    fish.fld_exp_14_b.m_dValue = 1000;
    fish.fld_exp_14_c.m_dValue = 500;
    fish.fld_exp_14_e.m_dValue = 1200;
    fish.fld_exp_2.m_dValue = 4000;
    fish.fld_exp_18.m_dValue = 100;
    fish.fld_deduct_partnership_1.m_dValue = 100;
    fish.fld_deduct_partnership_3.m_dValue = 50;
    fish.fld_deduct_partnership_4.m_dValue = 999; // an older file's row: never read
    fish.fld_percentowner.m_dValue = 50;
    fish.fld_coowner_percent_1.m_dValue = 50;
    fish.fld_9974.m_dValue = 10;
    fish.Calculate01();
    EXPECT_DOUBLE_EQ(fish.fld_inc_a.m_dValue, 32000.0);
    EXPECT_DOUBLE_EQ(fish.fld_exp_14_d.m_dValue, 4500.0);
    EXPECT_DOUBLE_EQ(fish.fld_exp_14.m_dValue, 3300.0);
    EXPECT_DOUBLE_EQ(fish.fld_exp_16.m_dValue, 7300.0);
    EXPECT_DOUBLE_EQ(fish.fld_b.m_dValue, 7400.0);
    EXPECT_DOUBLE_EQ(fish.fld_9369.m_dValue, 24600.0);
    EXPECT_DOUBLE_EQ(fish.fld_c.m_dValue, 12300.0);
    EXPECT_DOUBLE_EQ(fish.fld_coowner_netincome_1.m_dValue, 12300.0);
    EXPECT_DOUBLE_EQ(fish.fld_9974_after.m_dValue, 12310.0);
    EXPECT_DOUBLE_EQ(fish.fld_deduct_partnership_6.m_dValue, 150.0);
    EXPECT_DOUBLE_EQ(fish.fld_9943.m_dValue, 150.0);
    EXPECT_DOUBLE_EQ(fish.fld_e.m_dValue, 12160.0);
    EXPECT_DOUBLE_EQ(fish.fld_9946.m_dValue, 12160.0);

    fish.fld_exp_14_e.m_dValue = 5000; // a recovery above the repairs lowers the subtotal
    fish.Calculate01();
    EXPECT_DOUBLE_EQ(fish.fld_exp_14.m_dValue, -500.0);
    EXPECT_DOUBLE_EQ(fish.fld_exp_16.m_dValue, 3500.0);

    CTaxData_T2121 loss;
    loss.fld_inc_2.m_dValue = -100;
    loss.fld_exp_1.m_dValue = 40;
    loss.fld_percentowner.m_dValue = 150;
    loss.Calculate01();
    EXPECT_EQ(loss.fld_inc_a.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(loss.fld_9369.m_dValue, -40.0);
    EXPECT_EQ(loss.fld_percentowner.m_dValue, 100.0);
}

TEST(FishingCalc, SecondCalculationChangesNothing) {
    CTaxData_T2121 fish;
    fish.fld_inc_1.m_dValue = 1000;
    fish.fld_a_1_1.m_dValue = 8;
    fish.fld_a_2_1.m_dValue = 1000;
    fish.fld_chartA_1.m_dValue = 10;
    fish.fld_chartA_2.m_dValue = 20;
    fish.fld_chartA_3.m_dValue = 100;
    fish.Calculate01();
    const CTaxData_T2121 once(fish);
    fish.Calculate01();
    EXPECT_FALSE(fish != once);
    EXPECT_DOUBLE_EQ(fish.fld_exp_9.m_dValue, 50.0);
}

TEST(FarmCharts, QuotientsOfDamagedFiguresStayFinite) {
    // Only a damaged return holds such figures: a divisor so small that the quotient would leave
    // the range of doubles gives a line of 0, never an infinite amount.
    CTaxData_T2042 farm;
    farm.fld_chartA_1.m_dValue = 1e18;
    farm.fld_chartA_2.m_dValue = 1e-300;
    farm.fld_chartA_3.m_dValue = 1e18;
    farm.fld_GSTPSTHSTpercent_1.m_dValue = -1e18;
    farm.fld_chartC_4_1.m_dValue = 1e-300;
    farm.fld_chartC_1_1.m_dValue = 1e18;
    farm.Calculate01();
    EXPECT_EQ(farm.fld_chartA_12.m_dValue, 0.0);
    EXPECT_EQ(farm.fld_chartC_7_1.m_dValue, 0.0);
    EXPECT_TRUE(std::isfinite(farm.fld_9946.m_dValue));
}
