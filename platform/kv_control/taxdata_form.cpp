// The form base: field registration, versioned storage of the registered fields, copies,
// comparison, the base year change and the defaults of the other virtual operations; and the
// base of forms that spouses share.
#include "kv_control/taxdata_form.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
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

// Bytes of a value's fixed part: a text's is its byte count.
constexpr size_t FixedBytesOf(StoredAs kind) {
    switch (kind) {
    case StoredAs::Amount:
        return sizeof(double);
    case StoredAs::Integer:
        return sizeof(int32_t);
    case StoredAs::Text:
        return sizeof(uint32_t);
    case StoredAs::Date:
        return sizeof(double) + sizeof(int32_t);
    case StoredAs::Other:
        return 0;
    }
    return 0;
}

// The storage layout of a form class: how each registered field is stored, in order, with the
// field's place in the form object and the versions that hold it. It is made from the first form
// of the class that is stored or loaded, and never changes afterwards. Every registered field is
// a member (or a member of a member) of the form object, so in every object of the class the
// member at a place is of the same class (the copy constructor relies on the same fact): a form
// whose fields lie where its class's layout says, with the same versions, is stored by the
// layout without looking at the fields again. A form whose list differs (in length, in a field's
// place or versions) stores field by field.
struct StorageLayout {
    struct Entry {
        std::uintptr_t offset; // of the field from the form object's address
        std::uint32_t value;   // of the field's value member (double, int, CString, COleDateTime)
        unsigned first, last;  // the versions that hold the field
        StoredAs kind;
    };
    // The fields a range of versions holds, in record order, as runs of one stored form each:
    // what a store or load of such a version goes through. Made on the first store or load of a
    // version of the range; every version of the range holds the same fields.
    struct VersionList {
        struct Run {
            StoredAs kind;
            std::uint32_t count;
        };
        unsigned first = 0, last = 0; // the versions it serves
        std::vector<Run> runs;
        std::vector<std::uint32_t> values; // the value members' offsets, run after run
        std::vector<std::uint32_t> texts;  // the texts' among them
        size_t fixedBytes = 0;             // the record's bytes besides those of its texts
        const VersionList *next = nullptr;
    };
    const std::type_info *form = nullptr; // the form class
    std::vector<Entry> entries;
    // Every field's stored form is known, every value lies within 4 GB of the form's address,
    // and the machine's byte order is the stored order: the record is read and written in place.
    bool direct = true;
    // The version lists made so far, newest first: the one part of a layout that changes after
    // it is made. An entry is added under the layouts' mutex (release) and never changes again.
    mutable std::atomic<const VersionList *> versions{nullptr};
};

StorageLayout *MakeLayout(const CTaxData_Form &form) {
    auto *layout = new StorageLayout;
    layout->form = &typeid(form);
    layout->entries.reserve(form.GetFields().size());
    layout->direct = std::endian::native == std::endian::little;
    const auto base = reinterpret_cast<std::uintptr_t>(&form);
    for (const CField *f : form.GetFields()) {
        const StoredAs kind = StoredAsOf(*f);
        const void *value = f;
        switch (kind) {
        case StoredAs::Amount:
            value = &static_cast<const CFloatField *>(f)->m_dValue;
            break;
        case StoredAs::Integer:
            value = &static_cast<const CIntField *>(f)->m_nValue;
            break;
        case StoredAs::Text:
            value = &static_cast<const CStringField *>(f)->m_strValue;
            break;
        case StoredAs::Date:
            value = &static_cast<const CDateField *>(f)->m_dtValue;
            break;
        case StoredAs::Other:
            layout->direct = false;
            break;
        }
        const std::uintptr_t valueOffset = reinterpret_cast<std::uintptr_t>(value) - base;
        layout->direct = layout->direct && valueOffset <= UINT32_MAX;
        layout->entries.push_back({reinterpret_cast<std::uintptr_t>(f) - base,
                                   static_cast<std::uint32_t>(valueOffset), f->m_nVersion, f->m_nLastVersion,
                                   kind});
    }
    return layout;
}

