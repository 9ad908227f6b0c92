// Compiling the plan: the copy rows, the summary rows, the plan's steps and the feedback amounts
// resolved against the registry's forms, by name when the first return is bound and each row's
// fields when the first return that holds both its forms is bound.
#include "calculation_internal.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace kvtax::calc_internal {

// The place of a field's value in its form object, from the form base; false when the value does
// not lie within the object.
bool ValuePlace(const CTaxData_Form &form, const void *value, uint32_t &place) {
    const auto base = reinterpret_cast<std::uintptr_t>(&form);
    const auto at = reinterpret_cast<std::uintptr_t>(value);
    if (at < base || at - base > (1u << 24))
        return false;
    place = static_cast<uint32_t>(at - base);
    return true;
}

void OrderPairsByTarget(CompiledRow &row) {
    const auto byTarget = [](const auto &a, const auto &b) { return a.to < b.to; };
    std::sort(row.amountPairs.begin(), row.amountPairs.end(), byTarget);
    std::sort(row.numberPairs.begin(), row.numberPairs.end(), byTarget);
}

} // namespace kvtax::calc_internal

namespace kvtax {

using namespace calc_internal;

namespace {

// Names (with a small tag: a form's family) to numbers, in a table of a power-of-two size placed by
// a hash of the name: made in one block, looked up by comparing whole numbers and the names only
// where the hashes match.
class NameTable {
public:
    explicit NameTable(size_t names) : m_slots(HashSlots(names)) {}
    // The hash of a name, for FindHashed: the same for every tag.
    static std::uint64_t NameHash(std::string_view name) { return WordHash(name); }
    // The number of the name, or -1.
    int Find(std::string_view name, int tag = 0) const { return FindHashed(NameHash(name), name, tag); }
    int FindHashed(std::uint64_t nameHash, std::string_view name, int tag) const {
        return m_slots[Place(WithTag(nameHash, tag), name, tag)].number;
    }
    // The number of the name; a name not in the table takes `number`.
    int Add(std::string_view name, int tag, int number) {
        const std::uint64_t h = WithTag(NameHash(name), tag);
        Slot &slot = m_slots[Place(h, name, tag)];
        if (slot.number < 0)
            slot = {h, name, tag, number};
        return slot.number;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::string_view name;
        int tag = 0;
        int number = -1;
    };
    // The name's hash continued over the tag.
    static std::uint64_t WithTag(std::uint64_t nameHash, int tag) {
        return (nameHash ^ static_cast<unsigned>(tag)) * 1099511628211ull;
    }
    // The slot of the name, or the free slot where it would go.
    size_t Place(std::uint64_t h, std::string_view name, int tag) const {
        const size_t mask = m_slots.size() - 1;
        size_t at = h & mask;
        while (m_slots[at].number >= 0 &&
               !(m_slots[at].hash == h && m_slots[at].tag == tag && m_slots[at].name == name))
            at = (at + 1) & mask;
        return at;
    }
    std::vector<Slot> m_slots;
};

// The registry's forms by name for resolving the plan: ResolveDef's answer for each name, without a
// search of the registry for each.
class DefsByName {
public:
    explicit DefsByName(const FormRegistry &registry) : m_names(registry.Defs().size()) {
        const auto &defs = registry.Defs();
        // The first of a name in a family, as the registry's search finds it.
        for (size_t i = 0; i < defs.size(); ++i)
            m_names.Add(defs[i]->name, static_cast<int>(defs[i]->family), static_cast<int>(i));
    }
    // The position in the registry of the form or slip a row names, as ResolveDef resolves it, or -1.
    int Of(std::string_view name) const {
        if (name.starts_with("slip:"))
            return m_names.Find(name.substr(5), static_cast<int>(FormFamily::Slip));
        const std::uint64_t h = NameTable::NameHash(name);
        for (FormFamily family : {FormFamily::Form, FormFamily::Slip, FormFamily::Interview})
            if (const int at = m_names.FindHashed(h, name, static_cast<int>(family)); at >= 0)
                return at;
        return -1;
    }

private:
    NameTable m_names;
};

// The same for the copy rows, which name their forms by static texts: each text's answer is found
// once, by its address (the same name at another address is looked up again). The answers are
// held in one block placed by a hash of the address, which doubles when half of it is taken.
class RowDefs {
public:
    explicit RowDefs(const DefsByName &defs) : m_defs(defs), m_slots(128) {} // room for 64 texts
    int Of(const char *name) {
        Slot &slot = m_slots[Place(name)];
        if (slot.text)
            return slot.number;
        slot = {name, m_defs.Of(name)};
        const int number = slot.number;
        if (2 * ++m_taken > m_slots.size())
            Grow();
        return number;
    }

private:
    struct Slot {
        const char *text = nullptr; // nullptr: free
        int number = -1;
    };
    // The slot of the text, or the free slot where it would go.
    size_t Place(const char *text) const {
        const size_t mask = m_slots.size() - 1;
        // The address's high bits mixed down: texts lie close together.
        size_t at =
            static_cast<size_t>((reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15ull) >> 32);
        for (at &= mask; m_slots[at].text && m_slots[at].text != text; at = (at + 1) & mask) {
        }
        return at;
    }
    void Grow() {
        std::vector<Slot> held(m_slots.size() * 2);
        held.swap(m_slots);
        for (const Slot &slot : held)
            if (slot.text)
                m_slots[Place(slot.text)] = slot;
    }

