// Dialog templates of the T1 line worksheets, the social benefits repayment and refundable
// medical expense supplement worksheets, and the taxpayer e-mail dialog, in template order.
#include "afx/afx.h"

namespace {

// clang-format off
const AFX_DLGCONTROL kCWorkSheetT1F104Controls[] = {
    {65535, CTRL_STATIC, "Wage loss replacement", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5116, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other income from tax slip", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5120, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Housing, board and lodging", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5119, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other income", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5118, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total for field 104", 7, 64, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5117, CTRL_EDIT, "", 290, 63, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 83, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 83, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F104 = {414, "Other Income - T1 Field 104", 380, 105, "Tahoma", 8, kCWorkSheetT1F104Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F104Controls) / sizeof(kCWorkSheetT1F104Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F104Init(&kCWorkSheetT1F104);

const AFX_DLGCONTROL kCWorkSheetT1F115Controls[] = {
    {65535, CTRL_STATIC, "Pension or Superannuation (box 16 on T4A slip)", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5085, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Annuities (e.g. box 16 or 20 of T4RIF slip, box 24 on T4A slip, box 19 of T5 slip)", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5086, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Pension or Superannuation from other slips (e.g. box 31 of T3 slip)", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5089, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "United States Security", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5088, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {5438, CTRL_CHECKBOX, "Check if 50% income tax deduction applies, otherwise it is 15%.", 7, 63, 366, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {65535, CTRL_STATIC, "Amount from U.S individual retirement account (IRA)", 7, 78, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5092, CTRL_EDIT, "", 290, 77, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from form T2205", 7, 92, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5091, CTRL_EDIT, "", 290, 91, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other pension or Superannuation", 7, 106, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5090, CTRL_EDIT, "", 290, 105, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 120, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5087, CTRL_EDIT, "", 290, 119, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 139, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 139, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F115 = {402, "Other Pensions or Superannuation - Line 115", 380, 161, "Tahoma", 8, kCWorkSheetT1F115Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F115Controls) / sizeof(kCWorkSheetT1F115Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F115Init(&kCWorkSheetT1F115);

const AFX_DLGCONTROL kCWorksheetT1F117Controls[] = {
    {65535, CTRL_STATIC, "Amount from RC62 slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5412, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other amount", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5413, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5414, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorksheetT1F117 = {479, "Universal Child Care Benefit", 380, 77, "Tahoma", 8, kCWorksheetT1F117Controls,
    static_cast<int>(sizeof(kCWorksheetT1F117Controls) / sizeof(kCWorksheetT1F117Controls[0]))};
const AFX_RESOURCE_INIT kCWorksheetT1F117Init(&kCWorksheetT1F117);

const AFX_DLGCONTROL kCWorksheetT1F122Controls[] = {
    {65535, CTRL_STATIC, "Enter description and income/loss amount in the following: (limited or non-active partners only)", 7, 7, 366, 10, AFX_WS_VISIBLE, nullptr},
    {1188, CTRL_EDIT, "", 7, 22, 200, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL, nullptr},
    {1185, CTRL_EDIT, "", 290, 22, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1189, CTRL_EDIT, "", 7, 36, 200, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL, nullptr},
    {65535, CTRL_STATIC, "+", 270, 37, 12, 10, AFX_WS_VISIBLE, nullptr},
    {1170, CTRL_EDIT, "", 290, 36, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1194, CTRL_EDIT, "", 7, 50, 200, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL, nullptr},
    {65535, CTRL_STATIC, "+", 270, 51, 12, 10, AFX_WS_VISIBLE, nullptr},
    {1171, CTRL_EDIT, "", 290, 50, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Net partnership income (loss) (enter on line 122 of your return)", 7, 65, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "122=", 250, 65, 36, 10, AFX_WS_VISIBLE, nullptr},
    {1187, CTRL_EDIT, "", 290, 64, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Please fill the supporting data for line 122 if you have any:", 7, 78, 366, 10, AFX_WS_VISIBLE, nullptr},
    {10287, CTRL_CHECKBOX, "Check this box to indicate that you reviewed the following supporting fields for line 122.", 7, 89, 366, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {65535, CTRL_STATIC, "Amount of loss created or increased by specified", 7, 104, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "carrying charges, limited partnership and tax shelter losses", 7, 114, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6784", 250, 104, 36, 10, AFX_WS_VISIBLE, nullptr},
    {1199, CTRL_EDIT, "", 290, 103, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Statement of Tax Shelter Loss or Deduction", 7, 128, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6765", 250, 128, 36, 10, AFX_WS_VISIBLE, nullptr},
    {1200, CTRL_EDIT, "", 290, 127, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Limited partnership loss available for carryforward", 7, 142, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5354", 250, 142, 36, 10, AFX_WS_VISIBLE, nullptr},
    {1201, CTRL_EDIT, "", 290, 141, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Partnership is a tax shelter or from an inactive business?", 7, 155, 250, 10, AFX_WS_VISIBLE, nullptr},
    {10498, CTRL_RADIO, "Yes", 270, 155, 35, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {10499, CTRL_RADIO, "No", 310, 155, 35, 10, AFX_WS_VISIBLE, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 175, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 175, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorksheetT1F122 = {489, "Net Partnership Income", 380, 197, "Tahoma", 8, kCWorksheetT1F122Controls,
    static_cast<int>(sizeof(kCWorksheetT1F122Controls) / sizeof(kCWorksheetT1F122Controls[0]))};
const AFX_RESOURCE_INIT kCWorksheetT1F122Init(&kCWorksheetT1F122);

const AFX_DLGCONTROL kCWorkSheetT1F129Controls[] = {
    {65535, CTRL_STATIC, "Annuity Payments (box 16 on T4RSP slip) (9908)", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5081, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Withdrawal and Commutation Payments (box 22 on T4RSP slip)", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5082, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other amount from tax slip (e.g. box 26 on T4RSP slip)", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5086, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Home buyer's participant (HBP) repayment amount (5508)", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5084, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Lifelong Learning Plan (LLP) participant repayment amount (5511)", 7, 64, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5085, CTRL_EDIT, "", 290, 63, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from form T2205", 7, 78, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5087, CTRL_EDIT, "", 290, 77, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other amount", 7, 92, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5088, CTRL_EDIT, "", 290, 91, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 106, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5083, CTRL_EDIT, "", 290, 105, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 125, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 125, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F129 = {401, "RRSP Income - Line 129", 380, 147, "Tahoma", 8, kCWorkSheetT1F129Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F129Controls) / sizeof(kCWorkSheetT1F129Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F129Init(&kCWorkSheetT1F129);

const AFX_DLGCONTROL kCWorkSheetT1F130Controls[] = {
    {65535, CTRL_STATIC, "Other Income from tax slips", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5089, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from form T2205", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5094, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other Income", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5091, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "50% of income from the recovery of exploration", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "and development expenses (6811, line 12 of T936)", 7, 60, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5092, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other property income ----- (6810, line 11 of T936)", 7, 74, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5093, CTRL_EDIT, "", 290, 73, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 88, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5090, CTRL_EDIT, "", 290, 87, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 107, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 107, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F130 = {403, "Other Income - T1 Field 130", 380, 129, "Tahoma", 8, kCWorkSheetT1F130Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F130Controls) / sizeof(kCWorkSheetT1F130Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F130Init(&kCWorkSheetT1F130);

const AFX_DLGCONTROL kCWorkSheetT1F144Controls[] = {
    {65535, CTRL_STATIC, "Workers Compensation Payments from T5007 slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5206, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other workers Compensation Payments", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5207, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5208, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F144 = {431, "Worker's Compensation Benefits - T1 Field 144", 380, 77, "Tahoma", 8, kCWorkSheetT1F144Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F144Controls) / sizeof(kCWorkSheetT1F144Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F144Init(&kCWorkSheetT1F144);

const AFX_DLGCONTROL kCWorkSheetT1F145Controls[] = {
    {65535, CTRL_STATIC, "Social Assistance Payments from T5007 slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5209, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other Social Assistance Payments", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5210, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5211, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F145 = {432, "Social Assistance Payment - T1 Field 145", 380, 77, "Tahoma", 8, kCWorkSheetT1F145Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F145Controls) / sizeof(kCWorkSheetT1F145Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F145Init(&kCWorkSheetT1F145);

const AFX_DLGCONTROL kCWorkSheetT1F150Controls[] = {
    {65535, CTRL_STATIC, "Total income", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5442, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "5292 - Canadian sourced non-resident income", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "excluding the income subject to Part XIII tax", 7, 32, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5443, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "5293 - Canadian sourced non-resident income", 7, 46, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "subject to Part XIII tax, plus foreign sourced", 7, 56, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "non-resident income", 7, 66, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5444, CTRL_EDIT, "", 290, 45, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 85, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 85, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F150 = {494, "T1 Field 150", 380, 107, "Tahoma", 8, kCWorkSheetT1F150Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F150Controls) / sizeof(kCWorkSheetT1F150Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F150Init(&kCWorkSheetT1F150);

const AFX_DLGCONTROL kCWorkSheetT1F207Controls[] = {
    {65535, CTRL_STATIC, "RPP deduction from tax slips", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5307, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Adjustment", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5308, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from RC267", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5310, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from RC268", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5311, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from RC269", 7, 64, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5312, CTRL_EDIT, "", 290, 63, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total for field 207", 7, 78, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5309, CTRL_EDIT, "", 290, 77, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 97, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 97, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F207 = {455, "Other Income - T1 Field 207", 380, 119, "Tahoma", 8, kCWorkSheetT1F207Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F207Controls) / sizeof(kCWorkSheetT1F207Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F207Init(&kCWorkSheetT1F207);

const AFX_DLGCONTROL kCWorkSheetT1F212Controls[] = {
    {65535, CTRL_STATIC, "Amount from T4 slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5222, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other amount", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5223, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5224, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F212 = {437, "Annual union, professional, or like dues - T1 Field 212", 380, 77, "Tahoma", 8, kCWorkSheetT1F212Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F212Controls) / sizeof(kCWorkSheetT1F212Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F212Init(&kCWorkSheetT1F212);

const AFX_DLGCONTROL kCWorksheetT1F213Controls[] = {
    {65535, CTRL_STATIC, "Repayment amount from RC62 slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5422, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other repayment amount", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5423, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5424, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 55, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorksheetT1F213 = {482, "Universal Child Care Benefit Repayment", 380, 77, "Tahoma", 8, kCWorksheetT1F213Controls,
    static_cast<int>(sizeof(kCWorksheetT1F213Controls) / sizeof(kCWorksheetT1F213Controls[0]))};
const AFX_RESOURCE_INIT kCWorksheetT1F213Init(&kCWorksheetT1F213);

const AFX_DLGCONTROL kCWorkSheetT1F217Controls[] = {
    {65535, CTRL_STATIC, "Gross business investment loss on line 228 ------- (line 1)", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5250, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "If you claimed capital gains deduction in a previous year,", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "you have to reduce your business investment loss (line 2)", 7, 32, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5251, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 1 minus line 2", 7, 46, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "line 3", 250, 46, 36, 10, AFX_WS_VISIBLE, nullptr},
    {5252, CTRL_EDIT, "", 290, 45, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Allowable business investment loss (line 3  X  1/2)", 7, 60, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5253, CTRL_EDIT, "", 290, 59, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 79, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 79, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F217 = {444, "Allowable Business Investment Loss - Line 217", 380, 101, "Tahoma", 8, kCWorkSheetT1F217Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F217Controls) / sizeof(kCWorkSheetT1F217Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F217Init(&kCWorkSheetT1F217);

const AFX_DLGCONTROL kCWorkSheetT1F232Controls[] = {
    {65535, CTRL_STATIC, "Old Age Security Benefits Repaid (box 20 of T4A(OAS) slip)", 7, 8, 120, 10, AFX_WS_VISIBLE, nullptr},
    {5123, CTRL_EDIT, "", 160, 7, 52, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "+ other", 216, 8, 32, 10, AFX_WS_VISIBLE | AFX_SS_RIGHT, nullptr},
    {5130, CTRL_EDIT, "", 250, 7, 52, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "=(5351)", 286, 8, 32, 10, AFX_WS_VISIBLE | AFX_SS_RIGHT, nullptr},
    {5132, CTRL_EDIT, "", 320, 7, 52, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "EI benefits repaid (from box 30 of T4E slip)", 7, 22, 120, 10, AFX_WS_VISIBLE, nullptr},
    {5120, CTRL_EDIT, "", 160, 21, 52, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "+ other", 216, 22, 32, 10, AFX_WS_VISIBLE | AFX_SS_RIGHT, nullptr},
    {5131, CTRL_EDIT, "", 250, 21, 52, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "=(5479)", 286, 22, 32, 10, AFX_WS_VISIBLE | AFX_SS_RIGHT, nullptr},
    {5133, CTRL_EDIT, "", 320, 21, 52, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Deduction from line 3 of form T1206 (total split income) (6836)", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5129, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Unused foreign non-business income tax", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5206, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Shareholder's loan (5359)", 7, 64, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5118, CTRL_EDIT, "", 290, 63, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "CCA on films and/or video tapes (5337)", 7, 78, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5122, CTRL_EDIT, "", 290, 77, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other deduction from tax slips (e.g. box 28 of T4RSP) or tax form (e.g. line 11 of form T746)", 7, 92, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5134, CTRL_EDIT, "", 290, 91, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Registered disability saving plan (RDSP) income repayment amount in the tax year", 7, 106, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5135, CTRL_EDIT, "", 290, 105, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other deduction", 7, 120, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5125, CTRL_EDIT, "", 290, 119, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total deduction", 7, 134, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5119, CTRL_EDIT, "", 290, 133, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Statement of Tax Shelter Loss or Deduction (\"total amount claimed\" in T5004) (6765)", 7, 148, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5121, CTRL_EDIT, "", 290, 147, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Cumulative investment expenses (6808)", 7, 162, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5124, CTRL_EDIT, "", 290, 161, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount of loss created CCA and carrying charges on certified film property (6782)", 7, 176, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5126, CTRL_EDIT, "", 290, 175, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount of loss created or increased by specified carrying charges, limited partnership and", 7, 190, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "tax shelter losses (6784)", 7, 200, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5127, CTRL_EDIT, "", 290, 189, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Net resource property/flow-through shares expenditures, depletion allowances and carry-", 7, 214, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "ing charges (6786)", 7, 224, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5128, CTRL_EDIT, "", 290, 213, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 243, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 243, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F232 = {415, "Other Deduction - T1 field 232", 380, 265, "Tahoma", 8, kCWorkSheetT1F232Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F232Controls) / sizeof(kCWorkSheetT1F232Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F232Init(&kCWorkSheetT1F232);

const AFX_DLGCONTROL kCWorkSheetT1F249Controls[] = {
    {65535, CTRL_STATIC, "Stock option and shares deduction from tax slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5212, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "50% of line 4 in form T1212", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5215, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Field 6517 from Form RC310", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5217, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Gifts of securities acquired under a security option plan", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "donated in the tax year, from line 5570 of form T691", 7, 60, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5216, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other stock option and shares deduction", 7, 74, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5213, CTRL_EDIT, "", 290, 73, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 88, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5214, CTRL_EDIT, "", 290, 87, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 107, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 107, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F249 = {434, "Stock Option and Shares Deductions - T1 Field 249", 380, 129, "Tahoma", 8, kCWorkSheetT1F249Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F249Controls) / sizeof(kCWorkSheetT1F249Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F249Init(&kCWorkSheetT1F249);

const AFX_DLGCONTROL kCWorkSheetT1F251Controls[] = {
    {65535, CTRL_STATIC, "Loss carry forward from 1986 && 1987", 7, 8, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5353", 250, 8, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5121, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Cumulative investment income", 7, 22, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6810", 250, 22, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5122, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Registered tax shelter's partnership losses of other", 7, 36, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "years, included into field 251", 7, 46, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6792", 250, 36, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5123, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amounts from tax slips", 7, 60, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5124, CTRL_EDIT, "", 290, 59, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other amounts", 7, 74, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5125, CTRL_EDIT, "", 290, 73, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Limited Partnership losses of other years", 7, 88, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5120, CTRL_EDIT, "", 290, 87, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 107, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 107, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F251 = {416, "Limited Partnership losses of other years - T1 field 251", 380, 129, "Tahoma", 8, kCWorkSheetT1F251Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F251Controls) / sizeof(kCWorkSheetT1F251Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F251Init(&kCWorkSheetT1F251);

const AFX_DLGCONTROL kCWorkSheetT1F252Controls[] = {
    {65535, CTRL_STATIC, "Farm/Fish Loss", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5102, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Prior Year Restricted Farm Loss", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5103, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5104, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5105, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 69, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 69, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F252 = {409, "Non-capital Losses of Other Years - T1 Field 252", 380, 91, "Tahoma", 8, kCWorkSheetT1F252Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F252Controls) / sizeof(kCWorkSheetT1F252Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F252Init(&kCWorkSheetT1F252);

const AFX_DLGCONTROL kCWorksheetT1256Controls[] = {
    {65535, CTRL_STATIC, "Amount from box 21 of all T4E slips", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5204, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "15% of US social security", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5205, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Deductible Part of Foreign Pension Income", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5201, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Tax-exempted foreign income under a tax treaty", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5206, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other deduction", 7, 64, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5202, CTRL_EDIT, "", 290, 63, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 78, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5203, CTRL_EDIT, "", 290, 77, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 97, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 97, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorksheetT1256 = {429, "Additional Deductions - T1 Field 256", 380, 119, "Tahoma", 8, kCWorksheetT1256Controls,
    static_cast<int>(sizeof(kCWorksheetT1256Controls) / sizeof(kCWorksheetT1256Controls[0]))};
const AFX_RESOURCE_INIT kCWorksheetT1256Init(&kCWorksheetT1256);

const AFX_DLGCONTROL kCWorkSheetT1F437Controls[] = {
    {65535, CTRL_STATIC, "Note, Line 437 is total tax deducted from all tax slips, like T4, T4A etc.  Please add tax", 7, 7, 366, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "slip to tax return by menu \"slips|Add Txx Slip\"; Line 437 will be calculated automatically.", 7, 18, 366, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Income tax deducted in province other than Quebec", 7, 34, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5106, CTRL_EDIT, "", 290, 33, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Income tax deducted in Quebec", 7, 48, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5107, CTRL_EDIT, "", 290, 47, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Income on which Quebec tax was withheld", 7, 62, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5109, CTRL_EDIT, "", 290, 61, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Income tax adjustment from pension split income  T1032", 7, 76, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5110, CTRL_EDIT, "", 290, 75, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Other income tax already paid or withheld", 7, 90, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5111, CTRL_EDIT, "", 290, 89, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 104, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5108, CTRL_EDIT, "", 290, 103, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 123, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 123, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetT1F437 = {410, "Income Tax Deducted - T1 Line 437", 380, 145, "Tahoma", 8, kCWorkSheetT1F437Controls,
    static_cast<int>(sizeof(kCWorkSheetT1F437Controls) / sizeof(kCWorkSheetT1F437Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetT1F437Init(&kCWorkSheetT1F437);

const AFX_DLGCONTROL kCWorksheetT1F440Controls[] = {
    {65535, CTRL_STATIC, "Did you have permanent business outside of Quebec in year 2014?", 7, 7, 250, 10, AFX_WS_VISIBLE, nullptr},
    {5346, CTRL_RADIO, "Yes", 270, 7, 35, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {5347, CTRL_RADIO, "No", 310, 7, 35, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "If the answer is YES to the question above, enter the value for field", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "440 of T1 according to form T2203", 7, 32, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5348, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 51, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 51, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorksheetT1F440 = {469, "Refundable Quebec Abatement - T1 Field 440", 380, 73, "Tahoma", 8, kCWorksheetT1F440Controls,
    static_cast<int>(sizeof(kCWorksheetT1F440Controls) / sizeof(kCWorksheetT1F440Controls[0]))};
const AFX_RESOURCE_INIT kCWorksheetT1F440Init(&kCWorksheetT1F440);

const AFX_DLGCONTROL kCWorksheetT1SpouseNetIncomeControls[] = {
    {65535, CTRL_STATIC, "Spouse net income from line 236 of his or her return", 7, 8, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "236", 250, 8, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5382, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "spouse or common-law partner's capital gain from", 7, 22, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "mortgage foreclosures and conditional sales repossessions.", 7, 32, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "This amount equals 50% of the total of line 124 and 155", 7, 42, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "of his or her Schedule 3.", 7, 52, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5230", 250, 22, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5383, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Spouse deemed capital gain from line 4  or line 6", 7, 66, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "from Form RC310, whichever is less", 7, 76, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5229", 250, 66, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5384, CTRL_EDIT, "", 290, 65, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "If tax payer entered an Entry Date in tax year, enter the following 2 fields.", 7, 89, 366, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Please making sure Field 5263 + Field 5267 = Field 236 (first field in this dialog).", 7, 100, 366, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Spouse's net income after tax payer's entry date", 7, 112, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5263", 250, 112, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5386, CTRL_EDIT, "", 290, 111, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Spouse's net income before tax payer's entry date", 7, 126, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5267", 250, 126, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5387, CTRL_EDIT, "", 290, 125, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Spouse taxable income from line 260 of his or her return", 7, 140, 240, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "260", 250, 140, 30, 10, AFX_WS_VISIBLE, nullptr},
    {5385, CTRL_EDIT, "", 290, 139, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 159, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 159, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorksheetT1SpouseNetIncome = {471, "Spouse Net Income", 380, 181, "Tahoma", 8, kCWorksheetT1SpouseNetIncomeControls,
    static_cast<int>(sizeof(kCWorksheetT1SpouseNetIncomeControls) / sizeof(kCWorksheetT1SpouseNetIncomeControls[0]))};
const AFX_RESOURCE_INIT kCWorksheetT1SpouseNetIncomeInit(&kCWorksheetT1SpouseNetIncome);

const AFX_DLGCONTROL kCWorkSheetFed235Controls[] = {
    {65535, CTRL_STATIC, "Amount from line 113 of your return", 7, 8, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "1", 350, 8, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5082, CTRL_EDIT, "", 290, 7, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from line 146 of your return", 7, 22, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "2  +", 350, 22, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5083, CTRL_EDIT, "", 290, 21, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 1 and 2", 7, 36, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "3  =", 350, 36, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5084, CTRL_EDIT, "", 290, 35, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Overpayment of Old Age Security benefits recovered (box 20 of your T4A(OAS) slip", 7, 50, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "4  -", 350, 50, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5085, CTRL_EDIT, "", 290, 49, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 3 minus line 4 (if negative, enter \"0\")", 7, 64, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5  =", 350, 64, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5086, CTRL_EDIT, "", 290, 63, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Amount from line 234 of your return", 7, 78, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6", 350, 78, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5087, CTRL_EDIT, "", 290, 77, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "EI benefits repayment from line 4 of the chart on T4E slip (if any)", 7, 92, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "7", 350, 92, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5088, CTRL_EDIT, "", 290, 91, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Universal Child Care Benefit (UCCB) (line 117 of your return)", 7, 106, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "8  +", 350, 106, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5096, CTRL_EDIT, "", 290, 105, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Registered disability savings plan (RDSP) income (line125 of return)", 7, 120, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "9  +", 350, 120, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5101, CTRL_EDIT, "", 290, 119, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 7, 8, and 9", 7, 134, 210, 10, AFX_WS_VISIBLE, nullptr},
    {5097, CTRL_EDIT, "", 220, 133, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "10 -", 350, 134, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5098, CTRL_EDIT, "", 290, 133, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 6 minus line 10", 7, 148, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "11 =", 350, 148, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5089, CTRL_EDIT, "", 290, 147, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Universal Child Care Benefit repayment (line 213 of your return)", 7, 162, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "12", 350, 162, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5099, CTRL_EDIT, "", 290, 161, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "RDSP income repayment (included at line 232 of your return)", 7, 176, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "13 +", 350, 176, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5102, CTRL_EDIT, "", 290, 175, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 12 and 13", 7, 190, 210, 10, AFX_WS_VISIBLE, nullptr},
    {5103, CTRL_EDIT, "", 220, 189, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "14 +", 350, 190, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5104, CTRL_EDIT, "", 290, 189, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 11 and 14", 7, 204, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "15 =", 350, 204, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5100, CTRL_EDIT, "", 290, 203, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Base amount", 7, 218, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "16 -", 350, 218, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5090, CTRL_EDIT, "", 290, 217, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 15 minus line 16 (if negative, enter \"0\")", 7, 232, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "17 =", 350, 232, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5091, CTRL_EDIT, "", 290, 231, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Multiply the amount on line 17 by 15%", 7, 246, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "18 =", 350, 246, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5092, CTRL_EDIT, "", 290, 245, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Enter the amount from line 5 or line 18, whichever is less", 7, 260, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "19", 350, 260, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5093, CTRL_EDIT, "", 290, 259, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Enter the amount from line 7 above (if any)", 7, 274, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "20 +", 350, 274, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5094, CTRL_EDIT, "", 290, 273, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 19 and 20. Enter this amount on lines 235 and 422 of your return", 7, 288, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "21 =", 350, 288, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5095, CTRL_EDIT, "", 290, 287, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "&OK", 260, 307, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "&Cancel", 316, 307, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetFed235 = {459, "Federal Worksheet : Line 235 - Social benefits repayment", 380, 329, "Tahoma", 8, kCWorkSheetFed235Controls,
    static_cast<int>(sizeof(kCWorkSheetFed235Controls) / sizeof(kCWorkSheetFed235Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetFed235Init(&kCWorkSheetFed235);

const AFX_DLGCONTROL kCWorkSheetFed452Controls[] = {
    {65535, CTRL_STATIC, "You net income from line 236 of your return", 7, 8, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "1", 350, 8, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5147, CTRL_EDIT, "", 290, 7, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Net income of your spouse or common-law partner from page 1 of your return", 7, 22, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "2  +", 350, 22, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5148, CTRL_EDIT, "", 290, 21, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 1 and 2", 7, 36, 210, 10, AFX_WS_VISIBLE, nullptr},
    {5149, CTRL_EDIT, "", 220, 35, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "3  =", 350, 36, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5158, CTRL_EDIT, "", 290, 35, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "UCCB from both you and your spouse from page 1 of tax return", 7, 50, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "4", 350, 50, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5154, CTRL_EDIT, "", 290, 49, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Registered disability savings plan (RDSP) income from you and your spouse", 7, 64, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5  +", 350, 64, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5161, CTRL_EDIT, "", 290, 63, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 4 and 5", 7, 78, 210, 10, AFX_WS_VISIBLE, nullptr},
    {5159, CTRL_EDIT, "", 220, 77, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "6  -", 350, 78, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5160, CTRL_EDIT, "", 290, 77, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 3 minus line 6", 7, 92, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "7  =", 350, 92, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5155, CTRL_EDIT, "", 290, 91, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "UCCB repayment from both you and your spouse", 7, 106, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "8", 350, 106, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5156, CTRL_EDIT, "", 290, 105, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "RDSP income repayment (included in line 232 of your and your spouse's return)", 7, 120, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "9  +", 350, 120, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5162, CTRL_EDIT, "", 290, 119, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 8 and 9", 7, 134, 210, 10, AFX_WS_VISIBLE, nullptr},
    {5163, CTRL_EDIT, "", 220, 133, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "10 +", 350, 134, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5164, CTRL_EDIT, "", 290, 133, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Adjusted family income, add line 7 and line 10", 7, 148, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "11 =", 350, 148, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5157, CTRL_EDIT, "", 290, 147, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Base amount", 7, 162, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "12 -", 350, 162, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5150, CTRL_EDIT, "", 290, 161, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 11 minus line 12 (if negative, enter \"0\")", 7, 176, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "13 =", 350, 176, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5151, CTRL_EDIT, "", 290, 175, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Enter $1152, or 25% of the total of line 215 (of your return) and line 332 (of Schedule 1), whichever is less", 7, 190, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "14", 350, 190, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5152, CTRL_EDIT, "", 290, 189, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Multiply the amount on line 13 by 5%", 7, 204, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "15 -", 350, 204, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5153, CTRL_EDIT, "", 290, 203, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 14 minus line 15 (if negative, enter \"0\") Enter this amount on line 452 of your return", 7, 218, 210, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "16 =", 350, 218, 28, 10, AFX_WS_VISIBLE, nullptr},
    {5146, CTRL_EDIT, "", 290, 217, 58, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "&OK", 260, 237, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "&Cancel", 316, 237, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetFed452 = {465, "Federal Worksheet : Line 452 - Refundable medical expense supplement", 380, 259, "Tahoma", 8, kCWorkSheetFed452Controls,
    static_cast<int>(sizeof(kCWorkSheetFed452Controls) / sizeof(kCWorkSheetFed452Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetFed452Init(&kCWorkSheetFed452);

const AFX_DLGCONTROL kTPEmailControls[] = {
    {5445, CTRL_STATIC, "Go green by going online", 7, 7, 346, 14, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "By giving an e-mail address below, I register for online mail and accept the", 7, 25, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Terms and Conditions that follow.", 7, 36, 346, 10, AFX_WS_VISIBLE, nullptr},
    {5446, CTRL_STATIC, "Terms and Conditions", 7, 53, 346, 14, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Giving an e-mail address registers you for online mail: you will receive e-mail notifications", 7, 71, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "when mail from the tax authority is waiting for you in your online account.", 7, 82, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "A notice or other document delivered this way is considered sent to you on the date of the", 7, 93, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "e-mail notification that it is available.", 7, 104, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Your notices of assessment and reassessment, and the correspondence that follows them, will", 7, 115, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "no longer be printed and mailed to you.", 7, 126, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Once your return has been processed you will receive an e-mail that confirms your", 7, 137, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "registration. Allow the usual processing time: about two weeks for a return filed", 7, 148, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "electronically and about eight weeks for a paper return.", 7, 159, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "So that the notifications reach you, add the tax authority's two no-reply sender", 7, 170, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "addresses to your address book, contact list or safe senders list.", 7, 181, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "The notifications come from those two addresses only.", 7, 192, 346, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Replies sent to them are not read.", 7, 203, 346, 10, AFX_WS_VISIBLE, nullptr},
    {5447, CTRL_CHECKBOX, "", 7, 220, 10, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {5448, CTRL_STATIC, "I agree to the Terms and Conditions above", 20, 220, 300, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Enter email:", 7, 237, 50, 10, AFX_WS_VISIBLE, nullptr},
    {5449, CTRL_EDIT, "", 60, 236, 293, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 250, 340, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 303, 340, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kTPEmail = {499, "Tax Payer's Email Address", 360, 362, "Tahoma", 8, kTPEmailControls,
    static_cast<int>(sizeof(kTPEmailControls) / sizeof(kTPEmailControls[0]))};
const AFX_RESOURCE_INIT kTPEmailInit(&kTPEmail);
// clang-format on

} // namespace
