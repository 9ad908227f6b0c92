// The dialog template of the motor vehicle charts A and B, the farming statement's fifth page and
// the fishing statement's fourth: both bind its controls to the same keys of their own statement.
#include "kv_control/pagerows.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

namespace {

// clang-format off
const KV_CTRLROW kVehicleChartRows[] = {
    KvRow(65535, CTRL_STATIC, "1 kilometres driven in the year to earn income", kKvStaticStyle),
    KvRow(8674, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_1"),
    KvRow(65535, CTRL_STATIC, "2 total kilometres driven in the year", kKvStaticStyle),
    KvRow(8675, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_2"),
    KvRow(65535, CTRL_STATIC, "3 fuel and oil", kKvStaticStyle),
    KvRow(8676, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_3"),
    KvRow(65535, CTRL_STATIC, "4 interest, from Chart B", kKvStaticStyle),
    KvRow(8677, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartA_4"),
    KvRow(65535, CTRL_STATIC, "5 insurance", kKvStaticStyle),
    KvRow(8678, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_5"),
    KvRow(65535, CTRL_STATIC, "6 licence and registration", kKvStaticStyle),
    KvRow(8679, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_6"),
    KvRow(65535, CTRL_STATIC, "7 maintenance and repairs", kKvStaticStyle),
    KvRow(1210, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_7"),
    KvRow(65535, CTRL_STATIC, "8 leasing, from Chart C", kKvStaticStyle),
    KvRow(1212, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartA_8"),
    KvRow(65535, CTRL_STATIC, "9 other expenses", kKvStaticStyle),
    KvRow(1214, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_9"),
    KvRow(65535, CTRL_STATIC, "10 other expenses", kKvStaticStyle),
    KvRow(1216, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_10"),
    KvRow(65535, CTRL_STATIC, "11 total motor vehicle expenses", kKvStaticStyle),
    KvRow(1221, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartA_11"),
    KvRow(65535, CTRL_STATIC, "12 business-use part: line 1 divided by line 2, times line 11", kKvStaticStyle),
    KvRow(1217, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartA_12"),
    KvRow(65535, CTRL_STATIC, "13 business parking fees", kKvStaticStyle),
    KvRow(1218, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_13"),
    KvRow(65535, CTRL_STATIC, "14 supplementary business insurance", kKvStaticStyle),
    KvRow(1219, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartA_14"),
    KvRow(65535, CTRL_STATIC, "15 lines 12, 13 and 14 added", kKvStaticStyle),
    KvRow(1220, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartA_15"),
    KvRow(65535, CTRL_STATIC, "Vehicle 1: A", kKvStaticStyle),
    KvRow(9580, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_a_1"),
    KvRow(65535, CTRL_STATIC, "per day", kKvStaticStyle),
    KvRow(9581, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_b_a_1"),
    KvRow(65535, CTRL_STATIC, "days", kKvStaticStyle),
    KvRow(9582, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_b_b_1"),
    KvRow(65535, CTRL_STATIC, "B", kKvStaticStyle),
    KvRow(9583, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartB_b_1"),
    KvRow(65535, CTRL_STATIC, "available interest", kKvStaticStyle),
    KvRow(9584, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartB_c_1"),
    KvRow(65535, CTRL_STATIC, "Vehicle 2: A", kKvStaticStyle),
    KvRow(9585, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_a_2"),
    KvRow(65535, CTRL_STATIC, "per day", kKvStaticStyle),
    KvRow(9586, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_b_a_2"),
    KvRow(65535, CTRL_STATIC, "days", kKvStaticStyle),
    KvRow(9587, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_b_b_2"),
    KvRow(65535, CTRL_STATIC, "B", kKvStaticStyle),
    KvRow(9588, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartB_b_2"),
    KvRow(65535, CTRL_STATIC, "available interest", kKvStaticStyle),
    KvRow(9589, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartB_c_2"),
    KvRow(65535, CTRL_STATIC, "Vehicle 3: A", kKvStaticStyle),
    KvRow(9590, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_a_3"),
    KvRow(65535, CTRL_STATIC, "per day", kKvStaticStyle),
    KvRow(9591, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_b_a_3"),
    KvRow(65535, CTRL_STATIC, "days", kKvStaticStyle),
    KvRow(9592, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_chartB_b_b_3"),
    KvRow(65535, CTRL_STATIC, "B", kKvStaticStyle),
    KvRow(9593, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartB_b_3"),
    KvRow(65535, CTRL_STATIC, "available interest", kKvStaticStyle),
    KvRow(9594, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_chartB_c_3"),
    KvRow(65535, CTRL_STATIC, "Total interest expense", kKvStaticStyle),
    KvRow(9595, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, "fld_interestExp_final"),
};

// clang-format on

const KV_TEMPLATE_INIT kVehicleChartRowsInit(122, "Motor Vehicle Expenses", 480, 300, "Tahoma", 8,
                                             kVehicleChartRows);

// The rows' keys are fields that both statements hold under the same names.
const KV_TEMPLATEFORM_INIT kVehicleChartForms(122, [](const CTaxData_Form *p) {
    return dynamic_cast<const CTaxData_T2042 *>(p) != nullptr ||
           dynamic_cast<const CTaxData_T2121 *>(p) != nullptr;
});

} // namespace
