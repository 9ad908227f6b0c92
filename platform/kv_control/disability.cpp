#include "kv_control/disability.h"

CWSDisabilityTransferAmtData::CWSDisabilityTransferAmtData(unsigned nVersion) : m_nVersion(nVersion) {}

void CWSDisabilityTransferAmtData::CalculateTransferAmount() {
    CalculateOwnTransferAmount();
}
