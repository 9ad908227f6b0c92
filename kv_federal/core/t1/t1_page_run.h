// Running a worksheet dialog from a T1 page: built on the stack on the page's data object with
// no parent, run modally, destroyed.
#pragma once

#include "kv_control/taxdata_form.h"

namespace t1pages {

// nResult when the dialog was confirmed with OK, else 0.
template <class Dialog> int RunWorksheet(CTaxData_Form *pData, int nResult) {
    Dialog dlg(pData, nullptr);
    return dlg.DoModal() == IDOK ? nResult : 0;
}

} // namespace t1pages
