// The statement of commission income of the older layout: one object per statement, created by
// the host, which fills its inputs, saves and loads it through the form base and calls its
// calculation, check, filing writer and year change. The library has no page for it.
//
// The registered fields are listed once, in the field table taxdata_commission_fields.def (see
// kv_control/field_table.h): 385 fields in the order of the statement's record in the return
// file. Copies are member by member and forget nothing.
#pragma once

#include "afx/afx.h"
#include "kv_control/field_table.h"
#include "kv_control/fields.h"
#include "kv_control/taxdata_form.h"

struct NetfileGenObjParamStru;

class CTaxData_Commission final : public CTaxData_Form {
public:
    static constexpr int REGISTERED_FIELD_COUNT = 385;

    CTaxData_Commission();
    CTaxData_Commission(const CTaxData_Commission &other) = default;
    ~CTaxData_Commission() override = default;
    // Assigns a whole statement: the form base part, then every field's value, in order.
    CTaxData_Commission &operator=(const CTaxData_Commission &other) = default;
    using CTaxData_Form::operator=;

    // Always carried into next year's return.
    bool ShouldBeImported() const override { return true; }
    // Rolls the statement into next year as the form base does; with bClearAll false, each area A
    // row's UCC at the end of the year becomes next year's UCC at the start. Returns whether a
    // balance is carried so.
    bool ChangeToNewYearData(bool bClearAll) override;
    // Takes the spouse's copy of the same statement, keeping this statement's own percentage and
    // its first co-owner's name, address and percentage. Another class of form, null or this
    // statement itself: changes nothing. Returns 0.
    int SyncSharedData(CTaxData_Form *pOther) override;
    // The business name, blanks included, when it holds a character; else the form base's name.
    CString GetDisplayName() const override;
    // Checks the identification data, the fiscal period, the ownership percentages and the
    // co-owner rows, then the amounts that could not be filed. Appends one message per problem and
    // returns how many it appended; changes no field.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // Files the identification group to the text stream (when open), then the lines.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;
    // The statement's lines, in filing order, to both streams.
    void WriteNetfileFreeData(unsigned char byUnused, NetfileGenObjParamStru &param);

    // Computes every derived line: the vehicle charts, the CCA areas, income, cost of goods sold,
    // expenses, the own and co-owners' shares, business use of home and the T1139 lines. Bounded
    // inputs are written back. Returns 0.
    int Calculate01();
    // Gross commissions: the worksheet total. Returns 0.
    int CalculateCommissionFee();

#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/business/commission/taxdata_commission_fields.def"

private:
    // The class amount accumulator of the statement class (one array shared by its objects).
    void InitCACArray();
    void AddCACValue(bool bFirst, int nClass, double dAmount);
    void SortCACArray();
};
