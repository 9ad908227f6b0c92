// Schedule 1 step 1: the federal non-refundable tax credits (2014 amounts).
#include "kv_control/year2014.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <algorithm>

namespace {

constexpr double kBasicPersonalAmount = year2014::BASIC_PERSONAL_AMOUNT;
constexpr double kAgeAmountMax = year2014::AGE_AMOUNT_MAX;
constexpr double kAgeAmountThreshold = year2014::AGE_AMOUNT_THRESHOLD;
constexpr double kAgeAmountRate = year2014::AGE_AMOUNT_REDUCTION_RATE;
constexpr double kChildAmountPerChild = year2014::CHILD_AMOUNT_PER_CHILD;
constexpr double kChildAmountPerChildWithCaregiver = year2014::CHILD_AMOUNT_PER_CHILD_WITH_CAREGIVER;
constexpr int kChildMaxAge = 17;
constexpr double kAdoptionLimitPerChild = year2014::ADOPTION_LIMIT_PER_CHILD;
constexpr double kPensionAmountMax = year2014::PENSION_AMOUNT_MAX;
constexpr double kDisabilityAmount = year2014::DISABILITY_AMOUNT;
constexpr double kDisabilitySupplementMax = year2014::DISABILITY_SUPPLEMENT_MAX;
constexpr double kDisabilitySupplementCareThreshold = year2014::DISABILITY_SUPPLEMENT_CARE_THRESHOLD;
constexpr double kDisabilityAmountWithSupplementMax = year2014::DISABILITY_AMOUNT_WITH_SUPPLEMENT_MAX;
constexpr double kMedicalThresholdRate = year2014::MEDICAL_THRESHOLD_RATE;
constexpr double kMedicalThresholdMax = year2014::MEDICAL_THRESHOLD_MAX;
constexpr double kAttendantCareLimit = year2014::ATTENDANT_CARE_LIMIT;
constexpr double kAttendantCareLimitHigher = year2014::ATTENDANT_CARE_LIMIT_HIGHER;
constexpr double kVanAdaptationLimit = year2014::VAN_ADAPTATION_LIMIT;
constexpr double kMovingLimit = year2014::MEDICAL_MOVING_LIMIT;
constexpr double kCanadaEmploymentAmountMax = year2014::CANADA_EMPLOYMENT_AMOUNT_MAX;
constexpr double kVolunteerAmount = year2014::VOLUNTEER_AMOUNT;
constexpr double kHomeBuyersAmountMax = year2014::HOME_BUYERS_AMOUNT;
constexpr double kCreditRate = year2014::CREDIT_RATE;
constexpr double kLabourFundsRate = year2014::LABOUR_FUNDS_CREDIT_RATE;
constexpr double kLabourFundsCreditMax = year2014::LABOUR_FUNDS_CREDIT_MAX;
// Political contributions: above the top the credit is the maximum; below it, three bands of
// (amount subtracted, rate, credit on the amount subtracted).
constexpr double kPoliticalTop = year2014::POLITICAL_CONTRIBUTION_TOP;
constexpr double kPoliticalCreditMax = year2014::POLITICAL_CREDIT_MAX;
constexpr double kPoliticalBand3From = year2014::POLITICAL_BAND3_FROM,
                 kPoliticalBand3Rate = year2014::POLITICAL_BAND3_RATE,
                 kPoliticalBand3Base = year2014::POLITICAL_BAND3_BASE;
constexpr double kPoliticalBand2From = year2014::POLITICAL_BAND2_FROM,
                 kPoliticalBand2Rate = year2014::POLITICAL_BAND2_RATE,
                 kPoliticalBand2Base = year2014::POLITICAL_BAND2_BASE;
constexpr double kPoliticalBand1Rate = year2014::POLITICAL_BAND1_RATE;
// A proration needs a positive day count for the year; anything else is read as a full year.
constexpr double kFallbackDaysInYear = 365.0;

using amounts::Cap;
using amounts::CapAt;
using amounts::ClampAtZero;
using amounts::FloorAtZero;

} // namespace

double TaxData_Sch1::Prorate(double amount, double days) const {
    const double daysInYear = m_dDaysInYear > 0 ? m_dDaysInYear : kFallbackDaysInYear;
    return amount / daysInYear * days;
}

double TaxData_Sch1::ProrateByReturnPeriod(double amount) const {
    const double daysInYear = m_dDaysInYear > 0 ? m_dDaysInYear : kFallbackDaysInYear;
    return amount * m_dDaysInReturnPeriod / daysInYear;
}

