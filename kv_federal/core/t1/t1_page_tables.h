// The binding tables of the four T1 pages and the control set that realises them.
//
// A page's controls are listed once, as rows of (control ID, control class, worksheet number,
// binding kind, field key); the page builds one control object of that class per row in its
// constructor and registers the rows in its binding maps, in row order, when it associates its
// data. A row names its field by key, so the tables read like the record's field list; a key the
// data object lacks, or a field of another kind than the binding needs, is reported among the
// page's binding errors and leaves that control unbound.
#pragma once

#include "kv_control/controls.h"
#include "kv_control/taxformview.h"

#include <map>
#include <memory>
#include <vector>

namespace t1pages {

// The control class of a row (None: a check box or radio group, held as an int state).
enum class T1PageCtrl { None, Flat, Float, WsFloat, WsFlat, Info, Forward, SIN, Postcode, Phone, Date, Int };
// The binding maps a row goes into.
enum class T1PageBind {
    Edit,  // m_mapIDToEdit and m_mapFieldToEdit: a line or text the user types
    Float, // m_mapIDToFloatEdit and m_mapFloatEditToField: a calculated line, shown only
    Date,  // m_mapIDToDateEdit and m_mapDateFieldToDateEdit
    Check, // m_mapIDToCheck and m_mapBoolFieldToCheck
    Radio, // m_mapIDToRadio (the group's first button) and m_mapIntFieldToRadio
    Text,  // m_mapIDToStringEdit and m_mapStringEditToField
};

struct T1PageBinding {
    UINT nID;
    T1PageCtrl ctrl;
    UINT nWorksheet; // for worksheet edits, else 0
    T1PageBind bind;
    const char *szField;
};
struct T1PageInfo {
    UINT nID;
    UINT nString;
};
struct T1PageForward {
    UINT nID;
    int nForm;
};
struct T1PageCombo {
    UINT nID;
    const char *szField;
};

// The field registered under that key, nullptr when the form has none.
CField *FindField(CTaxData_Form &data, const char *szKey);

// The control objects of one page: an edit of its row's class per edit row, an int state per
// check box and radio group.
class CT1PageControls {
public:
    // Builds the controls of the rows (a second row with an ID already built reuses it).
    void Build(const T1PageBinding *rows, int nRows);
    CFlatEdit *Edit(UINT nID) const;
    int *State(UINT nID) const;

    // Registers the rows in the page's maps; the IDs of rows whose field is missing or of the
    // wrong kind are appended to errors.
    void Bind(CTaxFormView &page, CTaxData_Form &data, const T1PageBinding *rows, int nRows,
              std::vector<UINT> &errors) const;
    // Registers one control under the kind given (rows whose kind a page decides at run time).
    bool BindAs(CTaxFormView &page, CTaxData_Form &data, const T1PageBinding &row, T1PageBind kind) const;

    // Marks the information edits (m_nCtrlID, m_mapInfoMsgID) and the forward edits (m_nCtrlID,
    // m_mapForwardEdit with a form target that opens the form).
    void AddInfoTexts(CTaxFormView &page, const T1PageInfo *rows, int nRows) const;
    void AddForwardTargets(CTaxFormView &page, const T1PageForward *rows, int nRows) const;

private:
    std::map<UINT, std::unique_ptr<CFlatEdit>> m_edits;
    std::map<UINT, std::unique_ptr<int>> m_states;
};

// ---- The tables -------------------------------------------------------------------------------
extern const T1PageBinding kTab2Bindings[];
extern const int kTab2BindingsCount;
extern const T1PageInfo kTab2Info[];
extern const int kTab2InfoCount;
extern const T1PageForward kTab2Forward[];
extern const int kTab2ForwardCount;

extern const T1PageBinding kTab3Bindings[];
extern const int kTab3BindingsCount;
extern const T1PageInfo kTab3Info[];
extern const int kTab3InfoCount;
extern const T1PageForward kTab3Forward[];
extern const int kTab3ForwardCount;

extern const T1PageBinding kPart4Bindings[];
extern const int kPart4BindingsCount;
extern const T1PageBinding kPart4LateBindings[];
extern const int kPart4LateBindingsCount;
extern const T1PageBinding kPart4YTBindings[];
extern const int kPart4YTBindingsCount;
extern const T1PageBinding kPart4QCBindings[];
extern const int kPart4QCBindingsCount;
extern const T1PageInfo kPart4Info[];
extern const int kPart4InfoCount;
extern const T1PageForward kPart4Forward[];
extern const int kPart4ForwardCount;
extern const T1PageForward kPart4YTForward[];
extern const int kPart4YTForwardCount;
extern const T1PageForward kPart4QCForward[];
extern const int kPart4QCForwardCount;

extern const T1PageBinding kTab1CommonBindings[];
extern const int kTab1CommonBindingsCount;
extern const T1PageCombo kTab1ProvinceCombos[];
extern const int kTab1ProvinceCombosCount;
extern const T1PageBinding kTab1Bindings[];
extern const int kTab1BindingsCount;
extern const T1PageBinding kTab1ONBindings[];
extern const int kTab1ONBindingsCount;
extern const T1PageBinding kTab1NLBindings[];
extern const int kTab1NLBindingsCount;
extern const T1PageBinding kTab1YTBindings[];
extern const int kTab1YTBindingsCount;
extern const T1PageBinding kTab1NTBindings[];
extern const int kTab1NTBindingsCount;
extern const T1PageBinding kTab1BCBindings[];
extern const int kTab1BCBindingsCount;

} // namespace t1pages
