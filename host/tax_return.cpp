// The host's return: forms in the registry's order, each with the shared dependant list.
#include "tax_return.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kvtax {

std::string FormInstance::Label() const {
    std::string s = def->name;
    // Copies are numbered from 1, as the user counts them.
    if (def->Repeats())
        s += (def->family == FormFamily::Slip ? " slip " : " copy ") + std::to_string(copy + 1);
    return s;
}

CField *FormInstance::Field(std::string_view key) const {
    // The form's class fixes its field list: the registry's index of the class serves every object.
    if (def->IndexesFields()) {
        const int i = FieldPosition(key);
        return i >= 0 ? form->GetFields()[static_cast<size_t>(i)] : nullptr;
    }
    if (m_index.empty())
        for (CField *f : form->GetFields())
            m_index.emplace(f->m_strName.str(), f);
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : it->second;
}

int FormInstance::FieldPosition(std::string_view key) const {
    const auto &fields = form->GetFields();
    if (def->IndexesFields()) {
        const int i = def->FieldIndex(key);
        return i >= 0 && static_cast<size_t>(i) < fields.size() ? i : -1;
    }
    const CField *f = Field(key);
    return f ? static_cast<int>(std::find(fields.begin(), fields.end(), f) - fields.begin()) : -1;
}

TypedEntries::const_iterator TypedEntries::find(std::string_view key) const {
    for (size_t i = 0; i < m_inRecord; ++i)
        if (m_record[i].first == key)
            return &m_record[i];
    if (m_more)
        for (const Entry &e : *m_more)
            if (e.first == key)
                return &e;
    return end();
}

std::pair<TypedEntries::iterator, bool> TypedEntries::emplace(std::string_view key, double value) {
    if (const iterator held = find(key); held != end())
        return {held, false};
    if (m_inRecord == kInRecord && !m_more)
        m_more = std::make_unique<std::vector<Entry>>();
    Entry &e = m_inRecord < kInRecord ? m_record[m_inRecord++] : m_more->emplace_back();
    e.first.assign(key);
    e.second = value;
    return {&e, true};
}

TypedEntries &TypedEntries::operator=(TypedEntries &&o) noexcept {
    if (this == &o)
        return *this;
    for (size_t i = 0; i < kInRecord; ++i) {
        m_record[i].first = std::move(o.m_record[i].first);
        m_record[i].second = o.m_record[i].second;
    }
    m_inRecord = std::exchange(o.m_inRecord, 0);
    m_more = std::move(o.m_more);
    o.clear();
    return *this;
}

void TypedEntries::clear() {
    for (size_t i = 0; i < m_inRecord; ++i)
        m_record[i].first.clear();
    m_inRecord = 0;
    m_more.reset();
}

FormInstance::GivenValues &FormInstance::GivenValues::operator=(GivenValues &&o) noexcept {
    if (this == &o)
        return *this;
    std::copy(o.m_record, o.m_record + kInRecord, m_record);
    m_heap = std::move(o.m_heap);
    m_size = std::exchange(o.m_size, 0);
    m_heapRoom = std::exchange(o.m_heapRoom, 0);
    m_want = std::exchange(o.m_want, 0);
    return *this;
}

void FormInstance::GivenValues::Grow() {
    const size_t room = std::max({m_want, 2 * m_size, size_t{8}});
    std::unique_ptr<GivenValue[]> heap(new GivenValue[room]);
    std::copy(begin(), end(), heap.get());
    m_heap = std::move(heap);
    m_heapRoom = room;
}

double FormInstance::TypedEntry(std::string_view key, double current) {
    // After the first time the entry is held: nothing is built to find it.
    return typedEntries.emplace(key, current).first->second;
}

double FormInstance::TypedPartNow(std::string_view key, const TypedLine &line) const {
    const auto *f = dynamic_cast<const CFloatField *>(Field(key));
    return f && f->m_dValue != line.last ? f->m_dValue : line.typed;
}

namespace {
bool KeyBefore(const TypedLineMap::Entry *e, std::string_view key) {
    return e->first < key;
}
} // namespace

struct TypedLineRoom::Shared {
    std::atomic<size_t> holders{1};
};

namespace {
// The slices begin after the block's count, aligned for an entry.
constexpr size_t kSlicesAt = (sizeof(TypedLineRoom::Shared) + alignof(TypedLineMap::Entry) - 1) /
                             alignof(TypedLineMap::Entry) * alignof(TypedLineMap::Entry);
// A slice holds its entries, then their sorted list: an entry's alignment serves a pointer, and the
// next slice's entries.
constexpr size_t kLineBytes = sizeof(TypedLineMap::Entry) + sizeof(TypedLineMap::Entry *);
static_assert(sizeof(TypedLineMap::Entry) % alignof(TypedLineMap::Entry *) == 0);
static_assert(kLineBytes % alignof(TypedLineMap::Entry) == 0);
} // namespace

