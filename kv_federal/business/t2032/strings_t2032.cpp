// String table of the statement of professional activities: the messages of its checks. The postal-code
// and percentage messages are shared with the other business statements, in the same words.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2032Strings[] = {
    {62622, "Please enter the professional business name."},
    {62623, "Please enter the address, city, province and postcode of the professional "
            "business."},
    {62497, "The industry code is empty or invalid."},
    {62589, "Invalid business period dates were entered in form T2032."},
    {62778, "Professional ownership percentage on page 1 must be greater than zero."},
    {62753, "Business name/address, business number, partnership ID and tax shelter ID "
            "cannot have characters like * or !."},
    {62754, "Partner's name cannot have characters like * or !."},
    {62610, "Postal code should be in format of ANA NAN, leaving a space in the middle."},
    {62806, "The total of partners' ownership percentage is more than 100%%."},
    {62807, "Tax payer's ownership or partner's ownership percentage can NOT be zero."},
    {62808, "Partner's firstname or lastname, or business name is missing at row %d."},
};

AFX_RESOURCE_INIT g_t2032Strings(kT2032Strings,
                                 static_cast<int>(sizeof(kT2032Strings) / sizeof(kT2032Strings[0])));

} // namespace
