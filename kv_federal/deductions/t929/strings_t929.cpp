// String table of T929.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT929Strings[] = {
    {62675,
     "Form T929 can be included in the tax return only when disability amount is claimed on field 316 of "
     "Schedule 1."},
};

AFX_RESOURCE_INIT g_t929Strings(kT929Strings,
                                static_cast<int>(sizeof(kT929Strings) / sizeof(kT929Strings[0])));

} // namespace
