#include "forms_test_util.h"
#include "kv_federal/schedules/sch4/taxdata_sch4.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char *const kExpectedKeys[] = {
    "fld_noneligible_dividend_1",
    "fld_noneligible_dividend_specify_1",
    "fld_noneligible_dividend_2",
    "fld_noneligible_dividend_specify_2",
    "fld_noneligible_dividend_3",
    "fld_noneligible_dividend_specify_3",
    "fld_noneligible_dividend_4",
    "fld_noneligible_dividend_specify_4",
    "fld_noneligible_dividend_5",
    "fld_noneligible_dividend_specify_5",
    "fld_noneligible_dividend_6",
    "fld_noneligible_dividend_specify_6",
    "fld_Line180",
    "fld_dividend_1",
    "fld_dividend_specify_1",
    "fld_dividend_2",
    "fld_dividend_specify_2",
    "fld_dividend_3",
    "fld_dividend_specify_3",
    "fld_dividend_4",
    "fld_dividend_specify_4",
    "fld_dividend_5",
    "fld_dividend_specify_5",
    "fld_dividend_6",
    "fld_dividend_specify_6",
    "fld_dividend_7",
    "fld_dividend_specify_7",
    "fld_dividend_8",
    "fld_dividend_specify_8",
    "fld_dividend_9",
    "fld_dividend_specify_9",
    "fld_dividend_10",
    "fld_dividend_specify_10",
    "fld_dividend_fromT5Invisible",
    "fld_dividend_11",
    "fld_dividend_specify_11",
    "fld_dividend_other",
    "fld_dividend_specify_other",
    "fld_dividend",
    "fld_2_1",
    "fld_2_2",
    "fld_2_3",
    "fld_2_4",
    "fld_interest_jointacct",
    "fld_interest_spec_1",
    "fld_interest_1",
    "fld_interest_otherslip_spec",
    "fld_interest_otherslip",
    "fld_interest_spec_2",
    "fld_interest_2",
    "fld_ws_9909_2",
    "fld_ws_9910_2",
    "fld_ws_9911_2",
    "fld_ws_9912_2",
    "fld_interest_spec_3",
    "fld_interest_3",
    "fld_interest_spec_4",
    "fld_interest_4",
    "fld_foreign_source",
    "fld_foreginsource_fromslip",
    "fld_foreginsource_other",
    "fld_foreign_source_specify_3",
    "fld_interest",
    "fld_5354",
    "fld_6784",
    "fld_partnership_1_notused",
    "fld_partnership_specify_1_notused",
    "fld_partnership_2_notused",
    "fld_partnership_specify_2_notused",
    "fld_partnership_3_notused",
    "fld_partnership_specify_3_notused",
    "fld_partnership_4_notused",
    "fld_partnership_specify_4_notused",
    "fld_partnership_notused",
    "fld_122_6784_notused",
    "fld_122_6765_notused",
    "fld_122_5354_notused",
    "fld_review_122_notused",
    "fld_5330_notused",
    "fld_charge_1",
    "fld_carrycharge_slip",
    "fld_carrycharge_other",
    "fld_charge_specify_1",
    "fld_charge_2",
    "fld_charge_specify_2",
    "fld_charge",
    "fld_221_6782",
    "fld_221_6784",
    "fld_221_6786",
    "fld_221_6765",
    "fld_review_221",
    "fld_explore",
    "fld_depletion",
    "fld_depletion_specify",
    "fld_9919_notused",
    "fld_field_5354",
    "fld_6765_notused",
    "fld_6782_notused",
    "fld_field_6784_notused",
    "fld_6786_notused",
};

constexpr unsigned kCurrentVersion = 0x10200;

std::vector<BYTE> Save(TaxData_Sch4 &s, unsigned version) {
    return forms_test::Store(s, version);
}

void Load(TaxData_Sch4 &s, std::vector<BYTE> &buf, unsigned version) {
    forms_test::Load(s, version, buf);
}

} // namespace

TEST(Sch4Data, RegistersTheRecordInOrder) {
    TaxData_Sch4 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH4);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kExpectedKeys), std::end(kExpectedKeys)));
    EXPECT_EQ(s.fld_Line180.m_nLine, 180);
    EXPECT_EQ(s.fld_5330_notused.m_nLine, 5330);
    EXPECT_EQ(s.fld_5330_notused.m_nValue, -1);
    EXPECT_EQ(s.fld_2_1.m_nVersion, 0x10001u);
    EXPECT_EQ(s.fld_2_1.m_nLastVersion, 0x1004du);
    EXPECT_EQ(s.fld_partnership_4_notused.m_nVersion, 0x10184u);
    EXPECT_EQ(s.fld_partnership_specify_3_notused.m_nVersion, 0x10050u);
    EXPECT_FALSE(s.fld_partnership_1_notused.m_bNonNegative);
    EXPECT_EQ(s.fld_dividend_specify_11.m_nMaxLength, 40);
    EXPECT_EQ(s.fld_interest_spec_3.m_nMaxLength, 160);
    EXPECT_EQ(s.fld_6786_notused.m_nLine, 6786);
}

