// String table of Schedule 13: the information text of its page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch13Strings[] = {
    {62975, "Calculated by total self-employment income minus field 5355."},
};

AFX_RESOURCE_INIT g_sch13Strings(kSch13Strings,
                                 static_cast<int>(sizeof(kSch13Strings) / sizeof(kSch13Strings[0])));

} // namespace
