// Dialog templates of the GST370 identification page and its five expense charts, in template order.

#include "kv_control/pagerows.h"

namespace {

// clang-format off
// A chart's or the rebate area's amount: typed, or shown only.
#define GST370_TYPED(id, key) KvRow(id, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, key)
#define GST370_SHOWN(id, key) \
    KvRow(id, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY).Bound(KvCtrl::Float, KvBind::Float, key)
// A line of the HST rebate: its label, then the line of the columns at 12, 13, 14 and 15 %
// (fld_hst<rate>_<line>), shown only.
#define GST370_HST_LINE(label, line, id12, id13, id14, id15) \
    KvRow(65535, CTRL_STATIC, label, kKvStaticStyle), \
    GST370_SHOWN(id12, "fld_hst12_" #line), GST370_SHOWN(id13, "fld_hst13_" #line), \
    GST370_SHOWN(id14, "fld_hst14_" #line), GST370_SHOWN(id15, "fld_hst15_" #line),
// A line of the property and services brought into a participating province: its label, then the
// line of the columns A to G, at 1, 2, 3, 7, 8, 9 and 10 % (fld_pst<rate>_<line>), each typed or
// shown as `amount` (GST370_TYPED or GST370_SHOWN) says.
#define GST370_PST_LINE(amount, label, line, id1, id2, id3, id7, id8, id9, id10) \
    KvRow(65535, CTRL_STATIC, label, kKvStaticStyle), \
    amount(id1, "fld_pst1_" #line), amount(id2, "fld_pst2_" #line), amount(id3, "fld_pst3_" #line), \
    amount(id7, "fld_pst7_" #line), amount(id8, "fld_pst8_" #line), amount(id9, "fld_pst9_" #line), \
    amount(id10, "fld_pst10_" #line),

const KV_CTRLROW kTaxFormGST370Part1Rows[] = {
    KvRow(10853, CTRL_STATIC, "Area A - Identification", kKvStaticStyle).Heading(24, kKvBlueRegularHeadings),
    KvRow(65535, CTRL_STATIC, "Last name", kKvStaticStyle),
    KvRow(5333, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Text, "fld_lasname"),
    KvRow(65535, CTRL_STATIC, "First name and initials", kKvStaticStyle),
    KvRow(5336, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Text, "fld_firstname"),
    KvRow(65535, CTRL_STATIC, "Social insurance number", kKvStaticStyle),
    KvRow(5337, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Text, "fld_SIN"),
    KvRow(65535, CTRL_STATIC, "Tax year of the claim (one year per claim)", kKvStaticStyle),
    KvRow(5335, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Text, "fld_taxyear"),
    KvRow(65535, CTRL_STATIC, "Name of the employer or partnership (which must be a GST/HST registrant)", kKvStaticStyle),
    KvRow(5332, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Edit, "fld_nameemployer"),
    KvRow(65535, CTRL_STATIC, "Business number of the employer or partnership", kKvStaticStyle),
    KvRow(5334, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Edit, "fld_businessnum"),
    KvRow(65535, CTRL_STATIC, "Eligibility : Were you employed by a financial institution and work expenses were related to it ?", AFX_WS_DISABLED),
    KvRow(10282, CTRL_RADIO, "Yes", AFX_WS_GROUP | AFX_WS_DISABLED),
    KvRow(10283, CTRL_RADIO, "No", AFX_WS_DISABLED),
    KvRow(10854, CTRL_STATIC, "Area B - Rebate Calculation", kKvStaticStyle).Heading(24, kKvBlueRegularHeadings),
    KvRow(11325, CTRL_STATIC, "GST rebate for eligible expenses on which you paid GST", kKvStaticStyle).Heading(16, kKvBlueHeadings),
    KvRow(65535, CTRL_STATIC, "Line 1: eligible expenses other than capital cost allowance (CCA) on which GST was paid: box A, the total of Chart 1", kKvStaticStyle),
    GST370_SHOWN(5224, "fld_1"),
    KvRow(65535, CTRL_STATIC, "Line 2: eligible CCA on motor vehicles, musical instruments and aircraft on which GST was paid: box B, from Chart 1", kKvStaticStyle),
    GST370_SHOWN(5306, "fld_2"),
    KvRow(65535, CTRL_STATIC, "Line 3 ( 6485): total eligible for the GST rebate: line 1 plus line 2", kKvStaticStyle),
    GST370_SHOWN(5308, "fld_6485"),
    KvRow(65535, CTRL_STATIC, "Line 4: line 3 multiplied by 5/105", kKvStaticStyle),
    GST370_SHOWN(5310, "fld_6485_credit"),
    KvRow(11326, CTRL_STATIC, "HST rebate for eligible expenses on which you paid HST", kKvStaticStyle).Heading(16, kKvBlueHeadings),
    KvRow(65535, CTRL_STATIC, "HST@12%", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "HST@13%", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "HST@14%", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "HST@15%", kKvStaticStyle),
    GST370_HST_LINE("Line 5: eligible expenses other than CCA", 5, 5316, 5312, 5362, 5321)
    GST370_HST_LINE("Line 6: eligible CCA", 6, 5318, 5313, 5363, 5322)
    GST370_HST_LINE("Line 7: total of lines 5 and 6", 7, 5319, 5315, 5364, 5323)
    KvRow(65535, CTRL_STATIC, "Line 8 (6487): total eligible for the HST rebate", kKvStaticStyle),
    GST370_SHOWN(5314, "fld_6487"),
    GST370_HST_LINE("Lines 9, 10, 11, 12: line 7 of the column multiplied by 12/112, 13/113, 14/114, 15/115", b4credit, 5325, 5327, 5365, 5328)
    KvRow(65535, CTRL_STATIC, "Line 13: HST rebate (add lines 9 to 12)", kKvStaticStyle),
    GST370_SHOWN(5317, "fld_6487_credit"),
    KvRow(11324, CTRL_STATIC, "Rebate for property and services brought into a participating province", kKvStaticStyle).Heading(16, kKvBlueHeadings),
    KvRow(65535, CTRL_STATIC, "A - 1% HST", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "B - 2% HST", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "C - 3% HST", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "D - 7% HST", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "E - 8% HST", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "F - 9% HST", kKvStaticStyle),
    KvRow(65535, CTRL_STATIC, "G - 10% HST", kKvStaticStyle),
    GST370_PST_LINE(GST370_TYPED, "Line 14: eligible expenses other than CCA (edit pair)", 13, 5352, 5349, 5346, 5330, 5320, 5358, 5339)
    GST370_PST_LINE(GST370_TYPED, "Line 15: eligible CCA on motor vehicles and the like (edit pair)", 14, 5353, 5350, 5347, 5331, 5324, 5359, 5340)
    GST370_PST_LINE(GST370_SHOWN, "Line 16: total eligible (amount display)", 15, 5354, 5351, 5348, 5338, 5326, 5360, 5341)
    KvRow(65535, CTRL_STATIC, "6486: total eligible (the seven lines 16)", kKvStaticStyle),
    GST370_SHOWN(5329, "fld_6486"),
    GST370_PST_LINE(GST370_SHOWN, "Lines 17 to 23: rebate of the column (amount display)", b4credit, 5355, 5356, 5357, 5343, 5344, 5361, 5345)
    KvRow(65535, CTRL_STATIC, "Line 24: total of lines 17 to 23", kKvStaticStyle),
    GST370_SHOWN(5342, "fld_6486_credit"),
    KvRow(65535, CTRL_STATIC, "Line 25: employee and partner GST/HST rebate (add lines 4, 13 and 24)", kKvStaticStyle),
    GST370_SHOWN(1113, "fld_457"),
    KvRow(65535, CTRL_STATIC, "Enter this amount from line 25 on line 457 of your income tax return.", kKvStaticStyle),
};
const KV_TEMPLATE_INIT kTaxFormGST370Part1Init(231, "", 480, 300, "Tahoma", 8, kTaxFormGST370Part1Rows);

// One type of expense of a chart: its label, then its total and its non-eligible portion (typed)
// and its eligible amount (shown), with their control IDs. A chart's fields are named
// pre<column>_<row>post ("fld_gst_totalexp_1", "fld_totalexp_1_hst12").
#define GST370_EXPENSE(pre, post, label, row, idTotal, idNonEligible, idEligible) \
    KvRow(65535, CTRL_STATIC, label, kKvStaticStyle), \
    GST370_TYPED(idTotal, pre "totalexp_" #row post), GST370_TYPED(idNonEligible, pre "nonexp_" #row post), \
    GST370_SHOWN(idEligible, pre "exp_" #row post),
// A type of expense the calculation empties (the insurance rows): its three amounts are shown only.
#define GST370_SHOWN_EXPENSE(pre, post, label, row, idTotal, idNonEligible, idEligible) \
    KvRow(65535, CTRL_STATIC, label, kKvStaticStyle), \
    GST370_SHOWN(idTotal, pre "totalexp_" #row post), GST370_SHOWN(idNonEligible, pre "nonexp_" #row post), \
    GST370_SHOWN(idEligible, pre "exp_" #row post),

// The rows every expense chart shares after its heading: the column titles, each type of
// expense and the total eligible expenses other than CCA. The GST chart and the HST charts word
// the apprentice mechanic's row each their own way.
#define GST370_CHART_ROWS(pre, post, apprenticeLabel) \
    KvRow(65535, CTRL_STATIC, "Type of expenses", kKvStaticStyle), \
    KvRow(65535, CTRL_STATIC, "(1) Total expenses", kKvStaticStyle), \
    KvRow(65535, CTRL_STATIC, "(2) Non-eligible portion", kKvStaticStyle), \
    KvRow(65535, CTRL_STATIC, "(3) Eligible Expenses", kKvStaticStyle), \
    GST370_EXPENSE(pre, post, "Accounting and legal fees", 1, 5223, 5359, 5392) \
    GST370_EXPENSE(pre, post, "Advertising and promotion", 2, 5316, 5361, 5394) \
    GST370_EXPENSE(pre, post, "Food, beverages, and entertainment", 3, 5319, 5251, 5396) \
    GST370_EXPENSE(pre, post, "Lodging", 4, 5323, 5366, 5398) \
    GST370_EXPENSE(pre, post, "Parking", 5, 5325, 5368, 5400) \
    GST370_EXPENSE(pre, post, "Supplies", 6, 5328, 5370, 5402) \
    GST370_EXPENSE(pre, post, "Other expenses (please specify)", 7, 5331, 5372, 5404) \
    GST370_EXPENSE(pre, post, "Tradesperson's tools expenses (employees)", tools, 5333, 5374, 5407) \
    GST370_EXPENSE(pre, post, apprenticeLabel, apprentice, 5332, 5373, 5405) \
    GST370_EXPENSE(pre, post, "Musical instrument expenses other than CCA", 8, 5237, 5375, 5406) \
    GST370_EXPENSE(pre, post, "Artists' employment expenses", 9, 5335, 5377, 5408) \
    GST370_EXPENSE(pre, post, "Union, professional, or similar dues", 10, 5337, 5379, 5410) \
    KvRow(65535, CTRL_STATIC, "Motor vehicle expense", kKvStaticStyle), \
    GST370_EXPENSE(pre, post, "Fuel", fuel, 5342, 5383, 5291) \
    GST370_EXPENSE(pre, post, "Maintenance and repairs", 12, 5341, 5381, 5279) \
    GST370_SHOWN_EXPENSE(pre, post, "Insurance, license, registration, and interest", 13_notused, 5343, 5382, 5280) \
    GST370_EXPENSE(pre, post, "Leasing", 14, 5345, 5262, 5281) \
    GST370_EXPENSE(pre, post, "Other expenses (please specify)", 15, 5347, 5385, 5282) \
    KvRow(65535, CTRL_STATIC, "Work space in home", kKvStaticStyle), \
    GST370_EXPENSE(pre, post, "Electricity, heat and water", 16, 5350, 5264, 5283) \
    GST370_EXPENSE(pre, post, "Maintenance", 17, 5353, 5265, 5284) \
    GST370_SHOWN_EXPENSE(pre, post, "Insurance and Property tax", 18_notused, 5355, 5388, 5285) \
    GST370_EXPENSE(pre, post, "Other expenses (please specify)", 19, 5357, 5390, 5286) \
    KvRow(65535, CTRL_STATIC, "Total eligible expenses other than CCA", kKvStaticStyle), \
    GST370_SHOWN(5290, pre "exp_sum" post),

// An HST chart: its heading, the shared rows and its CCA row, its fields ending in post.
#define GST370_HST_CHART_ROWS(heading, post) \
    KvRow(10855, CTRL_STATIC, heading, kKvStaticStyle).Heading(24, kKvBlueRegularHeadings), \
    GST370_CHART_ROWS("fld_", post, "Apprentice mechanic tools expenses(employee)") \
    GST370_EXPENSE("fld_", post, "CCA on motor vehicle, musical instrument and aircraft", cca, 5287, 5288, 5289)

const KV_CTRLROW kTaxFormGST370_Part2Rows[] = {
    KvRow(10856, CTRL_STATIC, "Chart 1 - Eligible expenses on which you paid GST", kKvStaticStyle).Heading(24, kKvBlueRegularHeadings),
    GST370_CHART_ROWS("fld_gst_", "", "Apprentice mechanic tools expense (employee)")
    KvRow(65535, CTRL_STATIC, "CCA on motor vehicle, musical instrument and aircraft", kKvStaticStyle),
    GST370_TYPED(5287, "fld_gst_total_cca"),
    GST370_TYPED(5288, "fld_gst_nonexp_cca"),
    GST370_SHOWN(5289, "fld_gst_cca"),
};
const KV_TEMPLATE_INIT kTaxFormGST370_Part2Init(232, "", 480, 300, "Tahoma", 8, kTaxFormGST370_Part2Rows);

const KV_CTRLROW kTaxFormGST370_Part3Rows[] = {
    GST370_HST_CHART_ROWS("Chart 2 - Eligible expenses on which you paid HST at 12%", "_hst12")
};
const KV_TEMPLATE_INIT kTaxFormGST370_Part3Init(233, "", 480, 300, "Tahoma", 8, kTaxFormGST370_Part3Rows);

const KV_CTRLROW kTaxFormGST370_Part4Rows[] = {
    GST370_HST_CHART_ROWS("Chart 3 - Eligible expenses on which you paid HST at 13%", "_hst13")
};
const KV_TEMPLATE_INIT kTaxFormGST370_Part4Init(307, "", 480, 300, "Tahoma", 8, kTaxFormGST370_Part4Rows);

const KV_CTRLROW kTaxFormGST370_HST14Rows[] = {
    GST370_HST_CHART_ROWS("Chart 3 - Eligible expenses on which you paid HST at 14%", "_hst14")
};
const KV_TEMPLATE_INIT kTaxFormGST370_HST14Init(358, "", 480, 300, "Tahoma", 8, kTaxFormGST370_HST14Rows);

const KV_CTRLROW kTaxFormGST370_Part5Rows[] = {
    GST370_HST_CHART_ROWS("Chart 4 - Eligible expenses on which you paid HST at 15%", "_hst15")
};
const KV_TEMPLATE_INIT kTaxFormGST370_Part5Init(308, "", 480, 300, "Tahoma", 8, kTaxFormGST370_Part5Rows);

#undef GST370_HST_CHART_ROWS
#undef GST370_CHART_ROWS
#undef GST370_SHOWN_EXPENSE
#undef GST370_EXPENSE
#undef GST370_PST_LINE
#undef GST370_HST_LINE
#undef GST370_SHOWN
#undef GST370_TYPED

// clang-format on

} // namespace
