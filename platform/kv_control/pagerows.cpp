// Control rows: the control set that binds them, the layout builder that makes templates of
// them, and the table of the forms pages and worksheet dialogs open on.
#include "kv_control/pagerows.h"

#include "kv_control/taxformview.h"
#include "kv_control/worksheetdlg.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <type_traits>

AFX_CONTROL_KIND KvTemplateKindOf(KvBind bind) {
    switch (bind) {
    case KvBind::Check:
        return CTRL_CHECKBOX;
    case KvBind::Radio:
        return CTRL_RADIO;
    default:
        return CTRL_EDIT;
    }
}

namespace {

std::unique_ptr<CFlatEdit> MakeEdit(const KV_CTRLROW &row) {
    switch (row.ctrl) {
    case KvCtrl::Flat:
        return std::make_unique<CFlatEdit>(true);
    case KvCtrl::Float:
        if (row.nDecimals >= 0)
            return std::make_unique<CFloatEdit>(row.nDecimals, true);
        return std::make_unique<CFloatEdit>(true);
    case KvCtrl::WsFloat:
        return std::make_unique<CNeedWorksheetFloatEdit>(row.nWorksheet);
    case KvCtrl::WsFlat:
        return std::make_unique<CNeedWorksheetFlatEdit>(row.nWorksheet);
    case KvCtrl::Info:
        return std::make_unique<CInfoEdit>();
    case KvCtrl::Forward:
        return std::make_unique<CForwardEdit>();
    case KvCtrl::SIN:
        return std::make_unique<CSINFlatEdit>();
    case KvCtrl::Postcode:
        return std::make_unique<CPostcodeFlatEdit>();
    case KvCtrl::Phone:
        return std::make_unique<CAreaCodePhoneFlatEdit>();
    case KvCtrl::Date:
        return std::make_unique<CDateFlatEdit>(1);
    case KvCtrl::Int:
        return std::make_unique<CIntFloatEdit>();
    case KvCtrl::NormalFloat:
        if (row.nDecimals >= 0)
            return std::make_unique<CNormalFloatEdit>(row.nDecimals);
        return std::make_unique<CNormalFloatEdit>();
    case KvCtrl::WsNormalFloat:
        return std::make_unique<CNeedWorksheetNormalFloatEdit>(row.nWorksheet);
    case KvCtrl::NormalFlat:
        return std::make_unique<CNormalFlatEdit>();
    case KvCtrl::Number:
        return std::make_unique<CNumberFlatEdit>(row.nDigits);
    case KvCtrl::MaxLength:
        return std::make_unique<CMaxLengthFlatEdit>(row.nDigits);
    case KvCtrl::Specific:
        return std::make_unique<CSpecificFlatEdit>();
    case KvCtrl::None:
        break;
    }
    return nullptr;
}

// The field a row names: a registered field by key, or a working field by member name.
CField *FieldOfRow(CTaxData_Form &data, const KV_CTRLROW &row) {
    if (!row.szField)
        return nullptr;
    return row.bWorking ? data.FindWorkingField(row.szField) : data.FindField(row.szField);
}

bool NeedsState(KvBind bind) {
    return bind == KvBind::Check || bind == KvBind::Radio;
}

// A check box takes a yes/no field, a radio group a choice; both keep their state in an int of the
// control set. Pages and worksheet dialogs bind them alike.
template <class Host>
bool BindState(Host &host, const KV_CTRLROW &row, KvBind kind, int *state, CField &field) {
    if (!state)
        return false;
    if (kind == KvBind::Check) {
        auto *flag = dynamic_cast<CBoolField *>(&field);
        if (!flag)
            return false;
        host.BindCheck(row.nID, *state, *flag);
        return true;
    }
    auto *choice = dynamic_cast<CIntField *>(&field);
    if (!choice)
        return false;
    host.BindRadio(row.nID, *state, *choice);
    return true;
}

// Binds every row that binds something; a row that cannot bind is a binding error.
template <class Host>
void BindRows(const CKvControlSet &set, Host &host, CTaxData_Form &data, const KV_CTRLROW *rows, int nRows,
              std::vector<UINT> &errors) {
    for (int i = 0; i < nRows; ++i) {
        if (rows[i].bind == KvBind::None)
            continue;
        if (!set.BindAs(host, data, rows[i], rows[i].bind))
            errors.push_back(rows[i].nID);
    }
}

} // namespace

