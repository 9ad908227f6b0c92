// How the host recalculates a return: one declarative copy table (a row per copy, named by form
// and field key or member) and a plan of steps in the host's order. Steps call a form's
// calculation, run the copy rows of a stage, or set the facts the host derives for the forms.
#pragma once

#include "tax_return.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace kvtax {

// One copy: the value of `from` on form `fromForm` into `to` on form `toForm`. A name that
// starts with "m_" is a plain member; any other is a field key. A "*" in both names copies every
// source field whose key matches the pattern into the target field whose key the "*" part
// completes, where the target has it and the kinds agree. Rows of a source form that repeats
// take the sum of its copies; rows into a form that repeats fill every copy. Rows whose forms
// the return does not hold are skipped. A form name that is not a form names a slip ("slip:T4"
// names the slip where a form has the same name).
struct CopyRow {
    enum Op { Set, Add };
    const char *stage;
    const char *fromForm;
    const char *from;
    const char *toForm;
    const char *to;
    Op op = Set;
};

struct CalcStep {
    enum Kind { Call, Copy, Host };
    using CallFn = std::function<void(TaxReturn &, FormInstance &)>;
    Kind kind = Call;
    std::string form; // Call: the form whose every copy the step runs on
    std::string name; // Call: the operation's name; Copy: the stage; Host: what it derives
    CallFn call;      // Call
    // Call, typed (made beside `call` by the Call templates of host_entries.h): the same operation
    // as the object that `call` holds, run on a form object already cast to the operation's class.
    // Binding casts each form once and keeps a copy of the operation's object beside those of the
    // other steps; a run then calls `run` directly. A step without it, or whose `call` holds
    // another object since, runs through `call`.
    struct Typed {
        // The operation's object held by `call`, or nullptr when `call` holds another.
        const void *(*object)(const CallFn &call) = nullptr;
        // The form object as the operation's class, or nullptr when it is of another class (the
        // operation then does nothing, as `call` does nothing).
        void *(*cast)(FormInstance &fi) = nullptr;
        // Runs the operation (a copy of the object, `size` bytes, trivially copyable) on a form
        // object that `cast` gave.
        void (*run)(const void *operation, void *form) = nullptr;
        std::size_t size = 0;
    };
    Typed typed;
    std::function<void(TaxReturn &)> host; // Host
    // Host, bound (set instead of `host`): called when the plan is bound to a return (again only
    // after a form is added); it resolves the forms, fields and members the derivation uses and
    // returns the work of one run on that return, which then looks nothing up by name. The work
    // keeps pointers to the return's form objects (they stay where they are when the return
    // moves), never to the return itself.
    std::function<std::function<void(TaxReturn &)>(TaxReturn &)> bind;
    int phase = 0; // its place in the plan (Phase)
    // Host: the fields of other forms it reads, "FORM.key" ("FORM.*" for every field).
    std::vector<std::string> reads;
    // Host: every field and plain member it fills, "FORM.key" or "FORM.m_member": the inputs the
    // derivation gives forms, and the lines of the form calculations it calls.
    std::vector<std::string> writes;
    // Host: the lines among the writes that the derivation adds its part into (fed lines, FedLines).
    std::vector<std::string> feeds;
};

// A field of a form by name.
struct FieldRef {
    std::string form;
    std::string key;
};

// A line of the summary: a label and the field that holds it.
struct SummaryLine {
    std::string label;
    std::string form;
    std::string key;
};

// A copy row resolved against the registry once: its forms, and the positions of its fields in
// their forms' field lists (a pattern row: every pair it copies) or its members.
struct CompiledRow {
    const FormDef *from = nullptr; // nullptr: a form not registered, the row copies nothing
    const FormDef *to = nullptr;
    int fromIndex = -1, toIndex = -1; // the forms' positions in the registry
    bool pattern = false;
    // A field pair a pattern copies: the positions of the source and target fields and their
    // kinds (FIELDKIND_*; a form's field list and kinds are fixed by its class).
    struct Pair {
        int from, to;
        int fromKind, toKind;
    };
    std::vector<Pair> pairs;
    // The same pairs for a run on forms of the two classes the row was compiled on (fromClass,
    // toClass; nullptr when the pairs cannot be split): the amount pairs as the places of their
    // values in the two form objects (byte offsets from the form base, fixed by the class, since
    // every registered field is a member of its form), then the others. Splitting keeps the
    // result, as each target field is set once from a field of another form.
    struct AmountPair {
        uint32_t from, to;
    };
    std::vector<AmountPair> amountPairs;
    // Whole numbers and check boxes by the places of their values; a check box target holds 1 for
    // any value but 0, as a copy field by field sets it.
    struct NumberPair {
        uint32_t from, to;
        bool toBox;
    };
    std::vector<NumberPair> numberPairs;
    std::vector<AmountPair> datePairs; // dates by the places of their values
    // Texts by the places of their fields (a text that the target holds already is not assigned
    // again; one longer than the target's maximum is not copied).
    std::vector<AmountPair> textPairs;
    std::vector<Pair> otherPairs;
    const std::type_info *fromClass = nullptr, *toClass = nullptr;
    int fromField = -1, toField = -1;
    int fromKind = 0, toKind = 0; // the kinds of fromField and toField
    const MemberDef *fromMember = nullptr, *toMember = nullptr;
};

