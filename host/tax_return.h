// One return as the host holds it: the province, the forms and slips (one object per form, a list
// for the forms that repeat), the plain members the user set, and the dependant list every form
// shares.
#pragma once

#include "form_registry.h"

#include "kv_federal/schedules/provincial/provincial_tax_manager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvtax {

namespace detail {
// The form as class F: a test of the form's own class first (forms are final, so this is the usual
// case and costs no walk of the class hierarchy), a cast through the hierarchy otherwise.
template <class F> F *FormAs(CTaxData_Form *form) {
    if constexpr (std::is_base_of_v<CTaxData_Form, F>)
        if (form && typeid(*form) == typeid(F))
            return static_cast<F *>(form);
    return dynamic_cast<F *>(form);
}
} // namespace detail

// The part the filer typed in one of a form's fed lines (FedLines, calculation.h), which every run of
// the plan starts the line from before the feeders add theirs, and the value the line held when the
// last run ended, so that a value put there since (a page, a test, a year change) is taken as the new
// typed part.
struct TypedLine {
    double typed = 0.0;
    double last = 0.0;
};

class TypedLineMap;

// Room for the lines of several maps filled in order at once (TypedLineMap::FillInOrder), in one block:
// the first binding of a return takes every form's lines so. Each map filled from the room takes its
// slice and shares the block with the others: the block is freed when the room and the last map that
// took lines from it are gone (a map that is cleared or destroyed lets go of it), so it outlives every
// line in it and is freed once, whichever holds it last and wherever the maps move.
class TypedLineRoom {
public:
    // Room for `lines` lines in all.
    explicit TypedLineRoom(size_t lines);
    TypedLineRoom(const TypedLineRoom &) = delete;
    TypedLineRoom &operator=(const TypedLineRoom &) = delete;
    ~TypedLineRoom();

    // The lines the room still holds room for.
    size_t Left() const { return m_left; }

    // The block's head: how many hold it (the room and each map with a slice); the slices follow.
    struct Shared;

private:
    friend class TypedLineMap;
    static void Release(Shared *block) noexcept;
    // A slice of `bytes` for `n` lines, and a hold on the block for the map that takes it.
    void *Take(size_t n, size_t bytes, Shared *&holder);

    Shared *m_block = nullptr;
    char *m_next = nullptr;
    size_t m_left = 0;
};

// The typed parts of one form's fed lines, by the lines' keys, in the keys' order. Each line is one of
// the form's amount fields and is named by the field's own key, which lives as long as the form
// object: adding a line builds no name. A part once added stays where it is until the lines are
// cleared, so that a binding of the plan may point at it.
class TypedLineMap {
public:
    struct Entry {
        std::string_view first; // the line's key
        TypedLine second;
    };
    class const_iterator {
    public:
        explicit const_iterator(Entry *const *at) : m_at(at) {}
        const Entry &operator*() const { return **m_at; }
        const Entry *operator->() const { return *m_at; }
        const_iterator &operator++() {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_at == o.m_at; }

    private:
        Entry *const *m_at;
    };

    TypedLineMap() = default;
    TypedLineMap(const TypedLineMap &) = delete;
    TypedLineMap &operator=(const TypedLineMap &) = delete;
    TypedLineMap(TypedLineMap &&o) noexcept { *this = std::move(o); }
    TypedLineMap &operator=(TypedLineMap &&o) noexcept;
    ~TypedLineMap() { clear(); }

