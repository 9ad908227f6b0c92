// String table of T2017: the message of its checks.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2017Strings[] = {
    {62004, "%s cannot be greater than %s."},
};

AFX_RESOURCE_INIT g_t2017Strings(kT2017Strings,
                                 static_cast<int>(sizeof(kT2017Strings) / sizeof(kT2017Strings[0])));

} // namespace
