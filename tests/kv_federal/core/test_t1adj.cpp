#include "kv_federal/core/t1adj/taxdata_t1adj.h"

#include "forms_test_util.h"

#include <gtest/gtest.h>

#include <string>

using namespace forms_test;

namespace {

std::vector<std::string> ExpectedKeys() {
    std::vector<std::string> keys = {
        "fld_SIN",    "fld_year",         "fld_name",           "fld_bSameAddr",      "fld_addr_1",
        "fld_addr_2", "fld_PreparerName", "fld_PreparerAddr_1", "fld_PreparerAddr_2", "fld_T1013Before"};
    for (int n = 1; n <= 6; ++n)
        for (const char *stem : {"fld_linenum_", "fld_linename_", "fld_previousamt_", "fld_diffsign_",
                                 "fld_diffamt_", "fld_revisedamt_"})
            keys.push_back(stem + std::to_string(n));
    for (const char *k :
         {"fld_explain_1", "fld_explain_2", "fld_explain_3", "fld_date", "fld_homephone", "fld_busiphone"})
        keys.push_back(k);
    return keys;
}

struct RowFields {
    CFloatField *previous;
    CStringField *sign;
    CFloatField *change;
    CFloatField *revised;
};

RowFields Row(CTaxData_T1ADJ &adj, int n) {
    auto f = [&](const char *stem) { return adj.FindField((stem + std::to_string(n)).c_str()); };
    return {static_cast<CFloatField *>(f("fld_previousamt_")),
            static_cast<CStringField *>(f("fld_diffsign_")), static_cast<CFloatField *>(f("fld_diffamt_")),
            static_cast<CFloatField *>(f("fld_revisedamt_"))};
}

} // namespace

TEST(T1ADJ, FieldsAreRegisteredInFileOrderInEveryVersion) {
    CTaxData_T1ADJ adj;
    EXPECT_EQ(adj.m_wFormType, FORMTYPE_T1ADJ);
    const std::vector<std::string> keys = ExpectedKeys();
    ASSERT_EQ(adj.m_vFields.size(), keys.size());
    ASSERT_EQ(keys.size(), 52u);
    for (size_t i = 0; i < keys.size(); ++i) {
        const CField *f = adj.m_vFields[i];
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(f->m_strName.str(), keys[i]);
        EXPECT_EQ(f->m_nLine, 0);
        EXPECT_TRUE(f->ExistsInVersion(0x10000));
        EXPECT_EQ(f->m_nLastVersion, FIELD_VERSION_LAST);
        if (f->GetKind() == FIELDKIND_FLOAT) {
            EXPECT_EQ(f->m_nVersion, 0x10000u);
            EXPECT_FALSE(f->m_bNonNegative);
            EXPECT_FALSE(f->m_bCalculated);
        } else {
            EXPECT_EQ(f->m_nVersion, FIELD_VERSION_ANY);
        }
    }
    EXPECT_EQ(adj.fld_bSameAddr.GetKind(), FIELDKIND_INT);
    EXPECT_EQ(adj.fld_date.GetKind(), FIELDKIND_DATE);
    EXPECT_EQ(adj.fld_diffsign_3.m_nMaxLength, 2);
    EXPECT_EQ(adj.fld_explain_2.m_nMaxLength, 180);
    EXPECT_EQ(adj.fld_name.m_nMaxLength, 160);
    EXPECT_EQ(adj.fld_SIN.m_nMaxLength, 20);
    EXPECT_EQ(adj.fld_year.m_nMaxLength, 10);
    EXPECT_STREQ(adj.fld_homephone.m_strValue, "(000)-0000000");
    EXPECT_STREQ(adj.fld_busiphone.m_strValue, "(000)-0000000");
    EXPECT_EQ(adj.fld_bSameAddr.m_nValue, 0);
    EXPECT_EQ(adj.fld_T1013Before.m_nValue, 0);
}

