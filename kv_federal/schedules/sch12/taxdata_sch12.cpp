// Schedule 12: construction, copy and calculation.
#include "kv_federal/schedules/sch12/taxdata_sch12.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/schedules/common/amount_limits.h"

namespace {
using schedule_amounts::CapAt;
using schedule_amounts::FloorAtZero;
constexpr int kNameLength = 80;
constexpr int kGSTNumberLength = 20;
constexpr int kDescriptionLength = 80;
constexpr unsigned kVersionEntries17To32 = 0x10186;
} // namespace

// Entries 1 to 16 use the short constructors; entries 17 to 32 exist from version 0x10186.
#define SCH12_ENTRY_SHORT(k)                                                                                \
    fld_SaleDate_##k(FIELD_ATTR_NORMAL), fld_ContractorName_##k("", kNameLength),                           \
        fld_ContractorGSTNum_##k("", kGSTNumberLength), fld_Description_##k("", kDescriptionLength),         \
        fld_Amount_##k(0.0, 0),
#define SCH12_ENTRY_LONG(k)                                                                                 \
    fld_SaleDate_##k(ZeroDate(), false, FIELD_ATTR_NORMAL, 0, kVersionEntries17To32),                        \
        fld_ContractorName_##k(0, "", kNameLength, kVersionEntries17To32),                                  \
        fld_ContractorGSTNum_##k(0, "", kGSTNumberLength, kVersionEntries17To32),                           \
        fld_Description_##k(0, "", kDescriptionLength, kVersionEntries17To32),                              \
        fld_Amount_##k(0.0, 0, false, kVersionEntries17To32, FIELD_ATTR_NORMAL),
#define SCH12_TOTAL(key) key(0.0, 0),
CTaxData_Schedule_12::CTaxData_Schedule_12()
    : CTaxData_Form(FORMTYPE_SCH12),
#include "kv_federal/schedules/sch12/taxdata_sch12_fields.inc"
      m_entries{} {
    RegisterFields();
    BuildEntryTable();
    // An assignment through the form base copies the base part only; the schedule's own
    // assignment copies the entries and totals.
    CopyBasePartOnlyOnBaseAssignment();
}
#undef SCH12_ENTRY_SHORT
#undef SCH12_ENTRY_LONG
#undef SCH12_TOTAL

#define SCH12_ENTRY_COPY(k)                                                                                 \
    fld_SaleDate_##k(other.fld_SaleDate_##k), fld_ContractorName_##k(other.fld_ContractorName_##k),          \
        fld_ContractorGSTNum_##k(other.fld_ContractorGSTNum_##k),                                           \
        fld_Description_##k(other.fld_Description_##k), fld_Amount_##k(other.fld_Amount_##k),
#define SCH12_ENTRY_SHORT(k) SCH12_ENTRY_COPY(k)
#define SCH12_ENTRY_LONG(k) SCH12_ENTRY_COPY(k)
#define SCH12_TOTAL(key) key(other.key),
CTaxData_Schedule_12::CTaxData_Schedule_12(const CTaxData_Schedule_12 &other)
    : CTaxData_Form(other),
#include "kv_federal/schedules/sch12/taxdata_sch12_fields.inc"
      m_entries{} {
    // The base copy leaves the field list empty: the copy lists its own fields.
    RegisterFields();
    BuildEntryTable();
}
#undef SCH12_ENTRY_SHORT
#undef SCH12_ENTRY_LONG
#undef SCH12_TOTAL
#undef SCH12_ENTRY_COPY

CTaxData_Schedule_12::~CTaxData_Schedule_12() = default;

