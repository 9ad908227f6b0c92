// Dialog template of the T5007 slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kT5007PageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Enter a title for this slip", kKvStaticStyle),
    KvRow(6001, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL).Bound(KvCtrl::Flat, KvBind::Edit, "box_title"),
    KvRow(65535, CTRL_STATIC, "Province that issued the slip", kKvStaticStyle),
    KvRow(5304, CTRL_COMBOBOX, "", AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_CBS_DROPDOWNLIST, {0, 0, 150, 120}),
    KvRow(65535, CTRL_STATIC, "Box 10 - Workers' compensation benefits", kKvStaticStyle),
    KvRow(6002, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_10"),
    KvRow(5441, CTRL_CHECKBOX, "Income exempt under section 87 of the Indian Act", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "fld_bIsIndian"),
    KvRow(65535, CTRL_STATIC, "Box 11 - Social assistance payments", kKvStaticStyle),
    KvRow(6003, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_11"),
    KvRow(5305, CTRL_STATIC, "Box 14 - Manitoba credit fraction", kKvStaticStyle),
    KvRow(5206, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_14"),
};
const KV_TEMPLATE_INIT kT5007PageInit(430, "T5007 slip", 498, 60, "Tahoma", 8, kT5007PageRows);
// clang-format on

} // namespace
