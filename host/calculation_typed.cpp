// The fed lines of the plan and their typed parts: the lines that slips, other forms and the host's
// steps feed, each started at every run from the part the filer typed there, which the feeders then
// add to.
#include "calculation_internal.h"

#include "host_entries.h"

#include "kv_control/amounts.h"

#include <cstdint>
#include <cstring>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace kvtax {

namespace {

bool IsAmountKind(int kind) {
    return kind == FIELDKIND_FLOAT || kind == FIELDKIND_PERCENT;
}

// A line by its form's registered name and its key.
using LineName = LineTable::Line;

// The forms of the registry by the names the plan gives them, each looked up once. The copy rows
// name their forms by static texts: those are looked up by the text's address first, which takes
// no hash of the name.
class FormsByName {
public:
    explicit FormsByName(const FormRegistry &registry) : m_registry(registry) {}
    // The form named so (FormRegistry::FindForm), or nullptr.
    const FormDef *Form(std::string_view name) {
        auto [it, added] = m_forms.try_emplace(name, nullptr);
        if (added)
            it->second = m_registry.FindForm(std::string(name));
        return it->second;
    }
    const FormDef *Form(const char *name) {
        auto [it, added] = m_formTexts.try_emplace(name, nullptr);
        if (added)
            it->second = Form(std::string_view(name));
        return it->second;
    }
    // The form, slip or interview a row names (calc_internal::ResolveDef), or nullptr.
    const FormDef *Row(const char *name) {
        auto [it, added] = m_rows.try_emplace(name, nullptr);
        if (added)
            it->second = calc_internal::ResolveDef(m_registry, name);
        return it->second;
    }

private:
    const FormRegistry &m_registry;
    std::unordered_map<std::string_view, const FormDef *> m_forms;
    // By the address of the name's text (the same text at another address is looked up again).
    std::unordered_map<const char *, const FormDef *> m_formTexts, m_rows;
};

// How many lines the host steps of the plan declare they feed.
size_t FeedsCount(const Calculation &calc) {
    size_t n = 0;
    for (const CalcStep &step : calc.plan)
        if (step.kind == CalcStep::Host)
            n += step.feeds.size();
    return n;
}

// A line as a step names it, "form.key": the form's name up to the first '.' and the key after it
// (a form whose name holds a '.' is named by none). False for a name without a '.'.
bool SplitLine(std::string_view name, LineName &line) {
    const char *const text = name.data();
    const auto *dot = static_cast<const char *>(std::memchr(text, '.', name.size()));
    if (!dot)
        return false;
    const auto form = static_cast<size_t>(dot - text);
    line = {std::string_view(text, form), std::string_view(dot + 1, name.size() - form - 1)};
    return true;
}

// The fed lines by name, as the plan names them (a field that a form lacks among them too), less the
// lines whose typed part an entry holds.
std::vector<FieldRef> FedLineNames(FormsByName &defs, const Calculation &calc) {
    LineTable entries(calc.typedLineEntries.size());
    for (const TypedLineEntry &e : calc.typedLineEntries)
        if (e.line != e.entry)
            entries.Add(LineName(e.form, e.line), 0);
    const size_t most = calc.copies.size() + FeedsCount(calc);
    LineTable seen(most);
    // The lines as views of the registry's names and the plan's keys first, then the list at its size.
    std::vector<LineName> found;
    found.reserve(most);
    auto add = [&](const FormDef *def, std::string_view key) {
        if (!def || key.empty() || key.substr(0, 2) == "m_" || key.find('*') != std::string_view::npos)
            return;
        const LineName line(def->name, key);
        if (!entries.Find(line) && seen.Add(line, 0).second)
            found.push_back(line);
    };
    for (const CopyRow &row : calc.copies) {
        // A row that sets its target copies a line of another form, which the target holds as it is
        // (a value given there is a given value the calculation writes).
        if (row.op != CopyRow::Add || std::strchr(row.from, '*'))
            continue;
        const FormDef *from = defs.Row(row.fromForm);
        if (!from || from->family == FormFamily::Interview)
            continue;
        add(defs.Form(row.toForm), row.to);
    }
    for (const CalcStep &step : calc.plan)
        if (step.kind == CalcStep::Host)
            for (const std::string &w : step.feeds)
                if (LineName line; SplitLine(w, line))
                    add(defs.Form(line.first), line.second);
    std::vector<FieldRef> out;
    out.reserve(found.size());
    for (const LineName &line : found)
        out.push_back({std::string(line.first), std::string(line.second)});
    return out;
}

// The position in the plan of the step that feeds each of the fed lines first (SIZE_MAX: none
// does): a host step that declares the line among its feeds, or a copy step whose stage has a row
// that adds into it (a row that sets it too). Every fed line is of a registered form, which the
// registry finds by its exact name: a line the steps name is looked up by that name, with no form
// looked up.
std::vector<size_t> FirstFeeders(const Calculation &calc, const calc_internal::FedLineSet &lines,
                                 size_t count) {
    std::vector<size_t> first(count, SIZE_MAX);
    auto feeds = [&](const LineName &line, size_t step) {
        if (const size_t *at = lines.Find(line))
            first[*at] = std::min(first[*at], step);
    };
    // Each stage by its first copy step: a later step of the same stage feeds nothing first.
    std::unordered_map<std::string_view, size_t> stageAt;
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        if (step.kind == CalcStep::Host) {
            for (const std::string &w : step.feeds)
                if (LineName line; SplitLine(w, line))
                    feeds(line, i);
        } else if (step.kind == CalcStep::Copy) {
            stageAt.try_emplace(step.name, i);
        }
    }
    // The rows name their stages by static texts: each text's step found once.
    std::unordered_map<const char *, size_t> stepOfStage;
    for (const CopyRow &row : calc.copies) {
        auto [it, added] = stepOfStage.try_emplace(row.stage, SIZE_MAX);
        if (added)
            if (const auto at = stageAt.find(row.stage); at != stageAt.end())
                it->second = at->second;
        if (it->second != SIZE_MAX)
            feeds(LineName(row.toForm, row.to), it->second);
    }
    return first;
}

