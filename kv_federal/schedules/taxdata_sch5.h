// Schedule 5 (amounts for the spouse and dependants): the dependant selections and the
// net-income query that the provincial tax manager forwards to. The schedule's other lines, its
// calculation and its registered record are not part of this class yet: it registers no field.
#pragma once

#include "kv_control/taxdata_form.h"

class TaxData_Sch5 : public CTaxData_Form {
public:
    TaxData_Sch5();
    TaxData_Sch5(const TaxData_Sch5 &other);
    TaxData_Sch5 &operator=(const TaxData_Sch5 &other);
    ~TaxData_Sch5() override;

    // Whether a line 315 dependant (slots 1 to 3) other than the line 305 dependant has a net
    // income below the amount (at most 20002), by 0.009 or more. The net income is read from the
    // dependant list itself; a selection outside the list counts as none.
    bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double dAmount) const;

    // Selections: 1-based positions in the dependant list; below 1 means none.
    CIntField fld_idxDep;            // line 305
    CIntField fld_idxCaregiverDep_1; // line 315, slots 1 to 4
    CIntField fld_idxCaregiverDep_2;
    CIntField fld_idxCaregiverDep_3;
    CIntField fld_idxCaregiverDep_4;
};
