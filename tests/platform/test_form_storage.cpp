// A form's record stored and loaded through its class's layout, in place, against the same
// record stored and loaded field by field (each field's own Serialize): the same bytes, the same
// values, and the same fault at the same place for a short or damaged record; the layouts shared
// by threads that store and load at once.
#include "at_once.h"
#include "kv_control/taxdata_form.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned V1 = 0x10000, V2 = 0x10001, V3 = 0x10002;

// A field of every stored form: amounts, a percentage, a choice, a check box, texts (one empty),
// dates, and fields that exist in some versions only.
class CEveryKindForm : public CTaxData_Form {
public:
    CEveryKindForm() : CTaxData_Form(FORMTYPE_T1DD) {
        RegisterField(fld_amount, "fld_amount");
        RegisterField(fld_name, "fld_name");
        RegisterField(fld_count, "fld_count");
        RegisterField(fld_date, "fld_date");
        RegisterField(fld_old, "fld_old");
        RegisterField(fld_rate, "fld_rate");
        RegisterField(fld_empty, "fld_empty");
        RegisterField(fld_box, "fld_box");
        RegisterField(fld_new, "fld_new");
        RegisterField(fld_city, "fld_city");
        RegisterField(fld_oldText, "fld_oldText");
        RegisterField(fld_end, "fld_end");
    }

    void Fill() {
        fld_amount = 1500.25;
        fld_name = "Zoé Tremblay";
        fld_count = -7;
        fld_date = COleDateTime(2014, 3, 9);
        fld_old = 7.5;
        fld_rate = 40.0;
        fld_box = 1;
        fld_new = 8.25;
        fld_city = "Trois-Rivières";
        fld_oldText = "gone";
        fld_end.m_dtValue.SetStatus(COleDateTime::invalid);
    }

    CFloatField fld_amount{false, 0.0, 101, false, FIELD_ATTR_NORMAL, 0, FIELD_VERSION_ANY};
    CStringField fld_name{"", 60};
    CIntField fld_count{1, -1, FIELD_ATTR_NORMAL};
    CDateField fld_date{FIELD_ATTR_NORMAL};
    CFloatFieldNotused fld_old{V1, V2};
    CPercentField fld_rate{0.0, 0};
    CStringField fld_empty{"", 10};
    CBoolField fld_box{0};
    CFloatField fld_new{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, V3};
    CStringField fld_city{"", 40};
    CStringFieldNotused fld_oldText{20, V1, V1};
    CDateField fld_end{FIELD_ATTR_NORMAL};
};

std::vector<BYTE> StoreByForm(CTaxData_Form &f, unsigned version) {
    std::vector<BYTE> out;
    CArchive ar(&out, CArchive::store);
    f.Serialize(version, CString(), ar);
    return out;
}

std::vector<BYTE> StoreFieldByField(CTaxData_Form &f, unsigned version) {
    std::vector<BYTE> out;
    CArchive ar(&out, CArchive::store);
    for (CField *field : f.m_vFields)
        field->Serialize(version, ar);
    return out;
}

// Loads bytes into a form through fn; returns the fault's cause, or -1 when the whole record
// loaded, and the bytes left unread.
template <typename Fn> std::pair<int, size_t> LoadWith(const std::vector<BYTE> &bytes, Fn fn) {
    CArchive ar(bytes.data(), bytes.size());
    try {
        fn(ar);
    } catch (const CArchiveException &e) {
        return {e.m_cause, ar.BytesLeft()};
    }
    return {-1, ar.BytesLeft()};
}

// Loads the bytes into two fresh forms, one through its Serialize and one field by field, and
// expects the same outcome: the same fault (or none), the same values.
template <typename Make>
void ExpectLoadsAlike(const std::vector<BYTE> &bytes, unsigned version, const char *what, Make make) {
    auto byForm = make(), byField = make();
    const auto a = LoadWith(bytes, [&](CArchive &ar) { byForm.Serialize(version, CString(), ar); });
    const auto b = LoadWith(bytes, [&](CArchive &ar) {
        for (CField *f : byField.m_vFields)
            f->Serialize(version, ar);
    });
    EXPECT_EQ(a.first, b.first) << what;
    EXPECT_EQ(a.second, b.second) << what;
    EXPECT_FALSE(byForm != byField) << what;
}

