#include "kv_federal/core/t1/t1_page_tables.h"

#include <cstring>

namespace t1pages {

CField *FindField(CTaxData_Form &data, const char *szKey) {
    if (!szKey)
        return nullptr;
    for (CField *f : data.m_vFields)
        if (f && std::strcmp(f->m_strName, szKey) == 0)
            return f;
    return nullptr;
}

namespace {

std::unique_ptr<CFlatEdit> MakeEdit(const T1PageBinding &row) {
    switch (row.ctrl) {
    case T1PageCtrl::Flat:
        return std::make_unique<CFlatEdit>(true);
    case T1PageCtrl::Float:
        return std::make_unique<CFloatEdit>(true);
    case T1PageCtrl::WsFloat:
        return std::make_unique<CNeedWorksheetFloatEdit>(row.nWorksheet);
    case T1PageCtrl::WsFlat:
        return std::make_unique<CNeedWorksheetFlatEdit>(row.nWorksheet);
    case T1PageCtrl::Info:
        return std::make_unique<CInfoEdit>();
    case T1PageCtrl::Forward:
        return std::make_unique<CForwardEdit>();
    case T1PageCtrl::SIN:
        return std::make_unique<CSINFlatEdit>();
    case T1PageCtrl::Postcode:
        return std::make_unique<CPostcodeFlatEdit>();
    case T1PageCtrl::Phone:
        return std::make_unique<CAreaCodePhoneFlatEdit>();
    case T1PageCtrl::Date:
        return std::make_unique<CDateFlatEdit>(1);
    case T1PageCtrl::Int:
        return std::make_unique<CIntFloatEdit>();
    case T1PageCtrl::None:
        break;
    }
    return nullptr;
}

} // namespace

void CT1PageControls::Build(const T1PageBinding *rows, int nRows) {
    for (int i = 0; i < nRows; ++i) {
        const T1PageBinding &row = rows[i];
        if (row.ctrl == T1PageCtrl::None) {
            if (!m_states.count(row.nID))
                m_states[row.nID] = std::make_unique<int>(-1);
        } else if (!m_edits.count(row.nID)) {
            m_edits[row.nID] = MakeEdit(row);
        }
    }
}

CFlatEdit *CT1PageControls::Edit(UINT nID) const {
    auto it = m_edits.find(nID);
    return it == m_edits.end() ? nullptr : it->second.get();
}

int *CT1PageControls::State(UINT nID) const {
    auto it = m_states.find(nID);
    return it == m_states.end() ? nullptr : it->second.get();
}

bool CT1PageControls::BindAs(CTaxFormView &page, CTaxData_Form &data, const T1PageBinding &row,
                             T1PageBind kind) const {
    CField *field = FindField(data, row.szField);
    if (!field)
        return false;
    switch (kind) {
    case T1PageBind::Edit: {
        CFlatEdit *edit = Edit(row.nID);
        if (!edit)
            return false;
        page.m_mapIDToEdit.SetAt(row.nID, edit);
        page.m_mapFieldToEdit.SetAt(field, edit);
        return true;
    }
    case T1PageBind::Float: {
        auto *edit = dynamic_cast<CFloatEdit *>(Edit(row.nID));
        auto *amount = dynamic_cast<CFloatField *>(field);
        if (!edit || !amount)
            return false;
        page.m_mapIDToFloatEdit.SetAt(row.nID, edit);
        page.m_mapFloatEditToField.SetAt(edit, amount);
        return true;
    }
    case T1PageBind::Date: {
        auto *edit = dynamic_cast<CDateFlatEdit *>(Edit(row.nID));
        auto *date = dynamic_cast<CDateField *>(field);
        if (!edit || !date)
            return false;
        page.m_mapIDToDateEdit.SetAt(row.nID, edit);
        page.m_mapDateFieldToDateEdit.SetAt(date, edit);
        return true;
    }
    case T1PageBind::Check: {
        int *state = State(row.nID);
        auto *flag = dynamic_cast<CBoolField *>(field);
        if (!state || !flag)
            return false;
        page.m_mapIDToCheck.SetAt(row.nID, state);
        page.m_mapBoolFieldToCheck.SetAt(flag, state);
        return true;
    }
    case T1PageBind::Radio: {
        int *state = State(row.nID);
        auto *choice = dynamic_cast<CIntField *>(field);
        if (!state || !choice)
            return false;
        page.m_mapIDToRadio.SetAt(row.nID, state);
        page.m_mapIntFieldToRadio.SetAt(choice, state);
        return true;
    }
    case T1PageBind::Text: {
        CFlatEdit *edit = Edit(row.nID);
        auto *text = dynamic_cast<CStringField *>(field);
        if (!edit || !text)
            return false;
        page.m_mapIDToStringEdit.SetAt(row.nID, edit);
        page.m_mapStringEditToField.SetAt(edit, text);
        return true;
    }
    }
    return false;
}

void CT1PageControls::Bind(CTaxFormView &page, CTaxData_Form &data, const T1PageBinding *rows, int nRows,
                           std::vector<UINT> &errors) const {
    for (int i = 0; i < nRows; ++i)
        if (!BindAs(page, data, rows[i], rows[i].bind))
            errors.push_back(rows[i].nID);
}

void CT1PageControls::AddInfoTexts(CTaxFormView &page, const T1PageInfo *rows, int nRows) const {
    for (int i = 0; i < nRows; ++i) {
        if (CFlatEdit *edit = Edit(rows[i].nID))
            edit->m_nCtrlID = static_cast<int>(rows[i].nID);
        page.m_mapInfoMsgID.SetAt(rows[i].nID, rows[i].nString);
    }
}

void CT1PageControls::AddForwardTargets(CTaxFormView &page, const T1PageForward *rows, int nRows) const {
    for (int i = 0; i < nRows; ++i) {
        if (CFlatEdit *edit = Edit(rows[i].nID))
            edit->m_nCtrlID = static_cast<int>(rows[i].nID);
        page.m_mapForwardEdit.SetAt(rows[i].nID, ForwardEditFormInfoStru(false, rows[i].nForm, true));
    }
}

} // namespace t1pages
