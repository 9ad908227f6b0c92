// Dialog templates of the Schedule 9 page and its worksheets, in template order.
#include "afx/afx.h"

namespace {

// clang-format off
const AFX_DLGCONTROL kTaxFormSch9Tab1Controls[] = {
    {11330, CTRL_STATIC, "Donations and Gifts", 7, 7, 466, 16, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Unused donations from previous years", 7, 27, 320, 10, AFX_WS_VISIBLE, nullptr},
    {11331, CTRL_EDIT, "", 380, 26, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total donations made in the tax year", 7, 42, 320, 10, AFX_WS_VISIBLE, nullptr},
    {11332, CTRL_EDIT, "", 380, 41, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {11333, CTRL_STATIC, "Enter donation amount claiming for this tax year", 7, 56, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Total eligible amount of charitable donations", 7, 72, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "1", 340, 72, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11334, CTRL_EDIT, "", 380, 71, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total eligible amount of gifts to government bodies", 7, 87, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "2", 340, 87, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11335, CTRL_EDIT, "", 380, 86, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total eligible amount of gifts to prescribed universities outside Canada", 7, 102, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "333", 340, 102, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11336, CTRL_EDIT, "", 380, 101, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total eligible amount of gifts to the United Nations and its agencies and to certain charities outside Canada", 7, 117, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "334", 340, 117, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11337, CTRL_EDIT, "", 380, 116, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {11338, CTRL_STATIC, "Total eligible amount of charitable donations and government gifts", 7, 131, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Add lines 1 to 4", 7, 147, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "5", 340, 147, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11339, CTRL_EDIT, "", 380, 146, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Net income (line 236 of the return)", 7, 162, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "236", 340, 162, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11340, CTRL_EDIT, "", 380, 161, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 236 multiplied by 75%", 7, 177, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "6", 340, 177, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11341, CTRL_EDIT, "", 380, 176, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {11342, CTRL_STATIC, "Note: If the amount on line 5 is less than the amount on line 6, enter the amount from line 5 on line 340 below, and continue", 7, 191, 466, 12, AFX_WS_VISIBLE, nullptr},
    {11343, CTRL_STATIC, "completing the schedule from that line.", 7, 206, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Gifts of depreciable property (from the worksheet)", 7, 222, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "337", 340, 222, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11344, CTRL_EDIT, "", 380, 221, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Gifts of capital property (from the worksheet)", 7, 237, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "339", 340, 237, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11345, CTRL_EDIT, "", 380, 236, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Add lines 337 and 339", 7, 252, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "7", 340, 252, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11346, CTRL_EDIT, "", 380, 251, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Line 7 multiplied by 25%", 7, 267, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "9", 340, 267, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11347, CTRL_EDIT, "", 380, 266, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {11348, CTRL_STATIC, "Total donations limit", 7, 281, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Add lines 6 and 9 (not more than net income)", 7, 297, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "10", 340, 297, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11349, CTRL_EDIT, "", 380, 296, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Allowable charitable donations and government gifts (the lesser of lines 5 and 10)", 7, 312, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "340", 340, 312, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11350, CTRL_EDIT, "", 380, 311, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Eligible amount of cultural and ecological gifts", 7, 327, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "342", 340, 327, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11351, CTRL_EDIT, "", 380, 326, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total donations (add lines 340 and 342)", 7, 342, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "344", 340, 342, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11352, CTRL_EDIT, "", 380, 341, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Enter $200 or the amount on line 344, whichever is less", 7, 357, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "345", 340, 357, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11353, CTRL_EDIT, "", 380, 356, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 345 multiplied by 15%", 7, 372, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "346", 340, 372, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11354, CTRL_EDIT, "", 380, 371, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Line 344 minus line 345", 7, 387, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "347", 340, 387, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11355, CTRL_EDIT, "", 380, 386, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 347 multiplied by 29%", 7, 402, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "348", 340, 402, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11356, CTRL_EDIT, "", 380, 401, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {11357, CTRL_STATIC, "First-time donor super credit (FDSC)", 7, 416, 300, 14, AFX_WS_VISIBLE, nullptr},
    {11358, CTRL_STATIC, "(max $1,000)", 320, 416, 150, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Gifts of money made after March 20, 2014", 7, 432, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "343", 340, 432, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11359, CTRL_EDIT, "", 380, 431, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 343 multiplied by 25%", 7, 447, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "341", 340, 447, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11360, CTRL_EDIT, "", 380, 446, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {11361, CTRL_STATIC, "Donations and gifts", 7, 461, 466, 12, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "Add lines 346, 348 and 341 (enter on line 349 of Schedule 1)", 7, 477, 320, 10, AFX_WS_VISIBLE, nullptr},
    {65535, CTRL_STATIC, "349", 340, 477, 24, 10, AFX_WS_VISIBLE, nullptr},
    {11362, CTRL_EDIT, "", 380, 476, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {11363, CTRL_CHECKBOX, "Overwrite the unused donations for future years", 7, 491, 300, 10, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
    {65535, CTRL_STATIC, "Unused donations for future years", 7, 506, 320, 10, AFX_WS_VISIBLE, nullptr},
    {11365, CTRL_EDIT, "", 380, 505, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
};
const AFX_DLGTEMPLATE kTaxFormSch9Tab1 = {341, "Donations and Gifts", 480, 527, "Tahoma", 8, kTaxFormSch9Tab1Controls,
    static_cast<int>(sizeof(kTaxFormSch9Tab1Controls) / sizeof(kTaxFormSch9Tab1Controls[0]))};
const AFX_RESOURCE_INIT kTaxFormSch9Tab1Init(&kTaxFormSch9Tab1);

const AFX_DLGCONTROL kCWorkSheetS9DonationControls[] = {
    {65535, CTRL_STATIC, "Donation reported from T4 or T4A slip", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5196, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Other donation and gift", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5197, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Total", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5198, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 56, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 56, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetS9Donation = {428, "Donation", 380, 78, "Tahoma", 8, kCWorkSheetS9DonationControls,
    static_cast<int>(sizeof(kCWorkSheetS9DonationControls) / sizeof(kCWorkSheetS9DonationControls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetS9DonationInit(&kCWorkSheetS9Donation);

const AFX_DLGCONTROL kCWorkSheetS9F339Controls[] = {
    {65535, CTRL_STATIC, "Line 1: taxable capital gains from the donated capital property", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5399, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 2: capital gains deduction claimed on that property", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5400, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 1 minus line 2", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5401, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 56, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 56, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetS9F339 = {475, "Gifts of capital property - Field 339 of Schedule 9", 380, 78, "Tahoma", 8, kCWorkSheetS9F339Controls,
    static_cast<int>(sizeof(kCWorkSheetS9F339Controls) / sizeof(kCWorkSheetS9F339Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetS9F339Init(&kCWorkSheetS9F339);

const AFX_DLGCONTROL kCWorkSheetS9F337Controls[] = {
    {65535, CTRL_STATIC, "Line 1: recaptured depreciation included in income", 7, 8, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5402, CTRL_EDIT, "", 290, 7, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line A: net proceeds of disposition of the donated property", 7, 22, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5403, CTRL_EDIT, "", 290, 21, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line B: capital cost of the donated property", 7, 36, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5404, CTRL_EDIT, "", 290, 35, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT, nullptr},
    {65535, CTRL_STATIC, "Line 2: the lesser of line A and line B", 7, 50, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5405, CTRL_EDIT, "", 290, 49, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {65535, CTRL_STATIC, "Line 3: the lesser of line 1 and line 2", 7, 64, 270, 10, AFX_WS_VISIBLE, nullptr},
    {5406, CTRL_EDIT, "", 290, 63, 80, 12, AFX_WS_VISIBLE | AFX_WS_BORDER | AFX_WS_TABSTOP | AFX_ES_AUTOHSCROLL | AFX_ES_RIGHT | AFX_ES_READONLY, nullptr},
    {1, CTRL_DEFPUSHBUTTON, "OK", 260, 84, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_GROUP, nullptr},
    {2, CTRL_BUTTON, "Cancel", 316, 84, 50, 14, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
};
const AFX_DLGTEMPLATE kCWorkSheetS9F337 = {476, "Gifts of depreciable property - Field 337 of Schedule 9", 380, 106, "Tahoma", 8, kCWorkSheetS9F337Controls,
    static_cast<int>(sizeof(kCWorkSheetS9F337Controls) / sizeof(kCWorkSheetS9F337Controls[0]))};
const AFX_RESOURCE_INIT kCWorkSheetS9F337Init(&kCWorkSheetS9F337);

// clang-format on

} // namespace