// The version list of a direct layout for a version: the fields the version holds, and the
// range of versions around it that hold exactly those.
StorageLayout::VersionList *MakeVersionList(const StorageLayout &layout, unsigned nVersion) {
    auto *list = new StorageLayout::VersionList;
    list->first = 0;
    list->last = FIELD_VERSION_LAST;
    for (const StorageLayout::Entry &e : layout.entries) {
        // The range ends where a field comes in or goes out.
        if (e.first > nVersion)
            list->last = std::min(list->last, e.first - 1);
        else
            list->first = std::max(list->first, e.first);
        if (e.last < nVersion)
            list->first = std::max(list->first, e.last + 1);
        else
            list->last = std::min(list->last, e.last);
        if (nVersion < e.first || nVersion > e.last)
            continue;
        if (list->runs.empty() || list->runs.back().kind != e.kind)
            list->runs.push_back({e.kind, 0});
        ++list->runs.back().count;
        list->values.push_back(e.value);
        if (e.kind == StoredAs::Text)
            list->texts.push_back(e.value);
        list->fixedBytes += FixedBytesOf(e.kind);
    }
    return list;
}

// The layouts, by form class: an open-addressed table of pointers that a form's Serialize reads
// without a lock. A slot is filled once, under the mutex, with a finished layout (release), and
// never changes again; layouts are never freed, so a pointer read from a slot stays valid. The
// key is the address of the class's type_info: should a class have two (one per shared
// library), each gets its own slot and both describe the same class. The few classes that find
// no slot within the probe limit live in an overflow map under the mutex.
constexpr size_t kLayoutSlots = 4096; // a power of two, far above the number of form classes
constexpr size_t kLayoutProbes = 32;
std::atomic<const StorageLayout *> g_layoutSlots[kLayoutSlots];
std::mutex g_layoutMutex;

size_t SlotOf(const std::type_info *cls) {
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(cls));
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & (kLayoutSlots - 1);
}

const StorageLayout *FindLayout(const std::type_info *cls) {
    size_t slot = SlotOf(cls);
    for (size_t probe = 0; probe < kLayoutProbes; ++probe, slot = (slot + 1) & (kLayoutSlots - 1)) {
        const StorageLayout *layout = g_layoutSlots[slot].load(std::memory_order_acquire);
        if (!layout)
            return nullptr;
        if (layout->form == cls)
            return layout;
    }
    return nullptr;
}

const StorageLayout &LayoutOf(const CTaxData_Form &form) {
    const std::type_info *cls = &typeid(form);
    if (const StorageLayout *layout = FindLayout(cls))
        return *layout;
    std::lock_guard<std::mutex> lock(g_layoutMutex);
    if (const StorageLayout *layout = FindLayout(cls))
        return *layout;
    // Never destroyed, like the layouts: a form may be stored while the program ends.
    static auto *overflow = new std::unordered_map<const std::type_info *, const StorageLayout *>;
    if (auto it = overflow->find(cls); it != overflow->end())
        return *it->second;
    const StorageLayout *layout = MakeLayout(form);
    size_t slot = SlotOf(cls);
    for (size_t probe = 0; probe < kLayoutProbes; ++probe, slot = (slot + 1) & (kLayoutSlots - 1)) {
        if (!g_layoutSlots[slot].load(std::memory_order_relaxed)) {
            g_layoutSlots[slot].store(layout, std::memory_order_release);
            return *layout;
        }
    }
    overflow->emplace(cls, layout);
    return *layout;
}

const StorageLayout::VersionList *FindVersionList(const StorageLayout &layout, unsigned nVersion) {
    for (const StorageLayout::VersionList *list = layout.versions.load(std::memory_order_acquire); list;
         list = list->next)
        if (nVersion >= list->first && nVersion <= list->last)
            return list;
    return nullptr;
}

