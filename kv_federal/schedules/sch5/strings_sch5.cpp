// String table of Schedule 5: the messages of its checks, confirmations and page corrections.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch5Strings[] = {
    {62043, "Field 305 and field 306 cannot be claimed for same dependant."},
    {62661, "Eligible dependant amount can be claimed only if the marital status changed during the tax "
            "year; Check the marital status change checkbox on page 1 of T1.\n\nor\n\nIf you were married or "
            "living with common-law partner on Dec. 31, 2012, and you separated in year 2014, but reconciled "
            "on Dec. 31, 2014. Read the checkbox above line 305 in Schedule 5."},
    {62670, "Spouse amount can be claimed if the marital status changed during the tax year. Marital status "
            "change is claimed on page 1 of form T1."},
    {62678, "You can not claim field 306 and filed 315 for the same dependant in form Schedule 5."},
    {62685, "Dependant claimed for field 305 \"Eligible Dependent Amount\" must be under age 18 or infirm "
            "(mentally or physically) in the tax year."},
    {62686, "Dependant(s) claimed for field 306 \"Infirm Dependant Amount\" must be age 18 or over, and "
            "infirm mentally or physically."},
    {62687, "Dependant(s) claimed for field 315 \"Caregiver Amount\" must be age 18 or over, and infirm "
            "(mentally or physically) or parents/grandparents over age 65."},
    {62730, "A dependant is claimed twice for line 315, please remove one entry."},
    {62731, "A dependant is claimed twice for line 306, please remove one entry."},
    {62916, "You may claim family caregiver amount for Field 305 (Dependant amount) of Schedule 5."},
    {62917, "You may claim family caregiver amount for selection %d of Field 315 of Schedule 5."},
    {62955, "Can you confirm the dependant's (%s) net income is zero? It's used in tax credit calculation in "
            "Schedule 5."},
};

AFX_RESOURCE_INIT g_sch5Strings(kSch5Strings,
                                static_cast<int>(sizeof(kSch5Strings) / sizeof(kSch5Strings[0])));

} // namespace
