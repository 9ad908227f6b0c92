// How the stages of a recalculation meet: the host's own declarations behind calculation.h.
//
// Each stage is one file; what one stage makes, the next takes:
//
//   calculation_rows.cpp     Copy rows by name: a row's forms (ResolveDef, FormsNamed, RowForms), its
//                            fields and members (Resolve) and its patterns (PatternKeys,
//                            ForEachPatternPair). Every stage that looks a row up by name uses these.
//   calculation_compile.cpp  Compiling the plan, as returns need it (CompiledPlanOf): the copy rows'
//                            forms, the steps' rows and forms and the feedback amounts' forms resolved
//                            by name against the registry when the first return is bound
//                            (CompiledPlan, CompiledStep, CompiledFeedback); each row's fields,
//                            members and pattern pairs when the first return that holds both its
//                            forms is bound (CompiledRow: positions in the registry and in the forms'
//                            field lists; a pattern row's pairs split by the places of their values,
//                            ValuePlace). CompileCopyRows compiles every row at once.
//   calculation_check.cpp    The checks of the plan (CheckCopyTable) and the listing of its concrete
//                            copies (ExpandCopyRows), on freshly created forms; no other stage needs
//                            them.
//   calculation_recipe.cpp   The recipe of a set of forms (RecipeFor). It takes the compiled plan (or
//                            the rows by name, when the plan is not compiled for the return's
//                            registry) and makes a Recipe: the plan's work by the positions of the
//                            return's forms and fields, as a list of Recipe::Item and a Template of
//                            BoundItem. Only the rows between forms the return holds are compiled for
//                            it. Returns that hold the same forms share one recipe, kept by
//                            Calculation::compiled.
//   calculation_bind.cpp     Binding the plan to a return (Bind, BindAnew). It takes the return's recipe
//                            and makes a BoundPlan: BoundItem entries that point at the return's own
//                            form objects and fields, kept in TaxReturn::binding until a form is added.
//   calculation_run.cpp      Running the plan (RunPlanOnce, Recalculate). It takes the BoundPlan and
//                            walks its items (RunItems) until the feedback amounts stop changing; then
//                            the summary is collected. RunCopyStage and RunStep run rows and steps by
//                            name, without a binding.
//   calculation_summary.cpp  Collecting the summary. While a recipe is made, MergeSummaryPatterns joins
//                            the summary rows copied between the same two forms; once the plan has
//                            settled, CollectBoundSummary runs the BoundPlan's summary items and the
//                            calculation's afterSummary work (CollectSummary).
//
// The names below live in calc_internal; the public ones stay in calculation.h.
#pragma once

#include "calculation.h"
#include "form_registry.h"
#include "host_entries.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kvtax::calc_internal {

// ---- Copy rows by name (calculation_rows.cpp) ----

// Whether a text fits a text field that holds at most maxChars characters (0 or less: any text). The
// characters are counted, not the bytes: a UTF-8 character may take up to four.
bool FitsText(const std::string &text, int maxChars);

enum class ValueKind { Number, Text, Date };

struct Endpoint {
    FormInstance *fi = nullptr;
    CField *field = nullptr;
    const MemberDef *member = nullptr;
};

// A copy row names a form, or a slip; "slip:" before the name picks the slip where a form and a
// slip share a name.
const FormDef *ResolveDef(const FormRegistry &reg, const char *name);
// Every copy in the return of the form or slip a row names (none when it is not registered).
std::vector<FormInstance *> FormsNamed(TaxReturn &ret, const char *name);
// The return's copies of a row's two forms; false when either is not built (its amounts come from
// the description) or the return holds none of it.
bool RowForms(TaxReturn &ret, const CopyRow &row, std::vector<FormInstance *> &sources,
              std::vector<FormInstance *> &targets);
bool IsMemberName(const char *name);
// The position of one of the form's fields in its field list (by the definition's key index where it
// places the field).
uint32_t FieldAt(const FormInstance &fi, const CField *f);
ValueKind KindOfFieldKind(int kind);
ValueKind KindOfField(const CField &f);
// The field or member a row names on one of the return's forms (throws HostError when the form has
// none of that name).
Endpoint Resolve(FormInstance &fi, const std::string &name, const CopyRow &row);

// A pattern row's two patterns: the key of the target field for a source key that matches. The
// patterns are parts of the row's texts: the keys live no longer than the row.
class PatternKeys {
public:
    explicit PatternKeys(const CopyRow &row);
    // False when the key does not match the source pattern; else `star`, the part of the key that
    // the source pattern's star stands for.
    bool Star(std::string_view key, std::string_view &star) const {
        if (!Matches(key))
            return false;
        star = key.substr(m_fromPrefix.size(), key.size() - m_fromPrefix.size() - m_fromSuffix.size());
        return true;
    }
    // The target key for the star's part of a source key: the part itself where the target pattern
    // is the star alone (or has none), else built in `room`.
    std::string_view TargetOf(std::string_view star, std::string &room) const;
    // False when the key does not match the source pattern; else the target key, built in `target`.
    bool Target(std::string_view key, std::string &target) const;
    // Whether the target of a key that matches is the key itself (the two patterns are the same).
    bool KeepsKey() const { return m_fromPrefix == m_toPrefix && m_fromSuffix == m_toSuffix; }
    // Whether a key matches the source pattern.
    bool Matches(std::string_view key) const {
        return key.size() >= m_fromPrefix.size() + m_fromSuffix.size() && key.starts_with(m_fromPrefix) &&
               key.ends_with(m_fromSuffix);
    }

private:
    // The target pattern with the star's part in its place.
    void Build(std::string_view star, std::string &target) const;

    std::string_view m_fromPrefix, m_fromSuffix, m_toPrefix, m_toSuffix;
};