CEveryKindForm MakeEveryKind() {
    return CEveryKindForm();
}

// A class whose objects list their fields as the constructor is told: the layout is made from
// the first object stored, and an object that lists other fields stores field by field.
class CTwoListsForm : public CTaxData_Form {
public:
    explicit CTwoListsForm(int list) : CTaxData_Form(FORMTYPE_T1DD) {
        RegisterField(fld_a, "fld_a");
        if (list == 1) {
            RegisterField(fld_b, "fld_b");
        } else if (list == 2) {
            RegisterField(fld_text, "fld_text"); // another class in the same place
        } else {
            RegisterField(fld_b, "fld_b");
            RegisterField(fld_text, "fld_text"); // one field more
        }
        RegisterField(fld_c, "fld_c");
    }
    CFloatField fld_a{0.0, 1};
    CIntField fld_b{0, FIELD_ATTR_NORMAL};
    CStringField fld_text{"", 30};
    CFloatField fld_c{0.0, 3};
};

// A class whose objects hold a field in the versions the constructor is told: an object whose
// field is held by other versions than in the layout's object stores field by field.
class CVersionedForm : public CTaxData_Form {
public:
    explicit CVersionedForm(unsigned firstOfB)
        : CTaxData_Form(FORMTYPE_T1DD), fld_b{FieldVersions{firstOfB, V3}} {
        RegisterField(fld_a, "fld_a");
        RegisterField(fld_b, "fld_b");
        RegisterField(fld_c, "fld_c");
    }
    // Registers one more field after the object was stored.
    void RegisterLate() { RegisterField(fld_late, "fld_late"); }
    CFloatField fld_a{0.0, 1};
    CFloatField fld_b;
    CStringField fld_c{"", 30};
    CIntField fld_late{0, FIELD_ATTR_NORMAL};
};

// Many classes, so that threads meet on layouts being made.
template <int N> class CNumberedForm : public CTaxData_Form {
public:
    CNumberedForm() : CTaxData_Form(FORMTYPE_T1DD) {
        RegisterField(fld_a, "fld_a");
        RegisterField(fld_name, "fld_name");
        RegisterField(fld_n, "fld_n");
        RegisterField(fld_date, "fld_date");
    }
    CFloatField fld_a{0.0, 1};
    CStringField fld_name{"", 30};
    CIntField fld_n{0, FIELD_ATTR_NORMAL};
    CDateField fld_date{FIELD_ATTR_NORMAL};
};

// Stores the form in the version by its class's layout, which must give the bytes its fields store
// one by one, and loads them into `back` by the layout and into a new form field by field: true when
// both loads take every byte and agree.
template <class Form> bool StoreAndLoadAlike(Form &f, unsigned version, Form &back) {
    const std::vector<BYTE> bytes = StoreByForm(f, version);
    if (bytes != StoreFieldByField(f, version))
        return false;
    Form byFields;
    CArchive byForm(bytes.data(), bytes.size()), byField(bytes.data(), bytes.size());
    back.Serialize(version, CString(), byForm);
    for (CField *field : byFields.m_vFields)
        field->Serialize(version, byField);
    return byForm.BytesLeft() == 0 && byField.BytesLeft() == 0 && !(back != byFields);
}

template <int N> bool RoundTripNumbered(int seed) {
    CNumberedForm<N> f;
    f.fld_a = seed * 1.5 + N;
    f.fld_name = ("form " + std::to_string(N) + " seed " + std::to_string(seed)).c_str();
    f.fld_n = seed * 31 + N;
    f.fld_date = COleDateTime(2014, 1 + N % 12, 1 + seed % 28);
    CNumberedForm<N> back;
    return StoreAndLoadAlike(f, V1, back) && !(back != f);
}

template <int... N> bool RoundTripAll(int seed, std::integer_sequence<int, N...>) {
    return (RoundTripNumbered<N>(seed) && ...);
}

