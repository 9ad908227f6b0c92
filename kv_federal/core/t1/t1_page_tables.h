// What the T1 pages keep beside the rows of their templates: information texts, forward-edit
// targets, the province combo boxes, and the rows whose binding kind the province decides when
// the page is set up (page 4).
//
// A page's bound controls are the bound rows of its template (dialogs_t1_pages.cpp), which the
// page base builds and binds; a row names its field by key, and a key the data object lacks, or a
// field of another kind than the binding needs, is kept among the page's binding errors and
// leaves that control unbound. The rows kept here are of the same type and built into the same
// control set (the page's m_rowControls).
#pragma once

#include "kv_control/controls.h"
#include "kv_control/pagerows.h"
#include "kv_control/taxformview.h"

#include <map>
#include <memory>
#include <vector>

namespace t1pages {

// The rows of the pages are the control library's rows (kv_control/pagerows.h); the names
// below are the ones the page tables were first written with.
using T1PageCtrl = KvCtrl;
using T1PageBind = KvBind;
using T1PageBinding = KV_CTRLROW;
using T1PageInfo = KV_INFOROW;
using T1PageForward = KV_FORWARDROW;
using CT1PageControls = CKvControlSet;

struct T1PageCombo {
    UINT nID;
    const char *szField;
};

// The field registered under that key, nullptr when the form has none.
inline CField *FindField(CTaxData_Form &data, const char *szKey) {
    return szKey ? data.FindField(szKey) : nullptr;
}

// ---- The tables -------------------------------------------------------------------------------
extern const T1PageInfo kTab2Info[];
extern const int kTab2InfoCount;
extern const T1PageForward kTab2Forward[];
extern const int kTab2ForwardCount;

extern const T1PageInfo kTab3Info[];
extern const int kTab3InfoCount;
extern const T1PageForward kTab3Forward[];
extern const int kTab3ForwardCount;

extern const T1PageBinding kPart4LateBindings[];
extern const int kPart4LateBindingsCount;
extern const T1PageInfo kPart4Info[];
extern const int kPart4InfoCount;
extern const T1PageForward kPart4Forward[];
extern const int kPart4ForwardCount;
extern const T1PageForward kPart4YTForward[];
extern const int kPart4YTForwardCount;
extern const T1PageForward kPart4QCForward[];
extern const int kPart4QCForwardCount;

extern const T1PageCombo kTab1ProvinceCombos[];
extern const int kTab1ProvinceCombosCount;

} // namespace t1pages
