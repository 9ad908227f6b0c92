// Helpers of both Schedule 8 layouts: the month clamp their calculations apply, and the CPT30 and
// election-box checks, confirmations and month records they share.
#pragma once

#include "kv_control/fields.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/schedules/common/amount_limits.h"

namespace sch8 {

constexpr double kTolerance = amounts::ZERO_TOLERANCE;

// Keeps a month box within 0 to 12.
inline void ClampMonth(CFloatField &f) {
    if (f.m_dValue < 0)
        f.m_dValue = 0;
    else if (f.m_dValue > 12)
        f.m_dValue = 12;
}
// Truncation toward zero, saturating in 32 bits.
inline int Trunc(double v) {
    return static_cast<int>(TruncateToInt32(v));
}

// What the CPT30 checks read from either layout.
struct ElectionState {
    bool bCPT30Applies;
    bool bCheckAnswer; // false: the answer is given elsewhere, do not ask for it here
    UINT nMissingAnswerMsg;
    int nAnswer;
    double dMonth;
    double dMonth2;
    double dBox372;
    double dBox374;
    bool bStopAllowed;
    bool bRevokeAllowed;
};

// Appends one message per problem with the answer and the election boxes; returns how many.
LONG ValidateElections(const ElectionState &s, CStringList &messages);
// Asks for confirmation that no stop month was meant at box 372; 100 to go on, 0 to stop.
LONG WarnAboutBox372(const ElectionState &s);
// Files boxes 372 and 374 when allowed and above half a month.
void WriteElectionMonths(CNetfileWriter &w, const ElectionState &s);
// Line 371 outside Quebec with placement-agency income: a loss files as 1, otherwise the
// truncated amount, or 1 below one dollar.
void WriteLine371(CNetfileWriter &w, double dAmount);

} // namespace sch8