#define SCH12_ENTRY_REGISTER(k)                                                                             \
    RegisterField(fld_SaleDate_##k, "fld_SaleDate_" #k);                                                    \
    RegisterField(fld_ContractorName_##k, "fld_ContractorName_" #k);                                        \
    RegisterField(fld_ContractorGSTNum_##k, "fld_ContractorGSTNum_" #k);                                    \
    RegisterField(fld_Description_##k, "fld_Description_" #k);                                              \
    RegisterField(fld_Amount_##k, "fld_Amount_" #k);
#define SCH12_ENTRY_SHORT(k) SCH12_ENTRY_REGISTER(k)
#define SCH12_ENTRY_LONG(k) SCH12_ENTRY_REGISTER(k)
#define SCH12_TOTAL(key) RegisterField(key, #key);
void CTaxData_Schedule_12::RegisterFields() {
#include "kv_federal/schedules/sch12/taxdata_sch12_fields.inc"
}
#undef SCH12_ENTRY_REGISTER
#undef SCH12_ENTRY_SHORT
#undef SCH12_ENTRY_LONG
#undef SCH12_TOTAL

#define SCH12_ENTRY_ROW(k)                                                                                  \
    m_entries[(k)-1] = Entry{&fld_SaleDate_##k, &fld_ContractorName_##k, &fld_ContractorGSTNum_##k,           \
                             &fld_Description_##k, &fld_Amount_##k};
#define SCH12_ENTRY_SHORT(k) SCH12_ENTRY_ROW(k)
#define SCH12_ENTRY_LONG(k) SCH12_ENTRY_ROW(k)
#define SCH12_TOTAL(key)
void CTaxData_Schedule_12::BuildEntryTable() {
#include "kv_federal/schedules/sch12/taxdata_sch12_fields.inc"
}
#undef SCH12_ENTRY_ROW
#undef SCH12_ENTRY_SHORT
#undef SCH12_ENTRY_LONG
#undef SCH12_TOTAL

#define SCH12_ENTRY_ASSIGN(k)                                                                               \
    fld_SaleDate_##k = other.fld_SaleDate_##k;                                                              \
    fld_ContractorName_##k = other.fld_ContractorName_##k;                                                  \
    fld_ContractorGSTNum_##k = other.fld_ContractorGSTNum_##k;                                              \
    fld_Description_##k = other.fld_Description_##k;                                                        \
    fld_Amount_##k = other.fld_Amount_##k;
#define SCH12_ENTRY_SHORT(k) SCH12_ENTRY_ASSIGN(k)
#define SCH12_ENTRY_LONG(k) SCH12_ENTRY_ASSIGN(k)
#define SCH12_TOTAL(key) key = other.key;
CTaxData_Schedule_12 &CTaxData_Schedule_12::operator=(CTaxData_Schedule_12 &other) {
    if (this == &other)
        return *this;
    CTaxData_Form::operator=(other);
#include "kv_federal/schedules/sch12/taxdata_sch12_fields.inc"
    return *this;
}
#undef SCH12_ENTRY_ASSIGN
#undef SCH12_ENTRY_SHORT
#undef SCH12_ENTRY_LONG
#undef SCH12_TOTAL

CDateField *CTaxData_Schedule_12::SaleDate(int k) {
    return k >= 1 && k <= kEntryCount ? m_entries[k - 1].date : nullptr;
}
CStringField *CTaxData_Schedule_12::ContractorName(int k) {
    return k >= 1 && k <= kEntryCount ? m_entries[k - 1].name : nullptr;
}
CStringField *CTaxData_Schedule_12::ContractorGSTNum(int k) {
    return k >= 1 && k <= kEntryCount ? m_entries[k - 1].gst : nullptr;
}
CStringField *CTaxData_Schedule_12::Description(int k) {
    return k >= 1 && k <= kEntryCount ? m_entries[k - 1].description : nullptr;
}
CFloatField *CTaxData_Schedule_12::Amount(int k) {
    return k >= 1 && k <= kEntryCount ? m_entries[k - 1].amount : nullptr;
}

int CTaxData_Schedule_12::Calculate() {
    double total = 0.0;
    for (int k = kEntryCount; k >= 1; --k)
        total += m_entries[k - 1].amount->m_dValue;
    fld_totalexp = total;
    fld_b4_baseamt = fld_totalexp.m_dValue - fld_expbusiness.m_dValue;
    CapAt(fld_b4_baseamt, kExpenseCap);
    fld_baseamt = kBaseAmount;
    fld_after_baseamt = fld_b4_baseamt.m_dValue - kBaseAmount;
    FloorAtZero(fld_after_baseamt);
    fld_credit = fld_after_baseamt.m_dValue - fld_other_claim.m_dValue;
    FloorAtZero(fld_credit);
    return 0;
}

LONG CTaxData_Schedule_12::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    (void)messages;
    return ValidateFiledAmounts(*this, messages);
}

void CTaxData_Schedule_12::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    (void)byUnused;
    (void)param;
}