    const DefsByName &m_defs;
    std::vector<Slot> m_slots;
    size_t m_taken = 0;
};

bool IsAmountKind(int kind) {
    return kind == FIELDKIND_FLOAT || kind == FIELDKIND_PERCENT;
}

bool IsWholeKind(int kind) {
    return kind == FIELDKIND_INT || kind == FIELDKIND_BOOL;
}

// How a pair of a pattern row is copied between forms of two fixed classes: by the places of its
// values (an amount, a whole number, a date or a text, with those places) or field by field.
enum class PairWay { Amount, Number, Date, Text, Field };

PairWay WayOf(const CTaxData_Form &fromProbe, const CTaxData_Form &toProbe, const CompiledRow::Pair &pair,
              uint32_t &a, uint32_t &b) {
    const CField *f = fromProbe.GetFields()[pair.from];
    const CField *t = toProbe.GetFields()[pair.to];
    if (IsAmountKind(pair.fromKind) && IsAmountKind(pair.toKind) &&
        ValuePlace(fromProbe, &static_cast<const CFloatField *>(f)->m_dValue, a) &&
        ValuePlace(toProbe, &static_cast<const CFloatField *>(t)->m_dValue, b))
        return PairWay::Amount;
    if (IsWholeKind(pair.fromKind) && IsWholeKind(pair.toKind) &&
        ValuePlace(fromProbe, &static_cast<const CIntField *>(f)->m_nValue, a) &&
        ValuePlace(toProbe, &static_cast<const CIntField *>(t)->m_nValue, b))
        return PairWay::Number;
    if (pair.fromKind == FIELDKIND_DATE && pair.toKind == FIELDKIND_DATE &&
        ValuePlace(fromProbe, &static_cast<const CDateField *>(f)->m_dtValue, a) &&
        ValuePlace(toProbe, &static_cast<const CDateField *>(t)->m_dtValue, b))
        return PairWay::Date;
    if (pair.fromKind == FIELDKIND_STRING && pair.toKind == FIELDKIND_STRING &&
        ValuePlace(fromProbe, static_cast<const CStringField *>(f), a) &&
        ValuePlace(toProbe, static_cast<const CStringField *>(t), b))
        return PairWay::Text;
    return PairWay::Field;
}

// Splits a pattern row's pairs into amounts, whole numbers, dates and texts by place and the others
// (CompiledRow::amountPairs). A row within one form, or one that sets a target twice,
// keeps its order: it is not split. Each pair's way is found once and each list is counted first,
// so that each takes one block of its size.
void SplitPairs(const CTaxData_Form &fromProbe, const CTaxData_Form &toProbe, CompiledRow &c) {
    if (c.from == c.to)
        return;
    std::vector<int> targets;
    targets.reserve(c.pairs.size());
    for (const CompiledRow::Pair &pair : c.pairs)
        targets.push_back(pair.to);
    std::sort(targets.begin(), targets.end());
    if (std::adjacent_find(targets.begin(), targets.end()) != targets.end())
        return;
    struct Way {
        PairWay way;
        uint32_t a, b;
    };
    std::vector<Way> ways(c.pairs.size());
    size_t count[5] = {};
    for (size_t i = 0; i < c.pairs.size(); ++i) {
        Way &w = ways[i];
        w.way = WayOf(fromProbe, toProbe, c.pairs[i], w.a, w.b);
        ++count[static_cast<int>(w.way)];
    }
    c.amountPairs.reserve(count[static_cast<int>(PairWay::Amount)]);
    c.numberPairs.reserve(count[static_cast<int>(PairWay::Number)]);
    c.datePairs.reserve(count[static_cast<int>(PairWay::Date)]);
    c.textPairs.reserve(count[static_cast<int>(PairWay::Text)]);
    c.otherPairs.reserve(count[static_cast<int>(PairWay::Field)]);
    for (size_t i = 0; i < c.pairs.size(); ++i) {
        const CompiledRow::Pair &pair = c.pairs[i];
        const auto [way, a, b] = ways[i];
        switch (way) {
        case PairWay::Amount:
            c.amountPairs.push_back({a, b});
            break;
        case PairWay::Number:
            c.numberPairs.push_back({a, b, pair.toKind == FIELDKIND_BOOL});
            break;
        case PairWay::Date:
            c.datePairs.push_back({a, b});
            break;
        case PairWay::Text:
            c.textPairs.push_back({a, b});
            break;
        case PairWay::Field:
            c.otherPairs.push_back(pair);
            break;
        }
    }
    OrderPairsByTarget(c);
    c.fromClass = &typeid(fromProbe);
    c.toClass = &typeid(toProbe);
}

// The row between the registry's forms at `from` and `to` (-1: not registered) compiled: positions
// of its fields in their forms' field lists, or its members, or a pattern's pairs. Learns the two
// forms' classes.
CompiledRow CompileRow(const FormRegistry &registry, int from, int to, const CopyRow &row) {
    CompiledRow c;
    if (from < 0 || to < 0)
        return c;
    const FormDef *fromDef = registry.Defs()[from].get();
    const FormDef *toDef = registry.Defs()[to].get();
    const CTaxData_Form *fromProbe = fromDef->Probe();
    const CTaxData_Form *toProbe = toDef->Probe();
    // A form that makes no object is never held: the row copies nothing.
    if (!fromProbe || !toProbe)
        return c;
    c.from = fromDef;
    c.to = toDef;
    c.fromIndex = from;
    c.toIndex = to;
    auto where = [&] { return std::string("copy table (stage ") + row.stage + "): "; };
    auto resolve = [&](const FormDef *def, const char *name, int &field, const MemberDef *&member) {
        if (IsMemberName(name)) {
            member = def->FindMember(name);
            if (!member)
                throw HostError(where() + def->name + " has no settable member '" + name + "'");
        } else {
            field = def->FieldIndex(name);
            if (field < 0)
                throw HostError(where() + def->name + " has no field '" + name + "'");
        }
    };
    if (!std::strchr(row.from, '*')) {
        resolve(c.from, row.from, c.fromField, c.fromMember);
        resolve(c.to, row.to, c.toField, c.toMember);
        if (c.fromField >= 0)
            c.fromKind = fromProbe->GetFields()[c.fromField]->GetKind();
        if (c.toField >= 0)
            c.toKind = toProbe->GetFields()[c.toField]->GetKind();
        return c;
    }
    c.pattern = true;
    const PatternKeys keys(row);
    const bool keepsKey = keys.KeepsKey();
    std::string room; // a target key that is built, not part of the source key
    const auto &fromFields = fromProbe->GetFields();
    const auto &toFields = toProbe->GetFields();
    for (size_t i = 0; i < fromFields.size(); ++i) {
        const std::string_view key = fromFields[i]->m_strName.view();
        std::string_view star;
        if (!keys.Star(key, star))
            continue;
        const int t = c.to->FieldIndex(keepsKey ? key : keys.TargetOf(star, room));
        if (t < 0)
            continue;
        const int fromKind = fromFields[i]->GetKind();
        const int toKind = toFields[t]->GetKind();
        if (KindOfFieldKind(toKind) != KindOfFieldKind(fromKind))
            continue;
        c.pairs.push_back({static_cast<int>(i), t, fromKind, toKind});
    }
    SplitPairs(*fromProbe, *toProbe, c);
    return c;
}
} // namespace

} // namespace kvtax

