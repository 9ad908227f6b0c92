// The host interface for tests and scripted hosts: a scripted implementation of IHostUI that
// answers modal dialogs, message boxes and confirmations from queues, records every call, and
// answers Cancel to whatever it was not told about; and a main window that records the messages
// it receives.
#pragma once

#include "afx/afxwin.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

// The host's main window, or nullptr (the default). Pages send it messages only when it is set.
extern CWnd *kv_control_pMainWnd;

class CScriptedHostUI : public IHostUI {
public:
    using ModalHandler = std::function<void(CDialogDriver &)>;

    // One recorded call.
    struct Call {
        enum Kind { modal, messageBox, confirm, wizard, deleteData } kind;
        CString text;      // message text, or the dialog's caption
        CString caption;   // message box caption
        UINT nType = 0;    // message box style
        UINT nID = 0;      // dialog template, confirmation string number or interview type
        CString className; // runtime class of a dialog
        int nResult = 0;   // what the call returned
        bool answered = false;
        DWORD adwInfo[7] = {0, 0, 0, 0, 0, 0, 0}; // an interview request's words
        void *pData = nullptr;                    // the object a deletion request names
    };

    // Installs this interface as the one in use; when destroyed, the one in use before returns.
    CScriptedHostUI();
    ~CScriptedHostUI() override;

    // The next modal dialog with this template number (0: any template) is handed to handler,
    // once; handlers for one template run in the order given.
    void OnModal(UINT nTemplateID, ModalHandler handler);
    // Every modal dialog with this template number is handed to handler.
    void OnEveryModal(UINT nTemplateID, ModalHandler handler);
    // The next message boxes answer these results, in order.
    void AnswerMessageBox(int nResult);
    // The next confirmations answer these results, in order (IDOK goes on).
    void AnswerConfirm(int nResult);
    // Every confirmation answers nResult once the queue is empty (host flags).
    void AnswerEveryConfirm(int nResult);
    // Every message box with choices, once the queue is empty, answers its affirmative button:
    // IDYES where it has one, else IDOK (a host's "yes to all").
    void AnswerEveryMessageBoxYes();

    // IHostUI. Unanswered: a modal dialog is cancelled; a message box with only an OK button
    // answers IDOK, one with choices IDCANCEL (IDNO for MB_YESNO); a confirmation IDCANCEL. Each
    // unanswered call is recorded here and in AfxGetUnansweredCalls.
    void RunModal(CDialogDriver &driver) override;
    int MessageBox(const CString &text, const CString &caption, UINT nType) override;
    int Confirm(const CString &text, UINT nStringID) override;
    // Records the request (kind wizard, nID the interview type, its seven words).
    void SwitchToWizard(int nWizardType, const DWORD *pdwInfo) override;
    // Records the request (kind deleteData, pData the object).
    void DeleteShownData(void *pData) override;
    // The interview types asked for, in order.
    std::vector<int> GetWizardRequests() const;

    const std::vector<Call> &GetCalls() const { return m_calls; }
    std::vector<Call> GetCalls(Call::Kind kind) const;
    // The texts of the message boxes shown, in order.
    std::vector<CString> GetMessageTexts() const;
    int GetUnansweredCount() const;
    void Clear();

private:
    IHostUI *m_pPrevious;
    std::map<UINT, std::deque<ModalHandler>> m_modalOnce;
    std::map<UINT, ModalHandler> m_modalEvery;
    std::deque<int> m_messageAnswers;
    std::deque<int> m_confirmAnswers;
    bool m_bEveryConfirm = false;
    bool m_bEveryMessageYes = false;
    int m_nEveryConfirm = IDCANCEL;
    std::vector<Call> m_calls;
};

// A main window that records what it is sent and posted (after pumping). It answers 0.
class CRecordingMainWnd : public CWnd {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool posted;
    };
    // Creates its node so that it can receive posted messages.
    CRecordingMainWnd();
    ~CRecordingMainWnd() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const std::vector<Message> &GetMessages() const { return m_messages; }
    // How many messages with that number arrived.
    int CountOf(UINT message) const;
    void Clear() { m_messages.clear(); }

private:
    std::vector<Message> m_messages;
};

// Sets kv_control_pMainWnd for the life of the object, then restores the previous one.
class CMainWndScope {
public:
    explicit CMainWndScope(CWnd *pWnd) : m_pPrevious(kv_control_pMainWnd) { kv_control_pMainWnd = pWnd; }
    ~CMainWndScope() { kv_control_pMainWnd = m_pPrevious; }
    CMainWndScope(const CMainWndScope &) = delete;
    CMainWndScope &operator=(const CMainWndScope &) = delete;

private:
    CWnd *m_pPrevious;
};
