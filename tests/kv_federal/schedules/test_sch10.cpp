#include "kv_federal/schedules/sch10/taxdata_sch10.h"

#include "forms_test_util.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Sch10, SevenFieldsRegisteredInFileOrder) {
    CTaxData_Schedule_10 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH10);
    const char *keys[] = {"fld_1", "fld_2", "fld_5", "fld_6", "fld_7_a", "fld_7", "fld_8"};
    ASSERT_EQ(s.m_vFields.size(), std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(std::string(s.m_vFields[i]->m_strName.GetString()), keys[i]);
    for (const CFloatField *f : {&s.m_fldLine1Base, &s.fld_1, &s.fld_2, &s.m_fldLine3, &s.m_fldLine4,
                                 &s.fld_5, &s.fld_6, &s.fld_7_a, &s.fld_7, &s.fld_8}) {
        EXPECT_TRUE(f->m_bNonNegative);
        EXPECT_TRUE(f->m_bCalculated);
        EXPECT_EQ(f->m_nLine, 0);
        EXPECT_EQ(f->m_nNetfileFlags, 0);
        EXPECT_EQ(f->m_nVersion, 0x10000u);
        EXPECT_DOUBLE_EQ(f->m_dValue, 0.0);
    }
    EXPECT_EQ(s.FindField("m_fldLine1Base"), nullptr);
}

struct Case {
    const char *name;
    double base, line3, line4, line6;
    double l1, l2, l5, l7a, l7, l8;
};

class Sch10Calc : public ::testing::TestWithParam<Case> {};

TEST_P(Sch10Calc, Lines) {
    const Case &c = GetParam();
    CTaxData_Schedule_10 s;
    s.m_fldLine1Base = c.base;
    s.m_fldLine3 = c.line3;
    s.m_fldLine4 = c.line4;
    s.fld_6 = c.line6;
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_DOUBLE_EQ(s.fld_1, c.l1);
    EXPECT_DOUBLE_EQ(s.fld_2, c.l2);
    EXPECT_DOUBLE_EQ(s.fld_5, c.l5);
    EXPECT_DOUBLE_EQ(s.fld_7_a, c.l7a);
    EXPECT_DOUBLE_EQ(s.fld_7, c.l7);
    EXPECT_DOUBLE_EQ(s.fld_8, c.l8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sch10Calc,
    ::testing::Values(Case{"Base1000", 1000, 0, 0, 0, 250, 250, 0, 0, 0, 250},
                      Case{"Base4000Capped", 4000, 0, 0, 0, 1000, 507, 0, 0, 0, 507},
                      Case{"ExactlyAtCap", 2028, 0, 0, 0, 507, 507, 0, 0, 0, 507},
                      Case{"Line5BelowLine6", 1000, 100, 200, 1000, 250, 250, 300, 0, 0, 250},
                      Case{"ReductionExceedsCap", 4000, 30000, 5000, 20000, 1000, 507, 35000, 15000, 750, 0},
                      Case{"PartialReduction", 1000, 3000, 1000, 2000, 250, 250, 4000, 2000, 100, 150}),
    [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

TEST(Sch10, CopyAndAssignmentTakeTheInputsToo) {
    CTaxData_Schedule_10 s;
    s.m_fldLine1Base = 4000;
    s.m_fldLine3 = 30000;
    s.m_fldLine4 = 5000;
    s.fld_6 = 20000;
    s.Calculate01();

    CTaxData_Schedule_10 copy(s);
    ASSERT_EQ(copy.m_vFields.size(), 7u);
    EXPECT_EQ(copy.m_vFields[0], &copy.fld_1);
    EXPECT_DOUBLE_EQ(copy.m_fldLine1Base, 4000);
    EXPECT_DOUBLE_EQ(copy.m_fldLine3, 30000);
    EXPECT_DOUBLE_EQ(copy.m_fldLine4, 5000);
    EXPECT_DOUBLE_EQ(copy.fld_7, 750);

    CTaxData_Schedule_10 assigned;
    CTaxData_Schedule_10 &ret = (assigned = s);
    EXPECT_EQ(&ret, &assigned);
    EXPECT_DOUBLE_EQ(assigned.m_fldLine4, 5000);
    EXPECT_DOUBLE_EQ(assigned.fld_7_a, 15000);
    EXPECT_EQ(assigned.m_vFields[6], &assigned.fld_8);
}

TEST(Sch10, LoadRestoresTheSavedFieldsOnly) {
    CTaxData_Schedule_10 s;
    s.m_fldLine1Base = 1000;
    s.m_fldLine3 = 3000;
    s.m_fldLine4 = 1000;
    s.fld_6 = 2000;
    s.Calculate01();
    std::vector<BYTE> buf = forms_test::Store(s, 0x10200);
    EXPECT_EQ(buf.size(), 7 * sizeof(double));

    CTaxData_Schedule_10 loaded;
    forms_test::Load(loaded, 0x10200, buf);
    EXPECT_DOUBLE_EQ(loaded.fld_1, 250);
    EXPECT_DOUBLE_EQ(loaded.fld_2, 250);
    EXPECT_DOUBLE_EQ(loaded.fld_5, 4000);
    EXPECT_DOUBLE_EQ(loaded.fld_6, 2000);
    EXPECT_DOUBLE_EQ(loaded.fld_7_a, 2000);
    EXPECT_DOUBLE_EQ(loaded.fld_7, 100);
    EXPECT_DOUBLE_EQ(loaded.fld_8, 150);
    EXPECT_DOUBLE_EQ(loaded.m_fldLine1Base, 0);
    EXPECT_DOUBLE_EQ(loaded.m_fldLine3, 0);
    EXPECT_DOUBLE_EQ(loaded.m_fldLine4, 0);
}

TEST(Sch10, FilesNothing) {
    CTaxData_Schedule_10 s;
    s.m_fldLine1Base = 1000;
    s.Calculate01();
    NetfileCapture cap;
    cap.count = 3;
    s.WriteNetfile(1, cap.param);
    EXPECT_EQ(cap.Edi(), "");
    EXPECT_EQ(cap.Xml(), "");
    EXPECT_EQ(cap.count, 3);
    EXPECT_TRUE(cap.map.empty());
}

} // namespace
