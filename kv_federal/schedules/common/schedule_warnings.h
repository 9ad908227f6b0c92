// The confirmations of the schedule warnings: the user is asked a yes/no question and the
// warning reports whether the save may go on.
#pragma once

#include "afx/afx.h"
#include "kv_control/t1yesno.h"

namespace schedule_warnings {

// What a warning returns: go on with the save, or stop it.
constexpr LONG kGoOn = 100;
constexpr LONG kStop = 0;

// Asks question nStringID: kGoOn when the user confirms it, else kStop.
inline LONG ConfirmToGoOn(UINT nStringID) {
    CT1YesNoContinueDlg dlg(nStringID, 0, nullptr);
    return dlg.DoModal() == IDOK ? kGoOn : kStop;
}

// The same for a question already formatted.
inline LONG ConfirmToGoOn(const char *szText) {
    CT1YesNoContinueDlg dlg(szText, 0, nullptr);
    return dlg.DoModal() == IDOK ? kGoOn : kStop;
}

} // namespace schedule_warnings
