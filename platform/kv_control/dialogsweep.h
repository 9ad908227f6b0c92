// The dialogs a sweep over the library opens besides its pages and worksheet dialogs: dialogs
// built on objects other than a form (the adoption-expense worksheet on six fields, the
// disability-transfer page on a dependant's transfer record, the yes/continue question), and the
// frames that show pages (the property sheet, the modal frame of a framed page).
//
// Each such class registers a way to open it on a suitable object (KV_DIALOG_SWEEP). The opener
// opens the dialog through the host interface and reports what it saw: the template it was built
// from, the controls it bound with the template kind each needs, and the binding errors the
// dialog kept. A sweep reads the runtime classes of the module chain and of the control library
// (KvControlLibraryClasses) and opens every dialog class through its entry.
#pragma once

#include "afx/afxwin.h"

#include <utility>
#include <vector>

class CWorkSheetDlg;
class CFormViewInDlg;
class CSelfStylePropertyPage;

// What an opener saw of the dialog it opened.
struct KV_SWEPTDIALOG {
    bool bOpened = false; // the dialog ran through the host interface
    UINT nTemplate = 0;   // the template its controls come from; 0 for a dialog without one
    // The controls the dialog bound, with the template kind each needs.
    std::vector<std::pair<UINT, AFX_CONTROL_KIND>> bound;
    std::vector<UINT> errors;  // the binding errors the dialog kept
    std::vector<UINT> missing; // bound controls the open dialog does not hold

    // Takes the template, the bound controls and the binding errors of an open dialog or page
    // (call it while the dialog runs: a bound control it does not hold is recorded as missing).
    void Record(const CWorkSheetDlg &dlg);
    void Record(const CFormViewInDlg &page);
    void Record(const CSelfStylePropertyPage &page);
};

struct KV_DIALOGSWEEP {
    const char *szClass;               // the runtime class name
    void (*pfnOpen)(KV_SWEPTDIALOG &); // opens the dialog on a suitable object and reports
};
void KvRegisterDialogSweep(const KV_DIALOGSWEEP &entry);
const KV_DIALOGSWEEP *KvFindDialogSweep(const char *szClass);

// The runtime classes the control library itself implements (its dialogs are not on the chain).
std::vector<CRuntimeClass *> KvControlLibraryClasses();

struct KV_DIALOGSWEEP_INIT {
    explicit KV_DIALOGSWEEP_INIT(const KV_DIALOGSWEEP &entry) { KvRegisterDialogSweep(entry); }
};
// dialog_class is opened for the sweep by open_fn (void (KV_SWEPTDIALOG &)).
#define KV_DIALOG_SWEEP(dialog_class, open_fn)                                                               \
    static const KV_DIALOGSWEEP_INIT _kvDialogSweep_##dialog_class(KV_DIALOGSWEEP{#dialog_class, (open_fn)})