    const_iterator begin() const { return const_iterator(m_sorted); }
    const_iterator end() const { return const_iterator(m_sorted + m_size); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const_iterator find(std::string_view key) const;
    size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }
    // The part of the line `key`, or nullptr.
    TypedLine *Part(std::string_view key) {
        const const_iterator at = find(key);
        return at == end() ? nullptr : &const_cast<Entry &>(*at).second;
    }
    // The part of the j-th line in the order of the keys (j < size()).
    TypedLine &PartAt(size_t j) { return m_sorted[j]->second; }
    // Room for `n` more lines, so that adding them takes no further block.
    void Reserve(size_t n);
    // Adds the line `field` (an amount field of the form) with `part`, unless the map holds it; the
    // part held and whether it was added. A line added after every line held costs one compare.
    std::pair<TypedLine *, bool> Add(const CField &field, const TypedLine &part);
    // Adds the line, or sets the part it holds.
    void Set(const CField &field, const TypedLine &part) { *Add(field, part).first = part; }
    // A line to add: one of the form's amount fields and its part.
    struct Line {
        const CField *field;
        TypedLine part;
    };
    // Fills an empty map with `n` lines whose keys come in order (the caller knows), in one block that
    // holds exactly `n` entries and the sorted list of them, each written once: nothing is compared,
    // grown or zeroed first (a form's first binding takes all its lines so). The block is a slice of
    // `room` when it has room for them (the map then shares the room's block), else the map's own.
    // `lineAt(j)` gives the j-th line. Throws std::logic_error when the map holds a line.
    template <class LineAt> void FillInOrder(size_t n, LineAt lineAt, TypedLineRoom *room = nullptr) {
        Entry *e = StartInOrder(n, room);
        Entry **sorted = m_sorted;
        for (size_t j = 0; j < n; ++j, ++e) {
            const Line line = lineAt(j);
            // The part member by member, which keeps it out of memory on its way.
            ::new (static_cast<void *>(e))
                Entry{line.field->m_strName.view(), {line.part.typed, line.part.last}};
            sorted[j] = e;
        }
        m_size = n;
    }
    void clear();

private:
    // Frees a block of raw storage (entries, or a sorted list), which NewBlock makes without writing it.
    struct FreeBlock {
        void operator()(void *block) const { ::operator delete(block); }
    };
    using Block = std::unique_ptr<void, FreeBlock>;
    static Block NewBlock(size_t bytes);
    // The entries and the sorted list of an empty map's `n` lines, in one block (FillInOrder).
    Entry *StartInOrder(size_t n, TypedLineRoom *room);
    // Room in the sorted list for at least `n` lines, the lines held kept in their order.
    void SortedRoom(size_t n);

    // The entries, in blocks that never move (most maps take one); m_sorted orders them by key. A map
    // filled in order holds its sorted list in the block of its entries (m_first, or its slice of a
    // room's block, m_shared), until it grows beyond them into a list of its own (m_ownSorted); the
    // entries it takes then lie in blocks of its own, and those in the slice stay where they are.
    TypedLineRoom::Shared *m_shared = nullptr;
    Block m_first;
    std::vector<Block> m_more;
    Entry *m_next = nullptr; // the free entries of the last block
    size_t m_room = 0;
    Entry **m_sorted = nullptr;
    size_t m_size = 0, m_sortedRoom = 0;
    Block m_ownSorted;
};

// The entries of the user that a form's calculation limits in place (FormInstance::TypedEntry), by key,
// each with the value it held when first asked. A form keeps a few: the first ones lie in the record
// itself, which takes no block for them (a key of a field's usual length lies within its entry too);
// the rest in a list of their own. find and emplace as a map's; an entry found stays where it is
// until the entries are cleared, except one beyond the first few, which a later emplace may move.
class TypedEntries {
public:
    struct Entry {
        std::string first;
        double second = 0.0;
    };
    using iterator = Entry *;
    using const_iterator = const Entry *;

    TypedEntries() = default;
    TypedEntries(const TypedEntries &) = delete;
    TypedEntries &operator=(const TypedEntries &) = delete;
    // The entries move over; the map moved from holds none.
    TypedEntries(TypedEntries &&o) noexcept { *this = std::move(o); }
    TypedEntries &operator=(TypedEntries &&o) noexcept;

    // The entry of `key`, or end().
    iterator find(std::string_view key) {
        return const_cast<Entry *>(static_cast<const TypedEntries *>(this)->find(key));
    }
    const_iterator find(std::string_view key) const;
    const_iterator end() const { return nullptr; }
    // Adds the entry unless one of `key` is held: the entry held and whether it was added.
    std::pair<iterator, bool> emplace(std::string_view key, double value);
    size_t size() const { return m_inRecord + (m_more ? m_more->size() : 0); }
    bool empty() const { return size() == 0; }
    void clear();

private:
    static constexpr size_t kInRecord = 2;
    Entry m_record[kInRecord];
    size_t m_inRecord = 0;
    std::unique_ptr<std::vector<Entry>> m_more;
};

struct FormInstance {
    const FormDef *def = nullptr;
    int registryIndex = 0; // position of the def in the registry: the order of the return
    int copy = 0;          // 0 for a form that does not repeat
    std::unique_ptr<CTaxData_Form> form;

private:
    friend class TaxReturn;
    // The object TaxReturn::Add created, with the class its definition creates (FormDef::CreatedClass),
    // when the object was found to be of exactly that class; nullptr otherwise. As<F> tells such an object
    // by two compares within this record.
    CTaxData_Form *m_created = nullptr;
    const std::type_info *m_createdClass = nullptr;

public:
    // Plain members set by the user (description or return file), by name. The host's own
    // derivations and copies never overwrite them.
    std::map<std::string, std::vector<double>, std::less<>> userMembers;