// Many classes with fields of some versions only, so that threads meet on the fields of a
// version being listed.
template <int N> class CNumberedVersionsForm : public CTaxData_Form {
public:
    CNumberedVersionsForm() : CTaxData_Form(FORMTYPE_T1DD) {
        RegisterField(fld_a, "fld_a");
        RegisterField(fld_old, "fld_old");
        RegisterField(fld_new, "fld_new");
        RegisterField(fld_n, "fld_n");
    }
    CFloatField fld_a{0.0, 1};
    CStringFieldNotused fld_old{30, V1, V1};
    CFloatField fld_new{FieldVersions{V2, V3}};
    CIntField fld_n{0, FIELD_ATTR_NORMAL};
};

template <int N> bool RoundTripNumberedVersions(int seed) {
    const unsigned version = V1 + static_cast<unsigned>(seed + N) % 3;
    CNumberedVersionsForm<N> f;
    f.fld_a = seed * 2.5 + N;
    f.fld_old = ("old " + std::to_string(seed)).c_str();
    f.fld_new = N - seed * 0.75;
    f.fld_n = seed + N;
    CNumberedVersionsForm<N> back;
    return StoreAndLoadAlike(f, version, back);
}

template <int... N> bool RoundTripAllVersions(int seed, std::integer_sequence<int, N...>) {
    return (RoundTripNumberedVersions<N>(seed) && ...);
}

} // namespace

