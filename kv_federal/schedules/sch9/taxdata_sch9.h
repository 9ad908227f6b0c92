// Schedule 9: donations and gifts. From the donations entered, the net income the host copies in
// and the gifts of property worked out on their worksheets, it computes the donation limit, the
// allowable donations (line 340), the credit for line 349 of Schedule 1 (fld_9) with the
// first-time donor's super credit, and the unused donations carried to next year.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class TaxData_Sch9 : public CTaxData_Form {
public:
    TaxData_Sch9();
    TaxData_Sch9(const TaxData_Sch9 &other);
    ~TaxData_Sch9() override;
    // The form base, every field and the host's donation.
    TaxData_Sch9 &operator=(TaxData_Sch9 &other);

    // The schedule is carried into next year when it has unused donations (0.009 or more).
    bool ShouldBeImported() const override;
    // The same; both arguments are ignored.
    bool ShouldBeImported(unsigned char byUnused, ENUMTYPE_PROVINCE eProvUnused) const;
    // The base's year change; unless bClearAll, the unused donations open next year's amount.
    bool ChangeToNewYearData(bool bClearAll) override;
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;

    // The whole schedule.
    int Calculate01();
    // The line-1 worksheet and the total of line 5.
    int CalculateField1();
    // Gifts of depreciable property (line 337) and of capital property (line 339).
    int CalculateF337ByWorksheet();
    int CalculateF339ByWorksheet();

    // Fields in return-file order.
#define SCH9_FIELD(cls, key, args) cls key;
#include "kv_federal/schedules/sch9/taxdata_sch9_fields.inc"
#undef SCH9_FIELD

    // Set by the host; added into line 1; not saved.
    double m_dHostDonation = 0.0;

private:
    void RegisterFields();
};