// Every calculation of a return runs this step: the worksheets it runs (defined in this file) are
// inlined into it, so that it runs as one function.
[[gnu::flatten]] int TaxData_Sch1::CalculateField350AndField410_414() {
    CalculateLine300ByWorkSheet();
    CalculateLine301ByWorkSheet();

    // Children under 18: line 366 without, line 352 with the family caregiver amount. A return without
    // dependant records has no children to count.
    const bool anyDependant = m_pDepInfo && m_pDepInfo->RecordCount() > 0;
    if (!fld_366_overwrite.IsChecked())
        fld_366 =
            anyDependant ? m_pDepInfo->GetDepChildrenNumberBetweenAges_Infirm(0, kChildMaxAge, false) : 0;
    if (!fld_352_overwrite.IsChecked())
        fld_352 =
            anyDependant ? m_pDepInfo->GetDepChildrenNumberBetweenAges_Infirm(0, kChildMaxAge, true) : 0;
    fld_367_A = Prorate(fld_366 * kChildAmountPerChild, m_dDaysForBasicAmounts);
    fld_367_B = Prorate(fld_352 * kChildAmountPerChildWithCaregiver, m_dDaysForBasicAmounts);
    fld_367 = fld_367_B + fld_367_A;

    CalculateLine364ByWorkSheet();
    CalculateAdoptionAmount();
    CalculateLine314ByWorkSheet();
    CalculateLine316ByWorkSheet();
    CalculateLine318ByWorkSheet();
    CalculateLine330ByWorkSheet();
    CalculateLine331ByWorkSheet();

    // The 3 % threshold is never below 0: a negative net income must not add to the expenses.
    fld_330_a.m_dValue = ClampAtZero(Cap(m_dNetIncome * kMedicalThresholdRate, kMedicalThresholdMax));
    fld_330_b = ClampAtZero(fld_330 - fld_330_a);
    fld_332 = ClampAtZero(fld_331 + fld_330_b);

    FloorAtZero(fld_319);
    FloorAtZero(fld_324);
    CapAt(fld_CAN_emp_amt, kCanadaEmploymentAmountMax);

    fld_362.m_dValue = fld_362_claimed.IsChecked() ? kVolunteerAmount : 0.0;
    fld_395.m_dValue = fld_395_claimed.IsChecked() ? kVolunteerAmount : 0.0;
    CapAt(fld_369, kHomeBuyersAmountMax);

    // Added one after another in this order (written out, so no table of the lines is built).
    fld_335 = fld_326.m_dValue + fld_323.m_dValue + fld_318.m_dValue + fld_316.m_dValue + fld_315.m_dValue +
              fld_314.m_dValue + fld_313.m_dValue + fld_370.m_dValue + fld_365.m_dValue +
              fld_transit_amt.m_dValue + fld_317.m_dValue + fld_312.m_dValue + fld_310.m_dValue +
              fld_308_rc269.m_dValue + fld_308.m_dValue + fld_306.m_dValue + fld_367.m_dValue +
              fld_305.m_dValue + fld_303.m_dValue + fld_301.m_dValue + fld_300.m_dValue + fld_395.m_dValue +
              fld_332.m_dValue + fld_324.m_dValue + fld_319.m_dValue + fld_369.m_dValue +
              fld_CAN_emp_amt.m_dValue + fld_362.m_dValue;

    fld_338 = fld_335 * kCreditRate;
    fld_350 = fld_349 + fld_338;
    fld_350_1.m_dValue = fld_350.m_dValue;

    CalcFedTaxRaw();
    CalculateLine410ByWorkSheet();
    CalculateLine413ByWorkSheet();
    fld_414.m_dValue = Cap(fld_413 * kLabourFundsRate, kLabourFundsCreditMax);
    return 0;
}

int TaxData_Sch1::CalculateLine300ByWorkSheet() {
    fld_300 = Prorate(kBasicPersonalAmount, m_dDaysForBasicAmounts);
    return 0;
}

int TaxData_Sch1::CalculateLine301ByWorkSheet() {
    m_ws301Line1 = Prorate(kAgeAmountMax, m_dDaysResident);
    m_ws301Line3 = Prorate(kAgeAmountThreshold, m_dDaysResident);
    if (!m_bAgeAmountEligible) {
        fld_301.m_dValue = 0.0;
        return 0;
    }
    m_ws301Line4 = ClampAtZero(m_ws301Line2 - m_ws301Line3);
    m_ws301Line5 = m_ws301Line4 * kAgeAmountRate;
    fld_301 = ClampAtZero(m_ws301Line1 - m_ws301Line5);
    fld_301.m_dValue = ProrateByReturnPeriod(fld_301.m_dValue);
    return 0;
}

