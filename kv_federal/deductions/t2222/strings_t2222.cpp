// String table of T2222: the messages of its checks and the information texts of page 1.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT2222Strings[] = {
    {62596, "Field 6757 cannot be claimed if field 6749 is zero."},
    {62597, "Field 6759 cannot be claimed if field 6752 is zero."},
    {62726, "Total number of days lived in northern zone cannot be greater than 365/366 days."},
    {62844, "Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the tax year."},
    {62724, "From box 31 of T4 slip or footnote area of T4A slip."},
    {62725, "From box 31 of T4 slip or footnote area of T4A slip."},
};

AFX_RESOURCE_INIT g_t2222Strings(kT2222Strings,
                                 static_cast<int>(sizeof(kT2222Strings) / sizeof(kT2222Strings[0])));

} // namespace
