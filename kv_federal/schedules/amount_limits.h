// Small helpers of the schedule calculations: floors and caps of a field's value, the comparisons
// of amounts that allow for cent rounding, and the appending of a check's message by its string
// number.
#pragma once

#include "afx/afx.h"
#include "kv_control/fields.h"
#include "kv_federal/core/taxdata_t1_calc.h"

#include <cmath>

namespace schedule_amounts {

// The schedules floor and cap their lines exactly as the T1 steps do: a negative value becomes 0
// (an exact comparison with 0); a value above the limit becomes the limit, a tie leaves it.
using t1calc::CapAt;
using t1calc::FloorAtZero;

// An amount whose size is below the rounding tolerance.
inline bool IsZeroAmount(double v) {
    return std::fabs(v) < t1calc::ZERO_TOLERANCE;
}
// An amount whose size reaches the rounding tolerance.
inline bool IsNonZeroAmount(double v) {
    return std::fabs(v) >= t1calc::ZERO_TOLERANCE;
}
// A value above the limit by at least the rounding tolerance.
inline bool Exceeds(double value, double limit) {
    return value - limit >= t1calc::ZERO_TOLERANCE;
}

// The message of string number id, appended to the list.
inline void AppendMessage(CStringList &messages, UINT id) {
    CString s;
    s.LoadString(id);
    messages.AddTail(s);
}

} // namespace schedule_amounts
