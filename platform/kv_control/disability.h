// Data side of the disability-amount transfer from a dependant (one object per dependant page of
// the line-318 sheet) and of the medical-expense adjustment.
#pragma once

#include "kv_control/amounts.h"
#include "kv_control/year2014.h"

// One dependant's disability amount that the taxpayer may take over. The caller hands over the
// base disability amount (already prorated) with SetF5848Parameter, then runs the calculation,
// then reads m_dResult.
//
// The calculation (2014 amounts):
//   amount    = base amount + the supplement when the dependant was under 18 at the end of the
//               year: 4530 less the child care and attendant care claimed for the dependant above
//               2654, never below 0;
//   used      = the dependant's taxable income less the credit amounts the dependant claims
//               before the disability amount, never below 0;
//   result    = amount less used, never below 0; 0 when the transfer is not claimed.
class CWSDisabilityTransferAmtData {
public:
    static constexpr double kSupplementMax = year2014::DISABILITY_SUPPLEMENT_MAX;
    static constexpr double kSupplementCareThreshold = year2014::DISABILITY_SUPPLEMENT_CARE_THRESHOLD;

    explicit CWSDisabilityTransferAmtData(unsigned nVersion);
    CWSDisabilityTransferAmtData(const CWSDisabilityTransferAmtData &) = default;
    CWSDisabilityTransferAmtData &operator=(const CWSDisabilityTransferAmtData &) = default;

    // Computes the transferable amount into m_dResult (the first virtual operation): runs
    // CalculateOwnTransferAmount.
    virtual void CalculateTransferAmount();
    // The calculation of this class, inline, for a caller that holds objects of exactly this
    // class (as Schedule 1 does) and so needs no virtual call.
    void CalculateOwnTransferAmount() {
        if (!m_bClaim) {
            m_dResult = 0.0;
            return;
        }
        double amount = m_dF5848Amount;
        if (m_bUnder18)
            amount += amounts::ClampAtZero(kSupplementMax -
                                           amounts::ClampAtZero(m_dCareClaimed - kSupplementCareThreshold));
        m_dResult =
            amounts::ClampAtZero(amount - amounts::ClampAtZero(m_dDepTaxableIncome - m_dDepOtherCredits));
    }
    virtual ~CWSDisabilityTransferAmtData() = default;

    // The base disability amount, prorated by the caller.
    void SetF5848Parameter(double dDisabilityAmount) { m_dF5848Amount = dDisabilityAmount; }
    double GetF5848Parameter() const { return m_dF5848Amount; }

    unsigned m_nVersion;
    bool m_bClaim = false;            // the transfer for this dependant is claimed
    int m_nDependant = 0;             // 1-based position in the dependant list (below 1: none)
    bool m_bUnder18 = false;          // the dependant was under 18 at the end of the year
    double m_dCareClaimed = 0.0;      // child care and attendant care claimed for the dependant
    double m_dDepTaxableIncome = 0.0; // the dependant's taxable income
    double m_dDepOtherCredits = 0.0;  // the dependant's own credit amounts before this one
    double m_dResult = 0.0;           // the transferable amount

private:
    double m_dF5848Amount = 0.0;
};

// The three parameters of a medical-expense adjustment (threshold, rate and a third amount).
class CWSMedicalExpAdjustmentData {
public:
    CWSMedicalExpAdjustmentData(double dThreshold, double dRate, double dAmount)
        : m_dThreshold(dThreshold), m_dRate(dRate), m_dAmount(dAmount) {}
    CWSMedicalExpAdjustmentData(const CWSMedicalExpAdjustmentData &) = default;
    CWSMedicalExpAdjustmentData &operator=(const CWSMedicalExpAdjustmentData &) = default;
    ~CWSMedicalExpAdjustmentData() = default;

    double m_dThreshold;
    double m_dRate;
    double m_dAmount;
};
