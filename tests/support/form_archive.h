// Helpers shared by the tests of every form: distinct values per field and archive round trips.
// Needs the platform layer only, so the platform's own tests use it too.
#pragma once

#include "kv_control/taxdata_form.h"

#include <string>
#include <vector>

namespace forms_test {

// Gives field number i a value that differs from its default and from every other field's.
inline void SetDistinctValue(CField &f, int i) {
    switch (f.GetKind()) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT:
        static_cast<CFloatField &>(f).m_dValue = 1000.25 + i;
        break;
    case FIELDKIND_INT:
        static_cast<CIntField &>(f).m_nValue = 100 + i;
        break;
    case FIELDKIND_BOOL:
        static_cast<CBoolField &>(f).m_nValue = 1;
        break;
    case FIELDKIND_STRING:
        static_cast<CStringField &>(f).m_strValue = CString("v") + std::to_string(i).c_str();
        break;
    case FIELDKIND_DATE:
        static_cast<CDateField &>(f).m_dtValue = COleDateTime(2014, 1 + i % 12, 1 + i % 28);
        break;
    }
}

inline void FillDistinct(CTaxData_Form &form) {
    int i = 0;
    for (CField *f : form.m_vFields)
        SetDistinctValue(*f, i++);
}

inline std::vector<BYTE> Store(CTaxData_Form &form, unsigned version) {
    std::vector<BYTE> buf;
    CArchive ar(&buf, CArchive::store);
    form.Serialize(version, CString(), ar);
    return buf;
}

inline void Load(CTaxData_Form &form, unsigned version, std::vector<BYTE> &buf) {
    CArchive ar(&buf, CArchive::load);
    form.Serialize(version, CString(), ar);
}

} // namespace forms_test