// The version list of a direct layout for a version, made on first use. There are at most a
// few per class: one per range of versions in which the same fields are stored.
const StorageLayout::VersionList &VersionListOf(const StorageLayout &layout, unsigned nVersion) {
    if (const StorageLayout::VersionList *list = FindVersionList(layout, nVersion))
        return *list;
    std::lock_guard<std::mutex> lock(g_layoutMutex);
    if (const StorageLayout::VersionList *list = FindVersionList(layout, nVersion))
        return *list;
    StorageLayout::VersionList *list = MakeVersionList(layout, nVersion);
    list->next = layout.versions.load(std::memory_order_relaxed);
    layout.versions.store(list, std::memory_order_release);
    return *list;
}

// True when every registered field of the form lies where the layout has it and is held by the
// versions it has.
bool FollowsLayout(const StorageLayout &layout, const CTaxData_Form &form) {
    const std::vector<CField *> &fields = form.m_vFields;
    if (fields.size() != layout.entries.size())
        return false;
    const auto base = reinterpret_cast<std::uintptr_t>(&form);
    for (size_t i = 0; i < fields.size(); ++i) {
        const StorageLayout::Entry &e = layout.entries[i];
        const CField &f = *fields[i];
        if (reinterpret_cast<std::uintptr_t>(&f) - base != e.offset || f.m_nVersion != e.first ||
            f.m_nLastVersion != e.last)
            return false;
    }
    return true;
}

template <typename T> void PutRaw(BYTE *&p, T v) {
    std::memcpy(p, &v, sizeof v);
    p += sizeof v;
}

template <typename T> T GetRaw(const BYTE *&p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
}

// The value member of the given class at an offset from the form's address.
template <typename T> T &ValueAt(std::uintptr_t base, std::uint32_t offset) {
    return *reinterpret_cast<T *>(base + offset);
}

// Copies the values of a run of one fixed-size stored form between the form and the record,
// four at a time (a form's record is mostly long runs of amounts), then one by one.
template <typename Stored, typename Member>
void StoreRun(std::uintptr_t base, const std::uint32_t *&value, const std::uint32_t *end, BYTE *&p) {
    for (; end - value >= 4; value += 4) {
        const Stored a = static_cast<Stored>(ValueAt<const Member>(base, value[0]));
        const Stored b = static_cast<Stored>(ValueAt<const Member>(base, value[1]));
        const Stored c = static_cast<Stored>(ValueAt<const Member>(base, value[2]));
        const Stored d = static_cast<Stored>(ValueAt<const Member>(base, value[3]));
        std::memcpy(p, &a, sizeof a);
        std::memcpy(p + sizeof a, &b, sizeof b);
        std::memcpy(p + 2 * sizeof a, &c, sizeof c);
        std::memcpy(p + 3 * sizeof a, &d, sizeof d);
        p += 4 * sizeof a;
    }
    for (; value != end; ++value)
        PutRaw(p, static_cast<Stored>(ValueAt<const Member>(base, *value)));
}

template <typename Stored, typename Member>
void LoadRun(std::uintptr_t base, const std::uint32_t *&value, const std::uint32_t *end, const BYTE *&p) {
    for (; end - value >= 4; value += 4) {
        Stored a, b, c, d;
        std::memcpy(&a, p, sizeof a);
        std::memcpy(&b, p + sizeof a, sizeof b);
        std::memcpy(&c, p + 2 * sizeof a, sizeof c);
        std::memcpy(&d, p + 3 * sizeof a, sizeof d);
        ValueAt<Member>(base, value[0]) = a;
        ValueAt<Member>(base, value[1]) = b;
        ValueAt<Member>(base, value[2]) = c;
        ValueAt<Member>(base, value[3]) = d;
        p += 4 * sizeof a;
    }
    for (; value != end; ++value)
        ValueAt<Member>(base, *value) = GetRaw<Stored>(p);
}

