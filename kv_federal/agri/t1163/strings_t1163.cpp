// String table of AgriStability and AgriInvest Statement A: the messages of its checks.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kT1163Strings[] = {
    {62934, "Evening telephone and/or fax number is not correct."},
    {62712, "Please complete contact person firstname and lastname."},
    {62713, "The province of contact person is not answered."},
    {62935, "Contact telephone and/or fax number is not correct."},
    {62820, "Answer whether a production cycle is completed or not due to disaster."},
    {62898, "Please answer whether any current or former public office holder or employee of Argi. Canada "
            "participated in the preparation of this form."},
    {62693, "Please choose the province of main farmstead on page 1."},
    {62626, "Please enter the farm name and make sure the name is less than 24 characters."},
    {62629, "Please enter the address and postcode of the farm."},
    {62639, "Please specify the ownership type on page 2."},
    {62823, "Fill the partnership name, number and partner information on page 4."},
    {62825, "Invalid partnership number was entered. It should be of format NNNNNNNNN."},
    {62875, "Please enter partnership number on page 4, and make sure it's in format NNNNNNNNN."},
    {62822, "Select the accounting method on page 2."},
    {62500, "The industry code is empty or invalid."},
    {62520, "Participant Identification Number (PIN) is invalid, make sure it's 8 digits."},
    {62588, "Invalid business period dates were entered."},
    {62610, "Postal code should be in format of ANA NAN, leaving a space in the middle."},
    {62871, "Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed."},
    {62471, "Some CAIS qualifying commodities and program payments code is missing."},
    {62472, "Some CAIS qualifying commodities and repayments of program benefits code is missing."},
    {62666, "Please review the supporting fields for net farm income. Check the checkbox of reviewing "
            "supporting fields on page 4."},
    {62759, "Farm name/address, business number and partnership ID cannot have characters like * or !."},
    {62761, "CAIS contact person's name, address and city cannot have characters like * or !."},
    {62760, "Partner's names and numbers cannot have characters like * or !."},
    {62805, "Duplicate partners' PIN. numbers were entered."},
    {62824, "The total of all partners' ownership percentage doesn't equal 100 percent."},
    {62807, "Tax payer's ownership or partner's ownership percentage can NOT be zero."},
    {62808, "Partner's firstname or lastname, or business name is missing at row %d."},
    {62949, "Partner's PIN at row %d is empty."},
    {62876, "Partner's PIN at row %d invalid"},
    {62732, "This field is from page 5."},
    {62733, "This field is from page 5."},
};

AFX_RESOURCE_INIT g_t1163Strings(kT1163Strings,
                                 static_cast<int>(sizeof(kT1163Strings) / sizeof(kT1163Strings[0])));

} // namespace
