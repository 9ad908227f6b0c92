// The harmonized AgriStability and AgriInvest statement: its record in the return file (fields,
// order, keys, kinds, lengths, versions), what a new statement holds, copies and assignment, the
// working subtotals, the round trip through the return file and the year change.
#include "form_archive.h"
#include "form_copy_check.h"
#include "kv_federal/agri/t1273/taxdata_t1273.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using S = CTaxData_T1273;

struct ExpectedKey {
    int position;
    const char *key;
};

// Made by a second extraction from the statement's field list, apart from the field table.
const ExpectedKey kExpectedKeys[] = {
#include "t1273_expected_keys.inc"
};

int PositionOf(const S &s, const char *key) {
    const auto &fields = s.GetFields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (std::strcmp(key, fields[i]->m_strName.GetString()) == 0)
            return static_cast<int>(i + 1);
    return 0;
}

const CField &At(const S &s, int position) {
    return *s.GetFields().at(static_cast<size_t>(position - 1));
}

} // namespace

TEST(T1273Record, OwnFieldsInFileOrderThenTheRecords) {
    const S s;
    const auto &fields = s.GetFields();
    ASSERT_EQ(std::size(kExpectedKeys), static_cast<size_t>(S::OWN_FIELD_COUNT));
    ASSERT_EQ(fields.size(), 867u);
    std::set<std::string> keys;
    for (size_t i = 0; i < std::size(kExpectedKeys); ++i) {
        SCOPED_TRACE(kExpectedKeys[i].key);
        EXPECT_EQ(kExpectedKeys[i].position, static_cast<int>(i + 1));
        EXPECT_STREQ(fields[i]->m_strName.GetString(), kExpectedKeys[i].key);
    }
    for (const CField *f : fields)
        EXPECT_TRUE(keys.insert(f->m_strName.GetString()).second) << f->m_strName.GetString();
    EXPECT_STREQ(At(s, 1).m_strName.GetString(), "fld_firstname");
    EXPECT_STREQ(At(s, 342).m_strName.GetString(), "fld_partnernumber_5");
    EXPECT_STREQ(At(s, 343).m_strName.GetString(), "m_crop_inventory.fld_PIN1");
    EXPECT_STREQ(At(s, 567).m_strName.GetString(), "m_ls_inventory.fld_ls_prod_decrease");
    EXPECT_STREQ(At(s, 762).m_strName.GetString(), "m_page7_otherinfo.fld_PIN2");
    EXPECT_STREQ(At(s, 867).m_strName.GetString(), "m_page7_otherinfo.fld_partC_valuechange");
    EXPECT_EQ(s.FindField("m_ls_inventory.fld_ls_a_12"), &s.m_ls_inventory.fld_ls_a_12);
}