// An amount a step reads before a later phase of the same run writes it. It can only feed back in
// a return that holds one of the forms of `through` (the forms of the steps that read it early or
// write it late); an empty list: in every return.
struct FeedbackRef : FieldRef {
    std::vector<std::string> through;
};

// A line whose worksheet has an entry of its own for the amount typed on the line (the T1's line 207
// and its "other" entry): a description that types the line while leaving the entry at 0 gives the
// entry that amount, before the plan first runs, and the worksheet adds what slips and forms put in
// its other rows.
struct TypedLineEntry {
    std::string form;
    std::string line;
    std::string entry;
};

// A form a return needs once `needed` says so (HostEntries::NeedsForm): added before a
// recalculation binds the plan, to a return that holds none. `reads` names every value the question
// reads: "FORM.key" ("FORM.*" for every field of the form but its texts; a slip as "slip:T4.box_46", an
// interview form by its name) and "province" for the return's province. Of one set of forms, the
// question is asked again only once one of those values differs from what it was when it was last
// asked (one that names a text, at every recalculation).
struct NeededForm {
    std::string form;
    std::function<bool(const TaxReturn &)> needed;
    std::vector<std::string> reads;
    // The reads resolved against `resolvedFor` (ResolveNeededForms): the form and key of each (no form
    // for the province or a form the registry lacks), and the definition of `form`. A return of another
    // registry has them resolved by name.
    const FormRegistry *resolvedFor = nullptr;
    std::vector<const FormDef *> readForms;
    std::vector<std::string> readKeys;
    const FormDef *formDef = nullptr;
};

struct Calculation {
    std::vector<CopyRow> copies;
    // The lines whose typed part their worksheet's own entry holds.
    std::vector<TypedLineEntry> typedLineEntries;
    std::vector<CalcStep> plan;
    // The return summary: rows (of stage "summary") copied once the plan has settled, then the
    // work that completes it. Nothing in the plan reads the summary.
    std::vector<CopyRow> summaryCopies;
    std::vector<std::function<void(TaxReturn &)>> afterSummary;
    // Work that completes the summary after afterSummary, bound to the return as a derivation of the
    // plan is (CalcStep::bind): each is asked once for each set of forms for the work of a collection on
    // them (none when it has nothing to do there), which then looks nothing up by name.
    std::vector<std::function<std::function<void(TaxReturn &)>(TaxReturn &)>> afterSummaryBound;
    // The amounts a step reads before a later phase of the same run writes them.
    std::vector<FeedbackRef> feedback;
    // Work on the return before each recalculation binds the plan to it, run every time.
    std::vector<std::function<void(TaxReturn &)>> beforeBind;
    // The forms the return's amounts need and that it does not hold yet (a Schedule 9 for the
    // donations on a slip), added after beforeBind so that the plan binds to them and the return
    // files and saves them. Each question is asked again only once the return's forms or a value it
    // reads has changed since it was last asked (calculation_run.cpp).
    std::vector<NeededForm> neededForms;
    // The registry whose returns take the compiled plan (CompileCopyRows, CompileCopyRowsOnUse);
    // a return of another registry, or a calculation changed since it was compiled, has its rows
    // resolved by name when it is bound. Who changes the plan, rows or feedback afterwards compiles
    // again (or clears compiledFor).
    const FormRegistry *compiledFor = nullptr;
    // How many times the plan runs at most: a run may raise amounts (carried-forward losses,
    // tuition limits) that show in earlier lines only at the next run, so the host repeats it
    // until the feedback amounts stop changing.
    int maxRuns = 4;
    // Decide "settled" by comparing every registered field instead of the feedback amounts (for
    // tests that check the feedback list is complete).
    bool settleByEveryField = false;

