// String table of Form TL2: the message of its check.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kTL2Strings[] = {
    {62718, "Total claimable expense is 0, please remove this form from tax return."},
};

AFX_RESOURCE_INIT g_tl2Strings(kTL2Strings, static_cast<int>(sizeof(kTL2Strings) / sizeof(kTL2Strings[0])));

} // namespace
