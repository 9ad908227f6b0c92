// Small helpers of the schedule calculations and checks: the shared floors, caps and comparisons of
// amounts under the schedules' own names, and the messages a check run appends.
#pragma once

#include "afx/afx.h"
#include "kv_control/amounts.h"
#include "kv_control/fields.h"
#include "kv_control/year2014.h"

namespace schedule_amounts {

// The schedules floor, cap and compare their lines with the rules every form shares: a negative
// value becomes 0 (an exact comparison with 0); a value above the limit becomes the limit, a tie
// leaves it; amounts compare with the cent-rounding tolerance.
using amounts::CapAt;
using amounts::Exceeds;
using amounts::FloorAtZero;
using amounts::IsNonZeroAmount;
using amounts::IsZeroAmount;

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
