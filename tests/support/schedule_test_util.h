// Helpers shared by the schedule tests: looking up dialog templates and their controls, the text
// an amount edit shows, and archive round trips of one schedule.
#pragma once

#include "afx/afx.h"
#include "forms_test_util.h"
#include "kv_control/controls.h"

#include <string>

namespace schedule_test {

// The control nID of template t, or nullptr when it has none.
inline const AFX_DLGCONTROL *FindControl(const AFX_DLGTEMPLATE *t, int nID) {
    for (int i = 0; i < t->nControls; ++i)
        if (t->controls[i].nID == nID)
            return &t->controls[i];
    return nullptr;
}

// Whether template nTemplate exists and one of its controls carries exactly this text.
inline bool TemplateHasText(UINT nTemplate, const std::string &text) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(nTemplate);
    if (!t)
        return false;
    for (int i = 0; i < t->nControls; ++i)
        if (t->controls[i].text && text == t->controls[i].text)
            return true;
    return false;
}

// An amount as an edit with two decimals shows it.
inline CString Amount(double v) {
    return CFloatEdit::FormatAmount(v, 2);
}

} // namespace schedule_test
