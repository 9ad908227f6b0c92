#include "kv_federal/schedules/sch7/taxdata_sch7.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compared by position, so a field that is added or moved has to change here too. Counting from 0,
// fld_208 is entry 20, the index used in the copy test.
const char *const kExpectedKeys[] = {
    "fld_1",        "fld_2",
    "fld_spouse_2", "fld_2_total",
    "fld_3",        "fld_spouse_3",
    "fld_3_total",  "fld_245",
    "fld_5",        "fld_246",
    "fld_262",      "fld_8",
    "fld_9",        "fld_10",
    "fld_PRPPAmt",  "fld_After_PRPPAmt",
    "fld_b4_240",   "fld_overwrite_13",
    "fld_240",      "fld_12",
    "fld_208",      "fld_14",
    "fld_247",      "fld_259",
    "fld_263",      "fld_264",
    "fld_267",
};

// Passed to Serialize; it lies above the field versions 0x101e0 and 0x101f0 checked below.
constexpr unsigned kCurrentVersion = 0x10200;

// A form with contributions of 1000 + 500 (own, both periods), 200 + 300 (spouse), 4000 unused
// from earlier years and a deduction limit of 10000.
TaxData_Sch7 Typical() {
    TaxData_Sch7 s;
    s.fld_1 = 4000.0;
    s.fld_2 = 1000.0;
    s.fld_spouse_2 = 200.0;
    s.fld_3 = 500.0;
    s.fld_spouse_3 = 300.0;
    s.fld_10 = 10000.0;
    return s;
}

} // namespace

TEST(Sch7Data, RegistersTheRecordInOrder) {
    TaxData_Sch7 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH7);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kExpectedKeys), std::end(kExpectedKeys)));
    EXPECT_EQ(s.fld_245.m_nLine, 245);
    EXPECT_EQ(s.fld_245.m_nNetfileFlags, 1);
    EXPECT_TRUE(s.fld_245.m_bCalculated);
    EXPECT_EQ(s.fld_267.m_nVersion, 0x101f0u);
    EXPECT_EQ(s.fld_264.m_nLine, 264);
    EXPECT_EQ(s.fld_PRPPAmt.m_nVersion, 0x101e0u);
    EXPECT_EQ(s.fld_10.m_nLine, 10);
}

TEST(Sch7Data, CopiesListTheirOwnFieldsAndSaveAndLoad) {
    TaxData_Sch7 s = Typical();
    s.fld_259 = 1;
    s.Calculate01();
    TaxData_Sch7 c(s);
    ASSERT_EQ(c.GetFields().size(), s.GetFields().size());
    // The list holds pointers, so a copy must point at its own members. Pointers taken over from
    // the source would make the copy read and change the other form. Assignment is held to the
    // same rule below.
    EXPECT_EQ(c.GetFields()[20], &c.fld_208);
    EXPECT_DOUBLE_EQ(c.fld_208.m_dValue, s.fld_208.m_dValue);
    TaxData_Sch7 a;
    a = s;
    EXPECT_EQ(a.GetFields()[20], &a.fld_208);
    EXPECT_EQ(a.fld_259.m_nValue, 1);

    std::vector<BYTE> buf;
    {
        // The inner block ends the storing archive before the buffer is read.
        CArchive ar(&buf, CArchive::store);
        s.Serialize(kCurrentVersion, "", ar);
    }
    TaxData_Sch7 loaded;
    {
        CArchive ar(&buf, CArchive::load);
        loaded.Serialize(kCurrentVersion, "", ar);
    }
    EXPECT_FALSE(loaded != s);
    EXPECT_DOUBLE_EQ(loaded.fld_14.m_dValue, s.fld_14.m_dValue);
    // Half a record must raise an exception instead of passing as a loaded form.
    std::vector<BYTE> cut(buf.begin(), buf.begin() + buf.size() / 2);
    TaxData_Sch7 partial;
    CArchive ar(&cut, CArchive::load);
    EXPECT_THROW(partial.Serialize(kCurrentVersion, "", ar), CArchiveException);
}