TEST(Sch4Data, NewFormHasTheDefaultDescriptionsAndALoadedOneKeepsItsTexts) {
    TaxData_Sch4 s;
    EXPECT_STREQ(s.fld_noneligible_dividend_specify_5.m_strValue,
                 "Non-eligible dividends from other tax slips");
    EXPECT_STREQ(s.fld_dividend_specify_11.m_strValue, "Eligible dividends from other tax slips");
    EXPECT_STREQ(s.fld_dividend_specify_other.m_strValue, "Other dividend income");

    s.fld_dividend_specify_11 = CString("");
    s.fld_dividend_specify_other = CString("Mutual fund");
    s.fld_interest_jointacct = 12.5;
    s.m_dInterest9909 = 4.0; // not saved
    std::vector<BYTE> buf = Save(s, kCurrentVersion);
    TaxData_Sch4 loaded;
    Load(loaded, buf, kCurrentVersion);
    EXPECT_STREQ(loaded.fld_dividend_specify_11.m_strValue, "");
    EXPECT_STREQ(loaded.fld_dividend_specify_other.m_strValue, "Mutual fund");
    EXPECT_DOUBLE_EQ(loaded.fld_interest_jointacct.m_dValue, 12.5);
    EXPECT_DOUBLE_EQ(loaded.m_dInterest9909, 0.0);

    std::vector<BYTE> cut(buf.begin(), buf.begin() + 7);
    TaxData_Sch4 partial;
    EXPECT_THROW(Load(partial, cut, kCurrentVersion), CArchiveException);
}

TEST(Sch4Data, OlderLayoutFieldsLoadFromOldFiles) {
    TaxData_Sch4 s;
    s.fld_2_1 = 77.0;
    s.fld_dividend_4 = 33.0;
    std::vector<BYTE> oldFile = Save(s, 0x10040);
    TaxData_Sch4 loaded;
    Load(loaded, oldFile, 0x10040);
    EXPECT_DOUBLE_EQ(loaded.fld_2_1.m_dValue, 77.0);
    EXPECT_DOUBLE_EQ(loaded.fld_dividend_4.m_dValue, 0.0); // not in that version
    std::vector<BYTE> current = Save(s, kCurrentVersion);
    EXPECT_GT(current.size(), oldFile.size());
}

TEST(Sch4Data, CopiesTakeFieldsAndPlainMembers) {
    TaxData_Sch4 s;
    s.fld_dividend_7 = 20.0;
    s.m_dInterest9911Extra = 3.0;
    TaxData_Sch4 c(s);
    ASSERT_EQ(c.GetFields().size(), s.GetFields().size());
    EXPECT_EQ(c.FindField("fld_dividend_7"), &c.fld_dividend_7);
    EXPECT_DOUBLE_EQ(c.fld_dividend_7.m_dValue, 20.0);
    EXPECT_DOUBLE_EQ(c.m_dInterest9911Extra, 3.0);
    TaxData_Sch4 a;
    a = s;
    EXPECT_EQ(a.FindField("fld_dividend_7"), &a.fld_dividend_7);
    EXPECT_DOUBLE_EQ(a.m_dInterest9911Extra, 3.0);
}

TEST(Sch4Calc, AddsTheThreeSections) {
    TaxData_Sch4 s;
    s.fld_noneligible_dividend_1 = 100.0;
    s.fld_noneligible_dividend_6 = 50.0;
    s.fld_dividend_1 = 10.0;
    s.fld_dividend_10 = 20.0;
    s.fld_dividend_fromT5Invisible = 5.0;
    s.fld_dividend_11 = 7.0;
    s.fld_dividend_other = 3.0;
    s.fld_interest_1 = 200.0;
    s.fld_interest_otherslip = 30.0;
    s.fld_ws_9909_2 = 10.0;
    s.fld_ws_9911_2 = -40.0;
    s.fld_ws_9912_2 = 5.0;
    s.fld_interest_jointacct = 1000.0;
    s.fld_interest_3 = 1.0;
    s.fld_interest_4 = 2.0;
    s.fld_foreginsource_fromslip = 60.0;
    s.fld_foreginsource_other = 40.0;
    s.fld_carrycharge_slip = 25.0;
    s.fld_carrycharge_other = 5.0;
    s.fld_charge_2 = 12.0;
    EXPECT_EQ(s.Calculate01(), 0);
    EXPECT_DOUBLE_EQ(s.fld_Line180.m_dValue, 150.0);
    EXPECT_DOUBLE_EQ(s.fld_dividend.m_dValue, 195.0);
    EXPECT_DOUBLE_EQ(s.fld_ws_9911_2.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_interest_2.m_dValue, 15.0);
    EXPECT_DOUBLE_EQ(s.fld_foreign_source.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(s.fld_interest.m_dValue, 348.0); // the joint account is not part of it
    EXPECT_DOUBLE_EQ(s.fld_charge_1.m_dValue, 30.0);
    EXPECT_DOUBLE_EQ(s.fld_charge.m_dValue, 42.0);
}

TEST(Sch4Calc, NegativeTotalsAreClampedInTheCalculationOnly) {
    TaxData_Sch4 s;
    s.fld_foreginsource_other = -30.0;
    s.fld_carrycharge_other = -20.0;
    s.fld_charge_2 = -4.0;
    EXPECT_EQ(s.CalculateForeignSourceByWorkSheet(), 0);
    EXPECT_DOUBLE_EQ(s.fld_foreign_source.m_dValue, -30.0);
    EXPECT_EQ(s.CalculateLine221CarryingChargeByWorkSheet(), 0);
    EXPECT_DOUBLE_EQ(s.fld_charge_1.m_dValue, -20.0);
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_foreign_source.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_charge_1.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_charge_2.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_interest.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_charge.m_dValue, 0.0);
}

