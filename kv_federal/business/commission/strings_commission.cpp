// String table of the statement of commission income: the messages of its checks. The postal-code
// and percentage messages are shared with the other business statements, in the same words.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kCommissionStrings[] = {
    {62624, "Please enter the business name."},
    {62625, "Please enter the address, city, province and postcode of the commission "
            "business."},
    {62496, "The industry code is empty or invalid."},
    {62587, "Invalid business period dates were entered in Commission income form."},
    {62782, "Commission ownership percentage on page 1 must be greater than zero."},
    {62751, "Business name/address, business number, partnership ID and tax shelter ID "
            "cannot have characters like * or !."},
    {62752, "Partner's name cannot have characters like * or !."},
    {62610, "Postal code should be in format of ANA NAN, leaving a space in the middle."},
    {62806, "The total of partners' ownership percentage is more than 100%%."},
    {62807, "Tax payer's ownership or partner's ownership percentage can NOT be zero."},
    {62808, "Partner's firstname or lastname, or business name is missing at row %d."},
};

AFX_RESOURCE_INIT g_commissionStrings(kCommissionStrings, static_cast<int>(sizeof(kCommissionStrings) /
                                                                           sizeof(kCommissionStrings[0])));

} // namespace
