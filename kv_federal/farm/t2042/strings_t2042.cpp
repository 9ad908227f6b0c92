// String table of the farming statement: the messages of its checks. The messages it shares
// with the business statement (62912 to 62914, 62806 to 62808) and the postal-code message
// 62610 stand in those forms' tables.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2042Strings[] = {
    {62628, "Please enter the farm name."},
    {62969, "Farm name is too long, make it shorter than 24 letters including spaces."},
    {62627, "Please enter the address, city, province and postcode of the farm business."},
    {62915, "Farm street/city/province address can not be more than 50 characters."},
    {62500, "The industry code is empty or invalid."},
    {62590, "Invalid business period dates were entered in form T2042."},
    {62873, "Please choose the accounting method on page 1."},
    {62872, "Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed."},
    {62667, "Please review the supporting fields for net farm income. Check the checkbox of reviewing "
            "supporting fields on page 1 of form T2042."},
    {62779, "Farming ownership percentage on page 1 must be greater than zero."},
    {62757, "Farm name/address, business number and partnership ID cannot have characters like * or !."},
    {62758, "Partner's name cannot have characters like * or !."},
};

AFX_RESOURCE_INIT g_t2042Strings(kT2042Strings,
                                 static_cast<int>(sizeof(kT2042Strings) / sizeof(kT2042Strings[0])));

} // namespace