// Calls fn(source field, target field, source key, target key) for every field of `src` whose key
// matches the source pattern and whose target field `dst` has, of the same kind, in the order of
// the source's fields.
template <class Fn>
void ForEachPatternPair(const PatternKeys &keys, FormInstance &src, FormInstance &dst, Fn &&fn) {
    std::string target;
    for (CField *f : src.form->GetFields()) {
        const std::string &key = f->m_strName.str();
        if (!keys.Target(key, target))
            continue;
        CField *t = dst.Field(target);
        if (!t || KindOfField(*t) != KindOfField(*f))
            continue;
        fn(*f, *t, key, target);
    }
}

// ---- Compiling the plan (calculation_compile.cpp) ----

// The place of a field's value in its form object, from the form base; false when the value does
// not lie within the object.
bool ValuePlace(const CTaxData_Form &form, const void *value, uint32_t &place);

// Orders the amounts and whole numbers of a row split by place by their targets, so that a run
// writes the target form from its start to its end: a row sets each target once, from another
// form, so the order of its pairs does not change what it copies.
void OrderPairsByTarget(CompiledRow &row);

// A step of the plan resolved against the registry: the positions of the copy rows its stage runs
// (a Copy step) or the position of the form it runs on (a Call step).
struct CompiledStep {
    int kind = 0;
    std::span<const uint32_t> rows; // Copy: positions in Calculation::copies, held by the plan
    int defIndex = -1;              // Call: the form's position in the registry (-1: not registered)
};

// A feedback amount resolved against the registry: its form and the positions of the forms it
// feeds back through. The field is looked up in a return that holds the form.
struct CompiledFeedback {
    const FormDef *def = nullptr; // nullptr for a form that is not registered
    int defIndex = -1;
    // The positions, held by the plan; empty: always; -1 entries: forms that are not registered.
    std::span<const int> through;
};

// The plan resolved by name against the registry's forms: the forms of every copy row and summary
// row, the rows of every Copy step, the form of every Call step, the forms of every feedback
// amount. A row's fields, members and pattern pairs are compiled the first time Row asks for it,
// on any thread, once: a return compiles only the rows between forms it holds, and learns only
// their forms' classes.
class CompiledPlan {
public:
    CompiledPlan(const FormRegistry &registry, const Calculation &calc);
    CompiledPlan(const CompiledPlan &) = delete;
    CompiledPlan &operator=(const CompiledPlan &) = delete;

    const FormRegistry &Registry() const { return m_registry; }
    // Whether the calculation has the numbers of rows, steps and feedback amounts the plan was
    // made for, and (StepsMatch) steps of the same kinds.
    bool SizesMatch(const Calculation &calc) const {
        return calc.copies.size() == m_copies && calc.summaryCopies.size() == m_summary &&
               calc.plan.size() == steps.size() && calc.feedback.size() == feedback.size();
    }
    bool StepsMatch(const Calculation &calc) const;

    // A row's forms, by their positions in the registry (-1: not registered).
    struct RowForms {
        int from = -1, to = -1;
    };
    // The forms of calc.copies, then those of calc.summaryCopies.
    std::vector<RowForms> rowForms;
    std::vector<CompiledStep> steps;        // parallel to calc.plan
    std::vector<CompiledFeedback> feedback; // parallel to calc.feedback

    // The position in rowForms and Row of calc.summaryCopies[i].
    size_t SummaryRow(size_t i) const { return m_copies + i; }
    // The row at `at` (in rowForms' order) compiled, from `row` (its copy row in the calculation);
    // throws HostError for a row that names a field or member its form does not have.
    const CompiledRow &Row(size_t at, const CopyRow &row) const {
        if (const CompiledRow *c = m_rows[at].load(std::memory_order_acquire))
            return *c;
        return Compile(at, row);
    }
    // The row at `at` when it has been compiled, else nullptr.
    const CompiledRow *RowIfMade(size_t at) const { return m_rows[at].load(std::memory_order_acquire); }

private:
    const CompiledRow &Compile(size_t at, const CopyRow &row) const;

    const FormRegistry &m_registry;
    size_t m_copies = 0, m_summary = 0;
    // The copy rows of every stage, a stage's rows together in the table's order (steps' rows), and
    // the forms of every feedback amount's `through`, one amount's after another (feedback's through).
    std::vector<uint32_t> m_byStage;
    std::vector<int> m_through;
    // Each row once compiled (nullptr before), where m_made holds it.
    std::unique_ptr<std::atomic<const CompiledRow *>[]> m_rows;
    mutable std::mutex m_mutex;
    mutable std::deque<CompiledRow> m_made; // guarded by m_mutex
};

// The key of a recipe: the registry positions of a return's forms, in the return's order.
struct FormsKey {
    const uint32_t *data;
    size_t size;
};

// The key of a return's forms, held on the stack (on the heap only for a return of very many forms):
// what the calculation keeps for a set of forms is looked up by it, and it is copied only when kept.
class ReturnFormsKey {
public:
    explicit ReturnFormsKey(const TaxReturn &ret) {
        const auto &forms = ret.Forms();
        if (forms.size() > kOnStack)
            m_onHeap.resize(forms.size());
        uint32_t *positions = forms.size() > kOnStack ? m_onHeap.data() : m_onStack;
        for (size_t i = 0; i < forms.size(); ++i)
            positions[i] = static_cast<uint32_t>(forms[i]->registryIndex);
        m_key = {positions, forms.size()};
    }
    ReturnFormsKey(const ReturnFormsKey &) = delete;
    ReturnFormsKey &operator=(const ReturnFormsKey &) = delete;
    const FormsKey &Key() const { return m_key; }
    std::vector<uint32_t> Copy() const { return {m_key.data, m_key.data + m_key.size}; }

private:
    static constexpr size_t kOnStack = 64;
    uint32_t m_onStack[kOnStack];
    std::vector<uint32_t> m_onHeap;
    FormsKey m_key{nullptr, 0};
};

