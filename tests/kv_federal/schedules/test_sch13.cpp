// Schedule 13: the record, the insurable amount and premium, and the filing lines.
#include "kv_federal/schedules/sch13/taxdata_sch13.h"

#include "forms_test_util.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Sch13Data, RegistersTheRecordInOrder) {
    TaxData_Sch13 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH13);
    const std::vector<std::string> expected = {"fld_1",
                                               "fld_1_overwrite_notused",
                                               "fld_5355",
                                               "fld_5493",
                                               "fld_5493_overwrite_notused",
                                               "fld_5494",
                                               "fld_4",
                                               "fld_5",
                                               "fld_5478",
                                               "fld_5478_overwrite",
                                               "fld_7",
                                               "fld_8",
                                               "fld_9",
                                               "fld_10"};
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(s.fld_5355.m_bNonNegative);
    EXPECT_EQ(s.fld_5355.m_nVersion, 0x101a6u);
    EXPECT_TRUE(s.fld_5493.m_bNonNegative);
    EXPECT_EQ(s.fld_5493.m_nNetfileFlags, 1);
    EXPECT_EQ(s.fld_5493_overwrite_notused.m_nVersion, 0x101aau);
    EXPECT_TRUE(s.fld_10.m_bCalculated);
    EXPECT_EQ(s.fld_10.m_nLine, 10);
    EXPECT_EQ(s.fld_5.m_nLine, 5);
}

TEST(Sch13Data, SavesLoadsAndCopies) {
    TaxData_Sch13 s;
    forms_test::FillDistinct(s);
    s.m_dTotalSelfEmploymentIncome = 123.0;
    std::vector<BYTE> buf = forms_test::Store(s, 0x10200);
    TaxData_Sch13 t;
    forms_test::Load(t, 0x10200, buf);
    EXPECT_FALSE(t != s);
    EXPECT_DOUBLE_EQ(t.m_dTotalSelfEmploymentIncome, 0.0);
    TaxData_Sch13 c(s);
    EXPECT_FALSE(c != s);
    EXPECT_DOUBLE_EQ(c.m_dTotalSelfEmploymentIncome, 123.0);
    TaxData_Sch13 a;
    a = s;
    EXPECT_FALSE(a != s);
    EXPECT_DOUBLE_EQ(a.m_dTotalSelfEmploymentIncome, 123.0);
}

TEST(Sch13Calc, Premium) {
    struct Case {
        double total, f5355, f5493, f5494, f5478;
        double line1, line4, line7, line8, line10;
    } cases[] = {
        {30000.0, 0.0, 0.0, 0.0, 20000.0, 30000.0, 30000.0, 28600.0, 28600.0, 537.68},
        {30000.0, 0.0, 0.0, 0.0, 50000.0, 30000.0, 30000.0, 0.0, 0.0, 0.0},
        {1000.0, 2500.0, 100.0, 50.0, 0.0, 0.0, 150.0, 48600.0, 150.0, 2.82}, // a loss: line 1 is 0
        {60000.0, 0.0, 0.0, 0.0, 0.0, 60000.0, 60000.0, 48600.0, 48600.0, 913.68},
        {10000.0, -500.0, 1000.0, 2000.0, 0.0, 10500.0, 13500.0, 48600.0, 13500.0, 253.8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " " << c.f5478);
        TaxData_Sch13 s;
        s.m_dTotalSelfEmploymentIncome = c.total;
        s.fld_5355 = c.f5355;
        s.fld_5493 = c.f5493;
        s.fld_5494 = c.f5494;
        s.fld_5478 = c.f5478;
        EXPECT_EQ(s.Calculate(), 0);
        EXPECT_DOUBLE_EQ(s.fld_1.m_dValue, c.line1);
        EXPECT_DOUBLE_EQ(s.fld_4.m_dValue, c.line4);
        EXPECT_DOUBLE_EQ(s.fld_5.m_dValue, 48600.0);
        EXPECT_DOUBLE_EQ(s.fld_7.m_dValue, c.line7);
        EXPECT_DOUBLE_EQ(s.fld_8.m_dValue, c.line8);
        EXPECT_DOUBLE_EQ(s.fld_9.m_dValue, 0.0188);
        EXPECT_NEAR(s.fld_10.m_dValue, c.line10, 1e-9);
    }
    // The maximum premium is not rounded.
    TaxData_Sch13 s;
    s.m_dTotalSelfEmploymentIncome = 90000.0;
    s.Calculate();
    EXPECT_EQ(s.fld_10.m_dValue, 48600.0 * 0.0188);
}

TEST(Sch13Netfile, FilesThreeLines) {
    TaxData_Sch13 s;
    s.fld_5355 = -0.4;
    s.fld_5493 = 0.009; // not filed
    s.fld_5494 = 1500.5;
    s.fld_10 = 900.0; // never filed
    s.fld_5478 = 100.0;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*5355*-1!TIA*5494*1501!");
    EXPECT_EQ(cap.Xml(), NetfileXmlLine("5355", "-1") + NetfileXmlLine("5494", "1501"));
    EXPECT_EQ(cap.count, 2);
    ASSERT_EQ(cap.map.size(), 2u);
    EXPECT_DOUBLE_EQ(cap.map.at(5355).dValue, -1.0);
    EXPECT_EQ(cap.map.at(5494).nType, TIA_FIELD_DOLLARS);

    s.fld_5493 = 2.0;
    NetfileCapture all;
    s.WriteNetfile(0, all.param);
    EXPECT_EQ(all.Edi(), "TIA*5355*-1!TIA*5493*2!TIA*5494*1501!");
}

TEST(Sch13Validate, ReportsNothing) {
    TaxData_Sch13 s;
    s.m_dTotalSelfEmploymentIncome = 1e9;
    s.Calculate();
    CStringList messages;
    messages.AddTail("kept");
    EXPECT_EQ(s.Validate(0, messages), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_STREQ(messages.front(), "kept");
}
