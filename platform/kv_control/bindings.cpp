// The loops over binding maps shared by pages, worksheet dialogs and framed pages.
#include "kv_control/bindings.h"

#include <algorithm>

namespace kv_bind {
namespace {
// The ID a map pairs with a window's int member.
bool IdOfMember(const CKvMap<UINT, int *> &idMap, const int *member, UINT &id) {
    for (const auto &kv : idMap) {
        if (kv.second == member) {
            id = kv.first;
            return true;
        }
    }
    return false;
}
} // namespace

void AddBindingErrors(std::vector<UINT> &errors, const std::vector<int> &ids) {
    for (int id : ids)
        errors.push_back(static_cast<UINT>(id));
}

void KeepEachErrorOnce(std::vector<UINT> &errors) {
    std::vector<UINT> once;
    for (UINT id : errors)
        if (std::find(once.begin(), once.end(), id) == once.end())
            once.push_back(id);
    errors.swap(once);
}

void ClearUserModified(CWnd &host) {
    if (!host.m_hWnd)
        return;
    for (CWndNode *n : host.GetChildNodes())
        n->userModified = false;
}

void AttachControl(CWnd &host, UINT nID, CWnd *pCtrl, bool bShownOnly, std::vector<UINT> &errors) {
    if (!pCtrl)
        return;
    if (!pCtrl->m_hWnd && !pCtrl->SubclassDlgItem(nID, &host)) {
        errors.push_back(nID);
        return;
    }
    if (bShownOnly && pCtrl->m_hWnd)
        pCtrl->m_hWnd->readOnly = true;
}

void CheckButtons(const CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                  const CKvMap<UINT, int *> &idToRadio, std::vector<UINT> &errors) {
    for (const auto &kv : idToCheck)
        if (!AfxFindControlNode(&host, static_cast<int>(kv.first)))
            errors.push_back(kv.first);
    for (const auto &kv : idToRadio)
        if (AfxGetRadioGroup(&host, static_cast<int>(kv.first)).empty())
            errors.push_back(kv.first);
}

void ShowChecks(CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                const CKvMap<CBoolField *, int *> &fieldToCheck) {
    for (const auto &kv : fieldToCheck) {
        if (!kv.first || !kv.second)
            continue;
        *kv.second = kv.first->m_nValue ? 1 : 0;
        UINT id;
        if (IdOfMember(idToCheck, kv.second, id))
            host.CheckDlgButton(static_cast<int>(id), *kv.second);
    }
}

void ShowRadios(const CWnd &host, const CKvMap<UINT, int *> &idToRadio,
                const CKvMap<CIntField *, int *> &fieldToRadio) {
    for (const auto &kv : fieldToRadio) {
        if (!kv.first || !kv.second)
            continue;
        *kv.second = kv.first->m_nValue;
        UINT id;
        if (!IdOfMember(idToRadio, kv.second, id))
            continue;
        std::vector<CWndNode *> g = AfxGetRadioGroup(&host, static_cast<int>(id));
        for (size_t i = 0; i < g.size(); ++i)
            g[i]->check =
                (*kv.second >= 0 && static_cast<size_t>(*kv.second) == i) ? BST_CHECKED : BST_UNCHECKED;
    }
}

void StoreChecks(const CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                 const CKvMap<CBoolField *, int *> &fieldToCheck) {
    for (const auto &kv : fieldToCheck) {
        if (!kv.first || !kv.second)
            continue;
        UINT id;
        if (!IdOfMember(idToCheck, kv.second, id))
            continue;
        CWndNode *n = AfxFindControlNode(&host, static_cast<int>(id));
        if (!n || !n->userModified)
            continue;
        *kv.second = n->check ? 1 : 0;
        kv.first->m_nValue = *kv.second;
    }
}

void StoreRadios(const CWnd &host, const CKvMap<UINT, int *> &idToRadio,
                 const CKvMap<CIntField *, int *> &fieldToRadio) {
    for (const auto &kv : fieldToRadio) {
        if (!kv.first || !kv.second)
            continue;
        UINT id;
        if (!IdOfMember(idToRadio, kv.second, id))
            continue;
        std::vector<CWndNode *> g = AfxGetRadioGroup(&host, static_cast<int>(id));
        if (std::none_of(g.begin(), g.end(), [](CWndNode *n) { return n->userModified; }))
            continue;
        int index = -1;
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i]->check) {
                index = static_cast<int>(i);
                break;
            }
        *kv.second = index;
        kv.first->m_nValue = index;
    }
}

bool IsBoundButton(const CWnd &host, const CKvMap<UINT, int *> &idToCheck,
                   const CKvMap<UINT, int *> &idToRadio, UINT nID) {
    if (idToCheck.count(nID))
        return true;
    for (const auto &kv : idToRadio)
        for (CWndNode *n : AfxGetRadioGroup(&host, static_cast<int>(kv.first)))
            if (n->nID == static_cast<int>(nID))
                return true;
    return false;
}

} // namespace kv_bind
