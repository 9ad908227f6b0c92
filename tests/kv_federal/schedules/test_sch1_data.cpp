/*
 * Checks the Schedule 1 data object on its own, with no page open: the fields it registers, the
 * shared bracket table and the tax chart computed from it, storing and loading, the year change,
 * and copying and comparing. The tests set fields directly, run an operation and read the fields
 * back. Round trips go through Save into a byte vector and through Load into a second, freshly
 * built object, so a value that arrives must have come from the bytes. The archive version is
 * passed in by the caller, which lets tests imitate older files.
 */
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include "forms_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The record of a Schedule 1 in return-file order.
const char *const kExpectedKeys[] = {
    "fld_T1F260",
    "fld_T1F260_1",
    "fld_fedtax_baseamt",
    "fld_after_baseamt",
    "fld_fedtax_rate",
    "fld_after_rate",
    "fld_fedtax_basetax",
    "fld_after_basetax",
    "fld_300",
    "fld_301",
    "fld_bClaimSpouseAmount_notused",
    "fld_303",
    "fld_SpouseIncomeLine236_notused",
    "fld_bClaimDepAmt",
    "fld_305",
    "fld_dep_netincome_forprint",
    "fld_5529",
    "fld_366",
    "fld_366_overwrite",
    "fld_367_A",
    "fld_352",
    "fld_352_overwrite",
    "fld_367_B",
    "fld_367",
    "fld_306",
    "fld_308",
    "fld_308_rc269",
    "fld_310",
    "fld_312",
    "fld_317",
    "fld_362",
    "fld_362_claimed",
    "fld_395_claimed",
    "fld_395",
    "fld_CAN_emp_amt",
    "fld_transit_amt",
    "fld_box84_T4",
    "fld_other_transit_amt",
    "fld_365",
    "fld_370",
    "fld_369",
    "fld_313",
    "fld_NumOfAdoption",
    "fld_Adopt_ExpAmt_1",
    "fld_Adopt_ExpAmt_2",
    "fld_Adopt_ExpAmt_3",
    "fld_Adopt_ExpAmt_4",
    "fld_Adopt_ExpAmt_5",
    "fld_Adopt_ExpAmt_6",
    "fld_314",
    "fld_ws314_2",
    "fld_ws314_2_FromBox16T4RSP",
    "fld_ws314_2_Other",
    "fld_ws314_4",
    "fld_ws314_5",
    "fld_ws314_8",
    "fld_ws314_T1032",
    "fld_315",
    "fld_316",
    "fld_ws316_claim",
    "fld_ws316_2",
    "fld_318",
    "fld_ws318_claim",
    "fld_ws318_2",
    "fld_ws318_4",
    "fld_ws318_6",
    "fld_319",
    "fld_323",
    "fld_324",
    "fld_326",
    "fld_330",
    "fld_ws_330_notused",
    "fld_ws_330_1_notused",
    "fld_ws_330_2_notused",
    "fld_ws_330_3_notused",
    "fld_ws_330_4_notused",
    "fld_330_a",
    "fld_330_b",
    "fld_331",
    "fld_ws331_claim",
    "fld_ws331_1",
    "fld_ws331_claim_2",
    "fld_ws331_1_2",
    "fld_332",
    "fld_335",
    "fld_338",
    "fld_349",
    "fld_350",
    "fld_33_1",
    "fld_33_2",
    "fld_33_3",
    "fld_33_4",
    "fld_35_1",
    "fld_35_2",
    "fld_35_3",
    "fld_35_4",
    "fld_37_1",
    "fld_37_2",
    "fld_37_3",
    "fld_37_4",
    "fld_39_1",
    "fld_39_2",
    "fld_39_3",
    "fld_39_4",
    "fld_9",
    "fld_424",
    "fld_404",
    "fld_350_1",
    "fld_423",
    "fld_425",
    "fld_Line120T1",
    "fld_Line180T1",
    "fld_426",
    "fld_427",
    "fld_b4_429",
    "fld_429",
    "fld_405",
    "fld_fed_loggingcredit",
    "fld_loggingincome",
    "fld_loggingtax",
    "fld_406",
    "fld_409",
    "fld_410",
    "fld_412",
    "fld_413",
    "fld_413_fromT5006",
    "fld_413_other",
    "fld_414",
    "fld_16",
    "fld_17",
    "fld_WITB_advpayment",
    "fld_418",
    "fld_6820",
    "fld_fedtax",
    "fld_431",
    "fld_433",
    "fld_434",
    "fld_439",
    "fld_temp1234_notused",
};