void CKvControlSet::Build(const KV_CTRLROW *rows, int nRows) {
    for (int i = 0; i < nRows; ++i) {
        const KV_CTRLROW &row = rows[i];
        if (row.IsHeading()) {
            if (!m_headings.count(row.nID))
                m_headings[row.nID] = std::make_unique<CMyStatic>(row.nHeadingHeight, row.headingLook);
        } else if (row.ctrl == KvCtrl::None) {
            if (NeedsState(row.bind) && !m_states.count(row.nID))
                m_states[row.nID] = std::make_unique<int>(-1);
        } else if (!m_edits.count(row.nID)) {
            m_edits[row.nID] = MakeEdit(row);
        }
    }
}

CFlatEdit *CKvControlSet::Edit(UINT nID) const {
    auto it = m_edits.find(nID);
    return it == m_edits.end() ? nullptr : it->second.get();
}

int *CKvControlSet::State(UINT nID) const {
    auto it = m_states.find(nID);
    return it == m_states.end() ? nullptr : it->second.get();
}

CMyStatic *CKvControlSet::Heading(UINT nID) const {
    auto it = m_headings.find(nID);
    return it == m_headings.end() ? nullptr : it->second.get();
}

std::vector<UINT> CKvControlSet::HeadingIDs() const {
    std::vector<UINT> ids;
    for (const auto &entry : m_headings)
        ids.push_back(entry.first);
    return ids;
}

void CKvControlSet::ExchangeHeadings(CDataExchange *pDX) const {
    for (const auto &[nID, pHeading] : m_headings)
        DDX_Control(pDX, static_cast<int>(nID), *pHeading);
}

bool CKvControlSet::BindAs(CTaxFormView &page, CTaxData_Form &data, const KV_CTRLROW &row,
                           KvBind kind) const {
    CField *field = FieldOfRow(data, row);
    if (!field)
        return false;
    switch (kind) {
    case KvBind::Edit: {
        CFlatEdit *edit = Edit(row.nID);
        if (!edit)
            return false;
        // An amount edit stores a number: it takes an amount or a whole number, not a text. An
        // information edit takes no typing at all, so it may show a text as well.
        if (dynamic_cast<CFloatEdit *>(edit) && !dynamic_cast<CInfoEdit *>(edit) &&
            field->GetKind() != FIELDKIND_FLOAT && field->GetKind() != FIELDKIND_PERCENT &&
            field->GetKind() != FIELDKIND_INT)
            return false;
        if (dynamic_cast<CDateFlatEdit *>(edit) && field->GetKind() != FIELDKIND_DATE)
            return false;
        page.BindTyped(row.nID, *edit, *field);
        return true;
    }
    case KvBind::Float:
    case KvBind::Shown: {
        auto *edit = dynamic_cast<CFloatEdit *>(Edit(row.nID));
        auto *amount = dynamic_cast<CFloatField *>(field);
        if (!edit || !amount)
            return false;
        page.BindShown(row.nID, *edit, *amount);
        return true;
    }
    case KvBind::Date: {
        auto *edit = dynamic_cast<CDateFlatEdit *>(Edit(row.nID));
        auto *date = dynamic_cast<CDateField *>(field);
        if (!edit || !date)
            return false;
        page.BindDate(row.nID, *edit, *date);
        return true;
    }
    case KvBind::Check:
    case KvBind::Radio:
        return BindState(page, row, kind, State(row.nID), *field);
    case KvBind::Text: {
        CFlatEdit *edit = Edit(row.nID);
        auto *text = dynamic_cast<CStringField *>(field);
        if (!edit || !text || dynamic_cast<CFloatEdit *>(edit))
            return false;
        page.BindText(row.nID, *edit, *text);
        return true;
    }
    case KvBind::None:
        break;
    }
    return false;
}

