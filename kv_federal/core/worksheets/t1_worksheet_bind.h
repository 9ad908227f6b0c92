// What the T1 line worksheet dialogs share: their T1 object, and the registration of their
// controls in the maps of the worksheet base: entered values (typed), values the dialog only
// shows (shown), check boxes and radio groups.
#pragma once

#include "kv_control/controls.h"
#include "kv_control/fields.h"
#include "kv_control/worksheetdlg.h"
#include "kv_federal/core/taxdata_t1.h"

// The dialog's data object as a T1, or nullptr when it is none.
inline CTaxData_T1 *T1Of(const CWorkSheetDlg &dlg) { return dynamic_cast<CTaxData_T1 *>(dlg.m_pTaxData); }

// An entry of the user: one edit per field.
inline void BindTyped(CWorkSheetDlg &dlg, UINT nID, CFlatEdit &edit, CField &field) {
    dlg.m_mapIDToEdit.SetAt(nID, &edit);
    dlg.m_mapFieldToEdit.SetAt(&field, &edit);
}

// A slip total, an amount from another form or a result: several edits may show one field.
inline void BindShown(CWorkSheetDlg &dlg, UINT nID, CFlatEdit &edit, CField &field) {
    dlg.m_mapIDToBoundEdit.SetAt(nID, &edit);
    dlg.m_mapEditToField.SetAt(&edit, &field);
}

// A check box holding its state in nState.
inline void BindCheck(CWorkSheetDlg &dlg, UINT nID, int &nState, CBoolField &field) {
    dlg.m_mapIDToCheck.SetAt(nID, &nState);
    dlg.m_mapBoolFieldToCheck.SetAt(&field, &nState);
}

// A radio group starting at nFirstID; nIndex is the chosen button (0 the first), -1 none.
inline void BindRadio(CWorkSheetDlg &dlg, UINT nFirstID, int &nIndex, CIntField &field) {
    dlg.m_mapIDToRadio.SetAt(nFirstID, &nIndex);
    dlg.m_mapIntFieldToRadio.SetAt(&field, &nIndex);
}
