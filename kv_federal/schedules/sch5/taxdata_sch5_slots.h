// Schedule 5 inside the library: the fields of each dependant slot and medical-dependant row as
// member pointers, so that the copy, the calculation, the checks and the page walk the slots in
// one loop instead of one block per slot.
#pragma once

#include "kv_federal/schedules/sch5/taxdata_sch5.h"

#include <array>

// One line's dependant copy: line 305, line 306 slots 1 to 3, line 315 slots 1 to 4, in that order.
struct Sch5CopySlot {
    CIntField TaxData_Sch5::*idx;
    CStringField TaxData_Sch5::*lastName;
    CStringField TaxData_Sch5::*firstName;
    CStringField TaxData_Sch5::*addr;
    CDateField TaxData_Sch5::*birthDate;
    CStringField TaxData_Sch5::*relationship;
    CFloatField TaxData_Sch5::*netIncome;
    CStringField TaxData_Sch5::*infirmity;
    CBoolField TaxData_Sch5::*bInfirm; // null for line 306
    bool clearInfirmWhenEmpty;         // line 315 only
};
constexpr int kSch5CopySlots = 8;
const std::array<Sch5CopySlot, kSch5CopySlots> &Sch5CopySlots();

struct Sch5InfirmSlot {
    CIntField TaxData_Sch5::*idx;
    CFloatField TaxData_Sch5::*netIncome;
    CBoolField TaxData_Sch5::*overwrite;
    CFloatField TaxData_Sch5::*claim;
};
const std::array<Sch5InfirmSlot, 3> &Sch5InfirmSlots();

struct Sch5CaregiverSlot {
    CIntField TaxData_Sch5::*idx;
    CBoolField TaxData_Sch5::*famCaregiver;
    CFloatField TaxData_Sch5::*fcaPrint;
    CFloatField TaxData_Sch5::*afterFcaPrint;
    CFloatField TaxData_Sch5::*netIncome;
    CFloatField TaxData_Sch5::*line5Print;
    CFloatField TaxData_Sch5::*line6Print;
    CBoolField TaxData_Sch5::*overwrite;
    CFloatField TaxData_Sch5::*claim;
};
const std::array<Sch5CaregiverSlot, 4> &Sch5CaregiverSlots();

struct Sch5MedDepRow {
    CStringField TaxData_Sch5::*lineClaimed;
    CStringField TaxData_Sch5::*lastName;
    CStringField TaxData_Sch5::*firstName;
    CStringField TaxData_Sch5::*addr;
    CDateField TaxData_Sch5::*birthDate;
    CStringField TaxData_Sch5::*relationship;
    CFloatField TaxData_Sch5::*netIncome;
    CStringField TaxData_Sch5::*infirmNature;
    CFloatField TaxData_Sch5::*expense;
    CFloatField TaxData_Sch5::*claim;
};
const std::array<Sch5MedDepRow, 8> &Sch5MedDepRows();
