// The yes/continue confirmation dialog of the forms' warnings. DoModal asks the host interface
// (IHostUI::Confirm) and returns IDOK to go on, IDCANCEL to stop; unanswered, it stops.
#pragma once

#include "afx/afxwin.h"

class CT1YesNoContinueDlg : public CDialog {
public:
    DECLARE_DYNAMIC(CT1YesNoContinueDlg)
    // The question from the string table (a missing string shows its number).
    CT1YesNoContinueDlg(UINT nStringID, int nUnused = 0, CWnd *pParent = nullptr);
    // The question as text.
    CT1YesNoContinueDlg(const char *szText, int nUnused = 0, CWnd *pParent = nullptr);
    ~CT1YesNoContinueDlg() override;

    INT_PTR DoModal() override;
    const CString &GetText() const { return m_strText; }
    UINT GetStringID() const { return m_nStringID; }

private:
    CString m_strText;
    UINT m_nStringID = 0;
};
