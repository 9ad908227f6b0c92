// Form registry and the names of the form and slip types.
#include "form_registry.h"

#include "kv_federal/core/netfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kvtax {

namespace {
struct TypeName {
    const char *name;
    int value;
};

// The form and slip types, from the one table that also gives the enumerations.
const TypeName kFormTypeNames[] = {
#define KV_FORM_TYPE(name, number, title) {#name, FORMTYPE_##name},
#include "kv_control/form_types.def"
};
const TypeName kSlipTypeNames[] = {
#define KV_SLIP_TYPE(name, number, title) {#name, SLIPTYPE_##name},
#include "kv_control/form_types.def"
};

template <size_t N> bool HasName(const TypeName (&table)[N], const std::string &name) {
    for (const TypeName &t : table)
        if (name == t.name)
            return true;
    return false;
}

// A member found at its offset in objects of the form's registered class: get and set reach an
// object of that class there directly (a compare of its class, no cast and no lookup of the
// member's place), any other object as they did before.
void ReachAtOffset(MemberDef &m, const std::type_info *cls) {
    const std::ptrdiff_t offset = m.offset;
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(m.stride);
    m.get = [cls, offset, stride, read = m.read, get = std::move(m.get)](const CTaxData_Form &f, int i) {
        if (&typeid(f) == cls)
            return read(reinterpret_cast<const char *>(&f) + offset + i * stride);
        return get(f, i);
    };
    m.set = [cls, offset, stride, write = m.write, set = std::move(m.set)](CTaxData_Form &f, int i,
                                                                           double d) {
        if (&typeid(f) == cls)
            write(reinterpret_cast<char *>(&f) + offset + i * stride, d);
        else
            set(f, i, d);
    };
}
} // namespace

const char *MemberKindName(MemberKind kind) {
    switch (kind) {
    case MemberKind::Double:
        return "an amount";
    case MemberKind::Int:
        return "an integer";
    case MemberKind::Bool:
        return "a flag";
    }
    return "a value";
}

int SaturatingInt(double v) {
    return TruncateToInt32(v);
}

const MemberDef *FormDef::FindMember(std::string_view member) const {
    for (const MemberDef &m : Members())
        if (m.name == member)
            return &m;
    return nullptr;
}

const EntryListDef *FormDef::FindEntryList(std::string_view listName) const {
    for (const EntryListDef &l : entryLists)
        if (l.name == listName)
            return &l;
    return nullptr;
}

int FormDef::FieldIndex(std::string_view key) const {
    Learn();
    if (m_fieldIndex.empty())
        return -1;
    const std::uint64_t h = WordHash(key);
    const auto h32 = static_cast<std::uint32_t>(h >> 32);
    const std::size_t mask = m_fieldIndex.size() - 1;
    const auto &fields = m_probe->GetFields();
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const KeyPosition &slot = m_fieldIndex[i];
        if (slot.position < 0)
            return -1;
        if (slot.hash == h32 && fields[static_cast<size_t>(slot.position)]->m_strName.view() == key)
            return slot.position;
    }
}

void FormDef::LearnOnce() const {
    // A definition moved from has no flag and nothing to learn from.
    if (!m_learning.once)
        return;
    std::call_once(*m_learning.once, [this] {
        LearnNow();
        m_learning.done.store(true, std::memory_order_release);
    });
}

