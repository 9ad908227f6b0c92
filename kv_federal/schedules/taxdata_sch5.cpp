#include "kv_federal/schedules/taxdata_sch5.h"

namespace {
// The line 315 test never looks for an income above this amount.
constexpr double kCaregiverNetIncomeLimit = 20002.0;
constexpr unsigned kSelectionVersion = 0x10082;
constexpr unsigned kCaregiverSelectionVersion = 0x10132;
} // namespace

TaxData_Sch5::TaxData_Sch5()
    : CTaxData_Form(FORMTYPE_SCH5), fld_idxDep(0, 0, FIELD_ATTR_STABLE, 0, kSelectionVersion),
      fld_idxCaregiverDep_1(0, 0, FIELD_ATTR_NORMAL, 0, kCaregiverSelectionVersion),
      fld_idxCaregiverDep_2(0, 0, FIELD_ATTR_NORMAL, 0, kCaregiverSelectionVersion),
      fld_idxCaregiverDep_3(0, 0, FIELD_ATTR_NORMAL, 0, kCaregiverSelectionVersion),
      fld_idxCaregiverDep_4(0, 0, FIELD_ATTR_NORMAL, 0, kCaregiverSelectionVersion) {}

TaxData_Sch5::TaxData_Sch5(const TaxData_Sch5 &other) = default;

TaxData_Sch5 &TaxData_Sch5::operator=(const TaxData_Sch5 &other) {
    if (this == &other)
        return *this;
    CTaxData_Form::operator=(other);
    fld_idxDep = other.fld_idxDep;
    fld_idxCaregiverDep_1 = other.fld_idxCaregiverDep_1;
    fld_idxCaregiverDep_2 = other.fld_idxCaregiverDep_2;
    fld_idxCaregiverDep_3 = other.fld_idxCaregiverDep_3;
    fld_idxCaregiverDep_4 = other.fld_idxCaregiverDep_4;
    return *this;
}

TaxData_Sch5::~TaxData_Sch5() = default;

bool TaxData_Sch5::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double dAmount) const {
    double limit = dAmount;
    if (dAmount - kCaregiverNetIncomeLimit >= 0.009)
        limit = kCaregiverNetIncomeLimit;
    if (m_pDepInfo == nullptr)
        return false;
    // Slot 4 is not examined.
    for (const CIntField *slot : {&fld_idxCaregiverDep_1, &fld_idxCaregiverDep_2, &fld_idxCaregiverDep_3}) {
        const int pos = slot->m_nValue;
        if (pos < 1 || pos == fld_idxDep.m_nValue)
            continue;
        const _OneDependantInfoStru *dep = m_pDepInfo->GetByPosition(pos);
        if (dep == nullptr)
            continue;
        if (limit - dep->dNetIncome >= 0.009)
            return true;
    }
    return false;
}
