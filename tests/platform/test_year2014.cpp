// The year module against a list of the 2014 amounts kept apart from it, and the shared amount
// rules at their edges.
#include "kv_control/amounts.h"
#include "kv_control/fields.h"
#include "kv_control/year2014.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

std::map<std::string, double> ModuleAmounts() {
    using namespace year2014;
    std::map<std::string, double> m = {
        {"BASIC_PERSONAL_AMOUNT", BASIC_PERSONAL_AMOUNT},
        {"AGE_AMOUNT_MAX", AGE_AMOUNT_MAX},
        {"AGE_AMOUNT_THRESHOLD", AGE_AMOUNT_THRESHOLD},
        {"AGE_AMOUNT_REDUCTION_RATE", AGE_AMOUNT_REDUCTION_RATE},
        {"CHILD_AMOUNT_PER_CHILD", CHILD_AMOUNT_PER_CHILD},
        {"CHILD_AMOUNT_PER_CHILD_WITH_CAREGIVER", CHILD_AMOUNT_PER_CHILD_WITH_CAREGIVER},
        {"ADOPTION_LIMIT_PER_CHILD", ADOPTION_LIMIT_PER_CHILD},
        {"PENSION_AMOUNT_MAX", PENSION_AMOUNT_MAX},
        {"DISABILITY_SUPPLEMENT_MAX", DISABILITY_SUPPLEMENT_MAX},
        {"DISABILITY_SUPPLEMENT_CARE_THRESHOLD", DISABILITY_SUPPLEMENT_CARE_THRESHOLD},
        {"DISABILITY_AMOUNT", DISABILITY_AMOUNT},
        {"DISABILITY_AMOUNT_WITH_SUPPLEMENT_MAX", DISABILITY_AMOUNT_WITH_SUPPLEMENT_MAX},
        {"CHILD_CARE_LIMIT_UNDER7", CHILD_CARE_LIMIT_UNDER7},
        {"CHILD_CARE_LIMIT_DISABLED", CHILD_CARE_LIMIT_DISABLED},
        {"CHILD_CARE_LIMIT_7TO16", CHILD_CARE_LIMIT_7TO16},
        {"CHILD_CARE_PERIOD_RATE", CHILD_CARE_PERIOD_RATE},
        {"NORTHERN_ZONE_A_DAILY", NORTHERN_ZONE_A_DAILY},
        {"NORTHERN_ZONE_B_DAILY", NORTHERN_ZONE_B_DAILY},
        {"NORTHERN_NET_INCOME_SHARE", NORTHERN_NET_INCOME_SHARE},
        {"DISABILITY_SUPPORTS_PER_WEEK", DISABILITY_SUPPORTS_PER_WEEK},
        {"DISABILITY_SUPPORTS_STUDENT_MAX", DISABILITY_SUPPORTS_STUDENT_MAX},
        {"MEDICAL_THRESHOLD_RATE", MEDICAL_THRESHOLD_RATE},
        {"MEDICAL_THRESHOLD_MAX", MEDICAL_THRESHOLD_MAX},
        {"ATTENDANT_CARE_LIMIT", ATTENDANT_CARE_LIMIT},
        {"ATTENDANT_CARE_LIMIT_HIGHER", ATTENDANT_CARE_LIMIT_HIGHER},
        {"VAN_ADAPTATION_LIMIT", VAN_ADAPTATION_LIMIT},
        {"MEDICAL_MOVING_LIMIT", MEDICAL_MOVING_LIMIT},
        {"CANADA_EMPLOYMENT_AMOUNT_MAX", CANADA_EMPLOYMENT_AMOUNT_MAX},
        {"VOLUNTEER_AMOUNT", VOLUNTEER_AMOUNT},
        {"HOME_BUYERS_AMOUNT", HOME_BUYERS_AMOUNT},
        {"CHILD_FITNESS_PER_CHILD", CHILD_FITNESS_PER_CHILD},
        {"CHILD_FITNESS_PER_DISABLED_CHILD", CHILD_FITNESS_PER_DISABLED_CHILD},
        {"CHILD_ARTS_PER_CHILD", CHILD_ARTS_PER_CHILD},
        {"LABOUR_FUNDS_CREDIT_RATE", LABOUR_FUNDS_CREDIT_RATE},
        {"LABOUR_FUNDS_CREDIT_MAX", LABOUR_FUNDS_CREDIT_MAX},
        {"POLITICAL_CONTRIBUTION_TOP", POLITICAL_CONTRIBUTION_TOP},
        {"POLITICAL_CREDIT_MAX", POLITICAL_CREDIT_MAX},
        {"POLITICAL_BAND3_FROM", POLITICAL_BAND3_FROM},
        {"POLITICAL_BAND3_RATE", POLITICAL_BAND3_RATE},
        {"POLITICAL_BAND3_BASE", POLITICAL_BAND3_BASE},
        {"POLITICAL_BAND2_FROM", POLITICAL_BAND2_FROM},
        {"POLITICAL_BAND2_RATE", POLITICAL_BAND2_RATE},
        {"POLITICAL_BAND2_BASE", POLITICAL_BAND2_BASE},
        {"POLITICAL_BAND1_RATE", POLITICAL_BAND1_RATE},
        {"LOGGING_TAX_RATE", LOGGING_TAX_RATE},
        {"LOGGING_INCOME_RATE", LOGGING_INCOME_RATE},
        {"ELIGIBLE_DIVIDEND_CREDIT_RATE", ELIGIBLE_DIVIDEND_CREDIT_RATE},
        {"OTHER_DIVIDEND_CREDIT_RATE", OTHER_DIVIDEND_CREDIT_RATE},
        {"BRACKET2_THRESHOLD", FEDERAL_BRACKETS[1].threshold},
        {"BRACKET3_THRESHOLD", FEDERAL_BRACKETS[2].threshold},
        {"BRACKET4_THRESHOLD", FEDERAL_BRACKETS[3].threshold},
        {"BRACKET1_RATE", FEDERAL_BRACKETS[0].rate},
        {"BRACKET2_RATE", FEDERAL_BRACKETS[1].rate},
        {"BRACKET3_RATE", FEDERAL_BRACKETS[2].rate},
        {"BRACKET4_RATE", FEDERAL_BRACKETS[3].rate},
        {"BRACKET2_BASE_TAX", FEDERAL_BRACKETS[1].baseTax},
        {"BRACKET3_BASE_TAX", FEDERAL_BRACKETS[2].baseTax},
        {"BRACKET4_BASE_TAX", FEDERAL_BRACKETS[3].baseTax},
        {"FAMILY_CAREGIVER_NET_INCOME_BASE", FAMILY_CAREGIVER_NET_INCOME_BASE},
        {"CREDIT_RATE", CREDIT_RATE},
        {"FAMILY_TAX_CUT_MAX_INCOME_SHIFT", FAMILY_TAX_CUT_MAX_INCOME_SHIFT},
        {"FAMILY_TAX_CUT_MAX", FAMILY_TAX_CUT_MAX},
        {"SPOUSE_AMOUNT_BASE", SPOUSE_AMOUNT_BASE},
        {"FAMILY_CAREGIVER_AMOUNT", FAMILY_CAREGIVER_AMOUNT},
        {"INFIRM_DEPENDANT_INCOME_LIMIT", INFIRM_DEPENDANT_INCOME_LIMIT},
        {"INFIRM_DEPENDANT_MAX", INFIRM_DEPENDANT_MAX},
        {"CAREGIVER_INCOME_LIMIT", CAREGIVER_INCOME_LIMIT},
        {"CAREGIVER_MAX", CAREGIVER_MAX},
        {"CAREGIVER_MAX_WITH_FAMILY_CAREGIVER", CAREGIVER_MAX_WITH_FAMILY_CAREGIVER},
        {"TUITION_TRANSFER_MAX", TUITION_TRANSFER_MAX},
        {"EDUCATION_PART_TIME_PER_MONTH", EDUCATION_PART_TIME_PER_MONTH},
        {"TEXTBOOK_PART_TIME_PER_MONTH", TEXTBOOK_PART_TIME_PER_MONTH},
        {"EDUCATION_FULL_TIME_PER_MONTH", EDUCATION_FULL_TIME_PER_MONTH},
        {"TEXTBOOK_FULL_TIME_PER_MONTH", TEXTBOOK_FULL_TIME_PER_MONTH},
        {"DONATION_NET_INCOME_SHARE", DONATION_NET_INCOME_SHARE},
        {"DONATION_PROPERTY_GAIN_SHARE", DONATION_PROPERTY_GAIN_SHARE},
        {"DONATION_LOW_RATE_BAND", DONATION_LOW_RATE_BAND},
        {"DONATION_LOW_RATE", DONATION_LOW_RATE},
        {"DONATION_HIGH_RATE", DONATION_HIGH_RATE},
        {"CAPITAL_GAINS_INCLUSION_RATE", CAPITAL_GAINS_INCLUSION_RATE},
        {"FIRST_TIME_DONOR_CAP", FIRST_TIME_DONOR_CAP},
        {"FIRST_TIME_DONOR_RATE", FIRST_TIME_DONOR_RATE},
        {"MIN_TAX_BASIC_EXEMPTION", MIN_TAX_BASIC_EXEMPTION},
        {"MIN_TAX_RATE", MIN_TAX_RATE},
        {"MIN_TAX_CAPITAL_GAINS_SHARE", MIN_TAX_CAPITAL_GAINS_SHARE},
        {"MIN_TAX_SECURITY_GIFT_SHARE", MIN_TAX_SECURITY_GIFT_SHARE},
        {"MIN_TAX_DEDUCTION_SHARE", MIN_TAX_DEDUCTION_SHARE},
        {"MIN_TAX_GROSSUP_OTHER", MIN_TAX_GROSSUP_OTHER},
        {"MIN_TAX_GROSSUP_ELIGIBLE", MIN_TAX_GROSSUP_ELIGIBLE},
        {"MIN_TAX_CAPITAL_LOSS_SHARE", MIN_TAX_CAPITAL_LOSS_SHARE},
        {"MIN_TAX_CAPITAL_LOSS_CAP", MIN_TAX_CAPITAL_LOSS_CAP},
        {"MIN_TAX_FOREIGN_TAX_SHARE", MIN_TAX_FOREIGN_TAX_SHARE},
        {"PROV_MIN_TAX_NL", PROV_MIN_TAX_NL},
        {"PROV_MIN_TAX_PE", PROV_MIN_TAX_PE},
        {"PROV_MIN_TAX_NS", PROV_MIN_TAX_NS},
        {"PROV_MIN_TAX_NB", PROV_MIN_TAX_NB},
        {"PROV_MIN_TAX_ON", PROV_MIN_TAX_ON},
        {"PROV_MIN_TAX_MB", PROV_MIN_TAX_MB},
        {"PROV_MIN_TAX_SK", PROV_MIN_TAX_SK},
        {"PROV_MIN_TAX_AB", PROV_MIN_TAX_AB},
        {"PROV_MIN_TAX_BC", PROV_MIN_TAX_BC},
        {"PROV_MIN_TAX_YT", PROV_MIN_TAX_YT},
        {"PROV_MIN_TAX_NT", PROV_MIN_TAX_NT},
        {"PROV_MIN_TAX_NU", PROV_MIN_TAX_NU},
        {"SCH10_BASE_RATE", SCH10_BASE_RATE},
        {"SCH10_LIMIT", SCH10_LIMIT},
        {"SCH10_EXCESS_RATE", SCH10_EXCESS_RATE},
        {"HOME_RENOVATION_EXPENSE_CAP", HOME_RENOVATION_EXPENSE_CAP},
        {"HOME_RENOVATION_BASE_AMOUNT", HOME_RENOVATION_BASE_AMOUNT},
        {"EI_MAX_INSURABLE_EARNINGS", EI_MAX_INSURABLE_EARNINGS},
        {"EI_SELF_EMPLOYED_PREMIUM_RATE", EI_SELF_EMPLOYED_PREMIUM_RATE},
        {"CPP_MAX_PENSIONABLE_EARNINGS", CPP_MAX_PENSIONABLE_EARNINGS},
        {"CPP_MONTHLY_PENSIONABLE_EARNINGS", CPP_MONTHLY_PENSIONABLE_EARNINGS},
        {"CPP_BASIC_EXEMPTION", CPP_BASIC_EXEMPTION},
        {"MONEY_PURCHASE_LIMIT", MONEY_PURCHASE_LIMIT},
        {"CPP_MONTHLY_EXEMPTION", CPP_MONTHLY_EXEMPTION},
        {"CPP_MAX_CONTRIBUTORY_EARNINGS", CPP_MAX_CONTRIBUTORY_EARNINGS},
        {"CPP_EMPLOYEE_RATE", CPP_EMPLOYEE_RATE},
        {"CPP_SELF_EMPLOYED_RATE", CPP_SELF_EMPLOYED_RATE},
        {"CPP_CONTRIBUTION_TO_EARNINGS", CPP_CONTRIBUTION_TO_EARNINGS},
        {"QPP_EMPLOYEE_RATE", QPP_EMPLOYEE_RATE},
        {"QPP_CONTRIBUTION_TO_EARNINGS", QPP_CONTRIBUTION_TO_EARNINGS},
        {"CPT20_CPP_CONTRIBUTION_TO_EARNINGS", CPT20_CPP_CONTRIBUTION_TO_EARNINGS},
        {"CPT20_QPP_CONTRIBUTION_TO_EARNINGS", CPT20_QPP_CONTRIBUTION_TO_EARNINGS},
        {"EI_REPAYMENT_BASE", EI_REPAYMENT_BASE},
        {"EI_EMPLOYEE_PREMIUM_RATE", EI_EMPLOYEE_PREMIUM_RATE},
        {"EI_MAX_EMPLOYEE_PREMIUM", EI_MAX_EMPLOYEE_PREMIUM},
        {"EI_QC_EMPLOYEE_PREMIUM_RATE", EI_QC_EMPLOYEE_PREMIUM_RATE},
        {"EI_QC_MAX_EMPLOYEE_PREMIUM", EI_QC_MAX_EMPLOYEE_PREMIUM},
        {"EI_REFUND_EARNINGS_THRESHOLD", EI_REFUND_EARNINGS_THRESHOLD},
        {"PENSION_SPLIT_RCA_LIMIT", PENSION_SPLIT_RCA_LIMIT},
        {"SPLIT_INCOME_FEDERAL_RATE", SPLIT_INCOME_FEDERAL_RATE},
        {"OVERSEAS_EMPLOYMENT_AMOUNT_COMMITTED", OVERSEAS_EMPLOYMENT_AMOUNT_COMMITTED},
        {"OVERSEAS_EMPLOYMENT_AMOUNT", OVERSEAS_EMPLOYMENT_AMOUNT},
        {"OVERSEAS_EMPLOYMENT_SHARE_COMMITTED", OVERSEAS_EMPLOYMENT_SHARE_COMMITTED},
        {"OVERSEAS_EMPLOYMENT_SHARE", OVERSEAS_EMPLOYMENT_SHARE},
        {"CLERGY_RESIDENCE_PER_MONTH", CLERGY_RESIDENCE_PER_MONTH},
        {"CLERGY_RESIDENCE_MONTHLY_LIMIT", CLERGY_RESIDENCE_MONTHLY_LIMIT},
        {"ITC_SRED_RATE", ITC_SRED_RATE},
        {"ITC_TRANSITIONAL_PROPERTY_RATE", ITC_TRANSITIONAL_PROPERTY_RATE},
        {"ITC_RESOURCE_PROPERTY_RATE", ITC_RESOURCE_PROPERTY_RATE},
        {"ITC_MINERAL_EXPLORATION_RATE", ITC_MINERAL_EXPLORATION_RATE},
        {"ITC_APPRENTICESHIP_RATE", ITC_APPRENTICESHIP_RATE},
        {"ITC_APPRENTICESHIP_MAX_PER_APPRENTICE", ITC_APPRENTICESHIP_MAX_PER_APPRENTICE},
        {"ITC_CHILD_CARE_SPACE_LIMIT", ITC_CHILD_CARE_SPACE_LIMIT},
        {"ITC_CHILD_CARE_RATE", ITC_CHILD_CARE_RATE},
        {"ITC_RECAPTURE_15_RATE", ITC_RECAPTURE_15_RATE},
        {"ITC_RECAPTURE_20_RATE", ITC_RECAPTURE_20_RATE},
        {"ITC_REFUND_RATE", ITC_REFUND_RATE},
        {"OAS_RECOVERY_THRESHOLD", OAS_RECOVERY_THRESHOLD},
        {"OAS_RECOVERY_RATE", OAS_RECOVERY_RATE},
        {"MEDICAL_SUPPLEMENT_MIN_WORKING_INCOME", MEDICAL_SUPPLEMENT_MIN_WORKING_INCOME},
        {"MEDICAL_SUPPLEMENT_FAMILY_INCOME_BASE", MEDICAL_SUPPLEMENT_FAMILY_INCOME_BASE},
        {"MEDICAL_SUPPLEMENT_EXPENSE_RATE", MEDICAL_SUPPLEMENT_EXPENSE_RATE},
        {"MEDICAL_SUPPLEMENT_MAX", MEDICAL_SUPPLEMENT_MAX},
        {"BUSINESS_INVESTMENT_LOSS_SHARE", BUSINESS_INVESTMENT_LOSS_SHARE},
        {"SECURITY_OPTION_DEDUCTION_SHARE", SECURITY_OPTION_DEDUCTION_SHARE},
        {"T1229_CCDE_RATE", T1229_CCDE_RATE},
        {"T1229_CCOGPE_RATE", T1229_CCOGPE_RATE},
        {"T1229_RESOURCE_ALLOWANCE_RATE", T1229_RESOURCE_ALLOWANCE_RATE},
        {"AIP_LIFETIME_LIMIT", AIP_LIFETIME_LIMIT},
        {"AIP_TAX_RATE", AIP_TAX_RATE},
        {"AIP_QUEBEC_FACTOR", AIP_QUEBEC_FACTOR},
        {"CG_DEDUCTION_MAX", CG_DEDUCTION_MAX},
        {"CG_DEDUCTION_MAX_RESERVES_2007_2013", CG_DEDUCTION_MAX_RESERVES_2007_2013},
        {"CG_DEDUCTION_MAX_RESERVES_CHILD", CG_DEDUCTION_MAX_RESERVES_CHILD},
        {"CG_1985_CAPITAL_LOSS_CAP", CG_1985_CAPITAL_LOSS_CAP},
        {"US_SOCIAL_SECURITY_DEDUCTION_RATE_BEFORE_1996", US_SOCIAL_SECURITY_DEDUCTION_RATE_BEFORE_1996},
        {"US_SOCIAL_SECURITY_DEDUCTION_RATE", US_SOCIAL_SECURITY_DEDUCTION_RATE},
        {"QUEBEC_ABATEMENT_RATE", QUEBEC_ABATEMENT_RATE},
        {"PART_YEAR_PRORATE_SHARE", PART_YEAR_PRORATE_SHARE},
        {"PASSENGER_VEHICLE_LEASE_LIST_PRICE", PASSENGER_VEHICLE_LEASE_LIST_PRICE},
        {"PASSENGER_VEHICLE_LEASE_PER_30_DAYS", PASSENGER_VEHICLE_LEASE_PER_30_DAYS},
        {"PASSENGER_VEHICLE_CAPITAL_COST_LIMIT", PASSENGER_VEHICLE_CAPITAL_COST_LIMIT},
        {"EMPLOYMENT_MEALS_SHARE", EMPLOYMENT_MEALS_SHARE},
        {"LONG_HAUL_MEALS_SHARE", LONG_HAUL_MEALS_SHARE},
        {"MOVING_VACANT_RESIDENCE_LIMIT", MOVING_VACANT_RESIDENCE_LIMIT},
    };
    const std::pair<const char *, const WitbParameters *> sets[] = {
        {"GENERAL", &WITB_GENERAL}, {"ALBERTA", &WITB_ALBERTA}, {"BRITISH_COLUMBIA", &WITB_BRITISH_COLUMBIA},
        {"NUNAVUT", &WITB_NUNAVUT}, {"QUEBEC", &WITB_QUEBEC},
    };
    for (const auto &[set, p] : sets) {
        const std::string s = std::string("WITB_") + set + ".";
        m[s + "baseAmount"] = p->baseAmount;
        m[s + "rateSingle"] = p->rateSingle;
        m[s + "rateFamily"] = p->rateFamily;
        m[s + "maxSingle"] = p->maxSingle;
        m[s + "maxFamily"] = p->maxFamily;
        m[s + "thresholdSingle"] = p->thresholdSingle;
        m[s + "thresholdFamily"] = p->thresholdFamily;
        m[s + "phaseOutRateSingle"] = p->phaseOutRateSingle;
        m[s + "phaseOutRateFamily"] = p->phaseOutRateFamily;
        m[s + "disabilityBase"] = p->disabilityBase;
        m[s + "disabilityRate"] = p->disabilityRate;
        m[s + "disabilityMax"] = p->disabilityMax;
        m[s + "disabilityThresholdSingle"] = p->disabilityThresholdSingle;
        m[s + "disabilityThresholdFamily"] = p->disabilityThresholdFamily;
        m[s + "disabilityPhaseOutRateSpouse"] = p->disabilityPhaseOutRateSpouse;
        m[s + "disabilityPhaseOutRateOther"] = p->disabilityPhaseOutRateOther;
    }
    return m;
}

