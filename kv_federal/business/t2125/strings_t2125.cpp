// String table of the statement of business or professional activities: the messages of its
// checks and the address of the industry-code list. The postal-code message 62610 is the identification
// page's, shared.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2125Strings[] = {
    {62840, "Please choose if it's for business or professional income."},
    {62620, "Please enter the business name."},
    {62911, "Please shorten the business name to no more than 24 letters."},
    {62912, "Business account number is GST account number, it has the format of 999999999RT0001."},
    {62913, "Tax shelter number has the format of TS999999."},
    {62914, "Partnership ID is a 9 digit number."},
    {62621, "Please enter the address, city, province and postcode of the business."},
    {62498, "The industry code is empty or invalid."},
    {62592, "Invalid business period dates were entered in form T2125."},
    {62781, "Business ownership percentage on page 1 must be greater than zero."},
    {62749, "Business name/address, business number, partnership ID and tax shelter ID cannot have "
            "characters like * or !."},
    {62750, "Partner's name cannot have characters like * or !."},
    {62494, "Income-related website count is entered incorrectly."},
    {62967, "Field 8000 on page 1 cannot be negative."},
    {62806, "The total of partners' ownership percentage is more than 100%%."},
    {62807, "Tax payer's ownership or partner's ownership percentage can NOT be zero."},
    {62808, "Partner's firstname or lastname, or business name is missing at row %d."},
    // The published list of industry codes the identification page links to.
    {62990, "https://www.statcan.gc.ca/en/subjects/standard/naics/2012/index"},
};

AFX_RESOURCE_INIT g_t2125Strings(kT2125Strings,
                                 static_cast<int>(sizeof(kT2125Strings) / sizeof(kT2125Strings[0])));

} // namespace
