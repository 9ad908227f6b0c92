// Form RC269: contributions to a foreign employer-sponsored pension plan or a foreign social
// security arrangement other than a United States one. Part A works out the social security
// contributions that qualify for the credit (5120), Part B the deduction (B6, to the line-207
// worksheet of the return), and the pension adjustment (5123, to line 206). It files 5118 to 5123.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_RC269 final : public CTaxData_Form {
public:
    CTaxData_RC269();
    // The copy and the assignment copy the form base and every field.
    CTaxData_RC269(const CTaxData_RC269 &other) = default;
    ~CTaxData_RC269() override;
    CTaxData_RC269 &operator=(const CTaxData_RC269 &other) = default;
    using CTaxData_Form::operator=;

    int Calculate();
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/rc/rc269/taxdata_rc269_fields.def"

private:
    void RegisterFields();
};
