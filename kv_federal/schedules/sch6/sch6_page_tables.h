// The information texts of Schedule 6 page 1 and the row of British Columbia's line 26, which
// the page binds to an edit of its own; every other control binds from the rows of its template.
#pragma once

#include "kv_federal/core/t1/t1_page_tables.h"

namespace sch6pages {

using t1pages::T1PageBinding;
using t1pages::T1PageInfo;

extern const T1PageInfo kSch6Tab1Info[];
extern const int kSch6Tab1InfoCount;

extern const T1PageBinding kSch6BCLine26Binding;

} // namespace sch6pages