TEST(Sch7Calc, TypicalReturn) {
    TaxData_Sch7 s = Typical();
    s.fld_246 = 600.0;
    s.fld_262 = 400.0;
    s.fld_PRPPAmt = 1500.0;
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_DOUBLE_EQ(s.fld_2_total.m_dValue, 1200.0);
    EXPECT_DOUBLE_EQ(s.fld_3_total.m_dValue, 800.0);
    EXPECT_DOUBLE_EQ(s.fld_245.m_dValue, 2000.0);
    EXPECT_DOUBLE_EQ(s.fld_5.m_dValue, 6000.0);
    EXPECT_DOUBLE_EQ(s.fld_8.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(s.fld_9.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_After_PRPPAmt.m_dValue, 8500.0);
    EXPECT_DOUBLE_EQ(s.fld_b4_240.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_12.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_208.m_dValue, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_14.m_dValue, 0.0);
}

// Covers typed entries and results alike: the entries themselves are reset to 0, not just ignored
// in the sums.
TEST(Sch7Calc, NegativeEntriesBecomeZero) {
    TaxData_Sch7 s;
    for (CFloatField *f : {&s.fld_1, &s.fld_2, &s.fld_spouse_2, &s.fld_3, &s.fld_spouse_3, &s.fld_10,
                           &s.fld_246, &s.fld_262, &s.fld_240})
        *f = -50.0;
    s.Calculate01();
    for (CFloatField *f : {&s.fld_1, &s.fld_2, &s.fld_spouse_2, &s.fld_3, &s.fld_spouse_3, &s.fld_10,
                           &s.fld_246, &s.fld_262, &s.fld_240, &s.fld_208, &s.fld_14})
        EXPECT_DOUBLE_EQ(f->m_dValue, 0.0) << f->m_strName.GetString();
}

TEST(Sch7Calc, HbpRepaymentAboveLine5LeavesNothing) {
    TaxData_Sch7 s = Typical();
    s.fld_246 = 9000.0;
    s.fld_262 = 300.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_246.m_dValue, 6000.0);
    EXPECT_DOUBLE_EQ(s.fld_262.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_9.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_208.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_14.m_dValue, 0.0);
}

TEST(Sch7Calc, LlpRepaymentIsCutToWhatTheHbpLeft) {
    TaxData_Sch7 s = Typical();
    s.fld_246 = 5000.0;
    s.fld_262 = 3000.0;
    s.Calculate01();
    // 6000 - 5000 leaves 1000 of the 3000 entered.
    EXPECT_DOUBLE_EQ(s.fld_262.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(s.fld_8.m_dValue, 6000.0);
}

// 10000 - 12000 stops at 0, so no ordinary contribution is deductible. The transfers of 700 are
// still deducted, as this limit does not apply to them, and 6000 - 700 = 5300 is carried forward.
// The employer amount stays as entered.
TEST(Sch7Calc, EmployerPrppAboveTheLimitLeavesOnlyTransfers) {
    TaxData_Sch7 s = Typical();
    s.fld_PRPPAmt = 12000.0;
    s.fld_240 = 700.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_After_PRPPAmt.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_b4_240.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_208.m_dValue, 700.0);
    EXPECT_DOUBLE_EQ(s.fld_14.m_dValue, 5300.0);
    EXPECT_DOUBLE_EQ(s.fld_PRPPAmt.m_dValue, 12000.0);
}

TEST(Sch7Calc, TransfersAboveLine9AreCut) {
    TaxData_Sch7 s = Typical();
    s.fld_240 = 8000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_240.m_dValue, 6000.0);
    EXPECT_DOUBLE_EQ(s.fld_b4_240.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_208.m_dValue, 6000.0);
}

namespace {

struct OverwriteCase {
    double typed, limit, prpp, transfers, expected;
};
class Sch7Overwrite : public ::testing::TestWithParam<OverwriteCase> {};

} // namespace

TEST_P(Sch7Overwrite, TypedLine13StaysWithinItsLimits) {
    const OverwriteCase &c = GetParam();
    TaxData_Sch7 s = Typical(); // line 9 = 6000
    s.fld_10 = c.limit;
    s.fld_PRPPAmt = c.prpp;
    s.fld_240 = c.transfers;
    s.fld_overwrite_13 = 1;
    s.fld_b4_240 = c.typed;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_b4_240.m_dValue, c.expected);
    EXPECT_DOUBLE_EQ(s.fld_12.m_dValue, c.expected + s.fld_240.m_dValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sch7Overwrite,
                         ::testing::Values(OverwriteCase{9000.0, 10000.0, 0.0, 1000.0,
                                                         5000.0}, // line 9 - transfers
                                           OverwriteCase{9000.0, 10000.0, 7000.0, 0.0, 3000.0}, // line 12
                                           OverwriteCase{-10.0, 10000.0, 0.0, 0.0, 0.0},
                                           OverwriteCase{1234.0, 10000.0, 0.0, 500.0, 1234.0}));

// The flag is not set here, so the typed 10 gives way to the calculated 6000.
TEST(Sch7Calc, OverwriteClearReplacesTypedLine13) {
    TaxData_Sch7 s = Typical();
    s.fld_b4_240 = 10.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_b4_240.m_dValue, 6000.0);
}

TEST(Sch7Calc, CarryForwardWhenTheLimitIsLow) {
    TaxData_Sch7 s = Typical();
    s.fld_10 = 2500.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_208.m_dValue, 2500.0);
    EXPECT_DOUBLE_EQ(s.fld_14.m_dValue, 3500.0);
    EXPECT_TRUE(s.ShouldBeImported());
}

