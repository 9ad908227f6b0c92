// Schedule 10: a capped amount reduced by a share of an excess. Line 1 is 25 % of a base amount,
// line 2 that limited to 507; line 7 is 5 % of the amount by which line 5 (the sum of two parts)
// exceeds line 6; line 8, line 2 less line 7, is never below 0. The host copies the inputs in,
// calculates and takes the results over; the form has no page, no checks and no filing lines.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class CTaxData_Schedule_10 : public CTaxData_Form {
public:
    CTaxData_Schedule_10();
    CTaxData_Schedule_10(const CTaxData_Schedule_10 &other);
    // The form base and all ten fields, the unsaved inputs included.
    CTaxData_Schedule_10 &operator=(const CTaxData_Schedule_10 &other);
    ~CTaxData_Schedule_10() override;

    // Lines 1 to 8; returns 0.
    int Calculate01();
    // The schedule files no lines: touches neither stream, map nor counter.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // In declaration order. m_fldLine1Base, m_fldLine3 and m_fldLine4 are inputs the host sets
    // before each calculation; they are not registered and not saved. fld_6 is an input too, but
    // saved.
#define SCH10_FIELDS(X)                                                                                      \
    X(m_fldLine1Base)                                                                                        \
    X(fld_1) X(fld_2) X(m_fldLine3) X(m_fldLine4) X(fld_5) X(fld_6) X(fld_7_a) X(fld_7) X(fld_8)
#define SCH10_DECLARE(name) CFloatField name;
    SCH10_FIELDS(SCH10_DECLARE)
#undef SCH10_DECLARE

private:
    // Registers the seven saved fields in return-file order.
    void RegisterFields();
};
