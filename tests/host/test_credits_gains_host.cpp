// The credit forms that feed capital gains and losses in the host: the principal residence and the
// gifts into Schedule 3, the capital gains deduction onto line 254, the resource expenses onto line
// 224, the additional tax on accumulated income payments onto Schedule 1's line 418 and the net
// capital loss of the loss carryback; steady over repeated runs and a save and load.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "host_return_util.h"
#include "return_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

TEST(CreditsGainsHost, ResidenceAndGiftsReachScheduleThree) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {
        "T1": {"fld_101": 40000},
        "SCH3": {},
        "T2091": {"fld_7": 200000, "fld_9": 150000, "fld_Years1After1981": 1, "fld_Years2After1981": 4},
        "T1170": {"fld_share_disposition_2": 8000, "fld_share_costbase_2": 2000, "fld_share_eligibleamt_2": 2000,
                  "fld_bond_disposition_3": 1000, "fld_bond_costbase_3": 400,
                  "fld_land_disposition_1": 5000, "fld_land_costbase_1": 1000, "fld_land_eligibleamt_1": 5000}}})");
    // T2091: gain 50,000, 2 of 4 years exempt: 25,000 on line 158.
    EXPECT_DOUBLE_EQ(Line(r, "T2091", "fld_56"), 25000.0);
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_158_netgain"), 25000.0);
    // T1170 shares: gain 6,000, a quarter eligible for 0%: 4,500 subject to 50% on line 132.
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_131"), 8000.0);
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_132"), 4500.0);
    // Bond (no gift amount: all 600 at 50%) and land (all 4,000 at 0%): line 151 6,000, line 153 600.
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_151"), 6000.0);
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_153"), 600.0);
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_199"), (25000.0 + 4500.0 + 600.0) / 2);
    ExpectSteady(r);
}

TEST(CreditsGainsHost, CapitalGainsDeductionIsLine254) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {
        "T1": {"fld_101": 40000, "fld_217": 1000},
        "SCH3": {"fld_107_disposition_1": 30000, "fld_107_costbase_1": 10000},
        "T657": {}}})");
    // Line 199 = 10,000; annual limit 10,000 less the business investment loss 1,000.
    EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_1"), 20000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_5"), 10000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_10"), 1000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_12"), 9000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_254"), 9000.0);
    ExpectSteady(r);

    // Without the form, a typed line 254 stays as typed.
    TaxReturn typed = Read(R"({"province": "ON", "forms": {"T1": {"fld_101": 40000, "fld_254": 300}}})");
    EXPECT_DOUBLE_EQ(Line(typed, "T1", "fld_254"), 300.0);
}

TEST(CreditsGainsHost, ResourceExpensesAndSpecialTaxes) {
    for (const char *province : {"ON", "QC"}) {
        TaxReturn r = Read(std::string(R"({"province": ")") + province + R"(", "forms": {
            "T1": {"fld_101": 40000},
            "T1229": {"fld_ccde_line_1": 1000, "fld_ccde_line_14": 500, "fld_part3_2": 100, "fld_F224_supportfield": 1,
                      "fld_exp_itc_1": 1000, "fld_part4_2": 250},
            "T2038": {},
            "T1172": {"fld_1": 8000, "fld_2": 3000, "fld_5": 60000}}})");
        // CCDE: 30% of 1,000 = 300 claimed, with 100 of foreign expenses: line 224 = 400.
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_224"), 400.0);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_236"), 39600.0);
        // Part 4: 1,000 qualifying less the provincial credit of 250 is T2038's line 6717.
        EXPECT_DOUBLE_EQ(Line(r, "T2038", "fld_6717_from_T1229"), 750.0);
        EXPECT_DOUBLE_EQ(Line(r, "T2038", "fld_6717"), 750.0);
        // Part A: the lifetime limit is used up, so all 8,000 are taxed at 20%; Quebec: 60% of it.
        const bool qc = std::string(province) == "QC";
        EXPECT_DOUBLE_EQ(Line(r, "T1172", "fld_8"), 8000.0) << province;
        EXPECT_DOUBLE_EQ(Line(r, "SCH1", "fld_418"), qc ? 960.0 : 1600.0) << province;
        ExpectSteady(r);
    }
}

