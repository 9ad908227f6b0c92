// Form T1A: request for loss carryback. Holds the losses of the year in five areas (non-capital,
// farming or fishing, net capital, listed personal property, restricted farm) and the parts of
// each that the user applies to the three earlier tax years; works out the subtotals and the
// balances left for carryforward, keeps the net capital loss applied within the year's loss, and
// files the fifteen amounts applied.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_T1A final : public CTaxData_Form {
public:
    CTaxData_T1A();
    CTaxData_T1A(const CTaxData_T1A &other) = default;
    ~CTaxData_T1A() override;
    CTaxData_T1A &operator=(CTaxData_T1A &other) = default;

    // The subtotals and balances of the five areas, with the net capital loss applied held
    // within line K. Returns 0.
    int Calculate01();
    // Reports the applied amounts that cannot be filed as they stand (see ValidateFiledAmounts).
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // The fifteen amounts applied to 2011, 2012 and 2013, in whole dollars.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/credits/t1a/taxdata_t1a_fields.def"

private:
    void RegisterFields();
};
