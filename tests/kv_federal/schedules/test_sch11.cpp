#include "kv_federal/schedules/sch11/taxdata_sch11.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char *const kExpectedKeys[] = {
    "fld_1",
    "fld_2",
    "fld_ColB_Edu_Month",
    "fld_ColB_Edu",
    "fld_ColB_Txt_Month",
    "fld_ColB_Txt",
    "fld_321",
    "fld_ColC_Edu_Month",
    "fld_ColC_Edu",
    "fld_ColC_Txt_Month",
    "fld_ColC_Txt",
    "fld_322",
    "fld_5",
    "fld_6",
    "fld_7",
    "fld_8",
    "fld_9",
    "fld_10",
    "fld_11",
    "fld_12",
    "fld_educlaim_amt",
    "fld_14",
    "fld_educlaim_amt_1",
    "fld_total_unused",
    "fld_max_amt",
    "fld_18",
    "fld_19",
    "fld_transferamt",
    "fld_carryforward",
};

constexpr unsigned kCurrentVersion = 0x10200;

} // namespace

TEST(Sch11Data, RegistersTheRecordInOrder) {
    TaxData_Sch11 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH11);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kExpectedKeys), std::end(kExpectedKeys)));
    EXPECT_EQ(s.fld_2.m_nLine, 320);
    EXPECT_EQ(s.fld_2.m_nNetfileFlags, 1);
    EXPECT_EQ(s.fld_transferamt.m_nLine, 327);
    EXPECT_EQ(s.fld_transferamt.m_nVersion, 0x1004au);
    EXPECT_TRUE(s.fld_carryforward.m_bCalculated);
    EXPECT_FALSE(s.fld_ColB_Txt_Month.m_bCalculated);
}

TEST(Sch11Data, CopiesListTheirOwnFieldsAndSaveAndLoad) {
    TaxData_Sch11 s;
    s.fld_2 = 3000.0;
    s.fld_ColC_Edu_Month = 8.0;
    s.fld_7 = 50000.0;
    s.Calculate01();
    TaxData_Sch11 c(s);
    ASSERT_EQ(c.GetFields().size(), s.GetFields().size());
    EXPECT_EQ(c.GetFields()[20], &c.fld_educlaim_amt);
    TaxData_Sch11 a;
    a = s;
    EXPECT_EQ(a.GetFields()[20], &a.fld_educlaim_amt);
    EXPECT_DOUBLE_EQ(a.fld_educlaim_amt.m_dValue, s.fld_educlaim_amt.m_dValue);

    std::vector<BYTE> buf;
    {
        CArchive ar(&buf, CArchive::store);
        s.Serialize(kCurrentVersion, "", ar);
    }
    TaxData_Sch11 loaded;
    {
        CArchive ar(&buf, CArchive::load);
        loaded.Serialize(kCurrentVersion, "", ar);
    }
    EXPECT_FALSE(loaded != s);
    std::vector<BYTE> cut(buf.begin(), buf.end() - 3);
    TaxData_Sch11 partial;
    CArchive ar(&cut, CArchive::load);
    EXPECT_THROW(partial.Serialize(kCurrentVersion, "", ar), CArchiveException);
}

TEST(Sch11Calc, FullTimeStudentWithRoomForEverything) {
    TaxData_Sch11 s;
    s.fld_1 = 1000.0;
    s.fld_2 = 5000.0;
    s.fld_ColC_Edu_Month = 8.0;
    s.fld_7 = 20000.0;
    s.fld_8 = 11000.0;
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Txt_Month.m_dValue, 8.0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Edu.m_dValue, 3200.0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Txt.m_dValue, 520.0);
    EXPECT_DOUBLE_EQ(s.fld_322.m_dValue, 3720.0);
    EXPECT_DOUBLE_EQ(s.fld_5.m_dValue, 8720.0);
    EXPECT_DOUBLE_EQ(s.fld_6.m_dValue, 9720.0);
    EXPECT_DOUBLE_EQ(s.fld_9.m_dValue, 9000.0);
    EXPECT_DOUBLE_EQ(s.fld_10.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(s.fld_11.m_dValue, 8000.0);
    EXPECT_DOUBLE_EQ(s.fld_12.m_dValue, 8000.0);
    EXPECT_DOUBLE_EQ(s.fld_educlaim_amt.m_dValue, 9000.0);
    EXPECT_DOUBLE_EQ(s.fld_14.m_dValue, 9720.0);
    EXPECT_DOUBLE_EQ(s.fld_educlaim_amt_1.m_dValue, 9000.0);
    EXPECT_DOUBLE_EQ(s.fld_total_unused.m_dValue, 720.0);
    EXPECT_DOUBLE_EQ(s.fld_max_amt.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_18.m_dValue, 8000.0);
    EXPECT_DOUBLE_EQ(s.fld_19.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_carryforward.m_dValue, 720.0);
}

TEST(Sch11Calc, NegativeEntriesAndMonthsBecomeZeroAndMonthsAreCapped) {
    TaxData_Sch11 s;
    s.fld_1 = -5.0;
    s.fld_2 = -6.0;
    s.fld_ColB_Edu_Month = -1.0;
    s.fld_ColC_Edu_Month = 13.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_1.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_2.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_ColB_Edu_Month.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Edu_Month.m_dValue, 12.0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Edu.m_dValue, 4800.0);
}