// How many writes and feeds the host steps of the plan name.
size_t HostWritesCount(const Calculation &calc) {
    size_t n = 0;
    for (const CalcStep &step : calc.plan)
        if (step.kind == CalcStep::Host)
            n += step.writes.size() + step.feeds.size();
    return n;
}

// The host steps that write each of the fed lines, into info.writerSteps and info.writersAt: every
// host step whose writes or feeds name the line, but the typed-parts steps.
void FindFedLineWriters(const Calculation &calc, calc_internal::FedLineInfo &info) {
    const size_t count = info.names.size();
    // The forms that hold a fed line, each by its name and an empty key (no fed line has one): a
    // write of another form is told by its form's name alone, with no line looked up.
    LineTable forms(count);
    for (size_t n = 0; n < count; ++n)
        if (n == 0 || info.names[n].form != info.names[n - 1].form)
            forms.Add(LineName(info.names[n].form, std::string_view()), 0);
    // Each line with each step that writes it, once, in the plan's order; then by line (a counting
    // sort), each line's steps in the plan's order.
    struct Write {
        uint32_t line, step;
    };
    std::vector<Write> found;
    found.reserve(HostWritesCount(calc));
    std::vector<uint32_t> lastStep(count, UINT32_MAX);
    std::vector<uint32_t> &at = info.writersAt;
    at.assign(count + 1, 0);
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        if (step.kind != CalcStep::Host || step.bind.target<calc_internal::TypedPartsBind>())
            continue;
        const auto stepAt = static_cast<uint32_t>(i);
        // The form of the last write, and whether it holds a fed line: most writes of a step are of the
        // form of the one before, which is looked up once for them.
        std::string_view form;
        bool known = false, holds = false;
        for (const auto *list : {&step.writes, &step.feeds})
            for (const std::string &w : *list) {
                LineName line;
                if (!SplitLine(w, line))
                    continue;
                if (!known || line.first != form) {
                    form = line.first;
                    known = true;
                    holds = forms.Find(LineName(form, std::string_view())) != nullptr;
                }
                if (!holds)
                    continue;
                const size_t *n = info.set.Find(line);
                if (n && lastStep[*n] != stepAt) {
                    lastStep[*n] = stepAt;
                    found.push_back({static_cast<uint32_t>(*n), stepAt});
                    ++at[*n + 1];
                }
            }
    }
    for (size_t n = 0; n < count; ++n)
        at[n + 1] += at[n];
    info.writerSteps.resize(found.size());
    // The next place of each line's steps.
    std::vector<uint32_t> &next = lastStep;
    std::copy(at.begin(), at.end() - 1, next.begin());
    for (const Write &f : found)
        info.writerSteps[next[f.line]++] = f.step;
}

// The step that brings the lines back to their typed parts, at each run, before their first feeder.
CalcStep TypedPartsStep(std::vector<FieldRef> lines) {
    std::vector<std::string> writes;
    writes.reserve(lines.size());
    for (const FieldRef &l : lines)
        writes.push_back(QualifiedName(l.form, l.key));
    return HostBound("typed-parts", calc_internal::TypedPartsBind{std::move(lines)}, {}, std::move(writes));
}

// The fed lines by their names (FedLineNames) as a list and the same as a set; the steps that write
// them are not found yet (TakePlan).
std::shared_ptr<calc_internal::FedLineInfo> NewFedLineInfo(std::vector<FieldRef> names) {
    auto info = std::make_shared<calc_internal::FedLineInfo>();
    info->names = std::move(names);
    // Views of the names where they now lie, which they never leave.
    info->set = calc_internal::FedLineSet(info->names);
    return info;
}

// The steps of the plan as it stands that write each of the fed lines, and the sizes they are found
// for.
void TakePlan(const Calculation &calc, calc_internal::FedLineInfo &info) {
    FindFedLineWriters(calc, info);
    info.planSize = calc.plan.size();
    info.copiesSize = calc.copies.size();
    info.entriesSize = calc.typedLineEntries.size();
}

// The fed lines as every recipe takes them (FedLinesOf): the list, the same as a set, and the steps
// that write each.
std::shared_ptr<const calc_internal::FedLineInfo> MakeFedLineInfo(const Calculation &calc,
                                                                  std::vector<FieldRef> names) {
    std::shared_ptr<calc_internal::FedLineInfo> info = NewFedLineInfo(std::move(names));
    TakePlan(calc, *info);
    return info;
}

