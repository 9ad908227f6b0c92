// The host's knowledge of the forms it can build: a registry of form and slip names, each with
// its factory and the table of plain members the host may set on it. Everything else the host
// does with a form goes through the form base (fields by key, their kinds, Serialize, Validate,
// Warning, WriteNetfile, ChangeToNewYearData), so a form plugs in by registering one entry.
#pragma once

#include "kv_control/taxdata_form.h"

struct NetfileGenObjParamStru;

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvtax {

// A text's hash read eight bytes at a time (a short text in one or two overlapping loads), its
// length mixed in first and the bits spread at the end: the hash of the host's tables of names (a
// form's field keys, the registry's names, the plan's names, the lines), which place each name in
// one block by its hash and compare names only where the hashes match.
inline std::uint64_t WordHash(std::string_view text) {
    // The seed the length is mixed into, and the odd multiplier of each step.
    constexpr std::uint64_t kSeed = 14695981039346656037ull, kOdd = 0x9e3779b97f4a7c15ull;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    auto load64 = [](const unsigned char *at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    auto load32 = [](const unsigned char *at) {
        std::uint32_t w;
        std::memcpy(&w, at, 4);
        return static_cast<std::uint64_t>(w);
    };
    auto step = [](std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * kOdd;
        return h ^ (h >> 29);
    };
    std::uint64_t h = (kSeed ^ n) * kOdd;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            h = step(h, load64(p + i));
        // The last eight bytes, over the word before where the length is no multiple of eight.
        h = step(h, load64(p + n - 8));
    } else if (n >= 4) {
        h = step(h, load32(p) | load32(p + n - 4) << 32);
    } else if (n > 0) {
        h = step(h, p[0] | static_cast<std::uint64_t>(p[n / 2]) << 8 |
                        static_cast<std::uint64_t>(p[n - 1]) << 16);
    }
    h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdull;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}
// The slots of such a table for `n` entries: a power of two, at most half of them taken, so that a
// search ends within a few slots.
inline std::size_t HashSlots(std::size_t n) {
    std::size_t size = 16;
    while (size < 2 * n)
        size *= 2;
    return size;
}

// Lines by their forms' names and keys (or any name with an empty key), each with a number, in one
// block of a power-of-two size placed by a hash of the form's name and the key: no block of its own
// for each line, and names compared only where the hashes match. The table holds views of the
// names, which outlive it.
class LineTable {
public:
    using Line = std::pair<std::string_view, std::string_view>;
    // A table that holds no line and takes none.
    LineTable() = default;
    // A table for at most `lines` lines.
    explicit LineTable(size_t lines) : m_slots(HashSlots(lines)) {}
    // The number of the line, and whether it was added (with `number`) or held already. The table
    // holds at most the number of lines it was made for.
    std::pair<size_t, bool> Add(const Line &line, size_t number) {
        const std::uint64_t h = Hash(line);
        Slot &slot = m_slots[Place(h, line)];
        if (slot.used)
            return {slot.number, false};
        slot = {h, line, number, true};
        return {number, true};
    }
    // The number of the line, or nullptr.
    const size_t *Find(const Line &line) const {
        if (m_slots.empty())
            return nullptr;
        const Slot &slot = m_slots[Place(Hash(line), line)];
        return slot.used ? &slot.number : nullptr;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        Line line;
        size_t number = 0;
        bool used = false;
    };
    // The hash of the form's name and the key, each read a word at a time (WordHash); the key's is
    // mixed in after the name's, so that a name and key swapped hash apart.
    static std::uint64_t Hash(const Line &line) {
        return WordHash(line.first) * 0x9e3779b97f4a7c15ull ^ WordHash(line.second);
    }
    size_t Place(std::uint64_t h, const Line &line) const {
        const size_t mask = m_slots.size() - 1;
        size_t at = h & mask;
        while (m_slots[at].used && !(m_slots[at].hash == h && m_slots[at].line == line))
            at = (at + 1) & mask;
        return at;
    }
    std::vector<Slot> m_slots;
};

// Every error the host reports to the user: a clear message, a non-zero exit code.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kind of a settable plain member, as the return description gives it.
enum class MemberKind { Double, Int, Bool };

const char *MemberKindName(MemberKind kind);

// One plain member of a form, reached by name. Arrays have more than one element; a scalar has
// one. Values travel as doubles; integer and flag members convert on the way in.
struct MemberDef {
    std::string name;
    MemberKind kind = MemberKind::Double;
    int count = 1;
    // The values the member accepts (both included).
    double minValue = -std::numeric_limits<double>::infinity();
    double maxValue = std::numeric_limits<double>::infinity();
    std::function<double(const CTaxData_Form &, int)> get;
    std::function<void(CTaxData_Form &, int, double)> set;
    // Where the member lies in a form object, for a host that resolves it once and writes it many
    // times: the address of element 0 in the object, the distance between elements and the writer of
    // one element (the same conversion as `set`). Unset for a member reached through get/set only.
    std::function<void *(CTaxData_Form &)> address;
    void (*write)(void *element, double value) = nullptr;
    double (*read)(const void *element) = nullptr; // the reader of one element (as `get`)
    std::size_t stride = 0;
    // Element 0's distance from the form base in an object of the form's registered class
    // (FormDef::memberClass), found when the form is registered.
    std::ptrdiff_t offset = 0;
    bool hasOffset = false;
};

// Whether a form's or slip's name is `name`. Callers name forms by literals: once this is inlined,
// the length is known and the compiler compares the characters as a word or two against known
// values, without a call to the C library's memcmp.
inline bool IsNamed(const std::string &defName, std::string_view name) {
    const std::size_t n = name.size();
    return defName.size() == n && std::memcmp(defName.data(), name.data(), n) == 0;
}

// A double converted to an int without undefined behaviour: NaN gives 0, out-of-range values
// saturate at the 32-bit limits.
int SaturatingInt(double v);

namespace detail {
// The form as class F: a test of the form's own class first (forms are final, so this is the usual
// case and costs no walk of the class hierarchy), a cast through the hierarchy otherwise.
// A class of plain members that is not a form (a form class's members base) is a base of the form
// classes that register it: its place in a form object is fixed by the form's class, so each
// thread finds it by a cast once per form class and then moves the pointer by what it found.
template <class F> F &As(CTaxData_Form &form) {
    if constexpr (std::is_base_of_v<CTaxData_Form, F>) {
        if (typeid(form) == typeid(F))
            return static_cast<F &>(form);
        return dynamic_cast<F &>(form);
    } else {
        thread_local const std::type_info *s_class = nullptr;
        thread_local std::ptrdiff_t s_offset = 0;
        const std::type_info &cls = typeid(form);
        char *const base = reinterpret_cast<char *>(&form);
        if (s_class && *s_class == cls)
            return *reinterpret_cast<F *>(base + s_offset);
        F &members = dynamic_cast<F &>(form);
        s_class = &cls;
        s_offset = reinterpret_cast<char *>(&members) - base;
        return members;
    }
}
template <class F> const F &As(const CTaxData_Form &form) {
    return As<F>(const_cast<CTaxData_Form &>(form));
}

template <class T> constexpr MemberKind KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return MemberKind::Bool;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return MemberKind::Int;
    else
        return MemberKind::Double;
}

template <class T> double Read(const T &v) {
    if constexpr (std::is_same_v<T, CFloatField> || std::is_base_of_v<CFloatField, T>)
        return v.m_dValue;
    else
        return static_cast<double>(v);
}

template <class T> void Write(T &v, double d) {
    if constexpr (std::is_same_v<T, CFloatField> || std::is_base_of_v<CFloatField, T>)
        v.m_dValue = d;
    else if constexpr (std::is_same_v<T, bool>)
        v = d != 0.0;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        v = static_cast<T>(SaturatingInt(d));
    else
        v = d;
}

template <class T> void WriteAt(void *element, double d) {
    Write<T>(*static_cast<T *>(element), d);
}

template <class T> double ReadAt(const void *element) {
    return Read<T>(*static_cast<const T *>(element));
}
} // namespace detail