TEST(FormStorage, StoresTheBytesOfEachFieldsOwnStoreInEveryVersion) {
    CEveryKindForm f;
    f.Fill();
    for (unsigned version : {V1, V2, V3}) {
        const std::vector<BYTE> bytes = StoreByForm(f, version);
        EXPECT_EQ(bytes, StoreFieldByField(f, version)) << std::hex << version;
        CEveryKindForm back;
        CArchive ar(bytes.data(), bytes.size());
        back.Serialize(version, CString(), ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
        EXPECT_EQ(back.fld_name.m_strValue, "Zoé Tremblay");
        EXPECT_EQ(back.fld_end.m_dtValue.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(back.fld_new.m_dValue, version >= V3 ? 8.25 : 0.0);
        EXPECT_EQ(back.fld_oldText.m_strValue, version == V1 ? "gone" : "");
    }
    // Appended after what the archive already holds.
    std::vector<BYTE> out = {1, 2, 3};
    {
        CArchive ar(&out, CArchive::store);
        f.Serialize(V2, CString(), ar);
        EXPECT_EQ(ar.Position(), out.size() - 3);
    }
    std::vector<BYTE> expected = {1, 2, 3};
    const std::vector<BYTE> record = StoreFieldByField(f, V2);
    expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(out, expected);
}

TEST(FormStorage, ALoadCutAtEveryByteFailsWhereTheFieldByFieldLoadFails) {
    CEveryKindForm f;
    f.Fill();
    for (unsigned version : {V1, V2, V3}) {
        const std::vector<BYTE> full = StoreByForm(f, version);
        ExpectLoadsAlike(full, version, "whole", MakeEveryKind);
        for (size_t keep = 0; keep < full.size(); ++keep) {
            const std::vector<BYTE> part(full.begin(), full.begin() + static_cast<long>(keep));
            const std::string what =
                "version " + std::to_string(version) + ", cut at " + std::to_string(keep);
            ExpectLoadsAlike(part, version, what.c_str(), MakeEveryKind);
            CEveryKindForm g;
            CArchive ar(part.data(), part.size());
            EXPECT_THROW(g.Serialize(version, CString(), ar), CArchiveException) << what;
        }
    }
}

TEST(FormStorage, EveryDamagedByteLoadsAsTheFieldByFieldLoadDoes) {
    CEveryKindForm f;
    f.Fill();
    const std::vector<BYTE> full = StoreByForm(f, V2);
    for (size_t at = 0; at < full.size(); ++at)
        for (BYTE value : {BYTE{0x00}, BYTE{0x03}, BYTE{0x7F}, BYTE{0xFF}}) {
            std::vector<BYTE> bad = full;
            bad[at] = value;
            const std::string what = "byte " + std::to_string(at) + " set to " + std::to_string(value);
            ExpectLoadsAlike(bad, V2, what.c_str(), MakeEveryKind);
        }
}

TEST(FormStorage, AFormUnlikeItsClassesLayoutStoresFieldByField) {
    // The first object stored gives the class its layout; the others differ from it in a
    // field's class or in the number of fields.
    CTwoListsForm first(1), other(2), longer(3);
    for (CTwoListsForm *f : {&first, &other, &longer}) {
        f->fld_a = 1.25;
        f->fld_b = 42;
        f->fld_text = "texte";
        f->fld_c = -3.5;
    }
    for (CTwoListsForm *f : {&first, &other, &longer, &first}) {
        const std::vector<BYTE> bytes = StoreByForm(*f, V1);
        EXPECT_EQ(bytes, StoreFieldByField(*f, V1));
        const int list = f == &first ? 1 : f == &other ? 2 : 3;
        ExpectLoadsAlike(bytes, V1, "list", [list] { return CTwoListsForm(list); });
    }
    for (int list : {1, 2, 3}) {
        CTwoListsForm f(list), back(list);
        f.fld_b = 9;
        f.fld_text = "nine";
        const std::vector<BYTE> bytes = StoreByForm(f, V1);
        CArchive ar(bytes.data(), bytes.size());
        back.Serialize(V1, CString(), ar);
        EXPECT_EQ(ar.BytesLeft(), 0u);
        EXPECT_FALSE(back != f) << list;
    }
}

TEST(FormStorage, ThreadsStoringAndLoadingAtOnceShareTheLayouts) {
    // Every thread starts at once and goes through the classes in its own order, so that the
    // first store of a class, which makes its layout, meets other threads' stores of it.
    constexpr int kThreads = 8;
    std::atomic<int> failures{0};
    RunAtOnce(kThreads, [&](int t) {
        for (int round = 0; round < 20; ++round) {
            const bool ok =
                (t + round) % 2 == 0
                    ? RoundTripAll(t * 100 + round, std::make_integer_sequence<int, 24>()) &&
                          RoundTripAllVersions(t + round, std::make_integer_sequence<int, 16>())
                    : RoundTripAll(t * 100 + round, std::integer_sequence<int, 23, 19, 11, 7, 3, 0>()) &&
                          RoundTripAllVersions(t + round, std::integer_sequence<int, 15, 9, 4, 0>());
            if (!ok)
                failures.fetch_add(1);
        }
    });
    EXPECT_EQ(failures.load(), 0);
}

TEST(FormStorage, AFieldHeldByOtherVersionsThanInTheLayoutStoresFieldByField) {
    CVersionedForm first(V1), later(V2);
    for (CVersionedForm *f : {&first, &later, &first}) {
        f->fld_a = 2.5;
        f->fld_b = 7.75;
        f->fld_c = "deux";
        for (unsigned version : {V1, V2, V3}) {
            const std::vector<BYTE> bytes = StoreByForm(*f, version);
            EXPECT_EQ(bytes, StoreFieldByField(*f, version)) << std::hex << version;
            const unsigned firstOfB = f == &first ? V1 : V2;
            ExpectLoadsAlike(bytes, version, "versions", [firstOfB] { return CVersionedForm(firstOfB); });
        }
    }
}

TEST(FormStorage, AFieldRegisteredAfterAStoreIsStoredAndLoadedFromThenOn) {
    CVersionedForm f(V1);
    f.fld_a = 1.5;
    f.fld_c = "avant";
    EXPECT_EQ(StoreByForm(f, V1), StoreFieldByField(f, V1));
    f.RegisterLate();
    f.fld_late = 12;
    const std::vector<BYTE> bytes = StoreByForm(f, V1);
    EXPECT_EQ(bytes, StoreFieldByField(f, V1));
    CVersionedForm back(V1);
    back.RegisterLate();
    CArchive ar(bytes.data(), bytes.size());
    back.Serialize(V1, CString(), ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    EXPECT_EQ(back.fld_late.m_nValue, 12);
    EXPECT_FALSE(back != f);
}
