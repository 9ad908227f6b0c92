// Dialog template of the T4A(OAS) slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kT4AOASPageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Enter a title for this slip", kKvStaticStyle),
    KvRow(6001, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL).Bound(KvCtrl::Flat, KvBind::Edit, "box_title"),
    KvRow(65535, CTRL_STATIC, "Box 18 - Taxable pension paid", kKvStaticStyle),
    KvRow(6002, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_18"),
    KvRow(65535, CTRL_STATIC, "Box 19 - Net supplements paid", kKvStaticStyle),
    KvRow(6003, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_19"),
    KvRow(65535, CTRL_STATIC, "Box 20 - Overpayment recovered", kKvStaticStyle),
    KvRow(6004, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_20"),
    KvRow(65535, CTRL_STATIC, "Box 21 - Gross pension paid", kKvStaticStyle),
    KvRow(6005, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_21"),
    KvRow(65535, CTRL_STATIC, "Box 22 - Income tax deducted", kKvStaticStyle),
    KvRow(6006, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_22"),
    KvRow(65535, CTRL_STATIC, "Box 23 - Net pension paid", kKvStaticStyle),
    KvRow(6007, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_23"),
};
const KV_TEMPLATE_INIT kT4AOASPageInit(427, "T4A(OAS) slip", 498, 60, "Tahoma", 8, kT4AOASPageRows);
// clang-format on

} // namespace
