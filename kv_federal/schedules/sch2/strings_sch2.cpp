// String table of Schedule 2: the messages of its checks, confirmations and page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch2Strings[] = {
    {62446, "Line 355 of pension income amount cannot exceed $2,000."},
    {62540, "Line 360 cannot be greater than $5,000."},
    {62900, "Please confirm that CRA already has your spouse's approved Form T2201 on your account."},
    {62970, "Enter spouse's taxable income (line 260) on page 1 of T1."},
    {62987, "Please confirm that spouse adjusted taxable income at field 351 of Federal Schedule 2 is zero."},
};

AFX_RESOURCE_INIT g_sch2Strings(kSch2Strings,
                                static_cast<int>(sizeof(kSch2Strings) / sizeof(kSch2Strings[0])));

} // namespace
