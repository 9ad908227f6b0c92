// The subsystems' host entries: one registration function per subsystem folder of the library
// (kv_federal/<subsystem>/ is wired by subsystems/<subsystem>.cpp), called in this order by the
// built-in configuration (builtin.cpp).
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
// Credit forms (credits.cpp): minimum tax, provincial minimum tax, the foreign tax credits, the
// pension split, tax on split income, the CPP and EI overpayment, the cumulative net investment loss,
// deferred security options (T1032, T1206, T2204, T936, T1212), the overseas employment credit, the
// clergy residence deduction, the investment tax credit (T626, T1223, T2038), the loss carryback,
// resource expenses, accumulated income payments, the capital gains deduction, the principal
// residence and gifts of capital property (T1A, T1229, T1172, T657, T2091, T1170).
void RegisterCredits(HostEntries &entries);
// The RC forms (rc.cpp): GST370, RC381, CPT20, RC71, RC267, RC268, RC269, RC310, RC359 and RC383.
void RegisterRC(HostEntries &entries);
// Business and professional income (business.cpp): the statements of business or professional
// activities.
void RegisterBusiness(HostEntries &entries);
// Farming and fishing income (farm.cpp): the statements of farming and of fishing activities.
void RegisterFarm(HostEntries &entries);
// Rental and partnership income (rental.cpp): the statements of real estate rentals and the
// partnership income forms.
void RegisterRental(HostEntries &entries);
// Slips, notes and interview (interview.cpp): the interview answers, last-year amounts, RRSP
// contributions and general notes.
void RegisterInterview(HostEntries &entries);
// Deduction forms (deductions.cpp): employment expenses (T777), meals and lodging of transport
// employees (TL2), moving expenses (T1M), child care (T778), T746, T2205, T2222, T5004, T2017 and
// T929.
void RegisterDeductions(HostEntries &entries);
// AgriStability and AgriInvest (agri.cpp): Statement A with its farm capital cost allowance schedule.
void RegisterAgri(HostEntries &entries);
// Representative, e-file and foreign-property forms (efile.cpp): T1013, T183, T1153 and T1135.
void RegisterEfile(HostEntries &entries);
// The fields ("T1.key") the T1's own calculations fill, for the declared writes of the host steps
// that call them (core.cpp): its total income (CalculateTotalIncome) and the worksheet of one of
// its lines (104, 115, 129, 130, 213, 217 or 232).
std::vector<std::string> T1TotalIncomeWrites();
std::vector<std::string> T1WorksheetWrites(int line);
// The forms the return's amounts need (needed_forms.cpp, beside this folder): added before each
// recalculation to a return that holds none; registered after every subsystem.
void RegisterNeededForms(HostEntries &entries);

} // namespace kvtax
