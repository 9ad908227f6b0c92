// The interview objects' records: their members lie in the order the records declare them, the
// records in row order, and the objects register no field.
#include "kv_federal/interview/dependant/taxdata_wizdata_dependant.h"
#include "kv_federal/interview/medexp/taxdata_wizdata_medexp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct MemberRow {
    const char *record;
    const char *member;
};

const MemberRow kOrder[] = {
#include "wizard_member_order.inc"
};

std::vector<std::string> Expected(const char *record) {
    std::vector<std::string> v;
    for (const MemberRow &r : kOrder)
        if (std::string(r.record) == record)
            v.push_back(r.member);
    return v;
}

// The member names sorted by their address in the object.
std::vector<std::string> ByAddress(const std::map<std::string, const void *> &members) {
    std::vector<std::pair<const char *, std::string>> v;
    for (const auto &[name, p] : members)
        v.emplace_back(static_cast<const char *>(p), name);
    std::sort(v.begin(), v.end());
    std::vector<std::string> names;
    for (const auto &e : v)
        names.push_back(e.second);
    return names;
}

} // namespace

TEST(InterviewRecords, DependantRecordMembersInOrder) {
    const CWizData_Dependant d;
    const CWizData_DependantRecord &r = d.m_Dependants[0];
    EXPECT_EQ(ByAddress({{"m_fldFirstName", &r.m_fldFirstName},
                         {"m_fldLastName", &r.m_fldLastName},
                         {"m_nRelationship", &r.m_nRelationship},
                         {"m_fldBirthDate", &r.m_fldBirthDate},
                         {"m_fldNetIncome", &r.m_fldNetIncome},
                         {"m_nHealthStatus", &r.m_nHealthStatus},
                         {"m_fldInfirmityNature", &r.m_fldInfirmityNature},
                         {"m_fldAddress", &r.m_fldAddress}}),
              Expected("Dependant"));
    EXPECT_EQ(sizeof(d.m_Dependants) / sizeof(d.m_Dependants[0]), 12u);
    EXPECT_TRUE(d.m_vFields.empty());
}

TEST(InterviewRecords, MedicalExpenseRecordMembersInOrder) {
    const CWizData_MedExp m;
    const CWizData_MedExpTaxPayer &t = m.m_TaxPayer;
    EXPECT_EQ(ByAddress({{"m_fldFirstName", &t.m_fldFirstName},
                         {"m_fldLastName", &t.m_fldLastName},
                         {"m_fldBirthDate", &t.m_fldBirthDate},
                         {"m_fldTotalMedExp", &t.m_fldTotalMedExp},
                         {"m_fldNoDisabilityAmount", &t.m_fldNoDisabilityAmount},
                         {"m_fldOtherMedExp", &t.m_fldOtherMedExp},
                         {"m_fldAttendantCare", &t.m_fldAttendantCare},
                         {"m_fldVanAdaptation", &t.m_fldVanAdaptation},
                         {"m_fldMovingExp", &t.m_fldMovingExp}}),
              Expected("TaxPayer"));
    const CWizData_MedExpSpouse &s = m.m_Spouse;
    EXPECT_EQ(ByAddress({{"m_fldFirstName", &s.m_fldFirstName},
                         {"m_fldLastName", &s.m_fldLastName},
                         {"m_fldBirthDate", &s.m_fldBirthDate},
                         {"m_fldTotalMedExp", &s.m_fldTotalMedExp},
                         {"m_fldOtherMedExp", &s.m_fldOtherMedExp},
                         {"m_fldAttendantCare", &s.m_fldAttendantCare},
                         {"m_fldVanAdaptation", &s.m_fldVanAdaptation},
                         {"m_fldMovingExp", &s.m_fldMovingExp}}),
              Expected("Spouse"));
    const CWizData_MedExpDependant &d = m.m_Dependants[0];
    EXPECT_EQ(ByAddress({{"m_fldFirstName", &d.m_fldFirstName},
                         {"m_fldLastName", &d.m_fldLastName},
                         {"m_fldBirthDate", &d.m_fldBirthDate},
                         {"m_fldRelationship", &d.m_fldRelationship},
                         {"m_fldTotalMedExp", &d.m_fldTotalMedExp},
                         {"m_fldOtherMedExp", &d.m_fldOtherMedExp},
                         {"m_fldAttendantCare", &d.m_fldAttendantCare},
                         {"m_fldVanAdaptation", &d.m_fldVanAdaptation},
                         {"m_fldMovingExp", &d.m_fldMovingExp}}),
              Expected("MedDependant"));
    // Taxpayer, spouse, then the twelve dependants; 9 + 8 + 12 x 9 = 125 fields.
    EXPECT_LT(static_cast<const void *>(&m.m_TaxPayer), static_cast<const void *>(&m.m_Spouse));
    EXPECT_LT(static_cast<const void *>(&m.m_Spouse), static_cast<const void *>(&m.m_Dependants[0]));
    EXPECT_EQ(Expected("TaxPayer").size() + Expected("Spouse").size() + 12 * Expected("MedDependant").size(),
              125u);
    EXPECT_EQ(m.m_Spouse.m_fldFirstName.m_nMaxLength, 40);
    EXPECT_EQ(m.m_Dependants[11].m_fldRelationship.m_nValue, -1);
}
