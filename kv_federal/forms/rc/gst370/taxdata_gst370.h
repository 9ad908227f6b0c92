// Form GST370: the employee and partner GST/HST rebate. Five expense charts (GST, and HST at 12,
// 13, 14 and 15 %) give the eligible expenses and CCA; the rebate area turns them, with the
// expenses brought into a participating province, into the rebate of line 25 (fld_457), which
// the host carries to line 457 of the return.
#pragma once

#include "kv_control/field_table.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_GST370 final : public CTaxData_Form {
public:
    CTaxData_GST370();
    // The copy and the assignment copy the form base and every field.
    CTaxData_GST370(const CTaxData_GST370 &other) = default;
    ~CTaxData_GST370() override;
    CTaxData_GST370 &operator=(const CTaxData_GST370 &other) = default;
    using CTaxData_Form::operator=;

    // Reports nothing: every amount the charts can hold gives a rebate.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // The three totals of eligible expenses: 6485, 6487 and 6486, in whole dollars.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // The charts, then the rebate area, then line 25.
    int Calculate01();

    // Fields in return-file order.
#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/forms/rc/gst370/taxdata_gst370_fields.def"

private:
    void RegisterFields();
};
