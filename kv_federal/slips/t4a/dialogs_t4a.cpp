// Dialog template of the T4A box 28 worksheet, in template order.
#include "kv_control/pagerows.h"

namespace {

constexpr DWORD kAmountStyle =
    AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT;

// clang-format off
const KV_CTRLROW kCWorkSheetT4ASlipBox28Rows[] = {
    KvRow(65535, CTRL_STATIC, "Other Income ---------------------------------------------------------------------------------", kKvStaticStyle, {7, 9, 224, 10}),
    KvRow(5246, CTRL_EDIT, "", kAmountStyle, {238, 7, 80, 12}).Bound(KvCtrl::NormalFloat, KvBind::Edit, "box_28"),
    KvRow(65535, CTRL_STATIC, "50% of income from the recovery of exploration and", kKvStaticStyle, {7, 27, 224, 10}),
    KvRow(65535, CTRL_STATIC, " development expenses ------------------------------------------------ (6811)", kKvStaticStyle, {7, 38, 224, 10}),
    KvRow(5247, CTRL_EDIT, "", kAmountStyle, {238, 36, 80, 12}).Bound(KvCtrl::NormalFloat, KvBind::Edit, "box_ws_28_6811"),
    KvRow(65535, CTRL_STATIC, "Other property income (line 11 of form T936) ------------------------- (6810)", kKvStaticStyle, {7, 58, 224, 10}),
    KvRow(5248, CTRL_EDIT, "", kAmountStyle, {238, 56, 80, 12}).Bound(KvCtrl::NormalFloat, KvBind::Edit, "box_ws_28_6810"),
    KvRow(1, CTRL_DEFPUSHBUTTON, "OK", AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, {206, 86, 50, 14}),
    KvRow(2, CTRL_BUTTON, "Cancel", AFX_WS_VISIBLE | AFX_WS_TABSTOP, {268, 86, 50, 14}),
};
// clang-format on
const KV_TEMPLATE_INIT kCWorkSheetT4ASlipBox28Init(443, "Other Income - box 28 in T4A slip", 326, 108,
                                                   "Tahoma", 8, kCWorkSheetT4ASlipBox28Rows);

} // namespace
