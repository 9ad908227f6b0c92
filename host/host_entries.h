// How a subsystem adds its forms, copy rows and calculation points to the host. Each subsystem has
// one file under subsystems/ with one registration function that receives a HostEntries and
//   - registers its forms (Form), each at a place in the return's order (FileOrder),
//   - adds its copy rows (Copies) under a stage name that one of its Copy steps runs,
//   - adds its steps (Step) to the named phases of the plan, and
//   - names the amounts its steps read before a later phase writes them (Feedback): the plan
//     repeats until these settle.
// The plan is every phase in order; inside a phase, the steps of each subsystem in the order the
// subsystems register (core first), each subsystem's in the order it adds them.
// What the steps find in a return is in return_lookups.h, the rules of the forms' members in
// member_policy.h and the CPP forms' arithmetic in cpp_lines.h.
#pragma once

#include "host_config.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kvtax {

// The phases of one run of the plan, in order. A step reads what earlier phases (and earlier steps
// of its own phase) wrote; what it reads from a later phase is a declared feedback.
enum class Phase {
    Facts,         // what the host derives for the forms from the T1's facts and the province
    Income,        // the statements and schedules that feed the T1's income lines
    TotalIncome,   // the T1 to line 150
    Deductions,    // schedules that feed the T1's deductions
    NetIncome,     // the T1 to taxable income (line 260)
    Credits,       // schedules that feed Schedule 1's credits
    FederalTax,    // Schedule 1 and what feeds its tax lines, back into the T1
    ProvincialTax, // the province's module
    Benefits,      // refundable benefits into the T1
    Balance,       // the T1 to the refund or balance owing, and the requests that follow from it
    Count
};
const char *PhaseName(Phase phase);

// A form's place in the return: the order in which the host builds, calculates, checks, files
// and saves the forms (and so the order of the return file). Forms of one place keep the order in
// which they register.
enum class FileOrder {
    Return = 100,       // the T1 General
    MainSchedule = 200, // Schedule 1
    Requests = 300,     // direct deposit, adjustment request
    Schedules = 500,    // every other schedule, form and slip
    Summary = 900,      // the return summary record, built from all the others
};

// A copy, a call or a host derivation, as CalcStep says, placed in a phase.
struct PhasedStep {
    Phase phase;
    CalcStep step;
    std::string subsystem;
};

class HostEntries {
public:
    explicit HostEntries(HostConfig &config);

    // The subsystem that the following entries belong to (named in errors and in the plan's
    // listing).
    void Subsystem(const char *name) { m_subsystem = name; }

    // Registers a form at its place in the return.
    FormDef &Form(FormDef def, FileOrder order);
    // Copy rows; each row's stage must be run by a Copy step of some phase.
    void Copies(std::initializer_list<CopyRow> rows);
    // Rows of the return summary record, collected once after the plan has settled.
    void SummaryCopies(std::initializer_list<CopyRow> rows);
    // A line of the form whose typed part its worksheet's own entry holds (TypedLineEntry).
    void TypedLine(const char *form, const char *line, const char *entry);
    void Step(Phase phase, CalcStep step);
    // A field ("SCH1", "fld_after_basetax") that a step reads before a later phase of the same
    // run writes it. `through`: the forms of the steps that read it early or write it late, when it
    // can only feed back in a return that holds one of them (empty: in every return).
    void Feedback(const char *form, const char *key, std::initializer_list<const char *> through = {});
    // A form the return needs once `needed` says so (from the amounts the return holds): before
    // each recalculation, the host adds the form to a return that holds none. `reads`: every value
    // the question reads (NeededForm::reads), so that it is asked again only once one has changed.
    void NeedsForm(const char *form, std::function<bool(const TaxReturn &)> needed,
                   std::vector<std::string> reads);
    // Work on the return summary once the plan has settled (after its rows are copied).
    void AfterSummary(std::function<void(TaxReturn &)> fn);
    // The same, bound to each set of forms (Calculation::afterSummaryBound): `bind` resolves what the
    // work uses and returns the work (none when it has nothing to do on the return's forms).
    void AfterSummaryBound(std::function<std::function<void(TaxReturn &)>(TaxReturn &)> bind);
    // The printed summary lines, in order.
    void SummaryLine(HostConfig::Line line);

    // Hooks, called in the order the subsystems add them.
    void OnNewReturn(std::function<void(TaxReturn &)> fn);
    void OnLoaded(std::function<void(TaxReturn &, unsigned)> fn);
    void OnValidate(std::function<void(TaxReturn &, CStringList &)> fn);
    // Rolling into next year: fn reads this year's return before the forms' year change and returns
    // what to write into next year's forms after it.
    void BeforeYearChange(std::function<std::function<void(TaxReturn &)>(TaxReturn &)> fn);
    // All must agree before a return is filed.
    void BeforeFiling(std::function<bool(TaxReturn &)> fn);

