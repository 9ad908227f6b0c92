// Form T2091(IND): designation of a property as a principal residence and the capital gain on its
// disposition. Part 1 works out the gain and its exempt part from the years designated and owned;
// part 2, when it applies, splits the gain at the end of 1981; part 3 takes the total gain and
// part 4 the gain less the reduction from the capital gains election, for line 158 of Schedule 3.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_T2091 final : public CTaxData_Form {
public:
    TaxData_T2091();
    TaxData_T2091(const TaxData_T2091 &other) = default;
    ~TaxData_T2091() override;
    TaxData_T2091 &operator=(TaxData_T2091 &other) = default;

    // Parts 1 to 4. Returns 0.
    int Calculate01();
    // The form checks nothing: adds no message and returns 0.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // The form files nothing.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/credits/t2091/taxdata_t2091_fields.def"

private:
    void RegisterFields();
};