// Keeps the fed lines for the calculation's returns, as FedLinesOf would make them for its plan as it
// stands: a start that placed the typed-parts steps finds them once, not again for the first return.
void KeepFedLines(const Calculation &calc, std::shared_ptr<const calc_internal::FedLineInfo> info) {
    Calculation::Compiled::Store &store = *calc.compiled.m_store;
    std::lock_guard<std::mutex> lock(store.fedLinesMutex);
    store.fedLines = std::move(info);
    store.fedLinesNow.store(store.fedLines.get(), std::memory_order_release);
}

} // namespace

void PlaceTypedPartSteps(const FormRegistry &registry, Calculation &calc,
                         std::vector<std::string> *subsystems) {
    FormsByName defs(registry);
    std::shared_ptr<calc_internal::FedLineInfo> info = NewFedLineInfo(FedLineNames(defs, calc));
    const std::vector<FieldRef> &lines = info->names;
    const size_t steps = calc.plan.size();
    // The lines by the step that feeds each first, each step's in the order of the list (a counting
    // sort): those of step i are lines[order[k]] for k in [begin[i], begin[i + 1]).
    std::vector<uint32_t> begin(steps + 1, 0), order;
    size_t resets = 0;
    {
        const std::vector<size_t> first = FirstFeeders(calc, info->set, lines.size());
        for (const size_t step : first)
            if (step != SIZE_MAX && begin[step + 1]++ == 0)
                ++resets;
        for (size_t i = 0; i < steps; ++i)
            begin[i + 1] += begin[i];
        order.resize(begin[steps]);
        std::vector<uint32_t> next(begin.begin(), begin.end() - 1);
        for (size_t k = 0; k < first.size(); ++k)
            if (first[k] != SIZE_MAX)
                order[next[first[k]]++] = static_cast<uint32_t>(k);
    }
    // The plan again, with a typed-parts step before each step that feeds a line first.
    std::vector<CalcStep> plan;
    std::vector<std::string> names;
    plan.reserve(steps + resets);
    if (subsystems)
        names.reserve(steps + resets);
    for (size_t i = 0; i < steps; ++i) {
        if (begin[i] != begin[i + 1]) {
            std::vector<FieldRef> own;
            own.reserve(begin[i + 1] - begin[i]);
            for (size_t k = begin[i]; k < begin[i + 1]; ++k)
                own.push_back(lines[order[k]]);
            CalcStep &reset = plan.emplace_back(TypedPartsStep(std::move(own)));
            reset.phase = calc.plan[i].phase;
            if (subsystems)
                names.push_back((*subsystems)[i]);
        }
        plan.push_back(std::move(calc.plan[i]));
        if (subsystems)
            names.push_back(std::move((*subsystems)[i]));
    }
    calc.plan = std::move(plan);
    if (subsystems)
        *subsystems = std::move(names);
    // The steps placed feed no line: the plan's fed lines are the ones found above.
    if (calc.compiledFor == &registry) {
        TakePlan(calc, *info);
        KeepFedLines(calc, std::move(info));
    }
}

std::vector<FieldRef> FedLines(const FormRegistry &registry, const Calculation &calc) {
    std::vector<FieldRef> out;
    FormsByName defs(registry);
    for (FieldRef &r : FedLineNames(defs, calc)) {
        const FormDef *def = registry.FindForm(r.form);
        const std::unique_ptr<CTaxData_Form> form = def ? def->create() : nullptr;
        const CField *f = form ? form->FindField(r.key.c_str()) : nullptr;
        if (f && IsAmountKind(f->GetKind()))
            out.push_back(std::move(r));
    }
    return out;
}

} // namespace kvtax

namespace kvtax::calc_internal {

namespace {

CFloatField *AmountField(const std::vector<CField *> &fields, uint32_t at) {
    return static_cast<CFloatField *>(fields[at]);
}

// The position of a field in the form's field list, when it is an amount field; -1 otherwise.
int AmountFieldAt(const FormInstance &fi, std::string_view key) {
    const int at = fi.FieldPosition(key);
    return at >= 0 && IsAmountKind(fi.form->GetFields()[static_cast<size_t>(at)]->GetKind()) ? at : -1;
}

uint32_t PositionOf(const TaxReturn &ret, const FormInstance *fi) {
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i)
        if (forms[i].get() == fi)
            return static_cast<uint32_t>(i);
    return UINT32_MAX; // never: the forms are the return's own
}

} // namespace

std::function<void(TaxReturn &)> TypedPartsBind::operator()(TaxReturn &ret) const {
    struct Line {
        double *value;
        const double *typed;
    };
    std::vector<Line> bound;
    for (const FieldRef &l : lines)
        for (FormInstance *fi : FormsNamed(ret, l.form.c_str())) {
            CField *f = fi->Field(l.key);
            auto state = fi->typedLines.find(l.key);
            if (f && IsAmountKind(f->GetKind()) && state != fi->typedLines.end())
                bound.push_back({&static_cast<CFloatField *>(f)->m_dValue, &state->second.typed});
        }
    if (bound.empty())
        return {};
    return [bound = std::move(bound)](TaxReturn &) {
        for (const Line &l : bound)
            *l.value = *l.typed;
    };
}

std::shared_ptr<const FedLineInfo> FedLinesOf(const TaxReturn &ret, const Calculation &calc) {
    auto make = [&] {
        FormsByName defs(ret.Registry());
        return MakeFedLineInfo(calc, FedLineNames(defs, calc));
    };
    if (calc.compiledFor != &ret.Registry())
        return make();
    Calculation::Compiled::Store &store = *calc.compiled.m_store;
    std::lock_guard<std::mutex> lock(store.fedLinesMutex);
    if (!store.fedLines || !store.fedLines->MadeFor(calc)) {
        store.fedLines = make();
        store.fedLinesNow.store(store.fedLines.get(), std::memory_order_release);
    }
    return store.fedLines;
}