void CKvControlSet::Bind(CTaxFormView &page, CTaxData_Form &data, const KV_CTRLROW *rows, int nRows,
                         std::vector<UINT> &errors) const {
    BindRows(*this, page, data, rows, nRows, errors);
}

bool CKvControlSet::BindAs(CWorkSheetDlg &dlg, CTaxData_Form &data, const KV_CTRLROW &row,
                           KvBind kind) const {
    CField *field = FieldOfRow(data, row);
    if (!field)
        return false;
    switch (kind) {
    case KvBind::Edit:
    case KvBind::Text:
    case KvBind::Date: {
        CFlatEdit *edit = Edit(row.nID);
        if (!edit)
            return false;
        if (dynamic_cast<CFloatEdit *>(edit) && field->GetKind() != FIELDKIND_FLOAT &&
            field->GetKind() != FIELDKIND_PERCENT && field->GetKind() != FIELDKIND_INT)
            return false;
        dlg.BindTyped(row.nID, *edit, *field);
        return true;
    }
    case KvBind::Float:
    case KvBind::Shown: {
        CFlatEdit *edit = Edit(row.nID);
        if (!edit)
            return false;
        dlg.BindShown(row.nID, *edit, *field);
        return true;
    }
    case KvBind::Check:
    case KvBind::Radio:
        return BindState(dlg, row, kind, State(row.nID), *field);
    case KvBind::None:
        break;
    }
    return false;
}

void CKvControlSet::Bind(CWorkSheetDlg &dlg, CTaxData_Form &data, const KV_CTRLROW *rows, int nRows,
                         std::vector<UINT> &errors) const {
    BindRows(*this, dlg, data, rows, nRows, errors);
}

void CKvControlSet::AddInfoTexts(CTaxFormView &page, const KV_INFOROW *rows, int nRows) const {
    for (int i = 0; i < nRows; ++i) {
        if (CFlatEdit *edit = Edit(rows[i].nID))
            edit->m_nCtrlID = static_cast<int>(rows[i].nID);
        page.m_mapInfoMsgID.SetAt(rows[i].nID, rows[i].nString);
    }
}

void CKvControlSet::AddForwardTargets(CTaxFormView &page, const KV_FORWARDROW *rows, int nRows) const {
    for (int i = 0; i < nRows; ++i) {
        if (CFlatEdit *edit = Edit(rows[i].nID))
            edit->m_nCtrlID = static_cast<int>(rows[i].nID);
        page.m_mapForwardEdit.SetAt(rows[i].nID, ForwardEditFormInfoStru(false, rows[i].nForm, true));
    }
}

// ---------------------------------------------------------------------------------------------
// The layout builder.
namespace {

constexpr int kMargin = 7;
constexpr int kLineGap = 4;
constexpr int kColumnGap = 6;
constexpr int kMaxLineWidth = 496;

int TextWidth(const char *text) {
    const int n = text ? static_cast<int>(std::strlen(text)) : 0;
    return 4 * n;
}

// The size the builder gives a control placed by it.
void DefaultSize(const KV_CTRLROW &row, int &cx, int &cy) {
    switch (row.kind) {
    case CTRL_STATIC:
        cx = std::clamp(TextWidth(row.text) + 4, 12, 300);
        cy = 10;
        break;
    case CTRL_EDIT:
        cx = 80;
        cy = 12;
        break;
    case CTRL_BUTTON:
    case CTRL_DEFPUSHBUTTON:
        cx = std::max(50, TextWidth(row.text) + 16);
        cy = 14;
        break;
    case CTRL_CHECKBOX:
    case CTRL_RADIO:
        cx = std::min(300, TextWidth(row.text) + 14);
        cy = 10;
        break;
    case CTRL_GROUPBOX:
        cx = 300;
        cy = 12;
        break;
    case CTRL_COMBOBOX:
        cx = 120;
        cy = 12;
        break;
    case CTRL_LISTBOX:
        cx = 200;
        cy = 60;
        break;
    case CTRL_CUSTOM:
        cx = 200;
        cy = 100;
        break;
    }
}

} // namespace

