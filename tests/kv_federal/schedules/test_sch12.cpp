// Schedule 12: the record of 32 entries and seven totals, and the capped claim.
#include "kv_federal/schedules/sch12/taxdata_sch12.h"

#include "forms_test_util.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr unsigned kCurrentVersion = 0x10200;
} // namespace

TEST(Sch12Data, RegistersEntriesThenTotalsInOrder) {
    CTaxData_Schedule_12 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH12);
    std::vector<std::string> expected;
    for (int k = 1; k <= 32; ++k)
        for (const char *stem : {"fld_SaleDate_", "fld_ContractorName_", "fld_ContractorGSTNum_",
                                 "fld_Description_", "fld_Amount_"})
            expected.push_back(stem + std::to_string(k));
    for (const char *key : {"fld_totalexp", "fld_expbusiness", "fld_b4_baseamt", "fld_baseamt",
                            "fld_after_baseamt", "fld_other_claim", "fld_credit"})
        expected.push_back(key);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, expected);
}

TEST(Sch12Data, LaterEntriesExistFromTheirVersion) {
    CTaxData_Schedule_12 s;
    EXPECT_EQ(s.fld_ContractorName_1.m_nMaxLength, 80);
    EXPECT_EQ(s.fld_ContractorGSTNum_16.m_nMaxLength, 20);
    EXPECT_EQ(s.fld_Description_17.m_nMaxLength, 80);
    EXPECT_EQ(s.fld_ContractorGSTNum_32.m_nMaxLength, 20);
    for (int k : {1, 16}) {
        SCOPED_TRACE(k);
        EXPECT_NE(s.SaleDate(k)->m_nVersion, 0x10186u);
        EXPECT_NE(s.Amount(k)->m_nVersion, 0x10186u);
    }
    for (int k : {17, 32}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.SaleDate(k)->m_nVersion, 0x10186u);
        EXPECT_EQ(s.ContractorName(k)->m_nVersion, 0x10186u);
        EXPECT_EQ(s.ContractorGSTNum(k)->m_nVersion, 0x10186u);
        EXPECT_EQ(s.Description(k)->m_nVersion, 0x10186u);
        EXPECT_EQ(s.Amount(k)->m_nVersion, 0x10186u);
    }
    EXPECT_EQ(s.Amount(0), nullptr);
    EXPECT_EQ(s.Amount(33), nullptr);
    EXPECT_EQ(s.SaleDate(-1), nullptr);
    EXPECT_EQ(s.Amount(21), &s.fld_Amount_21);
    EXPECT_EQ(s.Description(5), &s.fld_Description_5);

    // A file older than the later entries holds only entries 1 to 16: written and read at that
    // version, entries 17 to 32 keep their defaults.
    CTaxData_Schedule_12 src;
    forms_test::FillDistinct(src);
    std::vector<BYTE> buf = forms_test::Store(src, 0x10185);
    CTaxData_Schedule_12 old;
    forms_test::Load(old, 0x10185, buf);
    EXPECT_DOUBLE_EQ(old.fld_Amount_16.m_dValue, src.fld_Amount_16.m_dValue);
    EXPECT_DOUBLE_EQ(old.fld_Amount_17.m_dValue, 0.0);
    EXPECT_STREQ(old.fld_ContractorName_32.m_strValue, "");
    EXPECT_DOUBLE_EQ(old.fld_credit.m_dValue, src.fld_credit.m_dValue);
}

TEST(Sch12Data, SavesLoadsAndCopies) {
    CTaxData_Schedule_12 s;
    forms_test::FillDistinct(s);
    std::vector<BYTE> buf = forms_test::Store(s, kCurrentVersion);
    CTaxData_Schedule_12 t;
    forms_test::Load(t, kCurrentVersion, buf);
    EXPECT_FALSE(t != s);

    CTaxData_Schedule_12 c(s);
    EXPECT_FALSE(c != s);
    EXPECT_EQ(c.Amount(7), &c.fld_Amount_7); // the copy's table points at its own fields
    EXPECT_EQ(c.GetFields().back(), &c.fld_credit);

    CTaxData_Schedule_12 a;
    a = s;
    EXPECT_FALSE(a != s);
    EXPECT_EQ(a.Amount(7), &a.fld_Amount_7);

    for (size_t cut : {size_t(1), buf.size() / 2, buf.size() - 1}) {
        std::vector<BYTE> part(buf.begin(), buf.begin() + static_cast<long>(cut));
        CTaxData_Schedule_12 u;
        EXPECT_THROW(forms_test::Load(u, kCurrentVersion, part), CArchiveException) << cut;
    }
}

