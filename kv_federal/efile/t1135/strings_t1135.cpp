// String table of T1135: the message of its check.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT1135Strings[] = {
    {63135,
     "Row %d of category %d of form T1135 has amounts but no name or description: its amounts count in "
     "the category's totals, but the row is left out of the filed form."},
};

AFX_RESOURCE_INIT g_t1135Strings(kT1135Strings,
                                 static_cast<int>(sizeof(kT1135Strings) / sizeof(kT1135Strings[0])));

} // namespace