void KvLayoutTemplate(AFX_DLGTEMPLATE &tmpl, std::vector<AFX_DLGCONTROL> &controls, const KV_CTRLROW *rows,
                      int nRows) {
    controls.clear();
    controls.reserve(static_cast<size_t>(std::max(nRows, 0)));
    int right = 0, bottom = 0;
    // The line the builder fills: its top, the next free x, and its height.
    int lineTop = kMargin, lineX = kMargin, lineHeight = 0;
    bool lineOpen = false;
    for (int i = 0; i < nRows; ++i) {
        const KV_CTRLROW &row = rows[i];
        AFX_DLGCONTROL c{static_cast<int>(row.nID),
                         row.kind,
                         row.text ? row.text : "",
                         0,
                         0,
                         0,
                         0,
                         row.style,
                         row.windowClass};
        if (row.rect.cx > 0 || row.rect.cy > 0) {
            c.x = std::max(0, row.rect.x);
            c.y = std::max(0, row.rect.y);
            c.cx = std::max(0, row.rect.cx);
            c.cy = std::max(0, row.rect.cy);
            lineOpen = false;
            lineTop = std::max(lineTop, c.y + c.cy + kLineGap);
        } else {
            DefaultSize(row, c.cx, c.cy);
            const bool follows = lineOpen && row.kind != CTRL_STATIC && row.kind != CTRL_GROUPBOX &&
                                 lineX + c.cx <= kMaxLineWidth;
            if (!follows) {
                if (lineOpen)
                    lineTop += lineHeight + kLineGap;
                lineTop = std::max(lineTop, bottom + (bottom ? kLineGap : kMargin));
                lineX = kMargin;
                lineHeight = 0;
            }
            c.x = lineX;
            c.y = lineTop;
            lineX += c.cx + kColumnGap;
            lineHeight = std::max(lineHeight, c.cy);
            lineOpen = true;
        }
        right = std::max(right, c.x + c.cx);
        bottom = std::max(bottom, c.y + c.cy);
        controls.push_back(c);
    }
    // The dialog holds every control: it keeps its own size when that is enough, and otherwise
    // grows to the outermost control and a margin.
    if (right > tmpl.cx)
        tmpl.cx = right + kMargin;
    if (bottom > tmpl.cy)
        tmpl.cy = bottom + kMargin;
    tmpl.controls = controls.empty() ? nullptr : controls.data();
    tmpl.nControls = static_cast<int>(controls.size());
}

namespace {

std::mutex &RegistryMutex() {
    static std::mutex m;
    return m;
}
std::map<const AFX_DLGTEMPLATE *, KV_TEMPLATEROWS> &TemplateRows() {
    static auto *rows = new std::map<const AFX_DLGTEMPLATE *, KV_TEMPLATEROWS>();
    return *rows;
}
// Sorts `items` stably by `less` and keeps, of the items of one key, the one added last: what the
// registries below do on their first read after a registration.
template <class T, class Less> void SortKeepingLast(std::vector<T> &items, Less less) {
    std::stable_sort(items.begin(), items.end(), less);
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (kept > 0 && !less(items[kept - 1], items[i]))
            items[kept - 1] = items[i];
        else
            items[kept++] = items[i];
    }
    items.resize(kept);
}

// The forms pages and worksheet dialogs open on. Registering one adds it to a list (the classes
// register when the library loads, and most runs look none of them up); the first look-up after
// a registration sorts the names into an index. The entries stay where they are added, so an entry
// found stays valid; a class registered again replaces its entry in place once the index holds it,
// and until then the index takes the last entry of that name.
struct ViewFormTable {
    std::deque<KV_VIEWFORM> entries;
    std::vector<KV_VIEWFORM *> byName; // one entry per class name, by name
    bool indexed = true;               // whether byName holds every entry's name

