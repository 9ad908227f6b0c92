// Member-pointer tables of the Schedule 5 slots and rows.
#include "kv_federal/schedules/sch5/taxdata_sch5_slots.h"

using S = TaxData_Sch5;

const std::array<Sch5CopySlot, kSch5CopySlots> &Sch5CopySlots() {
    static const std::array<Sch5CopySlot, kSch5CopySlots> slots = {{
        {&S::fld_idxDep, &S::fld_eqspouse_last_name, &S::fld_eqspouse_first_name, &S::fld_eqspouse_addr,
         &S::fld_eqspouse_birthdate, &S::fld_eqspouse_relationship, &S::fld_eqspouse_netincome,
         &S::fld_eqspouse_infirmity, &S::fld_eqspouse_bInfirm, false},
        {&S::fld_idxInfirmDep1, &S::fld_InfirmDep_lastname_1, &S::fld_InfirmDep_firstname_1,
         &S::fld_InfirmDep_addr_1, &S::fld_InfirmDep_birthdate_1, &S::fld_InfirmDep_relationship_1,
         &S::fld_InfirmDep_netincome_1, &S::fld_InfirmDep_infirmity_1, nullptr, false},
        {&S::fld_idxInfirmDep2, &S::fld_InfirmDep_lastname_2, &S::fld_InfirmDep_firstname_2,
         &S::fld_InfirmDep_addr_2, &S::fld_InfirmDep_birthdate_2, &S::fld_InfirmDep_relationship_2,
         &S::fld_InfirmDep_netincome_2, &S::fld_InfirmDep_infirmity_2, nullptr, false},
        {&S::fld_idxInfirmDep3, &S::fld_InfirmDep_lastname_3, &S::fld_InfirmDep_firstname_3,
         &S::fld_InfirmDep_addr_3, &S::fld_InfirmDep_birthdate_3, &S::fld_InfirmDep_relationship_3,
         &S::fld_InfirmDep_netincome_3, &S::fld_InfirmDep_infirmity_3, nullptr, false},
        {&S::fld_idxCaregiverDep_1, &S::fld_caregive_last_name_1, &S::fld_caregive_first_name_1,
         &S::fld_caregive_addr_1, &S::fld_caregive_birthdate_1, &S::fld_caregive_relationship_1,
         &S::fld_caregive_netincome_1, &S::fld_caregive_infirmity_1, &S::fld_caregive_bInfirm_1, true},
        {&S::fld_idxCaregiverDep_2, &S::fld_caregive_last_name_2, &S::fld_caregive_first_name_2,
         &S::fld_caregive_addr_2, &S::fld_caregive_birthdate_2, &S::fld_caregive_relationship_2,
         &S::fld_caregive_netincome_2, &S::fld_caregive_infirmity_2, &S::fld_caregive_bInfirm_2, true},
        {&S::fld_idxCaregiverDep_3, &S::fld_caregive_last_name_3, &S::fld_caregive_first_name_3,
         &S::fld_caregive_addr_3, &S::fld_caregive_birthdate_3, &S::fld_caregive_relationship_3,
         &S::fld_caregive_netincome_3, &S::fld_caregive_infirmity_3, &S::fld_caregive_bInfirm_3, true},
        {&S::fld_idxCaregiverDep_4, &S::fld_caregive_last_name_4, &S::fld_caregive_first_name_4,
         &S::fld_caregive_addr_4, &S::fld_caregive_birthdate_4, &S::fld_caregive_relationship_4,
         &S::fld_caregive_netincome_4, &S::fld_caregive_infirmity_4, &S::fld_caregive_bInfirm_4, true},
    }};
    return slots;
}

const std::array<Sch5InfirmSlot, 3> &Sch5InfirmSlots() {
    static const std::array<Sch5InfirmSlot, 3> slots = {{
        {&S::fld_idxInfirmDep1, &S::fld_InfirmDep_netincome_1, &S::fld_InfirmDep_overwrite_1,
         &S::fld_InfirmDep_claim_1},
        {&S::fld_idxInfirmDep2, &S::fld_InfirmDep_netincome_2, &S::fld_InfirmDep_overwrite_2,
         &S::fld_InfirmDep_claim_2},
        {&S::fld_idxInfirmDep3, &S::fld_InfirmDep_netincome_3, &S::fld_InfirmDep_overwrite_3,
         &S::fld_InfirmDep_claim_3},
    }};
    return slots;
}

