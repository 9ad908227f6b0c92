// String table of the harmonized AgriStability and AgriInvest statement: the messages of its checks
// that Statement A does not share.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT1273Strings[] = {
    {62762, "Farm name/address, business number and partnership ID cannot have characters like * or !."},
    {62764, "CAIS contact person's name, address and city cannot have characters like * or !."},
    {62763, "Partner's names and numbers cannot have characters like * or !."},
    {62765, "CAIS district name, Legal land description and Other material sent to CAIS Administration "
            "cannot have characters like * or !."},
};

AFX_RESOURCE_INIT g_t1273Strings(kT1273Strings,
                                 static_cast<int>(sizeof(kT1273Strings) / sizeof(kT1273Strings[0])));

} // namespace