// Lies above 0x101C2, the lowest version tried below at which loading no longer derives
// fld_362_claimed from the amount, so round trips at this value return the checkbox as it was
// stored.
constexpr unsigned kCurrentVersion = 0x10200;

std::vector<BYTE> Save(TaxData_Sch1 &s, unsigned version) {
    return forms_test::Store(s, version);
}

// The utility takes the version before the buffer, the reverse of the order here. An archive
// exception is let through, which the truncation test depends on.
void Load(TaxData_Sch1 &s, std::vector<BYTE> &buf, unsigned version) {
    forms_test::Load(s, version, buf);
}

// Whole vectors are compared, so a missing, extra or swapped field fails. Order matters to other
// tests too: the copy test reaches fld_305 as GetFields()[14], its zero-based place in the list
// above.
TEST(Sch1Data, RegistersTheRecordInOrder) {
    TaxData_Sch1 s;
    EXPECT_EQ(s.m_wFormType, FORMTYPE_SCH1);
    std::vector<std::string> keys;
    for (const CField *f : s.GetFields())
        keys.push_back(f->m_strName.GetString());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kExpectedKeys), std::end(kExpectedKeys)));
}

TEST(Sch1Data, FieldsCarryTheirLineFlagsAndVersions) {
    TaxData_Sch1 s;
    EXPECT_EQ(s.fld_308.m_nLine, 308);
    EXPECT_EQ(s.fld_308.m_nNetfileFlags, 3);
    EXPECT_EQ(s.fld_308.m_nVersion, 0x10000u);
    EXPECT_TRUE(s.fld_308.m_bNonNegative);
    EXPECT_FALSE(s.fld_ws314_T1032.m_bNonNegative);
    EXPECT_TRUE(s.fld_367.m_bCalculated);
    EXPECT_EQ(s.fld_CAN_emp_amt.m_nLine, 363);
    EXPECT_EQ(s.fld_fedtax.m_nLine, 420);
    EXPECT_EQ(s.fld_5529.m_nLine, 5529);
    EXPECT_EQ(s.fld_362_claimed.m_nVersion, 0x101c2u);
    EXPECT_EQ(s.fld_bClaimDepAmt.m_nVersion, 0x1009fu);
    EXPECT_EQ(s.fld_bClaimDepAmt.m_nLastVersion, 0x100cfu);
    EXPECT_EQ(s.fld_ws331_1_2.m_nLastVersion, 0x10082u);
    EXPECT_EQ(s.fld_426.m_nLine, 426);
    // Working fields are not in the record.
    for (const CField *f : s.GetFields()) {
        EXPECT_NE(f, &s.m_ws301Line2);
        EXPECT_NE(f, &s.m_ws410Line7);
    }
}

// Three objects, one of them a copy, exist before the table is read. If each constructor added its
// levels again, the count would be 12 instead of 4.
TEST(Sch1Data, FirstObjectFillsTheSharedTableOnce) {
    TaxData_Sch1 a;
    TaxData_Sch1 b;
    TaxData_Sch1 c(b);
    const STRUCT_TAX_STAIRS_JURISDICTION &t = TaxData_Sch1::GetTaxStairs();
    ASSERT_EQ(t.GetLevelCount(), 4);
    // Each row is threshold, rate and the tax due at the threshold, rounded to a whole dollar.
    // 43953 * 0.15 = 6592.95 gives 6593; 6593 + 0.22 * 43954 = 16262.88 gives 16263; 16263 + 0.26
    // * 48363 = 28837.38 gives 28837.
    const double expected[4][3] = {
        {0, 0.15, 0}, {43953, 0.22, 6593}, {87907, 0.26, 16263}, {136270, 0.29, 28837}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.GetLevel(i)->dThreshold, expected[i][0]);
        EXPECT_EQ(t.GetLevel(i)->dRate, expected[i][1]);
        EXPECT_EQ(t.GetLevel(i)->dBaseTax, expected[i][2]);
    }
    std::list<double> l;
    a.GetIncomeThresholds(l);
    EXPECT_EQ(l, (std::list<double>{43953, 87907, 136270}));
}

// One income with the results expected for it. The column is one-based; threshold, rate and
// baseTax belong to the level chosen, and tax is baseTax + rate * (income - threshold).
struct ChartCase {
    double income;
    int column; // 1 to 4
    double threshold, rate, baseTax, tax;
};

