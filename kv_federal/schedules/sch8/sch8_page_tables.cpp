// Binding tables of the Schedule 8 pages, in template order of their controls.
#include "kv_federal/schedules/sch8/sch8_page_tables.h"

namespace sch8pages {

using t1pages::T1PageBind;
using t1pages::T1PageCtrl;

const t1pages::T1PageBinding kSch8Tab1Bindings[] = {
    {11331, T1PageCtrl::WsFloat, 371, T1PageBind::Edit, "fld_PensionSelfInc"},
    {11332, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_2"},
    {11333, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_3"},
    {11334, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_4"},
    {11336, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_5"},
    {11337, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_6"},
    {11339, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_7"},
    {11340, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_8"},
    {11341, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_9_a"},
    {11342, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_9"},
    {11344, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_10"},
    {11346, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_10"},
    {11347, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_11"},
    {11350, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iCPT30Filed"},
};
const int kSch8Tab1BindingsCount = static_cast<int>(sizeof(kSch8Tab1Bindings) / sizeof(kSch8Tab1Bindings[0]));
const IntEditBinding kSch8Tab1IntEdits[] = {
    {11351, "fld_CPT30_Month"},
    {11353, "fld_CPT30_Month2"},
    {11357, "fld_372"},
    {11358, "fld_374"},
};
const int kSch8Tab1IntEditsCount = static_cast<int>(sizeof(kSch8Tab1IntEdits) / sizeof(kSch8Tab1IntEdits[0]));
const Heading kSch8Tab1Headings[] = {
    {11335, 14, 1},
    {11338, 14, 0},
    {11343, 14, 0},
    {11345, 14, 0},
    {11348, 18, 0},
    {11349, 18, 0},
    {11356, 16, 0},
};
const int kSch8Tab1HeadingsCount = static_cast<int>(sizeof(kSch8Tab1Headings) / sizeof(kSch8Tab1Headings[0]));

const t1pages::T1PageBinding kSch8QCBindings[] = {
    {10214, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_qc_1"},
    {10220, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_7"},
    {10215, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_qc_2"},
    {10221, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_qc_8_a"},
    {10216, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_qc_3"},
    {10222, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_8"},
    {10217, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_4"},
    {10223, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_9"},
    {10218, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_5"},
    {1383, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_10_a"},
    {10219, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_6"},
    {10224, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_qc_10"},
};
const int kSch8QCBindingsCount = static_cast<int>(sizeof(kSch8QCBindings) / sizeof(kSch8QCBindings[0]));

const t1pages::T1PageBinding kSch8_14Tab1Bindings[] = {
    {11331, T1PageCtrl::None, 0, T1PageBind::Radio, "fld_iCPT30Filed"},
};
const int kSch8_14Tab1BindingsCount = static_cast<int>(sizeof(kSch8_14Tab1Bindings) / sizeof(kSch8_14Tab1Bindings[0]));
const IntEditBinding kSch8_14Tab1IntEdits[] = {
    {11332, "fld_CPT30_Month"},
    {11334, "fld_CPT30_Month2"},
    {11338, "fld_372"},
    {11339, "fld_374"},
};
const int kSch8_14Tab1IntEditsCount = static_cast<int>(sizeof(kSch8_14Tab1IntEdits) / sizeof(kSch8_14Tab1IntEdits[0]));
const Heading kSch8_14Tab1Headings[] = {
    {11330, 16, 0},
    {11337, 18, 0},
};
const int kSch8_14Tab1HeadingsCount = static_cast<int>(sizeof(kSch8_14Tab1Headings) / sizeof(kSch8_14Tab1Headings[0]));

const t1pages::T1PageBinding kSch8_14Tab2Bindings[] = {
    {11341, T1PageCtrl::None, 0, T1PageBind::Check, "fld_overwrite_A"},
    {11345, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_MaxCppInc"},
    {11346, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_5549"},
    {11347, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_TotalPensionInc"},
    {11348, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_BasicExmp"},
    {11349, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_NetCPPInc"},
    {11350, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_CPPPaid"},
    {11351, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_CPPPayable"},
    {11353, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part1_35"},
};
const int kSch8_14Tab2BindingsCount = static_cast<int>(sizeof(kSch8_14Tab2Bindings) / sizeof(kSch8_14Tab2Bindings[0]));
const IntEditBinding kSch8_14Tab2IntEdits[] = {
    {11343, "fld_A"},
};
const int kSch8_14Tab2IntEditsCount = static_cast<int>(sizeof(kSch8_14Tab2IntEdits) / sizeof(kSch8_14Tab2IntEdits[0]));
const Heading kSch8_14Tab2Headings[] = {
    {11340, 18, 0},
    {11344, 18, 0},
    {11352, 14, 1},
};
const int kSch8_14Tab2HeadingsCount = static_cast<int>(sizeof(kSch8_14Tab2Headings) / sizeof(kSch8_14Tab2Headings[0]));

const t1pages::T1PageBinding kSch8_14Tab3Bindings[] = {
    {11357, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_Part4_PensionSelfInc"},
    {11358, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_Part4_373"},
    {11360, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_Part4_Line3"},
    {11362, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_Part4_Line4"},
    {11364, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_Part4_Line5"},
    {11366, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_Part4_Line7"},
    {11368, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_Part4_Line8"},
    {11370, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_PensionSelfInc"},
    {11371, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_373"},
    {11372, T1PageCtrl::Forward, 0, T1PageBind::Edit, "fld_399"},
    {11373, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_4"},
    {11375, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_ActualCPPPay"},
    {11376, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_6"},
    {11377, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_7"},
    {11378, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_8"},
    {11379, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_8"},
    {11380, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_9"},
    {11381, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_10"},
    {11383, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_MaxCppInc_2"},
    {11385, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_BasicCPPExempt"},
    {11387, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_20"},
    {11388, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_21"},
    {11389, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_22"},
    {11390, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_23"},
    {11391, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_part3_24"},
    {11392, T1PageCtrl::Float, 0, T1PageBind::Edit, "fld_part3_25minus26"},
    {11393, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_24minus27"},
    {11394, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_24minus27"},
    {11395, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_25"},
    {11396, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_26"},
    {11397, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_27"},
    {11399, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_28"},
    {11401, T1PageCtrl::Float, 0, T1PageBind::Float, "fld_part3_29"},
};
const int kSch8_14Tab3BindingsCount = static_cast<int>(sizeof(kSch8_14Tab3Bindings) / sizeof(kSch8_14Tab3Bindings[0]));
const Heading kSch8_14Tab3Headings[] = {
    {11354, 18, 0},
    {11369, 18, 0},
    {11359, 14, 1},
    {11361, 14, 1},
    {11363, 14, 1},
    {11374, 14, 1},
    {11382, 14, 1},
    {11384, 14, 1},
    {11386, 14, 1},
    {11365, 14, 0},
    {11367, 14, 0},
    {11398, 14, 0},
    {11400, 14, 0},
};
const int kSch8_14Tab3HeadingsCount = static_cast<int>(sizeof(kSch8_14Tab3Headings) / sizeof(kSch8_14Tab3Headings[0]));

} // namespace sch8pages