TEST(T1ADJ, ChangeAndSignOfEachRevisedLine) {
    struct Case {
        double previous, revised;
        const char *sign;
        double change;
    } cases[] = {
        {1000.00, 1250.50, "+", 250.50},
        {1000, 400, "-", 600},
        {100, 100.005, "", 0},
        {0, -0.009, "-", 0.009},
        {0, -0.0089, "", 0},
        {0, 0.009, "+", 0.009},
        {0, 0.0089, "", 0},
        {0, 0, "", 0},
        {-500, -200, "+", 300},
        {-200, -500, "-", 300},
        {250, -250, "-", 500},
    };
    // Each case runs in every one of the six rows, the other rows holding a fixed change.
    for (int n = 1; n <= 6; ++n) {
        for (const Case &c : cases) {
            SCOPED_TRACE("row " + std::to_string(n) + ": " + std::to_string(c.previous) + " -> " +
                         std::to_string(c.revised));
            CTaxData_T1ADJ adj;
            for (int m = 1; m <= 6; ++m) {
                RowFields r = Row(adj, m);
                *r.previous = 10.0;
                *r.revised = 12.0;
                *r.sign = "?";
                *r.change = -1.0;
            }
            RowFields r = Row(adj, n);
            *r.previous = c.previous;
            *r.revised = c.revised;
            EXPECT_EQ(adj.Calculate01(), 0);
            EXPECT_STREQ(r.sign->m_strValue, c.sign);
            EXPECT_NEAR(r.change->m_dValue, c.change, 1e-9);
            EXPECT_GE(r.change->m_dValue, 0.0);
            EXPECT_EQ(r.previous->m_dValue, c.previous);
            EXPECT_EQ(r.revised->m_dValue, c.revised);
            for (int m = 1; m <= 6; ++m) {
                if (m == n)
                    continue;
                RowFields o = Row(adj, m);
                EXPECT_STREQ(o.sign->m_strValue, "+");
                EXPECT_DOUBLE_EQ(o.change->m_dValue, 2.0);
            }
        }
    }
}

TEST(T1ADJ, ChangeIsRecomputedFromTheAmountsNotAccumulated) {
    CTaxData_T1ADJ adj;
    adj.fld_previousamt_2 = 100.0;
    adj.fld_revisedamt_2 = 40.0;
    adj.Calculate01();
    adj.Calculate01();
    EXPECT_STREQ(adj.fld_diffsign_2.m_strValue, "-");
    EXPECT_DOUBLE_EQ(adj.fld_diffamt_2.m_dValue, 60.0);
    adj.fld_revisedamt_2 = 100.0;
    adj.Calculate01();
    EXPECT_STREQ(adj.fld_diffsign_2.m_strValue, "");
    EXPECT_EQ(adj.fld_diffamt_2.m_dValue, 0.0);
}

TEST(T1ADJ, CopyAndAssignmentCopyAll52Fields) {
    CTaxData_T1ADJ source;
    FillDistinct(source);
    source.fld_previousamt_1 = 1000;
    source.fld_revisedamt_1 = 400;
    source.Calculate01();
    ASSERT_STREQ(source.fld_diffsign_1.m_strValue, "-");

    CTaxData_T1ADJ copy(source);
    CTaxData_T1ADJ assigned;
    assigned = source;
    for (CTaxData_T1ADJ *dest : {&copy, &assigned}) {
        ASSERT_EQ(dest->m_vFields.size(), 52u);
        for (size_t i = 0; i < 52; ++i) {
            EXPECT_TRUE(dest->m_vFields[i]->SameValue(*source.m_vFields[i]))
                << source.m_vFields[i]->m_strName;
            EXPECT_NE(dest->m_vFields[i], source.m_vFields[i]);
        }
        EXPECT_STREQ(dest->fld_diffsign_1.m_strValue, "-");
        EXPECT_DOUBLE_EQ(dest->fld_diffamt_1.m_dValue, 600.0);
        EXPECT_EQ(Store(*dest, 0x10000), Store(source, 0x10000));
    }
}

TEST(T1ADJ, SaveAndLoad) {
    CTaxData_T1ADJ source;
    FillDistinct(source);
    std::vector<BYTE> buf = Store(source, 0x10000);
    CTaxData_T1ADJ loaded;
    Load(loaded, 0x10000, buf);
    for (size_t i = 0; i < 52; ++i)
        EXPECT_TRUE(loaded.m_vFields[i]->SameValue(*source.m_vFields[i])) << source.m_vFields[i]->m_strName;
}

TEST(T1ADJ, FilesNothing) {
    CTaxData_T1ADJ adj;
    FillDistinct(adj);
    CapturedRun run;
    adj.WriteNetfile(1, run.param);
    EXPECT_EQ(run.Edi(), "");
    EXPECT_EQ(run.count, 0);
    EXPECT_TRUE(run.map.empty());
}
