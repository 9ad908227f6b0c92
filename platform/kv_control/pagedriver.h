// Drivers for tests and the host: open a page by runtime class name on a data object and use it
// as a user would, and the same for a worksheet or other modal dialog that the host interface
// hands over (CDialogDriver, afx/afxwin.h).
#pragma once

#include "afx/afxwin.h"
#include "kv_control/taxformview.h"
#include "kv_control/worksheetdlg.h"

#include <memory>

class CPageDriver : public CWndDriver {
public:
    // Creates the page of that runtime class through the module chain, sets its data object and
    // runs its life (Create, then OnInitialUpdate). IsOpen() is false, with GetError() saying
    // why, when the class is unknown, is no page, or its window cannot be created.
    CPageDriver(const char *szClassName, CTaxData_Form *pData, CWnd *pParent = nullptr);
    // Drives a page object the caller owns (its life is run the same way).
    CPageDriver(CTaxFormView *pPage, CTaxData_Form *pData, CWnd *pParent = nullptr);
    ~CPageDriver() override;
    CPageDriver(const CPageDriver &) = delete;
    CPageDriver &operator=(const CPageDriver &) = delete;

    bool IsOpen() const { return m_bOpen; }
    const CString &GetError() const { return m_strError; }
    CTaxFormView *GetPage() const { return m_pPage; }
    template <class T> T *GetPageAs() const { return dynamic_cast<T *>(m_pPage); }

    // Type: the text goes through the control's input rules and is committed (CheckData first
    // for amounts); false when the control refused the text or the page refused the value.
    bool Type(int nID, const char *text) override;
    // The result of the last commit: 0, CHECKDATA_DATA_ADJUSTED, the refusing string, or -1.
    LONG GetLastCommitResult() const { return m_nLastCommit; }
    // Sets a control's text as a program would (no input rules), without committing.
    bool SetText(int nID, const char *text);
    // Commits a control's current text; see CTaxFormView::CommitControl.
    LONG Commit(int nID);

    // The worksheet behind a worksheet edit: ShowWorksheetEditDlg's result, -1 for a control
    // that is no worksheet edit.
    int AskWorksheet(int nID);
    // The forward form of a control: 0 when none or refused.
    int AskForwardForm(int nID, bool *pFlag = nullptr);
    CString AskInfoText(int nID);
    // Shows the fields again / stores the changed controls, as the host does.
    void Refresh();
    void Store();

private:
    bool Open(CTaxData_Form *pData, CWnd *pParent);
    CTaxFormView *m_pPage = nullptr;
    bool m_bOwned = false;
    bool m_bOpen = false;
    LONG m_nLastCommit = 0;
    CString m_strError;
};

// The worksheet behind a worksheet edit of a running worksheet dialog; -1 when the dialog is no
// worksheet dialog or the control is no worksheet edit.
int AskDialogWorksheet(CDialogDriver &driver, int nID);