const std::array<Sch5CaregiverSlot, 4> &Sch5CaregiverSlots() {
    static const std::array<Sch5CaregiverSlot, 4> slots = {{
        {&S::fld_idxCaregiverDep_1, &S::fld_bF315FamCaregiverAmt_1, &S::fld_caregive_FCA_print_1,
         &S::fld_caregive_after_FCA_print_1, &S::fld_caregive_netincome_1, &S::fld_caregive_line5_print_1,
         &S::fld_caregive_line6_print_1, &S::fld_caregive_overwrite_1, &S::fld_caregive_claim_1},
        {&S::fld_idxCaregiverDep_2, &S::fld_bF315FamCaregiverAmt_2, &S::fld_caregive_FCA_print_2,
         &S::fld_caregive_after_FCA_print_2, &S::fld_caregive_netincome_2, &S::fld_caregive_line5_print_2,
         &S::fld_caregive_line6_print_2, &S::fld_caregive_overwrite_2, &S::fld_caregive_claim_2},
        {&S::fld_idxCaregiverDep_3, &S::fld_bF315FamCaregiverAmt_3, &S::fld_caregive_FCA_print_3,
         &S::fld_caregive_after_FCA_print_3, &S::fld_caregive_netincome_3, &S::fld_caregive_line5_print_3,
         &S::fld_caregive_line6_print_3, &S::fld_caregive_overwrite_3, &S::fld_caregive_claim_3},
        {&S::fld_idxCaregiverDep_4, &S::fld_bF315FamCaregiverAmt_4, &S::fld_caregive_FCA_print_4,
         &S::fld_caregive_after_FCA_print_4, &S::fld_caregive_netincome_4, &S::fld_caregive_line5_print_4,
         &S::fld_caregive_line6_print_4, &S::fld_caregive_overwrite_4, &S::fld_caregive_claim_4},
    }};
    return slots;
}

const std::array<Sch5MedDepRow, 8> &Sch5MedDepRows() {
    static const std::array<Sch5MedDepRow, 8> rows = {{
        {&S::fld_meddep_lineclaimed_1, &S::fld_meddep_lastname_1, &S::fld_meddep_firstname_1,
         &S::fld_meddep_addr_1, &S::fld_meddep_birthdate_1, &S::fld_meddep_relationship_1,
         &S::fld_meddep_netincome_1, &S::fld_meddep_infirmnature_1, &S::fld_medep_expense_1,
         &S::fld_medep_claim_1},
        {&S::fld_meddep_lineclaimed_2, &S::fld_meddep_lastname_2, &S::fld_meddep_firstname_2,
         &S::fld_meddep_addr_2, &S::fld_meddep_birthdate_2, &S::fld_meddep_relationship_2,
         &S::fld_meddep_netincome_2, &S::fld_meddep_infirmnature_2, &S::fld_medep_expense_2,
         &S::fld_medep_claim_2},
        {&S::fld_meddep_lineclaimed_3, &S::fld_meddep_lastname_3, &S::fld_meddep_firstname_3,
         &S::fld_meddep_addr_3, &S::fld_meddep_birthdate_3, &S::fld_meddep_relationship_3,
         &S::fld_meddep_netincome_3, &S::fld_meddep_infirmnature_3, &S::fld_medep_expense_3,
         &S::fld_medep_claim_3},
        {&S::fld_meddep_lineclaimed_4, &S::fld_meddep_lastname_4, &S::fld_meddep_firstname_4,
         &S::fld_meddep_addr_4, &S::fld_meddep_birthdate_4, &S::fld_meddep_relationship_4,
         &S::fld_meddep_netincome_4, &S::fld_meddep_infirmnature_4, &S::fld_medep_expense_4,
         &S::fld_medep_claim_4},
        {&S::fld_meddep_lineclaimed_5, &S::fld_meddep_lastname_5, &S::fld_meddep_firstname_5,
         &S::fld_meddep_addr_5, &S::fld_meddep_birthdate_5, &S::fld_meddep_relationship_5,
         &S::fld_meddep_netincome_5, &S::fld_meddep_infirmnature_5, &S::fld_medep_expense_5,
         &S::fld_medep_claim_5},
        {&S::fld_meddep_lineclaimed_6, &S::fld_meddep_lastname_6, &S::fld_meddep_firstname_6,
         &S::fld_meddep_addr_6, &S::fld_meddep_birthdate_6, &S::fld_meddep_relationship_6,
         &S::fld_meddep_netincome_6, &S::fld_meddep_infirmnature_6, &S::fld_medep_expense_6,
         &S::fld_medep_claim_6},
        {&S::fld_meddep_lineclaimed_7, &S::fld_meddep_lastname_7, &S::fld_meddep_firstname_7,
         &S::fld_meddep_addr_7, &S::fld_meddep_birthdate_7, &S::fld_meddep_relationship_7,
         &S::fld_meddep_netincome_7, &S::fld_meddep_infirmnature_7, &S::fld_medep_expense_7,
         &S::fld_medep_claim_7},
        {&S::fld_meddep_lineclaimed_8, &S::fld_meddep_lastname_8, &S::fld_meddep_firstname_8,
         &S::fld_meddep_addr_8, &S::fld_meddep_birthdate_8, &S::fld_meddep_relationship_8,
         &S::fld_meddep_netincome_8, &S::fld_meddep_infirmnature_8, &S::fld_medep_expense_8,
         &S::fld_medep_claim_8},
    }};
    return rows;
}
