// The yes/continue confirmation dialog.
#include "kv_control/t1yesno.h"

#include "kv_control/dialogsweep.h"
#include "kv_control/hostui.h"

#include <string>

IMPLEMENT_DYNAMIC(CT1YesNoContinueDlg, CDialog)

CT1YesNoContinueDlg::CT1YesNoContinueDlg(UINT nStringID, int, CWnd *pParent)
    : CDialog(0, pParent), m_nStringID(nStringID) {
    if (const char *s = AfxFindString(nStringID))
        m_strText = s;
    else
        m_strText = std::to_string(nStringID);
}

CT1YesNoContinueDlg::CT1YesNoContinueDlg(const char *szText, int, CWnd *pParent)
    : CDialog(0, pParent), m_strText(szText ? szText : "") {}

CT1YesNoContinueDlg::~CT1YesNoContinueDlg() = default;

INT_PTR CT1YesNoContinueDlg::DoModal() {
    int r = AfxGetHostUI()->Confirm(m_strText, m_nStringID);
    return r == IDOK ? IDOK : IDCANCEL;
}

namespace {
// The sweep opens the question with a text of its own and confirms it: the dialog has no template,
// it asks the host interface.
void OpenYesNoContinue(KV_SWEPTDIALOG &r) {
    CScriptedHostUI host;
    host.AnswerConfirm(IDOK);
    CT1YesNoContinueDlg dlg("Continue?");
    r.bOpened = dlg.DoModal() == IDOK && host.GetCalls().size() == 1;
}
} // namespace
KV_DIALOG_SWEEP(CT1YesNoContinueDlg, OpenYesNoContinue);