// Describes plain member `pm` of form class F: a double, a flag, an integer or enumeration, an
// unregistered working amount field, or a fixed array of any of these.
template <class F, class T> MemberDef Member(const char *name, T F::*pm) {
    MemberDef m;
    m.name = name;
    if constexpr (std::is_array_v<T>) {
        using E = std::remove_extent_t<T>;
        m.kind = detail::KindOf<E>();
        m.count = static_cast<int>(std::extent_v<T>);
        m.get = [pm](const CTaxData_Form &f, int i) { return detail::Read<E>((detail::As<F>(f).*pm)[i]); };
        m.set = [pm](CTaxData_Form &f, int i, double d) { detail::Write<E>((detail::As<F>(f).*pm)[i], d); };
        m.address = [pm](CTaxData_Form &f) -> void * { return std::addressof((detail::As<F>(f).*pm)[0]); };
        m.write = &detail::WriteAt<E>;
        m.read = &detail::ReadAt<E>;
        m.stride = sizeof(E);
    } else {
        m.kind = detail::KindOf<T>();
        m.get = [pm](const CTaxData_Form &f, int) { return detail::Read<T>(detail::As<F>(f).*pm); };
        m.set = [pm](CTaxData_Form &f, int, double d) { detail::Write<T>(detail::As<F>(f).*pm, d); };
        m.address = [pm](CTaxData_Form &f) -> void * { return std::addressof(detail::As<F>(f).*pm); };
        m.write = &detail::WriteAt<T>;
        m.read = &detail::ReadAt<T>;
        m.stride = sizeof(T);
    }
    return m;
}