TEST(Sch11Calc, FractionalMonthsAndTextbookMonthsFollowTheEducationMonths) {
    TaxData_Sch11 s;
    s.fld_ColB_Edu_Month = 2.5;
    s.fld_ColB_Txt_Month = 9.0; // e.g. as loaded
    s.fld_ColC_Txt_Month = 4.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_ColB_Txt_Month.m_dValue, 2.5);
    EXPECT_DOUBLE_EQ(s.fld_ColB_Edu.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(s.fld_ColB_Txt.m_dValue, 50.0);
    EXPECT_DOUBLE_EQ(s.fld_321.m_dValue, 350.0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Txt_Month.m_dValue, 0.0);
}

TEST(Sch11Calc, NoRoomClaimsNothingAndKeepsEverythingUnused) {
    TaxData_Sch11 s;
    s.fld_1 = 700.0;
    s.fld_2 = 2000.0;
    s.fld_7 = 10000.0;
    s.fld_8 = 10000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_9.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_educlaim_amt.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_total_unused.m_dValue, 2700.0);
    EXPECT_DOUBLE_EQ(s.fld_carryforward.m_dValue, 2700.0);
}

namespace {

struct TransferCase {
    double typed, expected;
};
class Sch11Transfer : public ::testing::TestWithParam<TransferCase> {};

} // namespace

TEST_P(Sch11Transfer, IsCutToTheMaximumTransferable) {
    TaxData_Sch11 s;
    s.fld_2 = 6000.0; // 2014 amounts of 6000, nothing claimed
    s.fld_transferamt = GetParam().typed;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_19.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_transferamt.m_dValue, GetParam().expected);
    EXPECT_DOUBLE_EQ(s.fld_carryforward.m_dValue, 6000.0 - GetParam().expected);
    EXPECT_GE(s.fld_carryforward.m_dValue, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sch11Transfer,
                         ::testing::Values(TransferCase{7000.0, 5000.0}, TransferCase{-10.0, 0.0},
                                           TransferCase{1200.0, 1200.0}));

TEST(Sch11Calc, TransferAfterAPartialClaim) {
    TaxData_Sch11 s;
    s.fld_2 = 4000.0;
    s.fld_7 = 1500.0;
    s.fld_transferamt = 4000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_educlaim_amt.m_dValue, 1500.0);
    EXPECT_DOUBLE_EQ(s.fld_19.m_dValue, 2500.0);
    EXPECT_DOUBLE_EQ(s.fld_transferamt.m_dValue, 2500.0);
    EXPECT_DOUBLE_EQ(s.fld_carryforward.m_dValue, 0.0);
}

TEST(Sch11Checks, MonthTotalsAboveTwelve) {
    TaxData_Sch11 s;
    s.fld_ColB_Edu_Month = 8.0;
    s.fld_ColC_Edu_Month = 5.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_ColB_Edu_Month.m_dValue, 8.0);
    EXPECT_DOUBLE_EQ(s.fld_ColC_Edu_Month.m_dValue, 5.0);
    CStringList messages;
    EXPECT_EQ(s.Validate(0, messages), 2);
    ASSERT_EQ(messages.GetCount(), 2);
    EXPECT_STREQ(messages.front(),
                 "Total number of months for education amount in Schedule 11 cannot be greater than 12.");
    EXPECT_STREQ(messages.back(),
                 "Total number of months for textbook amount in Schedule 11 cannot be greater than 12.");

    s.fld_ColB_Edu_Month = 7.005;
    s.Calculate01();
    CStringList none;
    EXPECT_EQ(s.Validate(0, none), 0);
    EXPECT_TRUE(none.empty());
}

TEST(Sch11Filing, WritesFourLines) {
    TaxData_Sch11 s;
    s.fld_2 = 0.3;
    s.fld_321 = 350.0;
    s.fld_322 = 0.009; // not filed
    s.fld_transferamt = 2500.5;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*320*1!TIA*321*350!TIA*327*2501!");
    EXPECT_EQ(cap.Xml(),
              NetfileXmlLine("320", "1") + NetfileXmlLine("321", "350") + NetfileXmlLine("327", "2501"));
    EXPECT_EQ(cap.count, 3);
    EXPECT_DOUBLE_EQ(cap.map[320].dValue, 1.0);
    EXPECT_EQ(cap.map[320].nType, TIA_FIELD_DOLLARS);
    EXPECT_EQ(cap.map.count(322), 0u);
    EXPECT_EQ(cap.map.count(323), 0u);
}

TEST(Sch11YearChange, CarryForwardBecomesLine1) {
    TaxData_Sch11 s;
    s.fld_carryforward = 0.0089;
    EXPECT_FALSE(s.ShouldBeImported());
    s.fld_carryforward = 0.009;
    EXPECT_TRUE(s.ShouldBeImported());
    s.fld_carryforward = 2700.0;
    s.fld_2 = 100.0;
    s.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s.fld_1.m_dValue, 2700.0);
    EXPECT_DOUBLE_EQ(s.fld_2.m_dValue, 0.0);

    TaxData_Sch11 t;
    t.fld_1 = 55.0;
    t.fld_carryforward = 2700.0;
    t.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(t.fld_1.m_dValue, t.fld_1.m_dDefault);
}