// Every amount of the list is in the module with exactly the listed value, and every amount the
// test names is listed, so a mistyped constant or a dropped line of the list fails.
TEST(Year2014, AmountsMatchTheIndependentList) {
    std::ifstream in(KV_FIXTURES_DIR "/year2014_amounts.txt");
    ASSERT_TRUE(in) << "fixture missing";
    const std::map<std::string, double> module = ModuleAmounts();
    std::set<std::string> listed;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        std::string name, value;
        ASSERT_TRUE(row >> name >> value) << line;
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
        const auto it = module.find(name);
        if (it == module.end()) {
            ADD_FAILURE() << name << " is listed but not checked against the module";
            continue;
        }
        EXPECT_EQ(it->second, std::strtod(value.c_str(), nullptr)) << name;
    }
    for (const auto &[name, value] : module)
        EXPECT_TRUE(listed.count(name)) << name << " is not in the list";
}

TEST(Year2014, DerivedValuesAgree) {
    using namespace year2014;
    EXPECT_EQ(CPP_MONTHLY_PENSIONABLE_EARNINGS * 12.0, CPP_MAX_PENSIONABLE_EARNINGS);
    EXPECT_EQ(CPP_TABLE_MONTHLY_EXEMPTION, CPP_BASIC_EXEMPTION / 12.0);
    // The calculations' monthly exemption lies one unit in the last place below the table's.
    EXPECT_LT(CPP_MONTHLY_EXEMPTION, CPP_TABLE_MONTHLY_EXEMPTION);
    EXPECT_EQ(CAREGIVER_MAX_WITH_FAMILY_CAREGIVER, CAREGIVER_MAX + FAMILY_CAREGIVER_AMOUNT);
    EXPECT_EQ(CHILD_AMOUNT_PER_CHILD_WITH_CAREGIVER, CHILD_AMOUNT_PER_CHILD + FAMILY_CAREGIVER_AMOUNT);
    EXPECT_EQ(FEDERAL_BRACKETS[0].threshold, 0.0);
    EXPECT_EQ(FEDERAL_BRACKETS[0].baseTax, 0.0);
    // Each bracket's base tax is the tax on the income up to its start, rounded to the dollar.
    for (int i = 1; i < 4; ++i) {
        const double tax = FEDERAL_BRACKETS[i - 1].baseTax +
                           (FEDERAL_BRACKETS[i].threshold - FEDERAL_BRACKETS[i - 1].threshold) *
                               FEDERAL_BRACKETS[i - 1].rate;
        EXPECT_NEAR(FEDERAL_BRACKETS[i].baseTax, tax, 0.5) << i;
    }
}

