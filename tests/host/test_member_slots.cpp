// Plain members resolved once for a form of a return (MemberSlot): written in place, with the user's
// values and the element range kept as HostSetMember keeps them.
#include "return_lookups.h"
#include "tax_return.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kvtax;

namespace {

struct SlotMembers {
    double m_dAmount = 0.0;
    int m_anCounts[3] = {0, 0, 0};
    bool m_bFlag = false;
};

struct Padding {
    virtual ~Padding() = default;
    double m_dPad[3] = {};
};

// The members class lies behind another base, so that its members are not at the form base.
class SlotForm final : public Padding, public CTaxData_Form, public SlotMembers {
public:
    SlotForm() : CTaxData_Form(FORMTYPE_T1) {}
    CFloatField m_wsLines[2] = {{0.0, 0}, {0.0, 0}};
    short m_nSmall = 0;
};

FormDef SlotFormDef() {
    FormDef def = MakeFormDef<SlotForm>("SLOTS", FormFamily::Form, FORMTYPE_T1, true);
    def.members = {
        Member("m_dAmount", &SlotMembers::m_dAmount), Member("m_anCounts", &SlotMembers::m_anCounts),
        Member("m_bFlag", &SlotMembers::m_bFlag),     Member("m_wsLines", &SlotForm::m_wsLines),
        Member("m_nSmall", &SlotForm::m_nSmall),
    };
    return def;
}

struct Fixture {
    FormRegistry registry;
    const FormDef &def = registry.Add(SlotFormDef());
    TaxReturn ret{registry};
    FormInstance &fi = ret.Add(def);
    SlotForm &form = static_cast<SlotForm &>(*fi.form);
};

TEST(MemberSlot, WritesEachKindInPlaceAsTheMemberTableDoes) {
    Fixture f;
    SlotForm reference;
    struct Case {
        const char *member;
        int index;
        double value;
    };
    const double big = static_cast<double>(std::numeric_limits<int>::max()) * 4.0;
    const Case cases[] = {
        {"m_dAmount", 0, 12.5}, {"m_anCounts", 0, 3.9}, {"m_anCounts", 2, -big},
        {"m_anCounts", 1, big}, {"m_bFlag", 0, 0.25},   {"m_wsLines", 1, 99.75},
        {"m_wsLines", 0, -1.5}, {"m_nSmall", 0, 7.0},   {"m_anCounts", 1, std::nan("")},
    };
    for (const Case &c : cases) {
        const MemberSlot slot = BindMember(f.fi, c.member);
        EXPECT_NE(slot.at, nullptr) << c.member;
        slot.Set(c.value, c.index);
        f.def.FindMember(c.member)->set(reference, c.index, c.value);
        const MemberDef &m = *f.def.FindMember(c.member);
        EXPECT_EQ(m.get(f.form, c.index), m.get(reference, c.index)) << c.member << "[" << c.index << "]";
        EXPECT_EQ(slot.Get(c.index), m.get(reference, c.index)) << c.member << "[" << c.index << "]";
    }
    EXPECT_DOUBLE_EQ(f.form.m_dAmount, 12.5);
    EXPECT_EQ(f.form.m_anCounts[0], 3);
    EXPECT_EQ(f.form.m_anCounts[2], std::numeric_limits<int>::min());
    EXPECT_EQ(f.form.m_anCounts[1], 0);
    EXPECT_TRUE(f.form.m_bFlag);
    EXPECT_DOUBLE_EQ(f.form.m_wsLines[0].m_dValue, -1.5);
    EXPECT_DOUBLE_EQ(f.form.m_wsLines[1].m_dValue, 99.75);
    EXPECT_EQ(f.form.m_nSmall, 7);
    // Nothing outside the members was touched.
    for (double pad : f.form.m_dPad)
        EXPECT_EQ(pad, 0.0);
}

TEST(MemberSlot, TheUsersValueHoldsAndOtherMembersStillTakeTheHosts) {
    Fixture f;
    const MemberSlot amount = BindMember(f.fi, "m_dAmount");
    const MemberSlot counts = BindMember(f.fi, "m_anCounts");
    f.fi.userMembers["m_dAmount"] = {5.0};
    f.form.m_dAmount = 5.0;
    amount.Set(40.0);
    counts.Set(2.0, 1);
    EXPECT_DOUBLE_EQ(f.form.m_dAmount, 5.0);
    EXPECT_EQ(f.form.m_anCounts[1], 2);
    // Once the user's value is gone, the host's is written again.
    f.fi.userMembers.clear();
    amount.Set(40.0);
    EXPECT_DOUBLE_EQ(f.form.m_dAmount, 40.0);
}

TEST(MemberSlot, AnElementOutsideTheMemberIsRefused) {
    Fixture f;
    const MemberSlot counts = BindMember(f.fi, "m_anCounts");
    const MemberSlot amount = BindMember(f.fi, "m_dAmount");
    for (int index : {-1, 3, 1000})
        EXPECT_THROW(counts.Set(1.0, index), HostError) << index;
    EXPECT_THROW(amount.Set(1.0, 1), HostError);
    EXPECT_THROW(counts.Get(3), HostError);
    // Also while the user has set members of the form.
    f.fi.userMembers["m_bFlag"] = {1.0};
    EXPECT_THROW(counts.Set(1.0, 3), HostError);
    EXPECT_THROW(BindMember(f.fi, "m_dMissing"), HostError);
    for (int c : f.form.m_anCounts)
        EXPECT_EQ(c, 0);
}

TEST(MemberSlot, AMemberAddedAfterRegistrationIsReachedThroughItsObject) {
    Fixture f;
    // The registered class's offsets are not known for a member added later.
    const_cast<FormDef &>(f.def).members.push_back(Member("m_nSmallLater", &SlotForm::m_nSmall));
    const MemberSlot later = BindMember(f.fi, "m_nSmallLater");
    EXPECT_EQ(later.at, &f.form.m_nSmall);
    later.Set(-4.0);
    EXPECT_EQ(f.form.m_nSmall, -4);
    // A member given by its get and set only is written through them.
    MemberDef custom;
    custom.name = "m_custom";
    custom.set = [](CTaxData_Form &form, int, double d) { static_cast<SlotForm &>(form).m_dPad[0] = d; };
    custom.get = [](const CTaxData_Form &form, int) { return static_cast<const SlotForm &>(form).m_dPad[0]; };
    const_cast<FormDef &>(f.def).members.push_back(custom);
    const MemberSlot viaSet = BindMember(f.fi, "m_custom");
    EXPECT_EQ(viaSet.at, nullptr);
    viaSet.Set(3.5);
    EXPECT_DOUBLE_EQ(f.form.m_dPad[0], 3.5);
    EXPECT_DOUBLE_EQ(viaSet.Get(), 3.5);
}

} // namespace