// Whether the return's forms are of these classes, in order: what was made on forms of them holds for it.
inline bool FormsOfClasses(const TaxReturn &ret, const std::vector<const std::type_info *> &classes) {
    const auto &forms = ret.Forms();
    if (forms.size() != classes.size())
        return false;
    for (size_t i = 0; i < forms.size(); ++i) {
        const CTaxData_Form &form = *forms[i]->form;
        if (typeid(form) != *classes[i])
            return false;
    }
    return true;
}

// Orders the keys, so that a return looks its recipe up by a key it holds on the stack.
struct FormsKeyLess {
    using is_transparent = void;
    static FormsKey View(const std::vector<uint32_t> &v) { return {v.data(), v.size()}; }
    static FormsKey View(FormsKey k) { return k; }
    template <class A, class B> bool operator()(const A &a, const B &b) const {
        const FormsKey x = View(a), y = View(b);
        return std::lexicographical_compare(x.data, x.data + x.size, y.data, y.data + y.size);
    }
};

// The fed lines by their forms' names and keys, each once with its position in FedLineInfo::names:
// views of the names, which the set lives beside (an info is made once, never changed nor copied).
class FedLineSet {
public:
    using Line = LineTable::Line;
    FedLineSet() = default;
    // The names, each by its position (a name given twice by its first).
    explicit FedLineSet(const std::vector<FieldRef> &names) : m_lines(names.size()) {
        for (size_t i = 0; i < names.size(); ++i)
            m_lines.Add(Line(names[i].form, names[i].key), i);
    }
    size_t count(const Line &line) const { return m_lines.Find(line) ? 1 : 0; }
    // The position of the line among the names, or nullptr.
    const size_t *Find(const Line &line) const { return m_lines.Find(line); }

private:
    LineTable m_lines;
};

// The plan's fed lines (FedLines) by name, as the plan names them (a field that a form lacks among
// them too), less the lines whose typed part an entry holds: the list, and the same as a set by form
// and key. Beside each name, the host steps that write the line (those that feed it among them, the
// typed-parts steps left out), by their positions in the plan: all lines' in one list, line i's at
// writerSteps[writersAt[i], writersAt[i + 1]) (Writers). Made for a plan, copy table and list of
// lines with entries of these sizes: a calculation whose sizes changed since makes them again.
struct FedLineInfo {
    FedLineInfo() = default;
    FedLineInfo(const FedLineInfo &) = delete;
    FedLineInfo &operator=(const FedLineInfo &) = delete;
    std::vector<FieldRef> names;
    FedLineSet set;
    std::vector<uint32_t> writerSteps;
    std::vector<uint32_t> writersAt; // one more than names, once the plan is taken
    // The steps that write names[line], in the plan's order, each once.
    std::span<const uint32_t> Writers(size_t line) const {
        return {writerSteps.data() + writersAt[line], writerSteps.data() + writersAt[line + 1]};
    }
    size_t planSize = 0, copiesSize = 0, entriesSize = 0;
    bool MadeFor(const Calculation &calc) const {
        return planSize == calc.plan.size() && copiesSize == calc.copies.size() &&
               entriesSize == calc.typedLineEntries.size();
    }
};

} // namespace kvtax::calc_internal

namespace kvtax {

// What a calculation compiled for its registry. The plan, once made, and every recipe are never
// changed; they are shared by returns on every thread.
struct Calculation::Compiled::Store {
    // The plan resolved by name, made once (under planMutex) by the first return bound.
    std::mutex planMutex;
    std::atomic<const calc_internal::CompiledPlan *> plan{nullptr};
    // Written once, before `plan`; recipes keep it, as their rows lie in it.
    std::shared_ptr<const calc_internal::CompiledPlan> planHeld;
    // The recipes, by the forms a return holds (their registry positions, in the return's order).
    std::mutex mutex;
    std::map<std::vector<uint32_t>, std::shared_ptr<const void>, calc_internal::FormsKeyLess>
        byForms; // guarded by mutex
    // The fed lines by name (FedLinesOf), made by the first return bound and made again only if the
    // plan, the copy table or the lines with entries have changed size since: every recipe takes them.
    std::mutex fedLinesMutex;
    std::shared_ptr<const calc_internal::FedLineInfo> fedLines; // guarded by fedLinesMutex
    // fedLines' object, written with it: a binding tells that its recipe's are current without the lock.
    std::atomic<const calc_internal::FedLineInfo *> fedLinesNow{nullptr};
    // What the questions of calc.neededForms watch on each set of forms (calculation_run.cpp), by the
    // forms as the recipes are kept.
    std::mutex neededMutex;
    std::map<std::vector<uint32_t>, std::shared_ptr<const void>, calc_internal::FormsKeyLess>
        neededByForms; // guarded by neededMutex
};

} // namespace kvtax

