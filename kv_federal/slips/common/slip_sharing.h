// The sharing between spouses of the T3 and T5 slips, on their one ownership percentage.
#pragma once

#include "kv_control/amounts.h"
#include "kv_control/taxdata_form.h"

namespace slips {

// Whether the taxpayer claims less than the whole slip: a percentage below 100 by at least the
// tolerance (99.991 is shared, 99.992 is not).
inline bool ClaimsPartOfSlip(double percent) {
    // The small allowance absorbs the binary error of a percentage such as 99.991.
    return percent < 100.0 && 100.0 - percent >= amounts::ZERO_TOLERANCE - 1e-9;
}

// A percentage outside 0 to 100 is brought inside it.
inline void ClampPercent(CFloatField &percent) {
    amounts::FloorAtZero(percent);
    amounts::CapAt(percent, 100.0);
}

// Takes the spouse's copy of the same slip class whole with the class's own assignment (working
// shares included), then keeps the remembered percentage when the own-percentage box is set,
// else takes 100 minus the spouse's. The dependant list, host tag and coupled flag stay this
// slip's own. Another class, null or the slip itself: nothing changes. Returns 0.
template <class Slip> int SyncSharedSlip(Slip &self, CTaxData_Form *pOther) {
    auto *other = dynamic_cast<Slip *>(pOther);
    if (!other || other == &self)
        return 0;
    const double ownPercent = self.fld_percent.m_dValue;
    const bool coupled = self.m_bCoupled;
    self = *other;
    self.m_bCoupled = coupled;
    if (self.fld_bOverwritePercent.IsChecked())
        self.fld_percent = ownPercent;
    else
        self.fld_percent = 100.0 - other->fld_percent.m_dValue;
    return 0;
}

} // namespace slips
