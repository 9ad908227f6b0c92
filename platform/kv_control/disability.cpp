#include "kv_control/disability.h"

CWSDisabilityTransferAmtData::CWSDisabilityTransferAmtData(unsigned nVersion) : m_nVersion(nVersion) {}

void CWSDisabilityTransferAmtData::CalculateTransferAmount() {
    if (!m_bClaim) {
        m_dResult = 0.0;
        return;
    }
    double amount = m_dF5848Amount;
    if (m_bUnder18) {
        double careAbove = m_dCareClaimed - kSupplementCareThreshold;
        if (careAbove < 0)
            careAbove = 0;
        double supplement = kSupplementMax - careAbove;
        if (supplement < 0)
            supplement = 0;
        amount += supplement;
    }
    double used = m_dDepTaxableIncome - m_dDepOtherCredits;
    if (used < 0)
        used = 0;
    double result = amount - used;
    if (result < 0)
        result = 0;
    m_dResult = result;
}