int TaxData_Sch1::CalculateLine364ByWorkSheet() {
    fld_transit_amt = fld_other_transit_amt + fld_box84_T4;
    return 0;
}

int TaxData_Sch1::CalculateAdoptionAmount() {
    // Each child's expenses are floored at 0 and count up to the limit per child; the children
    // are added in order, from a total of 0.
    double total = 0.0;
    const auto child = [&total](CFloatField &f) {
        FloorAtZero(f);
        total += Cap(f.m_dValue, kAdoptionLimitPerChild);
    };
    child(fld_Adopt_ExpAmt_1);
    child(fld_Adopt_ExpAmt_2);
    child(fld_Adopt_ExpAmt_3);
    child(fld_Adopt_ExpAmt_4);
    child(fld_Adopt_ExpAmt_5);
    child(fld_Adopt_ExpAmt_6);
    fld_313 = total;
    return 0;
}

int TaxData_Sch1::CalculateLine314ByWorkSheet() {
    FloorAtZero(fld_ws314_2);
    fld_ws314_5 = fld_ws314_4 + m_ws314Line3 + fld_ws314_2;
    m_ws314Line6 = ClampAtZero(m_ws314Line1 - fld_ws314_5);
    m_ws314Line7 = fld_ws314_2_Other + fld_ws314_2_FromBox16T4RSP;
    fld_ws314_8 = m_ws314Line7 + m_ws314Line6;
    // The pension-split adjustment may be negative, so the result is only capped.
    fld_314 = Cap(fld_ws314_T1032 + fld_ws314_8, kPensionAmountMax);
    return 0;
}

int TaxData_Sch1::CalculateLine316ByWorkSheet() {
    m_ws316Line1.m_dValue = kDisabilitySupplementMax;
    m_ws316Line3.m_dValue = kDisabilitySupplementCareThreshold;
    FloorAtZero(fld_ws316_2);
    if (!fld_ws316_claim.IsChecked()) {
        fld_316.m_dValue = 0.0;
    } else if (!m_bUnder18AtYearEnd) {
        fld_316.m_dValue = kDisabilityAmount;
    } else {
        m_ws316Line4 = ClampAtZero(fld_ws316_2 - kDisabilitySupplementCareThreshold);
        m_ws316Line5 = ClampAtZero(m_ws316Line1 - m_ws316Line4);
        fld_316 = Cap(m_ws316Line5 + kDisabilityAmount, kDisabilityAmountWithSupplementMax);
    }
    fld_316.m_dValue = ProrateByReturnPeriod(fld_316.m_dValue);
    return 0;
}

int TaxData_Sch1::CalculateLine318ByWorkSheet() {
    const double d = Prorate(kDisabilityAmount, m_dDaysResident);
    // The transfer objects are members of exactly their class: their own calculation runs inline.
    for (CWSDisabilityTransferAmtData &transfer : m_disabilityTransfer) {
        transfer.SetF5848Parameter(d);
        transfer.CalculateOwnTransferAmount();
    }
    fld_318 = m_disabilityTransfer[2].m_dResult + m_disabilityTransfer[1].m_dResult +
              m_disabilityTransfer[0].m_dResult;
    fld_318.m_dValue = ProrateByReturnPeriod(fld_318.m_dValue);
    return 0;
}

int TaxData_Sch1::CalculateLine330ByWorkSheet() {
    fld_330 = GetMedExpForLine330();
    fld_330.m_dValue = ClampAtZero(fld_330.m_dValue);
    return 0;
}

int TaxData_Sch1::CalculateLine331ByWorkSheet() {
    fld_331 = GetMedExpForLine331(kMedicalThresholdRate, kMedicalThresholdMax, 0.0);
    fld_331.m_dValue = ClampAtZero(fld_331.m_dValue);
    return 0;
}

double TaxData_Sch1::GetMedExpForLine330() {
    return GetMedExpForLine330(kAttendantCareLimit, kAttendantCareLimitHigher, kVanAdaptationLimit,
                               kMovingLimit);
}

