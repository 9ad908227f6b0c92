// The rental statement's fields in the groups its calculation, checks, filing and pages walk:
// area A by row and column, the additions and dispositions areas B to E, the co-owner rows, the
// properties and the expense lines.
#pragma once

#include "kv_federal/rental/t776/taxdata_t776.h"

namespace t776 {

// clang-format off
// Area A by row, then column.
inline constexpr CFloatField CTaxData_T776::*const kAreaA[CTaxData_T776::AREA_A_ROWS][CTaxData_T776::AREA_A_COLUMNS] = {
    {&CTaxData_T776::fld_a_1_1, &CTaxData_T776::fld_a_2_1, &CTaxData_T776::fld_a_3_1, &CTaxData_T776::fld_a_4_1, &CTaxData_T776::fld_a_5_1, &CTaxData_T776::fld_a_6_1, &CTaxData_T776::fld_a_7_1, &CTaxData_T776::fld_a_8_1, &CTaxData_T776::fld_a_9_1, &CTaxData_T776::fld_a_10_1},
    {&CTaxData_T776::fld_a_1_2, &CTaxData_T776::fld_a_2_2, &CTaxData_T776::fld_a_3_2, &CTaxData_T776::fld_a_4_2, &CTaxData_T776::fld_a_5_2, &CTaxData_T776::fld_a_6_2, &CTaxData_T776::fld_a_7_2, &CTaxData_T776::fld_a_8_2, &CTaxData_T776::fld_a_9_2, &CTaxData_T776::fld_a_10_2},
    {&CTaxData_T776::fld_a_1_3, &CTaxData_T776::fld_a_2_3, &CTaxData_T776::fld_a_3_3, &CTaxData_T776::fld_a_4_3, &CTaxData_T776::fld_a_5_3, &CTaxData_T776::fld_a_6_3, &CTaxData_T776::fld_a_7_3, &CTaxData_T776::fld_a_8_3, &CTaxData_T776::fld_a_9_3, &CTaxData_T776::fld_a_10_3},
    {&CTaxData_T776::fld_a_1_4, &CTaxData_T776::fld_a_2_4, &CTaxData_T776::fld_a_3_4, &CTaxData_T776::fld_a_4_4, &CTaxData_T776::fld_a_5_4, &CTaxData_T776::fld_a_6_4, &CTaxData_T776::fld_a_7_4, &CTaxData_T776::fld_a_8_4, &CTaxData_T776::fld_a_9_4, &CTaxData_T776::fld_a_10_4},
    {&CTaxData_T776::fld_a_1_5, &CTaxData_T776::fld_a_2_5, &CTaxData_T776::fld_a_3_5, &CTaxData_T776::fld_a_4_5, &CTaxData_T776::fld_a_5_5, &CTaxData_T776::fld_a_6_5, &CTaxData_T776::fld_a_7_5, &CTaxData_T776::fld_a_8_5, &CTaxData_T776::fld_a_9_5, &CTaxData_T776::fld_a_10_5},
    {&CTaxData_T776::fld_a_1_6, &CTaxData_T776::fld_a_2_6, &CTaxData_T776::fld_a_3_6, &CTaxData_T776::fld_a_4_6, &CTaxData_T776::fld_a_5_6, &CTaxData_T776::fld_a_6_6, &CTaxData_T776::fld_a_7_6, &CTaxData_T776::fld_a_8_6, &CTaxData_T776::fld_a_9_6, &CTaxData_T776::fld_a_10_6},
    {&CTaxData_T776::fld_a_1_7, &CTaxData_T776::fld_a_2_7, &CTaxData_T776::fld_a_3_7, &CTaxData_T776::fld_a_4_7, &CTaxData_T776::fld_a_5_7, &CTaxData_T776::fld_a_6_7, &CTaxData_T776::fld_a_7_7, &CTaxData_T776::fld_a_8_7, &CTaxData_T776::fld_a_9_7, &CTaxData_T776::fld_a_10_7},
    {&CTaxData_T776::fld_a_1_8, &CTaxData_T776::fld_a_2_8, &CTaxData_T776::fld_a_3_8, &CTaxData_T776::fld_a_4_8, &CTaxData_T776::fld_a_5_8, &CTaxData_T776::fld_a_6_8, &CTaxData_T776::fld_a_7_8, &CTaxData_T776::fld_a_8_8, &CTaxData_T776::fld_a_9_8, &CTaxData_T776::fld_a_10_8},
    {&CTaxData_T776::fld_a_1_9, &CTaxData_T776::fld_a_2_9, &CTaxData_T776::fld_a_3_9, &CTaxData_T776::fld_a_4_9, &CTaxData_T776::fld_a_5_9, &CTaxData_T776::fld_a_6_9, &CTaxData_T776::fld_a_7_9, &CTaxData_T776::fld_a_8_9, &CTaxData_T776::fld_a_9_9, &CTaxData_T776::fld_a_10_9},
    {&CTaxData_T776::fld_a_1_10, &CTaxData_T776::fld_a_2_10, &CTaxData_T776::fld_a_3_10, &CTaxData_T776::fld_a_4_10, &CTaxData_T776::fld_a_5_10, &CTaxData_T776::fld_a_6_10, &CTaxData_T776::fld_a_7_10, &CTaxData_T776::fld_a_8_10, &CTaxData_T776::fld_a_9_10, &CTaxData_T776::fld_a_10_10},
    {&CTaxData_T776::fld_a_1_11, &CTaxData_T776::fld_a_2_11, &CTaxData_T776::fld_a_3_11, &CTaxData_T776::fld_a_4_11, &CTaxData_T776::fld_a_5_11, &CTaxData_T776::fld_a_6_11, &CTaxData_T776::fld_a_7_11, &CTaxData_T776::fld_a_8_11, &CTaxData_T776::fld_a_9_11, &CTaxData_T776::fld_a_10_11},
};
// Areas B to E by area, row, then the amount columns 1, 3, 4 and 5.
inline constexpr CFloatField CTaxData_T776::*const kAreaBE[4][CTaxData_T776::AREA_BE_ROWS][4] = {
    {
        {&CTaxData_T776::fld_b_1_1, &CTaxData_T776::fld_b_3_1, &CTaxData_T776::fld_b_4_1, &CTaxData_T776::fld_b_5_1},
        {&CTaxData_T776::fld_b_1_2, &CTaxData_T776::fld_b_3_2, &CTaxData_T776::fld_b_4_2, &CTaxData_T776::fld_b_5_2},
        {&CTaxData_T776::fld_b_1_3, &CTaxData_T776::fld_b_3_3, &CTaxData_T776::fld_b_4_3, &CTaxData_T776::fld_b_5_3},
        {&CTaxData_T776::fld_b_1_4, &CTaxData_T776::fld_b_3_4, &CTaxData_T776::fld_b_4_4, &CTaxData_T776::fld_b_5_4},
    },
    {
        {&CTaxData_T776::fld_c_1_1, &CTaxData_T776::fld_c_3_1, &CTaxData_T776::fld_c_4_1, &CTaxData_T776::fld_c_5_1},
        {&CTaxData_T776::fld_c_1_2, &CTaxData_T776::fld_c_3_2, &CTaxData_T776::fld_c_4_2, &CTaxData_T776::fld_c_5_2},
        {&CTaxData_T776::fld_c_1_3, &CTaxData_T776::fld_c_3_3, &CTaxData_T776::fld_c_4_3, &CTaxData_T776::fld_c_5_3},
        {&CTaxData_T776::fld_c_1_4, &CTaxData_T776::fld_c_3_4, &CTaxData_T776::fld_c_4_4, &CTaxData_T776::fld_c_5_4},
    },
    {
        {&CTaxData_T776::fld_d_1_1, &CTaxData_T776::fld_d_3_1, &CTaxData_T776::fld_d_4_1, &CTaxData_T776::fld_d_5_1},
        {&CTaxData_T776::fld_d_1_2, &CTaxData_T776::fld_d_3_2, &CTaxData_T776::fld_d_4_2, &CTaxData_T776::fld_d_5_2},
        {&CTaxData_T776::fld_d_1_3, &CTaxData_T776::fld_d_3_3, &CTaxData_T776::fld_d_4_3, &CTaxData_T776::fld_d_5_3},
        {&CTaxData_T776::fld_d_1_4, &CTaxData_T776::fld_d_3_4, &CTaxData_T776::fld_d_4_4, &CTaxData_T776::fld_d_5_4},
    },
    {
        {&CTaxData_T776::fld_e_1_1, &CTaxData_T776::fld_e_3_1, &CTaxData_T776::fld_e_4_1, &CTaxData_T776::fld_e_5_1},
        {&CTaxData_T776::fld_e_1_2, &CTaxData_T776::fld_e_3_2, &CTaxData_T776::fld_e_4_2, &CTaxData_T776::fld_e_5_2},
        {&CTaxData_T776::fld_e_1_3, &CTaxData_T776::fld_e_3_3, &CTaxData_T776::fld_e_4_3, &CTaxData_T776::fld_e_5_3},
        {&CTaxData_T776::fld_e_1_4, &CTaxData_T776::fld_e_3_4, &CTaxData_T776::fld_e_4_4, &CTaxData_T776::fld_e_5_4},
    },
};
inline constexpr CFloatField CTaxData_T776::*const kAreaBETotal[4] = {&CTaxData_T776::fld_b_5_5, &CTaxData_T776::fld_c_5_5, &CTaxData_T776::fld_d_5_5, &CTaxData_T776::fld_e_5_5};
inline constexpr CStringField CTaxData_T776::*const kCoownerFirstName[CTaxData_T776::COOWNER_ROWS] = {&CTaxData_T776::fld_coowner_firstname_1, &CTaxData_T776::fld_coowner_firstname_2, &CTaxData_T776::fld_coowner_firstname_3, &CTaxData_T776::fld_coowner_firstname_4};
inline constexpr CStringField CTaxData_T776::*const kCoownerLastName[CTaxData_T776::COOWNER_ROWS] = {&CTaxData_T776::fld_coowner_lastname_1, &CTaxData_T776::fld_coowner_lastname_2, &CTaxData_T776::fld_coowner_lastname_3, &CTaxData_T776::fld_coowner_lastname_4};
inline constexpr CStringField CTaxData_T776::*const kCoownerName[CTaxData_T776::COOWNER_ROWS] = {&CTaxData_T776::fld_coowner_name_1, &CTaxData_T776::fld_coowner_name_2, &CTaxData_T776::fld_coowner_name_3, &CTaxData_T776::fld_coowner_name_4};
inline constexpr CFloatField CTaxData_T776::*const kCoownerPercent[4] = {&CTaxData_T776::fld_coowner_percent_1, &CTaxData_T776::fld_coowner_percent_2, &CTaxData_T776::fld_coowner_percent_3, &CTaxData_T776::fld_coowner_percent_4};
inline constexpr CFloatField CTaxData_T776::*const kCoownerNetIncome[4] = {&CTaxData_T776::fld_coowner_netincome_1, &CTaxData_T776::fld_coowner_netincome_2, &CTaxData_T776::fld_coowner_netincome_3, &CTaxData_T776::fld_coowner_netincome_4};
inline constexpr CFloatField CTaxData_T776::*const kPropertyIncome[4] = {&CTaxData_T776::fld_property_income_1, &CTaxData_T776::fld_property_income_2, &CTaxData_T776::fld_property_income_3, &CTaxData_T776::fld_property_income_4};
inline constexpr CFloatField CTaxData_T776::*const kExpense[14] = {&CTaxData_T776::fld_expense_1, &CTaxData_T776::fld_expense_2, &CTaxData_T776::fld_expense_3, &CTaxData_T776::fld_expense_4, &CTaxData_T776::fld_expense_5, &CTaxData_T776::fld_expense_6, &CTaxData_T776::fld_expense_7, &CTaxData_T776::fld_expense_8, &CTaxData_T776::fld_expense_9, &CTaxData_T776::fld_expense_10, &CTaxData_T776::fld_expense_11, &CTaxData_T776::fld_expense_12, &CTaxData_T776::fld_expense_13, &CTaxData_T776::fld_expense_14};
inline constexpr CFloatField CTaxData_T776::*const kPersonalExpense[14] = {&CTaxData_T776::fld_personalexp_1, &CTaxData_T776::fld_personalexp_2, &CTaxData_T776::fld_personalexp_3, &CTaxData_T776::fld_personalexp_4, &CTaxData_T776::fld_personalexp_5, &CTaxData_T776::fld_personalexp_6, &CTaxData_T776::fld_personalexp_7, &CTaxData_T776::fld_personalexp_8, &CTaxData_T776::fld_personalexp_9, &CTaxData_T776::fld_personalexp_10, &CTaxData_T776::fld_personalexp_11, &CTaxData_T776::fld_personalexp_12, &CTaxData_T776::fld_personalexp_13, &CTaxData_T776::fld_personalexp_14};
// clang-format on

} // namespace t776
