// Control rows: the one way a page or a worksheet dialog declares its controls.
//
// A row names one control of a dialog template: its ID, its template kind, text and style, where
// it sits, and, for a control that shows or takes a field, the control object built for it, how
// it binds and the key of the field it binds, and for a heading its font height and look. The same
// rows serve both ends:
//  - the layout builder (KV_TEMPLATE_INIT) turns a table of rows into the dialog template, sized
//    so that every control lies inside it (a row without a place is placed by the builder);
//  - the page base (CTaxFormView) and the worksheet base (CWorkSheetDlg) build one control object
//    per bound row of their template (m_rowControls) and bind the rows by looking their key up
//    in the data object: a key the form does not register, or a field of another kind than the
//    binding needs, is a binding error that the window keeps and reports (GetBindingErrors);
//    they build a heading (CMyStatic) per heading row too, which their data exchange attaches.
//
// A new page declares its rows once, in its form folder's dialogs file:
//     const KV_CTRLROW kMyPageRows[] = {
//         KvRow(11330, CTRL_STATIC, "Part 1", kKvStaticStyle).Heading(18),
//         KvRow(11331, CTRL_STATIC, "Totals", kKvStaticStyle).Heading(14, kKvBlueHeadings),
//         KvRow(65535, CTRL_STATIC, "Line 101", kKvStaticStyle),
//         KvRow(11415, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_101"),
//         KvRow(11428, CTRL_CHECKBOX, "Apply", AFX_WS_VISIBLE | AFX_WS_TABSTOP)
//             .Bound(KvCtrl::None, KvBind::Check, "fld_apply"),
//         KvRow(11429, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Number, KvBind::Edit,
//         "fld_branch").Digits(5), KvRow(11430, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float,
//         KvBind::Float, "fld_rate").Decimals(4),
//     };
//     const KV_TEMPLATE_INIT kMyPageInit(IDD_MY_PAGE, "", 480, 300, "Tahoma", 8, kMyPageRows);
// and, beside the page class, its runtime class, the form it opens on and the form its keys
// belong to:
//     IMPLEMENT_KV_PAGE(CMyPage, CTaxFormView, CMyForm); // DECLARE_KV_PAGE(CMyPage, IDD_MY_PAGE)
//     // a worksheet: IMPLEMENT_KV_WORKSHEET(CMyDlg, CWorkSheetDlg, CMyForm);
// The page itself binds only what no row can say (a binding kind decided at run time, a control
// of a class no KvCtrl names); it reaches the row controls through m_rowControls.Edit(nID).
// A row that only binds (a kind decided at run time) is written with its binding columns only:
//     {11415, KvCtrl::Info, 0, KvBind::Edit, "fld_101"}
#pragma once

#include "afx/afxwin.h"
#include "kv_control/controls.h"
#include "kv_control/fields.h"
#include "kv_control/taxdata_form.h"

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <vector>

class CTaxFormView;
class CWorkSheetDlg;

// The class of the control object built for a row (None: no object; a check box or radio group
// bound by the row is held as an int state).
enum class KvCtrl : unsigned char {
    None,
    Flat,          // CFlatEdit (a page's text)
    Float,         // CFloatEdit (a page's amount)
    WsFloat,       // CNeedWorksheetFloatEdit of the row's worksheet
    WsFlat,        // CNeedWorksheetFlatEdit of the row's worksheet
    Info,          // CInfoEdit
    Forward,       // CForwardEdit
    SIN,           // CSINFlatEdit
    Postcode,      // CPostcodeFlatEdit
    Phone,         // CAreaCodePhoneFlatEdit
    Date,          // CDateFlatEdit
    Int,           // CIntFloatEdit
    NormalFloat,   // CNormalFloatEdit (a worksheet's amount)
    NormalFlat,    // CNormalFlatEdit (a worksheet's text)
    Number,        // CNumberFlatEdit: digits only, at most the row's digit count (.Digits(n))
    WsNormalFloat, // CNeedWorksheetNormalFloatEdit of the row's worksheet (a worksheet in a worksheet)
    MaxLength,     // CMaxLengthFlatEdit: a text of at most the row's digit count of characters (.Digits(n))
    Specific,      // CSpecificFlatEdit: a masked text (the page sets the mask)
};