    // Puts the plan together in phase order and installs the hooks (once).
    void Finish();

    // After Finish: the plan's steps with their phases and subsystems.
    std::vector<PhasedStep> Steps() const;

private:
    HostConfig &m_config;
    std::string m_subsystem;
    // The steps as they are added, with their subsystems; after Finish, the plan's subsystems.
    std::vector<CalcStep> m_steps;
    std::vector<std::string> m_stepSubsystems, m_planSubsystems;
    std::vector<std::function<void(TaxReturn &)>> m_onNewReturn;
    std::vector<std::function<void(TaxReturn &, unsigned)>> m_onLoaded;
    std::vector<std::function<void(TaxReturn &, CStringList &)>> m_onValidate;
    std::vector<std::function<bool(TaxReturn &)>> m_beforeFiling;
};

// The built-in plan with the phase and subsystem of every step, in plan order (builtin.cpp).
std::vector<PhasedStep> BuiltInPhasedPlan();
// A configuration of the library's forms of its own, made as BuiltInConfig's is (builtin.cpp): no
// form's class learned and no row compiled yet.
std::unique_ptr<HostConfig> MakeBuiltInConfig();

// ---- The forms and steps a subsystem registers -------------------------------------------------

// The definition of form class F under its form type's name (the enumerator without FORMTYPE_), of
// at most maxCopies copies in a return.
template <class F> FormDef MakeForm(ENUMTYPE_FORM type, bool always, int maxCopies = 1) {
    const char *name = FormTypeName(type);
    if (!name)
        throw HostError("form type " + std::to_string(static_cast<int>(type)) + " has no name");
    return MakeFormDef<F>(name, FormFamily::Form, type, always, maxCopies);
}

namespace detail {
// The operation of a Call step: a member function of form class F, with its argument when it takes
// one. As the step's `call` it runs on a form of class F and does nothing on another; typed, on an
// object already cast to F.
template <class F, class R> struct FormCall {
    R (F::*op)();
    void Run(F &form) const { (form.*op)(); }
};
template <class F, class R, class A> struct FormCallWith {
    R (F::*op)(A);
    A arg;
    void Run(F &form) const { (form.*op)(arg); }
};

// An operation (anything with Run(F &)) as a step's `call`.
template <class F, class Fn> struct OnForm {
    Fn fn;
    void operator()(TaxReturn &, FormInstance &fi) const {
        if (F *f = fi.As<F>())
            fn.Run(*f);
    }
};

// A Call step running `fn` (an operation with Run(F &)) on every copy of the form, with its typed
// form when the operation's object can be copied as bytes.
template <class F, class Fn> CalcStep CallStep(const char *form, const char *name, Fn fn) {
    CalcStep s;
    s.kind = CalcStep::Call;
    s.form = form;
    s.name = name;
    s.call = OnForm<F, Fn>{fn};
    if constexpr (std::is_trivially_copyable_v<Fn>) {
        s.typed.object = [](const CalcStep::CallFn &call) -> const void * {
            const auto *held = call.target<OnForm<F, Fn>>();
            return held ? &held->fn : nullptr;
        };
        s.typed.cast = [](FormInstance &fi) -> void * { return fi.As<F>(); };
        s.typed.run = [](const void *operation, void *f) {
            static_cast<const Fn *>(operation)->Run(*static_cast<F *>(f));
        };
        s.typed.size = sizeof(Fn);
    }
    return s;
}
} // namespace detail

// Calls an operation of form class F on every copy of the form.
template <class F, class R> CalcStep Call(const char *form, const char *name, R (F::*op)()) {
    return detail::CallStep<F>(form, name, detail::FormCall<F, R>{op});
}

template <class F, class R, class A> CalcStep Call(const char *form, const char *name, R (F::*op)(A), A arg) {
    return detail::CallStep<F>(form, name, detail::FormCallWith<F, R, A>{op, arg});
}

// Runs the copy rows of a stage.
CalcStep Copy(const char *stage);

// A field or member of a form as the steps name it, "FORM.key", made at its size.
std::string QualifiedName(std::string_view form, std::string_view key);

// A derivation of the host's. `reads` names the fields ("FORM.key") it reads from other forms, so
// that the plan's order can be checked; `writes` the fields and members ("FORM.key",
// "FORM.m_member") it fills, so that every input the host gives a form has a known source.
CalcStep Host(const char *name, std::function<void(TaxReturn &)> fn, std::vector<std::string> reads = {},
              std::vector<std::string> writes = {});