TypedLineRoom::TypedLineRoom(size_t lines) {
    if (lines == 0)
        return;
    void *block = ::operator new(kSlicesAt + lines * kLineBytes);
    m_block = ::new (block) Shared;
    m_next = static_cast<char *>(block) + kSlicesAt;
    m_left = lines;
}

TypedLineRoom::~TypedLineRoom() {
    Release(m_block);
}

void TypedLineRoom::Release(Shared *block) noexcept {
    if (block && block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Shared();
        ::operator delete(static_cast<void *>(block));
    }
}

void *TypedLineRoom::Take(size_t n, size_t bytes, Shared *&holder) {
    m_block->holders.fetch_add(1, std::memory_order_relaxed);
    holder = m_block;
    void *slice = m_next;
    m_next += bytes;
    m_left -= n;
    return slice;
}

TypedLineMap &TypedLineMap::operator=(TypedLineMap &&o) noexcept {
    if (this == &o)
        return *this;
    clear();
    m_shared = std::exchange(o.m_shared, nullptr);
    m_first = std::move(o.m_first);
    m_more = std::move(o.m_more);
    m_ownSorted = std::move(o.m_ownSorted);
    m_next = std::exchange(o.m_next, nullptr);
    m_room = std::exchange(o.m_room, 0);
    m_sorted = std::exchange(o.m_sorted, nullptr);
    m_size = std::exchange(o.m_size, 0);
    m_sortedRoom = std::exchange(o.m_sortedRoom, 0);
    o.clear();
    return *this;
}

TypedLineMap::const_iterator TypedLineMap::find(std::string_view key) const {
    Entry *const *const first = m_sorted, *const *const last = m_sorted + m_size;
    Entry *const *const at = std::lower_bound(first, last, key, KeyBefore);
    return at != last && (*at)->first == key ? const_iterator(at) : end();
}

TypedLineMap::Block TypedLineMap::NewBlock(size_t bytes) {
    // An entry holds a view and two amounts, a sorted list pointers: each is written before it is read.
    static_assert(std::is_trivially_destructible_v<Entry>);
    return Block(::operator new(bytes));
}

void TypedLineMap::SortedRoom(size_t n) {
    if (n <= m_sortedRoom)
        return;
    Block list = NewBlock(n * sizeof(Entry *));
    auto *sorted = static_cast<Entry **>(list.get());
    if (m_size)
        std::memcpy(sorted, m_sorted, m_size * sizeof(Entry *));
    // A list in the block of the entries (a map filled in order) stays there, unused.
    m_ownSorted = std::move(list);
    m_sorted = sorted;
    m_sortedRoom = n;
}

void TypedLineMap::Reserve(size_t n) {
    SortedRoom(m_size + n);
    if (m_room >= n)
        return;
    // The rest of the last block stays unused: its entries never move.
    Block &block = m_first ? m_more.emplace_back() : m_first;
    block = NewBlock(n * sizeof(Entry));
    m_next = static_cast<Entry *>(block.get());
    m_room = n;
}

TypedLineMap::Entry *TypedLineMap::StartInOrder(size_t n, TypedLineRoom *room) {
    if (!empty())
        throw std::logic_error("TypedLineMap::FillInOrder: the map holds lines");
    clear();
    if (n == 0)
        return nullptr;
    // The entries first, then their sorted list (kLineBytes).
    Entry *entries = nullptr;
    if (room && room->Left() >= n) {
        entries = static_cast<Entry *>(room->Take(n, n * kLineBytes, m_shared));
    } else {
        m_first = NewBlock(n * kLineBytes);
        entries = static_cast<Entry *>(m_first.get());
    }
    m_sorted = reinterpret_cast<Entry **>(entries + n);
    m_sortedRoom = n;
    return entries;
}

std::pair<TypedLine *, bool> TypedLineMap::Add(const CField &field, const TypedLine &part) {
    const std::string_view key = field.m_strName.view();
    size_t at = m_size;
    if (m_size && !(m_sorted[m_size - 1]->first < key)) {
        at = static_cast<size_t>(std::lower_bound(m_sorted, m_sorted + m_size, key, KeyBefore) - m_sorted);
        if (m_sorted[at]->first == key)
            return {&m_sorted[at]->second, false};
    }
    if (m_room == 0)
        Reserve(std::max<size_t>(8, m_size));
    else if (m_size == m_sortedRoom)
        SortedRoom(std::max<size_t>(8, 2 * m_size));
    Entry *e = ::new (static_cast<void *>(m_next++)) Entry{key, part};
    --m_room;
    std::memmove(m_sorted + at + 1, m_sorted + at, (m_size - at) * sizeof(Entry *));
    m_sorted[at] = e;
    ++m_size;
    return {&e->second, true};
}

void TypedLineMap::clear() {
    TypedLineRoom::Release(std::exchange(m_shared, nullptr));
    m_sorted = nullptr;
    m_size = m_sortedRoom = 0;
    m_ownSorted.reset();
    m_first.reset();
    m_more.clear();
    m_next = nullptr;
    m_room = 0;
}

