// Schedule 13: construction, copy, calculation and filing.
#include "kv_federal/schedules/sch13/taxdata_sch13.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/schedules/common/amount_limits.h"

namespace {
using schedule_amounts::FloorAtZero;
constexpr double kMaxInsurableEarnings2014 = year2014::EI_MAX_INSURABLE_EARNINGS;
constexpr double kPremiumRate2014 = year2014::EI_SELF_EMPLOYED_PREMIUM_RATE;
} // namespace

#define SCH13_FIELD(cls, key, args) key args,
TaxData_Sch13::TaxData_Sch13()
    : CTaxData_Form(FORMTYPE_SCH13),
#include "kv_federal/schedules/sch13/taxdata_sch13_fields.inc"
      m_dTotalSelfEmploymentIncome(0.0) {
    RegisterFields();
}
#undef SCH13_FIELD

#define SCH13_FIELD(cls, key, args) key(other.key),
TaxData_Sch13::TaxData_Sch13(const TaxData_Sch13 &other)
    : CTaxData_Form(other),
#include "kv_federal/schedules/sch13/taxdata_sch13_fields.inc"
      m_dTotalSelfEmploymentIncome(other.m_dTotalSelfEmploymentIncome) {
    // The base copy leaves the field list empty: the copy lists its own fields.
    RegisterFields();
}
#undef SCH13_FIELD

TaxData_Sch13::~TaxData_Sch13() = default;

void TaxData_Sch13::RegisterFields() {
#define SCH13_FIELD(cls, key, args) RegisterField(key, #key);
#include "kv_federal/schedules/sch13/taxdata_sch13_fields.inc"
#undef SCH13_FIELD
}

TaxData_Sch13 &TaxData_Sch13::operator=(TaxData_Sch13 &other) {
    if (this == &other)
        return *this;
    CTaxData_Form::operator=(other);
#define SCH13_FIELD(cls, key, args) key = other.key;
#include "kv_federal/schedules/sch13/taxdata_sch13_fields.inc"
#undef SCH13_FIELD
    m_dTotalSelfEmploymentIncome = other.m_dTotalSelfEmploymentIncome;
    return *this;
}

int TaxData_Sch13::Calculate() {
    fld_1 = m_dTotalSelfEmploymentIncome - fld_5355.m_dValue;
    FloorAtZero(fld_1);
    fld_4 = fld_5494.m_dValue + fld_5493.m_dValue + fld_1.m_dValue;
    fld_5.m_dValue = kMaxInsurableEarnings2014;
    fld_7 = kMaxInsurableEarnings2014 - fld_5478.m_dValue;
    FloorAtZero(fld_7);
    fld_8.m_dValue = fld_4.m_dValue > fld_7.m_dValue ? fld_7.m_dValue : fld_4.m_dValue;
    fld_9.m_dValue = kPremiumRate2014;
    fld_10 = fld_8 * kPremiumRate2014;
    return 0;
}

LONG TaxData_Sch13::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    (void)messages;
    return ValidateFiledAmounts(*this, messages);
}

void TaxData_Sch13::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    (void)byUnused;
    CNetfileWriter w(param);
    w.Dollars(5355, fld_5355.m_dValue);
    w.Dollars(5493, fld_5493.m_dValue);
    w.Dollars(5494, fld_5494.m_dValue);
}