bool FedLinesCurrent(const Calculation &calc, const FedLineInfo *fed) {
    // The caller holds `fed` (its recipe keeps it), so an object at the address loaded is `fed`
    // itself, read only once it is known to be.
    return fed && fed == calc.compiled.m_store->fedLinesNow.load(std::memory_order_acquire) &&
           fed->MadeFor(calc);
}

RecipeTypedLines TypedLinesRecipe(TaxReturn &ret, const Calculation &calc,
                                  std::shared_ptr<const FedLineInfo> fed) {
    RecipeTypedLines out;
    const auto &forms = ret.Forms();
    // The positions of the return's copies of each form the lines name, each form looked up once.
    std::unordered_map<std::string_view, std::vector<uint32_t>> copiesOf;
    auto copiesNamed = [&](const std::string &form) -> const std::vector<uint32_t> & {
        auto [copies, added] = copiesOf.try_emplace(form);
        if (added)
            for (FormInstance *fi : FormsNamed(ret, form.c_str()))
                copies->second.push_back(PositionOf(ret, fi));
        return copies->second;
    };
    for (const TypedLineEntry &e : calc.typedLineEntries) {
        if (e.line == e.entry)
            continue;
        for (const uint32_t at : copiesNamed(e.form)) {
            const FormInstance &fi = *forms[at];
            const int line = AmountFieldAt(fi, e.line), entry = AmountFieldAt(fi, e.entry);
            if (line >= 0 && entry >= 0)
                out.entries.push_back({at, static_cast<uint32_t>(line), static_cast<uint32_t>(entry)});
        }
    }
    // Each fed line on each of the return's copies of its form, by the line's name.
    struct Found {
        uint32_t form, field, name;
        uint32_t slot = UINT32_MAX;
    };
    std::vector<Found> found;
    found.reserve(fed->names.size());
    struct Span {
        size_t first, last;
    };
    std::vector<Span> spanOf(fed->names.size());
    // Most lines follow one of the same form: the copies are looked up once for each run of them.
    const std::vector<uint32_t> *copies = nullptr;
    for (size_t n = 0; n < fed->names.size(); ++n) {
        const FieldRef &r = fed->names[n];
        if (n == 0 || r.form != fed->names[n - 1].form)
            copies = &copiesNamed(r.form);
        const size_t first = found.size();
        for (const uint32_t at : *copies)
            if (const int field = AmountFieldAt(*forms[at], r.key); field >= 0)
                found.push_back({at, static_cast<uint32_t>(field), static_cast<uint32_t>(n)});
        spanOf[n] = {first, found.size()};
    }
    // The lines of each typed-parts step take the slots in the plan's order, so that each step's lie
    // together; the lines no such step brings back follow.
    out.rangeOf.assign(calc.plan.size(), RecipeTypedLines::kBoundByName);
    uint32_t slots = 0;
    std::vector<Span> own;
    // Each fed line by the last step that named it (one past its position; 0: none yet).
    std::vector<size_t> namedBy(fed->names.size(), 0);
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        const TypedPartsBind *parts =
            step.kind == CalcStep::Host ? step.bind.target<TypedPartsBind>() : nullptr;
        if (!parts)
            continue;
        // A step is bound by position when each of its lines is a fed line that no earlier step
        // brings back; otherwise by its lines' names.
        own.clear();
        bool ownLines = true;
        for (const FieldRef &l : parts->lines) {
            const size_t *n = fed->set.Find(LineName(l.form, l.key));
            // A line named twice in the step is no line of its own the second time.
            ownLines = n && namedBy[*n] != i + 1;
            if (!ownLines)
                break;
            namedBy[*n] = i + 1;
            const Span span = spanOf[*n];
            for (size_t k = span.first; k < span.last; ++k)
                ownLines = ownLines && found[k].slot == UINT32_MAX;
            if (!ownLines)
                break;
            own.push_back(span);
        }
        if (!ownLines)
            continue;
        const uint32_t begin = slots;
        for (const Span &span : own)
            for (size_t k = span.first; k < span.last; ++k)
                found[k].slot = slots++;
        out.rangeOf[i] = static_cast<uint32_t>(out.ranges.size());
        out.ranges.push_back({begin, slots});
    }
    for (Found &f : found)
        if (f.slot == UINT32_MAX)
            f.slot = slots++;
    out.slots = slots;
    out.nameOf.resize(slots);
    for (const Found &f : found)
        out.nameOf[f.slot] = f.name;
    // By form, each form's lines in the order of their keys: a form that holds none takes them in
    // that order, each after the last.
    out.lines.reserve(found.size());
    for (const Found &f : found)
        out.lines.push_back({f.form, f.field, f.slot});
    std::sort(out.lines.begin(), out.lines.end(),
              [&](const RecipeTypedLines::Line &a, const RecipeTypedLines::Line &b) {
                  if (a.form != b.form)
                      return a.form < b.form;
                  const auto &fields = forms[a.form]->form->GetFields();
                  return fields[a.field]->m_strName.view() < fields[b.field]->m_strName.view();
              });
    out.linesOf.assign(forms.size(), {0, 0});
    for (uint32_t k = 0; k < out.lines.size();) {
        const uint32_t form = out.lines[k].form, begin = k;
        while (k < out.lines.size() && out.lines[k].form == form)
            ++k;
        out.linesOf[form] = {begin, k};
    }
    // The amounts a value given on a form can be in: each form's once for all its copies.
    out.givenAt.assign(forms.size(), {0, 0});
    out.givenClass.assign(forms.size(), nullptr);
    out.givenNoted.assign(forms.size(), 0);
    out.givenOtherAt.assign(forms.size(), {0, 0});
    out.givenMarksAt.assign(forms.size(), {0, 0});
    {
        const CFloatField probe;
        out.givenDefaultAt = reinterpret_cast<const char *>(&probe.m_dDefault) -
                             reinterpret_cast<const char *>(&probe.m_dValue);
    }
    // Room for them all: at most the fields of each form.
    {
        size_t most = 0;
        for (size_t i = 0; i < forms.size(); ++i)
            if (forms[i]->def->family == FormFamily::Form && (i == 0 || forms[i - 1]->def != forms[i]->def))
                most += forms[i]->form->GetFields().size();
        out.givenFields.reserve(most);
        out.givenPlaces.reserve(most);
    }
    for (size_t i = 0; i < forms.size(); ++i) {
        const FormInstance &fi = *forms[i];
        if (fi.def->family != FormFamily::Form)
            continue;
        if (i > 0 && forms[i - 1]->def == fi.def) {
            out.givenAt[i] = out.givenAt[i - 1];
            out.givenClass[i] = out.givenClass[i - 1];
            out.givenNoted[i] = out.givenNoted[i - 1];
            out.givenOtherAt[i] = out.givenOtherAt[i - 1];
            out.givenMarksAt[i] = out.givenMarksAt[i - 1];
            continue;
        }
        const auto begin = static_cast<uint32_t>(out.givenFields.size());
        const auto &fields = fi.form->GetFields();
        // The fields that hold no given value: the form's fed lines and entry lines.
        const std::string_view formName = fi.def->name;
        // A form whose keys are each registered once holds no key twice: each of those lines is the
        // one field of its key, marked by its position. Another form's keys are sorted, to tell.
        const bool mayRepeat = !fi.def->IndexesFields() || fi.def->KeysRepeat();
        std::vector<std::string_view> held;
        std::vector<uint8_t> heldAt;
        if (mayRepeat) {
            for (const FieldRef &r : fed->names)
                if (r.form == formName)
                    held.push_back(r.key);
            for (const TypedLineEntry &e : calc.typedLineEntries)
                if (e.form == formName)
                    held.push_back(e.line);
            std::sort(held.begin(), held.end());
        } else {
            heldAt.assign(fields.size(), 0);
            for (uint32_t k = out.linesOf[i].begin; k < out.linesOf[i].end; ++k)
                heldAt[out.lines[k].field] = 1;
            for (const TypedLineEntry &e : calc.typedLineEntries)
                if (e.form == formName)
                    if (const int line = AmountFieldAt(fi, e.line); line >= 0)
                        heldAt[static_cast<size_t>(line)] = 1;
        }
        std::vector<std::string_view> keys;
        for (size_t k = 0; k < fields.size(); ++k) {
            if (!IsAmountKind(fields[k]->GetKind()))
                continue;
            const std::string_view key = fields[k]->m_strName.view();
            if (mayRepeat ? std::binary_search(held.begin(), held.end(), key) : heldAt[k] != 0)
                continue;
            if (mayRepeat)
                keys.push_back(key);
            out.givenFields.push_back(static_cast<uint32_t>(k));
        }
        std::sort(keys.begin(), keys.end());
        const bool twice = std::adjacent_find(keys.begin(), keys.end()) != keys.end();
        // In the order the fields lie in the form object, so that a binding reads the object from
        // start to end; a form with a key registered twice keeps the order of its fields, where the
        // first of the key is the value given.
        // Most forms list their fields in the order they lie: those are not sorted again.
        const auto inObject = [&](uint32_t a, uint32_t b) {
            return std::less<const CField *>()(fields[a], fields[b]);
        };
        if (!twice && !std::is_sorted(out.givenFields.begin() + begin, out.givenFields.end(), inObject))
            std::sort(out.givenFields.begin() + begin, out.givenFields.end(), inObject);
        const auto end = static_cast<uint32_t>(out.givenFields.size());
        out.givenAt[i] = {begin, end};
        // The places hold for the form object's class when every value lies within the object.
        bool within = true;
        for (size_t k = begin; k < end; ++k) {
            uint32_t place = 0;
            within =
                within && ValuePlace(*fi.form, &AmountField(fields, out.givenFields[k])->m_dValue, place);
            out.givenPlaces.push_back(place);
        }
        const CTaxData_Form &form = *fi.form;
        out.givenClass[i] = within ? &typeid(form) : nullptr;
        // By position; and those a new object of the class (the definition's own) holds with another
        // value than their default, and the entries that may take their line's amount.
        const CTaxData_Form *made = fi.def->Probe();
        if (!twice && within && made && typeid(*made) == typeid(form) &&
            made->GetFields().size() == fields.size()) {
            out.givenNoted[i] = 1;
            const auto marksBegin = static_cast<uint32_t>(out.givenMarks.size());
            out.givenMarks.resize(marksBegin + fields.size(), 0);
            uint8_t *const marks = out.givenMarks.data() + marksBegin;
            for (size_t k = begin; k < end; ++k)
                marks[out.givenFields[k]] = 1;
            out.givenMarksAt[i] = {marksBegin, static_cast<uint32_t>(out.givenMarks.size())};
            const auto otherBegin = static_cast<uint32_t>(out.givenOther.size());
            const auto &madeFields = made->GetFields();
            for (size_t k = begin; k < end; ++k) {
                const CFloatField *f = AmountField(madeFields, out.givenFields[k]);
                if (f->m_dValue != f->m_dDefault)
                    out.givenOther.push_back(out.givenFields[k]);
            }
            for (const RecipeTypedLines::Entry &e : out.entries)
                if (e.form == i && marks[e.entry])
                    out.givenOther.push_back(e.entry);
            const auto otherEnd = out.givenOther.end();
            std::sort(out.givenOther.begin() + otherBegin, otherEnd);
            out.givenOther.erase(std::unique(out.givenOther.begin() + otherBegin, otherEnd), otherEnd);
            out.givenOtherAt[i] = {otherBegin, static_cast<uint32_t>(out.givenOther.size())};
        }
    }
    out.fed = std::move(fed);
    return out;
}

