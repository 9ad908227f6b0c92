// The form base: field registration, versioned storage of the registered fields, copies,
// comparison, the base year change and the defaults of the other virtual operations; and the
// base of forms that spouses share.
#include "kv_control/taxdata_form.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM eForm)
    : m_wFormType(static_cast<WORD>(eForm)), m_eKind(KIND_FORM) {}

CTaxData_Form::CTaxData_Form(ENUMTYPE_SLIP eSlip)
    : m_wFormType(static_cast<WORD>(eSlip)), m_eKind(KIND_SLIP) {}

CTaxData_Form::CTaxData_Form(ENUMTYPE_TAXWIZARD eWizard)
    : m_wFormType(static_cast<WORD>(eWizard)), m_eKind(KIND_WIZARD) {}

CTaxData_Form::CTaxData_Form(const CTaxData_Form &other)
    : m_bCoupled(other.m_bCoupled), m_pDepInfo(other.m_pDepInfo), m_dwHostTag(other.m_dwHostTag),
      m_wFormType(other.m_wFormType), m_eKind(other.m_eKind),
      m_bBaseAssignCopiesFields(other.m_bBaseAssignCopiesFields), m_bFieldsFromCopy(true) {
    // Each registered field of other lies inside other (it is one of its members), at the same
    // offset as the copy's own field of the same name: move each pointer by that offset. The
    // derived members are not built yet; only their addresses are taken here.
    const auto from = reinterpret_cast<std::uintptr_t>(&other);
    const auto to = reinterpret_cast<std::uintptr_t>(this);
    m_vFields.reserve(other.m_vFields.size());
    for (CField *f : other.m_vFields)
        m_vFields.push_back(reinterpret_cast<CField *>(to + (reinterpret_cast<std::uintptr_t>(f) - from)));
}

CTaxData_Form::~CTaxData_Form() = default;

CTaxData_Form &CTaxData_Form::operator=(const CTaxData_Form &other) {
    if (&other == this || typeid(*this) != typeid(other))
        return *this;
    m_bCoupled = other.m_bCoupled;
    m_wFormType = other.m_wFormType;
    m_eKind = other.m_eKind;
    if (!m_bBaseAssignCopiesFields)
        return *this;
    const size_t n = std::min(m_vFields.size(), other.m_vFields.size());
    for (size_t i = 0; i < n; ++i)
        m_vFields[i]->CopyValue(*other.m_vFields[i]);
    return *this;
}

bool CTaxData_Form::operator!=(const CTaxData_Form &other) const {
    if (&other == this)
        return false;
    if (typeid(*this) != typeid(other))
        return true;
    if (m_vFields.size() != other.m_vFields.size())
        return true;
    for (size_t i = 0; i < m_vFields.size(); ++i)
        if (!m_vFields[i]->SameValue(*other.m_vFields[i]))
            return true;
    return false;
}

bool CTaxData_Form::ShouldBeImported() const {
    return true;
}

bool CTaxData_Form::ChangeToNewYearData(bool bClearAll) {
    for (CField *f : m_vFields) {
        if (bClearAll)
            f->ResetToDefault();
        else
            f->ChangeToNewYear();
    }
    return false;
}

int CTaxData_Form::SyncSharedData(CTaxData_Form *pOther) {
    return 0;
}

bool CTaxData_Form::IsShared() const {
    return false;
}

namespace {

// How a field is stored, by its class: the four stored forms of the field classes (see
// CField::Serialize), or Other for a class this table does not know, which stores itself.
enum class StoredAs : unsigned char { Amount, Integer, Text, Date, Other };

StoredAs StoredAsOf(const CField &f) {
    const std::type_info &t = typeid(f);
    if (t == typeid(CFloatField) || t == typeid(CPercentField) || t == typeid(CFloatFieldNotused))
        return StoredAs::Amount;
    if (t == typeid(CIntField) || t == typeid(CBoolField) || t == typeid(CIntFieldNotused) ||
        t == typeid(CBoolFieldNotused))
        return StoredAs::Integer;
    if (t == typeid(CStringField) || t == typeid(CStringFieldNotused))
        return StoredAs::Text;
    if (t == typeid(CDateField) || t == typeid(CDateFieldNotused))
        return StoredAs::Date;
    return StoredAs::Other;
}

// The storage layout of a form class: how each registered field is stored, in order, with the
// classes of the fields it was made from. A form's field list is fixed by its class; a form whose
// list differs from its class's layout (in length or in a field's class) stores field by field.
struct StorageLayout {
    std::vector<StoredAs> kinds;
    std::vector<const std::type_info *> classes;
};

std::mutex g_layoutMutex;
std::unordered_map<std::type_index, std::shared_ptr<const StorageLayout>>
    g_layouts; // guarded by g_layoutMutex

std::shared_ptr<const StorageLayout> LayoutOf(const CTaxData_Form &form) {
    const std::type_index cls(typeid(form));
    std::lock_guard<std::mutex> lock(g_layoutMutex);
    auto it = g_layouts.find(cls);
    if (it != g_layouts.end())
        return it->second;
    auto layout = std::make_shared<StorageLayout>();
    for (const CField *f : form.GetFields()) {
        layout->kinds.push_back(StoredAsOf(*f));
        layout->classes.push_back(&typeid(*f));
    }
    return g_layouts.emplace(cls, std::move(layout)).first->second;
}

bool Matches(const StorageLayout &layout, const std::vector<CField *> &fields) {
    if (layout.kinds.size() != fields.size())
        return false;
    // A class test per field: a load from the field's own table, no call.
    for (size_t i = 0; i < fields.size(); ++i) {
        const CField &field = *fields[i];
        if (typeid(field) != *layout.classes[i])
            return false;
    }
    return true;
}

} // namespace

