// The plain members the host derives for the T1 and Schedules 1, 2, 5 and 6 before each calculation: a value
// the user set for one of them holds through every run, member by member.
#include "calculation.h"
#include "description.h"
#include "host_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvtax;

namespace {

// A single employee's return with Schedules 2, 5 and 6 as well.
Json SingleEmployee() {
    Json d = ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/single_employee.json");
    for (const char *form : {"SCH2", "SCH5", "SCH6"})
        if (!d["forms"].contains(form))
            d["forms"][form] = Json::object();
    return d;
}

struct UserMember {
    const char *form;
    const char *member;
    Json value;
    int index; // the element compared
};

TEST(HostFacts, AMemberTheUserSetHoldsAgainstTheHostsDerivation) {
    const HostConfig &config = BuiltInConfig();
    const UserMember cases[] = {
        {"SCH1", "m_nProvince", 3, 0},
        {"SCH1", "m_dDaysInYear", 366, 0},
        {"SCH1", "m_dDaysResident", 100, 0},
        {"SCH1", "m_dDaysForBasicAmounts", 120, 0},
        {"SCH1", "m_dDaysInReturnPeriod", 200, 0},
        {"SCH1", "m_bAgeAmountEligible", true, 0},
        {"SCH1", "m_bUnder18AtYearEnd", true, 0},
        {"SCH1", "m_bSpouseOrMaritalChange", true, 0},
        {"SCH1", "m_ws301Line2", 1234.5, 0},
        {"T1", "m_anSelfEmploymentCounts", Json::array({0, 1, 1, 1, 1, 1}), 3},
        {"SCH2", "m_nDaysInYear", 366, 0},
        {"SCH2", "m_bTransferApplies", true, 0},
        {"SCH2", "m_nDaysCounted", 100, 0},
        {"SCH2", "m_dAgeAmount", 500, 0},
        {"SCH5", "m_dDenominator", 366, 0},
        {"SCH5", "m_dAmountNumerator", 200, 0},
        {"SCH5", "m_dClaimNumerator", 150, 0},
        {"SCH5", "m_bMaritalStatusChanged", true, 0},
        {"SCH5", "m_bMarriedOrCommonLaw", true, 0},
        {"SCH5", "m_bSpouseAmountAllowed", true, 0},
        {"SCH6", "m_nProvince", 2, 0},
        {"SCH6", "m_nMaritalStatus", 1, 0},
        {"SCH6", "m_nAgeAtYearEnd", 70, 0},
    };
    // The host's own values, from the same return without members.
    TaxReturn plain = ReadDescription(SingleEmployee(), config.registry);
    Recalculate(plain, config.calc);
    for (const UserMember &c : cases) {
        Json d = SingleEmployee();
        d["members"][c.form][c.member] = c.value;
        TaxReturn r = ReadDescription(d, config.registry);
        const double user = c.value.is_array()     ? c.value[static_cast<size_t>(c.index)].get<double>()
                            : c.value.is_boolean() ? (c.value.get<bool>() ? 1.0 : 0.0)
                                                   : c.value.get<double>();
        const double host = GetMember(*plain.Find(c.form), c.member, c.index);
        ASSERT_NE(host, user) << c.member << ": the case must differ from what the host derives";
        for (int run = 0; run < 2; ++run) {
            Recalculate(r, config.calc);
            EXPECT_EQ(GetMember(*r.Find(c.form), c.member, c.index), user) << c.member << " run " << run;
        }
    }
}

} // namespace
