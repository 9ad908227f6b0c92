// The information texts of Schedule 6 page 1 and the row of British Columbia's line 26.
#include "kv_federal/schedules/sch6/sch6_page_tables.h"

namespace sch6pages {

using t1pages::T1PageBind;
using t1pages::T1PageCtrl;

// clang-format off

const T1PageInfo kSch6Tab1Info[] = {
    {11358, 62814},
    {11362, 62815},
    {11366, 62816},
};
const int kSch6Tab1InfoCount = 3;


// Line 26 of the British Columbia page, shown by the page's own edit with more decimals.
const T1PageBinding kSch6BCLine26Binding = {11342, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB_rate2"};

// clang-format on

} // namespace sch6pages
