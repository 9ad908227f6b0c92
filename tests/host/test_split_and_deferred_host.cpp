// The tax on split income and the deferred security option benefits in the host: the total split
// income deducted on line 232, the benefits that can no longer be deferred in line 101 with half of
// them deducted on line 249, steady over repeated runs and a save and load, and the closing balance
// carried into next year's last-year amounts.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "host_return_util.h"
#include "return_file.h"
#include "return_lookups.h"

#include "kv_federal/interview/lastyearamounts/taxdata_lastyearamounts.h"

#include <gtest/gtest.h>

#include <string>

using namespace kvtax;
using namespace kvtax::test;

TEST(SplitAndDeferredHost, TotalSplitIncomeIsDeductedOnLine232) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {
        "T1": {"fld_101": 40000, "fld_130": 1000},
        "T1206": {"fld_6835": 600, "fld_6834": 400, "fld_other_split_income": 400}}})");
    // Line 4: 400 + 600 = 1,000, deducted on line 232; line 5, 29% of it, is Schedule 1's line 424.
    EXPECT_DOUBLE_EQ(Line(r, "T1206", "fld_6836"), 1000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_ws_232_6836"), 1000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_232"), 1000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_150"), 41000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_236"), 40000.0);
    EXPECT_NEAR(Line(r, "SCH1", "fld_424"), 290.0, 1e-9);
    ExpectSteady(r);

    // Without the form nothing is deducted.
    TaxReturn none = Read(R"({"province": "ON", "forms": {"T1": {"fld_101": 40000}}})");
    EXPECT_DOUBLE_EQ(Line(none, "T1", "fld_232"), 0.0);
    EXPECT_DOUBLE_EQ(Line(none, "T1", "fld_236"), 40000.0);
}

TEST(SplitAndDeferredHost, BenefitsNoLongerDeferredAreEmploymentIncome) {
    struct Case {
        const char *t1; // the T1's own entries
        double line101; // line 101 with the benefits
        double line150;
    } cases[] = {
        // Typed employment income of 40,000; line 4 asks 2,000 of the 1,500 held: 1,500 join line 101.
        {R"("fld_101": 40000)", 41500.0, 41500.0},
        // No other employment income: line 101 is the benefits alone, however often the plan runs.
        {R"("fld_130": 500)", 1500.0, 2000.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t1);
        TaxReturn r = Read(std::string(R"({"province": "ON", "forms": {"T1": {)") + c.t1 +
                           R"(}, "T1212": {"fld_1": 1000, "fld_2": 500, "fld_4": 2000}}})");
        EXPECT_DOUBLE_EQ(Line(r, "T1212", "fld_4"), 1500.0);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_101"), c.line101);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_150"), c.line150);
        // Half of the benefits is the security options deduction.
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_ws_249_from_T1212"), 750.0);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_249"), 750.0);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_260"), c.line150 - 750.0);
        ExpectSteady(r);
    }

    // A form with nothing on line 4 leaves line 101 and line 249 alone.
    TaxReturn kept = Read(R"({"province": "ON", "forms": {"T1": {"fld_101": 40000},
        "T1212": {"fld_1": 1000, "fld_2": 500}}})");
    EXPECT_DOUBLE_EQ(Line(kept, "T1", "fld_101"), 40000.0);
    EXPECT_DOUBLE_EQ(Line(kept, "T1", "fld_249"), 0.0);
}

TEST(SplitAndDeferredHost, ClosingBalanceIsNextYearsLastYearAmount) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {"T1": {"fld_101": 40000},
        "T1212": {"fld_1": 1000, "fld_2": 500, "fld_4": 300}}})");
    ASSERT_DOUBLE_EQ(Line(r, "T1212", "fld_5"), 1200.0);
    RollOver(r, &Config());
    const FormInstance *lya = r.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview);
    ASSERT_NE(lya, nullptr);
    EXPECT_DOUBLE_EQ(Amount(*lya, "fld_CloseDeferSecOptAmt"), 1200.0);
    // The form carries the same balance as its own opening balance.
    EXPECT_DOUBLE_EQ(Line(r, "T1212", "fld_1"), 1200.0);
}
