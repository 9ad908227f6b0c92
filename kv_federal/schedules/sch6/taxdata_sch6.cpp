// Schedule 6: construction, copy and the benefit calculation.
#include "kv_federal/schedules/sch6/taxdata_sch6.h"
#include "kv_federal/schedules/common/amount_limits.h"

namespace {

using schedule_amounts::FloorAtZero;

// The 2014 amounts, rates and thresholds of one parameter set.
struct WitbParameters {
    double baseAmount;                                           // line 17
    double rateSingle, rateFamily;                               // line 19
    double maxSingle, maxFamily;                                 // line 21
    double thresholdSingle, thresholdFamily;                     // line 24
    double phaseOutRateSingle, phaseOutRateFamily;               // line 26
    double disabilityBase;                                       // line 30
    double disabilityRate;                                       // line 32
    double disabilityMax;                                        // line 34
    double disabilityThresholdSingle, disabilityThresholdFamily; // line 36
    double disabilityPhaseOutRateSpouse; // line 38, the spouse also qualifies for the disability amount
    double disabilityPhaseOutRateOther;  // line 38 otherwise
};

constexpr WitbParameters kGeneral2014 = {3000.0, 0.25,   0.25, 998.0, 1813.0,  11332.0, 15649.0, 0.15,
                                         0.15,   1150.0, 0.25, 499.0, 17988.0, 27737.0, 0.075,   0.15};
constexpr WitbParameters kAlberta2014 = {2760.0, 0.2,   0.2,  1090.0, 1635.0,  11872.0, 16189.0, 0.15,
                                         0.15,   910.0, 0.25, 499.0,  19138.0, 27089.0, 0.075,   0.15};
constexpr WitbParameters kBritishColumbia2014 = {4750.0,  0.204,   0.204, 1206.0, 1914.0, 12411.0,
                                                 16728.0, 0.165,   0.165, 2295.0, 0.21,   556.0,
                                                 19712.0, 28314.0, 0.085, 0.17};
constexpr WitbParameters kNunavut2014 = {6000.0, 0.051,  0.102, 640.0, 1280.0,  21585.0, 27521.0, 0.041,
                                         0.082,  4800.0, 0.25,  313.0, 37234.0, 43170.0, 0.075,   0.15};
// Residents of Quebec receive the benefit through the province's own program.
constexpr WitbParameters kQuebec2014 = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                        0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

const WitbParameters &ParametersFor(int province) {
    switch (province) {
    case PROV_BC:
        return kBritishColumbia2014;
    case PROV_NU:
        return kNunavut2014;
    case PROV_AB:
        return kAlberta2014;
    case PROV_QC:
        return kQuebec2014;
    default:
        return kGeneral2014;
    }
}

} // namespace

#define SCH6_FIELD(cls, key, args) key args,
TaxData_Sch6::TaxData_Sch6()
    : CTaxData_Form(FORMTYPE_SCH6),
#include "kv_federal/schedules/sch6/taxdata_sch6_fields.inc"
      m_bNoEligibleSpouse(false), m_bHostFlag(false) {
    RegisterFields();
}
#undef SCH6_FIELD

#define SCH6_FIELD(cls, key, args) key(other.key),
TaxData_Sch6::TaxData_Sch6(const TaxData_Sch6 &other)
    : CTaxData_Form(other),
#include "kv_federal/schedules/sch6/taxdata_sch6_fields.inc"
      m_nProvince(other.m_nProvince), m_nMaritalStatus(other.m_nMaritalStatus),
      m_bNoEligibleSpouse(other.m_bNoEligibleSpouse), m_bHostFlag(other.m_bHostFlag),
      m_nAgeAtYearEnd(other.m_nAgeAtYearEnd) {
    // The base copy leaves the field list empty: the copy lists its own fields.
    RegisterFields();
}
#undef SCH6_FIELD

TaxData_Sch6::~TaxData_Sch6() = default;

void TaxData_Sch6::RegisterFields() {
#define SCH6_FIELD(cls, key, args) RegisterField(key, #key);
#include "kv_federal/schedules/sch6/taxdata_sch6_fields.inc"
#undef SCH6_FIELD
}

TaxData_Sch6 &TaxData_Sch6::operator=(const TaxData_Sch6 &other) {
    if (this == &other)
        return *this;
    CTaxData_Form::operator=(other);
#define SCH6_FIELD(cls, key, args) key = other.key;
#include "kv_federal/schedules/sch6/taxdata_sch6_fields.inc"
#undef SCH6_FIELD
    m_nProvince = other.m_nProvince;
    m_nMaritalStatus = other.m_nMaritalStatus;
    m_bNoEligibleSpouse = other.m_bNoEligibleSpouse;
    m_bHostFlag = other.m_bHostFlag;
    m_nAgeAtYearEnd = other.m_nAgeAtYearEnd;
    return *this;
}