// A derivation of the host's bound to each return: `bind` runs when the plan is bound to a return,
// resolves the return's forms, fields and members once, and returns the work of one run (an
// empty function: the return has nothing to derive). Whether it returns an empty function may
// depend only on which forms the return holds, never on their values: returns of the same forms
// share the answer of the first. The work is given the return at each run and keeps pointers to
// its form objects only. `reads` and `writes` as for Host.
// `feeds`: the lines of the return ("FORM.key") the work adds its part into, each a fed line
// (FedLines, calculation.h) that the plan brings back to its typed part before its first feeder; they
// count among the writes.
CalcStep HostBound(const char *name, std::function<std::function<void(TaxReturn &)>(TaxReturn &)> bind,
                   std::vector<std::string> reads = {}, std::vector<std::string> writes = {},
                   std::vector<std::string> feeds = {});

// ---- What a bound derivation works out from the forms alone -----------------------------------

namespace detail {
// What a bound derivation worked out from the forms of a return (OfReturnForms): the function that
// made it, the class of the value and the value, kept by the recipe of those forms beside the
// derivation's work.
struct FormsMemo {
    void (*make)() = nullptr; // nullptr: none
    const std::type_info *type = nullptr;
    std::shared_ptr<const void> value;
};

// On this thread, while the plan's recipe binds one derivation to a return: the memo the recipe
// keeps for it (`kept`: the return's forms are of the definitions and classes the recipe was made
// on), or the one the recipe is making on the return it is made for (`making`). Put back as it was
// when the bind returns.
class BindingFormsMemo {
public:
    BindingFormsMemo(const FormsMemo *kept, FormsMemo *making);
    ~BindingFormsMemo();
    BindingFormsMemo(const BindingFormsMemo &) = delete;
    BindingFormsMemo &operator=(const BindingFormsMemo &) = delete;

    static const FormsMemo *Kept();
    static FormsMemo *Making();

private:
    const FormsMemo *m_kept;
    FormsMemo *m_making;
};
} // namespace detail

// What a bound derivation works out from which forms the return holds alone (their definitions and
// classes, numbers and order; never their values), made once for every return of the same forms:
// the recipe of those forms keeps what `make` made on the return it was made for, and a derivation
// bound to another return of them takes it. Elsewhere (a derivation bound by name, or on forms of
// other classes) `make` makes it for the return. One a derivation: a bind asks for one at most.
template <class T>
std::shared_ptr<const T> OfReturnForms(TaxReturn &ret, std::shared_ptr<const T> (*make)(TaxReturn &)) {
    const auto maker = reinterpret_cast<void (*)()>(make);
    if (const detail::FormsMemo *kept = detail::BindingFormsMemo::Kept();
        kept && kept->make == maker && kept->type == &typeid(T))
        return std::static_pointer_cast<const T>(kept->value);
    std::shared_ptr<const T> made = make(ret);
    if (detail::FormsMemo *making = detail::BindingFormsMemo::Making(); making && !making->make) {
        making->make = maker;
        making->type = &typeid(T);
        making->value = made;
    }
    return made;
}

// ---- Derivations whose work holds the return's forms alone ---------------------------------------

namespace detail {
// A place in a placed work (HostBoundPlaced) that holds one of the return's forms: its byte in the
// work, the form's position in the return, and whether it holds the FormInstance or a place
// `offset` bytes into the form object.
struct PlacedSlot {
    uint32_t at;
    uint32_t form;
    bool instance;
    std::ptrdiff_t offset;
};

// On this thread, while the recipe of a set of forms makes a placed work on the return it is made
// for: the work's bytes and the places of the forms its bind puts into it (OnForm::Take). `placed`
// turns false for a form taken into an OnForm outside the work, which the recipe cannot follow.
class PlacingWork {
public:
    PlacingWork(const TaxReturn &ret, const void *work, size_t size, std::vector<PlacedSlot> &slots);
    ~PlacingWork();
    PlacingWork(const PlacingWork &) = delete;
    PlacingWork &operator=(const PlacingWork &) = delete;
    bool Placed() const { return m_placed; }
    // Notes that the OnForm at `slot` holds `at` (nullptr: none), of the form `fi`.
    static void Note(const void *slot, const FormInstance *fi, const void *at, bool instance);

private:
    const TaxReturn &m_ret;
    const std::byte *m_work;
    size_t m_size;
    std::vector<PlacedSlot> &m_slots;
    bool m_placed = true;
    PlacingWork *m_outer;
};
} // namespace detail

