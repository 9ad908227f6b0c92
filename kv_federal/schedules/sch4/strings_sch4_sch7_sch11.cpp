// String table of Schedules 4, 7 and 11: the messages of their checks and the information texts
// of their pages, by number.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch4Sch7Sch11Strings[] = {
    {62034, "From field 205 of T1"},
    {62542, "Total number of months for education amount in Schedule 11 cannot be greater than 12."},
    {62598, "Field 240 cannot be greater than field 208 in Schedule 7."},
    {62689, "Filed 246 plus Field 262 cannot exceed line 5."},
    {62728, "Please review the supporting fields for line 221, check the review checkbox."},
    {62810, "Total number of months for textbook amount in Schedule 11 cannot be greater than 12."},
    {62826, "Copy the column B month from the line above."},
    {62827, "Copy the column C month from the line above."},
};

AFX_RESOURCE_INIT g_sch4Sch7Sch11Strings(kSch4Sch7Sch11Strings,
                                         static_cast<int>(sizeof(kSch4Sch7Sch11Strings) /
                                                          sizeof(kSch4Sch7Sch11Strings[0])));

} // namespace