namespace kvtax::calc_internal {

CompiledPlan::CompiledPlan(const FormRegistry &registry, const Calculation &calc)
    : m_registry(registry), m_copies(calc.copies.size()), m_summary(calc.summaryCopies.size()) {
    const DefsByName defs(registry);
    RowDefs rowDefs(defs);
    rowForms.reserve(m_copies + m_summary);
    // The rows of each stage, in the table's order, for the Copy steps that run it: the stages
    // numbered as they first appear, then the rows counted into place by stage.
    NameTable stageNumbers(calc.copies.size());
    std::vector<uint32_t> stageOf(calc.copies.size());
    std::vector<uint32_t> stageStart(1, 0); // stage s: rows [stageStart[s], stageStart[s + 1])
    // A stage's rows mostly follow one another: a row that names its stage by the previous row's
    // text takes the previous row's number without a search.
    int rowStage = -1;
    for (size_t i = 0; i < calc.copies.size(); ++i) {
        const CopyRow &row = calc.copies[i];
        rowForms.push_back({rowDefs.Of(row.fromForm), rowDefs.Of(row.toForm)});
        if (i == 0 || row.stage != calc.copies[i - 1].stage)
            rowStage = stageNumbers.Add(row.stage, 0, static_cast<int>(stageStart.size() - 1));
        if (static_cast<size_t>(rowStage) == stageStart.size() - 1)
            stageStart.push_back(0);
        stageOf[i] = static_cast<uint32_t>(rowStage);
        ++stageStart[rowStage + 1];
    }
    for (size_t s = 1; s < stageStart.size(); ++s)
        stageStart[s] += stageStart[s - 1];
    m_byStage.resize(calc.copies.size());
    {
        std::vector<uint32_t> next(stageStart.begin(), stageStart.end() - 1);
        for (size_t i = 0; i < calc.copies.size(); ++i)
            m_byStage[next[stageOf[i]]++] = static_cast<uint32_t>(i);
    }
    for (const CopyRow &row : calc.summaryCopies)
        rowForms.push_back({rowDefs.Of(row.fromForm), rowDefs.Of(row.toForm)});
    m_rows = std::make_unique<std::atomic<const CompiledRow *>[]>(rowForms.size());
    for (size_t i = 0; i < rowForms.size(); ++i)
        m_rows[i].store(nullptr, std::memory_order_relaxed);

    steps.resize(calc.plan.size());
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        CompiledStep &c = steps[i];
        c.kind = step.kind;
        if (step.kind == CalcStep::Copy) {
            if (const int stage = stageNumbers.Find(step.name); stage >= 0)
                c.rows = std::span<const uint32_t>(m_byStage).subspan(
                    stageStart[stage], stageStart[stage + 1] - stageStart[stage]);
        } else if (step.kind == CalcStep::Call) {
            c.defIndex = defs.Of(step.form);
        }
    }
    feedback.resize(calc.feedback.size());
    size_t throughs = 0;
    for (const FeedbackRef &f : calc.feedback)
        throughs += f.through.size();
    m_through.reserve(throughs);
    for (size_t i = 0; i < calc.feedback.size(); ++i) {
        const FeedbackRef &f = calc.feedback[i];
        CompiledFeedback &c = feedback[i];
        c.defIndex = defs.Of(f.form);
        c.def = c.defIndex >= 0 ? registry.Defs()[c.defIndex].get() : nullptr;
        // A form of `through` that is not registered is never held: it keeps a place that matches
        // no form, so that the amount does not count as feeding back always.
        const size_t first = m_through.size();
        for (const std::string &name : f.through)
            m_through.push_back(defs.Of(name));
        c.through = std::span<const int>(m_through).subspan(first, f.through.size());
    }
}

