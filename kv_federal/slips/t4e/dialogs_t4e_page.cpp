// Dialog template of the T4E slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kT4EPageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Enter a title for this slip", kKvStaticStyle),
    KvRow(6001, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL).Bound(KvCtrl::Flat, KvBind::Edit, "box_title"),
    KvRow(6002, CTRL_CHECKBOX, "Income exempt under section 87 of the Indian Act", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "box_IsIndian"),
    KvRow(65535, CTRL_STATIC, "Box 7 - Repayment rate", kKvStaticStyle),
    KvRow(6003, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_7"),
    KvRow(65535, CTRL_STATIC, "%", kKvStaticStyle),
    KvRow(5306, CTRL_CHECKBOX, "overwrite", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "m_bOverwrite14"),
    KvRow(65535, CTRL_STATIC, "Box 14 - Total benefits paid", kKvStaticStyle),
    KvRow(5185, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_14"),
    KvRow(65535, CTRL_STATIC, "Box 15", kKvStaticStyle),
    KvRow(6004, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_15"),
    KvRow(65535, CTRL_STATIC, "Box 17", kKvStaticStyle),
    KvRow(6005, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_17"),
    KvRow(65535, CTRL_STATIC, "Box 18", kKvStaticStyle),
    KvRow(6006, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_18"),
    KvRow(65535, CTRL_STATIC, "Box 20", kKvStaticStyle),
    KvRow(6007, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_20"),
    KvRow(65535, CTRL_STATIC, "Box 21", kKvStaticStyle),
    KvRow(6008, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_21"),
    KvRow(65535, CTRL_STATIC, "Box 22", kKvStaticStyle),
    KvRow(6009, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_22"),
    KvRow(65535, CTRL_STATIC, "Box 23", kKvStaticStyle),
    KvRow(6010, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_23"),
    KvRow(65535, CTRL_STATIC, "Box 24", kKvStaticStyle),
    KvRow(6011, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_24"),
    KvRow(65535, CTRL_STATIC, "Box 30", kKvStaticStyle),
    KvRow(6012, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_30"),
    KvRow(65535, CTRL_STATIC, "Box 33", kKvStaticStyle),
    KvRow(6013, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_33"),
    KvRow(65535, CTRL_STATIC, "Box 36", kKvStaticStyle),
    KvRow(6014, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_36"),
};
const KV_TEMPLATE_INIT kT4EPageInit(426, "T4E slip", 498, 60, "Tahoma", 8, kT4EPageRows);
// clang-format on

} // namespace