    // The form object as class F, or nullptr when it is of another class. The object TaxReturn::Add
    // created of the class its definition creates is told by two pointer compares (the class it was
    // found to be of and the object itself, still the form); any other goes through detail::FormAs.
    template <class F> F *As() const {
        if constexpr (std::is_base_of_v<CTaxData_Form, F>)
            if (m_createdClass == &typeid(F) && form.get() == m_created)
                return static_cast<F *>(m_created);
        return detail::FormAs<F>(form.get());
    }

    // "T1"; for a form that repeats, its copy counted from 1: "T4 slip 3" for the third T4 slip,
    // "T2125 copy 2" for the second T2125.
    std::string Label() const;
    bool IsUserMember(std::string_view name) const { return userMembers.find(name) != userMembers.end(); }
    // The registered field with this key, or nullptr. The form's field list is fixed at
    // construction, so the index is built once.
    CField *Field(std::string_view key) const;
    // The position of the field with this key in the form's field list, or -1: by the registry's index
    // where it indexes the form's class, by the field found otherwise.
    int FieldPosition(std::string_view key) const;
    // An entry of the user that the form's calculation limits in place (the amount typed on a
    // line the calculation caps): the value it held the first time the host asks, kept for every
    // later run, so that a limit of an early run cannot lose it.
    double TypedEntry(std::string_view key, double current);

    TypedEntries typedEntries;

    // The lines of this form that slips, other forms or the host's steps feed (FedLines,
    // calculation.h), each with its typed part.
    using TypedLine = kvtax::TypedLine;
    TypedLineMap typedLines;
    // Whether the typed parts of the form's fed lines are known: taken from the form's values the first
    // time the plan is bound to it, or from the return file. A fed line of a form whose parts are known
    // and that has no entry in typedLines has no typed part.
    bool typedLinesTaken = false;

    // The typed part of the fed line `key` as the next calculation takes it: a value put in the line
    // since the last calculation ended (TakeTypedEdits), otherwise the part kept.
    double TypedPartNow(std::string_view key, const TypedLine &line) const;
    // The amounts a description gave the form that are no typed part of a line (every amount that
    // differs from its field's default, the fed lines and the lines whose entry holds their typed part
    // left out), each by its field's own key, as they were given, in the order of the form's fields
    // (a key registered twice holds the value of its first field): taken with the typed parts, once,
    // for a form read from a description (a form of a return file holds results of the
    // calculations). A value the calculation then changes is named in the checks
    // (GivenValueMessages, typed_lines.h).
    struct GivenValue {
        std::string_view key;
        double value;
    };
    // The given values, in order: a form's usual few lie in the record itself, which takes no block for
    // them; more move to a list of their own.
    class GivenValues {
    public:
        GivenValues() = default;
        GivenValues(const GivenValues &) = delete;
        GivenValues &operator=(const GivenValues &) = delete;
        // The values move over; the list moved from holds none.
        GivenValues(GivenValues &&o) noexcept { *this = std::move(o); }
        GivenValues &operator=(GivenValues &&o) noexcept;
        const GivenValue *begin() const { return m_heap ? m_heap.get() : m_record; }
        const GivenValue *end() const { return begin() + m_size; }
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        const GivenValue &operator[](size_t i) const { return begin()[i]; }
        // Room for `n` values in all, taken when the values pass the room in the record.
        void reserve(size_t n) { m_want = n > m_want ? n : m_want; }
        void push_back(const GivenValue &v) {
            if (m_size == (m_heap ? m_heapRoom : kInRecord))
                Grow();
            (m_heap ? m_heap.get() : m_record)[m_size++] = v;
        }
        void clear() { m_size = 0; }

    private:
        static constexpr size_t kInRecord = 2;
        // Moves the values to a block of their own with room for more.
        void Grow();
        GivenValue m_record[kInRecord];
        std::unique_ptr<GivenValue[]> m_heap;
        size_t m_size = 0, m_heapRoom = 0, m_want = 0;
    };
    GivenValues givenValues;
    bool givenValuesTaken = false;
    // Whether every amount of the form that may differ from what a new object of its class holds is
    // among setAmounts (positions in the field list): so for a form the description reader built,
    // which notes each amount it sets, and for one the host adds for the return's amounts just before
    // binding. The values given on such a form are found among those, without reading every amount.
    bool setAmountsKnown = false;
    std::vector<uint32_t> setAmounts;

