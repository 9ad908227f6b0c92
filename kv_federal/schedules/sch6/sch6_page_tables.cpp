// Binding and information-text tables of the Schedule 6 pages, in registration order.
#include "kv_federal/schedules/sch6/sch6_page_tables.h"

namespace sch6pages {

using t1pages::T1PageBind;
using t1pages::T1PageCtrl;

// clang-format off

const T1PageInfo kSch6Tab1Info[] = {
    {11358, 62814},
    {11362, 62815},
    {11366, 62816},
};
const int kSch6Tab1InfoCount = 3;

const T1PageBinding kSch6Tab2Bindings[] = {
    {11379, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_temp16"},
    {11380, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_baseamt_1"},
    {11381, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_1"},
    {11382, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB_rate1"},
    {11383, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp20"},
    {11384, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp21"},
    {11385, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp22"},
    {11386, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp22"},
    {11387, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_adjfamily_inc_1"},
    {11388, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_baseamt_2"},
    {11389, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_2"},
    {11390, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB_rate2"},
    {11391, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp27"},
    {11392, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp27"},
    {11394, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_basicWITB"},
    {11396, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_385_1"},
    {11397, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_baseamt_3"},
    {11398, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_3"},
    {11399, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_dis_rate1"},
    {11400, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_dis_rate1"},
    {11401, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp34"},
    {11402, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp34"},
    {11403, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_adjfamily_inc_2"},
    {11404, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_baseamt_4"},
    {11405, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_4"},
    {11406, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_dis_rate2"},
    {11407, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_dis_rate2"},
    {11408, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_dis_rate2"},
    {11409, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_dis_WITB"},
    {11410, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_basicWITB"},
    {11411, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB"},
};
const int kSch6Tab2BindingsCount = 31;

const T1PageBinding kSch6ProvTab2Bindings[] = {
    {11331, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_temp16"},
    {11332, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_baseamt_1"},
    {11333, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_1"},
    {11334, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB_rate1"},
    {11335, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp20"},
    {11336, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp21"},
    {11337, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp22"},
    {11338, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp22"},
    {11339, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_adjfamily_inc_1"},
    {11340, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_baseamt_2"},
    {11341, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_2"},
    {11342, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB_rate2"},
    {11343, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp27"},
    {11344, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp27"},
    {11346, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_basicWITB"},
    {11348, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_385_1"},
    {11349, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_baseamt_3"},
    {11350, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_3"},
    {11351, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_dis_rate1"},
    {11352, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_dis_rate1"},
    {11353, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp34"},
    {11354, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_temp34"},
    {11355, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_adjfamily_inc_2"},
    {11356, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_baseamt_4"},
    {11357, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_baseamt_4"},
    {11358, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_dis_rate2"},
    {11359, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_dis_rate2"},
    {11360, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_after_dis_rate2"},
    {11361, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_dis_WITB"},
    {11362, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_basicWITB"},
    {11363, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_WITB"},
};
const int kSch6ProvTab2BindingsCount = 31;

// clang-format on

} // namespace sch6pages
