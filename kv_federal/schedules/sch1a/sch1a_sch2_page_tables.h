// Binding tables of the Schedule 1-A pages and the Schedule 2 page, in registration order, in the
// row form the T1 pages use.
#pragma once

#include "kv_federal/core/t1/t1_page_tables.h"

namespace spousepages {

using t1pages::T1PageBinding;

extern const T1PageBinding kSch1ATab1Bindings[];
extern const int kSch1ATab1BindingsCount;
extern const T1PageBinding kSch1ATab2Bindings[];
extern const int kSch1ATab2BindingsCount;
extern const T1PageBinding kSch2Bindings[];
extern const int kSch2BindingsCount;

} // namespace spousepages