TEST(T1273Record, KindsLengthsLinesAndVersions) {
    const S s;
    const struct {
        const char *key;
        ENUMTYPE_FIELD_KIND kind;
        int maxLength;
        int line;
        unsigned first;
        unsigned last;
    } rows[] = {
        {"fld_lastname", FIELDKIND_STRING, 80, 0, 0x100DE, FIELD_VERSION_LAST},
        {"fld_fax", FIELDKIND_STRING, 20, 0, 0x100F2, FIELD_VERSION_LAST},
        {"fld_hasContact", FIELDKIND_BOOL, 0, 0, 0x100C0, FIELD_VERSION_LAST},
        {"fld_iContactProv", FIELDKIND_INT, 0, 0, 0x100CC, FIELD_VERSION_LAST},
        {"fld_apply_NISA", FIELDKIND_INT, 0, 0, 0x10001, 0x10096},
        {"fld_relative_participate", FIELDKIND_INT, 0, 0, 0x10001, 0x10096},
        {"fld_tenant", FIELDKIND_BOOL, 0, 0, 0x10097, FIELD_VERSION_LAST},
        {"fld_farmsteadprov", FIELDKIND_INT, 0, 0, 0x100C0, FIELD_VERSION_LAST},
        {"fld_SubmittingSpec", FIELDKIND_STRING, 160, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_postcode", FIELDKIND_STRING, 8, 0, 0x1000D, FIELD_VERSION_LAST},
        {"fld_beginperiod", FIELDKIND_DATE, 0, 0, 0x1002C, FIELD_VERSION_LAST},
        {"fld_accountmethodforprint", FIELDKIND_FLOAT, 0, 0, 0x100DA, FIELD_VERSION_LAST},
        {"fld_cultivated", FIELDKIND_FLOAT, 0, 0, 0x10001, 0x1009A},
        {"fld_rented", FIELDKIND_FLOAT, 0, 0, 0x10001, 0x10096},
        {"fld_qualifypayment_code_25", FIELDKIND_STRING, 60, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_qualifypayment_code_26", FIELDKIND_STRING, 10, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_qualifypayment_code_27new", FIELDKIND_STRING, 10, 0, 0x1006C, FIELD_VERSION_LAST},
        {"fld_qualifypayment_spec_1", FIELDKIND_STRING, 60, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_9950", FIELDKIND_FLOAT, 0, 9950, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_9617", FIELDKIND_FLOAT, 0, 9617, 0x100DA, FIELD_VERSION_LAST},
        {"fld_9540", FIELDKIND_FLOAT, 0, 9540, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_qualifypur_spec_2", FIELDKIND_STRING, 40, 0, 0x100A3, FIELD_VERSION_LAST},
        {"fld_qualifypur_spec_3", FIELDKIND_STRING, 40, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_qualifypur_code_1", FIELDKIND_STRING, 10, 0, 0x100A3, FIELD_VERSION_LAST},
        {"fld_qualifypur_code_2", FIELDKIND_STRING, 10, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_9828", FIELDKIND_FLOAT, 0, 0, 0x10001, 0x10098},
        {"fld_9830", FIELDKIND_FLOAT, 0, 9830, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_total_D", FIELDKIND_FLOAT, 0, 0, 0x1006E, FIELD_VERSION_LAST},
        {"fld_9896_spec_14", FIELDKIND_STRING, 20, 0, 0x1009C, FIELD_VERSION_LAST},
        {"fld_9896_13", FIELDKIND_FLOAT, 0, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_9968", FIELDKIND_FLOAT, 0, 0, 0x1006E, FIELD_VERSION_LAST},
        {"fld_9939", FIELDKIND_FLOAT, 0, 0, 0x10001, 0x10098},
        {"fld_9934", FIELDKIND_FLOAT, 0, 9934, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
        {"fld_bReviewSupportFld", FIELDKIND_BOOL, 0, 0, 0x10059, FIELD_VERSION_LAST},
        {"fld_5507", FIELDKIND_FLOAT, 0, 5507, 0x10036, FIELD_VERSION_LAST},
        {"fld_6765", FIELDKIND_FLOAT, 0, 6765, 0x10036, FIELD_VERSION_LAST},
        {"fld_your_lastname", FIELDKIND_STRING, 60, 0, 0x1004C, FIELD_VERSION_LAST},
        {"fld_partner_lastname_5", FIELDKIND_STRING, 60, 0, 0x1004C, FIELD_VERSION_LAST},
        {"fld_partnernumber_5", FIELDKIND_STRING, 20, 0, FIELD_VERSION_ANY, FIELD_VERSION_LAST},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.key);
        const CField *f = s.FindField(r.key);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetKind(), r.kind);
        EXPECT_EQ(f->m_nLine, r.line);
        EXPECT_EQ(f->m_nVersion <= 0x10000u ? FIELD_VERSION_ANY : unsigned{f->m_nVersion}, r.first);
        EXPECT_EQ(f->m_nLastVersion, r.last);
        if (r.kind == FIELDKIND_STRING) {
            EXPECT_EQ(static_cast<const CStringField *>(f)->m_nMaxLength, r.maxLength);
        }
    }
    // The four signed amounts; every other amount keeps the default sign rule.
    for (const CFloatField *f : {&s.fld_9969, &s.fld_9944, &s.fld_9946, &s.fld_5507})
        EXPECT_FALSE(f->m_bNonNegative) << f->m_strName.GetString();
    // 9540 is saved after 9617; the non-allowable lines among the allowable ones before total D.
    EXPECT_EQ(PositionOf(s, "fld_9540"), PositionOf(s, "fld_9617") + 1);
    EXPECT_LT(PositionOf(s, "fld_9824"), PositionOf(s, "fld_total_D"));
    EXPECT_EQ(PositionOf(s, "fld_9760"), PositionOf(s, "fld_9714") + 1);
}

TEST(T1273Record, ANewStatement) {
    const S s;
    for (const CField *f : s.GetFields()) {
        SCOPED_TRACE(f->m_strName.GetString());
        const std::string key = f->m_strName.GetString();
        switch (f->GetKind()) {
        case FIELDKIND_FLOAT:
            EXPECT_EQ(static_cast<const CFloatField *>(f)->m_dValue, key == "fld_yourshare" ? 100.0 : 0.0);
            break;
        case FIELDKIND_BOOL:
            EXPECT_EQ(static_cast<const CBoolField *>(f)->m_nValue, 0);
            break;
        case FIELDKIND_INT: {
            if (f->m_nLastVersion != FIELD_VERSION_LAST)
                break; // the answers of older formats
            const int expected = key == "fld_iContactProv" || key == "fld_farmsteadprov" ? 0 : -1;
            EXPECT_EQ(static_cast<const CIntField *>(f)->m_nValue, expected);
            break;
        }
        default:
            break;
        }
    }
    for (const CStringField *f :
         {&s.fld_Tel_Day, &s.fld_Tel_Eve, &s.fld_fax, &s.fld_contact_tel, &s.fld_contact_fax})
        EXPECT_STREQ(f->m_strValue.GetString(), "(000)-0000000");
    EXPECT_STREQ(s.fld_NISA_number.m_strValue.GetString(), "00000000");
    EXPECT_TRUE(s.fld_farmname.m_strValue.IsEmpty());
    EXPECT_EQ(s.fld_beginperiod.m_dtValue.m_dt, 0.0);
    EXPECT_EQ(s.fld_endperiod.m_dtValue.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(s.m_wFormType, FORMTYPE_T1273);
    EXPECT_FALSE(s.IsShared());
    EXPECT_TRUE(s.ShouldBeImported());
}

TEST(T1273Record, CopiesAndAssignmentGoFieldByField) {
    form_copy_check::CheckNoMembers<S>();
    S s;
    s.m_fld9600Total.m_dValue = 12.5;
    s.m_fld9896Total.m_dValue = 7.25;
    s.m_ls_inventory.fld_ls_a_12.m_strValue = "C12";
    const S copy(s);
    EXPECT_EQ(copy.m_fld9600Total.m_dValue, 12.5);
    EXPECT_EQ(copy.m_ls_inventory.fld_ls_a_12.m_strValue, "C12");
    EXPECT_EQ(copy.FindField("m_ls_inventory.fld_ls_a_12"), &copy.m_ls_inventory.fld_ls_a_12);
    S assigned;
    assigned = s;
    EXPECT_EQ(assigned.m_fld9896Total.m_dValue, 7.25);
    EXPECT_EQ(assigned.FindWorkingField("m_fld9896Total"), &assigned.m_fld9896Total);
    EXPECT_EQ(assigned.FindWorkingField("m_fld9600Total"), &assigned.m_fld9600Total);
}

TEST(T1273Record, RoundTripLeavesOutTheWorkingSubtotals) {
    S src;
    forms_test::FillDistinct(src);
    // The retired fields are in older files only.
    for (CField *f : src.m_vFields)
        if (!f->ExistsInVersion(0x101F3))
            f->ResetToDefault();
    src.m_fld9600Total.m_dValue = 5.0;
    std::vector<BYTE> buf = forms_test::Store(src, 0x101F3);
    S loaded;
    forms_test::Load(loaded, 0x101F3, buf);
    EXPECT_FALSE(loaded != src);
    EXPECT_EQ(loaded.m_fld9600Total.m_dValue, 0.0);
    // A file older than the later fields leaves them at their defaults.
    std::vector<BYTE> old = forms_test::Store(src, 0x10090);
    S older;
    forms_test::Load(older, 0x10090, old);
    EXPECT_TRUE(older.fld_lastname.m_strValue.IsEmpty());
    EXPECT_EQ(older.fld_firstname.m_strValue, src.fld_firstname.m_strValue);
    EXPECT_EQ(older.fld_rented.m_dValue, src.fld_rented.m_dValue);
}

TEST(T1273Record, YearChangeIsTheBases) {
    for (bool clearAll : {true, false}) {
        S s;
        forms_test::FillDistinct(s);
        S base;
        forms_test::FillDistinct(base);
        s.ChangeToNewYearData(clearAll);
        base.CTaxData_Form::ChangeToNewYearData(clearAll);
        EXPECT_FALSE(s != base) << clearAll;
    }
}