// Forms (ENUMTYPE_FORM names), slips (ENUMTYPE_SLIP names) and the interview's saved objects and
// notes (ENUMTYPE_TAXWIZARD names without WIZARDTYPE_, and NOTE).
enum class FormFamily { Form, Slip, Interview };

// A list of records a form owns beyond its registered fields (Schedule 3's extra equity entries),
// given in the description under the form as `"<name>": [ { column: value, ... } ]` and dumped
// the same way. Each record's columns are fields without a key of their own.
struct EntryListDef {
    std::string name;                 // the key under the form
    std::vector<std::string> columns; // the column names, in record order
    int maxCount = 0;                 // the most records the form holds
    std::function<int(const CTaxData_Form &)> count;
    std::function<void(CTaxData_Form &, int)> resize;
    // Column c of record i (nullptr outside the list).
    std::function<CField *(CTaxData_Form &, int, int)> field;
    // The form's choice (a whole-number field) on which the records count, and the value with which
    // they do; a description that gives records and leaves the choice out makes that choice, as an
    // import of records does. Empty: the records count whatever the form's fields hold.
    std::string choice;
    int choiceToCount = 0;
};

// The most copies of a repeating form a return may hold (FormDef::maxCopies). No form or file
// format fixes them: they are the host's bounds on what one description or return file may build
// (every copy is held, calculated, checked and filed on each run), set well above what one filer's
// return holds, and README.md lists them beside each form.
constexpr int kMaxSlipsPerType = 100;     // slips of one type
constexpr int kMaxStatementsPerKind = 20; // statements of one kind: business, farming, fishing,
                                          // rental or AgriStability
constexpr int kMaxPartnershipForms = 10;  // partnership income forms
constexpr int kMaxNotes = 50;             // general notes

struct FormDef;
template <class F>
FormDef MakeFormDef(const char *name, FormFamily family, int type, bool always, int maxCopies = 1);

