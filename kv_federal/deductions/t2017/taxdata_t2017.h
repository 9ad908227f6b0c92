// Form T2017: the reserves on dispositions of capital property. For each kind of property the
// 2013 reserve less the 2014 reserve; line 6706, the total with the reserve of Part 2, goes to
// line 192 of Schedule 3.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_T2017New final : public CTaxData_Form {
public:
    TaxData_T2017New();
    // The copy and the assignment copy the form base and every field.
    TaxData_T2017New(const TaxData_T2017New &other) = default;
    ~TaxData_T2017New() override;
    TaxData_T2017New &operator=(const TaxData_T2017New &other) = default;

    // Message 62004 when line 6694 exceeds line 6684 or line 6695 exceeds line 6685.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // The sixteen reserve lines.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;
    // Lines A to I and 6706; returns 0.
    int Calculate01();

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/deductions/t2017/taxdata_t2017_fields.def"

private:
    void RegisterFields();
};
