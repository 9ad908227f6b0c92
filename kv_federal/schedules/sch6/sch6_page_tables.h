// Binding and information-text tables of the Schedule 6 pages, in registration order, in the
// row form the T1 pages use. Page 2 has one table for the general template and one for the
// three provincial templates, whose control IDs are those of the general one less 48.
#pragma once

#include "kv_federal/core/t1/t1_page_tables.h"

namespace sch6pages {

using t1pages::T1PageBinding;
using t1pages::T1PageInfo;

extern const T1PageInfo kSch6Tab1Info[];
extern const int kSch6Tab1InfoCount;

extern const T1PageBinding kSch6BCLine26Binding;

} // namespace sch6pages
