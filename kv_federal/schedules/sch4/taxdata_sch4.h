// Schedule 4: investment income and carrying charges. Adds up the taxable amounts of dividends
// (lines 180 and 120), interest and other investment income (line 121) and carrying charges and
// interest expenses (line 221), with the worksheet totals behind three of their rows.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_Sch4 : public CTaxData_Form {
public:
    TaxData_Sch4();
    TaxData_Sch4(const TaxData_Sch4 &other);
    ~TaxData_Sch4() override;
    // The form base, every field (those of older layouts included) and the plain members.
    TaxData_Sch4 &operator=(const TaxData_Sch4 &other);

    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // The whole schedule; returns 0.
    int Calculate01();
    // Worksheet totals; each returns 0.
    int CalculateLine121Interest2ByWorkSheet();
    int CalculateForeignSourceByWorkSheet();
    int CalculateLine221CarryingChargeByWorkSheet();

#define SCH4_FIELD(cls, key, args) cls key;
#include "kv_federal/schedules/sch4/taxdata_sch4_fields.inc"
#undef SCH4_FIELD

    // Interest from the host's slips, added to the worksheet part of the same kind when the
    // interest codes are filed; not saved.
    double m_dInterest9909 = 0.0;
    double m_dInterest9910 = 0.0;
    double m_dInterest9911 = 0.0;
    double m_dInterest9912 = 0.0;
    double m_dInterest9911Extra = 0.0;

private:
    void RegisterFields();
};
