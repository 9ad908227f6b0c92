// Dialog template of the T4A(P) slip page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kT4APPageRows[] = {
    KvRow(5343, CTRL_BUTTON, "Delete This Slip", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
    KvRow(65535, CTRL_STATIC, "Enter a title for this slip", kKvStaticStyle),
    KvRow(6001, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL).Bound(KvCtrl::Flat, KvBind::Edit, "box_title"),
    KvRow(5429, CTRL_RADIO, "CPP benefit", AFX_WS_VISIBLE | AFX_WS_GROUP | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Radio, "box_IsCPP"),
    KvRow(5430, CTRL_RADIO, "QPP benefit", AFX_WS_VISIBLE),
    KvRow(6002, CTRL_CHECKBOX, "Income exempt under section 87 of the Indian Act", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "box_IsIndian"),
    KvRow(65535, CTRL_STATIC, "Box 14 - Taxable CPP benefits", kKvStaticStyle),
    KvRow(6003, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_14"),
    KvRow(6004, CTRL_CHECKBOX, "First year of retirement benefit", AFX_WS_VISIBLE | AFX_WS_TABSTOP).Bound(KvCtrl::None, KvBind::Check, "box_FirstYearRetirement"),
    KvRow(65535, CTRL_STATIC, "Box 15 - Child benefit", kKvStaticStyle),
    KvRow(6005, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_15"),
    KvRow(65535, CTRL_STATIC, "Box 16 - Disability benefit", kKvStaticStyle),
    KvRow(6006, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_16"),
    KvRow(65535, CTRL_STATIC, "Box 17 - Survivor benefit", kKvStaticStyle),
    KvRow(6007, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_17"),
    KvRow(65535, CTRL_STATIC, "Box 18 - Death benefit", kKvStaticStyle),
    KvRow(6008, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_18"),
    KvRow(65535, CTRL_STATIC, "Box 19 - Retirement benefit", kKvStaticStyle),
    KvRow(6009, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_19"),
    KvRow(65535, CTRL_STATIC, "Box 20 - Taxable CPP/QPP benefits (total of boxes 14 to 19)", kKvStaticStyle),
    KvRow(5154, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY).Bound(KvCtrl::Info, KvBind::Float, "box_20"),
    KvRow(65535, CTRL_STATIC, "Box 21 - Number of months for disability benefit", kKvStaticStyle),
    KvRow(6010, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_21").Decimals(0),
    KvRow(65535, CTRL_STATIC, "Box 22 - Income tax deducted", kKvStaticStyle),
    KvRow(6011, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_22"),
    KvRow(65535, CTRL_STATIC, "Box 23 - Number of months for retirement benefit", kKvStaticStyle),
    KvRow(6012, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT).Bound(KvCtrl::Float, KvBind::Edit, "box_23").Decimals(0),
};
const KV_TEMPLATE_INIT kT4APPageInit(422, "T4A(P) slip", 498, 60, "Tahoma", 8, kT4APPageRows);
// clang-format on

} // namespace
