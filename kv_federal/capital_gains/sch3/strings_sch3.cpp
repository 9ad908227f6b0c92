// String table of Schedule 3: the message of its check, the information texts of its summary
// page and the messages of the more-entries button.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch3Strings[] = {
    {62708, "Calculated from worksheet of line 217 of form T1."},
    {62793, "From T3 slip"},
    {62897, "Percentage of some claimed entries in Schedule 3 is zero. Please either clear the entry or "
            "change the claim percentage."},
};

AFX_RESOURCE_INIT g_sch3Strings(kSch3Strings,
                                static_cast<int>(sizeof(kSch3Strings) / sizeof(kSch3Strings[0])));

} // namespace
