// The subsystems' host entries: one registration function per subsystem, each in its own file of
// this folder, called in this order by the built-in configuration (builtin.cpp).
#pragma once

#include "host_entries.h"

namespace kvtax {

// T1 return core (core.cpp): the T1, its requests and the return summary record.
void RegisterCore(HostEntries &entries);
// Federal schedules (schedules.cpp): Schedules 1 to 13 and the province's module.
void RegisterSchedules(HostEntries &entries);
// Slips (slips.cpp): the information slips, each a repeating form whose boxes fill their lines.
void RegisterSlips(HostEntries &entries);
// Capital gains (capital_gains.cpp): Schedule 3 and its extra equity entries.
void RegisterCapitalGains(HostEntries &entries);
// Slips, notes and interview (interview.cpp): the interview answers, last-year amounts, RRSP
// contributions and general notes.
void RegisterInterview(HostEntries &entries);

} // namespace kvtax
