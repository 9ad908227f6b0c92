// String table of Schedule 11: the messages of its checks and page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch11Strings[] = {
    {62542, "Total number of months for education amount in Schedule 11 cannot be greater than 12."},
    {62810, "Total number of months for textbook amount in Schedule 11 cannot be greater than 12."},
    {62826, "Copy the column B month from the line above."},
    {62827, "Copy the column C month from the line above."},
};

AFX_RESOURCE_INIT g_sch11Strings(kSch11Strings,
                                 static_cast<int>(sizeof(kSch11Strings) / sizeof(kSch11Strings[0])));

} // namespace
