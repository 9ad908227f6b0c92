// Dialog templates of the pages of AgriStability and AgriInvest Statement A: the identification
// page (113).
#include "kv_control/pagerows.h"

namespace {

constexpr DWORD kCombo = AFX_WS_VISIBLE | AFX_CBS_DROPDOWNLIST | AFX_WS_VSCROLL | AFX_WS_TABSTOP;
constexpr DWORD kCheck = AFX_WS_VISIBLE | AFX_WS_TABSTOP;
constexpr DWORD kFirstRadio = AFX_WS_VISIBLE | AFX_WS_GROUP | AFX_WS_TABSTOP;

// clang-format off
const KV_CTRLROW kT1163Part1Rows[] = {
    KvRow(65535, CTRL_STATIC, "For information on how to complete this form, see the guide Farming Income and the CAIS Program, and the CAIS Program ", kKvStaticStyle, {24, 28, 440, 10}),
    KvRow(65535, CTRL_STATIC, "Handbook. Do not use this form if you are only reporting your income for tax purposes and do not want to participate in the ", kKvStaticStyle, {24, 41, 440, 10}),
    KvRow(65535, CTRL_STATIC, "CAIS program. Instead, use Form T2042, Statement of Farming Activities.", kKvStaticStyle, {24, 54, 440, 10}),
    KvRow(65535, CTRL_GROUPBOX, "CAIS program participant", kKvStaticStyle, {24, 76, 430, 149}),
    KvRow(65535, CTRL_STATIC, "First name:", kKvStaticStyle, {31, 95, 40, 12}),
    KvRow(9476, CTRL_EDIT, "", kKvEditStyle, {75, 95, 120, 12}).Bound(KvCtrl::Flat, KvBind::Text, "fld_firstname"),
    KvRow(65535, CTRL_STATIC, "Last name:", kKvStaticStyle, {205, 95, 40, 12}),
    KvRow(9477, CTRL_EDIT, "", kKvEditStyle, {250, 95, 120, 12}).Bound(KvCtrl::Flat, KvBind::Text, "fld_lastname"),
    KvRow(65535, CTRL_STATIC, "Telephone (days):", kKvStaticStyle, {31, 109, 60, 12}),
    KvRow(8229, CTRL_EDIT, "", kKvEditStyle, {92, 109, 66, 12}).Bound(KvCtrl::Phone, KvBind::Edit, "fld_Tel_Day"),
    KvRow(65535, CTRL_STATIC, "Telephone (evenings):", kKvStaticStyle, {165, 109, 72, 12}),
    KvRow(8230, CTRL_EDIT, "", kKvEditStyle, {240, 109, 66, 12}).Bound(KvCtrl::Phone, KvBind::Edit, "fld_Tel_Eve"),
    KvRow(65535, CTRL_STATIC, "Fax:", kKvStaticStyle, {315, 109, 20, 12}),
    KvRow(8238, CTRL_EDIT, "", kKvEditStyle, {340, 109, 66, 12}).Bound(KvCtrl::Phone, KvBind::Edit, "fld_fax"),
    KvRow(8776, CTRL_CHECKBOX, "", kCheck, {31, 127, 10, 10}).Bound(KvCtrl::None, KvBind::Check, "fld_hasContact"),
    KvRow(65535, CTRL_STATIC, "Check if you have a contact person, and fill the contact info below:", kKvStaticStyle, {44, 127, 300, 10}),
    KvRow(65535, CTRL_STATIC, "person section. This applies only to the AgriStability and AgriInvest programs.", kKvStaticStyle, {44, 150, 300, 10}),
    KvRow(65535, CTRL_STATIC, "First name:", kKvStaticStyle, {31, 171, 40, 12}),
    KvRow(8232, CTRL_EDIT, "", kKvEditStyle, {75, 171, 90, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "fld_contact_fn"),
    KvRow(65535, CTRL_STATIC, "Last name:", kKvStaticStyle, {170, 171, 40, 12}),
    KvRow(8225, CTRL_EDIT, "", kKvEditStyle, {212, 171, 90, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "fld_contact_ln"),
    KvRow(65535, CTRL_STATIC, "Business Name:", kKvStaticStyle, {307, 171, 55, 12}),
    KvRow(8226, CTRL_EDIT, "", kKvEditStyle, {362, 171, 88, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "fld_contact_businessname"),
    KvRow(65535, CTRL_STATIC, "Address:", kKvStaticStyle, {31, 186, 40, 12}),
    KvRow(8233, CTRL_EDIT, "", kKvEditStyle, {75, 186, 130, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "fld_contact_addr"),
    KvRow(65535, CTRL_STATIC, "City/Town:", kKvStaticStyle, {210, 186, 40, 12}),
    KvRow(1027, CTRL_EDIT, "", kKvEditStyle, {252, 186, 80, 12}).Bound(KvCtrl::Flat, KvBind::Edit, "fld_contact_city"),
    KvRow(65535, CTRL_STATIC, "Province:", kKvStaticStyle, {337, 186, 35, 12}),
    KvRow(8778, CTRL_COMBOBOX, "", kCombo, {375, 186, 75, 72}),
    KvRow(65535, CTRL_STATIC, "Postal code:", kKvStaticStyle, {31, 201, 40, 12}),
    KvRow(8234, CTRL_EDIT, "", kKvEditStyle, {75, 201, 60, 12}).Bound(KvCtrl::Postcode, KvBind::Edit, "fld_contact_postcode"),
    KvRow(65535, CTRL_STATIC, "Telephone (days):", kKvStaticStyle, {145, 201, 60, 12}),
    KvRow(8235, CTRL_EDIT, "", kKvEditStyle, {207, 201, 66, 12}).Bound(KvCtrl::Phone, KvBind::Edit, "fld_contact_tel"),
    KvRow(65535, CTRL_STATIC, "Fax number:", kKvStaticStyle, {285, 201, 45, 12}),
    KvRow(8236, CTRL_EDIT, "", kKvEditStyle, {332, 201, 66, 12}).Bound(KvCtrl::Phone, KvBind::Edit, "fld_contact_fax"),
    KvRow(65535, CTRL_GROUPBOX, "Participant profile", kKvStaticStyle, {24, 241, 430, 181}),
    KvRow(65535, CTRL_STATIC, "Participant Identification Number*", kKvStaticStyle, {31, 259, 115, 12}),
    KvRow(7832, CTRL_EDIT, "", kKvEditStyle, {148, 259, 50, 12}).Bound(KvCtrl::Number, KvBind::Edit, "fld_NISA_number").Digits(8),
    KvRow(65535, CTRL_STATIC, "Industry code:", kKvStaticStyle, {205, 259, 50, 12}),
    KvRow(8237, CTRL_EDIT, "", kKvEditStyle, {257, 259, 40, 12}).Bound(KvCtrl::Number, KvBind::Edit, "fld_industry_code").Digits(6),
    KvRow(65535, CTRL_STATIC, "social insurance number:", kKvStaticStyle, {305, 259, 85, 12}),
    KvRow(1545, CTRL_EDIT, "", kKvEditStyle, {392, 259, 56, 12}).Bound(KvCtrl::Flat, KvBind::Text, "fld_SIN"),
    KvRow(65535, CTRL_STATIC, "* If PIN is less than 8 digits, pad 0 to the left of the PIN.", kKvStaticStyle, {31, 273, 300, 10}),
    KvRow(65535, CTRL_STATIC, "Number of years you have farmed:", kKvStaticStyle, {31, 289, 115, 12}),
    KvRow(1213, CTRL_EDIT, "", kKvEditStyle, {148, 289, 30, 12}).Bound(KvCtrl::Int, KvBind::Edit, "fld_years"),
    KvRow(7908, CTRL_CHECKBOX, "Check if year 2014 was your last year of farming", kCheck, {200, 289, 200, 12}).Bound(KvCtrl::None, KvBind::Check, "fld_lastyear"),
    KvRow(65535, CTRL_STATIC, "Province of main farmstead:", kKvStaticStyle, {31, 307, 100, 12}),
    KvRow(8777, CTRL_COMBOBOX, "", kCombo, {148, 307, 75, 62}),
    KvRow(65535, CTRL_STATIC, "Have you completed a production cycle on at least one of the commodities you produced?", kKvStaticStyle, {31, 329, 320, 12}),
    KvRow(9482, CTRL_RADIO, "Yes", kFirstRadio, {360, 329, 30, 12}).Bound(KvCtrl::None, KvBind::Radio, "fld_CompleteCycle"),
    KvRow(7838, CTRL_RADIO, "No", kKvStaticStyle, {395, 329, 30, 12}),
    KvRow(65535, CTRL_STATIC, "to the above question, were you unable to complete a production cycle due to disaster", kKvStaticStyle, {31, 343, 320, 12}),
    KvRow(65535, CTRL_STATIC, "circumstances?", kKvStaticStyle, {31, 357, 320, 12}),
    KvRow(7839, CTRL_RADIO, "Yes", kFirstRadio, {360, 350, 30, 12}).Bound(KvCtrl::None, KvBind::Radio, "fld_UnableDisaster"),
    KvRow(7840, CTRL_RADIO, "No", kKvStaticStyle, {395, 350, 30, 12}),
    KvRow(65535, CTRL_STATIC, "Are you, or anyone who participated in the preparation of this form on your behalf, a current or", kKvStaticStyle, {31, 382, 320, 12}),
    KvRow(65535, CTRL_STATIC, "former federal public office holder or employee of Agriculture and Agri-Food Canada?", kKvStaticStyle, {31, 396, 320, 12}),
    KvRow(7841, CTRL_RADIO, "Yes", kFirstRadio, {360, 389, 30, 12}).Bound(KvCtrl::None, KvBind::Radio, "fld_bPublicOfficer"),
    KvRow(7842, CTRL_RADIO, "No", kKvStaticStyle, {395, 389, 30, 12}),
};
// clang-format on

const KV_TEMPLATE_INIT kT1163Part1Init(113, "", 486, 466, "Tahoma", 8, kT1163Part1Rows);

} // namespace