namespace {

// Takes a value given on the form: unless `onlyFedLines` (the form's typed parts are those of its fed
// lines alone, and the value is on none), a line whose typed part the description gave (typed_lines)
// is no given value either.
void TakeGivenValue(FormInstance &fi, const CFloatField &given, bool onlyFedLines) {
    const std::string_view key = given.m_strName.view();
    if (onlyFedLines || fi.typedLines.empty() || !fi.typedLines.count(key))
        fi.givenValues.push_back({key, given.m_dValue});
}

// The values given on a form whose amounts set since it was made are known (the recipe's givenNoted):
// only the amounts set, the entries that take their line's amount and those a new object holds with
// another value than their default can differ from their defaults. Each of them that can hold a given
// value and does is taken, in the order the fields lie in the form object, as a look at every amount
// takes them.
void TakeNotedGivenValues(FormInstance &fi, const RecipeTypedLines &typed, size_t i) {
    const auto &fields = fi.form->GetFields();
    const RecipeTypedLines::Range marksAt = typed.givenMarksAt[i], other = typed.givenOtherAt[i];
    const uint8_t *const marks = typed.givenMarks.data() + marksAt.begin;
    const size_t marked = marksAt.end - marksAt.begin;
    // Room for every one looked at: on the stack for most forms.
    constexpr size_t kOnStack = 32;
    const size_t most = fi.setAmounts.size() + (other.end - other.begin);
    const CFloatField *onStack[kOnStack];
    std::vector<const CFloatField *> onHeap(most > kOnStack ? most : 0);
    const CFloatField **const first = most > kOnStack ? onHeap.data() : onStack;
    const CFloatField **last = first;
    auto take = [&](uint32_t k) {
        const CFloatField *f = AmountField(fields, k);
        if (f->m_dValue != f->m_dDefault)
            *last++ = f;
    };
    for (const uint32_t k : fi.setAmounts)
        if (k < marked && marks[k])
            take(k);
    for (uint32_t k = other.begin; k < other.end; ++k)
        take(typed.givenOther[k]);
    if (last == first)
        return;
    std::sort(first, last, std::less<const CFloatField *>());
    last = std::unique(first, last);
    // The form's typed parts are those of its fed lines alone when it holds as many as the recipe gives
    // it (each fed line once): then none of these, which are no fed lines, has one.
    const bool onlyFedLines = fi.typedLines.size() == typed.linesOf[i].end - typed.linesOf[i].begin;
    fi.givenValues.reserve(fi.givenValues.size() + static_cast<size_t>(last - first));
    for (const CFloatField **f = first; f != last; ++f)
        TakeGivenValue(fi, **f, onlyFedLines);
}

// Takes the typed parts of the form's fed lines (the recipe's lines[at.begin, at.end)): each line's
// value where the form's parts are not known yet. Whether the form held no line and took its parts
// from its values, in the recipe's order. A form that holds no line takes them in its slice of `room`.
bool TakeTypedParts(FormInstance &fi, const RecipeTypedLines &typed, RecipeTypedLines::Range at,
                    TypedLineRoom &room) {
    const auto &fields = fi.form->GetFields();
    const RecipeTypedLines::Line *lines = typed.lines.data() + at.begin;
    const size_t n = at.end - at.begin;
    // A form whose parts are known (a return file's, parts given apart) has none in a line it lacks.
    const bool taken = fi.typedLinesTaken;
    if (fi.typedLines.empty()) {
        // A form that holds no line yet (every form of a return read from a description) takes them
        // all, in the recipe's order, that of their keys.
        auto fill = [&](auto typedPart) {
            fi.typedLines.FillInOrder(
                n,
                [&](size_t j) {
                    const CFloatField *line = AmountField(fields, lines[j].field);
                    return TypedLineMap::Line{line, {typedPart(line->m_dValue), line->m_dValue}};
                },
                &room);
        };
        if (taken)
            fill([](double) { return 0.0; });
        else
            fill([](double value) { return value; });
        return !taken;
    }
    fi.typedLines.Reserve(n);
    for (size_t j = 0; j < n; ++j) {
        const CFloatField *line = AmountField(fields, lines[j].field);
        fi.typedLines.Add(*line, {taken ? 0.0 : line->m_dValue, line->m_dValue});
    }
    return false;
}

// Takes the other amounts given on a form read from a description, to tell which the calculation
// changes: once, after the form's typed parts.
void TakeGivenValues(FormInstance &fi, const RecipeTypedLines &typed, size_t i) {
    fi.givenValuesTaken = true;
    const auto &fields = fi.form->GetFields();
    auto take = [&](uint32_t k) { TakeGivenValue(fi, *AmountField(fields, typed.givenFields[k]), false); };
    const RecipeTypedLines::Range at = typed.givenAt[i];
    const CTaxData_Form &form = *fi.form;
    if (fi.setAmountsKnown && typed.givenNoted[i] && typeid(form) == *typed.givenClass[i]) {
        TakeNotedGivenValues(fi, typed, i);
        return;
    }
    if (typed.givenClass[i] && typeid(form) == *typed.givenClass[i]) {
        // Each value and its default by their places: every amount of the form is read, so they are
        // read straight from the object.
        const char *base = reinterpret_cast<const char *>(&form);
        for (uint32_t k = at.begin; k < at.end; ++k) {
            const char *value = base + typed.givenPlaces[k];
            if (*reinterpret_cast<const double *>(value) !=
                *reinterpret_cast<const double *>(value + typed.givenDefaultAt))
                take(k);
        }
        return;
    }
    for (uint32_t k = at.begin; k < at.end; ++k) {
        const CFloatField *given = AmountField(fields, typed.givenFields[k]);
        if (given->m_dValue != given->m_dDefault)
            take(k);
    }
}

} // namespace