namespace {

struct InterestCase {
    double amount;
    const char *record; // "" when not filed
};
class Sch4InterestFiling : public ::testing::TestWithParam<InterestCase> {};

} // namespace

TEST_P(Sch4InterestFiling, EachKindInTruncatedDollars) {
    const InterestCase &c = GetParam();
    // The amount is split between the host's slip amount and the worksheet part.
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        TaxData_Sch4 s;
        const int code = 9909 + kind;
        double *host[] = {&s.m_dInterest9909, &s.m_dInterest9910, &s.m_dInterest9911, &s.m_dInterest9912};
        CFloatField *part[] = {&s.fld_ws_9909_2, &s.fld_ws_9910_2, &s.fld_ws_9911_2, &s.fld_ws_9912_2};
        *host[kind] = c.amount / 2;
        *part[kind] = c.amount / 2;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        const std::string expected = *c.record ? "TIA*" + std::to_string(code) + "*" + c.record + "!" : "";
        EXPECT_EQ(cap.Edi(), expected);
        EXPECT_EQ(cap.count, *c.record ? 1 : 0);
        if (*c.record) {
            EXPECT_EQ(cap.Xml(), NetfileXmlLine(std::to_string(code), c.record));
            EXPECT_DOUBLE_EQ(cap.map[code].dValue, c.amount); // the unrounded amount
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, Sch4InterestFiling,
                         ::testing::Values(InterestCase{0.99, ""}, InterestCase{1.0, "1"},
                                           InterestCase{1.999, "1"}, InterestCase{-2.5, "-2"},
                                           InterestCase{1234.56, "1234"}));

TEST(Sch4Filing, TrustInterestAddsTheExtraHostAmount) {
    TaxData_Sch4 s;
    s.m_dInterest9911Extra = 0.6;
    s.m_dInterest9911 = 0.6;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*9911*1!");
}

TEST(Sch4Filing, InterestExpensesAndJointAccountInRoundedDollars) {
    struct Case {
        double amount;
        const char *record;
        double mapped; // the written integer
    };
    const Case cases[] = {{0.4, "TIA*9913*1!TIA*9919*1!", 1.0},
                          {-0.4, "TIA*9913*-1!TIA*9919*-1!", -1.0},
                          {0.009, "", 0.0},
                          {12.5, "TIA*9913*13!TIA*9919*13!", 13.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        TaxData_Sch4 s;
        s.fld_charge_2 = c.amount;
        s.fld_interest_jointacct = c.amount;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_EQ(cap.Edi(), c.record);
        if (*c.record) {
            EXPECT_EQ(cap.map[9913].nType, TIA_FIELD_DOLLARS);
            EXPECT_DOUBLE_EQ(cap.map[9913].dValue, c.mapped);
            EXPECT_DOUBLE_EQ(cap.map[9919].dValue, c.mapped);
        }
    }
}

TEST(Sch4Filing, AllSixLinesInOrder) {
    TaxData_Sch4 s;
    s.fld_ws_9909_2 = 1.0;
    s.fld_ws_9910_2 = 2.0;
    s.fld_ws_9911_2 = 3.0;
    s.fld_ws_9912_2 = 4.0;
    s.fld_charge_2 = 5.0;
    s.fld_interest_jointacct = 6.0;
    NetfileCapture cap(false);
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 6);
    std::vector<int32_t> codes;
    for (const auto &entry : cap.map)
        codes.push_back(entry.first);
    EXPECT_EQ(codes, (std::vector<int32_t>{9909, 9910, 9911, 9912, 9913, 9919}));
}

TEST(Sch4Checks, Line221NeedsTheReviewBox) {
    TaxData_Sch4 s;
    CStringList messages;
    EXPECT_EQ(s.Validate(0, messages), 0);
    s.fld_charge = 0.009;
    EXPECT_EQ(s.Validate(0, messages), 1);
    ASSERT_EQ(messages.GetCount(), 1);
    EXPECT_STREQ(messages.front(),
                 "Please review the supporting fields for line 221, check the review checkbox.");
    s.fld_charge = 0.0089;
    EXPECT_EQ(s.Validate(0, messages), 0);
    s.fld_review_221 = 1;
    s.fld_charge = 5000.0;
    EXPECT_EQ(s.Validate(0, messages), 0);
    EXPECT_EQ(messages.GetCount(), 1);
}
