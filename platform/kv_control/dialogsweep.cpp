// The table of the dialogs a sweep opens, and what an opener records of them.
#include "kv_control/dialogsweep.h"

#include "kv_control/dialogwindow.h"
#include "kv_control/schedule_dialogs.h"
#include "kv_control/worksheetdlg.h"

#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex &SweepMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, KV_DIALOGSWEEP> &Sweeps() {
    static auto *sweeps = new std::map<std::string, KV_DIALOGSWEEP>();
    return *sweeps;
}

template <class Map>
void AddBound(KV_SWEPTDIALOG &r, const CWnd &wnd, const Map &map, AFX_CONTROL_KIND kind) {
    for (const auto &kv : map) {
        const UINT id = static_cast<UINT>(kv.first);
        r.bound.emplace_back(id, kind);
        if (!wnd.GetDlgItem(static_cast<int>(id)))
            r.missing.push_back(id);
    }
}

} // namespace

void KV_SWEPTDIALOG::Record(const CWorkSheetDlg &dlg) {
    nTemplate = dlg.GetTemplateID();
    AddBound(*this, dlg, dlg.m_mapIDToEdit, CTRL_EDIT);
    AddBound(*this, dlg, dlg.m_mapIDToBoundEdit, CTRL_EDIT);
    AddBound(*this, dlg, dlg.m_mapIDToCheck, CTRL_CHECKBOX);
    AddBound(*this, dlg, dlg.m_mapIDToRadio, CTRL_RADIO);
    errors.insert(errors.end(), dlg.GetBindingErrors().begin(), dlg.GetBindingErrors().end());
}

void KV_SWEPTDIALOG::Record(const CFormViewInDlg &page) {
    nTemplate = page.GetTemplateID();
    AddBound(*this, page, page.m_mapIDToEdit, CTRL_EDIT);
    AddBound(*this, page, page.m_mapIDToFloatEdit, CTRL_EDIT);
    errors.insert(errors.end(), page.GetBindingErrors().begin(), page.GetBindingErrors().end());
}

void KV_SWEPTDIALOG::Record(const CSelfStylePropertyPage &page) {
    // The page attaches its controls by its own data exchange: what it could not attach is
    // among its binding errors.
    nTemplate = page.GetTemplateID();
    errors.insert(errors.end(), page.GetBindingErrors().begin(), page.GetBindingErrors().end());
}

void KvRegisterDialogSweep(const KV_DIALOGSWEEP &entry) {
    if (!entry.szClass || !entry.pfnOpen)
        return;
    std::lock_guard<std::mutex> lock(SweepMutex());
    Sweeps()[entry.szClass] = entry;
}

const KV_DIALOGSWEEP *KvFindDialogSweep(const char *szClass) {
    if (!szClass)
        return nullptr;
    std::lock_guard<std::mutex> lock(SweepMutex());
    auto it = Sweeps().find(szClass);
    return it == Sweeps().end() ? nullptr : &it->second;
}

std::vector<CRuntimeClass *> KvControlLibraryClasses() {
    // Compiled into the control library: its own resource lists.
    return AfxModuleLocalResources().classes;
}