namespace kvtax::calc_internal {

// The calculation's plan compiled for calc.compiledFor (which is set), made on first use.
const std::shared_ptr<const CompiledPlan> &CompiledPlanOf(const Calculation &calc);

// ---- The recipe of a set of forms (calculation_recipe.cpp) ----
// Binding a return to the plan happens in two steps. First a recipe: every copy row resolved into
// copies between fields and members named by the position of their form in the return's list and
// their position in the form's field list, and every call into the positions of the forms it runs
// on; steps that have nothing to do in the return (a call on a form it does not hold, a stage none
// of whose rows has both its forms) are left out. A recipe depends only on which forms the return
// holds, in which numbers, so returns of the same forms share one (the calculation keeps them).
// Then the recipe is made concrete for the return: positions become the return's own field
// objects, and each bound derivation is asked for its work, so that a run builds no key and looks
// nothing up by name.

// A field or member of one of the return's forms, by position.
struct RecipeEnd {
    uint32_t form = 0;                 // position in ret.Forms()
    int field = -1;                    // position in the form's field list (-1: a member)
    int fieldKind = FIELDKIND_FLOAT;   // the field's kind
    const MemberDef *member = nullptr; // the member (nullptr: a field)
};

// The place of a member's element 0 in the form object when the object is of the class the
// member's place was found on (as the member's get and set tell it), else nullptr.
inline void *MemberPlace(const FormInstance &fi, const MemberDef &m) {
    if (!m.hasOffset || !m.read || !m.write)
        return nullptr;
    CTaxData_Form &form = *fi.form;
    return &typeid(form) == fi.def->MemberClass() ? reinterpret_cast<char *>(&form) + m.offset : nullptr;
}

// One copy. Numbers add up every source: the first here, the others (the further copies of a
// repeating source form) in the recipe's shared list of further sources; texts and dates take the
// first.
struct RecipeCopy {
    ValueKind kind = ValueKind::Number;
    CopyRow::Op op = CopyRow::Set;
    RecipeEnd target;
    RecipeEnd source;
    uint32_t more = 0;      // position of the further sources in Recipe::moreSources
    uint32_t moreCount = 0; // how many there are
    bool plain = false;     // one amount field into another: no member, no further sources
    // A plain copy: the places of the two amounts in their form objects (see Recipe::classes);
    // byPlace is false when they do not lie within them.
    bool byPlace = false;
    uint32_t targetPlace = 0, sourcePlace = 0;
};

// A compiled pattern row between two of the return's forms: a run copies the row's field pairs by
// their positions in the two forms' field lists.
struct RecipePattern {
    const CompiledRow *row;
    uint32_t source, target; // positions in ret.Forms()
};

// One piece of work of a run: a step of the plan over a range of the shared lists.
struct BoundOp {
    enum Kind : uint8_t {
        Call,     // the step's call on targets[begin, end)
        Copy,     // copies[begin, end)
        Pattern,  // patterns[begin, end)
        HostCall, // the step's unbound derivation
        HostWork, // works[begin], the bound derivation's work (in a recipe: the step's to bind)
    };
    Kind kind;
    uint32_t step;
    uint32_t begin = 0, end = 0;
};

using CallFn = std::function<void(TaxReturn &, FormInstance &)>;
using HostFn = std::function<void(TaxReturn &)>;

// One piece of work of a bound run, with what it touches resolved to the return's own objects, so
// that a run only follows pointers: a run is a walk over one array of these.
struct BoundItem {
    enum Kind : uint8_t {
        Call,           // (*call)(ret, *fi): a step's call on one form
        TypedCall,      // run(operation, form): a step's typed call on one form object
        Host,           // (*host)(ret): an unbound derivation, or a bound one's work
        SetAmount,      // *to = *from
        AddAmount,      // *to = *to + *from
        Copy,           // copies[copy]: a copy of members, whole numbers, texts, dates or sums
        PatternByPlace, // the row's pairs from the form object `source` into `target` by place
        PatternByField, // the row's pairs from sourceForm into targetForm field by field
        Nothing,        // a bound derivation without work in the return
    };
    Kind kind;
    uint32_t copy;
    union {
        const CallFn *call;
        const HostFn *host;
        double *to;
        const CompiledRow *row;
        const void *operation; // TypedCall: the operation's object
    };
    union {
        FormInstance *fi;
        const double *from;
        const char *source;
        const FormInstance *sourceForm;
        void *form; // TypedCall: the form object as the operation's class
    };
    union {
        char *target;
        FormInstance *targetForm;
        void (*run)(const void *operation, void *form); // TypedCall
    };
};

// The object of a step's typed operation (CalcStep::Typed), copied out of the step's call so that
// the operations of a run lie together.
struct TypedOperation {
    alignas(std::max_align_t) unsigned char bytes[32];
};
constexpr uint32_t kNoTypedOperation = UINT32_MAX;

struct RecipeFeedback {
    uint32_t form;
    int field;
    bool number; // a float or percent amount; otherwise an integer or flag
};

// The fed lines of a recipe's forms and what a binding does with their typed parts, by positions
// (calculation_typed.cpp): made once for the recipe, so that binding a return of its forms looks no
// form, field or line up by name.
struct RecipeTypedLines {
    // The fed lines by name the recipe was made from: a recipe made from others is not used.
    std::shared_ptr<const FedLineInfo> fed;
    // A line whose entry holds its typed part (Calculation::typedLineEntries), on one form: the
    // positions of the line and the entry in the form's field list.
    struct Entry {
        uint32_t form, line, entry;
    };
    std::vector<Entry> entries;
    // A fed line of one form: its field, and its place among the binding's fed lines
    // (BoundPlan::fedLines). In the order of the forms, each form's lines in the order of their keys.
    struct Line {
        uint32_t form, field, slot;
    };
    std::vector<Line> lines;
    uint32_t slots = 0;
    // Each form's lines (by the form's position): lines[linesOf[i].begin, linesOf[i].end).
    struct Range {
        uint32_t begin, end;
    };
    std::vector<Range> linesOf;
    // The typed-parts steps (TypedPartsBind) bound by position: for each step of the plan, the
    // position of its range of slots in `ranges`, or kBoundByName for a step bound by its own bind
    // (any other step, and a typed-parts step whose lines are not all fed lines of its own).
    static constexpr uint32_t kBoundByName = UINT32_MAX;
    std::vector<uint32_t> rangeOf;
    std::vector<Range> ranges;
    // The position in fed->names of each slot's line.
    std::vector<uint32_t> nameOf;
    // The slots of the lines that something in a return of these forms writes (a host step with work
    // in it, a copy between its forms), in order: only those are brought back to their typed parts at
    // each run. Every other fed line holds what the filer typed and nothing else, as a line nothing
    // feeds (MarkLiveFedLines). liveRanges holds each of `ranges` as positions in `live`.
    std::vector<uint32_t> live;
    std::vector<Range> liveRanges;
    // The position in `live` of each of `lines`, or kNotLive; and each of `live` as its form, its field
    // and its place among the form's lines.
    static constexpr uint32_t kNotLive = UINT32_MAX;
    std::vector<uint32_t> liveOf;
    struct LiveLine {
        uint32_t form, field, place;
    };
    std::vector<LiveLine> liveLines;
    // The amount fields of each form (by its position) that can hold a value given on it (not a fed
    // line, not a line whose entry holds its part): givenFields[givenAt[i].begin, givenAt[i].end),
    // in the order they lie in the form object. givenPlaces holds the places of their values in a
    // form object of the class givenClass[i] (nullptr: none), where each default lies
    // givenDefaultAt bytes after its value.
    std::vector<Range> givenAt;
    std::vector<const std::type_info *> givenClass;
    std::vector<uint32_t> givenFields, givenPlaces;
    std::ptrdiff_t givenDefaultAt = 0;
    // For a form whose amounts set since it was made are known (FormInstance::setAmountsKnown), of the
    // class givenClass[i] and with no key registered twice (givenNoted[i]): the same fields as a mark
    // for each of the form's fields, by position (1: among them), so that a binding tells one by a
    // single look (givenMarks[givenMarksAt[i].begin, givenMarksAt[i].end)); and the others among them
    // that may differ from their defaults: those a new object of the class holds so, and the entries
    // that take their line's amount (givenOther[givenOtherAt[i].begin, givenOtherAt[i].end), by
    // position).
    std::vector<uint8_t> givenNoted, givenMarks;
    std::vector<Range> givenMarksAt;
    std::vector<uint32_t> givenOther;
    std::vector<Range> givenOtherAt;
};

struct Recipe {
    std::vector<BoundOp> ops;
    std::vector<BoundOp> summaryOps; // Copy and Pattern only
    std::vector<uint32_t> targets;
    std::vector<RecipeCopy> copies;
    std::vector<RecipePattern> patterns;
    std::vector<RecipeEnd> moreSources;
    std::vector<RecipeFeedback> feedback;
    size_t works = 0; // the bound derivations with work
    // What each bound derivation with work worked out from the recipe's forms alone (OfReturnForms,
    // host_entries.h), by the work's position: made with the recipe, on the return it was made for.
    std::vector<detail::FormsMemo> memos;
    // The works of placed derivations (HostBoundPlaced) made on the recipe's forms, by the work's
    // position (none where `runAt` is nullptr): the work's bytes as made on the return the recipe was made
    // for, the places in them that hold the return's forms, and where a binding's copy lies in its
    // storage (placedAt, in units of std::max_align_t; placedUnits in all).
    struct PlacedWork {
        std::function<void(TaxReturn &)> (*runAt)(void *work) = nullptr;
        size_t size = 0, at = 0;
        std::shared_ptr<const std::max_align_t[]> bytes;
        std::vector<detail::PlacedSlot> slots;
    };
    std::vector<PlacedWork> placed;
    size_t placedUnits = 0;
    // Each bind of calc.afterSummaryBound (the list at summaryBindsFor) on the recipe's forms, by its
    // position: whether it has work on them and what it worked out from them alone, made with the
    // recipe on the return it was made for. A bind without work on the forms has none on any return
    // of them, and is not asked again.
    struct SummaryBind {
        bool work = false;
        detail::FormsMemo memo;
    };
    std::vector<SummaryBind> summaryBinds;
    const void *summaryBindsFor = nullptr;
    // The typed operations of the Call steps that have one (CalcStep::Typed), and the position of
    // each step's in typedOperations, by the step's position in the plan (kNoTypedOperation: the
    // step runs through its call).
    std::vector<TypedOperation> typedOperations;
    std::vector<uint32_t> typedOperationOf;
    // Summary rows merged into one (MergeSummaryPatterns), where the patterns point.
    std::deque<CompiledRow> mergedRows;
    // The pieces of work of a run of the plan and of the summary, in order, as a binding makes
    // them: a call on each target, each copy, each pattern copy, each derivation.
    struct Item {
        BoundOp::Kind kind;
        uint32_t step;  // Call, HostCall, HostWork: the step
        uint32_t index; // Call: the target's position in ret.Forms(); Copy: in copies; Pattern: in
                        // patterns; HostWork: the work's (the HostWork op's begin)
    };
    std::vector<Item> planItems, summaryItems;
    size_t otherCopies = 0; // the copies that are not plain
    // The class of each form's object, by position in ret.Forms(), as the recipe was made on: the
    // places of plain copies hold for a return whose forms are of the same classes.
    std::vector<const std::type_info *> classes;
    // The pieces of work as a binding of a return whose forms are of these classes, on the plan
    // whose steps lie at `steps`, makes them: copied as they stand, then given the return's own
    // objects (most by the few lists of what each needs, the others as the recipe's items say).
    struct Template {
        std::vector<BoundItem> items;
        struct Call {
            uint32_t item, form;
        };
        // A typed call: the item's form object is the return's form object, `offset` bytes on (where the
        // operation's class lies in an object of the form's class, as the step's cast found it).
        struct TypedCall {
            uint32_t item, form;
            std::ptrdiff_t offset;
        };
        struct Amounts {
            uint32_t item, target, targetPlace, source, sourcePlace;
        };
        struct Forms {
            uint32_t item, source, target;
        };
        struct Other {
            uint32_t item, index; // index: the item's position in planItems or summaryItems
        };
        // A copy other than a plain one (recipe.copies[index], the binding's copies[copy]) whose ends
        // lie in their form objects: each end's field, or its member's element 0 where the member's
        // get and set reach it in place (BoundEnd::at), by its place from the object's start.
        struct CopyEnd {
            uint32_t place = 0;
            bool placed = false; // false: a member reached through its get and set
        };
        struct Copy {
            uint32_t item, index, copy;
            CopyEnd target, source;
        };
        std::vector<Call> calls;
        std::vector<TypedCall> typedCalls;
        std::vector<Amounts> amounts;
        std::vector<Forms> byPlace, byField;
        std::vector<Copy> copies;
        std::vector<Other> others; // derivations' works, and copies whose ends are found in the return
    };
    Template planTemplate, summaryTemplate;
    const CalcStep *steps = nullptr;
    // The compiled plan whose rows the patterns point at (nullptr: the rows were resolved by name).
    std::shared_ptr<const CompiledPlan> plan;
    RecipeTypedLines typed;
};

// Whether a compiled pattern row runs between the two forms by the places of their values: their
// objects are of the classes the row was split on.
bool ByPlace(const CompiledRow &row, const FormInstance &source, const FormInstance &target);

struct BoundPlan;

// The works a recipe made on the return it was made for, which that return's binding takes: those of
// the bound derivations by their positions (HostWork ops' begin), those of calc.afterSummaryBound by
// theirs in it. Empty when the recipe is the calculation's from an earlier return.
struct RecipeWorks {
    std::vector<std::function<void(TaxReturn &)>> steps, summary;
};

// The recipe for the return's forms: the calculation's own when it has one for them. `works`
// receives the works made with it. The return's fed lines are bound (BindTypedLines, which tells
// `fedLinesTakenInOrder`) before any derivation is bound.
std::shared_ptr<const Recipe> RecipeFor(TaxReturn &ret, const Calculation &calc, RecipeWorks &works,
                                        bool &fedLinesTakenInOrder);

// ---- The plan bound to a return (calculation_bind.cpp) ----

// The recipe made concrete for one return.
struct BoundEnd {
    BoundEnd() = default;
    BoundEnd(FormInstance *f, CField *fld, const MemberDef *m, int kind)
        : fi(f), field(fld), member(m), fieldKind(kind) {}
    FormInstance *fi = nullptr;
    CField *field = nullptr;
    const MemberDef *member = nullptr;
    // A member's element 0 in a form object of the class the member's place was found on: read and
    // written there by the member's own reader and writer, as its get and set do for such an
    // object (nullptr: through get and set).
    void *at = nullptr;
    int fieldKind = FIELDKIND_FLOAT;
};

// A copy other than one amount field into another (those are pieces of work of their own).
struct BoundCopy {
    ValueKind kind = ValueKind::Number;
    CopyRow::Op op = CopyRow::Set;
    BoundEnd target;
    BoundEnd source;
    uint32_t more = 0;
    uint32_t moreCount = 0;
};

// An array of a binding, in the storage of the binding's own block (BoundPlan::Make).
template <class T> class BoundArray {
public:
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    T *begin() const { return m_data; }
    T *end() const { return m_data + m_size; }
    size_t size() const { return m_size; }
    T &operator[](size_t i) const { return m_data[i]; }
    // Keeps the first n (a binding that makes fewer than it planned).
    void Shrink(size_t n) { m_size = std::min(m_size, n); }
    // The array of n at `at`, room planned for it (BindingStorage); every element is written before
    // it is read, so the room is not cleared.
    void Place(void *at, size_t n) {
        m_data = static_cast<T *>(at);
        m_size = n;
    }

private:
    T *m_data = nullptr;
    size_t m_size = 0;
};

// The works of a binding (std::function objects), in room planned in its storage for as many as the
// binding makes, so that they never move: the items point at them. A list given more than its room
// (the summary's, when the calculation's list grew since the binding was made) moves them into a
// block of their own.
class BoundWorks {
public:
    BoundWorks() = default;
    BoundWorks(const BoundWorks &) = delete;
    BoundWorks &operator=(const BoundWorks &) = delete;
    ~BoundWorks() {
        clear();
        if (m_own)
            ::operator delete(m_data);
    }
    // Room for n works at `at`, before any is added.
    void Place(void *at, size_t n) {
        m_data = static_cast<HostFn *>(at);
        m_room = n;
    }
    const HostFn *begin() const { return m_data; }
    const HostFn *end() const { return m_data + m_size; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    HostFn &back() { return m_data[m_size - 1]; }
    void push_back(HostFn &&work) {
        if (m_size == m_room)
            Grow();
        ::new (static_cast<void *>(m_data + m_size)) HostFn(std::move(work));
        ++m_size;
    }
    // Adds the work `make` returns, made in its place; false (and nothing added) for an empty one.
    template <class Make> bool AddMade(Make &&make) {
        if (m_size == m_room)
            Grow();
        HostFn *work = ::new (static_cast<void *>(m_data + m_size)) HostFn(make());
        if (!*work) {
            std::destroy_at(work);
            return false;
        }
        ++m_size;
        return true;
    }
    void clear() {
        std::destroy_n(m_data, m_size);
        m_size = 0;
    }

private:
    void Grow() {
        const size_t room = std::max<size_t>(4, 2 * m_room);
        auto *data = static_cast<HostFn *>(::operator new(room * sizeof(HostFn)));
        std::uninitialized_move_n(m_data, m_size, data);
        std::destroy_n(m_data, m_size);
        if (m_own)
            ::operator delete(m_data);
        m_data = data;
        m_room = room;
        m_own = true;
    }
    HostFn *m_data = nullptr;
    size_t m_size = 0, m_room = 0;
    bool m_own = false; // m_data is a block of its own
};

// The layout of a binding's storage: the sizes of its arrays are known from the recipe, so one block
// holds the binding and them all.
class BindingStorage {
public:
    // Room for n elements of T; their place from the start of the storage.
    template <class T> size_t Plan(size_t n) {
        const size_t at = Aligned(m_bytes);
        m_bytes = at + n * sizeof(T);
        return at;
    }
    size_t Bytes() const { return m_bytes; }
    static constexpr size_t Aligned(size_t n) {
        return (n + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    }

private:
    size_t m_bytes = 0;
};

// A fed line of the return (FedLines) and what the form keeps of its typed part.
struct BoundFedLine {
    double *value;
    FormInstance::TypedLine *state;
};

// The questions of calc.neededForms as they were last asked on a return's forms: the values each
// reads (NeededForm::reads) found in the return's forms, and what they held then (calculation_run.cpp).
// Its arrays are in one piece of storage: room its owner gives it (Room) when they fit there, otherwise
// a block of its own.
struct NeededFormsWatch {
    // The questions the watch was made for (a calculation whose questions changed since makes another).
    const NeededForm *made = nullptr;
    size_t count = 0;
    struct Question {
        uint32_t amounts = 0, amountsEnd = 0; // positions in amounts
        uint32_t wholes = 0, wholesEnd = 0;   // in wholes
        uint32_t dates = 0, datesEnd = 0;     // in dates
        bool settled = false;  // the return holds the form, or the registry has none: never asked again
        bool everyRun = false; // it reads a value that is not watched (a text): asked at every run
        bool province = false; // it reads the return's province
        int lastProvince = 0;
    };
    BoundArray<Question> questions;
    // Of the questions not settled: whether one is asked at every run, or reads the province (and the
    // province when it was last asked).
    bool everyRun = false, province = false;
    int lastProvince = 0;
    BoundArray<const double *> amounts;
    BoundArray<uint64_t> amountsLast; // the bits of each amount, so that a NaN is the same NaN
    BoundArray<const int *> wholes;
    BoundArray<int> wholesLast;
    BoundArray<const COleDateTime *> dates;
    BoundArray<COleDateTime> datesLast;

