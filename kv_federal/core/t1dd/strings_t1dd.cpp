// String table of the direct deposit form: the message of its check.
#include "afx/afx.h"

namespace {

// clang-format off
const AFX_STRING_ENTRY kT1DDStrings[] = {
    {62691, "Account number for income tax refund or GST/HST credit is not complete. Make sure 5-digit branch number, 3-digit institution number and account number."},
};
// clang-format on

AFX_RESOURCE_INIT g_t1DDStrings(kT1DDStrings,
                                static_cast<int>(sizeof(kT1DDStrings) / sizeof(kT1DDStrings[0])));

} // namespace
