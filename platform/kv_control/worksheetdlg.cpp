// The worksheet dialog base.
#include "kv_control/worksheetdlg.h"

#include <algorithm>
#include <set>

const char *const g_szWorksheetSumExceedsTotal = "The sum of the amounts exceeds the total.";

// The value of one field as the dialog found it.
struct CWorkSheetDlg::KeptField {
    CField *pField;
    double d = 0.0;
    int n = 0;
    CString s;
    COleDateTime dt;

    explicit KeptField(CField *p) : pField(p) {
        switch (p->GetKind()) {
        case FIELDKIND_FLOAT:
        case FIELDKIND_PERCENT: d = static_cast<CFloatField *>(p)->m_dValue; break;
        case FIELDKIND_INT:
        case FIELDKIND_BOOL: n = static_cast<CIntField *>(p)->m_nValue; break;
        case FIELDKIND_STRING: s = static_cast<CStringField *>(p)->m_strValue; break;
        case FIELDKIND_DATE: dt = static_cast<CDateField *>(p)->m_dtValue; break;
        }
    }
    void PutBack() const {
        switch (pField->GetKind()) {
        case FIELDKIND_FLOAT:
        case FIELDKIND_PERCENT: static_cast<CFloatField *>(pField)->m_dValue = d; break;
        case FIELDKIND_INT:
        case FIELDKIND_BOOL: static_cast<CIntField *>(pField)->m_nValue = n; break;
        case FIELDKIND_STRING: static_cast<CStringField *>(pField)->m_strValue = s; break;
        case FIELDKIND_DATE: static_cast<CDateField *>(pField)->m_dtValue = dt; break;
        }
    }
};

namespace {
template <class M>
bool IdOfMember(const M &idMap, const int *member, UINT &id) {
    for (const auto &kv : idMap) {
        if (kv.second == member) {
            id = kv.first;
            return true;
        }
    }
    return false;
}
bool NodeModified(const CWnd *w) { return w && w->m_hWnd && w->m_hWnd->userModified; }
} // namespace

IMPLEMENT_DYNAMIC(CWorkSheetDlg, CDialog)

const AFX_MSGMAP *CWorkSheetDlg::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr, nullptr}};
    static const AFX_MSGMAP map = {&CDialog::GetThisMessageMap, &entries[0]};
    return &map;
}
const AFX_MSGMAP *CWorkSheetDlg::GetMessageMap() const { return GetThisMessageMap(); }

CWorkSheetDlg::CWorkSheetDlg(CTaxData_Form *pTaxData, UINT nIDTemplate, CWnd *pParent)
    : CDialog(nIDTemplate, pParent), m_pTaxData(pTaxData) {}

CWorkSheetDlg::CWorkSheetDlg(CTaxData_Form *pTaxData, UINT nIDTemplate, bool bFlag, CWnd *pParent)
    : CDialog(nIDTemplate, pParent), m_pTaxData(pTaxData), m_bFlag(bFlag) {}

CWorkSheetDlg::~CWorkSheetDlg() = default;

void CWorkSheetDlg::DoDataExchange(CDataExchange *pDX) { CDialog::DoDataExchange(pDX); }

BOOL CWorkSheetDlg::OnInitDialog() {
    CDataExchange dx(this, FALSE);
    DoDataExchange(&dx);
    AttachBoundControls();
    m_vBindingErrors.insert(m_vBindingErrors.end(), dx.m_failedIDs.begin(), dx.m_failedIDs.end());
    KeepFieldsForCancel();
    SaveFieldForCancel();
    GetDataFromDoc();
    return TRUE;
}

void CWorkSheetDlg::AttachBoundControls() {
    m_vBindingErrors.clear();
    auto attach = [this](UINT id, CWnd *ctrl, bool shownOnly) {
        if (!ctrl) return;
        if (!ctrl->m_hWnd && !ctrl->SubclassDlgItem(id, this)) {
            m_vBindingErrors.push_back(id);
            return;
        }
        if (shownOnly && ctrl->m_hWnd) ctrl->m_hWnd->readOnly = true;
    };
    for (auto &kv : m_mapIDToEdit) attach(kv.first, kv.second, false);
    for (auto &kv : m_mapIDToBoundEdit) attach(kv.first, kv.second, true);
    for (auto &kv : m_mapIDToCheck)
        if (!AfxFindControlNode(this, static_cast<int>(kv.first))) m_vBindingErrors.push_back(kv.first);
    for (auto &kv : m_mapIDToRadio)
        if (AfxGetRadioGroup(this, static_cast<int>(kv.first)).empty()) m_vBindingErrors.push_back(kv.first);
}

void CWorkSheetDlg::KeepFieldsForCancel() {
    m_vKept.clear();
    std::set<CField *> seen;
    auto keep = [&](CField *f) {
        if (f && seen.insert(f).second) m_vKept.push_back(std::make_unique<KeptField>(f));
    };
    if (m_pTaxData)
        for (CField *f : m_pTaxData->m_vFields) keep(f);
    for (auto &kv : m_mapFieldToEdit) keep(kv.first);
    for (auto &kv : m_mapEditToField) keep(kv.second);
    for (auto &kv : m_mapBoolFieldToCheck) keep(kv.first);
    for (auto &kv : m_mapIntFieldToRadio) keep(kv.first);
}

void CWorkSheetDlg::PutBackKeptFields() {
    for (auto &k : m_vKept) k->PutBack();
}

