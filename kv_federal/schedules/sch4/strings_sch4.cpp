// String table of Schedule 4: the message of its check.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch4Strings[] = {
    {62728, "Please review the supporting fields for line 221, check the review checkbox."},
};

AFX_RESOURCE_INIT g_sch4Strings(kSch4Strings,
                                static_cast<int>(sizeof(kSch4Strings) / sizeof(kSch4Strings[0])));

} // namespace