bool CompiledPlan::StepsMatch(const Calculation &calc) const {
    for (size_t i = 0; i < calc.plan.size(); ++i)
        if (steps[i].kind != calc.plan[i].kind)
            return false;
    return true;
}

const CompiledRow &CompiledPlan::Compile(size_t at, const CopyRow &row) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (const CompiledRow *c = m_rows[at].load(std::memory_order_relaxed))
        return *c;
    // A row that names what its form lacks throws here and stays uncompiled.
    CompiledRow c = CompileRow(m_registry, rowForms[at].from, rowForms[at].to, row);
    const CompiledRow &made = m_made.emplace_back(std::move(c));
    m_rows[at].store(&made, std::memory_order_release);
    return made;
}

const std::shared_ptr<const CompiledPlan> &CompiledPlanOf(const Calculation &calc) {
    Calculation::Compiled::Store &store = *calc.compiled.m_store;
    if (store.plan.load(std::memory_order_acquire))
        return store.planHeld;
    std::lock_guard<std::mutex> lock(store.planMutex);
    if (!store.planHeld) {
        store.planHeld = std::make_shared<const CompiledPlan>(*calc.compiledFor, calc);
        store.plan.store(store.planHeld.get(), std::memory_order_release);
    }
    return store.planHeld;
}

} // namespace kvtax::calc_internal

