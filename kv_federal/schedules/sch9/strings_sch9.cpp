// String table of Schedule 9: the message of its check.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch9Strings[] = {
    {62039, "The sum of field 333 and 334 cannot be greater than field 340."},
};

AFX_RESOURCE_INIT g_sch9Strings(kSch9Strings,
                                static_cast<int>(sizeof(kSch9Strings) / sizeof(kSch9Strings[0])));

} // namespace
