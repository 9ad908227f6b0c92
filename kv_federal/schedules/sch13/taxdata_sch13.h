// Schedule 13: employment insurance premiums on self-employment and other eligible earnings.
// The insurable amount is the lesser of the eligible earnings (line 4) and what remains of the
// maximum insurable earnings after the earnings already insured (line 7); the premium (line 10)
// is a fixed rate of it.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_Sch13 : public CTaxData_Form {
public:
    TaxData_Sch13();
    TaxData_Sch13(const TaxData_Sch13 &other);
    ~TaxData_Sch13() override;
    // The form base, every field and the host's self-employment income.
    TaxData_Sch13 &operator=(TaxData_Sch13 &other);

    // Nothing to report: returns 0 and leaves the list as it is.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    int Calculate();

    // Fields in return-file order.
#define SCH13_FIELD(cls, key, args) cls key;
#include "kv_federal/schedules/sch13/taxdata_sch13_fields.inc"
#undef SCH13_FIELD

    // Set by the host: the total self-employment income line 1 starts from; not saved.
    double m_dTotalSelfEmploymentIncome = 0.0;

private:
    void RegisterFields();
};