// A form's or slip's definition: what it is (name, family, type, copies, order), how the host makes
// one (`create`) and what the host reaches in it (members, entry lists). What the host learns of the
// class `create` makes (its field keys' positions, the class itself, where its members lie) is
// learned from an object of it the first time anything asks, once per definition and on any
// thread: a start of the host makes no object of a form that no return uses.
struct FormDef {
    std::string name; // ENUMTYPE_FORM name without FORMTYPE_, or slip name without SLIPTYPE_
    FormFamily family = FormFamily::Form;
    int type = 0;        // the ENUMTYPE_FORM or ENUMTYPE_SLIP value
    bool always = false; // every return holds one, whether the description names it or not
    int maxCopies = 1;   // above 1: the form repeats and the description gives a list
    int fileOrder = 0;   // the registry keeps its forms in this order (ties: the order they register)
    std::function<std::unique_ptr<CTaxData_Form>()> create;
    // The members as the definition declares them. Learning the class places them (MemberDef::offset)
    // and lets get and set reach an object of the class there directly, in place: read them through
    // Members() or FindMember, which learn first, never here, once the definition is in use.
    mutable std::vector<MemberDef> members;
    std::vector<EntryListDef> entryLists;
    // Whether the form's year change carries an amount into next year, asked before the change;
    // unset: what the form's ChangeToNewYearData returns.
    std::function<bool(const CTaxData_Form &)> carriesForward;
    // How the form is filed, for a form whose records are not its WriteNetfile's (a form that files
    // each of its entries as a statement of its own); unset: WriteNetfile.
    std::function<void(CTaxData_Form &, unsigned char, NetfileGenObjParamStru &)> file;

    bool Repeats() const { return maxCopies > 1; }
    const EntryListDef *FindEntryList(std::string_view listName) const;

    // ---- Learned from the class on first use ----
    const std::vector<MemberDef> &Members() const {
        Learn();
        return members;
    }
    const MemberDef *FindMember(std::string_view member) const;
    // The position of the registered field with this key in every object of the form (a form's
    // field list is fixed by its class), or -1.
    int FieldIndex(std::string_view key) const;
    // Whether FieldIndex answers for the form's objects (false for a definition that makes none).
    bool IndexesFields() const {
        Learn();
        return !m_fieldIndex.empty();
    }
    // Whether some key is registered for two of the form's fields (FieldIndex gives the first).
    bool KeysRepeat() const {
        Learn();
        return m_keysRepeat;
    }
    // The object of the form's class that the facts were learned from, kept for the life of the
    // definition (its fields hold the keys of the index); nullptr for a definition that makes none.
    const CTaxData_Form *Probe() const {
        Learn();
        return m_probe.get();
    }
    // The class of the objects `create` makes; its members' offsets hold for objects of this class.
    const std::type_info *MemberClass() const {
        Learn();
        return m_memberClass;
    }
    // The same class as this program names it (typeid of MakeFormDef's class), when `create` makes
    // objects of it (nullptr otherwise). A form object whose class is MemberClass() is then of this
    // class: telling that takes two pointer compares, where comparing the classes themselves compares
    // their names (the form's class is defined in the library, its name is this program's).
    const std::type_info *CreatedClass() const {
        Learn();
        return m_createdClass;
    }
    // Learns the class's facts, once (each accessor above calls it first).
    void Learn() const {
        if (!m_learning.done.load(std::memory_order_acquire))
            LearnOnce();
    }
    // Whether the facts have been learned (asks nothing of the class).
    bool Learned() const { return m_learning.done.load(std::memory_order_acquire); }

private:
    template <class F> friend FormDef MakeFormDef(const char *, FormFamily, int, bool, int);
    void LearnOnce() const;
    void LearnNow() const;

