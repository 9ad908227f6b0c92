// Dialog template of the T746 page.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kTaxFormT746Rows[] = {
    KvRow(65535, CTRL_STATIC, "1. Enter the year in which you made the unused RRSP contributions.", kKvStaticStyle, {7, 7, 300, 10}),
    KvRow(10413, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL, {313, 7, 40, 12}).Bound(KvCtrl::Number, KvBind::Edit, "fld_year1").Digits(4),
    KvRow(65535, CTRL_STATIC, "2. Total contributions made to RRSPs in that year", kKvStaticStyle, {7, 23, 300, 10}),
    KvRow(10414, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, {313, 23, 80, 12}).Bound(KvCtrl::Float, KvBind::Edit, "fld_line2"),
    KvRow(65535, CTRL_STATIC, "3. Part of line 2 deducted, or to be deducted, for any year", kKvStaticStyle, {7, 39, 300, 10}),
    KvRow(10272, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, {313, 39, 80, 12}).Bound(KvCtrl::Float, KvBind::Edit, "fld_line3"),
    KvRow(65535, CTRL_STATIC, "4. Line 2 minus line 3: This amount is your unused RRSP contributions for the year shown on line 1.", kKvStaticStyle, {7, 55, 300, 10}),
    KvRow(10273, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_READONLY | AFX_ES_RIGHT, {313, 55, 80, 12}).Bound(KvCtrl::Float, KvBind::Float, "fld_line4"),
    KvRow(65535, CTRL_STATIC, "5. Enter the year of the withdrawal.", kKvStaticStyle, {7, 71, 300, 10}),
    KvRow(10270, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL, {313, 71, 40, 12}).Bound(KvCtrl::Number, KvBind::Edit, "fld_year5").Digits(4),
    KvRow(65535, CTRL_STATIC, "6. Enter the amount shown in box 20 of your T4RSP slips.", kKvStaticStyle, {7, 87, 300, 10}),
    KvRow(10274, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, {313, 87, 80, 12}).Bound(KvCtrl::Float, KvBind::Edit, "fld_line6"),
    KvRow(65535, CTRL_STATIC, "7. Enter the amount shown in box 22 of your T4RSP slips.", kKvStaticStyle, {7, 103, 300, 10}),
    KvRow(10275, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, {313, 103, 80, 12}).Bound(KvCtrl::Float, KvBind::Edit, "fld_line7"),
    KvRow(65535, CTRL_STATIC, "8. Enter the amount shown in box 24 of your T4RIF slips.", kKvStaticStyle, {7, 119, 300, 10}),
    KvRow(10276, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, {313, 119, 80, 12}).Bound(KvCtrl::Float, KvBind::Edit, "fld_line8"),
    KvRow(65535, CTRL_STATIC, "9. Amounts your spouse or common-law partner withdrew that are included in your income", kKvStaticStyle, {7, 135, 300, 10}),
    KvRow(10277, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, {313, 135, 80, 12}).Bound(KvCtrl::Float, KvBind::Edit, "fld_line9"),
    KvRow(65535, CTRL_STATIC, "10. Add lines 6 to 9.", kKvStaticStyle, {7, 151, 300, 10}),
    KvRow(10278, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_READONLY | AFX_ES_RIGHT, {313, 151, 80, 12}).Bound(KvCtrl::Float, KvBind::Float, "fld_line10"),
    KvRow(65535, CTRL_STATIC, "11. Enter the amount from line 4 or line 10, whichever is less. This is your deduction. Enter this ", kKvStaticStyle, {7, 167, 300, 10}),
    KvRow(10279, CTRL_EDIT, "", AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_READONLY | AFX_ES_RIGHT, {313, 167, 80, 12}).Bound(KvCtrl::Float, KvBind::Float, "fld_line11"),
    KvRow(65535, CTRL_STATIC, "amount at line 232 of your tax return.", kKvStaticStyle, {7, 183, 300, 10}),
};
const KV_TEMPLATE_INIT kTaxFormT746Init(271, "Refund of Unused RRSP Contributions", 480, 206, "Tahoma", 8, kTaxFormT746Rows);
// clang-format on

} // namespace