class Sch1Chart : public ::testing::TestWithParam<ChartCase> {};

// At 43953 the first level still applies and the tax is 6592.95. One cent more moves to the second
// level, which starts from its rounded base: 6593 + 0.22 * 0.01 = 6593.0022. A changed comparison
// at a bound would therefore shift both the column and the tax.
TEST_P(Sch1Chart, FillsOnlyTheColumnOfTheBracket) {
    const ChartCase c = GetParam();
    TaxData_Sch1 s;
    // Stale values from an earlier run must go.
    for (CFloatField *f : {&s.fld_33_1, &s.fld_35_2, &s.fld_37_3, &s.fld_39_4})
        *f = 99.0;
    s.fld_T1F260 = c.income;
    EXPECT_EQ(s.CalcFedTaxRaw(), 0);
    EXPECT_EQ(s.fld_T1F260_1.m_dValue, c.income);
    EXPECT_DOUBLE_EQ(s.fld_fedtax_baseamt, c.threshold);
    EXPECT_DOUBLE_EQ(s.fld_fedtax_rate, c.rate);
    EXPECT_DOUBLE_EQ(s.fld_fedtax_basetax, c.baseTax);
    EXPECT_NEAR(s.fld_after_baseamt, c.income - c.threshold, 1e-9);
    EXPECT_NEAR(s.fld_after_rate, c.rate * (c.income - c.threshold), 1e-9);
    EXPECT_NEAR(s.fld_after_basetax, c.tax, 1e-6);
    // The first index is the chart line, the second the bracket column. For 60000 the second
    // column holds, from top to bottom, 60000, the excess 16047, the tax on it 3530.34 and the
    // total 10123.34.
    const CFloatField *rows[4][4] = {{&s.fld_33_1, &s.fld_33_2, &s.fld_33_3, &s.fld_33_4},
                                     {&s.fld_35_1, &s.fld_35_2, &s.fld_35_3, &s.fld_35_4},
                                     {&s.fld_37_1, &s.fld_37_2, &s.fld_37_3, &s.fld_37_4},
                                     {&s.fld_39_1, &s.fld_39_2, &s.fld_39_3, &s.fld_39_4}};
    for (int col = 1; col <= 4; ++col) {
        if (col == c.column) {
            // The column must match the summary fields exactly, with no tolerance, so its cells
            // cannot be rounded for display on their own.
            EXPECT_EQ(rows[0][col - 1]->m_dValue, c.income);
            EXPECT_EQ(rows[1][col - 1]->m_dValue, s.fld_after_baseamt.m_dValue);
            EXPECT_EQ(rows[2][col - 1]->m_dValue, s.fld_after_rate.m_dValue);
            EXPECT_EQ(rows[3][col - 1]->m_dValue, s.fld_after_basetax.m_dValue);
        } else {
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(rows[row][col - 1]->m_dValue, 0.0) << col << "/" << row;
        }
    }
}

// Incomes across the four brackets and at each bound; a bound belongs to the lower bracket.
INSTANTIATE_TEST_SUITE_P(Incomes, Sch1Chart,
                         ::testing::Values(ChartCase{0, 1, 0, 0.15, 0, 0},
                                           ChartCase{20000, 1, 0, 0.15, 0, 3000},
                                           ChartCase{43953, 1, 0, 0.15, 0, 6592.95},
                                           ChartCase{43953.01, 2, 43953, 0.22, 6593, 6593.0022},
                                           ChartCase{60000, 2, 43953, 0.22, 6593, 6593 + 0.22 * 16047},
                                           ChartCase{87907, 2, 43953, 0.22, 6593, 6593 + 0.22 * 43954},
                                           ChartCase{87907.01, 3, 87907, 0.26, 16263, 16263.0026},
                                           ChartCase{100000, 3, 87907, 0.26, 16263, 16263 + 0.26 * 12093},
                                           ChartCase{136270, 3, 87907, 0.26, 16263, 16263 + 0.26 * 48363},
                                           ChartCase{136270.01, 4, 136270, 0.29, 28837, 28837.0029},
                                           ChartCase{150000, 4, 136270, 0.29, 28837, 32818.7}));