// How a row binds its field.
enum class KvBind : unsigned char {
    Edit,  // a line or text the user types (any field kind; a worksheet: a typed entry)
    Float, // a calculated amount, shown only (several controls may show one field)
    Date,  // a date the user types
    Check, // a check box on a yes/no field
    Radio, // a radio group (the row is its first button) on a choice field
    Text,  // a text the user types, kept in the text maps
    Shown, // a worksheet's shown amount or text (several controls may show one field)
    None,  // the row binds nothing (a label, a heading, a button)
};

// Where a row sits, in dialog units; cx == 0 and cy == 0 lets the builder place it.
struct KV_RECT {
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct KV_CTRLROW {
    UINT nID;                          // 65535 for labels without an ID of their own
    KvCtrl ctrl = KvCtrl::None;        // the control object built for the row
    UINT nWorksheet = 0;               // the worksheet behind a worksheet edit, else 0
    KvBind bind = KvBind::None;        // how the row binds
    const char *szField = nullptr;     // the key of the field bound, nullptr when none
    AFX_CONTROL_KIND kind = CTRL_EDIT; // the template control
    const char *text = "";
    DWORD style = AFX_WS_VISIBLE;
    KV_RECT rect = {};
    const char *windowClass = nullptr; // CTRL_CUSTOM only
    int nDigits = 0;                   // Number, MaxLength: the most digits or characters the edit takes
    int nDecimals = -1;                // Float, NormalFloat: the decimals shown (-1: to the cent)
    bool bWorking = false;             // the key names a working field of the form (.Working())
    int nHeadingHeight = 0;            // a heading's font height (.Heading); 0: the row is no heading
    KV_HEADINGLOOK headingLook = {};   // a heading's background, weight and alignment

    // The row with a binding added.
    constexpr KV_CTRLROW Bound(KvCtrl c, KvBind b, const char *key, UINT worksheet = 0) const {
        KV_CTRLROW r = *this;
        r.ctrl = c;
        r.bind = b;
        r.szField = key;
        r.nWorksheet = worksheet;
        return r;
    }
    // The row with its edit limited to n digits (KvCtrl::Number) or n characters (KvCtrl::MaxLength).
    constexpr KV_CTRLROW Digits(int n) const {
        KV_CTRLROW r = *this;
        r.nDigits = n;
        return r;
    }
    // The row's key names a working field of the form, never registered (FindWorkingField).
    constexpr KV_CTRLROW Working() const {
        KV_CTRLROW r = *this;
        r.bWorking = true;
        return r;
    }
    // The row with its amount shown to n decimals (KvCtrl::Float, KvCtrl::NormalFloat).
    constexpr KV_CTRLROW Decimals(int n) const {
        KV_CTRLROW r = *this;
        r.nDecimals = n;
        return r;
    }
    // The row, a static text, shown as a heading of font height nHeight in that look (default:
    // bold, left-aligned, on white).
    constexpr KV_CTRLROW Heading(int nHeight, const KV_HEADINGLOOK &look = {}) const {
        KV_CTRLROW r = *this;
        r.nHeadingHeight = nHeight;
        r.headingLook = look;
        return r;
    }
    bool IsHeading() const { return nHeadingHeight > 0; }
    bool IsBound() const { return bind != KvBind::None && szField != nullptr; }
};

// A template row that binds nothing.
constexpr KV_CTRLROW KvRow(UINT nID, AFX_CONTROL_KIND kind, const char *text, DWORD style, KV_RECT rect = {},
                           const char *windowClass = nullptr) {
    KV_CTRLROW r{nID};
    r.kind = kind;
    r.text = text;
    r.style = style;
    r.rect = rect;
    r.windowClass = windowClass;
    return r;
}

// The styles most rows use.
constexpr DWORD kKvStaticStyle = AFX_WS_VISIBLE;
constexpr DWORD kKvEditStyle = AFX_WS_VISIBLE | AFX_WS_TABSTOP | AFX_WS_BORDER | AFX_ES_AUTOHSCROLL;

// An information text (string number) of a control, and the form a forward edit opens.
struct KV_INFOROW {
    UINT nID;
    UINT nString;
};
struct KV_FORWARDROW {
    UINT nID;
    int nForm;
};

// The template kind a binding needs: a check box, a radio button or an edit.
AFX_CONTROL_KIND KvTemplateKindOf(KvBind bind);

// The control objects of one page or dialog: an edit of its row's class per edit row, an int
// state per check box and radio group, a heading per heading row, and the binding of rows into
// the page's maps.
class CKvControlSet {
public:
    // Builds the controls of the bound rows and the headings (a second row with an ID already
    // built reuses it).
    void Build(const KV_CTRLROW *rows, int nRows);
    CFlatEdit *Edit(UINT nID) const;
    int *State(UINT nID) const;
    // The heading built for row nID (nullptr when that row is no heading), and the IDs of the
    // heading rows in ID order.
    CMyStatic *Heading(UINT nID) const;
    std::vector<UINT> HeadingIDs() const;
    // Attaches every heading to its template control (the window's data exchange calls it).
    void ExchangeHeadings(CDataExchange *pDX) const;