    NeededFormsWatch() = default;
    NeededFormsWatch(const NeededFormsWatch &) = delete;
    NeededFormsWatch &operator=(const NeededFormsWatch &) = delete;
    // A watch moved takes the other's questions and values into its own room, or takes the other's
    // block, and leaves the other empty; the room stays with its watch.
    NeededFormsWatch(NeededFormsWatch &&other) { *this = std::move(other); }
    NeededFormsWatch &operator=(NeededFormsWatch &&other);
    // Room of `bytes` at `at`, which the watch's owner holds for as long as the watch (the binding's
    // block, or the stack of one being made), for arrays placed after.
    void Room(std::byte *at, size_t bytes) {
        m_room = at;
        m_roomBytes = bytes;
    }
    // Room for `count` questions and the given numbers of watched values, in the watch's room when they
    // fit; the questions and the values' last states start as a question and a value of nothing.
    void Place(size_t questionCount, size_t amountCount, size_t wholeCount, size_t dateCount);
    // The bytes its arrays take.
    size_t Bytes() const { return m_bytes; }

private:
    // Where arrays of `bytes` go: the room when they fit there, a block of its own otherwise.
    std::byte *Storage(size_t bytes);
    std::byte *m_room = nullptr;
    size_t m_roomBytes = 0;
    std::unique_ptr<std::byte[]> m_block;
    size_t m_blockBytes = 0;
    std::byte *m_at = nullptr; // where the arrays are (the room or the block), and their bytes
    size_t m_bytes = 0;
};

struct BoundPlan : TaxReturn::Binding {
    // The recipe the binding was made from.
    std::shared_ptr<const Recipe> recipe;
    BoundArray<BoundItem> items;        // a run of the plan, in order
    BoundArray<BoundItem> summaryItems; // the summary's copies, in order
    BoundArray<BoundCopy> copies;
    BoundArray<BoundEnd> moreSources;
    // The feedback amounts: the values of amount fields, then those of whole numbers and flags.
    BoundArray<const double *> feedbackAmounts;
    BoundArray<const int *> feedbackWholes;
    // The works of the recipe's bound derivations that have one (an empty one has no work after
    // all: a derivation that breaks the rule of HostBound), where the items point; room for every
    // one, so that they stay where they are.
    BoundWorks works;
    // The copies of the recipe's placed works (Recipe::placed), where their works point.
    std::max_align_t *placedWorks = nullptr;
    // The return's fed lines that something in the return writes (RecipeTypedLines::live), each with
    // its typed part (calculation_typed.cpp), which each recalculation goes over.
    BoundArray<BoundFedLine> liveLines;
    // Whether each form with fed lines held none before this binding and took their parts from its
    // values (a form read from a description): every fed line then holds its typed part as its value
    // and last value, and the form holds its lines in the recipe's order.
    bool fedLinesTakenInOrder = false;
    // What the binding was made for: a plan, rows or feedback list changed since is bound again.
    size_t steps = 0, rows = 0, feedbackCount = 0;
    const CalcStep *planSteps = nullptr; // the steps the items' calls point into
    // The forms the return needs, as last asked on these forms (empty until a recalculation asks); its
    // arrays in room planned in the binding's storage when they fit (BindAnew's watchBytes).
    NeededFormsWatch neededForms;
    // The works of calc.afterSummaryBound on these forms, made with the binding (summaryWorksFor: the
    // list they were made from; a summary collected after the list changed makes them again).
    mutable BoundWorks summaryWorks;
    mutable const void *summaryWorksFor = nullptr;
    mutable size_t summaryWorksCount = 0;

