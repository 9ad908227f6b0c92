// Form RC383: tax-exempt earned income and the PRPP contributions made from it, with the part
// designated as repayments under the HBP and the LLP. It adds three pairs of lines, checks the
// repayments against the contributions, and files 5875, 5881, 5882, 5883 and 5897.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_RC383 final : public CTaxData_Form {
public:
    TaxData_RC383();
    // The copy and the assignment copy the form base and every field.
    TaxData_RC383(const TaxData_RC383 &other) = default;
    ~TaxData_RC383() override;
    TaxData_RC383 &operator=(const TaxData_RC383 &other) = default;
    using CTaxData_Form::operator=;

    int Calculate01();
    // The designated repayments (line 9) may not exceed the contributions (line 5882).
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/rc/rc383/taxdata_rc383_fields.def"

private:
    void RegisterFields();
};
