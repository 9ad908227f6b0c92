// The loops over binding maps that pages, worksheet dialogs and framed pages share: attaching
// the bound controls to their template controls, showing fields in them and storing what the
// user changed.
//
// Edit maps come in two directions: field to edit (one edit per field: typed entries) and edit
// to field (several edits may show one field). Check boxes and radio groups pair a control ID
// (a group's first button) with an int member of the window, and the field with that member; the
// member holds the check state, or the chosen button's index (-1 none).
#pragma once

#include "afx/afxwin.h"
#include "kv_control/fields.h"
#include "kv_control/taxformview.h"

#include <vector>

namespace kv_bind {

// Binding errors are kept for the life of the window: each step appends what it found, no step
// clears what an earlier one recorded, and an ID is reported once (a page set up twice reports
// the same faults again).
void AddBindingErrors(std::vector<UINT> &errors, const std::vector<int> &ids);
void KeepEachErrorOnce(std::vector<UINT> &errors);

// Whether the user changed the control since the fields were last shown.
inline bool IsModified(const CWnd *pCtrl) {
    return pCtrl && pCtrl->m_hWnd && pCtrl->m_hWnd->userModified;
}

// Marks every control of the window as not changed by the user.
void ClearUserModified(CWnd &host);

// Attaches the controls of an ID map that are not yet attached; an ID the template lacks is
// added to errors. Controls that only show a value are made read-only.
void AttachControl(CWnd &host, UINT nID, CWnd *pCtrl, bool bShownOnly, std::vector<UINT> &errors);
template <class Ctrl>
void AttachControls(CWnd &host, const CKvMap<UINT, Ctrl *> &idMap, bool bShownOnly,
                    std::vector<UINT> &errors) {
    for (const auto &kv : idMap)
        AttachControl(host, kv.first, kv.second, bShownOnly, errors);
}
// Check boxes and radio groups are not attached; one the template lacks is a binding error.
void CheckButtons(const CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                  const CKvMap<UINT, int *> &idToRadio, std::vector<UINT> &errors);

// Shows each field in its edit: a field-to-edit map, then an edit-to-field map.
template <class Field, class Edit> void ShowFieldToEdit(const CKvMap<Field *, Edit *> &map) {
    for (const auto &kv : map)
        if (kv.first && kv.second)
            kv.second->ShowField(*kv.first);
}
template <class Edit, class Field> void ShowEditToField(const CKvMap<Edit *, Field *> &map) {
    for (const auto &kv : map)
        if (kv.first && kv.second)
            kv.first->ShowField(*kv.second);
}

// Stores the edits the user changed into their fields.
template <class Field, class Edit> void StoreFieldToEdit(const CKvMap<Field *, Edit *> &map) {
    for (const auto &kv : map)
        if (kv.first && IsModified(kv.second))
            kv.second->StoreField(*kv.first);
}
template <class Edit, class Field> void StoreEditToField(const CKvMap<Edit *, Field *> &map) {
    for (const auto &kv : map)
        if (kv.second && IsModified(kv.first))
            kv.first->StoreField(*kv.second);
}

// Copies the fields into the members and the members into the buttons.
void ShowChecks(CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                const CKvMap<CBoolField *, int *> &fieldToCheck);
void ShowRadios(const CWnd &host, const CKvMap<UINT, int *> &idToRadio,
                const CKvMap<CIntField *, int *> &fieldToRadio);
// Copies the buttons the user changed into the members and the fields.
void StoreChecks(const CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                 const CKvMap<CBoolField *, int *> &fieldToCheck);
void StoreRadios(const CWnd &host, const CKvMap<UINT, int *> &idToRadio,
                 const CKvMap<CIntField *, int *> &fieldToRadio);

// Whether nID is a bound check box or a button of a bound radio group.
bool IsBoundButton(const CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                   const CKvMap<UINT, int *> &idToRadio, UINT nID);

} // namespace kv_bind