    // Whether the facts are learned, and the flag that learns them once. A copy of a definition
    // learns for itself unless the facts it copies were learned; the flag is held through a pointer,
    // so that definitions move and copy. A definition moved from keeps no flag and learns nothing
    // (its factory went with the move).
    struct Learning {
        Learning() = default;
        Learning(const Learning &other) : done(other.done.load(std::memory_order_acquire)) {}
        Learning(Learning &&other) noexcept
            : once(std::move(other.once)), done(other.done.load(std::memory_order_acquire)) {}
        Learning &operator=(const Learning &other) {
            if (this != &other) {
                once = std::make_unique<std::once_flag>();
                done.store(other.done.load(std::memory_order_acquire), std::memory_order_release);
            }
            return *this;
        }
        Learning &operator=(Learning &&other) noexcept {
            if (this != &other) {
                once = std::move(other.once);
                done.store(other.done.load(std::memory_order_acquire), std::memory_order_release);
            }
            return *this;
        }
        std::unique_ptr<std::once_flag> once = std::make_unique<std::once_flag>();
        std::atomic<bool> done{false};
    };
    mutable Learning m_learning;

    // The field keys of m_probe by their positions, as a table of a power-of-two size placed by a
    // hash of the key (the next free slot after a taken one; a slot of position -1 is free): a
    // search compares whole numbers, and the keys themselves (the probe's fields hold them) only
    // where the hashes match. Eight bytes a slot: the index of a form of a thousand fields takes
    // 16 KB.
    struct KeyPosition {
        std::uint32_t hash = 0;
        std::int32_t position = -1;
    };
    mutable std::shared_ptr<const CTaxData_Form> m_probe;
    mutable std::vector<KeyPosition> m_fieldIndex;
    mutable bool m_keysRepeat = false;
    mutable const std::type_info *m_memberClass = nullptr;
    mutable const std::type_info *m_createdClass = nullptr;
    // The class MakeFormDef was given: CreatedClass() once `create` is found to make it.
    const std::type_info *m_madeClass = nullptr;
};

// The definition of form class F: its name, family and type, whether every return holds one, how
// many copies it takes, and a factory.
template <class F>
FormDef MakeFormDef(const char *name, FormFamily family, int type, bool always, int maxCopies) {
    FormDef d;
    d.name = name;
    d.family = family;
    d.type = type;
    d.always = always;
    d.maxCopies = maxCopies;
    d.create = [] { return std::make_unique<F>(); };
    d.m_madeClass = &typeid(F);
    return d;
}

// The forms and slips the host can build, in the order it builds, calculates, files and saves
// them.
class FormRegistry {
public:
    // Adds a form or slip after the last entry of the same or a lower fileOrder; a second entry
    // with the same family and name is refused. Nothing of the form's class is learned here.
    FormDef &Add(FormDef def);
    const FormDef *FindForm(std::string_view name) const;
    const FormDef *FindSlip(std::string_view name) const;
    const FormDef *Find(FormFamily family, std::string_view name) const;
    const std::vector<std::unique_ptr<FormDef>> &Defs() const { return m_defs; }

private:
    // The slot of `def`'s family and name in m_index: the one that holds it, or the free slot where
    // it goes.
    std::size_t SlotOf(FormFamily family, std::string_view name, std::uint64_t hash) const;

    std::vector<std::unique_ptr<FormDef>> m_defs;
    // The definitions by family and name, as a table of a power-of-two size placed by a hash of the
    // two (the next free slot after a taken one; a null slot is free), filled by Add. A definition's
    // name and family are fixed once it is added (nothing changes them through Defs()); the table
    // compares them on every search, so a hash that matches another name finds nothing wrong.
    struct NamedDef {
        std::uint64_t hash = 0;
        const FormDef *def = nullptr;
    };
    std::vector<NamedDef> m_index;
};

// Names of the form and slip types (ENUMTYPE_FORM / ENUMTYPE_SLIP without their prefixes), so an
// error can tell a misspelt name from a form this library does not build yet.
bool IsKnownFormTypeName(const std::string &name);
bool IsKnownSlipTypeName(const std::string &name);
// The name of an ENUMTYPE_FORM value ("SCH1" for FORMTYPE_SCH1), or nullptr for a value that is no
// form type.
const char *FormTypeName(int type);
const char *FormFamilyName(FormFamily family);

} // namespace kvtax