TEST(Sch7Checks, CalculatedFormPassesAndInconsistentOneFails) {
    TaxData_Sch7 s = Typical();
    s.fld_246 = 8000.0;
    s.fld_240 = 9000.0;
    s.Calculate01();
    CStringList messages;
    EXPECT_EQ(s.Validate(0, messages), 0);
    EXPECT_EQ(messages.GetCount(), 0);

    // Changed after the calculation, and not calculated again, since that would make the form
    // consistent. Both excesses are 0.009, which is already reported.
    s.fld_240 = 100.0;
    s.fld_208 = 99.991;
    s.fld_5 = 50.0;
    s.fld_8 = 50.009;
    EXPECT_EQ(s.Validate(0, messages), 2);
    ASSERT_EQ(messages.GetCount(), 2);
    EXPECT_STREQ(messages.front(), "Field 240 cannot be greater than field 208 in Schedule 7.");
    EXPECT_STREQ(messages.back(), "Filed 246 plus Field 262 cannot exceed line 5.");

    CStringList none;
    // An excess of 0.008 on both checks is still tolerated.
    s.fld_208 = 99.992;
    s.fld_8 = 50.008;
    EXPECT_EQ(s.Validate(0, none), 0);
}

TEST(Sch7Filing, WritesTheNineLinesInOrder) {
    TaxData_Sch7 s;
    s.fld_245 = 1500.5;
    s.fld_246 = 100.0;
    s.fld_262 = 0.009; // not filed
    s.fld_240 = 49.49;
    s.fld_247 = 2000.0;
    s.fld_259 = 1;
    s.fld_263 = 300.0;
    s.fld_264 = 0;
    s.fld_267 = 0.3;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(),
              "TIA*245*1501!TIA*246*100!TIA*240*49!TIA*247*2000!TIA*259**1!TIA*263*300!TIA*267*1!");
    EXPECT_EQ(cap.Xml(), NetfileXmlLine("245", "1501") + NetfileXmlLine("246", "100") +
                             NetfileXmlLine("240", "49") + NetfileXmlLine("247", "2000") +
                             NetfileXmlLine("259", "1") + NetfileXmlLine("263", "300") +
                             NetfileXmlLine("267", "1"));
    EXPECT_EQ(cap.count, 7);
    ASSERT_EQ(cap.map.count(259), 1u);
    EXPECT_EQ(cap.map[259].nType, TIA_FIELD_INTEGER);
    EXPECT_EQ(cap.map[259].nValue, 1);
    EXPECT_EQ(cap.map[245].nType, TIA_FIELD_DOLLARS);
    // The map takes the rounded 1501, not the 1500.5 in the field.
    EXPECT_DOUBLE_EQ(cap.map[245].dValue, 1501.0);
    EXPECT_EQ(cap.map.count(262), 0u);
    EXPECT_EQ(cap.map.count(264), 0u);
    EXPECT_EQ(cap.map.count(208), 0u);
}

TEST(Sch7Filing, ClosedStreamsStillMapAndCount) {
    TaxData_Sch7 s;
    // A small negative amount moves away from zero to -1, just as 0.3 is filed as 1.
    s.fld_267 = -0.3;
    s.fld_264 = 1;
    NetfileCapture cap(false);
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 2);
    EXPECT_DOUBLE_EQ(cap.map[267].dValue, -1.0);
    EXPECT_EQ(cap.map[264].nValue, 1);
}

TEST(Sch7YearChange, UnusedContributionsBecomeLine1) {
    TaxData_Sch7 s;
    s.fld_14 = 0.0089;
    EXPECT_FALSE(s.ShouldBeImported());
    s.fld_14 = 0.009;
    EXPECT_TRUE(s.ShouldBeImported());

    s.fld_1 = 10.0;
    s.fld_14 = 3500.0;
    s.fld_247 = 100.0;
    s.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s.fld_1.m_dValue, 3500.0);
    EXPECT_DOUBLE_EQ(s.fld_247.m_dValue, 0.0);

    TaxData_Sch7 t;
    t.fld_1 = 10.0;
    t.fld_14 = 3500.0;
    t.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(t.fld_1.m_dValue, t.fld_1.m_dDefault); // as the base's year change left it
}

// The call returns 0 and leaves the form equal to the copy taken before it, whatever its two
// amounts suggest.
TEST(Sch7Data, RepaymentAdjustmentChangesNothing) {
    TaxData_Sch7 s = Typical();
    TaxData_Sch7 before(s);
    EXPECT_EQ(s.adjustHBPLLPRepayment(100.0, 200.0), 0);
    EXPECT_FALSE(s != before);
}
