#include "kv_federal/business/cca/cca_class_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

struct ExpectedClass {
    int position;
    double dClass;
    double dRate;
};

// The class table as printed, one row per position, kept apart from the library's own table.
const ExpectedClass kExpected[] = {
#include "cca_class_rates_expected.inc"
};

} // namespace

TEST(CCAClassTable, EveryClassInOrderWithItsRate) {
    ASSERT_EQ(std::size(kExpected), CCA_CLASS_TABLE_ROWS);
    for (size_t i = 0; i < CCA_CLASS_TABLE_ROWS; ++i) {
        SCOPED_TRACE(kExpected[i].dClass);
        EXPECT_EQ(kExpected[i].position, static_cast<int>(i + 1));
        EXPECT_DOUBLE_EQ(g_CCAClassRates[i].dClass, kExpected[i].dClass);
        EXPECT_DOUBLE_EQ(g_CCAClassRates[i].dRate, kExpected[i].dRate);

        EXPECT_DOUBLE_EQ(FindCCARateInTable(kExpected[i].dClass), kExpected[i].dRate);
        double rate = -7.0;
        const bool hasRate = kExpected[i].dRate != 0.0;
        EXPECT_EQ(GetCCARateByClass(kExpected[i].dClass, rate), hasRate);
        EXPECT_DOUBLE_EQ(rate, hasRate ? kExpected[i].dRate : -7.0);
        EXPECT_EQ(IsSubjectToHalfYearRule(kExpected[i].dClass), kExpected[i].dClass != 52.0);
    }
}

TEST(CCAClassTable, ShapeOfTheTable) {
    std::set<double> zero, hundred;
    for (const CCAClassRate &row : g_CCAClassRates) {
        EXPECT_LE(row.dRate, 100.0);
        if (row.dRate == 0.0)
            zero.insert(row.dClass);
        if (row.dRate == 100.0)
            hundred.insert(row.dClass);
    }
    EXPECT_EQ(zero, (std::set<double>{13, 14, 15, 20, 21, 24, 27, 29, 34, 36}));
    EXPECT_EQ(hundred, (std::set<double>{12, 23, 25, 52}));
    // 43.1 stands after 45.
    EXPECT_DOUBLE_EQ(g_CCAClassRates[45].dClass, 45.0);
    EXPECT_DOUBLE_EQ(g_CCAClassRates[46].dClass, 43.1);
}

TEST(CCAClassTable, LookupTolerance) {
    struct Case {
        double dClass;
        double dFound;
    };
    const Case cases[] = {
        {10.0, 30}, {10.1, 30}, {43.0, 30}, {43.1, 30}, {1.005, 4},    {0.992, 4},
        {1.01, 0},  {10.05, 0}, {47, 0},    {48, 0},    {49, 0},       {51, 0},
        {53, 0},    {0, 0},     {-1, 0},    {13, 0},    {52.005, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dClass);
        EXPECT_DOUBLE_EQ(FindCCARateInTable(c.dClass), c.dFound);
        double rate = 20.0;
        EXPECT_EQ(GetCCARateByClass(c.dClass, rate), c.dFound != 0.0);
        EXPECT_DOUBLE_EQ(rate, c.dFound != 0.0 ? c.dFound : 20.0);
    }
}

TEST(CCAClassTable, TableRateReplacesTheTypedRate) {
    double rate = 35.0;
    EXPECT_TRUE(GetCCARateByClass(8.0, rate));
    EXPECT_DOUBLE_EQ(rate, 20.0);
}

TEST(CCAClassTable, HalfYearRuleExemptsClass52Only) {
    EXPECT_FALSE(IsSubjectToHalfYearRule(52.0));
    EXPECT_FALSE(IsSubjectToHalfYearRule(52.005));
    EXPECT_FALSE(IsSubjectToHalfYearRule(51.995));
    EXPECT_TRUE(IsSubjectToHalfYearRule(51.99));
    EXPECT_TRUE(IsSubjectToHalfYearRule(52.01));
    EXPECT_TRUE(IsSubjectToHalfYearRule(47.0));
    EXPECT_TRUE(IsSubjectToHalfYearRule(0.0));
}

namespace {

void ExpectBlankRow(const CCCAClassTable &row, unsigned version) {
    EXPECT_EQ(row.fld_class.GetValue(), CString(""));
    EXPECT_EQ(row.fld_class.m_nMaxLength, 10);
    EXPECT_EQ(row.fld_class.m_nVersion, version);
    const CFloatField *amounts[] = {&row.fld_ucc_start, &row.fld_additions,    &row.fld_dispositions,
                                    &row.fld_ucc_after, &row.fld_halfyear_adj, &row.fld_base,
                                    &row.fld_rate,      &row.fld_cca,          &row.fld_ucc_end};
    for (const CFloatField *f : amounts) {
        EXPECT_EQ(f->GetValue(), 0.0);
        EXPECT_EQ(f->m_dDefault, 0.0);
        EXPECT_EQ(f->m_nLine, 0);
        EXPECT_FALSE(f->m_bCalculated);
        EXPECT_EQ(f->m_eAttr, FIELD_ATTR_NORMAL);
        EXPECT_EQ(f->m_nVersion, version);
        EXPECT_TRUE(f->m_strName.IsEmpty());
    }
}

} // namespace

TEST(CCCAClassTable, NewRowsAreBlankWithTheirVersion) {
    ExpectBlankRow(CCCAClassTable(), 0x10000);
    ExpectBlankRow(CCCAClassTable(0x101c6), 0x101c6);

    std::unique_ptr<CCCAClassTable[]> rows(new CCCAClassTable[3]);
    for (int i = 0; i < 3; ++i)
        ExpectBlankRow(rows[i], 0x10000);

    // Destroyed through the row type's virtual destructor.
    std::unique_ptr<CCCAClassTable> one = std::make_unique<CCCAClassTable>(0x10184);
    ExpectBlankRow(*one, 0x10184);
}