double TaxData_Sch1::GetMedExpForLine330(double attendantLimit, double attendantLimitHigher, double vanLimit,
                                         double movingLimit) {
    const _MedExpOneInfoStru &tp = m_medExp.m_taxpayer;
    const _MedExpOneInfoStru &sp = m_medExp.m_spouse;
    double tpAttendant = tp.dAttendantCare;
    if (m_medExp.m_nNoLimit == 0)
        tpAttendant = Cap(tpAttendant, m_bHigherAttendantCareLimit ? attendantLimitHigher : attendantLimit);
    double attendant = sp.dAttendantCare + tpAttendant;
    double van = Cap(tp.dVanAdaptation, vanLimit) + Cap(sp.dVanAdaptation, vanLimit);
    double moving = sp.dMoving + tp.dMoving;
    double other = sp.dOtherExp + tp.dOtherExp;
    for (int i = 0; i < m_medExp.GetCount(); ++i) {
        // Record i belongs to dependant i; records without a named dependant are empty.
        const _OneDependantInfoStru *dep = m_pDepInfo ? m_pDepInfo->GetByPosition(i + 1) : nullptr;
        if (dep == nullptr || dep->szFirstName[0] == '\0' || !dep->IsMedExpForLine330())
            continue;
        const _MedExpOneInfoStru &r = *m_medExp.GetDependant(i);
        attendant += r.dAttendantCare;
        van += Cap(r.dVanAdaptation, vanLimit);
        moving += r.dMoving;
        other += r.dOtherExp;
    }
    moving = Cap(moving, movingLimit);
    return other + moving + van + attendant;
}

double TaxData_Sch1::GetMedExpForLine331(double rate, double thresholdLimit, double perDependantLimit) {
    return GetMedExpForLine331(rate, thresholdLimit, perDependantLimit, kAttendantCareLimit,
                               kVanAdaptationLimit, kMovingLimit);
}

double TaxData_Sch1::GetMedExpForLine331(double rate, double thresholdLimit, double perDependantLimit,
                                         double attendantLimit, double vanLimit, double movingLimit) {
    (void)attendantLimit;
    double total = 0.0;
    for (int i = 0; i < m_medExp.GetCount(); ++i) {
        const _OneDependantInfoStru *dep = m_pDepInfo ? m_pDepInfo->GetByPosition(i + 1) : nullptr;
        if (dep == nullptr || dep->szFirstName[0] == '\0' || dep->IsMedExpForLine330())
            continue;
        const _MedExpOneInfoStru &r = *m_medExp.GetDependant(i);
        double amount =
            Cap(r.dMoving, movingLimit) + r.dOtherExp + Cap(r.dVanAdaptation, vanLimit) + r.dAttendantCare;
        // As on line 330, a negative net income gives no threshold rather than a larger claim.
        amount -= ClampAtZero(std::min(rate * dep->dNetIncome, thresholdLimit));
        amount = ClampAtZero(amount);
        if (amounts::IsPositiveAmount(perDependantLimit))
            amount = Cap(amount, perDependantLimit);
        total += amount;
    }
    return total;
}

int TaxData_Sch1::CalculateLine410ByWorkSheet() {
    FloorAtZero(fld_409);
    if (fld_409.m_dValue > kPoliticalTop) {
        m_ws410Line7.m_dValue = kPoliticalCreditMax;
    } else {
        if (fld_409.m_dValue > kPoliticalBand3From) {
            m_ws410Line2.m_dValue = kPoliticalBand3From;
            m_ws410Line4.m_dValue = kPoliticalBand3Rate;
            m_ws410Line6.m_dValue = kPoliticalBand3Base;
        } else if (fld_409.m_dValue > kPoliticalBand2From) {
            m_ws410Line2.m_dValue = kPoliticalBand2From;
            m_ws410Line4.m_dValue = kPoliticalBand2Rate;
            m_ws410Line6.m_dValue = kPoliticalBand2Base;
        } else {
            m_ws410Line2.m_dValue = 0.0;
            m_ws410Line4.m_dValue = kPoliticalBand1Rate;
            m_ws410Line6.m_dValue = 0.0;
        }
        m_ws410Line3 = fld_409 - m_ws410Line2;
        m_ws410Line5 = m_ws410Line3 * m_ws410Line4;
        m_ws410Line7 = m_ws410Line5 + m_ws410Line6;
    }
    fld_410.m_dValue = m_ws410Line7.m_dValue;
    return 0;
}

int TaxData_Sch1::CalculateLine413ByWorkSheet() {
    fld_413.m_dValue = ClampAtZero(fld_413_other + fld_413_fromT5006);
    return 0;
}

double TaxData_Sch1::CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear,
                                        double amount, double threshold, double rate) {
    if (!eligible)
        return 0.0;
    const double year = daysInYear > 0 ? daysInYear : kFallbackDaysInYear;
    const double a = amount / year * days;
    const double t = threshold / year * days;
    const double excess = ClampAtZero(netIncome - t);
    return ClampAtZero(a - excess * rate);
}
