// A form object as its class (FormInstance::As) and its members reached through the member table:
// objects of the class a definition creates take the short way (the class registered with the
// definition, the member's place found then), others the cast through the class hierarchy, with the
// same answer.
#include "tax_return.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using namespace kvtax;

namespace {

struct ClassMembers {
    double m_dAmount = 0.0;
    int m_anCounts[2] = {0, 0};
};

class PlainForm : public CTaxData_Form, public ClassMembers {
public:
    PlainForm() : CTaxData_Form(FORMTYPE_T1) {}
};

// A form derived from PlainForm.
class DerivedForm final : public PlainForm {
public:
    double m_dMore = 0.0;
};

struct Padding {
    virtual ~Padding() = default;
    double m_dPad[4] = {};
};

// Another form with the same members class at another place from the form base.
class OtherForm final : public CTaxData_Form, public Padding, public ClassMembers {
public:
    OtherForm() : CTaxData_Form(FORMTYPE_T1) {}
};

FormDef PlainDef(const char *name) {
    FormDef def = MakeFormDef<PlainForm>(name, FormFamily::Form, FORMTYPE_T1, false);
    def.members = {Member("m_dAmount", &ClassMembers::m_dAmount),
                   Member("m_anCounts", &ClassMembers::m_anCounts)};
    return def;
}

TEST(FormClasses, AFormOfTheCreatedClassAndADerivedOneAnswerAsTheirClasses) {
    FormRegistry registry;
    const FormDef &plain = registry.Add(PlainDef("PLAIN"));
    // The same definition creating objects of a derived class: its class is not the one it was made for.
    FormDef derivedDef = PlainDef("DERIVED");
    derivedDef.create = [] { return std::make_unique<DerivedForm>(); };
    const FormDef &derived = registry.Add(std::move(derivedDef));
    EXPECT_NE(plain.CreatedClass(), nullptr);
    EXPECT_EQ(derived.CreatedClass(), nullptr);

    TaxReturn ret(registry);
    FormInstance &p = ret.Add(plain);
    FormInstance &d = ret.Add(derived);
    EXPECT_EQ(p.As<PlainForm>(), p.form.get());
    EXPECT_EQ(p.As<DerivedForm>(), nullptr);
    EXPECT_EQ(p.As<OtherForm>(), nullptr);
    EXPECT_EQ(d.As<PlainForm>(), static_cast<PlainForm *>(static_cast<DerivedForm *>(d.form.get())));
    EXPECT_EQ(d.As<DerivedForm>(), d.form.get());
    EXPECT_EQ(ret.Get<PlainForm>("DERIVED"), d.As<PlainForm>());
    EXPECT_EQ(ret.Get<DerivedForm>("PLAIN"), nullptr);
}

TEST(FormClasses, MembersOfAnObjectOfAnotherClassAreFoundThroughItsClass) {
    FormRegistry registry;
    const FormDef &def = registry.Add(PlainDef("PLAIN"));
    const MemberDef &amount = *def.FindMember("m_dAmount");
    const MemberDef &counts = *def.FindMember("m_anCounts");

    PlainForm plain;
    OtherForm other;
    DerivedForm derived;
    for (CTaxData_Form *form : {static_cast<CTaxData_Form *>(&plain), static_cast<CTaxData_Form *>(&other),
                                static_cast<CTaxData_Form *>(&derived)}) {
        amount.set(*form, 0, 12.5);
        counts.set(*form, 1, 7.9);
        EXPECT_EQ(amount.get(*form, 0), 12.5);
        EXPECT_EQ(counts.get(*form, 1), 7.0);
        EXPECT_EQ(counts.get(*form, 0), 0.0);
    }
    for (const ClassMembers *m :
         {static_cast<const ClassMembers *>(&plain), static_cast<const ClassMembers *>(&other),
          static_cast<const ClassMembers *>(&derived)}) {
        EXPECT_EQ(m->m_dAmount, 12.5);
        EXPECT_EQ(m->m_anCounts[0], 0);
        EXPECT_EQ(m->m_anCounts[1], 7);
    }
    for (double pad : other.m_dPad)
        EXPECT_EQ(pad, 0.0);
    EXPECT_EQ(derived.m_dMore, 0.0);
}

TEST(FormClasses, NamesCompareWhole) {
    EXPECT_TRUE(IsNamed("SCH1", "SCH1"));
    EXPECT_FALSE(IsNamed("SCH1", "SCH11"));
    EXPECT_FALSE(IsNamed("SCH11", "SCH1"));
    EXPECT_FALSE(IsNamed("SCH1", "TCH1"));
    EXPECT_FALSE(IsNamed("T1", "T4"));
    EXPECT_TRUE(IsNamed("", ""));
    EXPECT_FALSE(IsNamed("", "T1"));
}

// The keys' hash reads every byte of a text of any length, and only its bytes: the same text at two
// addresses hashes alike, and a text of one byte changed, or one byte longer, hashes apart.
TEST(FormClasses, KeyHashesReadEveryByteOfTheKey) {
    const std::string text = "fld_line_10100_employment_income_total";
    const std::string copy = "**" + text;
    std::set<std::uint64_t> prefixes;
    for (size_t n = 0; n <= text.size(); ++n) {
        const std::string_view key(text.data(), n);
        EXPECT_EQ(WordHash(key), WordHash(std::string_view(copy.data() + 2, n))) << n;
        EXPECT_TRUE(prefixes.insert(WordHash(key)).second) << "the first " << n << " bytes";
        for (size_t i = 0; i < n; ++i) {
            std::string changed(key);
            changed[i] ^= 0x20;
            EXPECT_NE(WordHash(changed), WordHash(key)) << "byte " << i << " of " << n;
        }
    }
}

} // namespace