    // Registers the bound rows in the page's maps; the IDs of rows whose field is missing or of
    // the wrong kind are appended to errors. Rows that bind nothing are skipped.
    void Bind(CTaxFormView &page, CTaxData_Form &data, const KV_CTRLROW *rows, int nRows,
              std::vector<UINT> &errors) const;
    // Registers one control under the kind given (rows whose kind a page decides at run time).
    bool BindAs(CTaxFormView &page, CTaxData_Form &data, const KV_CTRLROW &row, KvBind kind) const;
    // The same for a worksheet dialog: Edit binds a typed entry, Shown and Float a shown one.
    void Bind(CWorkSheetDlg &dlg, CTaxData_Form &data, const KV_CTRLROW *rows, int nRows,
              std::vector<UINT> &errors) const;
    bool BindAs(CWorkSheetDlg &dlg, CTaxData_Form &data, const KV_CTRLROW &row, KvBind kind) const;

    // Marks the information edits (m_nCtrlID, m_mapInfoMsgID) and the forward edits (m_nCtrlID,
    // m_mapForwardEdit with a form target that opens the form).
    void AddInfoTexts(CTaxFormView &page, const KV_INFOROW *rows, int nRows) const;
    void AddForwardTargets(CTaxFormView &page, const KV_FORWARDROW *rows, int nRows) const;
    template <int N> void AddInfoTexts(CTaxFormView &page, const KV_INFOROW (&rows)[N]) const {
        AddInfoTexts(page, rows, N);
    }
    template <int N> void AddForwardTargets(CTaxFormView &page, const KV_FORWARDROW (&rows)[N]) const {
        AddForwardTargets(page, rows, N);
    }

private:
    std::map<UINT, std::unique_ptr<CFlatEdit>> m_edits;
    std::map<UINT, std::unique_ptr<int>> m_states;
    std::map<UINT, std::unique_ptr<CMyStatic>> m_headings;
};

// ---- The layout builder ---------------------------------------------------------------------
// Fills the template's controls from the rows, in row order: a row's own place is kept, a row
// without one is placed below what is placed already (a label starts a line; an edit, button or
// check box follows a label on its line). The dialog is at least cx by cy and grows to hold
// every control with a margin.
void KvLayoutTemplate(AFX_DLGTEMPLATE &tmpl, std::vector<AFX_DLGCONTROL> &controls, const KV_CTRLROW *rows,
                      int nRows);

// The rows a template was built from (nullptr for a template not built from rows).
struct KV_TEMPLATEROWS {
    const KV_CTRLROW *rows;
    int nRows;
    // The row of that control ID (nullptr when the template has none).
    const KV_CTRLROW *Find(UINT nID) const {
        for (int i = 0; i < nRows; ++i)
            if (rows[i].nID == nID)
                return &rows[i];
        return nullptr;
    }
};
const KV_TEMPLATEROWS *KvFindTemplateRows(const AFX_DLGTEMPLATE *tmpl);
// The rows of the template with that ID ({nullptr, 0} when it has none). A template built from rows
// is not laid out for this: reading a page's rows costs nothing of its controls. *pBuiltFromRows (when
// given) tells whether the rows are those the template was built from, which live as long as the
// template; other rows are the ones remembered for it once laid out.
KV_TEMPLATEROWS KvTemplateRowsOf(UINT nIDTemplate, bool *pBuiltFromRows = nullptr);
void KvRememberTemplateRows(const AFX_DLGTEMPLATE *tmpl, const KV_CTRLROW *rows, int nRows);

// Registers a dialog template built from rows with the resources of the shared object whose code
// runs the registration (use at namespace scope, like AFX_RESOURCE_INIT). The controls are laid out
// the first time the template is looked up (or Template() is asked), not when the library loads:
// a run lays out only the pages and worksheets it opens.
class KV_TEMPLATE_INIT {
public:
    __attribute__((visibility("hidden")))
    KV_TEMPLATE_INIT(UINT nID, const char *caption, int cx, int cy, const char *font, int fontSize,
                     const KV_CTRLROW *rows, int nRows)
        : m_tmpl{nID, caption, cx, cy, font, fontSize, nullptr, 0, &Prepare}, m_rows(rows), m_nRows(nRows) {
        AfxModuleLocalResources().dialogs.push_back(&m_tmpl);
    }
    template <int N>
    __attribute__((visibility("hidden")))
    KV_TEMPLATE_INIT(UINT nID, const char *caption, int cx, int cy, const char *font, int fontSize,
                     const KV_CTRLROW (&rows)[N])
        : KV_TEMPLATE_INIT(nID, caption, cx, cy, font, fontSize, rows, N) {}
    KV_TEMPLATE_INIT(const KV_TEMPLATE_INIT &) = delete;
    KV_TEMPLATE_INIT &operator=(const KV_TEMPLATE_INIT &) = delete;
    const AFX_DLGTEMPLATE &Template() const {
        Prepare(&m_tmpl);
        return m_tmpl;
    }

