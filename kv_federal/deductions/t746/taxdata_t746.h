// Form T746: the deduction for a refund of unused RRSP contributions. Line 4 is the unused
// contributions of one year, line 10 what was withdrawn as a refund of them, and line 11, the
// lesser of the two, the deduction of line 232.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_T746 final : public CTaxData_Form {
public:
    CTaxData_T746();
    // The copy and the assignment copy the form base and every field.
    CTaxData_T746(const CTaxData_T746 &other) = default;
    ~CTaxData_T746() override;
    CTaxData_T746 &operator=(const CTaxData_T746 &other) = default;

    // Files nothing: the deduction reaches the return through line 232.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;
    // Lines 4, 10 and 11; returns 0.
    int Calculate01();

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/deductions/t746/taxdata_t746_fields.def"

private:
    void RegisterFields();
};