    KV_VIEWFORM *Indexed(const char *szClass) const {
        auto it = std::lower_bound(
            byName.begin(), byName.end(), szClass,
            [](const KV_VIEWFORM *e, const char *name) { return std::strcmp(e->szClass, name) < 0; });
        return it != byName.end() && std::strcmp((*it)->szClass, szClass) == 0 ? *it : nullptr;
    }
    void Index() {
        byName.clear();
        byName.reserve(entries.size());
        for (KV_VIEWFORM &e : entries)
            byName.push_back(&e);
        // Of entries of one name (in the order they were added) the last stands.
        SortKeepingLast(byName, [](const KV_VIEWFORM *l, const KV_VIEWFORM *r) {
            return std::strcmp(l->szClass, r->szClass) < 0;
        });
        indexed = true;
    }
};
ViewFormTable &ViewForms() {
    static auto *forms = new ViewFormTable();
    return *forms;
}

// The form a template's rows belong to: the check, and the class it is a test of (nullptr for a
// check of anything else), and whether that class is final.
struct TEMPLATEFORM {
    UINT nID;
    bool (*check)(const CTaxData_Form *);
    const std::type_info *cls;
    bool finalClass;
};
// The templates' forms, added as they register (when the library loads); the first read after a
// registration puts them in the order of their IDs, the last registration of an ID standing.
struct TemplateFormTable {
    std::vector<TEMPLATEFORM> forms;
    bool sorted = true;

    const std::vector<TEMPLATEFORM> &ByID() {
        if (!sorted) {
            SortKeepingLast(forms,
                            [](const TEMPLATEFORM &l, const TEMPLATEFORM &r) { return l.nID < r.nID; });
            sorted = true;
        }
        return forms;
    }
    const TEMPLATEFORM *Find(UINT nID) {
        const std::vector<TEMPLATEFORM> &byID = ByID();
        auto it = std::lower_bound(byID.begin(), byID.end(), nID,
                                   [](const TEMPLATEFORM &f, UINT id) { return f.nID < id; });
        return it != byID.end() && it->nID == nID ? &*it : nullptr;
    }
};
TemplateFormTable &TemplateForms() {
    static auto *forms = new TemplateFormTable();
    return *forms;
}

} // namespace

void KvRegisterTemplateForm(UINT nIDTemplate, bool (*pfnIsForm)(const CTaxData_Form *),
                            const std::type_info *pFormClass, bool bFinalClass) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    TemplateFormTable &table = TemplateForms();
    // Room for the library's templates at the first registration.
    if (table.forms.empty())
        table.forms.reserve(256);
    table.sorted = table.sorted && (table.forms.empty() || table.forms.back().nID < nIDTemplate);
    table.forms.push_back(TEMPLATEFORM{nIDTemplate, pfnIsForm, pFormClass, bFinalClass && pFormClass});
}

bool KvTemplateNamesForm(UINT nIDTemplate) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return TemplateForms().Find(nIDTemplate) != nullptr;
}

bool KvTemplateFitsForm(UINT nIDTemplate, const CTaxData_Form *pData) {
    bool (*check)(const CTaxData_Form *) = nullptr;
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        const TEMPLATEFORM *form = TemplateForms().Find(nIDTemplate);
        if (!form)
            return true;
        check = form->check;
    }
    return pData && check && check(pData);
}

std::vector<UINT> KvTemplatesOfForm(const CTaxData_Form *pData) {
    std::vector<UINT> ids;
    if (!pData)
        return ids;
    // The registry is read under its lock, the checks are run without it.
    std::vector<TEMPLATEFORM> forms;
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        const std::vector<TEMPLATEFORM> &byID = TemplateForms().ByID();
        forms.reserve(byID.size());
        for (const TEMPLATEFORM &form : byID)
            if (form.check)
                forms.push_back(form);
    }
    ids.reserve(forms.size());
    // A form is of a final class exactly when its own class is that class. The templates of another
    // class share the answer of the first of them tested: a cast that fails walks the whole class
    // tree of the form. Those classes are few and kept by address (a class met under two addresses
    // is tested once for each).
    const std::type_info &formClass = typeid(*pData);
    std::vector<std::pair<const std::type_info *, bool>> fitsClass;
    for (const TEMPLATEFORM &form : forms) {
        bool fits;
        if (form.finalClass) {
            fits = &formClass == form.cls || formClass == *form.cls;
        } else if (!form.cls) {
            fits = form.check(pData);
        } else {
            auto at = std::find_if(fitsClass.begin(), fitsClass.end(),
                                   [&form](const auto &known) { return known.first == form.cls; });
            if (at == fitsClass.end()) {
                fitsClass.emplace_back(form.cls, form.check(pData));
                at = fitsClass.end() - 1;
            }
            fits = at->second;
        }
        if (fits)
            ids.push_back(form.nID);
    }
    return ids;
}

