// Binding, information-text and forward-edit tables of the two Schedule 1 pages, in
// registration order, in the row form the T1 pages use.
#pragma once

#include "kv_federal/core/t1/t1_page_tables.h"

namespace sch1pages {

using t1pages::T1PageBinding;
using t1pages::T1PageForward;
using t1pages::T1PageInfo;

extern const T1PageBinding kSch1Tab1Bindings[];
extern const int kSch1Tab1BindingsCount;
extern const T1PageInfo kSch1Tab1Info[];
extern const int kSch1Tab1InfoCount;
extern const T1PageForward kSch1Tab1Forward[];
extern const int kSch1Tab1ForwardCount;

extern const T1PageBinding kSch1Tab2Bindings[];
extern const int kSch1Tab2BindingsCount;
extern const T1PageInfo kSch1Tab2Info[];
extern const int kSch1Tab2InfoCount;
extern const T1PageForward kSch1Tab2Forward[];
extern const int kSch1Tab2ForwardCount;

} // namespace sch1pages
