#include "kv_control/fields.h"
#include <cmath>

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr unsigned V1 = 0x10000, V2 = 0x10001, V3 = 0x10002, V4 = 0x10003, V5 = 0x10004;

std::vector<BYTE> StoreAt(CField &f, unsigned version) {
    std::vector<BYTE> buf;
    CArchive ar(&buf, CArchive::store);
    f.Serialize(version, ar);
    return buf;
}

void LoadAt(CField &f, unsigned version, std::vector<BYTE> buf) {
    CArchive ar(&buf, CArchive::load);
    f.Serialize(version, ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

// One kind of field: how to build it for a version range, and how to give it a value.
struct FieldKind {
    const char *name;
    std::function<std::unique_ptr<CField>(FieldVersions)> make;
    std::function<void(CField &)> setValue;
    size_t storedBytes; // for the value setValue gives
};

std::vector<FieldKind> Kinds() {
    return {
        {"float", [](FieldVersions v) { return std::make_unique<CFloatField>(v); },
         [](CField &f) { static_cast<CFloatField &>(f) = -1234.56; }, 8},
        {"percent", [](FieldVersions v) { return std::make_unique<CPercentField>(v); },
         [](CField &f) { static_cast<CPercentField &>(f) = 37.5; }, 8},
        {"float-notused",
         [](FieldVersions v) { return std::make_unique<CFloatFieldNotused>(v.first, v.last); },
         [](CField &f) { static_cast<CFloatFieldNotused &>(f) = 9.25; }, 8},
        {"int", [](FieldVersions v) { return std::make_unique<CIntField>(v); },
         [](CField &f) { static_cast<CIntField &>(f) = -70000; }, 4},
        {"int-notused", [](FieldVersions v) { return std::make_unique<CIntFieldNotused>(v.first, v.last); },
         [](CField &f) { static_cast<CIntFieldNotused &>(f) = 12; }, 4},
        {"bool", [](FieldVersions v) { return std::make_unique<CBoolField>(v); },
         [](CField &f) { static_cast<CBoolField &>(f) = 1; }, 4},
        {"bool-notused", [](FieldVersions v) { return std::make_unique<CBoolFieldNotused>(v.first, v.last); },
         [](CField &f) { static_cast<CBoolFieldNotused &>(f) = 1; }, 4},
        {"string", [](FieldVersions v) { return std::make_unique<CStringField>(40, v); },
         [](CField &f) { static_cast<CStringField &>(f) = "Jean-Luc O'Neil"; }, 4 + 15},
        {"string-notused",
         [](FieldVersions v) { return std::make_unique<CStringFieldNotused>(40, v.first, v.last); },
         [](CField &f) { static_cast<CStringFieldNotused &>(f) = "x"; }, 5},
        {"date", [](FieldVersions v) { return std::make_unique<CDateField>(v); },
         [](CField &f) { static_cast<CDateField &>(f) = COleDateTime(2014, 7, 1); }, 12},
        {"date-notused", [](FieldVersions v) { return std::make_unique<CDateFieldNotused>(v.first, v.last); },
         [](CField &f) { static_cast<CDateFieldNotused &>(f) = COleDateTime(1990, 2, 28); }, 12},
    };
}

} // namespace

TEST(Fields, EveryKindRoundTripsInsideItsRangeAndIsSkippedOutside) {
    for (const FieldKind &k : Kinds()) {
        SCOPED_TRACE(k.name);
        auto src = k.make({V2, V4});
        k.setValue(*src);
        // Inside the range, both ends included: stored and loaded back.
        for (unsigned v : {V2, V3, V4}) {
            std::vector<BYTE> bytes = StoreAt(*src, v);
            EXPECT_EQ(bytes.size(), k.storedBytes) << std::hex << v;
            auto dst = k.make({V2, V4});
            EXPECT_FALSE(dst->SameValue(*src));
            LoadAt(*dst, v, bytes);
            EXPECT_TRUE(dst->SameValue(*src)) << std::hex << v;
        }
        // Outside: nothing stored, nothing read, the loaded field keeps its value.
        for (unsigned v : {V1, V5}) {
            EXPECT_TRUE(StoreAt(*src, v).empty()) << std::hex << v;
            auto dst = k.make({V2, V4});
            auto fresh = k.make({V2, V4});
            LoadAt(*dst, v, {});
            EXPECT_TRUE(dst->SameValue(*fresh));
        }
    }
}

TEST(Fields, FromVersionOnAndEveryVersion) {
    CFloatField fromV3(false, 0.0, 101, false, FIELD_ATTR_NORMAL, 0, V3);
    fromV3 = 5.0;
    EXPECT_TRUE(StoreAt(fromV3, V2).empty());
    EXPECT_EQ(StoreAt(fromV3, V3).size(), 8u);
    EXPECT_EQ(StoreAt(fromV3, 0xFFFFFFF0u).size(), 8u);
    CIntField always(0, FIELD_ATTR_NORMAL);
    EXPECT_TRUE(always.ExistsInVersion(0));
    EXPECT_TRUE(always.ExistsInVersion(FIELD_VERSION_LAST));
}

TEST(Fields, TruncatedDataThrowsAndKeepsTheValue) {
    for (const FieldKind &k : Kinds()) {
        SCOPED_TRACE(k.name);
        auto src = k.make({V1, V1});
        k.setValue(*src);
        std::vector<BYTE> bytes = StoreAt(*src, V1);
        bytes.pop_back();
        auto dst = k.make({V1, V1});
        auto fresh = k.make({V1, V1});
        std::vector<BYTE> copy = bytes;
        CArchive ar(&copy, CArchive::load);
        EXPECT_THROW(dst->Serialize(V1, ar), CArchiveException);
        EXPECT_TRUE(dst->SameValue(*fresh));
    }
}

TEST(Fields, ConstructorsSetWhatTheyTake) {
    CFloatField f1(true, 2.5, 101, true, FIELD_ATTR_STABLE, 3, V2);
    EXPECT_TRUE(f1.m_bNonNegative);
    EXPECT_EQ(f1.m_dValue, 2.5);
    EXPECT_EQ(f1.m_dDefault, 2.5);
    EXPECT_EQ(f1.m_nLine, 101);
    EXPECT_TRUE(f1.m_bCalculated);
    EXPECT_EQ(f1.m_eAttr, FIELD_ATTR_STABLE);
    EXPECT_EQ(f1.m_nNetfileFlags, 3);
    EXPECT_EQ(f1.m_nVersion, V2);
    EXPECT_EQ(f1.m_nLastVersion, FIELD_VERSION_LAST);

    CFloatField f2(1.0, 150, true, V3, FIELD_ATTR_YEARCOUNT);
    EXPECT_FALSE(f2.m_bNonNegative);
    EXPECT_EQ(f2.m_nLine, 150);
    EXPECT_EQ(f2.m_nVersion, V3);
    EXPECT_EQ(f2.m_eAttr, FIELD_ATTR_YEARCOUNT);
    CFloatField f3(0.0, 236);
    EXPECT_EQ(f3.m_nVersion, FIELD_VERSION_ANY);
    // Two plain integers reach (default, line), never the two-version form.
    CFloatField plain(0x10001, 0x100D4);
    EXPECT_EQ(plain.m_dDefault, 65537.0);
    EXPECT_EQ(plain.m_nLine, 0x100D4);
    EXPECT_EQ(plain.m_nVersion, FIELD_VERSION_ANY);
    EXPECT_EQ(plain.m_nLastVersion, FIELD_VERSION_LAST);
    CFloatField f4(FieldVersions{V1, V3});
    EXPECT_EQ(f4.m_nVersion, V1);
    EXPECT_EQ(f4.m_nLastVersion, V3);

    CIntField i1(-1, FIELD_ATTR_STABLE);
    EXPECT_EQ(i1.m_nValue, -1);
    CIntField i2(5000, -1, FIELD_ATTR_NORMAL, 2, V2);
    EXPECT_EQ(i2.m_nLine, 5000);
    EXPECT_EQ(i2.m_nDefault, -1);
    EXPECT_EQ(i2.m_nVersion, V2);
    CBoolField b1(1);
    EXPECT_TRUE(b1.IsChecked());
    CBoolField b2(6000, 0);
    EXPECT_EQ(b2.m_nLine, 6000);
    CBoolField b3(6001, 1, FIELD_ATTR_YEAREVENT, 4, V3);
    EXPECT_EQ(b3.m_nNetfileFlags, 4);
    EXPECT_EQ(b3.GetKind(), FIELDKIND_BOOL);

    CStringField s1("abc", 10);
    EXPECT_EQ(s1.m_strValue, "abc");
    EXPECT_EQ(s1.m_nMaxLength, 10);
    CStringField s2(20, "d", 30, V2);
    EXPECT_EQ(s2.m_nLine, 20);
    EXPECT_EQ(s2.m_nVersion, V2);
    CStringField s3(21, "", 9, V3, FIELD_ATTR_STABLE, 7);
    EXPECT_EQ(s3.m_eAttr, FIELD_ATTR_STABLE);
    EXPECT_EQ(s3.m_nNetfileFlags, 7);

    CDateField d1(FIELD_ATTR_FISCALPERIOD);
    EXPECT_TRUE(d1.IsZero());
    CDateField d2(0, FIELD_ATTR_YEAREVENT);
    EXPECT_EQ(d2.m_eAttr, FIELD_ATTR_YEAREVENT);
    CDateField d3(ZeroDate(), false, FIELD_ATTR_NORMAL, 0, V2);
    EXPECT_EQ(d3.m_nVersion, V2);
}

// A field's identity is packed: each part keeps its whole range, the key shares its storage with the
// flags that follow it, and a part out of range is refused when the field is built.
TEST(Fields, EachPartOfTheIdentityKeepsItsRangeBesideTheOthers) {
    for (unsigned v : {FIELD_VERSION_ANY, 0x10000u, 0x101F4u, 0x1FFFDu, FIELD_VERSION_LAST}) {
        CFloatField f(FieldVersions{v, v});
        EXPECT_EQ(f.m_nVersion, v);
        EXPECT_EQ(f.m_nLastVersion, v);
    }
    for (unsigned v : {1u, 0xFFFFu, 0x1FFFEu, 0x20000u, 0xFFFFFFFEu}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(CFloatField(0.0, 0, false, v), std::out_of_range);
        EXPECT_THROW(CIntField(FieldVersions{V1, v}), std::out_of_range);
    }
    EXPECT_EQ(CBoolField(1, 0, FIELD_ATTR_NORMAL, 255, V1).m_nNetfileFlags, 255);
    EXPECT_THROW(CBoolField(1, 0, FIELD_ATTR_NORMAL, 256, V1), std::out_of_range);
    EXPECT_THROW(CFloatField(false, 0.0, 1, false, FIELD_ATTR_NORMAL, -1, V1), std::out_of_range);

    const auto expectIdentity = [](const CField &f, const char *key) {
        EXPECT_EQ(f.m_strName.view(), key);
        EXPECT_EQ(f.m_eAttr, FIELD_ATTR_YEAREVENT);
        EXPECT_TRUE(f.m_bNonNegative);
        EXPECT_TRUE(f.m_bCalculated);
        EXPECT_EQ(f.m_nNetfileFlags, 3);
        EXPECT_EQ(f.m_nLine, 9974);
        EXPECT_EQ(f.m_nVersion, V5);
    };
    auto field = std::make_unique<CFloatField>(true, 1.5, 9974, true, FIELD_ATTR_YEAREVENT, 3, V5);
    field->m_strName.SetConstant("fld_constant");
    expectIdentity(*field, "fld_constant");
    field->m_strName = std::string(300, 'k'); // the field's own copy
    expectIdentity(*field, std::string(300, 'k').c_str());
    CFloatField copy(*field);
    field->m_strName = "fld_other";
    expectIdentity(*field, "fld_other");
    field.reset();
    expectIdentity(copy, std::string(300, 'k').c_str()); // the copy owns its text
    copy.m_strName.SetConstant("fld_back");
    expectIdentity(copy, "fld_back");
}

TEST(Fields, ZeroDateIsValidUntilMarkedNotEntered) {
    CDateField d(ZeroDate(), false, FIELD_ATTR_NORMAL, 0, FIELD_VERSION_ANY);
    EXPECT_TRUE(d.IsValid());
    EXPECT_TRUE(d.IsZero());
    EXPECT_EQ(d.GetYear(), 1899);
    EXPECT_EQ(d.ToText(), "1899-12-30");
    d.SetNotEntered();
    EXPECT_FALSE(d.IsValid());
    EXPECT_EQ(d.GetYear(), -1);
    EXPECT_EQ(d.GetMonth(), -1);
    EXPECT_EQ(d.GetDay(), -1);
    EXPECT_EQ(d.ToText(), "");
    d = COleDateTime(1975, 4, 3);
    EXPECT_TRUE(d.IsValid());
    EXPECT_EQ(d.ToText(), "1975-04-03");
    d.ResetToDefault();
    EXPECT_FALSE(d.IsValid());
    // The not-entered status survives the archive.
    CDateField loaded;
    LoadAt(loaded, V1, StoreAt(d, V1));
    EXPECT_FALSE(loaded.IsValid());
}

TEST(Fields, AssignmentStoresNegativesAsGiven) {
    CFloatField f(true, 0.0, 101, false, FIELD_ATTR_NORMAL, 0, FIELD_VERSION_ANY);
    f = -5.0;
    EXPECT_EQ(f.m_dValue, -5.0);
    f += 2.0;
    f -= 0.5;
    EXPECT_EQ(f.GetValue(), -3.5);
    EXPECT_EQ(f * 2.0, -7.0);
    EXPECT_EQ(f - 1.0, -4.5);
    EXPECT_EQ(f + 1.0, -2.5);
    f = 0.0089;
    EXPECT_TRUE(f.IsZero());
    f = -0.009;
    EXPECT_FALSE(f.IsZero());
}

TEST(Fields, YearChangeFollowsTheAttribute) {
    CFloatField amount(false, 3.0, 1, false, FIELD_ATTR_NORMAL, 0, 0);
    CFloatField stableAmount(false, 0.0, 1, false, FIELD_ATTR_STABLE, 0, 0);
    CFloatField event(false, 0.0, 1, false, FIELD_ATTR_YEAREVENT, 0, 0);
    CIntField years(1, 0, FIELD_ATTR_YEARCOUNT);
    CIntField choice(1, -1, FIELD_ATTR_NORMAL);
    CIntField eventChoice(1, -1, FIELD_ATTR_YEAREVENT);
    CBoolField box(1, 0);
    CStringField name("", 30);
    CStringField oneYearText(1, "", 30, 0, FIELD_ATTR_YEAREVENT, 0);
    CDateField birth(FIELD_ATTR_NORMAL);
    CDateField fiscalEnd(FIELD_ATTR_FISCALPERIOD);
    CDateField leapEnd(FIELD_ATTR_FISCALPERIOD);
    CDateField unsetEnd(FIELD_ATTR_FISCALPERIOD);
    CDateField moved(FIELD_ATTR_YEAREVENT);

    amount = 100.0;
    stableAmount = 50.0;
    event = 7.0;
    years = 4;
    choice = 2;
    eventChoice = 1;
    box = 1;
    name = "Ann";
    oneYearText = "note";
    birth = COleDateTime(1960, 5, 5);
    fiscalEnd = COleDateTime(2014, 12, 31);
    leapEnd = COleDateTime(2016, 2, 29);
    moved = COleDateTime(2014, 8, 1);

    for (CField *f : std::initializer_list<CField *>{&amount, &stableAmount, &event, &years, &choice,
                                                     &eventChoice, &box, &name, &oneYearText, &birth,
                                                     &fiscalEnd, &leapEnd, &unsetEnd, &moved})
        f->ChangeToNewYear();

    EXPECT_EQ(amount.m_dValue, 3.0);
    EXPECT_EQ(stableAmount.m_dValue, 50.0);
    EXPECT_EQ(event.m_dValue, 0.0);
    EXPECT_EQ(years.m_nValue, 5);
    EXPECT_EQ(choice.m_nValue, 2);
    EXPECT_EQ(eventChoice.m_nValue, -1);
    EXPECT_EQ(box.m_nValue, 1);
    EXPECT_EQ(name.m_strValue, "Ann");
    EXPECT_EQ(oneYearText.m_strValue, "");
    EXPECT_EQ(birth.m_dtValue, COleDateTime(1960, 5, 5));
    EXPECT_EQ(fiscalEnd.m_dtValue, COleDateTime(2015, 12, 31));
    EXPECT_EQ(leapEnd.m_dtValue, COleDateTime(2017, 2, 28));
    EXPECT_TRUE(unsetEnd.IsZero());
    EXPECT_TRUE(moved.IsZero());
}

TEST(Fields, CopyCompareAndText) {
    CFloatField a(0.0, 1), b(0.0, 2);
    a = 1.25;
    EXPECT_FALSE(b.SameValue(a));
    b.CopyValue(a);
    EXPECT_TRUE(b.SameValue(a));
    EXPECT_EQ(b.m_nLine, 2); // the value only
    EXPECT_EQ(a.ToText(), "1.25");
    a = -1e-7;
    EXPECT_EQ(a.ToText(), "-1e-07");

    CIntField i(0, FIELD_ATTR_NORMAL);
    CStringField s("", 5);
    i.CopyValue(a); // another class: ignored
    EXPECT_EQ(i.m_nValue, 0);
    EXPECT_FALSE(i.SameValue(s));
    i = -3;
    EXPECT_EQ(i.ToText(), "-3");
    CBoolField box;
    box.CopyValue(i);
    EXPECT_EQ(box.m_nValue, -3);

    s = "  two  words ";
    EXPECT_EQ(s.ToText(), "  two  words ");
    EXPECT_EQ(s.GetTrimedString(), "two  words");
    EXPECT_EQ(s.RemoveBlanks(), "twowords");
    EXPECT_FALSE(s.IsEmptyIfRemoveBlank());
    s = " \t ";
    EXPECT_TRUE(s.IsEmptyIfRemoveBlank());
    EXPECT_FALSE(s.IsEmpty());
    s = "";
    EXPECT_TRUE(s.IsEmptyIfRemoveBlank());

    CDateField d1, d2;
    d1 = COleDateTime(2014, 1, 2);
    d2.CopyValue(d1);
    EXPECT_TRUE(d2.SameValue(d1));
    d2.SetNotEntered();
    EXPECT_FALSE(d2.SameValue(d1));
}

TEST(FieldHelpers, AmountsTextsAndDays) {
    EXPECT_EQ(GetOneIfZero(0.0), 1.0);
    EXPECT_EQ(GetOneIfZero(0.0089), 1.0);
    EXPECT_EQ(GetOneIfZero(-0.0089), 1.0);
    EXPECT_EQ(GetOneIfZero(0.009), 0.009);
    EXPECT_EQ(GetOneIfZero(-250.0), -250.0);

    CString s("  a   b c  ");
    removeContinuousSpace(s);
    EXPECT_EQ(s, " a b c ");
    CString none("abc");
    removeContinuousSpace(none);
    EXPECT_EQ(none, "abc");

    EXPECT_EQ(GetDaysInYear(2014), 365);
    EXPECT_EQ(GetDaysInYear(2016), 366);
    EXPECT_EQ(GetDaysInYear(1900), 365);
    EXPECT_EQ(GetDaysInYear(2000), 366);

    EXPECT_EQ(GetDaysFromYearStart(1, 1), 1);
    EXPECT_EQ(GetDaysFromYearStart(3, 1), 60);
    EXPECT_EQ(GetDaysFromYearStart(12, 31), 365);
    EXPECT_EQ(GetDaysFromYearStart(2, 29), 0);
    EXPECT_EQ(GetDaysFromYearStart(0, 1), 0);
    EXPECT_EQ(GetDaysFromYearStart(13, 1), 0);
    EXPECT_EQ(GetDaysFromYearStart(4, 31), 0);
    EXPECT_EQ(GetDaysFromYearStart(5, 0), 0);
}

// Assigning a field copies its value only: the key, line, attribute, filing flags, versions,
// sign rule, calculated flag, default and maximum length stay the assigned field's own.
TEST(Fields, AssignmentCopiesTheValueOnly) {
    CFloatField f1(true, 1.0, 1, false, FIELD_ATTR_NORMAL, 0, V1);
    CFloatField f245(false, 2.0, 245, true, FIELD_ATTR_STABLE, 3, V2);
    f1.m_strName = "fld_1";
    f245.m_strName = "fld_245";
    f245 = 12.5;
    f1 = f245;
    EXPECT_EQ(f1.m_dValue, 12.5);
    EXPECT_EQ(f1.m_strName, "fld_1");
    EXPECT_EQ(f1.m_nLine, 1);
    EXPECT_EQ(f1.m_eAttr, FIELD_ATTR_NORMAL);
    EXPECT_EQ(f1.m_nNetfileFlags, 0);
    EXPECT_EQ(f1.m_nVersion, V1);
    EXPECT_TRUE(f1.m_bNonNegative);
    EXPECT_FALSE(f1.m_bCalculated);
    EXPECT_EQ(f1.m_dDefault, 1.0);

    CFloatFieldNotused oldField(V1, V2);
    oldField = f245;
    EXPECT_EQ(oldField.m_dValue, 12.5);
    EXPECT_EQ(oldField.m_nLastVersion, V2);
    EXPECT_EQ(oldField.m_nLine, 0);

    CPercentField p1(false, 100.0, 7, false, FIELD_ATTR_STABLE, 0, FIELD_VERSION_ANY), p2(50.0, 8);
    p2 = 40.0;
    p1 = p2;
    EXPECT_EQ(p1.m_dValue, 40.0);
    EXPECT_EQ(p1.m_nLine, 7);
    EXPECT_EQ(p1.m_dDefault, 100.0);

    CIntField i1(3, -1, FIELD_ATTR_NORMAL, 1, V1), i2(4, 2, FIELD_ATTR_YEARCOUNT, 0, V2);
    i1.m_strName = "fld_i1";
    i2 = 9;
    i1 = i2;
    EXPECT_EQ(i1.m_nValue, 9);
    EXPECT_EQ(i1.m_strName, "fld_i1");
    EXPECT_EQ(i1.m_nLine, 3);
    EXPECT_EQ(i1.m_nDefault, -1);
    EXPECT_EQ(i1.m_eAttr, FIELD_ATTR_NORMAL);

    CBoolField b1(5, 0), b2(6, 1);
    b1 = b2;
    EXPECT_EQ(b1.m_nValue, 1);
    EXPECT_EQ(b1.m_nLine, 5);
    EXPECT_EQ(b1.m_nDefault, 0);

    CStringField s1(1, "a", 10, V1), s2(2, "b", 40, V2);
    s1.m_strName = "fld_s1";
    s2 = "a longer text";
    s1 = s2;
    EXPECT_EQ(s1.m_strValue, "a longer text");
    EXPECT_EQ(s1.m_strName, "fld_s1");
    EXPECT_EQ(s1.m_strDefault, "a");
    EXPECT_EQ(s1.m_nMaxLength, 10);
    EXPECT_EQ(s1.m_nVersion, V1);

    CDateField d1(DATE_NOT_ENTERED, false, FIELD_ATTR_STABLE, 0, V1);
    CDateField d2(ZeroDate(), true, FIELD_ATTR_YEAREVENT, 2, V2);
    d2 = COleDateTime(2014, 5, 6);
    d1 = d2;
    EXPECT_EQ(d1.m_dtValue, COleDateTime(2014, 5, 6));
    EXPECT_EQ(d1.m_eAttr, FIELD_ATTR_STABLE);
    EXPECT_FALSE(d1.m_bCalculated);
    EXPECT_EQ(d1.m_nVersion, V1);
    d1.ResetToDefault(); // the default stays never entered
    EXPECT_FALSE(d1.IsValid());

    // A copy is the same line of another form: it copies everything.
    CFloatField copy(f245);
    EXPECT_EQ(copy.m_strName, "fld_245");
    EXPECT_EQ(copy.m_nLine, 245);
    EXPECT_EQ(copy.m_nVersion, V2);
}

TEST(Fields, NotEnteredDateIsTheZeroDateMarkedNotEntered) {
    CDateField d(DATE_NOT_ENTERED, false, FIELD_ATTR_YEAREVENT, 1, V2);
    EXPECT_FALSE(d.IsValid());
    EXPECT_TRUE(d.IsZero());
    EXPECT_EQ(d.GetYear(), -1);
    EXPECT_EQ(d.m_eAttr, FIELD_ATTR_YEAREVENT);
    EXPECT_EQ(d.m_nNetfileFlags, 1);
    EXPECT_EQ(d.m_nVersion, V2);
    CDateField ref(ZeroDate(), false, FIELD_ATTR_YEAREVENT, 1, V2);
    ref.SetNotEntered();
    EXPECT_TRUE(d.SameValue(ref));
    EXPECT_EQ(d.m_dtDefault, ref.m_dtDefault);
}

// The rules every value keeps, one row per kind of break; "" where the value is held.
TEST(FieldRules, EachKindKnowsWhatItHolds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char *label;
        std::function<std::unique_ptr<CField>()> make;
        const char *broken; // part of the message, or "" when the value is held
    };
    auto amount = [](double v, bool nonNegative) {
        return [=] {
            auto f = std::make_unique<CFloatField>(nonNegative, 0.0, 1, false, FIELD_ATTR_NORMAL, 0, 0);
            f->m_dValue = v;
            return std::unique_ptr<CField>(std::move(f));
        };
    };
    auto percent = [](double v) {
        return [=] {
            auto f = std::make_unique<CPercentField>(0.0, 0);
            f->m_dValue = v;
            return std::unique_ptr<CField>(std::move(f));
        };
    };
    auto box = [](int v) {
        return [=] {
            auto f = std::make_unique<CBoolField>(0);
            f->m_nValue = v;
            return std::unique_ptr<CField>(std::move(f));
        };
    };
    auto text = [](std::string v, int max) {
        return [=] {
            auto f = std::make_unique<CStringField>("", max);
            f->m_strValue = CString(v);
            return std::unique_ptr<CField>(std::move(f));
        };
    };
    auto date = [](double day, COleDateTime::DateTimeStatus status) {
        return [=] {
            auto f = std::make_unique<CDateField>(FIELD_ATTR_NORMAL);
            f->m_dtValue.m_dt = day;
            f->m_dtValue.SetStatus(status);
            return std::unique_ptr<CField>(std::move(f));
        };
    };
    const Row rows[] = {
        {"amount", amount(-5000, false), ""},
        {"largest amount", amount(-kMaxFieldAmount, false), ""},
        {"NaN", amount(nan, false), "not a finite number"},
        {"infinity", amount(-inf, false), "not a finite number"},
        {"too large", amount(1e13, false), "out of range"},
        {"negative not allowed", amount(-0.01, true), "may not be negative, got -0.01"},
        {"zero where not negative", amount(0, true), ""},
        {"percent", percent(100), ""},
        {"percent above 100", percent(100.5), "0 to 100"},
        {"percent NaN", percent(nan), "not a finite number"},
        {"box 1", box(1), ""},
        {"box 7", box(7), "a check box takes 0 or 1, got 7"},
        {"box -1", box(-1), "got -1"},
        {"text", text("Trois-Rivi\xC3\xA8res", 14), ""},
        {"text longer in characters", text("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "longer than 2 characters (3)"},
        {"four-byte character counts one", text("\xF0\x9F\x98\x80", 1), ""},
        {"cut sequence", text("Ann\xC3", 40), "not valid UTF-8"},
        {"overlong form", text("\xC0\xAF", 40), "not valid UTF-8"},
        {"surrogate", text("\xED\xA0\x80", 40), "not valid UTF-8"},
        {"above U+10FFFF", text("\xF4\x90\x80\x80", 40), "not valid UTF-8"},
        {"tab", text("a\tb", 40), "control character"},
        {"DEL", text("a\x7F", 40), "control character"},
        {"C1 control", text("a\xC2\x85", 40), "control character"},
        {"right-to-left override", text("Ann\xE2\x80\xAE", 40), "control character (U+202E"},
        {"left-to-right embedding", text("\xE2\x80\xAA", 40), "control character (U+202A"},
        {"left-to-right isolate",
         text("a\xE2\x81\xA6"
              "b",
              40),
         "control character (U+2066"},
        {"pop directional isolate", text("a\xE2\x81\xA9", 40), "control character (U+2069"},
        {"narrow no-break space", text("a\xE2\x80\xAF", 40), ""},
        {"below the isolates", text("a\xE2\x81\xA5", 40), ""},
        {"above the isolates", text("a\xE2\x81\xAA", 40), ""},
        {"below the embeddings", text("a\xE2\x80\xA9", 40), ""},
        {"U+FFFE", text("a\xEF\xBF\xBE", 40), "(U+FFFE)"},
        {"U+FFFF", text("a\xEF\xBF\xBF", 40), "(U+FFFF)"},
        {"date", date(41000, COleDateTime::valid), ""},
        {"date never entered", date(0, COleDateTime::invalid), ""},
        {"date NaN", date(nan, COleDateTime::valid), "outside the calendar"},
        {"date far away", date(1e9, COleDateTime::valid), "outside the calendar"},
    };
    for (const Row &r : rows) {
        const std::string got = r.make()->CheckValue().str();
        if (*r.broken == '\0')
            EXPECT_EQ(got, "") << r.label;
        else
            EXPECT_NE(got.find(r.broken), std::string::npos) << r.label << ": " << got;
    }
}

TEST(FieldRules, Utf8Helpers) {
    EXPECT_EQ(Utf8Length("a\xC3\xA9\xF0\x9F\x98\x80", 7), 3);
    EXPECT_EQ(Utf8Length("a\xC3", 2), -1);
    EXPECT_EQ(Utf8Repaired("Caf\xE9!"), "Caf\xEF\xBF\xBD!");
    EXPECT_EQ(Utf8Repaired("ok \xC3\xA9"), "ok \xC3\xA9");
    EXPECT_EQ(Utf8Prefix("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
    CStringField f("", 40);
    f.m_strValue = "Caf\xE9";
    f.RepairEncoding();
    EXPECT_EQ(f.m_strValue, "Caf\xEF\xBF\xBD");
    EXPECT_EQ(f.CheckValue().str(), "");
}

TEST(FieldRules, StoredValuesMayHoldWhatTheCalculationsGive) {
    CFloatField total(true, 0.0, 150, true, FIELD_ATTR_NORMAL, 0, 0); // calculated, not negative
    total.m_dValue = -5.0;
    EXPECT_NE(total.CheckValue().str(), "");
    EXPECT_EQ(total.CheckValue(FieldValueSource::Stored).str(), "");
    total.m_dValue = 2e12;
    EXPECT_NE(total.CheckValue().str(), "");
    EXPECT_EQ(total.CheckValue(FieldValueSource::Stored).str(), "");
    total.m_dValue = 2e18;
    EXPECT_NE(total.CheckValue(FieldValueSource::Stored).str(), "");
    CFloatField entered(true, 0.0, 308, false, FIELD_ATTR_NORMAL, 0, 0);
    entered.m_dValue = -5.0;
    EXPECT_NE(entered.CheckValue(FieldValueSource::Stored).str(), "");
}

TEST(FieldRules, HeldValuesKeepWhatAnyValueOfAReturnKeeps) {
    // A line whose typed amounts are never negative may hold a loss the calculation wrote, and a
    // percentage any result; neither may be endless or beyond the largest amount a return holds.
    CFloatField total(true, 0.0, 106, false, FIELD_ATTR_NORMAL, 0, 0);
    CPercentField share(true, 100.0, 0, false, FIELD_ATTR_STABLE, 0, 0);
    const struct {
        CFloatField &field;
        double value;
        const char *held;   // the broken rule of a held value, "" when kept
        const char *stored; // and of a value given in a file or a description
    } rows[] = {
        {total, -5000.0, "", "may not be negative, got -5000.00"},
        {total, -0.001, "", "may not be negative, got -0.00"},
        {total, 5e17, "", ""},
        {total, 2e18, "out of range", "out of range"},
        {total, std::nan(""), "not a finite number", "not a finite number"},
        {share, 150.0, "", "0 to 100"},
        {share, -1.0, "", "0 to 100"},
        {share, 2e18, "out of range", "0 to 100"},
    };
    for (const auto &r : rows) {
        r.field.m_dValue = r.value;
        const std::string held = r.field.CheckValue(FieldValueSource::Held).str();
        const std::string stored = r.field.CheckValue(FieldValueSource::Stored).str();
        if (*r.held) {
            EXPECT_NE(held.find(r.held), std::string::npos) << r.value << ": " << held;
        } else {
            EXPECT_EQ(held, "") << r.value;
        }
        if (*r.stored) {
            EXPECT_NE(stored.find(r.stored), std::string::npos) << r.value << ": " << stored;
        } else {
            EXPECT_EQ(stored, "") << r.value;
        }
    }
}
