// Dialog templates of the Schedule 13 page, in template order.
#include "afx/afx.h"

namespace {

// clang-format off
const AFX_DLGCONTROL kTaxFormSch13Tab1Controls[] = {
    {11330, CTRL_STATIC, "Schedule 13", 7, 7, 466, 16, AFX_WS_VISIBLE, nullptr},
    {11331, CTRL_STATIC, "Employment Insurance Premiums on Self-Employment and Other Eligible Earnings", 7, 26, 466, 16, AFX_WS_VISIBLE, nullptr},
    {11332, CTRL_STATIC, "Self-employment earnings", 7, 45, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Net self-employment income (total self-employment income minus line 5355)", 7, 61, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "1", 340, 61, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11333, CTRL_EDIT, "", 380, 60, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Self-employment income (or loss) for which a T4 slip was received", 7, 76, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5355", 340, 76, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11336, CTRL_EDIT, "", 380, 75, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Employment earnings from a corporation of which you control more than 40% of the voting shares", 7, 91, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "2", 340, 91, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11337, CTRL_EDIT, "", 380, 90, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Tax-exempt self-employment income of a registered Indian earned on a reserve", 7, 106, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "3", 340, 106, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11340, CTRL_EDIT, "", 380, 105, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 1, 2 and 3", 7, 121, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "4", 340, 121, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11341, CTRL_EDIT, "", 380, 120, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Maximum insurable earnings for 2014", 7, 136, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5", 340, 136, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11342, CTRL_EDIT, "", 380, 135, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {11343, CTRL_STATIC, "Insurable earnings already insured", 7, 150, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Total EI insurable earnings from all T4 slips", 7, 166, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6", 340, 166, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11344, CTRL_EDIT, "", 380, 165, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {11345, CTRL_CHECKBOX, "Overwrite", 462, 165, 40, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
    {65535, CTRL_STATIC, "Line 5 minus line 6 (if negative, enter \"0\")", 7, 181, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "7", 340, 181, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11347, CTRL_EDIT, "", 380, 180, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "The lesser of line 4 and line 7", 7, 196, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "8", 340, 196, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11348, CTRL_EDIT, "", 380, 195, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Premium rate", 7, 211, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "9", 340, 211, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11349, CTRL_EDIT, "", 380, 210, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {11350, CTRL_STATIC, "Premium payable", 7, 225, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Line 8 multiplied by line 9 (enter on line 317 of Schedule 1 and line 430 of the return)", 7, 241, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "10", 340, 241, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11351, CTRL_EDIT, "", 380, 240, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
};
const AFX_DLGTEMPLATE kTaxFormSch13Tab1 = {362, "Schedule 13", 510, 262, "Tahoma", 8, kTaxFormSch13Tab1Controls,
    static_cast<int>(sizeof(kTaxFormSch13Tab1Controls) / sizeof(kTaxFormSch13Tab1Controls[0]))};
const AFX_RESOURCE_INIT kTaxFormSch13Tab1Init(&kTaxFormSch13Tab1);

// clang-format on

} // namespace