TEST(Sch1Data, SavesAndLoadsFieldsAndMedicalRecords) {
    TaxData_Sch1 s;
    s.fld_300 = 11138;
    s.fld_ws314_T1032 = -250.5;
    s.fld_362_claimed = 1;
    s.m_medExp.m_nNoLimit = 1;
    s.m_medExp.m_taxpayer.dAttendantCare = 12000;
    // One record more than the twelve that loading pads to, so index 12 is the last one and the
    // count must survive as 13.
    s.m_medExp.AllocData(13);
    s.m_medExp.GetDependant(12)->dOtherExp = 42;
    s.m_ws301Line2 = 5; // working: not saved
    std::vector<BYTE> buf = Save(s, kCurrentVersion);

    TaxData_Sch1 t;
    Load(t, buf, kCurrentVersion);
    EXPECT_EQ(t.fld_300.m_dValue, 11138);
    EXPECT_EQ(t.fld_ws314_T1032.m_dValue, -250.5);
    EXPECT_TRUE(t.fld_362_claimed.IsChecked());
    EXPECT_TRUE(t.m_medExp == s.m_medExp);
    EXPECT_EQ(t.m_medExp.GetCount(), 13); // 12 or more: left as loaded
    EXPECT_EQ(t.m_ws301Line2.m_dValue, 0.0);
    // s still has 5 in m_ws301Line2 and t has 0, so this also shows that the comparison ignores
    // that working field.
    EXPECT_FALSE(t != s);
}

// Five records are stored; the padding to twelve happens on loading and has to append, since the
// value at index 4 must stay where it was.
TEST(Sch1Data, LoadingFillsMedicalRecordsToTwelve) {
    TaxData_Sch1 s;
    s.m_medExp.AllocData(5);
    s.m_medExp.GetDependant(4)->dMoving = 7;
    std::vector<BYTE> buf = Save(s, kCurrentVersion);
    TaxData_Sch1 t;
    Load(t, buf, kCurrentVersion);
    ASSERT_EQ(t.m_medExp.GetCount(), 12);
    EXPECT_EQ(t.m_medExp.GetDependant(4)->dMoving, 7);
}

// fld_362_claimed carries version 0x101c2, so for the older versions tried here the checkbox is
// derived from the amount: 3000.005 marks it, 2999.99 does not. At 0x101C2 the stored state
// stands, even with the same amount.
TEST(Sch1Data, OlderFilesWithLine362At3000AreMarkedClaimed) {
    for (unsigned version : {0x101C0u, 0x101C1u, 0x101C2u}) {
        TaxData_Sch1 s;
        s.fld_362 = 3000.005;
        std::vector<BYTE> buf = Save(s, version);
        EXPECT_FALSE(s.fld_362_claimed.IsChecked()) << "saving never sets it";
        TaxData_Sch1 t;
        Load(t, buf, version);
        EXPECT_EQ(t.fld_362_claimed.IsChecked(), version != 0x101C2u) << std::hex << version;
    }
    TaxData_Sch1 s;
    s.fld_362 = 2999.99;
    std::vector<BYTE> buf = Save(s, 0x101C1);
    TaxData_Sch1 t;
    Load(t, buf, 0x101C1);
    EXPECT_FALSE(t.fld_362_claimed.IsChecked());
}

TEST(Sch1Data, TruncatedFileThrows) {
    TaxData_Sch1 s;
    s.m_medExp.AllocData(12);
    std::vector<BYTE> buf = Save(s, kCurrentVersion);
    for (size_t cut : {size_t(1), buf.size() / 2, buf.size() - 1}) {
        std::vector<BYTE> part(buf.begin(), buf.begin() + static_cast<long>(cut));
        TaxData_Sch1 t;
        EXPECT_THROW(Load(t, part, kCurrentVersion), CArchiveException) << cut;
    }
}

TEST(Sch1Data, YearChangeClearsMedicalRecordsUnlessToldToKeepThem) {
    TaxData_Sch1 s;
    s.m_medExp.AllocData(12);
    s.m_medExp.m_spouse.dOtherExp = 900;
    s.fld_409 = 100;
    // Copied before the change below, which would otherwise have emptied the records that the
    // second half expects to keep.
    TaxData_Sch1 keep(s);
    s.ChangeToNewYearData(false);
    EXPECT_EQ(s.m_medExp.GetCount(), 0);
    EXPECT_EQ(s.m_medExp.m_spouse.dOtherExp, 0.0);
    EXPECT_EQ(s.fld_409.m_dValue, 0.0);
    keep.ChangeToNewYearData(true);
    EXPECT_EQ(keep.m_medExp.GetCount(), 12);
    EXPECT_EQ(keep.m_medExp.m_spouse.dOtherExp, 900);
}

