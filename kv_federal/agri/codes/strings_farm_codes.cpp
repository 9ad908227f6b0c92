// String table of the farm code checks' callers: one message per group of codes refused.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kFarmCodeStrings[] = {
    {62766, "There is invalid commodity or program payment code in page 2 section 4."},
    {62767, "There is invalid commodity or program payment code in page 3 section 5."},
    {62773, "There is invalid crop inventory code entered on page 5."},
    {62772, "There is invalid livestock inventory code entered in the main section of page 6."},
    {62771, "There is invalid livestock inventory code entered in section \"Additional Livestock "
            "Information\" of page 6."},
    {62768, "There is invalid \"Purchase Input Valuation\" code entered in part A of page 7."},
    {62769, "There is invalid \"Deferred Income and Receivable\" code entered in part B of page 7."},
    {62770, "There is invalid \"Accounts Payable\" code entered in part C of page 7."},
};

AFX_RESOURCE_INIT g_farmCodeStrings(kFarmCodeStrings,
                                    static_cast<int>(sizeof(kFarmCodeStrings) / sizeof(kFarmCodeStrings[0])));

} // namespace
