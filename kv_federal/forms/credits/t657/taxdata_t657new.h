// Form T657: calculation of the capital gains deduction for 2014. Part 1 works out the annual
// gains limit, part 2 the cumulative gains limit, parts 3a, 3b and 3c the deduction still
// available under the three lifetime maximums, with chart 2 (the deductions of earlier years);
// the claim is the least of these limits and goes to line 254 of the return.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_T657New final : public CTaxData_Form {
public:
    TaxData_T657New();
    TaxData_T657New(const TaxData_T657New &other) = default;
    ~TaxData_T657New() override;
    TaxData_T657New &operator=(TaxData_T657New &other) = default;

    // Chart 2, parts 1 to 3c and the claim, in one call. Returns 0.
    int Calculate01();
    // The form checks nothing: adds no message and returns 0.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // The form files nothing.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/credits/t657/taxdata_t657new_fields.def"

private:
    void RegisterFields();
};
