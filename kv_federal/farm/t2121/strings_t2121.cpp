// String table of the fishing statement: the messages of its checks. The messages it shares
// with the farming and business statements stand in those forms' tables.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2121Strings[] = {
    {62630, "Please enter the boat name."},
    {62591, "Invalid business period dates were entered in form T2121."},
    {62665, "Please review the supporting fields for net fishing income. Check the checkbox of reviewing "
            "supporting fields on page 1 of form T2121."},
    {62780, "Fishing ownership percentage on page 1 must be greater than zero."},
    {62755, "Boat name, business number and partnership ID cannot have characters like * or !."},
    {62756, "Partner's name cannot have characters like * or !."},
};

AFX_RESOURCE_INIT g_t2121Strings(kT2121Strings,
                                 static_cast<int>(sizeof(kT2121Strings) / sizeof(kT2121Strings[0])));

} // namespace
