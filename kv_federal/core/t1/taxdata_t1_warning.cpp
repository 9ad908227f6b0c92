// The T1 General's confirmations: facts that are allowed but unusual, each asked in a modal
// yes/continue dialog in a fixed order. The first answer that does not confirm ends the chain.
#include "kv_control/amounts.h"
#include "kv_control/t1yesno.h"
#include "kv_federal/core/t1/taxdata_t1.h"

#include <cmath>

namespace {

constexpr LONG kGoOn = 100;
constexpr LONG kStop = 0;

bool IsZeroAmount(const CFloatField &f) {
    return amounts::IsZeroAmount(f.m_dValue);
}

// Asks one question; true when the user confirmed it.
bool Confirmed(UINT nStringID) {
    CT1YesNoContinueDlg dlg(nStringID, 0, nullptr);
    return dlg.DoModal() == IDOK;
}

} // namespace

LONG CTaxData_T1::Warning() {
    if (fld_FirstName.IsEmptyIfRemoveBlank() && !Confirmed(62966))
        return kStop;

    if (IsImmigrant()) {
        if (!Confirmed(62545))
            return kStop;
        const bool bIncomeClaimed = !IsZeroAmount(fld_113) || !IsZeroAmount(fld_114) ||
                                    !IsZeroAmount(fld_115) || !IsZeroAmount(fld_119) ||
                                    !IsZeroAmount(fld_126) || !IsZeroAmount(fld_129);
        if (bIncomeClaimed && !Confirmed(62982))
            return kStop;
        if (IsZeroAmount(fld_5292) && !Confirmed(62021))
            return kStop;
        if (IsZeroAmount(fld_5293) && !Confirmed(62022))
            return kStop;
    }

    if (IsEmmigrant() && !Confirmed(62547))
        return kStop;

    if (CanClaimSpouse() && IsImmigrant()) {
        if (IsZeroAmount(fld_5263) && !Confirmed(62023))
            return kStop;
        if (IsZeroAmount(fld_5267) && !Confirmed(62024))
            return kStop;
    }
    return kGoOn;
}
