// What the T1 line worksheet dialogs share: their T1 object and the recalculation through the
// T1's own line operation.
#pragma once

#include "kv_control/worksheetdlg.h"
#include "kv_federal/core/t1/taxdata_t1.h"

// The dialog's data object as a T1, or nullptr when it is none.
inline CTaxData_T1 *T1Of(const CWorkSheetDlg &dlg) {
    return dynamic_cast<CTaxData_T1 *>(dlg.m_pTaxData);
}

// The recalculation of a line dialog: the T1's own worksheet operation of that line, when the
// dialog holds a T1. The dialog reports 0 whatever the operation returns.
inline int RunT1Calculation(const CWorkSheetDlg &dlg, int (CTaxData_T1::*calculate)()) {
    if (CTaxData_T1 *t1 = T1Of(dlg))
        (t1->*calculate)();
    return 0;
}