void CWorkSheetDlg::GetDataFromDoc() {
    if (m_hWnd)
        for (CWndNode *n : GetChildNodes()) n->userModified = false;
    for (auto &kv : m_mapFieldToEdit)
        if (kv.first && kv.second) kv.second->ShowField(*kv.first);
    for (auto &kv : m_mapEditToField)
        if (kv.first && kv.second) kv.first->ShowField(*kv.second);
    for (auto &kv : m_mapBoolFieldToCheck) {
        if (!kv.first || !kv.second) continue;
        *kv.second = kv.first->m_nValue ? 1 : 0;
        UINT id;
        if (IdOfMember(m_mapIDToCheck, kv.second, id)) CheckDlgButton(static_cast<int>(id), *kv.second);
    }
    for (auto &kv : m_mapIntFieldToRadio) {
        if (!kv.first || !kv.second) continue;
        *kv.second = kv.first->m_nValue;
        UINT id;
        if (!IdOfMember(m_mapIDToRadio, kv.second, id)) continue;
        std::vector<CWndNode *> g = AfxGetRadioGroup(this, static_cast<int>(id));
        for (size_t i = 0; i < g.size(); ++i)
            g[i]->check = (*kv.second >= 0 && static_cast<size_t>(*kv.second) == i) ? BST_CHECKED : BST_UNCHECKED;
    }
}

void CWorkSheetDlg::PutDataToDoc() {
    for (auto &kv : m_mapFieldToEdit)
        if (kv.first && NodeModified(kv.second)) kv.second->StoreField(*kv.first);
    for (auto &kv : m_mapBoolFieldToCheck) {
        if (!kv.first || !kv.second) continue;
        UINT id;
        if (!IdOfMember(m_mapIDToCheck, kv.second, id)) continue;
        CWndNode *n = AfxFindControlNode(this, static_cast<int>(id));
        if (!n || !n->userModified) continue;
        *kv.second = n->check ? 1 : 0;
        kv.first->m_nValue = *kv.second;
    }
    for (auto &kv : m_mapIntFieldToRadio) {
        if (!kv.first || !kv.second) continue;
        UINT id;
        if (!IdOfMember(m_mapIDToRadio, kv.second, id)) continue;
        std::vector<CWndNode *> g = AfxGetRadioGroup(this, static_cast<int>(id));
        if (std::none_of(g.begin(), g.end(), [](CWndNode *n) { return n->userModified; })) continue;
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

int CWorkSheetDlg::CalcWorkSheetData() { return 0; }
void CWorkSheetDlg::SaveFieldForCancel() {}
void CWorkSheetDlg::RestoreFieldForCancel() {}
LONG CWorkSheetDlg::Validate() { return 0; }
int CWorkSheetDlg::ShowWorksheetEditDlg(UINT, LONG) { return 0; }

void CWorkSheetDlg::OnOK() {
    PutDataToDoc();
    LONG v = Validate();
    if (v != 0) {
        if (v == WSVALIDATE_SUM_EXCEEDS_TOTAL) AfxMessageBox(g_szWorksheetSumExceedsTotal, MB_OK | MB_ICONEXCLAMATION);
        else AfxMessageBox(static_cast<UINT>(v), MB_OK | MB_ICONEXCLAMATION);
        GetDataFromDoc();
        return; // the dialog stays open
    }
    CalcWorkSheetData();
    CDialog::OnOK();
}

void CWorkSheetDlg::OnCancel() {
    RestoreFieldForCancel();
    PutBackKeptFields();
    CDialog::OnCancel();
}

LONG CWorkSheetDlg::CommitControl(UINT nID) {
    CFlatEdit *pEdit = nullptr;
    if (!m_mapIDToEdit.Lookup(nID, pEdit) || !pEdit || !pEdit->m_hWnd) return -1;
    pEdit->m_hWnd->userModified = true;
    PutDataToDoc();
    CalcWorkSheetData();
    GetDataFromDoc();
    return 0;
}

int CWorkSheetDlg::RequestWorksheet(UINT nID) {
    UINT number = GetWorksheetNumberOf(GetDlgItem(static_cast<int>(nID)));
    if (number == 0) return -1;
    PutDataToDoc();
    int r = ShowWorksheetEditDlg(number, 0);
    if (r != 0) CalcWorkSheetData();
    GetDataFromDoc();
    return r;
}

BOOL CWorkSheetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (nID != IDOK && nID != IDCANCEL) {
        bool bound = false;
        if (code == EN_KILLFOCUS) {
            CFlatEdit *e = nullptr;
            if (m_mapIDToEdit.Lookup(nID, e)) {
                CommitControl(nID);
                bound = true;
            }
        } else if (code == BN_CLICKED) {
            int *member = nullptr;
            bound = m_mapIDToCheck.Lookup(nID, member);
            for (auto &kv : m_mapIDToRadio) {
                if (bound) break;
                for (CWndNode *n : AfxGetRadioGroup(this, static_cast<int>(kv.first)))
                    if (n->nID == static_cast<int>(nID)) bound = true;
            }
            if (bound) {
                PutDataToDoc();
                CalcWorkSheetData();
                GetDataFromDoc();
            }
        }
        if (m_hWnd && CWnd::OnCommand(wParam, lParam)) return TRUE;
        return bound ? TRUE : FALSE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
