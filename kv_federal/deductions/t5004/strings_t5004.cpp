// String table of T5004.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT5004Strings[] = {
    {62659,
     "The supporting field 6765 is claimed for box 11 of T5003 slip, or for field 224, 232 of form T1, or in "
     "form T5013, T776, T1163, T2042, T2124, T2121. Please also enter the full amount of field 6765 in form "
     "T5004."},
};

AFX_RESOURCE_INIT g_t5004Strings(kT5004Strings,
                                 static_cast<int>(sizeof(kT5004Strings) / sizeof(kT5004Strings[0])));

} // namespace
