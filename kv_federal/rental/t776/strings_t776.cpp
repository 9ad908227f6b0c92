// String table of the statement of real estate rentals: the messages of its checks. The numbers
// it shares with the business statement carry the same texts.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT776Strings[] = {
    {62912, "Business account number is GST account number, it has the format of 999999999RT0001."},
    {62913, "Tax shelter number has the format of TS999999."},
    {62914, "Partnership ID is a 9 digit number."},
    {62619, "Please enter the address, city, province and postcode of the rental business."},
    {62498, "The industry code is empty or invalid."},
    {62593, "Invalid business period dates were entered in form T776."},
    {62664, "Please review the supporting field for net rental income. Check the checkbox of reviewing "
            "supporting fields on page 1 of form T776."},
    {62747, "Business name/address, business number, partnership ID and tax shelter ID cannot have "
            "characters like * or !."},
    {62748, "Co-owner's name cannot have characters like * or !."},
    {62777, "Rental ownership percentage on page 1 must be greater than zero."},
    {62805, "Duplicate partners' PIN. numbers were entered."},
    {62806, "The total of partners' ownership percentage is more than 100%%."},
    {62807, "Tax payer's ownership or partner's ownership percentage can NOT be zero."},
    {62808, "Partner's firstname or lastname, or business name is missing at row %d."},
};

AFX_RESOURCE_INIT g_t776Strings(kT776Strings,
                                static_cast<int>(sizeof(kT776Strings) / sizeof(kT776Strings[0])));

} // namespace
