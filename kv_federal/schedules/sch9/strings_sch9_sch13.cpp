// String table of Schedules 9 and 13: the message of the Schedule 9 check and the information
// text of the Schedule 13 page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch9Sch13Strings[] = {
    {62039, "The sum of field 333 and 334 cannot be greater than field 340."},
    {62975, "Calculated by total self-employment income minus field 5355."},
};

AFX_RESOURCE_INIT g_sch9Sch13Strings(kSch9Sch13Strings,
                                     static_cast<int>(sizeof(kSch9Sch13Strings) / sizeof(kSch9Sch13Strings[0])));

} // namespace
