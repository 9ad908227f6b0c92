// String table of the federal schedules: the messages of their checks, by number.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kScheduleStrings[] = {
    {62014, "Field 362 and 395 cannot be claimed at the same time."},
    {62493, "Field 303 and 305 in Schedule 5 can NOT be claimed at the same time."},
    {62688, "Logging tax can NOT be greater than logging income. Please correct the amount in supporting "
            "fields dialog following line 406 in Schedule 1."},
    {62722, "Logging tax can NOT be greater than logging income. Please correct the amount in supporting "
            "fields dialog following line 406 in Schedule 1."},
    {62877, "Field 366 plus field 352 cannot be greater than 22."},
    {62879, "Disability amount can not be claimed since tax payer chose to claim more than $10,000 in "
            "attendant care cost."},
    {62962, "According to dependent information, Children's fitness amount at field 365 exceeds the maximum "
            "amount."},
    {62963,
     "According to dependent information, Children's art amount at field 370 exceeds the maximum amount."},
};

AFX_RESOURCE_INIT g_scheduleStrings(kScheduleStrings,
                                    static_cast<int>(sizeof(kScheduleStrings) / sizeof(kScheduleStrings[0])));

} // namespace