// The query turns true once fld_429 reaches 0.009, just under a cent; the two values sit on either
// side of that limit.
TEST(Sch1Data, CreditsAllUsedQuery) {
    TaxData_Sch1 s;
    s.fld_429 = 0.0089;
    EXPECT_FALSE(s.IsNonRefTaxCreditAllUsed());
    s.fld_429 = 0.009;
    EXPECT_TRUE(s.IsNonRefTaxCreditAllUsed());
}

TEST(Sch1Data, ComparisonSeesMedicalRecords) {
    TaxData_Sch1 a, b;
    EXPECT_FALSE(a != b);
    b.m_medExp.m_taxpayer.dMoving = 1;
    EXPECT_TRUE(a != b);
    b.m_medExp.m_taxpayer.dMoving = 0;
    b.fld_313 = 5;
    EXPECT_TRUE(a != b);
}

// The field list holds pointers to members. A copy that took over the source's pointers would read
// and store the source's values, so the copy must list its own members, in the same order.
TEST(Sch1Data, CopyConstructorCopiesEverythingAndListsItsOwnFields) {
    TaxData_Sch1 s;
    s.fld_305 = 123;
    s.m_ws314Line1 = 77;
    s.m_nProvince = PROV_QC;
    s.m_dNetIncome = 5000;
    s.m_disabilityTransfer[1].m_bClaim = true;
    s.m_medExp.m_taxpayer.dOtherExp = 10;
    TaxData_Sch1 c(s);
    ASSERT_EQ(c.GetFields().size(), s.GetFields().size());
    EXPECT_EQ(c.GetFields()[14], &c.fld_305);
    EXPECT_EQ(c.fld_305.m_dValue, 123);
    EXPECT_EQ(c.m_ws314Line1.m_dValue, 77);
    EXPECT_EQ(c.m_nProvince, PROV_QC);
    EXPECT_EQ(c.m_dNetIncome, 5000);
    EXPECT_TRUE(c.m_disabilityTransfer[1].m_bClaim);
    EXPECT_EQ(c.m_medExp.m_taxpayer.dOtherExp, 10);
    // The copy saves its own values.
    c.fld_305 = 456;
    // If c's list pointed into s, the bytes would hold 123 and not 456.
    std::vector<BYTE> buf = Save(c, kCurrentVersion);
    TaxData_Sch1 t;
    Load(t, buf, kCurrentVersion);
    EXPECT_EQ(t.fld_305.m_dValue, 456);

    TaxData_Sch1 assigned;
    assigned = s;
    EXPECT_EQ(assigned.m_ws314Line1.m_dValue, 77);
    EXPECT_EQ(assigned.m_nProvince, PROV_QC);
    EXPECT_EQ(assigned.GetFields()[14], &assigned.fld_305);
    EXPECT_EQ(assigned.fld_305.m_dValue, 123);
}

TEST(Sch1Data, FormAssignmentCopiesRecordAndMedicalOnly) {
    TaxData_Sch1 s;
    s.fld_305 = 123;
    s.m_ws314Line1 = 77;
    s.m_nProvince = PROV_QC;
    s.m_medExp.m_spouse.dVanAdaptation = 300;
    TaxData_Sch1 t;
    t.m_nProvince = PROV_ON;
    // Through this reference the base class's assignment is called, yet it has to reach the
    // medical records as well as the fields. The working field and the province stay as they were
    // in the target, unlike in the assignment between two Schedule 1 objects above.
    CTaxData_Form &base = t;
    base = static_cast<const CTaxData_Form &>(s);
    EXPECT_EQ(t.fld_305.m_dValue, 123);
    EXPECT_EQ(t.m_medExp.m_spouse.dVanAdaptation, 300);
    EXPECT_EQ(t.m_ws314Line1.m_dValue, 0.0);
    EXPECT_EQ(t.m_nProvince, PROV_ON);

    // A form of another class changes nothing.
    class Other : public CTaxData_Form {
    public:
        Other() : CTaxData_Form(FORMTYPE_SCH2) {}
    } other;
    base = other;
    EXPECT_EQ(t.fld_305.m_dValue, 123);
    EXPECT_TRUE(t != other);
}

} // namespace