// One of the return's forms in the work of a placed derivation (HostBoundPlaced): its FormInstance
// (T = FormInstance) or its object as class T. Taken by Take alone, so that the recipe knows which
// form it holds, and never assigned from another.
template <class T> class OnForm {
public:
    OnForm() = default;
    OnForm(const OnForm &) = default;
    OnForm &operator=(const OnForm &) = delete;
    // The form `fi` holds (nullptr for none): the FormInstance itself, or its object as class T
    // (FormInstance::As, nullptr for an object of another class).
    T *Take(FormInstance *fi) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, FormInstance>)
            m_at = fi;
        else
            m_at = fi ? fi->As<std::remove_const_t<T>>() : nullptr;
        detail::PlacingWork::Note(this, fi, m_at, std::is_same_v<std::remove_const_t<T>, FormInstance>);
        return m_at;
    }
    T *get() const { return m_at; }
    T *operator->() const { return m_at; }
    T &operator*() const { return *m_at; }
    explicit operator bool() const { return m_at != nullptr; }

private:
    T *m_at = nullptr;
};

namespace detail {
template <class Bind> struct PlacedWorkOf;
template <class Work> struct PlacedWorkOf<bool (*)(TaxReturn &, Work &)> {
    using Type = Work;
    static bool Call(bool (*bind)(TaxReturn &, Work &), TaxReturn &ret, Work &work,
                     std::function<void(TaxReturn &)> &) {
        return bind(ret, work);
    }
};
template <class Work> struct PlacedWorkOf<bool (*)(TaxReturn &, Work &, std::function<void(TaxReturn &)> &)> {
    using Type = Work;
    static bool Call(bool (*bind)(TaxReturn &, Work &, std::function<void(TaxReturn &)> &), TaxReturn &ret,
                     Work &work, std::function<void(TaxReturn &)> &instead) {
        return bind(ret, work, instead);
    }
};

// A placed work run where a binding placed it: one word, which a function holds in place.
template <class Work> struct PlacedRun {
    Work *work;
    void operator()(TaxReturn &ret) const { work->Run(ret); }
};

// The bind of a placed derivation as CalcStep::bind holds it: by name (operator()), the work held in
// the function; the recipe of a set of forms makes the work once in its own bytes (`into`) and places
// a copy of them in each binding with the forms of its return, without asking the bind again.
struct PlacedBind {
    size_t size = 0;
    // Makes the work in `work` (room for `size` bytes, aligned as any object), or a work of another
    // kind in `instead`: false when the return has nothing to derive.
    bool (*into)(TaxReturn &ret, void *work, std::function<void(TaxReturn &)> &instead) = nullptr;
    // The work of one run of the Work at `work` (which stays there while the function is held): the
    // function holds its place alone, and calls its Run directly.
    std::function<void(TaxReturn &)> (*runAt)(void *work) = nullptr;
    std::function<void(TaxReturn &)> (*byName)(TaxReturn &ret) = nullptr;
    std::function<void(TaxReturn &)> operator()(TaxReturn &ret) const { return byName(ret); }
};
} // namespace detail

// A derivation of the host's bound to each return, as HostBound's, whose work is an object of its own
// (Work, the second parameter of `Bind`) that holds what it takes of the return's forms in OnForm
// members alone, taken by the bind: `Bind` fills a new Work on the return (false: the return has
// nothing to derive), and its Run(TaxReturn &) is the work of one run. Whatever else the work holds
// is the same for every return of the same forms. The recipe of a set of forms makes the work once
// and each binding places its copy with the return's own forms, without asking the bind. A bind
// may give a work of another kind instead on some forms (its third parameter, when it has one: a
// work that holds more than a Work can), and a work may take a form into an OnForm outside it: those
// are bound as HostBound's are, on every return of those forms.
template <auto Bind>
CalcStep HostBoundPlaced(const char *name, std::vector<std::string> reads = {},
                         std::vector<std::string> writes = {}, std::vector<std::string> feeds = {}) {
    using Of = detail::PlacedWorkOf<decltype(Bind)>;
    using Work = typename Of::Type;
    static_assert(std::is_trivially_copyable_v<Work> && std::is_trivially_destructible_v<Work>);
    static_assert(alignof(Work) <= alignof(std::max_align_t));
    detail::PlacedBind placed;
    placed.size = sizeof(Work);
    placed.into = [](TaxReturn &ret, void *work, std::function<void(TaxReturn &)> &instead) {
        return Of::Call(Bind, ret, *::new (work) Work{}, instead);
    };
    placed.runAt = [](void *work) -> std::function<void(TaxReturn &)> {
        return detail::PlacedRun<Work>{static_cast<Work *>(work)};
    };
    placed.byName = [](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        Work work{};
        std::function<void(TaxReturn &)> instead;
        if (!Of::Call(Bind, ret, work, instead))
            return {};
        if (instead)
            return instead;
        return [work](TaxReturn &r) mutable { work.Run(r); };
    };
    return HostBound(name, placed, std::move(reads), std::move(writes), std::move(feeds));
}

} // namespace kvtax
