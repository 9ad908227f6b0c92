// Dialog template of the T4RIF slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kT4RIFPageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Enter a title for this slip", kKvStaticStyle),
    KvRow(6001, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL).Bound(KvCtrl::Flat, KvBind::Edit, "box_title"),
    KvRow(6002, CTRL_CHECKBOX, "Income from a deceased spouse's RRIF", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "box_spousedeath"),
    KvRow(6003, CTRL_CHECKBOX, "Income from a deceased annuitant's RRIF", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "box_deathRRIF"),
    KvRow(65535, CTRL_STATIC, "Box 16 - Taxable amounts", kKvStaticStyle),
    KvRow(6004, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_16"),
    KvRow(65535, CTRL_STATIC, "Box 18 - Amounts deemed received on death", kKvStaticStyle),
    KvRow(6005, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_18"),
    KvRow(65535, CTRL_STATIC, "Box 20 - Excess amount", kKvStaticStyle),
    KvRow(6006, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_20"),
    KvRow(65535, CTRL_STATIC, "Box 22 - Other income or deductions", kKvStaticStyle),
    KvRow(6007, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_22"),
    KvRow(65535, CTRL_STATIC, "Box 24 - Excess amount transferred", kKvStaticStyle),
    KvRow(6008, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_24"),
    KvRow(65535, CTRL_STATIC, "Box 28 - Income tax deducted", kKvStaticStyle),
    KvRow(6009, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_28"),
};
const KV_TEMPLATE_INIT kT4RIFPageInit(441, "T4RIF slip", 498, 60, "Tahoma", 8, kT4RIFPageRows);
// clang-format on

} // namespace
