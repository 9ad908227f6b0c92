// Dialog template 419: the medical-expense worksheet, in template order.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kWorkSheetMedExpRows[] = {
    KvRow(65535, CTRL_STATIC, "medical expenses other than the following expenses", kKvStaticStyle, {18, 12, 236, 12}),
    KvRow(5095, CTRL_EDIT, "", kKvEditStyle, {263, 12, 48, 12}),
    KvRow(65535, CTRL_STATIC, "Cost of attendant care", kKvStaticStyle, {18, 26, 236, 12}),
    KvRow(5134, CTRL_EDIT, "", kKvEditStyle, {263, 26, 48, 12}),
    KvRow(65535, CTRL_STATIC, "20% cost of Van adapted for transportation of patient requiring use of a ", kKvStaticStyle, {18, 40, 236, 12}),
    KvRow(65535, CTRL_STATIC, "wheelchair", kKvStaticStyle, {18, 54, 236, 12}),
    KvRow(5135, CTRL_EDIT, "", kKvEditStyle, {263, 54, 48, 12}),
    KvRow(65535, CTRL_STATIC, "Moving expenses for a patient's move to a more accessible dwelling", kKvStaticStyle, {18, 68, 236, 12}),
    KvRow(5136, CTRL_EDIT, "", kKvEditStyle, {263, 68, 48, 12}),
    KvRow(65535, CTRL_STATIC, "Ontario tax payers, the above 3 expenses have maximum limitation. See guide for details.", kKvStaticStyle, {18, 84, 299, 12}),
    KvRow(65535, CTRL_STATIC, "Total medical expenses", kKvStaticStyle, {18, 102, 236, 12}),
    KvRow(5133, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY, {263, 102, 48, 12}),
    KvRow(1, CTRL_DEFPUSHBUTTON, "OK", AFX_WS_VISIBLE | AFX_WS_TABSTOP, {96, 123, 50, 14}),
    KvRow(2, CTRL_BUTTON, "Cancel", AFX_WS_VISIBLE | AFX_WS_TABSTOP, {173, 123, 50, 14}),
};
// clang-format on

const KV_TEMPLATE_INIT kWorkSheetMedExpInit(419, "Medical Expenses Worksheet", 331, 146, "Tahoma", 8,
                                            kWorkSheetMedExpRows);

} // namespace
