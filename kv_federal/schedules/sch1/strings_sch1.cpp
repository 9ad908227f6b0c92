// String table of the federal schedules: the messages of their checks, by number.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kScheduleStrings[] = {
    {62014, "Field 362 and 395 cannot be claimed at the same time."},
    {62019,
     "This field is calculated by medical expenses wizard. Do you want to switch to medical expense wizard?"},
    {62493, "Field 303 and 305 in Schedule 5 can NOT be claimed at the same time."},
    {62536,
     "Only available if you are married, common-law, or claimed a marital status change on page 1 of T1."},
    {62688, "Logging tax can NOT be greater than logging income. Please correct the amount in supporting "
            "fields dialog following line 406 in Schedule 1."},
    {62706, "Calculated from T4 slips and form T2204."},
    {62707, "Calculated from T4 slips and form T2204."},
    {62722, "Logging tax can NOT be greater than logging income. Please correct the amount in supporting "
            "fields dialog following line 406 in Schedule 1."},
    {62740, "Disability amount transferred from a dependant"},
    {62741, "Dependant 1"},
    {62742, "Dependant 2"},
    {62743, "Dependant 3"},
    {62811, "Enter the adoption expense for each adopted child below."},
    {62839, "From box 10 of RC210 slip."},
    {62877, "Field 366 plus field 352 cannot be greater than 22."},
    {62879, "Disability amount can not be claimed since tax payer chose to claim more than $10,000 in "
            "attendant care cost."},
    {62907, "For pre-bankruptcy return, field 324 should be prorated.\n\nLet software prorate it for you?"},
    {62953, "Calculated from line 120 and 180 of T1."},
    {62962, "According to dependent information, Children's fitness amount at field 365 exceeds the maximum "
            "amount."},
    {62963,
     "According to dependent information, Children's art amount at field 370 exceeds the maximum amount."},
    {62981, "This amount should be prorated by the days when tax payer resides in Canada.\n\nLet software "
            "prorate the amount?"},
};

AFX_RESOURCE_INIT g_scheduleStrings(kScheduleStrings,
                                    static_cast<int>(sizeof(kScheduleStrings) / sizeof(kScheduleStrings[0])));

} // namespace
