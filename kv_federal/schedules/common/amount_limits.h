// Small helpers of the schedule calculations and checks: floors and caps of a field's value, the
// comparisons of amounts that allow for cent rounding, and the messages a check run appends.
#pragma once

#include "afx/afx.h"
#include "kv_control/fields.h"
#include "kv_federal/core/t1/taxdata_t1_calc.h"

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

// The messages one check run adds to a list, and how many it added.
class CheckMessages {
public:
    explicit CheckMessages(CStringList &messages) : m_messages(messages), m_nBefore(messages.size()) {}
    // Appends the message of string number id.
    void Add(UINT id) { AppendMessage(m_messages, id); }
    // Appends a message already formatted.
    void Add(const CString &text) { m_messages.AddTail(text); }
    LONG Count() const { return static_cast<LONG>(m_messages.size() - m_nBefore); }

private:
    CStringList &m_messages;
    size_t m_nBefore;
};

} // namespace schedule_amounts
