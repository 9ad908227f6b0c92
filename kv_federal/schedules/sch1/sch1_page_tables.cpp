// Binding, information-text and forward-edit tables of the two Schedule 1 pages.
#include "kv_federal/schedules/sch1/sch1_page_tables.h"

#include "kv_control/taxdata_form.h"

namespace sch1pages {

using t1pages::T1PageBind;
using t1pages::T1PageCtrl;

// clang-format off
const T1PageBinding kSch1Tab1Bindings[] = {
    {11331, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_300"},
    {11332, T1PageCtrl::WsFloat, 301, T1PageBind::Edit, "fld_301"},
    {11335, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_303"},
    {11338, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_305"},
    {11341, T1PageCtrl::Int, 0, T1PageBind::Edit, "fld_366"},
    {11345, T1PageCtrl::Int, 0, T1PageBind::Edit, "fld_352"},
    {11351, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_306"},
    {11352, T1PageCtrl::Info, 0, T1PageBind::Edit, "fld_308"},
    {11353, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_310"},
    {11354, T1PageCtrl::Info, 0, T1PageBind::Edit, "fld_312"},
    {11355, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_317"},
    {11362, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_CAN_emp_amt"},
    {11363, T1PageCtrl::WsFloat, 364, T1PageBind::Edit, "fld_transit_amt"},
    {11364, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_365"},
    {11365, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_370"},
    {11366, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_369"},
    {11367, T1PageCtrl::WsFloat, 313, T1PageBind::Edit, "fld_313"},
    {11368, T1PageCtrl::WsFloat, 314, T1PageBind::Edit, "fld_314"},
    {11369, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_315"},
    {11370, T1PageCtrl::WsFloat, 316, T1PageBind::Edit, "fld_316"},
    {11373, T1PageCtrl::WsFloat, 318, T1PageBind::Edit, "fld_318"},
    {11376, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_319"},
    {11377, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_323"},
    {11378, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_324"},
    {11379, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_326"},
    {11380, T1PageCtrl::WsFloat, 330, T1PageBind::Edit, "fld_330"},
    {11383, T1PageCtrl::WsFloat, 331, T1PageBind::Edit, "fld_331"},
    {11392, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_349"},
    {11342, T1PageCtrl::None, 0, T1PageBind::Check, "fld_366_overwrite"},
    {11346, T1PageCtrl::None, 0, T1PageBind::Check, "fld_352_overwrite"},
    {11357, T1PageCtrl::None, 0, T1PageBind::Check, "fld_362_claimed"},
    {11359, T1PageCtrl::None, 0, T1PageBind::Check, "fld_395_claimed"},
    {11344, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_367_A"},
    {11348, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_367_B"},
    {11349, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_367"},
    {11350, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_367"},
    {11356, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_362"},
    {11361, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_395"},
    {11381, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_330_a"},
    {11382, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_330_b"},
    {11388, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_332"},
    {11389, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_332"},
    {11390, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_335"},
    {11391, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_338"},
    {11394, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_350"},
};
const int kSch1Tab1BindingsCount = 45;

const T1PageInfo kSch1Tab1Info[] = {
    {11352, 62706},
    {11354, 62707},
    {11367, 62811},
};
const int kSch1Tab1InfoCount = 3;

const T1PageForward kSch1Tab1Forward[] = {
    {11335, FORMTYPE_SCH5},
    {11338, FORMTYPE_SCH5},
    {11351, FORMTYPE_SCH5},
    {11369, FORMTYPE_SCH5},
    {11353, FORMTYPE_SCH8_14},
    {11355, FORMTYPE_SCH13},
    {11377, FORMTYPE_SCH11},
    {11379, FORMTYPE_SCH2},
    {11392, FORMTYPE_SCH9},
};
const int kSch1Tab1ForwardCount = 9;

const T1PageBinding kSch1Tab2Bindings[] = {
    {11415, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_424"},
    {11419, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_423"},
    {11420, T1PageCtrl::Info, 0, T1PageBind::Edit, "fld_425"},
    {11421, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_426"},
    {11422, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_427"},
    {11427, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_405"},
    {11430, T1PageCtrl::WsFloat, 1000, T1PageBind::Edit, "fld_fed_loggingcredit"},
    {11431, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_409"},
    {11433, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_412"},
    {11434, T1PageCtrl::WsFloat, 413, T1PageBind::Edit, "fld_413"},
    {11435, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_414"},
    {11439, T1PageCtrl::Info, 0, T1PageBind::Edit, "fld_WITB_advpayment"},
    {11440, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_418"},
    {11396, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_T1F260"},
    {11397, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_33_1"},
    {11398, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_33_2"},
    {11399, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_33_3"},
    {11400, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_33_4"},
    {11401, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_35_1"},
    {11402, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_35_2"},
    {11403, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_35_3"},
    {11404, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_35_4"},
    {11405, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_37_1"},
    {11406, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_37_2"},
    {11407, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_37_3"},
    {11408, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_37_4"},
    {11409, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_39_1"},
    {11410, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_39_2"},
    {11411, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_39_3"},
    {11412, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_39_4"},
    {11414, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_9"},
    {11416, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_404"},
    {11417, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_404"},
    {11418, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_350_1"},
    {11423, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_b4_429"},
    {11424, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_b4_429"},
    {11426, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_429"},
    {11429, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_406"},
    {11432, T1PageCtrl::WsFloat, 410, T1PageBind::Float, "fld_410"},
    {11436, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_16"},
    {11437, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_16"},
    {11438, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_17"},
    {11442, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_fedtax"},
};
const int kSch1Tab2BindingsCount = 43;

const T1PageInfo kSch1Tab2Info[] = {
    {11420, 62953},
    {11439, 62839},
};
const int kSch1Tab2InfoCount = 2;

const T1PageForward kSch1Tab2Forward[] = {
    {11415, FORMTYPE_T1206},
    {11419, FORMTYPE_SCH1A},
    {11421, FORMTYPE_T626},
    {11422, FORMTYPE_T691},
    {11433, FORMTYPE_T2038},
    {11440, FORMTYPE_T1172},
};
const int kSch1Tab2ForwardCount = 6;

// clang-format on

} // namespace sch1pages
