#include "kv_control/taxstairs.h"

#include <gtest/gtest.h>

namespace {

STRUCT_TAX_STAIRS_JURISDICTION FourLevels() {
    STRUCT_TAX_STAIRS_JURISDICTION t;
    t.addLevel(0, 0.15, 0);
    t.addLevel(43953, 0.22, 6593);
    t.addLevel(87907, 0.26, 16263);
    t.addLevel(136270, 0.29, 28837);
    return t;
}

struct LevelCase {
    double income, threshold, rate, baseTax;
};

class TaxStairsLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(TaxStairsLevel, FindsTheLevelThatHoldsTheIncome) {
    const LevelCase c = GetParam();
    const STRUCT_TAX_STAIRS_JURISDICTION t = FourLevels();
    double threshold = -1, rate = -1, baseTax = -1;
    t.CalcAlgoForSetFieldsToCalcTax(c.income, threshold, rate, baseTax);
    EXPECT_DOUBLE_EQ(threshold, c.threshold);
    EXPECT_DOUBLE_EQ(rate, c.rate);
    EXPECT_DOUBLE_EQ(baseTax, c.baseTax);
}

// A bound belongs to the level below it.
INSTANTIATE_TEST_SUITE_P(
    Bounds, TaxStairsLevel,
    ::testing::Values(LevelCase{-5, 0, 0.15, 0}, LevelCase{0, 0, 0.15, 0}, LevelCase{43953, 0, 0.15, 0},
                      LevelCase{43953.01, 43953, 0.22, 6593}, LevelCase{87907, 43953, 0.22, 6593},
                      LevelCase{87907.5, 87907, 0.26, 16263}, LevelCase{136270, 87907, 0.26, 16263},
                      LevelCase{136270.01, 136270, 0.29, 28837}, LevelCase{1e9, 136270, 0.29, 28837}));

TEST(TaxStairs, EmptyTableWritesZerosAndAppendsNothing) {
    STRUCT_TAX_STAIRS_JURISDICTION t;
    EXPECT_TRUE(t.IsEmpty());
    double a = 7, b = 7, c = 7;
    t.CalcAlgoForSetFieldsToCalcTax(50000, a, b, c);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 0.0);
    std::list<double> l;
    t.GetIncomeThresholds(l);
    EXPECT_TRUE(l.empty());
    EXPECT_DOUBLE_EQ(t.CalcAlgoForSpouseF260S2(50000), 50000);
    EXPECT_EQ(t.GetLevel(0), nullptr);
}

TEST(TaxStairs, ThresholdsAppendInOrderAfterExistingEntries) {
    const STRUCT_TAX_STAIRS_JURISDICTION t = FourLevels();
    std::list<double> l{-1.0};
    t.GetIncomeThresholds(l);
    EXPECT_EQ(l, (std::list<double>{-1.0, 0, 43953, 87907, 136270}));
    EXPECT_EQ(t.GetLevelCount(), 4);
    ASSERT_NE(t.GetLevel(3), nullptr);
    EXPECT_EQ(t.GetLevel(3)->dRate, 0.29);
    EXPECT_EQ(t.GetLevel(4), nullptr);
    EXPECT_EQ(t.GetLevel(-1), nullptr);
}

TEST(TaxStairs, SpouseIncomeIsTaxOverFirstRateAboveTheFirstLevel) {
    const STRUCT_TAX_STAIRS_JURISDICTION t = FourLevels();
    EXPECT_DOUBLE_EQ(t.CalcAlgoForSpouseF260S2(30000), 30000);
    EXPECT_DOUBLE_EQ(t.CalcAlgoForSpouseF260S2(43953), 43953);
    // 6593 + 0.22 * 6047 = 7923.34, over 0.15
    EXPECT_NEAR(t.CalcAlgoForSpouseF260S2(50000), 7923.34 / 0.15, 1e-6);
    EXPECT_NEAR(t.CalcTax(150000), 32818.7, 1e-9);
}

TEST(TaxStairs, CopyHasItsOwnLevels) {
    STRUCT_TAX_STAIRS_JURISDICTION a = FourLevels();
    STRUCT_TAX_STAIRS_JURISDICTION b(a);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(b.GetLevelCount(), 4);
}

} // namespace