namespace kvtax {

Calculation::Compiled::Compiled() : m_store(std::make_shared<Store>()) {}
Calculation::Compiled::Compiled(const Compiled &) : m_store(std::make_shared<Store>()) {}
Calculation::Compiled &Calculation::Compiled::operator=(const Compiled &) {
    m_store = std::make_shared<Store>();
    return *this;
}
void Calculation::Compiled::Clear() {
    m_store = std::make_shared<Store>();
}

void CompileCopyRowsOnUse(const FormRegistry &registry, Calculation &calc) {
    calc.compiled.Clear();
    calc.compiledFor = &registry;
}

void CompileCopyRows(const FormRegistry &registry, Calculation &calc) {
    CompileCopyRowsOnUse(registry, calc);
    const CompiledPlan &plan = *CompiledPlanOf(calc);
    for (size_t i = 0; i < calc.copies.size(); ++i)
        plan.Row(i, calc.copies[i]);
    for (size_t i = 0; i < calc.summaryCopies.size(); ++i)
        plan.Row(plan.SummaryRow(i), calc.summaryCopies[i]);
}

const CompiledRow *CompiledRowIfMade(const Calculation &calc, size_t row, bool summary) {
    if (!calc.compiledFor)
        return nullptr;
    const Calculation::Compiled::Store &store = *calc.compiled.m_store;
    const CompiledPlan *plan = store.plan.load(std::memory_order_acquire);
    if (!plan)
        return nullptr;
    if (row >= (summary ? calc.summaryCopies.size() : calc.copies.size()) || !plan->SizesMatch(calc))
        return nullptr;
    return plan->RowIfMade(summary ? plan->SummaryRow(row) : row);
}

} // namespace kvtax
