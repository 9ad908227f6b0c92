// Schedule 12: home renovation expenses. Up to 32 expenses are listed; their total, less the part
// for rental or business use, is capped, reduced by the base amount and by what other eligible
// family members claim, giving the home renovation expenses amount (fld_credit).
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_control/year2014.h"
#include "kv_federal/core/netfile.h"

// The fields of expense entry k: date, supplier or contractor, GST/HST number, description and
// amount paid.
#define SCH12_ENTRY_MEMBERS(k)                                                                              \
    CDateField fld_SaleDate_##k;                                                                            \
    CStringField fld_ContractorName_##k;                                                                    \
    CStringField fld_ContractorGSTNum_##k;                                                                  \
    CStringField fld_Description_##k;                                                                       \
    CFloatField fld_Amount_##k;

class CTaxData_Schedule_12 : public CTaxData_Form {
public:
    static constexpr int kEntryCount = 32;
    static constexpr double kExpenseCap = year2014::HOME_RENOVATION_EXPENSE_CAP;
    static constexpr double kBaseAmount = year2014::HOME_RENOVATION_BASE_AMOUNT;

    CTaxData_Schedule_12();
    CTaxData_Schedule_12(const CTaxData_Schedule_12 &other);
    ~CTaxData_Schedule_12() override;
    // The form base, the 32 entries and the seven totals.
    CTaxData_Schedule_12 &operator=(CTaxData_Schedule_12 &other);

    // The schedule has no checks and files no lines.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // Lines 1, 3, 4, 5 and 7 from the entries and the typed lines 2 and 6.
    int Calculate();

    // The fields of entry k (1 to 32); nullptr outside that range.
    CDateField *SaleDate(int k);
    CStringField *ContractorName(int k);
    CStringField *ContractorGSTNum(int k);
    CStringField *Description(int k);
    CFloatField *Amount(int k);

#define SCH12_ENTRY_SHORT(k) SCH12_ENTRY_MEMBERS(k)
#define SCH12_ENTRY_LONG(k) SCH12_ENTRY_MEMBERS(k)
#define SCH12_TOTAL(key) CFloatField key;
#include "kv_federal/schedules/sch12/taxdata_sch12_fields.inc"
#undef SCH12_ENTRY_SHORT
#undef SCH12_ENTRY_LONG
#undef SCH12_TOTAL

private:
    struct Entry {
        CDateField *date;
        CStringField *name, *gst, *description;
        CFloatField *amount;
    };
    void RegisterFields();
    void BuildEntryTable();
    Entry m_entries[kEntryCount];
};
