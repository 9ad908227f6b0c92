// String table of the partnership income form: the messages of its checks. The numbers it shares
// with the other statements carry the same texts.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT5013Strings[] = {
    {62477, "Business type is not set at entry %d."},
    {62631,
     "Please enter the business name for entry #%d and make sure the name is less than 24 characters."},
    {62912, "Business account number is GST account number, it has the format of 999999999RT0001."},
    {62913, "Tax shelter number has the format of TS999999."},
    {62914, "Partnership ID is a 9 digit number."},
    {62516, "The period for the 1st business in Form 5013 is invalid."},
    {62517, "The period for the 2nd business in Form 5013 is invalid."},
    {62518, "The period for the 3rd business in Form 5013 is invalid."},
    {62519, "The period for the 4th business in Form 5013 is invalid."},
    {62501, "The 1st industry code in form T5013 is empty or invalid."},
    {62502, "The 2nd industry code in form T5013 is empty or invalid."},
    {62503, "The 3rd industry code in form T5013 is empty or invalid."},
    {62504, "The 4th industry code in form T5013 is empty or invalid."},
    {62512, "Please specify the partnership ID or Tax Shelter Number for the 1st business in form T5013."},
    {62513, "Please specify the partnership ID or Tax Shelter Number for the 2nd business in form T5013."},
    {62514, "Please specify the partnership ID or Tax Shelter Number for the 3rd business in form T5013."},
    {62515, "Please specify the partnership ID or Tax Shelter Number for the 4th business in form T5013."},
    {62031, "Accounting method at entry %d is not set."},
    // The partnership's name and address are filed as text records.
    {62479, "Partnership's name and address at entry %d cannot have characters like * or !."},
};

AFX_RESOURCE_INIT g_t5013Strings(kT5013Strings,
                                 static_cast<int>(sizeof(kT5013Strings) / sizeof(kT5013Strings[0])));

} // namespace
