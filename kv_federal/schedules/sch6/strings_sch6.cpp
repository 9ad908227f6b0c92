// String table of Schedule 6: the messages of its checks and the information texts of its page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch6Strings[] = {
    {62814, "From spouse net income on page 1 of T1."},
    {62815, "From spouse UCCB repayment on page 1 of T1."},
    {62816, "From spouse UCCB on page 1 of T1."},
    {62818, "Select the option for field 381 and/or 382 on page 1."},
    {62828, "Answer the question about full-time student or confined in prison on page 1."},
    {62829, "Remove schedule 6 because you were full-time student and/or ineligible to claim WITB."},
    {62830, "Remove schedule 6 because you were confined in prison and ineligible to claim WITB."},
    {62833, "Field 385 can NOT be greater than field 388."},
    {62857, "Field 382 and 394 cannot be answered with 'Yes' because the tax payer doesn't have a spouse."},
    {62858,
     "To claim spousal amount at field 382, tax payer must be married or living common-law at any time "
     "from July 1st to December 31st in the tax year."},
    {62878, "Please choose the option for field 391, 392, and/or 394."},
};

AFX_RESOURCE_INIT g_sch6Strings(kSch6Strings,
                                static_cast<int>(sizeof(kSch6Strings) / sizeof(kSch6Strings[0])));

} // namespace
