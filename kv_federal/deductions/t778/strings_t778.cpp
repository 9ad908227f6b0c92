// String table of T778: the message of its check.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT778Strings[] = {
    {62040, "No child care expense is entered on page 1."},
};

AFX_RESOURCE_INIT g_t778Strings(kT778Strings,
                                static_cast<int>(sizeof(kT778Strings) / sizeof(kT778Strings[0])));

} // namespace