int TaxData_Sch6::Calculate01() {
    const WitbParameters &p = ParametersFor(m_nProvince);

    if (m_bNoEligibleSpouse)
        fld_382.m_nValue = kAnswerNo;
    if (fld_382.m_nValue == kAnswerNo) {
        for (CFloatField *f : {&fld_spouse_101and104, &fld_384, &fld_spouse_selfemp_inc, &fld_386,
                               &fld_spouse_236, &fld_389, &fld_spouse_213, &fld_spouse_117})
            f->m_dValue = 0.0;
        fld_394.m_nValue = kAnswerNo;
    }
    // Only a taxpayer who answered No to both questions has neither an eligible spouse nor an
    // eligible dependant; anything else, unanswered included, takes the family amounts.
    const bool singleAmounts = fld_381.m_nValue == kAnswerNo && fld_382.m_nValue == kAnswerNo;

    // Part A: working income (not floored).
    fld_after_385 = fld_385 + fld_selfemp_inc + fld_383 + fld_101and104;
    fld_387 = fld_386 + fld_spouse_selfemp_inc + fld_384 + fld_spouse_101and104;
    fld_working_inc = fld_387 + fld_after_385;

    // Part B: adjusted family net income.
    fld_after_213 = fld_213 + fld_388 + fld_236;
    fld_after_spouse_213 = fld_spouse_213 + fld_389 + fld_spouse_236;
    fld_after_117 = fld_after_213 - fld_117;
    FloorAtZero(fld_after_117);
    fld_390 = fld_after_spouse_213 - fld_spouse_117;
    FloorAtZero(fld_390);
    fld_adjfamily_inc = fld_after_117 + fld_390;

    // Step 2: basic WITB.
    fld_temp16.m_dValue = fld_working_inc.m_dValue;
    fld_baseamt_1.m_dValue = p.baseAmount;
    fld_after_baseamt_1 = fld_working_inc - p.baseAmount;
    FloorAtZero(fld_after_baseamt_1);
    fld_WITB_rate1.m_dValue = singleAmounts ? p.rateSingle : p.rateFamily;
    fld_temp20 = fld_WITB_rate1 * fld_after_baseamt_1;
    fld_temp21.m_dValue = singleAmounts ? p.maxSingle : p.maxFamily;
    fld_baseamt_2.m_dValue = singleAmounts ? p.thresholdSingle : p.thresholdFamily;
    fld_baseamt_4.m_dValue = singleAmounts ? p.disabilityThresholdSingle : p.disabilityThresholdFamily;
    fld_temp22.m_dValue =
        fld_temp20.m_dValue < fld_temp21.m_dValue ? fld_temp20.m_dValue : fld_temp21.m_dValue;
    fld_adjfamily_inc_1.m_dValue = fld_adjfamily_inc.m_dValue;
    fld_after_baseamt_2 = fld_adjfamily_inc - fld_baseamt_2;
    FloorAtZero(fld_after_baseamt_2);
    fld_WITB_rate2.m_dValue = singleAmounts ? p.phaseOutRateSingle : p.phaseOutRateFamily;
    fld_temp27 = fld_WITB_rate2 * fld_after_baseamt_2;

    if (fld_391.m_nValue == kAnswerYes) {
        fld_basicWITB = fld_temp22 - fld_temp27;
        FloorAtZero(fld_basicWITB);
    } else {
        fld_basicWITB.m_dValue = 0.0;
    }

    // Step 3: disability supplement, from the taxpayer's own working income only.
    fld_after_385_1.m_dValue = fld_after_385.m_dValue;
    fld_baseamt_3.m_dValue = p.disabilityBase;
    fld_after_baseamt_3 = fld_after_385 - p.disabilityBase;
    FloorAtZero(fld_after_baseamt_3);
    fld_dis_rate1.m_dValue = p.disabilityRate;
    fld_after_dis_rate1 = fld_dis_rate1 * fld_after_baseamt_3;
    fld_temp34.m_dValue =
        fld_after_dis_rate1.m_dValue < p.disabilityMax ? fld_after_dis_rate1.m_dValue : p.disabilityMax;
    fld_adjfamily_inc_2.m_dValue = fld_adjfamily_inc.m_dValue;
    fld_after_baseamt_4 = fld_adjfamily_inc - fld_baseamt_4;
    FloorAtZero(fld_after_baseamt_4);
    const bool spouseAlsoDisabled = fld_382.m_nValue == kAnswerYes && fld_394.m_nValue == kAnswerYes;
    fld_dis_rate2.m_dValue =
        spouseAlsoDisabled ? p.disabilityPhaseOutRateSpouse : p.disabilityPhaseOutRateOther;
    fld_after_dis_rate2 = fld_after_baseamt_4 * fld_dis_rate2;

    if (fld_392.m_nValue == kAnswerYes) {
        fld_dis_WITB = fld_temp34 - fld_after_dis_rate2;
        FloorAtZero(fld_dis_WITB);
    } else {
        fld_dis_WITB.m_dValue = 0.0;
    }

    // Line 42: the total.
    fld_WITB.m_dValue = 0.0;
    if (fld_391.m_nValue == kAnswerYes)
        fld_WITB.m_dValue = fld_basicWITB.m_dValue;
    if (fld_392.m_nValue == kAnswerYes)
        fld_WITB = fld_WITB + fld_dis_WITB;

    // A full-time student without an eligible dependant, or a taxpayer confined to a prison for
    // 90 days or more, is not entitled to the benefit; the working lines keep their values.
    const bool student = fld_student_13weeks.m_nValue == kAnswerYes && fld_381.m_nValue == kAnswerNo;
    if (student || fld_inprison.m_nValue == kAnswerYes)
        fld_WITB.m_dValue = 0.0;
    // Under 19 at the end of the year, only a taxpayer with an eligible spouse or dependant is
    // entitled.
    const bool under19 = m_nAgeAtYearEnd >= 0 && m_nAgeAtYearEnd < kMinimumAgeAlone;
    if (under19 && fld_381.m_nValue != kAnswerYes && fld_382.m_nValue != kAnswerYes)
        fld_WITB.m_dValue = 0.0;
    return 0;
}
