// What the schedule worksheet dialogs share: the schedule object they were built with and the
// recalculation through that schedule's own worksheet operation.
#pragma once

#include "kv_control/worksheetdlg.h"

// The dialog's data object as a Schedule, or nullptr when it holds another form.
template <class Schedule> Schedule *ScheduleOf(const CWorkSheetDlg &dlg) {
    return dynamic_cast<Schedule *>(dlg.m_pTaxData);
}

// The recalculation of a schedule worksheet: the result of the schedule's own operation for the
// line, or 0 when the dialog holds no such schedule.
template <class Schedule> int RunScheduleCalculation(const CWorkSheetDlg &dlg, int (Schedule::*calculate)()) {
    if (Schedule *s = ScheduleOf<Schedule>(dlg))
        return (s->*calculate)();
    return 0;
}
