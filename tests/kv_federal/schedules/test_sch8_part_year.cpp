#include "kv_federal/schedules/sch8/cpp_part_year.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

TEST(CPPMonthLimits, RowsAreMonthsTimesTheMonthlyAmounts) {
    EXPECT_EQ(Global_CPP_Month_Limits[0][0], 0.0);
    EXPECT_EQ(Global_CPP_Month_Limits[0][1], 0.0);
    EXPECT_EQ(Global_CPP_Month_Limits[1][0], 4375.0);
    EXPECT_EQ(Global_CPP_Month_Limits[1][1], 291.6666666666667);
    EXPECT_EQ(Global_CPP_Month_Limits[5][0], 21875.0);
    EXPECT_EQ(Global_CPP_Month_Limits[5][1], 1458.3333333333335);
    EXPECT_EQ(Global_CPP_Month_Limits[6][0], 26250.0);
    EXPECT_EQ(Global_CPP_Month_Limits[6][1], 1750.0);
    EXPECT_EQ(Global_CPP_Month_Limits[12][0], 52500.0);
    EXPECT_EQ(Global_CPP_Month_Limits[12][1], 3500.0);
    // The table's month is one unit in the last place above the calculations' monthly amount.
    EXPECT_GT(Global_CPP_Month_Limits[1][1], 291.66666666666663);
}

TEST(CPPMonthLimits, RowLookupStaysInsideTheTable) {
    EXPECT_EQ(CPPMonthLimitsRow(-4), Global_CPP_Month_Limits[0]);
    EXPECT_EQ(CPPMonthLimitsRow(7), Global_CPP_Month_Limits[7]);
    EXPECT_EQ(CPPMonthLimitsRow(13), Global_CPP_Month_Limits[12]);
}

struct PartYearCase {
    const char *name;
    int end, start;
    double other, selfEmp;
    int stop, excluded;
    double expected;
    double fraction;
};
void PrintTo(const PartYearCase &c, std::ostream *os) {
    *os << c.name;
}

class PartYearExemption : public ::testing::TestWithParam<PartYearCase> {};

TEST_P(PartYearExemption, ProratesAndAddsTheLesserOfExtraMonthsAndExcess) {
    const PartYearCase &c = GetParam();
    _CPPPartYearInfoStru r;
    r.nMonthEnd = c.end;
    r.nMonthStart = c.start;
    r.dOtherEarnings = c.other;
    r.dSelfEmpEarnings = c.selfEmp;
    r.nStopMonths = c.stop;
    r.nExcludedMonths = c.excluded;
    EXPECT_NEAR(r.CalcPartYearBasicExemption(), c.expected, 1e-9);
    EXPECT_DOUBLE_EQ(r.dFraction, c.fraction);
    EXPECT_EQ(r.nMonthsAfterEnd, 12 - c.end);
}

constexpr double kMonth = 291.66666666666663;

INSTANTIATE_TEST_SUITE_P(
    Cases, PartYearExemption,
    ::testing::Values(
        PartYearCase{"FullYear", 12, 0, 60000, 0, 0, 0, 3500.0, 1.0},
        PartYearCase{"HalfYearBelowLimit", 6, 0, 20000, 0, 0, 0, 1750.0, 0.5},
        PartYearCase{"HalfYearExcessIsLesser", 6, 0, 27000, 0, 0, 0, 2500.0, 0.5},
        PartYearCase{"HalfYearExtraMonthsAreLesser", 6, 0, 20000, 20000, 0, 0, 1750.0 + 6 * kMonth, 0.5},
        PartYearCase{"EarningsAtTheLimitGiveTheBase", 6, 0, 26000, 250, 0, 0, 1750.0, 0.5},
        PartYearCase{"ExcludedMonthsCountWhenLarger", 6, 0, 40000, 0, 0, 3, 1750.0 + 3 * kMonth, 0.5},
        PartYearCase{"StopMonthsCountWhenLarger", 6, 0, 40000, 0, 5, 3, 1750.0 + kMonth, 0.5},
        PartYearCase{"MoreEndMonthsThanLeftGiveNoExtra", 6, 0, 40000, 0, 8, 0, 1750.0, 0.5},
        PartYearCase{"NegativePeriodHasNoFraction", 3, 5, 100, 0, 0, 0, 100.0, 0.0}));

TEST(PartYearExemption, DoesNotReadThePartYearFlag) {
    _CPPPartYearInfoStru r;
    r.bPartYear = false;
    r.nMonthEnd = 12;
    EXPECT_NEAR(r.CalcPartYearBasicExemption(), 3500.0, 1e-9);
    EXPECT_EQ(r.dMaxPensionable, 52500.0);
}

// The months come from the host or a loaded file: each is taken within 0 to 12 before any
// arithmetic, so a huge count neither overflows nor reaches outside the year.
TEST(PartYearExemption, MonthCountsOutsideTheYearAreKeptInside) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char *name;
        int end, start, stop, excluded;
        double earnings;
        int afterEnd;
        double fraction, expected;
    } cases[] = {
        {"end at the smallest int", kMin, 0, 0, 0, 1000, 12, 0.0, 1000.0},
        {"end at the largest int", kMax, 0, 0, 0, 60000, 0, 1.0, 3500.0},
        {"start at the smallest int", 6, kMin, 0, 0, 20000, 6, 0.5, 1750.0},
        {"start at the largest int", 6, kMax, 0, 0, 100, 6, 0.0, 100.0},
        {"stop months at the smallest int", 6, 0, kMin, 0, 40000, 6, 0.5, 1750.0 + 6 * kMonth},
        {"excluded months at the largest int", 6, 0, 0, kMax, 40000, 6, 0.5, 1750.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        _CPPPartYearInfoStru r;
        r.nMonthEnd = c.end;
        r.nMonthStart = c.start;
        r.nStopMonths = c.stop;
        r.nExcludedMonths = c.excluded;
        r.dOtherEarnings = c.earnings;
        EXPECT_NEAR(r.CalcPartYearBasicExemption(), c.expected, 1e-9);
        EXPECT_EQ(r.nMonthsAfterEnd, c.afterEnd);
        EXPECT_DOUBLE_EQ(r.dFraction, c.fraction);
        // The caller's inputs are left as they were set.
        EXPECT_EQ(r.nMonthEnd, c.end);
    }
    EXPECT_EQ(ClampMonthCount(kMin), 0);
    EXPECT_EQ(ClampMonthCount(kMax), 12);
    EXPECT_EQ(ClampMonthCount(7), 7);
}

} // namespace
