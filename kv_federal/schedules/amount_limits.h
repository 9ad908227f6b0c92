// Small helpers of the schedule calculations: floors and caps of a field's value, and the
// appending of a check's message by its string number.
#pragma once

#include "afx/afx.h"
#include "kv_control/fields.h"

namespace schedule_amounts {

// A negative value becomes 0 (an exact comparison with 0).
inline void FloorAtZero(CFloatField &f) {
    if (f.m_dValue < 0.0)
        f.m_dValue = 0.0;
}

// A value above the limit becomes the limit; a tie leaves it.
inline void CapAt(CFloatField &f, double limit) {
    if (f.m_dValue > limit)
        f.m_dValue = limit;
}

// The message of string number id, appended to the list.
inline void AppendMessage(CStringList &messages, UINT id) {
    CString s;
    s.LoadString(id);
    messages.AddTail(s);
}

} // namespace schedule_amounts
