// Form RC267: contributions to a United States retirement plan by a person employed in Canada.
// It works out the deduction (line 5124, to the line-207 worksheet of the return) and the
// prescribed amount (line 5123, to line 206), and files them with the resident compensation 5122.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_RC267 final : public CTaxData_Form {
public:
    CTaxData_RC267();
    // The copy and the assignment copy the form base and every field.
    CTaxData_RC267(const CTaxData_RC267 &other) = default;
    ~CTaxData_RC267() override;
    CTaxData_RC267 &operator=(const CTaxData_RC267 &other) = default;
    using CTaxData_Form::operator=;

    int Calculate();
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/rc/rc267/taxdata_rc267_fields.def"

private:
    void RegisterFields();
};