// The schedule's own assignment copies the entries and totals; an assignment through the form
// base copies the base part only.
TEST(Sch12Data, AssignmentThroughTheFormBaseCopiesTheBasePartOnly) {
    CTaxData_Schedule_12 source;
    forms_test::FillDistinct(source);
    source.m_bCoupled = true;
    CTaxData_Schedule_12 target;
    target.fld_Amount_1 = 77.0;
    const std::vector<BYTE> before = forms_test::Store(target, kCurrentVersion);
    static_cast<CTaxData_Form &>(target) = static_cast<const CTaxData_Form &>(source);
    EXPECT_TRUE(target.m_bCoupled);
    EXPECT_EQ(forms_test::Store(target, kCurrentVersion), before);
    EXPECT_EQ(target.fld_Amount_1.m_dValue, 77.0);
    // Copies keep the rule.
    CTaxData_Schedule_12 copy(target);
    static_cast<CTaxData_Form &>(copy) = static_cast<const CTaxData_Form &>(source);
    EXPECT_EQ(copy.fld_Amount_1.m_dValue, 77.0);
    // Its own assignment copies every entry and total.
    target = source;
    EXPECT_FALSE(target != source);
}

TEST(Sch12Calc, CapBaseAmountAndOtherClaims) {
    struct Case {
        double business, otherClaims, line3, line5, line7;
    } cases[] = {
        {0.0, 0.0, 10000.0, 9000.0, 9000.0},     {3000.0, 0.0, 9500.0, 8500.0, 8500.0},
        {3000.0, 8000.0, 9500.0, 8500.0, 500.0}, {3000.0, 9000.0, 9500.0, 8500.0, 0.0},
        {13000.0, 0.0, -500.0, 0.0, 0.0}, // a business part above the total
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.business << " " << c.otherClaims);
        CTaxData_Schedule_12 s;
        s.fld_Amount_1 = 4000.0;
        s.fld_Amount_17 = 8500.0;
        s.fld_expbusiness = c.business;
        s.fld_other_claim = c.otherClaims;
        s.fld_baseamt = 55.0;
        EXPECT_EQ(s.Calculate(), 0);
        EXPECT_DOUBLE_EQ(s.fld_totalexp.m_dValue, 12500.0);
        EXPECT_DOUBLE_EQ(s.fld_b4_baseamt.m_dValue, c.line3);
        EXPECT_DOUBLE_EQ(s.fld_baseamt.m_dValue, 1000.0);
        EXPECT_DOUBLE_EQ(s.fld_after_baseamt.m_dValue, c.line5);
        EXPECT_DOUBLE_EQ(s.fld_credit.m_dValue, c.line7);
    }
}

TEST(Sch12Calc, SmallAndBoundaryTotals) {
    struct Case {
        double total, line3, line5;
    } cases[] = {{900.0, 900.0, 0.0}, {10000.0, 10000.0, 9000.0}, {10000.01, 10000.0, 9000.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        CTaxData_Schedule_12 s;
        s.fld_Amount_32 = c.total;
        s.Calculate();
        EXPECT_DOUBLE_EQ(s.fld_totalexp.m_dValue, c.total);
        EXPECT_DOUBLE_EQ(s.fld_b4_baseamt.m_dValue, c.line3);
        EXPECT_DOUBLE_EQ(s.fld_after_baseamt.m_dValue, c.line5);
        EXPECT_DOUBLE_EQ(s.fld_credit.m_dValue, c.line5);
    }
    // Every entry counts.
    CTaxData_Schedule_12 s;
    for (int k = 1; k <= 32; ++k)
        *s.Amount(k) = 100.0;
    s.Calculate();
    EXPECT_DOUBLE_EQ(s.fld_totalexp.m_dValue, 3200.0);
}

TEST(Sch12, NoChecksAndNoFiling) {
    CTaxData_Schedule_12 s;
    forms_test::FillDistinct(s);
    CStringList messages;
    EXPECT_EQ(s.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "");
    EXPECT_EQ(cap.Xml(), "");
    EXPECT_EQ(cap.count, 0);
    EXPECT_TRUE(cap.map.empty());
}
