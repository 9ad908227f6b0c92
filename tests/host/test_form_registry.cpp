// Plain members reached through a members class that several form classes share.
#include "form_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace kvtax;

namespace {

struct SharedMembers {
    double m_dAmount = 0.0;
    int m_anCounts[2] = {0, 0};
};

// The members class sits at a different place in each form class.
class FormWithMembersFirst final : public CTaxData_Form, public SharedMembers {
public:
    FormWithMembersFirst() : CTaxData_Form(FORMTYPE_T1) {}
};

struct Padding {
    virtual ~Padding() = default;
    double m_dPad[5] = {};
};

class FormWithMembersLater final : public Padding, public CTaxData_Form, public SharedMembers {
public:
    FormWithMembersLater() : CTaxData_Form(FORMTYPE_SCH1) {}
};

TEST(FormRegistryMembers, AMembersClassSharedByTwoFormClassesReachesEachFormsOwnMembers) {
    const MemberDef amount = Member("m_dAmount", &SharedMembers::m_dAmount);
    const MemberDef counts = Member("m_anCounts", &SharedMembers::m_anCounts);
    FormWithMembersFirst a;
    FormWithMembersLater b;
    // Alternating between the classes, so that each call meets the other class than the last.
    for (int i = 1; i <= 3; ++i) {
        amount.set(a, 0, i);
        amount.set(b, 0, 10.0 * i);
        counts.set(b, 1, 100 + i);
        counts.set(a, 0, 200 + i);
        EXPECT_DOUBLE_EQ(a.m_dAmount, i);
        EXPECT_DOUBLE_EQ(b.m_dAmount, 10.0 * i);
        EXPECT_EQ(b.m_anCounts[1], 100 + i);
        EXPECT_EQ(a.m_anCounts[0], 200 + i);
        EXPECT_DOUBLE_EQ(amount.get(b, 0), 10.0 * i);
        EXPECT_DOUBLE_EQ(amount.get(a, 0), i);
    }
    EXPECT_EQ(b.m_dPad[0], 0.0);
    // A form without the members class is refused as before.
    class Other final : public CTaxData_Form {
    public:
        Other() : CTaxData_Form(FORMTYPE_SCH2) {}
    } other;
    EXPECT_THROW(amount.set(other, 0, 1.0), std::bad_cast);
    amount.set(a, 0, 7.0);
    EXPECT_DOUBLE_EQ(a.m_dAmount, 7.0);
}

TEST(FormRegistryMembers, ThreadsSettingMembersOfBothClassesEachReachTheirOwnForms) {
    const MemberDef amount = Member("m_dAmount", &SharedMembers::m_dAmount);
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            FormWithMembersFirst a;
            FormWithMembersLater b;
            for (int i = 0; i < 2000; ++i) {
                amount.set(t % 2 ? static_cast<CTaxData_Form &>(a) : b, 0, i);
                amount.set(t % 2 ? static_cast<CTaxData_Form &>(b) : a, 0, -i);
                const double first = t % 2 ? a.m_dAmount : b.m_dAmount;
                const double second = t % 2 ? b.m_dAmount : a.m_dAmount;
                if (first != i || second != -i)
                    ++wrong[t];
            }
        });
    for (std::thread &th : threads)
        th.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

} // namespace

// The registry finds each definition by its family and name, among as many as it holds, however
// the index grew to hold them; a name that only begins or ends like one, an empty name and a name
// of the other family find nothing, and a second entry of a family and name is refused.
TEST(FormRegistryFind, EachDefinitionIsFoundByItsFamilyAndName) {
    FormRegistry registry;
    EXPECT_EQ(registry.FindForm("T1"), nullptr);
    EXPECT_EQ(registry.FindSlip(""), nullptr);
    std::vector<std::pair<FormFamily, std::string>> added;
    for (int i = 0; i < 300; ++i) {
        FormDef def;
        def.family = i % 3 == 0 ? FormFamily::Slip : i % 3 == 1 ? FormFamily::Form : FormFamily::Interview;
        // Names of every length from one character on, some shared by two families.
        def.name =
            std::string(1 + i % 40, static_cast<char>('A' + i / 40)) + (i % 2 ? "" : std::to_string(i / 6));
        def.fileOrder = (i * 7) % 11;
        if (registry.Find(def.family, def.name))
            continue;
        added.emplace_back(def.family, def.name);
        const FormDef &in = registry.Add(std::move(def));
        EXPECT_EQ(registry.Find(in.family, in.name), &in);
    }
    ASSERT_GT(added.size(), 200u);
    for (const auto &[family, name] : added) {
        SCOPED_TRACE(name);
        const FormDef *found = registry.Find(family, name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->family, family);
        EXPECT_EQ(found->name, name);
        // The scan of the definitions finds the same one.
        const FormDef *scanned = nullptr;
        for (const auto &d : registry.Defs())
            if (d->family == family && d->name == name) {
                scanned = d.get();
                break;
            }
        EXPECT_EQ(found, scanned);
        EXPECT_EQ(registry.Find(family, name + "x"), nullptr);
        const bool shorterAdded =
            std::find(added.begin(), added.end(), std::pair{family, name.substr(1)}) != added.end();
        EXPECT_EQ(registry.Find(family, name.substr(1)) != nullptr, shorterAdded);
        FormDef again;
        again.family = family;
        again.name = name;
        EXPECT_THROW(registry.Add(std::move(again)), HostError);
    }
    EXPECT_EQ(registry.Find(FormFamily::Form, ""), nullptr);
    ASSERT_NE(registry.FindSlip("A0"), nullptr);
    EXPECT_EQ(registry.FindSlip("A0"), registry.Find(FormFamily::Slip, "A0"));
    EXPECT_EQ(registry.FindForm("A0"), nullptr);
}
