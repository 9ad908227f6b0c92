// String table of Form T777: the message of its check.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT777Strings[] = {
    {62719, "Total claimable expense is 0, please remove this form from tax return."},
};

AFX_RESOURCE_INIT g_t777Strings(kT777Strings,
                                static_cast<int>(sizeof(kT777Strings) / sizeof(kT777Strings[0])));

} // namespace