TEST(CreditsGainsHost, NetCapitalLossOfTheYearIsLineK) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {
        "T1": {"fld_101": 40000},
        "SCH3": {"fld_132_disposition_1": 1000, "fld_132_costbase_1": 5000},
        "T1A": {"fld_l": 1500, "fld_m": 1500}}})");
    // A loss of 4,000: line 199 is -2,000, line K 2,000; 1,500 applied to 2011 leaves 500 for 2012.
    EXPECT_DOUBLE_EQ(Line(r, "SCH3", "fld_199"), -2000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_k"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_m"), 500.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_p"), 0.0);
    ExpectSteady(r);
}

// Next year's return keeps the forms with their descriptions and clears this year's amounts: none
// of the six carries anything forward.
TEST(CreditsGainsHost, RollingOverCarriesNothingForward) {
    TaxReturn r = OpenReturn(std::string(KV_SOURCE_DIR) + "/examples/capital_gains_deduction.json", Config());
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_254"), 50000.0);
    const std::vector<std::string> carried = RollOver(r, &Config());
    for (const char *form : {"T2091", "T1170", "T657"})
        EXPECT_FALSE(std::any_of(carried.begin(), carried.end(), [form](const std::string &l) {
            return l.find(form) != std::string::npos;
        })) << form;
    EXPECT_DOUBLE_EQ(Line(r, "T2091", "fld_7"), 0.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1170", "fld_share_disposition_1"), 0.0);
    EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_CapGainDeduction_Final"), 0.0);
    const FormInstance *t2091 = r.Find("T2091");
    ASSERT_NE(t2091, nullptr);
    EXPECT_STREQ(t2091->Field("fld_PropertyDesc")->ToText().GetString(), "Cottage, 4 Shore Lane, Perth");
}

// Area I repeats the return's lines: a net amount in the income column, a net loss in the loss
// column, the deductions of taxable income as losses.
TEST(CreditsGainsHost, AreaOneRepeatsTheReturn) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {
        "T1": {"fld_101": 28000, "fld_121": 500, "fld_221": 1500, "fld_130": 700,
               "fld_217": 400},
        "T1A": {"fld_6625": 100}}})");
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_income_1"), 28000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_loss_1"), 0.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_income_2"), 0.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_loss_2"), 1000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_income_19"), 700.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_loss_14"), 400.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_a"), 28700.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1A", "fld_b"), 1400.0);
    ExpectSteady(r);
}

// Line 1 takes the reserves of form T2017 (lines C and F) with Schedule 3's gains, and lines A, B,
// D and E of the form; it is worked out afresh on every run.
TEST(CreditsGainsHost, ReservesOfT2017ReachTheDeduction) {
    for (const char *sch3 :
         {R"("SCH3": {"fld_107_disposition_1": 30000, "fld_107_costbase_1": 10000},)", ""}) {
        TaxReturn r = Read(std::string(R"({"province": "ON", "forms": {"T1": {"fld_101": 40000},)") + sch3 +
                           R"("T2017": {"fld_6680": 5000, "fld_6681": 1000, "fld_6687": 700}, "T657": {}}})");
        const double reserves = Line(r, "T2017", "fld_LineC") + Line(r, "T2017", "fld_LineF");
        EXPECT_NE(reserves, 0.0);
        EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_1"), (*sch3 ? 20000.0 : 0.0) + reserves) << sch3;
        EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_T2017_LineA"), Line(r, "T2017", "fld_A"));
        EXPECT_DOUBLE_EQ(Line(r, "T657", "fld_T2017_LineD"), Line(r, "T2017", "fld_LineD"));
        ExpectSteady(r);
    }
}
