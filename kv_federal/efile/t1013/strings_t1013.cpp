// String table of T1013: the messages of its checks.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT1013Strings[] = {
    {62013, "Expiry date is invalid."},
    {62880, "Print name in signature section is empty or invalid."},
    {62881, "Date in signature section is not set."},
    {62882, "Please make a claim option or complete one representative information."},
    {62883, "Only one online representative should be provided."},
    {62884, "Only one offline representative should be provided."},
    {62885, "Please specify the canceled representative information."},
    {62891, "Enter the representative's first and last name in part 2."},
    {62892, "Enter the representative group's name in part 2."},
    {62893, "Enter the representative's business name."},
    {62895, "Representative's online access level is empty or invalid."},
    {62896, "Enter authorization level for non-online access for all years."},
};

AFX_RESOURCE_INIT g_t1013Strings(kT1013Strings,
                                 static_cast<int>(sizeof(kT1013Strings) / sizeof(kT1013Strings[0])));

} // namespace
