// Form T2205: the amounts from a spousal or common-law partner RRSP (Part 1) or RRIF (Part 2) to
// include in income. Lines 8 and 19 are the spouse's income, lines 9 and 20 the taxpayer's.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_T2205 final : public CTaxData_Form {
public:
    CTaxData_T2205();
    // The copy and the assignment copy the form base and every field.
    CTaxData_T2205(const CTaxData_T2205 &other) = default;
    ~CTaxData_T2205() override;
    CTaxData_T2205 &operator=(const CTaxData_T2205 &other) = default;

    // No check and no filing line of its own.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;
    // Both parts; returns 0.
    int Calculate01();
    // The form has no worksheets of its own: each returns 0 and changes nothing.
    int CalculateContributionByWorkSheet();
    int CalculateEarningByWorkSheet();

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/deductions/t2205/taxdata_t2205_fields.def"

private:
    void RegisterFields();
};
