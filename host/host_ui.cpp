// The command-line host's answers to dialogs, message boxes and confirmations.
#include "host_ui.h"

namespace kvtax {

HostAnswers::HostAnswers(bool yesToAll) : m_yes(yesToAll), m_previous(AfxGetHostUI()) {
    AfxSetHostUI(this);
}

HostAnswers::~HostAnswers() {
    AfxSetHostUI(m_previous == this ? nullptr : m_previous);
}

void HostAnswers::RunModal(CDialogDriver &driver) {
    std::string what = driver.GetCaption().str();
    if (what.empty())
        what = std::string("dialog ") + std::to_string(driver.GetTemplateID());
    m_asked.push_back(what);
    if (m_yes) {
        driver.PressOK();
    } else {
        m_refused.push_back(what);
        driver.PressCancel();
    }
}

int HostAnswers::MessageBox(const CString &text, const CString &caption, UINT nType) {
    m_asked.push_back(text.str());
    const UINT buttons = nType & 0x0Fu;
    if (buttons == MB_OK)
        return IDOK; // information only: nothing to decide
    if (m_yes)
        return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
    m_refused.push_back(text.str());
    return buttons == MB_YESNO ? IDNO : IDCANCEL;
}

int HostAnswers::Confirm(const CString &text, UINT nStringID) {
    std::string what = text.str();
    if (what.empty() && nStringID)
        what = "message " + std::to_string(nStringID);
    m_asked.push_back(what);
    if (m_yes)
        return IDOK;
    m_refused.push_back(what);
    return IDCANCEL;
}

} // namespace kvtax