bool BindTypedLines(TaxReturn &ret, const RecipeTypedLines &typed) {
    const auto &forms = ret.Forms();
    // A line typed while its entry is 0 gives the entry its amount, once: before the form's typed
    // parts are taken, so that the entry's own typed part (where it is fed too) holds it.
    for (const RecipeTypedLines::Entry &e : typed.entries) {
        FormInstance &fi = *forms[e.form];
        if (fi.typedLinesTaken)
            continue;
        const auto &fields = fi.form->GetFields();
        CFloatField *line = AmountField(fields, e.line), *entry = AmountField(fields, e.entry);
        if (amounts::IsZeroAmount(entry->m_dValue) && !amounts::IsZeroAmount(line->m_dValue))
            entry->m_dValue = line->m_dValue;
    }
    // The lines of every form that holds none yet (every form of a return read from a description), in
    // one block the forms share. The recipe's lines lie by form, each form's range after the last's, so
    // only the forms with lines are looked at.
    size_t lines = 0;
    for (size_t k = 0; k < typed.lines.size();) {
        const uint32_t form = typed.lines[k].form;
        const RecipeTypedLines::Range at = typed.linesOf[form];
        if (forms[form]->typedLines.empty())
            lines += at.end - at.begin;
        k = at.end;
    }
    TypedLineRoom room(lines);
    bool inOrder = true;
    for (size_t i = 0; i < forms.size(); ++i) {
        FormInstance &fi = *forms[i];
        if (const RecipeTypedLines::Range at = typed.linesOf[i]; at.begin != at.end)
            inOrder = TakeTypedParts(fi, typed, at, room) && inOrder;
        fi.typedLinesTaken = true;
        if (!fi.givenValuesTaken)
            TakeGivenValues(fi, typed, i);
    }
    return inOrder;
}