    // A binding in one block with `storageBytes` of storage after it (BindingStorage), where its arrays
    // and works are placed: one allocation for a binding.
    static std::unique_ptr<BoundPlan> Make(size_t storageBytes);
    // The start of the storage of a binding made by Make.
    std::byte *Storage();
    // A binding's block is freed as it was taken (Make).
    static void operator delete(void *block) { ::operator delete(block); }
};

// Binds the return to the plan afresh; kept out of line, as a recalculation mostly finds its binding
// current. The binding's block holds `watchBytes` of room for its needed-forms watch.
const BoundPlan &BindAnew(TaxReturn &ret, const Calculation &calc, size_t watchBytes = 0);

// The binding the return holds while it is the plan's and the return's forms have not changed, or
// nullptr.
inline BoundPlan *CurrentBinding(TaxReturn &ret, const Calculation &calc) {
    if (ret.binding && ret.binding->calculation == &calc && ret.binding->generation == ret.Generation()) {
        auto &bound = static_cast<BoundPlan &>(*ret.binding);
        // A plan changed since (a test's) keeps no stale binding.
        if (bound.steps == calc.plan.size() && bound.rows == calc.copies.size() + calc.summaryCopies.size() &&
            bound.feedbackCount == calc.feedback.size() && bound.planSteps == calc.plan.data())
            return &bound;
    }
    return nullptr;
}

// The return's binding to the plan: the one it holds while it is the plan's and the return's forms
// have not changed, otherwise a new one.
inline const BoundPlan &Bind(TaxReturn &ret, const Calculation &calc) {
    if (const BoundPlan *bound = CurrentBinding(ret, calc))
        return *bound;
    return BindAnew(ret, calc);
}

// ---- Fed lines and their typed parts (calculation_typed.cpp) ----

// The fed lines by name for a return: kept with what the calculation compiles for a return of its
// registry (they follow from the plan, the copy table and the lines with entries alone), made for a
// return of another registry.
std::shared_ptr<const FedLineInfo> FedLinesOf(const TaxReturn &ret, const Calculation &calc);
// Whether `fed` are the fed lines FedLinesOf gives a return of calc.compiledFor now, as far as the
// calculation has made them (false: FedLinesOf tells); takes no lock.
bool FedLinesCurrent(const Calculation &calc, const FedLineInfo *fed);
// The bind of a typed-parts step (PlaceTypedPartSteps): the lines the step brings back to their
// typed parts, and their binding by name. A recipe binds such a step by the positions of its lines
// instead (RecipeTypedLines::rangeOf).
struct TypedPartsBind {
    std::vector<FieldRef> lines;
    std::function<void(TaxReturn &)> operator()(TaxReturn &ret) const;
};
// The fed lines of the return's forms, for a recipe made on the return.
RecipeTypedLines TypedLinesRecipe(TaxReturn &ret, const Calculation &calc,
                                  std::shared_ptr<const FedLineInfo> fed);
// Takes the typed parts of the return's fed lines by the recipe, from their values on the forms whose
// parts are not known yet (giving a line's typed amount to its entry first), and the values given on
// a form read from a description (FormInstance::givenValues); tells whether every form took its parts
// so (BoundPlan::fedLinesTakenInOrder). Runs before the plan's steps are bound: the steps that bring
// the lines back to their typed parts find them.
bool BindTypedLines(TaxReturn &ret, const RecipeTypedLines &typed);
// Which of the recipe's fed lines something in a return of its forms writes (RecipeTypedLines::live),
// once its ops are made; a typed-parts step bound by the positions of its lines that brings none of
// those back loses its op.
void MarkLiveFedLines(const Calculation &calc, Recipe &recipe);
// How many live lines a binding of the recipe takes (BindLiveLines): every line when `everyLine` (a
// recipe made from another plan, whose typed-parts steps bind by name).
inline size_t LiveLinesCount(const RecipeTypedLines &typed, bool everyLine) {
    return everyLine ? typed.slots : typed.live.size();
}
// Takes the binding's live lines (BoundPlan::liveLines, planned in its storage for LiveLinesCount)
// from the return's fed lines: every line when `everyLine`. A line nothing writes is brought back to
// its typed part once, here, and holds it: a value typed there since is that part.
void BindLiveLines(TaxReturn &ret, const RecipeTypedLines &typed, bool everyLine, BoundPlan &plan);
// Whether the step `step` of the plan is a typed-parts step the recipe binds by the positions of its
// lines (TypedPartsWork), not by its own bind.
inline bool BoundByPosition(const RecipeTypedLines &typed, size_t step) {
    return step < typed.rangeOf.size() && typed.rangeOf[step] != RecipeTypedLines::kBoundByName;
}
// The work of the typed-parts step `step` of the plan bound by the recipe's positions into `work`;
// false when the step is bound by its own bind, or brings no line of the return back.
bool TypedPartsWork(const RecipeTypedLines &typed, size_t step, const BoundPlan &plan, HostFn &work);
// Before the runs of a recalculation: a fed line that holds another value than the last run left
// there was typed anew, and that value is its typed part.
void TakeTypedEdits(const BoundPlan &plan);
// After the runs: the values the lines were left with.
void KeepLastValues(const BoundPlan &plan);

// ---- Running the plan (calculation_run.cpp) ----

// Runs calc.beforeBind and adds the forms the return needs (calc.neededForms, asked again only once
// the return's forms or a value a question reads has changed), then binds the plan: what each run
// does before it walks the binding.
const BoundPlan &BindNeededForms(TaxReturn &ret, const Calculation &calc);

// Runs a list of the binding's items in order.
void RunItems(TaxReturn &ret, const BoundPlan &bound, const BoundArray<BoundItem> &items);

// ---- Collecting the summary (calculation_summary.cpp) ----

// Pattern rows of the summary copied one after another between the same two forms become one row,
// on a recipe that MakeRecipe has just made (its summary ops and patterns).
void MergeSummaryPatterns(Recipe &recipe);
// Runs the binding's summary items and completes the summary.
void CollectBoundSummary(TaxReturn &ret, const Calculation &calc, const BoundPlan &bound);

} // namespace kvtax::calc_internal
