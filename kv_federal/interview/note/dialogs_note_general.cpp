// Dialog template 458: the general note page, in template order.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
const KV_CTRLROW kTaxNoteGeneralRows[] = {
    KvRow(65535, CTRL_STATIC, "Name:", kKvStaticStyle, {32, 21, 279, 12}),
    KvRow(5325, CTRL_EDIT, "", kKvEditStyle, {32, 35, 343, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_name"),
    KvRow(5342, CTRL_EDIT, "", kKvEditStyle, {32, 60, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_1"),
    KvRow(5326, CTRL_EDIT, "", kKvEditStyle, {329, 60, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_1"),
    KvRow(5343, CTRL_EDIT, "", kKvEditStyle, {32, 74, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_2"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 74, 16, 12}),
    KvRow(5327, CTRL_EDIT, "", kKvEditStyle, {329, 74, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_2"),
    KvRow(5344, CTRL_EDIT, "", kKvEditStyle, {32, 88, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_3"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 88, 16, 12}),
    KvRow(5328, CTRL_EDIT, "", kKvEditStyle, {329, 88, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_3"),
    KvRow(5345, CTRL_EDIT, "", kKvEditStyle, {32, 102, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_4"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 102, 16, 12}),
    KvRow(5329, CTRL_EDIT, "", kKvEditStyle, {329, 102, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_4"),
    KvRow(5346, CTRL_EDIT, "", kKvEditStyle, {32, 116, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_5"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 116, 16, 12}),
    KvRow(5330, CTRL_EDIT, "", kKvEditStyle, {329, 116, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_5"),
    KvRow(5347, CTRL_EDIT, "", kKvEditStyle, {32, 130, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_6"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 130, 16, 12}),
    KvRow(5331, CTRL_EDIT, "", kKvEditStyle, {329, 130, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_6"),
    KvRow(5348, CTRL_EDIT, "", kKvEditStyle, {32, 144, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_7"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 144, 16, 12}),
    KvRow(5332, CTRL_EDIT, "", kKvEditStyle, {329, 144, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_7"),
    KvRow(5349, CTRL_EDIT, "", kKvEditStyle, {32, 158, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_8"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 158, 16, 12}),
    KvRow(5333, CTRL_EDIT, "", kKvEditStyle, {329, 158, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_8"),
    KvRow(5350, CTRL_EDIT, "", kKvEditStyle, {32, 172, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_9"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 172, 16, 12}),
    KvRow(5334, CTRL_EDIT, "", kKvEditStyle, {329, 172, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_9"),
    KvRow(5351, CTRL_EDIT, "", kKvEditStyle, {32, 186, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_10"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 186, 16, 12}),
    KvRow(5335, CTRL_EDIT, "", kKvEditStyle, {329, 186, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_10"),
    KvRow(5352, CTRL_EDIT, "", kKvEditStyle, {32, 201, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_11"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 200, 16, 12}),
    KvRow(5336, CTRL_EDIT, "", kKvEditStyle, {329, 200, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_11"),
    KvRow(5353, CTRL_EDIT, "", kKvEditStyle, {32, 215, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_12"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 214, 16, 12}),
    KvRow(5337, CTRL_EDIT, "", kKvEditStyle, {329, 214, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_12"),
    KvRow(5354, CTRL_EDIT, "", kKvEditStyle, {32, 228, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_13"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 228, 16, 12}),
    KvRow(5338, CTRL_EDIT, "", kKvEditStyle, {329, 228, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_13"),
    KvRow(5355, CTRL_EDIT, "", kKvEditStyle, {32, 242, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_14"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 242, 16, 12}),
    KvRow(5339, CTRL_EDIT, "", kKvEditStyle, {329, 242, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_14"),
    KvRow(5356, CTRL_EDIT, "", kKvEditStyle, {32, 257, 273, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "box_spec_15"),
    KvRow(65535, CTRL_STATIC, " +", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 256, 16, 12}),
    KvRow(5340, CTRL_EDIT, "", kKvEditStyle, {329, 256, 46, 12}).Bound(KvCtrl::Float, KvBind::Edit, "box_15"),
    KvRow(65535, CTRL_STATIC, "Total ------------------------------------------------------------", kKvStaticStyle, {32, 276, 273, 12}),
    KvRow(65535, CTRL_STATIC, " =", AFX_WS_VISIBLE | AFX_WS_BORDER, {311, 276, 16, 12}),
    KvRow(5341, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY, {329, 276, 46, 12}).Bound(KvCtrl::Float, KvBind::Float, "box_16"),
};
// clang-format on

const KV_TEMPLATE_INIT kTaxNoteGeneralInit(458, "", 398, 313, "Tahoma", 8, kTaxNoteGeneralRows);

} // namespace
