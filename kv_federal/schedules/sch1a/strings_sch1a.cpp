// String table of Schedule 1-A: the messages of its checks, confirmations and pages.
#include "afx/afx.h"

namespace {

// clang-format off
const AFX_STRING_ENTRY kSch1AStrings[] = {
    {62035, "Please answer question whether you were confined in prison in the tax year on page 1."},
    {62036, "You are not qualified to claim Family Tax Cut If you were confined in prison for more than 90 days."},
    {62037, "Please answer the question whether you have a child under age 18 in tax year on page 1."},
    {62038, "You are not qualified to claim Family Tax Cut if you have no child under age 18 in the tax year."},
    {62042, "Calculated in chart 3 on page 2."},
    {62478, "Please confirm %s is zero."},
    {62606, "If you separated for 90 days or more with spouse in tax year, you cannot claim Family Tax Cut."},
    {62980, "Please answer the question whether you separated for 90 or more days in tax year with your " "spouse on page 1."},
    {62989, "%s cannot be zero."},
};
// clang-format on

AFX_RESOURCE_INIT g_sch1AStrings(kSch1AStrings,
                                 static_cast<int>(sizeof(kSch1AStrings) / sizeof(kSch1AStrings[0])));

} // namespace