// The shared amount rules at the edges of the tolerance.
TEST(AmountRules, ToleranceEdges) {
    struct Row {
        double v;
        bool zero, positive;
    };
    const Row rows[] = {
        {0.0, true, false},     {0.0089, true, false}, {-0.0089, true, false}, {0.009, false, true},
        {-0.009, false, false}, {0.01, false, true},   {-5.0, false, false},   {1000.0, false, true},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(amounts::IsZeroAmount(r.v), r.zero) << r.v;
        EXPECT_EQ(amounts::IsNonZeroAmount(r.v), !r.zero) << r.v;
        EXPECT_EQ(amounts::IsPositiveAmount(r.v), r.positive) << r.v;
    }
    EXPECT_TRUE(amounts::Exceeds(20002.01, 20002.0));
    EXPECT_FALSE(amounts::Exceeds(20002.008, 20002.0));
    EXPECT_FALSE(amounts::Exceeds(20001.0, 20002.0));
    // The field's own test and the shared one agree.
    CFloatField f;
    for (const Row &r : rows) {
        f.m_dValue = r.v;
        EXPECT_EQ(f.IsZero(), r.zero) << r.v;
    }
}

TEST(AmountRules, FloorsAndCaps) {
    EXPECT_EQ(amounts::ClampAtZero(-0.001), 0.0);
    EXPECT_EQ(amounts::ClampAtZero(0.001), 0.001);
    EXPECT_EQ(amounts::Cap(5000.01, 5000.0), 5000.0);
    EXPECT_EQ(amounts::Cap(4999.99, 5000.0), 4999.99);
    CFloatField f;
    f.m_dValue = -0.001;
    amounts::FloorAtZero(f);
    EXPECT_EQ(f.m_dValue, 0.0);
    f.m_dValue = 12296.5;
    amounts::CapAt(f, 12296.0);
    EXPECT_EQ(f.m_dValue, 12296.0);
    f.m_dValue = 7766.0;
    amounts::CapAt(f, 12296.0);
    EXPECT_EQ(f.m_dValue, 7766.0);
}

} // namespace
