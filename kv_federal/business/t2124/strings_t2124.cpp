// String table of the statement of business activities: the messages of its checks. The postal-code
// and percentage messages are shared with the other business statements, in the same words.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2124Strings[] = {
    {62620, "Please enter the business name."},
    {62621, "Please enter the address, city, province and postcode of the business."},
    {62498, "The industry code is empty or invalid."},
    {62586, "Invalid business period dates were entered in form T2124."},
    {62781, "Business ownership percentage on page 1 must be greater than zero."},
    {62749, "Business name/address, business number, partnership ID and tax shelter ID "
            "cannot have characters like * or !."},
    {62750, "Partner's name cannot have characters like * or !."},
    {62610, "Postal code should be in format of ANA NAN, leaving a space in the middle."},
    {62806, "The total of partners' ownership percentage is more than 100%%."},
    {62807, "Tax payer's ownership or partner's ownership percentage can NOT be zero."},
    {62808, "Partner's firstname or lastname, or business name is missing at row %d."},
};

AFX_RESOURCE_INIT g_t2124Strings(kT2124Strings,
                                 static_cast<int>(sizeof(kT2124Strings) / sizeof(kT2124Strings[0])));

} // namespace