void CTaxData_Form::Serialize(unsigned nVersion, const CString &strUnused, CArchive &ar) {
    const std::shared_ptr<const StorageLayout> layout = LayoutOf(*this);
    if (!Matches(*layout, m_vFields)) {
        for (CField *f : m_vFields)
            f->Serialize(nVersion, ar);
        return;
    }
    // Each field by its class's stored form, with no call through the field's virtual table.
    const bool storing = ar.IsStoring();
    for (size_t i = 0; i < m_vFields.size(); ++i) {
        CField *f = m_vFields[i];
        if (!f->ExistsInVersion(nVersion))
            continue;
        switch (layout->kinds[i]) {
        case StoredAs::Amount: {
            auto *a = static_cast<CFloatField *>(f);
            if (storing)
                ar << a->m_dValue;
            else
                ar >> a->m_dValue;
            break;
        }
        case StoredAs::Integer: {
            auto *n = static_cast<CIntField *>(f);
            if (storing) {
                ar << static_cast<int32_t>(n->m_nValue);
            } else {
                int32_t v;
                ar >> v;
                n->m_nValue = v;
            }
            break;
        }
        case StoredAs::Text: {
            auto *t = static_cast<CStringField *>(f);
            if (storing)
                ar << t->m_strValue;
            else
                ar >> t->m_strValue;
            break;
        }
        case StoredAs::Date: {
            auto *d = static_cast<CDateField *>(f);
            if (storing)
                ar << d->m_dtValue;
            else
                ar >> d->m_dtValue;
            break;
        }
        case StoredAs::Other:
            f->Serialize(nVersion, ar);
            break;
        }
    }
}

CString CTaxData_Form::GetDisplayName() const {
    return CString();
}

int CTaxData_Form::Calculate02() {
    return 0;
}

LONG CTaxData_Form::Warning() {
    return 100;
}

LONG CTaxData_Form::Validate(unsigned char byUnused, CStringList &messages) {
    return 0;
}

LONG CTaxData_Form::ValidateAndCorrect(unsigned char byUnused, CStringList &messages) {
    return Validate(byUnused, messages);
}

void CTaxData_Form::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {}

void CTaxData_Form::SetDepInfo(_DependantInfoStruct *pDepInfo) {
    m_pDepInfo = pDepInfo;
}

void CTaxData_Form::RegisterField(CField &field, const char *key) {
    field.m_strName = key;
    if (m_bFieldsFromCopy) {
        if (m_nRegisterCursor < m_vFields.size() && m_vFields[m_nRegisterCursor] == &field) {
            ++m_nRegisterCursor;
            return;
        }
        if (std::find(m_vFields.begin(), m_vFields.end(), &field) != m_vFields.end())
            return;
    }
    m_vFields.push_back(&field);
}

CField *CTaxData_Form::FindField(const char *key) const {
    if (!key)
        return nullptr;
    for (CField *f : m_vFields)
        if (std::strcmp(f->m_strName.GetString(), key) == 0)
            return f;
    return nullptr;
}

CField *CTaxData_Form::FindWorkingField(const char *) {
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_FORM eForm) : CTaxData_Form(eForm) {
    RegisterField(fld_bOverwritePercent, "fld_bOverwritePercent");
}

CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_SLIP eSlip) : CTaxData_Form(eSlip) {
    RegisterField(fld_bOverwritePercent, "fld_bOverwritePercent");
}

CSharableTaxData_Form::CSharableTaxData_Form(const CSharableTaxData_Form &other)
    : CTaxData_Form(other), fld_bOverwritePercent(other.fld_bOverwritePercent) {}

CTaxData_Form &CSharableTaxData_Form::operator=(const CTaxData_Form &other) {
    const int ownBox = fld_bOverwritePercent.m_nValue;
    CTaxData_Form::operator=(other);
    fld_bOverwritePercent.m_nValue = ownBox;
    return *this;
}

CSharableTaxData_Form &CSharableTaxData_Form::operator=(const CSharableTaxData_Form &other) {
    operator=(static_cast<const CTaxData_Form &>(other));
    return *this;
}

bool CSharableTaxData_Form::IsShared() const {
    // 0.009 below 100 counts as shared; the small allowance absorbs the binary error of a
    // percentage such as 99.991.
    return 100.0 - GetOwnPercent() >= amounts::ZERO_TOLERANCE - 1e-9;
}

double CSharableTaxData_Form::GetOwnPercent() const {
    return 100.0;
}

void CSharableTaxData_Form::SetOwnPercent(double d) {}

int CSharableTaxData_Form::SyncSharedData(CTaxData_Form *pOther) {
    if (!pOther || pOther == this || typeid(*this) != typeid(*pOther))
        return 0;
    auto *other = static_cast<CSharableTaxData_Form *>(pOther);
    const double ownPercent = GetOwnPercent();
    const double spousePercent = other->GetOwnPercent();
    _DependantInfoStruct *depInfo = m_pDepInfo;
    const DWORD hostTag = m_dwHostTag;
    const bool coupled = m_bCoupled;

    *this = *pOther; // the virtual assignment: the derived form copies its own members too

    m_pDepInfo = depInfo;
    m_dwHostTag = hostTag;
    m_bCoupled = coupled;
    if (fld_bOverwritePercent.IsChecked())
        SetOwnPercent(ownPercent);
    else
        SetOwnPercent(100.0 - spousePercent);
    return 0;
}
