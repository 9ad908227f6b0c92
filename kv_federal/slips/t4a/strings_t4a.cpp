// String table of the slip pages: the T4A box 20 message and the information texts of the
// computed copies of the T3, T4A(P) and T5 pages.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSlipPageStrings[] = {
    {62739,
     "Please use menu to add form \"Commission - Statement of Commission Income\" to the tax return to "
     "claim this amount."},
    {62859, "Box 20 is the total of boxes 14 to 19. Enter those boxes first."},
    {62860, "Box 13 is a sum of the 4 sub-fields underneath. Enter the sub-fields first."},
    {62861, "This column is calculated by percentage. Enter an amount in the left side column."},
    {62862, "This column is calculated by percentage. Enter an amount in the left side column."},
};

AFX_RESOURCE_INIT g_slipPageStrings(kSlipPageStrings,
                                    static_cast<int>(sizeof(kSlipPageStrings) / sizeof(kSlipPageStrings[0])));

} // namespace
