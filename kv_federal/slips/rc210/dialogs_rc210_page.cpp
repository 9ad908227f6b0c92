// Dialog template of the RC210 slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kRC210PageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Box 10 - Total benefit paid", kKvStaticStyle),
    KvRow(5427, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_10"),
};
const KV_TEMPLATE_INIT kRC210PageInit(484, "RC210 slip", 498, 60, "Tahoma", 8, kRC210PageRows);
// clang-format on

} // namespace
