// Plain members reached through a members class that several form classes share.
#include "form_registry.h"

#include <gtest/gtest.h>

#include <thread>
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