    // The rows of a template registered by such an object, laid out or not, into `rows`; false for
    // another template.
    static bool RowsOf(const AFX_DLGTEMPLATE *tmpl, KV_TEMPLATEROWS &rows);

private:
    // Lays the controls out once; the template is this object's first member, so the template's
    // address is the object's.
    static void Prepare(const AFX_DLGTEMPLATE *tmpl);

    // Filled in by Prepare (the objects are const statics; these parts are made on first use).
    mutable AFX_DLGTEMPLATE m_tmpl;
    const KV_CTRLROW *m_rows;
    int m_nRows;
    mutable std::once_flag m_laidOut;
    // Never freed: the module's template list points at the controls until the library detaches,
    // which happens after ordinary static objects are destroyed. Every member is trivially
    // destructible, so the object itself stays whole until then too.
    mutable std::vector<AFX_DLGCONTROL> *m_pControls = nullptr;
};

// ---- The form a template's rows belong to ---------------------------------------------------
// The keys of a template's bound rows are fields of one data class: the page and worksheet bases
// bind the rows only on an object of that class (on another form they bind nothing, as a page
// shown on a form it does not belong to shows nothing).
// A check that is whether the form is of one class (a dynamic_cast to it) names that class too
// (pFormClass): the templates of one class are then tested against a form once for all of them.
// When that class is final (bFinalClass), a form is of it exactly when the form's own class is it:
// the templates of the form are then found by comparing classes, without a cast that walks the
// class tree of every other form class. A second registration of a template replaces the first.
void KvRegisterTemplateForm(UINT nIDTemplate, bool (*pfnIsForm)(const CTaxData_Form *),
                            const std::type_info *pFormClass = nullptr, bool bFinalClass = false);
// Whether the template's rows may bind on that form: true when the form is of the class the
// template names, or the template names none.
bool KvTemplateFitsForm(UINT nIDTemplate, const CTaxData_Form *pData);
bool KvTemplateNamesForm(UINT nIDTemplate);
// The templates whose rows are keyed to the class of that form, in the order of their IDs.
std::vector<UINT> KvTemplatesOfForm(const CTaxData_Form *pData);

struct KV_TEMPLATEFORM_INIT {
    KV_TEMPLATEFORM_INIT(UINT nIDTemplate, bool (*pfnIsForm)(const CTaxData_Form *),
                         const std::type_info *pFormClass = nullptr, bool bFinalClass = false) {
        KvRegisterTemplateForm(nIDTemplate, pfnIsForm, pFormClass, bFinalClass);
    }
};
#define KV_TEMPLATE_FORM_NAME2(a, b) a##b
#define KV_TEMPLATE_FORM_NAME(a, b) KV_TEMPLATE_FORM_NAME2(a, b)
// The rows of template template_id are keyed to fields of form_class.
#define KV_TEMPLATE_FORM(template_id, form_class)                                                            \
    static const KV_TEMPLATEFORM_INIT KV_TEMPLATE_FORM_NAME(_kvTemplateForm_, __LINE__)(                     \
        (template_id),                                                                                       \
        [](const CTaxData_Form *p) { return dynamic_cast<const form_class *>(p) != nullptr; },               \
        &typeid(form_class), std::is_final_v<form_class>)

// ---- The forms pages and worksheet dialogs open on ------------------------------------------
// Each page and worksheet dialog class names the data class it is opened on, so that a sweep
// over the runtime classes can open every one of them on a suitable form.
struct KV_VIEWFORM {
    const char *szClass;
    CTaxData_Form *(*pfnNewForm)();                  // a new form object of the class
    CWorkSheetDlg *(*pfnNewDialog)(CTaxData_Form *); // worksheet dialogs: a new dialog on it
};
void KvRegisterViewForm(const KV_VIEWFORM &entry);
const KV_VIEWFORM *KvFindViewForm(const char *szClass);

struct KV_VIEWFORM_INIT {
    explicit KV_VIEWFORM_INIT(const KV_VIEWFORM &entry) { KvRegisterViewForm(entry); }
};

// A page class and the data class it shows.
#define KV_PAGE_FORM(page_class, form_class)                                                                 \
    static const KV_VIEWFORM_INIT _kvViewForm_##page_class(                                                  \
        KV_VIEWFORM{#page_class, []() -> CTaxData_Form * { return new form_class; }, nullptr})
// A worksheet dialog class (constructed on a data object) and the data class it works on.
#define KV_WORKSHEET_FORM(dialog_class, form_class)                                                          \
    static const KV_VIEWFORM_INIT _kvViewForm_##dialog_class(                                                \
        KV_VIEWFORM{#dialog_class, []() -> CTaxData_Form * { return new form_class; },                       \
                    [](CTaxData_Form *p) -> CWorkSheetDlg * { return new dialog_class(p); }})

// The registration of a page class (DECLARE_KV_PAGE): the runtime class the host creates it by,
// the form it opens on and the form the rows of its template (IDD) are keyed to. A page whose
// constructor does more than pass IDD to its base defines it beside IMPLEMENT_KV_PAGE_CLASS;
// IMPLEMENT_KV_PAGE defines the constructor that only passes IDD.
#define IMPLEMENT_KV_PAGE_CLASS(page_class, base_class, form_class)                                          \
    IMPLEMENT_DYNCREATE(page_class, base_class)                                                              \
    KV_PAGE_FORM(page_class, form_class);                                                                    \
    KV_TEMPLATE_FORM(page_class::IDD, form_class)
#define IMPLEMENT_KV_PAGE(page_class, base_class, form_class)                                                \
    page_class::page_class() : base_class(page_class::IDD) {}                                                \
    IMPLEMENT_KV_PAGE_CLASS(page_class, base_class, form_class)
// The same for a worksheet dialog class (DECLARE_KV_WORKSHEET) on a data object: its runtime class,
// the form it opens on and the form its template's rows are keyed to; IMPLEMENT_KV_WORKSHEET also
// defines the constructor on a data object that only passes IDD.
#define IMPLEMENT_KV_WORKSHEET_CLASS(dialog_class, base_class, form_class)                                   \
    IMPLEMENT_DYNAMIC(dialog_class, base_class)                                                              \
    KV_WORKSHEET_FORM(dialog_class, form_class);                                                             \
    KV_TEMPLATE_FORM(dialog_class::IDD, form_class)
#define IMPLEMENT_KV_WORKSHEET(dialog_class, base_class, form_class)                                         \
    dialog_class::dialog_class(CTaxData_Form *pTaxData, CWnd *pParent)                                       \
        : base_class(pTaxData, dialog_class::IDD, pParent) {}                                                \
    IMPLEMENT_KV_WORKSHEET_CLASS(dialog_class, base_class, form_class)
