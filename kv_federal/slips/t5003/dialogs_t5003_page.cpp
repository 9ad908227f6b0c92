// Dialog template of the T5003 slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kT5003PageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Enter a title for this slip", kKvStaticStyle),
    KvRow(6001, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL).Bound(KvCtrl::Flat, KvBind::Edit, "box_title"),
    KvRow(65535, CTRL_STATIC, "Box 11 - Loss and deduction", kKvStaticStyle),
    KvRow(6002, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_11"),
};
const KV_TEMPLATE_INIT kT5003PageInit(435, "T5003 slip", 498, 60, "Tahoma", 8, kT5003PageRows);
// clang-format on

} // namespace