void FormDef::LearnNow() const {
    if (!create)
        return;
    std::shared_ptr<CTaxData_Form> probe = create();
    if (!probe)
        return;
    // The keys stay where the probe's fields hold them: the definition keeps the probe.
    const auto &fields = probe->GetFields();
    const std::size_t size = HashSlots(fields.size());
    m_fieldIndex.assign(size, KeyPosition{});
    const std::size_t mask = size - 1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string_view key = fields[i]->m_strName.view();
        const std::uint64_t h = WordHash(key);
        // The slot takes the hash's upper half: its place is from the lower bits.
        const auto h32 = static_cast<std::uint32_t>(h >> 32);
        std::size_t at = h & mask;
        // A key registered twice keeps its first position, as the field list is searched.
        while (m_fieldIndex[at].position >= 0 &&
               !(m_fieldIndex[at].hash == h32 &&
                 fields[static_cast<size_t>(m_fieldIndex[at].position)]->m_strName.view() == key))
            at = (at + 1) & mask;
        if (m_fieldIndex[at].position < 0)
            m_fieldIndex[at] = {h32, static_cast<std::int32_t>(i)};
        else
            m_keysRepeat = true;
    }
    // A member lies at the same distance from the form base in every object of one class.
    const CTaxData_Form &form = *probe;
    m_memberClass = &typeid(form);
    m_createdClass = m_madeClass && typeid(form) == *m_madeClass ? m_madeClass : nullptr;
    char *const base = reinterpret_cast<char *>(probe.get());
    for (MemberDef &m : members)
        if (m.address && m.write) {
            m.offset = static_cast<char *>(m.address(*probe)) - base;
            m.hasOffset = true;
            if (m.read && m.get && m.set)
                ReachAtOffset(m, m_memberClass);
        }
    m_probe = std::move(probe);
}

namespace {
// The hash of a family and a name in the registry's index.
std::uint64_t NamedHash(FormFamily family, std::string_view name) {
    return WordHash(name) ^ static_cast<std::uint64_t>(family) * 0x9e3779b97f4a7c15ull;
}
} // namespace

std::size_t FormRegistry::SlotOf(FormFamily family, std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const NamedDef &slot = m_index[i];
        if (!slot.def || (slot.hash == hash && slot.def->family == family && IsNamed(slot.def->name, name)))
            return i;
    }
}

FormDef &FormRegistry::Add(FormDef def) {
    if (Find(def.family, def.name))
        throw HostError(std::string(FormFamilyName(def.family)) + " " + def.name + " is registered twice");
    if (def.maxCopies < 1)
        def.maxCopies = 1;
    auto pos =
        std::upper_bound(m_defs.begin(), m_defs.end(), def.fileOrder,
                         [](int order, const std::unique_ptr<FormDef> &d) { return order < d->fileOrder; });
    FormDef &added = **m_defs.insert(pos, std::make_unique<FormDef>(std::move(def)));
    // The index holds at most half as many definitions as slots: a full one is made anew, larger.
    if (HashSlots(m_defs.size()) > m_index.size()) {
        m_index.assign(HashSlots(m_defs.size()), NamedDef{});
        for (const auto &d : m_defs) {
            const std::uint64_t h = NamedHash(d->family, d->name);
            m_index[SlotOf(d->family, d->name, h)] = {h, d.get()};
        }
    } else {
        const std::uint64_t h = NamedHash(added.family, added.name);
        m_index[SlotOf(added.family, added.name, h)] = {h, &added};
    }
    return added;
}

const FormDef *FormRegistry::Find(FormFamily family, std::string_view name) const {
    if (m_index.empty())
        return nullptr;
    return m_index[SlotOf(family, name, NamedHash(family, name))].def;
}

const FormDef *FormRegistry::FindForm(std::string_view name) const {
    return Find(FormFamily::Form, name);
}
const FormDef *FormRegistry::FindSlip(std::string_view name) const {
    return Find(FormFamily::Slip, name);
}

bool IsKnownFormTypeName(const std::string &name) {
    return HasName(kFormTypeNames, name);
}
bool IsKnownSlipTypeName(const std::string &name) {
    return HasName(kSlipTypeNames, name);
}

const char *FormTypeName(int type) {
    for (const TypeName &t : kFormTypeNames)
        if (t.value == type)
            return t.name;
    return nullptr;
}

const char *FormFamilyName(FormFamily family) {
    return family == FormFamily::Slip ? "slip" : family == FormFamily::Interview ? "interview form" : "form";
}

} // namespace kvtax