void MarkLiveFedLines(const Calculation &calc, Recipe &recipe) {
    RecipeTypedLines &typed = recipe.typed;
    typed.live.clear();
    typed.liveRanges.clear();
    // A typed-parts step bound by its lines' names brings back whatever lines it names: every line is
    // then taken at each run, as that step finds it.
    bool everyLine = false;
    for (size_t i = 0; i < calc.plan.size() && !everyLine; ++i)
        everyLine = !BoundByPosition(typed, i) && calc.plan[i].kind == CalcStep::Host &&
                    calc.plan[i].bind.target<TypedPartsBind>();
    std::vector<bool> live(typed.slots, everyLine);
    if (!everyLine) {
        // The host steps with work in a return of these forms.
        std::vector<bool> working(calc.plan.size(), false);
        for (const BoundOp &op : recipe.ops)
            if (op.kind == BoundOp::HostCall || op.kind == BoundOp::HostWork)
                working[op.step] = true;
        // The lines the recipe's copies write: the lines by form position and field position, sorted,
        // and each field a copy writes looked up among them.
        const auto placeOf = [](uint32_t form, uint32_t field) { return uint64_t{form} << 32 | field; };
        std::vector<std::pair<uint64_t, size_t>> linesAt;
        linesAt.reserve(typed.lines.size());
        for (size_t k = 0; k < typed.lines.size(); ++k)
            linesAt.emplace_back(placeOf(typed.lines[k].form, typed.lines[k].field), k);
        std::sort(linesAt.begin(), linesAt.end());
        std::vector<bool> copied(typed.lines.size(), false);
        const auto copiedTo = [&](uint32_t form, int field) {
            if (field < 0)
                return;
            const uint64_t place = placeOf(form, static_cast<uint32_t>(field));
            for (auto it = std::lower_bound(linesAt.begin(), linesAt.end(), std::pair(place, size_t{0}));
                 it != linesAt.end() && it->first == place; ++it)
                copied[it->second] = true;
        };
        for (const RecipeCopy &c : recipe.copies)
            if (!c.target.member)
                copiedTo(c.target.form, c.target.field);
        for (const RecipePattern &p : recipe.patterns)
            for (const CompiledRow::Pair &pair : p.row->pairs)
                copiedTo(p.target, pair.to);
        const FedLineInfo &fed = *typed.fed;
        for (size_t k = 0; k < typed.lines.size(); ++k) {
            const RecipeTypedLines::Line &l = typed.lines[k];
            bool written = copied[k];
            const uint32_t name = typed.nameOf[l.slot];
            if (!written && name + 1 < fed.writersAt.size())
                for (const uint32_t step : fed.Writers(name))
                    if (working[step]) {
                        written = true;
                        break;
                    }
            live[l.slot] = written;
        }
    }
    for (uint32_t slot = 0; slot < typed.slots; ++slot)
        if (live[slot])
            typed.live.push_back(slot);
    const auto liveAt = [&](uint32_t slot) {
        return static_cast<uint32_t>(std::lower_bound(typed.live.begin(), typed.live.end(), slot) -
                                     typed.live.begin());
    };
    for (const RecipeTypedLines::Range &r : typed.ranges)
        typed.liveRanges.push_back({liveAt(r.begin), liveAt(r.end)});
    typed.liveOf.assign(typed.lines.size(), RecipeTypedLines::kNotLive);
    typed.liveLines.resize(typed.live.size());
    for (uint32_t form = 0; form < typed.linesOf.size(); ++form)
        for (uint32_t k = typed.linesOf[form].begin; k < typed.linesOf[form].end; ++k)
            if (const RecipeTypedLines::Line &l = typed.lines[k]; live[l.slot]) {
                typed.liveOf[k] = liveAt(l.slot);
                typed.liveLines[typed.liveOf[k]] = {form, l.field, k - typed.linesOf[form].begin};
            }
    // A typed-parts step that brings back no live line has nothing to do.
    std::erase_if(recipe.ops, [&](const BoundOp &op) {
        if (op.kind != BoundOp::HostWork || !BoundByPosition(typed, op.step))
            return false;
        const RecipeTypedLines::Range r = typed.liveRanges[typed.rangeOf[op.step]];
        return r.begin == r.end;
    });
}

