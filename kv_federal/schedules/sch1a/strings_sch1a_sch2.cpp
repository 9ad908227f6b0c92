// String table of Schedules 1-A and 2: the messages of their checks, confirmations and pages.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSpouseScheduleStrings[] = {
    {62035, "Please answer question whether you were confined in prison in the tax year on page 1."},
    {62036,
     "You are not qualified to claim Family Tax Cut If you were confined in prison for more than 90 days."},
    {62037, "Please answer the question whether you have a child under age 18 in tax year on page 1."},
    {62038,
     "You are not qualified to claim Family Tax Cut if you have no child under age 18 in the tax year."},
    {62042, "Calculated in chart 3 on page 2."},
    {62446, "Line 355 of pension income amount cannot exceed $2,000."},
    {62478, "Please confirm %s is zero."},
    {62540, "Line 360 cannot be greater than $5,000."},
    {62606, "If you separated for 90 days or more with spouse in tax year, you cannot claim Family Tax Cut."},
    {62900, "Please confirm that CRA already has your spouse's approved Form T2201 on your account."},
    {62970, "Enter spouse's taxable income (line 260) on page 1 of T1."},
    {62980, "Please answer the question whether you separated for 90 or more days in tax year with your "
            "spouse on page 1."},
    {62987, "Please confirm that spouse adjusted taxable income at field 351 of Federal Schedule 2 is zero."},
    {62989, "%s cannot be zero."},
};

AFX_RESOURCE_INIT g_spouseScheduleStrings(kSpouseScheduleStrings,
                                          static_cast<int>(sizeof(kSpouseScheduleStrings) /
                                                           sizeof(kSpouseScheduleStrings[0])));

} // namespace