    // Forgets the typed parts: the next binding takes them from the form's values.
    void ForgetTypedLines() {
        typedLines.clear();
        typedLinesTaken = false;
    }

private:
    mutable std::unordered_map<std::string, CField *> m_index;
};

class TaxReturn {
public:
    explicit TaxReturn(const FormRegistry &registry);
    TaxReturn(TaxReturn &&) = default;
    TaxReturn &operator=(TaxReturn &&) = default;

    const FormRegistry &Registry() const { return *m_registry; }

    int province = PROV_NONE; // ENUMTYPE_PROVINCE; -1 when none is chosen
    // Loaded from a return file older than the typed parts of the fed lines: its lines hold their
    // totals only (TakeTypedPartsOfOlderFile, return_file.h).
    bool typedPartsOfOlderFile = false;

    // Adds one more object of the form (its next copy), in the registry's order. Refuses a
    // second copy of a form that does not repeat and copies beyond the form's limit.
    FormInstance &Add(const FormDef &def);
    // Adds the forms that every return holds and that are still missing.
    void AddAlwaysPresentForms();

    // The copy of the form (or slip, or interview form) of this name, or nullptr. Inline: callers
    // name forms by literals, so the compiler compares each form's name with known characters.
    FormInstance *Find(std::string_view name, int copy = 0, FormFamily family = FormFamily::Form) {
        for (auto &f : m_forms)
            if (Is(*f, name, copy, family))
                return f.get();
        return nullptr;
    }
    const FormInstance *Find(std::string_view name, int copy = 0,
                             FormFamily family = FormFamily::Form) const {
        return const_cast<TaxReturn *>(this)->Find(name, copy, family);
    }
    // Find searching from the last form, for a form that comes last in a return (the return summary
    // record). A name, copy and family name one object of the return at most, so both find the same.
    FormInstance *FindFromEnd(std::string_view name, int copy = 0, FormFamily family = FormFamily::Form) {
        for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
            if (Is(**it, name, copy, family))
                return it->get();
        return nullptr;
    }
    // The form is the copy of the form (or slip, or interview form) of this name. The name first: it
    // tells most forms of a return apart, and a form's copies share it.
    static bool Is(const FormInstance &f, std::string_view name, int copy, FormFamily family) {
        const FormDef &def = *f.def;
        return IsNamed(def.name, name) && f.copy == copy && def.family == family;
    }
    std::vector<FormInstance *> FindAll(const std::string &name, FormFamily family = FormFamily::Form);
    // Every copy of the form of this definition, in order.
    std::vector<FormInstance *> FindAll(const FormDef *def);
    std::vector<std::unique_ptr<FormInstance>> &Forms() { return m_forms; }
    const std::vector<std::unique_ptr<FormInstance>> &Forms() const { return m_forms; }

    // The form of class F named `name`, or nullptr when the return has none.
    template <class F> F *Get(std::string_view name, int copy = 0) {
        FormInstance *fi = Find(name, copy);
        return fi ? fi->As<F>() : nullptr;
    }

    // The host's plan bound to this return's objects (calculation_bind.cpp), kept between runs and
    // rebuilt once a form is added.
    struct Binding {
        virtual ~Binding() = default;
        const void *calculation = nullptr;
        unsigned generation = 0;
    };
    std::unique_ptr<Binding> binding;
    // Counts the forms added, so that a binding knows when it is stale.
    unsigned Generation() const { return m_generation; }

    _DependantInfoStruct &Dependants() { return *m_deps; }
    const _DependantInfoStruct &Dependants() const { return *m_deps; }
    // The province's manager, through which a provincial module takes part; it holds the
    // return's dependants.
    CProvincialTaxManager &Provincial() { return *m_provincial; }

private:
    const FormRegistry *m_registry;
    unsigned m_generation = 0;
    std::vector<std::unique_ptr<FormInstance>> m_forms;
    std::unique_ptr<_DependantInfoStruct> m_deps;
    std::unique_ptr<CProvincialTaxManager> m_provincial;
};

// Sets a plain member by name for the host: does nothing when the user set that member (the
// user's value holds). Throws HostError when the form has no such member.
void HostSetMember(FormInstance &fi, std::string_view member, double value, int index = 0);
double GetMember(const FormInstance &fi, std::string_view member, int index = 0);
// Writes the user's members into the form objects.
void ApplyUserMembers(FormInstance &fi);

// Two-letter province codes: index 1 "AB" to 13 "YT"; 0 and -1 have none.
const char *ProvinceCode(int province);
// The province for a code ("ON") or -1 when the code is unknown.
int ProvinceFromCode(const std::string &code);

} // namespace kvtax