// Stores the record of a form that follows its class's layout, in place: the record's size is
// known from its texts' before anything is written, and each run of values is copied in by its
// stored form. The bytes are those CField::Serialize writes. Returns false, having stored
// nothing, when a text is too long for its count: the caller then stores field by field.
bool StoreInPlace(const StorageLayout::VersionList &list, const CTaxData_Form &form, CArchive &ar) {
    const auto base = reinterpret_cast<std::uintptr_t>(&form);
    size_t size = list.fixedBytes;
    for (std::uint32_t offset : list.texts) {
        const size_t n = ValueAt<const CString>(base, offset).str().size();
        if (n > 0xFFFFFFFFu)
            return false;
        size += n;
    }
    BYTE *p = ar.Extend(size); // every byte of it is written below
    const std::uint32_t *value = list.values.data();
    for (const StorageLayout::VersionList::Run &run : list.runs) {
        const std::uint32_t *const end = value + run.count;
        switch (run.kind) {
        case StoredAs::Amount:
            StoreRun<double, double>(base, value, end, p);
            break;
        case StoredAs::Integer:
            StoreRun<int32_t, int>(base, value, end, p);
            break;
        case StoredAs::Text:
            for (; value != end; ++value) {
                const std::string &text = ValueAt<const CString>(base, *value).str();
                PutRaw(p, static_cast<uint32_t>(text.size()));
                if (!text.empty())
                    std::memcpy(p, text.data(), text.size());
                p += text.size();
            }
            break;
        case StoredAs::Date:
            for (; value != end; ++value) {
                const COleDateTime &dt = ValueAt<const COleDateTime>(base, *value);
                PutRaw(p, dt.m_dt);
                PutRaw(p, static_cast<int32_t>(dt.m_status));
            }
            break;
        case StoredAs::Other: // never in a direct layout
            break;
        }
    }
    return true;
}

// Loads the record of a form that follows its class's layout where the record lies: one
// comparison finds whether the bytes left hold every value's fixed part, and each text's bytes
// are then checked against what is left over. Returns false when the record is short, or when a
// value is one the archive refuses (a date's status): the archive has then not moved, and the
// caller loads field by field from the same place, which loads the same values up to the fault
// and throws as it would have.
bool LoadInPlace(const StorageLayout::VersionList &list, CTaxData_Form &form, CArchive &ar) {
    const size_t left = ar.BytesLeft();
    if (left < list.fixedBytes)
        return false;
    size_t spare = left - list.fixedBytes; // the bytes the texts may take
    const auto base = reinterpret_cast<std::uintptr_t>(&form);
    const BYTE *const begin = ar.Current();
    const BYTE *p = begin;
    const std::uint32_t *value = list.values.data();
    for (const StorageLayout::VersionList::Run &run : list.runs) {
        const std::uint32_t *const end = value + run.count;
        switch (run.kind) {
        case StoredAs::Amount:
            LoadRun<double, double>(base, value, end, p);
            break;
        case StoredAs::Integer:
            LoadRun<int32_t, int>(base, value, end, p);
            break;
        case StoredAs::Text:
            for (; value != end; ++value) {
                const uint32_t n = GetRaw<uint32_t>(p);
                if (n > spare)
                    return false;
                spare -= n;
                std::string &text = ValueAt<CString>(base, *value).str();
                if (n != 0 || !text.empty()) // an empty text over an empty one stays as it is
                    text.assign(reinterpret_cast<const char *>(p), n);
                p += n;
            }
            break;
        case StoredAs::Date:
            for (; value != end; ++value) {
                const double dt = GetRaw<double>(p);
                const int32_t status = GetRaw<int32_t>(p);
                if (status < COleDateTime::valid || status > COleDateTime::null)
                    return false;
                COleDateTime &v = ValueAt<COleDateTime>(base, *value);
                v.m_dt = dt;
                v.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
            }
            break;
        case StoredAs::Other: // never in a direct layout
            return false;
        }
    }
    ar.Skip(static_cast<size_t>(p - begin));
    return true;
}

} // namespace