void BindLiveLines(TaxReturn &ret, const RecipeTypedLines &typed, bool everyLine, BoundPlan &plan) {
    const auto &forms = ret.Forms();
    if (!everyLine && plan.fedLinesTakenInOrder) {
        // Each line holds its typed part already, and its part is at the line's place among its
        // form's: only the live lines are taken.
        for (size_t k = 0; k < typed.liveLines.size(); ++k) {
            const RecipeTypedLines::LiveLine &l = typed.liveLines[k];
            FormInstance &fi = *forms[l.form];
            plan.liveLines[k] = {&AmountField(fi.form->GetFields(), l.field)->m_dValue,
                                 &fi.typedLines.PartAt(l.place)};
        }
        return;
    }
    for (size_t i = 0; i < forms.size(); ++i) {
        const RecipeTypedLines::Range at = typed.linesOf[i];
        if (at.begin == at.end)
            continue;
        FormInstance &fi = *forms[i];
        const auto &fields = fi.form->GetFields();
        // A form that holds its fed lines alone holds them in the recipe's order (that of their keys):
        // a line's part is at its place among them. Another form's parts are found by key.
        const bool inOrder = fi.typedLines.size() == at.end - at.begin;
        for (uint32_t k = at.begin; k < at.end; ++k) {
            const RecipeTypedLines::Line &l = typed.lines[k];
            CFloatField *line = AmountField(fields, l.field);
            TypedLine &state =
                inOrder ? fi.typedLines.PartAt(k - at.begin) : *fi.typedLines.Part(line->m_strName.view());
            const uint32_t live = everyLine ? l.slot : typed.liveOf[k];
            if (live != RecipeTypedLines::kNotLive) {
                plan.liveLines[live] = {&line->m_dValue, &state};
                continue;
            }
            // Nothing writes the line: it holds its typed part, a value typed since it was last left
            // being that part.
            if (line->m_dValue != state.last)
                state.typed = line->m_dValue;
            line->m_dValue = state.typed;
            state.last = state.typed;
        }
    }
}

bool TypedPartsWork(const RecipeTypedLines &typed, size_t step, const BoundPlan &plan, HostFn &work) {
    if (!BoundByPosition(typed, step))
        return false;
    const RecipeTypedLines::Range r = typed.liveRanges[typed.rangeOf[step]];
    if (r.begin == r.end)
        return false;
    // Two pointers: the work is held within the function, without a block of its own.
    work = [first = plan.liveLines.begin() + r.begin, last = plan.liveLines.begin() + r.end](TaxReturn &) {
        for (const BoundFedLine *l = first; l != last; ++l)
            *l->value = l->state->typed;
    };
    return true;
}

void TakeTypedEdits(const BoundPlan &plan) {
    for (const BoundFedLine &l : plan.liveLines)
        if (*l.value != l.state->last)
            l.state->typed = *l.value;
}

void KeepLastValues(const BoundPlan &plan) {
    for (const BoundFedLine &l : plan.liveLines)
        l.state->last = *l.value;
}

} // namespace kvtax::calc_internal
