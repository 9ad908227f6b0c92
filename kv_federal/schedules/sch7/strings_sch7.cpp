// String table of Schedule 7: the messages of its checks and the information text of its page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch7Strings[] = {
    {62034, "From field 205 of T1"},
    {62598, "Field 240 cannot be greater than field 208 in Schedule 7."},
    {62689, "Filed 246 plus Field 262 cannot exceed line 5."},
};

AFX_RESOURCE_INIT g_sch7Strings(kSch7Strings,
                                static_cast<int>(sizeof(kSch7Strings) / sizeof(kSch7Strings[0])));

} // namespace