void KV_TEMPLATE_INIT::Prepare(const AFX_DLGTEMPLATE *tmpl) {
    static_assert(std::is_standard_layout_v<KV_TEMPLATE_INIT> &&
                      std::is_trivially_destructible_v<KV_TEMPLATE_INIT>,
                  "the template must be the first member of an object that is never torn down");
    const KV_TEMPLATE_INIT &self = *reinterpret_cast<const KV_TEMPLATE_INIT *>(tmpl);
    std::call_once(self.m_laidOut, [&self] {
        self.m_pControls = new std::vector<AFX_DLGCONTROL>();
        KvLayoutTemplate(self.m_tmpl, *self.m_pControls, self.m_rows, self.m_nRows);
        KvRememberTemplateRows(&self.m_tmpl, self.m_rows, self.m_nRows);
    });
}

bool KV_TEMPLATE_INIT::RowsOf(const AFX_DLGTEMPLATE *tmpl, KV_TEMPLATEROWS &rows) {
    if (!tmpl || tmpl->pfnPrepare != &Prepare)
        return false;
    // The template is the object's first member (Prepare), and the rows are set when it is made.
    const KV_TEMPLATE_INIT &self = *reinterpret_cast<const KV_TEMPLATE_INIT *>(tmpl);
    rows = KV_TEMPLATEROWS{self.m_rows, self.m_nRows};
    return true;
}

KV_TEMPLATEROWS KvTemplateRowsOf(UINT nIDTemplate, bool *pBuiltFromRows) {
    KV_TEMPLATEROWS rows{nullptr, 0};
    const AFX_DLGTEMPLATE *raw = AfxFindDialogTemplateUnprepared(nIDTemplate);
    const bool builtFromRows = KV_TEMPLATE_INIT::RowsOf(raw, rows);
    if (pBuiltFromRows)
        *pBuiltFromRows = builtFromRows;
    if (builtFromRows)
        return rows;
    // Another template may have had rows remembered for it once laid out.
    const AFX_DLGTEMPLATE *tmpl = raw ? AfxFindDialogTemplate(nIDTemplate) : nullptr;
    const KV_TEMPLATEROWS *found = tmpl ? KvFindTemplateRows(tmpl) : nullptr;
    return found ? *found : rows;
}

void KvRememberTemplateRows(const AFX_DLGTEMPLATE *tmpl, const KV_CTRLROW *rows, int nRows) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    TemplateRows()[tmpl] = KV_TEMPLATEROWS{rows, nRows};
}

const KV_TEMPLATEROWS *KvFindTemplateRows(const AFX_DLGTEMPLATE *tmpl) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto it = TemplateRows().find(tmpl);
    return it == TemplateRows().end() ? nullptr : &it->second;
}

void KvRegisterViewForm(const KV_VIEWFORM &entry) {
    if (!entry.szClass)
        return;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    ViewFormTable &table = ViewForms();
    if (table.indexed) {
        if (KV_VIEWFORM *known = table.Indexed(entry.szClass)) {
            *known = entry;
            return;
        }
    }
    table.entries.push_back(entry);
    table.indexed = false;
}

const KV_VIEWFORM *KvFindViewForm(const char *szClass) {
    if (!szClass)
        return nullptr;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    ViewFormTable &table = ViewForms();
    if (!table.indexed)
        table.Index();
    return table.Indexed(szClass);
}