TaxReturn::TaxReturn(const FormRegistry &registry)
    : m_registry(&registry), m_deps(std::make_unique<_DependantInfoStruct>()),
      m_provincial(std::make_unique<CProvincialTaxManager>()) {
    m_provincial->setDepInfo(m_deps.get());
}

FormInstance &TaxReturn::Add(const FormDef &def) {
    const auto &defs = m_registry->Defs();
    auto it = std::find_if(defs.begin(), defs.end(), [&](const auto &p) { return p.get() == &def; });
    if (it == defs.end())
        throw HostError(def.name + " is not a registered " + FormFamilyName(def.family));
    int index = static_cast<int>(it - defs.begin());

    int copies = 0;
    for (const auto &f : m_forms)
        if (f->def == &def)
            ++copies;
    if (copies >= def.maxCopies) {
        if (def.Repeats())
            throw HostError(std::string(FormFamilyName(def.family)) + " " + def.name + " takes at most " +
                            std::to_string(def.maxCopies) + " copies");
        throw HostError(std::string(FormFamilyName(def.family)) + " " + def.name +
                        " appears more than once; it does not repeat");
    }

    auto fi = std::make_unique<FormInstance>();
    fi->def = &def;
    fi->registryIndex = index;
    fi->copy = copies;
    fi->form = def.create();
    if (!fi->form)
        throw HostError("cannot create " + def.name);
    fi->form->SetDepInfo(m_deps.get());
    // An object of exactly the class the definition creates (as registering found it) is told from
    // then on without asking the object.
    const CTaxData_Form &created = *fi->form;
    if (def.CreatedClass() && &typeid(created) == def.MemberClass()) {
        fi->m_created = fi->form.get();
        fi->m_createdClass = def.CreatedClass();
    }
    ++m_generation;

    // Keep the registry's order, copies in order: insert after the last instance that sorts
    // before or with this one.
    auto pos = std::upper_bound(
        m_forms.begin(), m_forms.end(), index,
        [](int idx, const std::unique_ptr<FormInstance> &f) { return idx < f->registryIndex; });
    return **m_forms.insert(pos, std::move(fi));
}

void TaxReturn::AddAlwaysPresentForms() {
    for (const auto &def : m_registry->Defs())
        if (def->always && !Find(def->name, 0, def->family))
            Add(*def);
}

std::vector<FormInstance *> TaxReturn::FindAll(const FormDef *def) {
    std::vector<FormInstance *> out;
    for (auto &f : m_forms)
        if (f->def == def)
            out.push_back(f.get());
    return out;
}

std::vector<FormInstance *> TaxReturn::FindAll(const std::string &name, FormFamily family) {
    std::vector<FormInstance *> out;
    for (auto &f : m_forms)
        if (IsNamed(f->def->name, name) && f->def->family == family)
            out.push_back(f.get());
    return out;
}

namespace {
const MemberDef &RequireMember(const FormInstance &fi, std::string_view member, int index) {
    const MemberDef *m = fi.def->FindMember(member);
    if (!m)
        throw HostError(std::string(FormFamilyName(fi.def->family)) + " " + fi.def->name +
                        " has no settable member '" + std::string(member) + "'");
    if (index < 0 || index >= m->count)
        throw HostError("member " + std::string(member) + " of " + fi.def->name + " has no element " +
                        std::to_string(index));
    return *m;
}
} // namespace

void HostSetMember(FormInstance &fi, std::string_view member, double value, int index) {
    const MemberDef &m = RequireMember(fi, member, index);
    if (!fi.userMembers.empty() && fi.IsUserMember(member))
        return;
    m.set(*fi.form, index, value);
}

double GetMember(const FormInstance &fi, std::string_view member, int index) {
    const MemberDef &m = RequireMember(fi, member, index);
    return m.get(*fi.form, index);
}

void ApplyUserMembers(FormInstance &fi) {
    for (const auto &[name, values] : fi.userMembers) {
        const MemberDef &m = RequireMember(fi, name, 0);
        for (int i = 0; i < m.count && i < static_cast<int>(values.size()); ++i)
            m.set(*fi.form, i, values[i]);
    }
}

namespace {
// The two-letter codes of ENUMTYPE_PROVINCE 1 (PROV_AB) to 13 (PROV_YT).
const char *const kProvinceCodes[PROV_COUNT] = {"",   "AB", "BC", "MB", "NB", "NL", "NS",
                                                "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
} // namespace

const char *ProvinceCode(int province) {
    if (province < 1 || province >= PROV_COUNT)
        return "";
    return kProvinceCodes[province];
}

int ProvinceFromCode(const std::string &code) {
    for (int p = 1; p < PROV_COUNT; ++p)
        if (code == kProvinceCodes[p])
            return p;
    return PROV_NONE;
}

} // namespace kvtax