void CTaxData_Form::Serialize(unsigned nVersion, const CString &strUnused, CArchive &ar) {
    const StorageLayout &layout = LayoutOf(*this);
    // Whether the field list follows the layout is found once per object; the list changes only
    // by registration, which forgets it.
    bool follows = layout.direct && m_pCheckedLayout.load(std::memory_order_relaxed) == &layout &&
                   m_pCheckedList.load(std::memory_order_relaxed) == m_vFields.data() &&
                   m_nCheckedFields.load(std::memory_order_relaxed) == m_vFields.size();
    if (layout.direct && !follows && FollowsLayout(layout, *this)) {
        m_pCheckedList.store(m_vFields.data(), std::memory_order_relaxed);
        m_nCheckedFields.store(m_vFields.size(), std::memory_order_relaxed);
        m_pCheckedLayout.store(&layout, std::memory_order_relaxed);
        follows = true;
    }
    if (follows) {
        const StorageLayout::VersionList &list = VersionListOf(layout, nVersion);
        if (ar.IsStoring() ? StoreInPlace(list, *this, ar) : LoadInPlace(list, *this, ar))
            return;
    }
    // Field by field, through each field's own store and load: a form unlike its class's layout,
    // a class with a field the layout does not know, or a record the in-place load refused (it
    // throws here, at the value that is short or wrong).
    for (CField *f : m_vFields)
        f->Serialize(nVersion, ar);
}

namespace {

struct TypeTitle {
    int type;
    const char *title;
};

const TypeTitle kFormTitles[] = {
#define KV_FORM_TYPE(name, number, title) {number, title},
#include "kv_control/form_types.def"
};
const TypeTitle kSlipTitles[] = {
#define KV_SLIP_TYPE(name, number, title) {number, title},
#include "kv_control/form_types.def"
};
const TypeTitle kWizardTitles[] = {
    {WIZARDTYPE_GENERAL, "General questions"},
    {WIZARDTYPE_LASTYEARAMOUNTS, "Last year's amounts"},
    {WIZARDTYPE_DEPENDANT, "Dependant"},
    {WIZARDTYPE_MEDEXP, "Medical expenses"},
    {WIZARDTYPE_RRSPCONTRIB, "RRSP contributions"},
};

template <size_t N> const char *TitleOf(const TypeTitle (&table)[N], int type) {
    for (const TypeTitle &t : table)
        if (t.type == type)
            return t.title;
    return nullptr;
}

} // namespace

CString CTaxData_Form::GetDisplayName() const {
    // The title of the form's type in its family (a form, slip and interview type may share a
    // number); a number that is no type of the family is named by the family and the number.
    const int type = m_wFormType;
    const char *title = nullptr;
    const char *family = "Form";
    switch (m_eKind) {
    case KIND_FORM:
        title = TitleOf(kFormTitles, type);
        break;
    case KIND_SLIP:
        title = TitleOf(kSlipTitles, type);
        family = "Slip";
        break;
    case KIND_WIZARD:
        title = TitleOf(kWizardTitles, type);
        family = "Interview";
        break;
    }
    if (title)
        return CString(title);
    if (m_eKind == KIND_FORM && type == FORMTYPE_NONE)
        return CString("Untitled form");
    return CString(std::string(family) + " " + std::to_string(type));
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

namespace {
// In a copy, whose list came from the copied form: true when the field is listed already. The
// registrations come in the list's order, so the field is looked for at the cursor first.
// Kept out of line, so that the registration of a form's own field stays a short call.
[[gnu::noinline]] bool ListedInCopy(const std::vector<CField *> &fields, size_t &cursor,
                                    const CField &field) {
    if (cursor < fields.size() && fields[cursor] == &field) {
        ++cursor;
        return true;
    }
    return std::find(fields.begin(), fields.end(), &field) != fields.end();
}

// Appends to a full field list, which moves it; out of line like the above. An empty list gets
// room for a small form's fields at once, not for one, two, four and eight in turn.
[[gnu::noinline]] void AppendMoving(std::vector<CField *> &fields, CField &field) {
    if (fields.capacity() == 0)
        fields.reserve(16);
    fields.push_back(&field);
}
} // namespace

void CTaxData_Form::ListField(CField &field) {
    if (m_bFieldsFromCopy && ListedInCopy(m_vFields, m_nRegisterCursor, field))
        return;
    if (m_vFields.size() == m_vFields.capacity()) [[unlikely]]
        AppendMoving(m_vFields, field);
    else
        m_vFields.push_back(&field);
    m_pCheckedLayout.store(nullptr, std::memory_order_relaxed);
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
