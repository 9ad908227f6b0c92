// String table of T183: the messages of its checks and the information text of its page.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT183Strings[] = {
    {62709, "Client representation expiry date is not valid."},
    {62710, "Please enter 8 characters as document control number."},
    {62801,
     "EFiler number is missing or invalid. Correct it from section 'EFile Information' by menu 'Start | "
     "Preference'."},
    {62802, "Please specify the choice of Alternate Address Authorization in form T183."},
    {62908, "Please select pre-assessment and/or post-assessment contact method."},
    {62974, "Set EFiler ID from menu \"Start | Preference\""},
};

AFX_RESOURCE_INIT g_t183Strings(kT183Strings,
                                static_cast<int>(sizeof(kT183Strings) / sizeof(kT183Strings[0])));

} // namespace
