// Form T2222: the northern residents deductions. The residency deduction for the days lived in a
// prescribed northern zone (A) or intermediate zone (B), limited to 20 % of net income, and the
// travel deduction for up to 20 trips; line 21 (fld_Total_Deduction) is the deduction of line 255.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_T2222 final : public CTaxData_Form {
public:
    CTaxData_T2222();
    // The copy and the assignment copy the form base and every field.
    CTaxData_T2222(const CTaxData_T2222 &other) = default;
    ~CTaxData_T2222() override;
    CTaxData_T2222 &operator=(const CTaxData_T2222 &other) = default;

    // Messages 62726, 62596 and 62597.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // Lines 6749, 6757, 6752, 6759, 6754 and 6756.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;
    // The day caps, both zones, the trips and the total; returns 0.
    int Calculate01();

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/deductions/t2222/taxdata_t2222_fields.def"

private:
    void RegisterFields();
};