    // What the calculation compiles for compiledFor as returns need it, shared by the returns on
    // every thread (calculation_compile.cpp, calculation_recipe.cpp): the plan resolved by name
    // against the registry, made when the first return is bound; each row's fields, members and
    // pattern pairs, when the first return that holds both its forms is bound; and how the plan
    // binds a return of each set of forms, made for the first such return. A copy of the calculation
    // starts with none, and compiling again drops them.
    class Compiled {
    public:
        Compiled();
        Compiled(const Compiled &);
        Compiled &operator=(const Compiled &);
        void Clear();
        struct Store;
        std::shared_ptr<Store> m_store;
    };
    mutable Compiled compiled;
};

// The fed lines of the plan: every amount field of a form that a copy row from a form or a slip adds
// into (not an answer of the interview, which is the same value given in another place), and every
// amount field a host step declares it adds into (CalcStep::feeds; the slips' lines among them), less the
// lines whose typed part a worksheet entry holds (typedLineEntries). The rule of every fed line: the amount
// a description types there is the filer's own part, and the line is that part and what the slips and
// forms give. Each run of the plan starts the line from its typed part (FormInstance::typedLines), and
// every feeder adds to it (a copy row that sets a fed line adds into it as well). A line that nothing in
// a return of its forms writes (no host step with work there declares it, no copy between its forms
// sets it; a form's own calculation writes no fed line) holds its typed part alone: a binding brings it
// back to that part once and leaves it to the filer, so that a recalculation goes over the lines that
// something feeds only.
std::vector<FieldRef> FedLines(const FormRegistry &registry, const Calculation &calc);
// Puts into the plan, right before the step that feeds each fed line first, a host step
// ("typed-parts") that brings the line back to its typed part at each run: a step that reads the
// line earlier (a feedback amount) reads what the last run left there. `subsystems`, when given, is
// the plan's list of subsystems by step, kept in step.
void PlaceTypedPartSteps(const FormRegistry &registry, Calculation &calc,
                         std::vector<std::string> *subsystems = nullptr);

// Resolves the reads of every question of calc.neededForms against the registry, so that a return of it
// finds their forms by definition.
void ResolveNeededForms(const FormRegistry &registry, Calculation &calc);

// Runs the copy rows of one stage.
void RunCopyStage(TaxReturn &ret, const std::vector<CopyRow> &rows, const std::string &stage);
// Runs the plan once. The copy rows and calls are bound to the return's objects at the first run
// and again only after a form is added (calc.beforeBind and calc.neededForms may add the forms the
// return needs first).
void RunPlanOnce(TaxReturn &ret, const Calculation &calc);
// Runs the plan until the feedback amounts stop changing (at most calc.maxRuns times), then
// collects the summary; returns the number of runs.
int Recalculate(TaxReturn &ret, const Calculation &calc);
// Copies the summary rows and completes the summary.
void CollectSummary(TaxReturn &ret, const Calculation &calc);

// One copy row made concrete: a source field or member and a target, by name.
struct ExpandedCopy {
    const CopyRow *row;
    FieldRef from;
    FieldRef to;
};
// Every concrete copy of the rows, patterns expanded against freshly created forms (a pattern
// copies only into target fields that exist and are of the same kind), in the rows' order.
std::vector<ExpandedCopy> ExpandCopyRows(const FormRegistry &registry, const std::vector<CopyRow> &rows);

// Compiles the plan for returns of the registry as they need it (see Calculation::compiled): a
// return is bound by the positions of its forms and fields, and a start compiles nothing. A row that
// names a field or member its form does not have fails every return that holds both its forms
// (CheckCopyTable and CompileCopyRows find it beforehand).
void CompileCopyRowsOnUse(const FormRegistry &registry, Calculation &calc);
// Compiles the whole plan for returns of the registry now: every copy row and summary row resolved
// against the registry's forms (throws HostError for a row that names a field or member its form
// does not have), and the plan's steps to their rows and forms.
void CompileCopyRows(const FormRegistry &registry, Calculation &calc);
// The copy row `row` of calc.copies (summary: of calc.summaryCopies) as compiled for
// calc.compiledFor, or nullptr while no return has needed it (and for a calculation not compiled).
const CompiledRow *CompiledRowIfMade(const Calculation &calc, size_t row, bool summary = false);

// Runs one step of a plan.
void RunStep(TaxReturn &ret, const Calculation &calc, const CalcStep &step);

// Checks that every row names registered forms and, on freshly created forms, existing fields
// and members of kinds that can be copied, and that every stage a row names is run by the plan.
// Throws HostError naming the first bad row.
void CheckCopyTable(const FormRegistry &registry, const Calculation &calc);

} // namespace kvtax
