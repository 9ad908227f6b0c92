// Schedule 5: the 2014 calculation of lines 303, 305, 306 and 315.
#include "kv_control/year2014.h"
#include "kv_federal/schedules/sch5/taxdata_sch5.h"
#include "kv_federal/schedules/sch5/taxdata_sch5_slots.h"

namespace {

// Lines 303 and 305.
constexpr double kBaseAmount = year2014::SPOUSE_AMOUNT_BASE;
// Lines 303, 305 and each line 315 dependant.
constexpr double kFamilyCaregiverAmount = year2014::FAMILY_CAREGIVER_AMOUNT;
// Line 306: the claim is this minus net income, at most the maximum per dependant.
constexpr double kInfirmIncomeLimit = year2014::INFIRM_DEPENDANT_INCOME_LIMIT;
constexpr double kInfirmMaximum = year2014::INFIRM_DEPENDANT_MAX;
// Line 315, and its maximum per dependant.
constexpr double kCaregiverIncomeLimit = year2014::CAREGIVER_INCOME_LIMIT;
constexpr double kCaregiverMaximum = year2014::CAREGIVER_MAX;
constexpr double kCaregiverMaximumWithFca = year2014::CAREGIVER_MAX_WITH_FAMILY_CAREGIVER;

using amounts::ClampAtZero;

// A user's own claim stays while it is not above the computed limit: the shared cap.
constexpr double (&LimitOverwrite)(double, double) = amounts::Cap;

} // namespace

int TaxData_Sch5::Calculate01() {
    const double r = m_dClaimNumerator / m_dDenominator;
    auto prorate = [this](double x) { return x / m_dDenominator * m_dAmountNumerator; };

    SyncDependantInfo();

    if (m_bMaritalStatusChanged || !m_bMarriedOrCommonLaw)
        fld_5529 = 0;
    if (!m_bSpouseAmountAllowed) {
        fld_303_apply = 0;
        fld_5109_apply = 0;
    }

    // Line 303.
    fld_5109 = 0.0;
    fld_303_BaseAmt = kBaseAmount;
    if (fld_303_apply.m_nValue == 0) {
        fld_after_5109 = 0.0;
        fld_303_claim = 0.0;
    } else {
        if (fld_5109_apply.m_nValue != 0)
            fld_5109 = kFamilyCaregiverAmount;
        fld_after_5109 = prorate(fld_303_BaseAmt + fld_5109.m_dValue);
        fld_303_claim = ClampAtZero(fld_after_5109 - fld_SpouseIncomeLine236.m_dValue);
        fld_303_claim = fld_303_claim / m_dDenominator * m_dClaimNumerator;
    }

    // Line 305: a taxpayer with a spouse claims it only after a change of status or with the
    // check box above the line.
    fld_5110 = 0.0;
    if (!m_bMaritalStatusChanged && m_bMarriedOrCommonLaw && fld_5529.m_nValue == 0)
        fld_idxDep = 0;
    fld_eqspouse_baseamount_print = prorate(kBaseAmount);
    if (fld_idxDep.m_nValue <= 0) {
        fld_5110_after_print = 0.0;
        fld_eqspouse_claim = 0.0;
    } else {
        if (fld_bF305FamCaregiverAmt.m_nValue != 0)
            fld_5110 = kFamilyCaregiverAmount;
        fld_5110_after_print = prorate(fld_5110 + kBaseAmount);
        const double t = ClampAtZero(fld_5110_after_print - fld_eqspouse_netincome.m_dValue);
        fld_eqspouse_claim = t * r;
    }

    // Line 306.
    const double infirmLimit = prorate(kInfirmIncomeLimit);
    fld_InfirmDep_BaseAmount_print = infirmLimit;
    const double infirmMax = prorate(kInfirmMaximum);
    for (const Sch5InfirmSlot &s : Sch5InfirmSlots()) {
        CFloatField &claim = this->*s.claim;
        if ((this->*s.idx).m_nValue <= 0) {
            claim = 0.0;
            continue;
        }
        double t = ClampAtZero(infirmLimit - (this->*s.netIncome).m_dValue);
        if (t > infirmMax)
            t = infirmMax;
        claim = (this->*s.overwrite).m_nValue != 0 ? LimitOverwrite(claim.m_dValue, t) : t;
    }
    fld_InfirmDep_claim =
        fld_InfirmDep_claim_2 + fld_InfirmDep_claim_3.m_dValue + fld_InfirmDep_claim_1.m_dValue;
    fld_InfirmDep_claim = fld_InfirmDep_claim * r;

    // Line 315.
    fld_5112 = 0.0;
    fld_Caregiver_BaseAmount_print = kCaregiverIncomeLimit;
    const double max0 = prorate(kCaregiverMaximum);
    const double max1 = prorate(kCaregiverMaximumWithFca);
    for (const Sch5CaregiverSlot &s : Sch5CaregiverSlots()) {
        CFloatField &claim = this->*s.claim;
        const int pos = (this->*s.idx).m_nValue;
        if (pos <= 0) {
            claim = 0.0;
            continue;
        }
        const bool fca = (this->*s.famCaregiver).m_nValue != 0;
        CFloatField &fcaPrint = this->*s.fcaPrint;
        if (fca) {
            fld_5112 += 1.0;
            fcaPrint = kFamilyCaregiverAmount;
        } else {
            fcaPrint = 0.0;
        }
        CFloatField &after = this->*s.afterFcaPrint;
        after = prorate(fcaPrint + kCaregiverIncomeLimit);
        CFloatField &line5 = this->*s.line5Print;
        line5 = after - (this->*s.netIncome).m_dValue;
        const double cap = fca ? max1 : max0;
        if (line5.m_dValue > cap)
            line5 = cap;
        if (line5.m_dValue < 0)
            line5 = 0.0;
        double t = line5.m_dValue;
        // The part of the dependant's amount already claimed on line 305 is not claimed again.
        if (pos == fld_idxDep.m_nValue) {
            this->*s.line6Print = fld_eqspouse_claim.m_dValue;
            t -= fld_eqspouse_claim.m_dValue;
        }
        claim = (this->*s.overwrite).m_nValue != 0 ? LimitOverwrite(claim.m_dValue, t) : t;
        if (claim.m_dValue < 0)
            claim = 0.0;
    }
    fld_caregive_claim = fld_caregive_claim_2 + fld_caregive_claim_3.m_dValue +
                         fld_caregive_claim_4.m_dValue + fld_caregive_claim_1.m_dValue;
    fld_caregive_claim = fld_caregive_claim * r;
    return 0;
}
