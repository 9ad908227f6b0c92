// Running the plan: the bound plan's items walked until the feedback amounts settle, and the copy
// rows and steps run by name.
#include "calculation_internal.h"

#include "return_file.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <string>

namespace kvtax::calc_internal {

namespace {

// A calculation keeps the plans of the questions for at most this many sets of forms, as it keeps its
// recipes (the returns of further sets make their own each time).
constexpr size_t kMaxNeededFormsPlans = 256;
// The bytes on the stack where a fresh binding's needed-forms watch is made (a bigger one takes a block
// of its own): enough for the questions and the values they read in a return of many forms.
constexpr size_t kWatchRoom = 4096;

// ---- Rows run by name (RunCopyStage, RunStep) ----

struct Value {
    ValueKind kind = ValueKind::Number;
    double d = 0.0;
    CString s;
    COleDateTime dt;
};

Value Read(const Endpoint &e) {
    Value v;
    if (e.member) {
        v.d = e.member->get(*e.fi->form, 0);
        return v;
    }
    v.kind = KindOfField(*e.field);
    switch (e.field->GetKind()) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT:
        v.d = static_cast<CFloatField *>(e.field)->m_dValue;
        break;
    case FIELDKIND_INT:
    case FIELDKIND_BOOL:
        v.d = static_cast<CIntField *>(e.field)->m_nValue;
        break;
    case FIELDKIND_STRING:
        v.s = static_cast<CStringField *>(e.field)->m_strValue;
        break;
    case FIELDKIND_DATE:
        v.dt = static_cast<CDateField *>(e.field)->m_dtValue;
        break;
    }
    return v;
}

void Write(const Endpoint &e, const Value &v, CopyRow::Op op) {
    if (e.member) {
        double d = op == CopyRow::Add ? GetMember(*e.fi, e.member->name) + v.d : v.d;
        HostSetMember(*e.fi, e.member->name, d);
        return;
    }
    switch (e.field->GetKind()) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT: {
        auto *f = static_cast<CFloatField *>(e.field);
        f->m_dValue = op == CopyRow::Add ? f->m_dValue + v.d : v.d;
        break;
    }
    case FIELDKIND_INT: {
        auto *f = static_cast<CIntField *>(e.field);
        f->m_nValue = SaturatingInt(op == CopyRow::Add ? f->m_nValue + v.d : v.d);
        break;
    }
    case FIELDKIND_BOOL:
        static_cast<CIntField *>(e.field)->m_nValue = v.d != 0.0 ? 1 : 0;
        break;
    case FIELDKIND_STRING: {
        // A text longer than the target's maximum is not the same line: the target keeps its
        // value rather than hold more than its form allows.
        auto *f = static_cast<CStringField *>(e.field);
        if (FitsText(v.s.str(), f->m_nMaxLength))
            f->m_strValue = v.s;
        break;
    }
    case FIELDKIND_DATE:
        static_cast<CDateField *>(e.field)->m_dtValue = v.dt;
        break;
    }
}

// Copies every field of `src` whose key matches the source pattern into the target field the
// star's part completes.
void RunWildcardRow(FormInstance &src, FormInstance &dst, const CopyRow &row) {
    ForEachPatternPair(PatternKeys(row), src, dst,
                       [&](CField &f, CField &t, const std::string &, const std::string &) {
                           Endpoint s{&src, &f, nullptr}, d{&dst, &t, nullptr};
                           Write(d, Read(s), row.op);
                       });
}

void RunRow(TaxReturn &ret, const CopyRow &row) {
    std::vector<FormInstance *> sources, targets;
    if (!RowForms(ret, row, sources, targets))
        return;

    bool wildcard = std::strchr(row.from, '*') != nullptr;
    for (FormInstance *dst : targets) {
        if (wildcard) {
            RunWildcardRow(*sources.front(), *dst, row);
            continue;
        }
        Endpoint d = Resolve(*dst, row.to, row);
        Endpoint first = Resolve(*sources.front(), row.from, row);
        Value v = Read(first);
        if (v.kind == ValueKind::Number)
            for (size_t i = 1; i < sources.size(); ++i)
                v.d += Read(Resolve(*sources[i], row.from, row)).d;
        Write(d, v, row.op);
    }
}

// The registered values of every form, to tell whether a run changed anything.
struct Snapshot {
    std::vector<double> numbers;
    std::vector<std::string> texts;
    bool operator==(const Snapshot &o) const { return numbers == o.numbers && texts == o.texts; }
};

Snapshot Take(const TaxReturn &ret) {
    Snapshot s;
    for (const auto &fi : ret.Forms())
        for (const CField *f : fi->form->GetFields()) {
            switch (f->GetKind()) {
            case FIELDKIND_FLOAT:
            case FIELDKIND_PERCENT:
                s.numbers.push_back(static_cast<const CFloatField *>(f)->m_dValue);
                break;
            case FIELDKIND_INT:
            case FIELDKIND_BOOL:
                s.numbers.push_back(static_cast<const CIntField *>(f)->m_nValue);
                break;
            case FIELDKIND_STRING:
                s.texts.push_back(static_cast<const CStringField *>(f)->m_strValue.str());
                break;
            case FIELDKIND_DATE: {
                const COleDateTime &dt = static_cast<const CDateField *>(f)->m_dtValue;
                s.numbers.push_back(dt.m_dt);
                s.numbers.push_back(static_cast<double>(dt.GetStatus()));
                break;
            }
            }
        }
    return s;
}

// ---- The bound plan's items ----

double ReadNumber(const BoundEnd &e) {
    if (e.member)
        return e.at ? e.member->read(e.at) : e.member->get(*e.fi->form, 0);
    switch (e.fieldKind) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT:
        return static_cast<const CFloatField *>(e.field)->m_dValue;
    default:
        return static_cast<const CIntField *>(e.field)->m_nValue;
    }
}

void WriteNumber(const BoundEnd &e, double v, CopyRow::Op op) {
    if (e.member) {
        // The user's value of a member holds over the host's copies.
        if (!e.fi->userMembers.empty() && e.fi->IsUserMember(e.member->name))
            return;
        if (e.at)
            e.member->write(e.at, op == CopyRow::Add ? e.member->read(e.at) + v : v);
        else
            e.member->set(*e.fi->form, 0, op == CopyRow::Add ? e.member->get(*e.fi->form, 0) + v : v);
        return;
    }
    switch (e.fieldKind) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT: {
        auto *f = static_cast<CFloatField *>(e.field);
        f->m_dValue = op == CopyRow::Add ? f->m_dValue + v : v;
        break;
    }
    case FIELDKIND_INT: {
        auto *f = static_cast<CIntField *>(e.field);
        f->m_nValue = SaturatingInt(op == CopyRow::Add ? f->m_nValue + v : v);
        break;
    }
    case FIELDKIND_BOOL:
        static_cast<CIntField *>(e.field)->m_nValue = v != 0.0 ? 1 : 0;
        break;
    default:
        break;
    }
}

// Whether a text holds no more characters than the maximum (FitsText): a text of more bytes than
// that, each of them a character of its own (below 0x80), does not, which needs no count of its
// characters.
inline bool TextFits(const std::string &text, int maxChars) {
    if (maxChars <= 0 || text.size() <= static_cast<size_t>(maxChars))
        return true;
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    return FitsText(text, maxChars);
}

// Puts a text into a text field that holds another: one longer than the target's maximum is not the
// same line, so the target keeps its value rather than hold more than its form allows.
[[gnu::noinline]] void AssignText(const std::string &text, CStringField &to) {
    if (TextFits(text, to.m_nMaxLength))
        to.m_strValue.str() = text;
}

// Copies a text into a text field. A target that already holds the text (a return calculated
// before) is left as it is: the lengths first, the bytes only when they agree.
inline void CopyText(const CStringField &from, CStringField &to) {
    const std::string &text = from.m_strValue.str();
    const std::string &held = to.m_strValue.str();
    const size_t size = text.size();
    if (held.size() == size && (size == 0 || std::memcmp(held.data(), text.data(), size) == 0))
        return;
    AssignText(text, to);
}

void CopyText(const CField *from, CField *to) {
    CopyText(*static_cast<const CStringField *>(from), *static_cast<CStringField *>(to));
}

void RunBound(const BoundCopy &c, const BoundArray<BoundEnd> &more) {
    switch (c.kind) {
    case ValueKind::Number: {
        double v = ReadNumber(c.source);
        for (uint32_t i = 0; i < c.moreCount; ++i)
            v += ReadNumber(more[c.more + i]);
        WriteNumber(c.target, v, c.op);
        break;
    }
    case ValueKind::Text:
        CopyText(c.source.field, c.target.field);
        break;
    case ValueKind::Date:
        static_cast<CDateField *>(c.target.field)->m_dtValue =
            static_cast<const CDateField *>(c.source.field)->m_dtValue;
        break;
    }
}

// Copies one field of a pattern row into its target field of the same kind (a pattern row only
// sets).
void RunPatternPair(const CField *from, int fromKind, CField *to, int toKind) {
    switch (fromKind) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT: {
        const double v = static_cast<const CFloatField *>(from)->m_dValue;
        if (toKind == FIELDKIND_FLOAT || toKind == FIELDKIND_PERCENT)
            static_cast<CFloatField *>(to)->m_dValue = v;
        else
            WriteNumber(BoundEnd(nullptr, to, nullptr, toKind), v, CopyRow::Set);
        break;
    }
    case FIELDKIND_INT:
    case FIELDKIND_BOOL:
        WriteNumber(BoundEnd(nullptr, to, nullptr, toKind), static_cast<const CIntField *>(from)->m_nValue,
                    CopyRow::Set);
        break;
    case FIELDKIND_STRING:
        CopyText(from, to);
        break;
    case FIELDKIND_DATE:
        static_cast<CDateField *>(to)->m_dtValue = static_cast<const CDateField *>(from)->m_dtValue;
        break;
    }
}

void RunPatternByField(const CompiledRow &row, const FormInstance &source, FormInstance &target) {
    const auto &from = source.form->GetFields();
    const auto &to = target.form->GetFields();
    for (const CompiledRow::Pair &pair : row.pairs)
        RunPatternPair(from[pair.from], pair.fromKind, to[pair.to], pair.toKind);
}

template <class T> const T &At(const char *form, uint32_t place) {
    return *reinterpret_cast<const T *>(form + place);
}
template <class T> T &At(char *form, uint32_t place) {
    return *reinterpret_cast<T *>(form + place);
}

// A pattern row between form objects of the classes it was split on: values by their places.
// Each target is set once, from a field of another form, so the pairs may go in any order.
void RunPatternByPlace(const CompiledRow &row, const char *source, char *target) {
    const CompiledRow::AmountPair *a = row.amountPairs.data();
    // Four at a time: fewer loop steps per amount.
    for (size_t fours = row.amountPairs.size() / 4; fours > 0; --fours, a += 4) {
        At<double>(target, a[0].to) = At<double>(source, a[0].from);
        At<double>(target, a[1].to) = At<double>(source, a[1].from);
        At<double>(target, a[2].to) = At<double>(source, a[2].from);
        At<double>(target, a[3].to) = At<double>(source, a[3].from);
    }
    for (size_t rest = row.amountPairs.size() % 4; rest > 0; --rest, ++a)
        At<double>(target, a->to) = At<double>(source, a->from);
    for (const CompiledRow::NumberPair &n : row.numberPairs) {
        const int v = At<int>(source, n.from);
        At<int>(target, n.to) = n.toBox ? (v != 0 ? 1 : 0) : v;
    }
    for (const CompiledRow::AmountPair &d : row.datePairs)
        At<COleDateTime>(target, d.to) = At<COleDateTime>(source, d.from);
    for (const CompiledRow::AmountPair &t : row.textPairs)
        CopyText(At<CStringField>(source, t.from), At<CStringField>(target, t.to));
    if (!row.otherPairs.empty()) {
        const auto &from = reinterpret_cast<const CTaxData_Form *>(source)->GetFields();
        const auto &to = reinterpret_cast<CTaxData_Form *>(target)->GetFields();
        for (const CompiledRow::Pair &pair : row.otherPairs)
            RunPatternPair(from[pair.from], pair.fromKind, to[pair.to], pair.toKind);
    }
}

void RunBoundPlan(TaxReturn &ret, const BoundPlan &bound) {
    for (auto &fi : ret.Forms())
        if (!fi->userMembers.empty())
            ApplyUserMembers(*fi);
    RunItems(ret, bound, bound.items);
}

// The values of the amounts that feed back from a later phase to an earlier one, into `values`
// (room for each).
void TakeFeedback(const BoundPlan &bound, double *values) {
    for (const double *a : bound.feedbackAmounts)
        *values++ = *a;
    for (const int *w : bound.feedbackWholes)
        *values++ = static_cast<double>(*w);
}

// Takes the feedback amounts again into `values`, which holds them as they were taken before;
// true when one of them changed.
bool FeedbackChanged(const BoundPlan &bound, double *values) {
    bool changed = false;
    for (const double *a : bound.feedbackAmounts) {
        const double v = *a;
        changed |= v != *values;
        *values++ = v;
    }
    for (const int *w : bound.feedbackWholes) {
        const double v = static_cast<double>(*w);
        changed |= v != *values;
        *values++ = v;
    }
    return changed;
}

// ---- The forms a return needs (Calculation::neededForms) ----

// Adds the form to the return when the question says it needs it; true when it did.
bool AddIfNeeded(TaxReturn &ret, const NeededForm &q) {
    if (ret.Find(q.form) || !q.needed(ret))
        return false;
    const FormDef *def = ret.Registry().FindForm(q.form);
    if (!def)
        return false;
    // A new object, bound before anything sets its amounts.
    ret.Add(*def).setAmountsKnown = true;
    return true;
}

// What the questions of calc.neededForms watch on a return of one set of forms (the registry positions
// of its forms, in order, of the classes `classes`), made once for the set: the place of every value each
// reads, and what the set itself says of each, so that a return of the set finds its values by position.
struct NeededFormsPlan {
    const NeededForm *made = nullptr;
    size_t count = 0;
    std::vector<const std::type_info *> classes;
    struct Place {
        uint32_t form, field; // positions in ret.Forms() and in the form's field list
    };
    std::vector<Place> amounts, wholes, dates;
    struct Question {
        uint32_t amounts = 0, amountsEnd = 0, wholes = 0, wholesEnd = 0, dates = 0, datesEnd = 0;
        bool settled = false, everyRun = false, province = false;
        // The return holds the question's form, or the registry has none: asking it adds nothing.
        bool held = false;
        // It reads no value of these forms (nor the province, nor a value not watched): its answer is the
        // same for every return of the set.
        bool readsNothing = false;
    };
    std::vector<Question> questions;
    // For a question that reads nothing: 1 once a return of the set was found not to need its form
    // (0 while not known). Written by any thread, always with the same value.
    std::unique_ptr<std::atomic<uint8_t>[]> notNeeded;
};

// Finds in the return's forms the places of the values the questions read.
std::shared_ptr<const NeededFormsPlan> MakeNeededFormsPlan(const TaxReturn &ret, const Calculation &calc) {
    auto plan = std::make_shared<NeededFormsPlan>();
    NeededFormsPlan &p = *plan;
    p.made = calc.neededForms.data();
    p.count = calc.neededForms.size();
    for (const auto &fi : ret.Forms()) {
        const CTaxData_Form &form = *fi->form;
        p.classes.push_back(&typeid(form));
    }
    p.questions.resize(p.count);
    p.notNeeded = std::make_unique<std::atomic<uint8_t>[]>(p.count);
    const auto size = [](const auto &v) { return static_cast<uint32_t>(v.size()); };
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < p.count; ++i) {
        const NeededForm &q = calc.neededForms[i];
        NeededFormsPlan::Question &pq = p.questions[i];
        pq.amounts = size(p.amounts);
        pq.wholes = size(p.wholes);
        pq.dates = size(p.dates);
        const bool resolved = q.resolvedFor == &ret.Registry();
        // A form the return holds stays (forms are only added), and one the registry lacks is never
        // added: the question has nothing more to say on these forms.
        const FormDef *target = resolved ? q.formDef : ret.Registry().FindForm(q.form);
        pq.held = pq.settled = !target || std::any_of(forms.begin(), forms.end(),
                                                      [target](const auto &fi) { return fi->def == target; });
        const auto watch = [&](uint32_t form, const CField &f, bool named) {
            const uint32_t field = FieldAt(*forms[form], &f);
            switch (f.GetKind()) {
            case FIELDKIND_FLOAT:
            case FIELDKIND_PERCENT:
                p.amounts.push_back({form, field});
                break;
            case FIELDKIND_INT:
            case FIELDKIND_BOOL:
                p.wholes.push_back({form, field});
                break;
            case FIELDKIND_DATE:
                p.dates.push_back({form, field});
                break;
            default:
                // A text is not watched: a question that names one is asked at every run ("*" names
                // the other fields).
                pq.everyRun |= named;
                break;
            }
        };
        for (size_t r = 0; !pq.settled && r < q.reads.size(); ++r) {
            const std::string &read = q.reads[r];
            if (read == "province") {
                pq.province = true;
                continue;
            }
            const FormDef *def = nullptr;
            std::string byName;
            const std::string *key = &byName;
            if (resolved) {
                def = q.readForms[r];
                key = &q.readKeys[r];
            } else if (const size_t dot = read.rfind('.'); dot != std::string::npos) {
                def = ResolveDef(ret.Registry(), read.substr(0, dot).c_str());
                byName = read.substr(dot + 1);
            }
            if (!def) {
                pq.everyRun = true; // not a value of a form: nothing to watch it by
                continue;
            }
            const bool every = *key == "*";
            for (uint32_t k = 0; k < forms.size(); ++k) {
                const FormInstance *fi = forms[k].get();
                if (fi->def != def)
                    continue;
                if (every) {
                    for (const CField *f : fi->form->GetFields())
                        watch(k, *f, false);
                } else if (const CField *f = fi->Field(*key)) {
                    watch(k, *f, true);
                }
            }
        }
        pq.amountsEnd = size(p.amounts);
        pq.wholesEnd = size(p.wholes);
        pq.datesEnd = size(p.dates);
        // A question that reads no value of these forms gives the same answer until they change.
        if (!pq.everyRun && !pq.province && pq.amounts == pq.amountsEnd && pq.wholes == pq.wholesEnd &&
            pq.dates == pq.datesEnd) {
            pq.readsNothing = !pq.settled;
            pq.settled = true;
        }
    }
    return plan;
}

// The plan of the questions for the return's forms: the calculation's own for them when it has one, made
// for them otherwise (and kept, within a bound). Null when the calculation is not compiled for the
// return's registry or a question is resolved against another.
std::shared_ptr<const NeededFormsPlan> NeededFormsPlanFor(const TaxReturn &ret, const Calculation &calc) {
    if (calc.compiledFor != &ret.Registry())
        return nullptr;
    for (const NeededForm &q : calc.neededForms)
        if (q.resolvedFor != &ret.Registry())
            return nullptr;
    const ReturnFormsKey held(ret);
    const FormsKey &key = held.Key();
    const auto current = [&](const NeededFormsPlan &p) {
        return p.made == calc.neededForms.data() && p.count == calc.neededForms.size() &&
               FormsOfClasses(ret, p.classes);
    };
    Calculation::Compiled::Store &store = *calc.compiled.m_store;
    {
        std::lock_guard<std::mutex> lock(store.neededMutex);
        if (const auto it = store.neededByForms.find(key); it != store.neededByForms.end()) {
            auto found = std::static_pointer_cast<const NeededFormsPlan>(it->second);
            if (current(*found))
                return found;
        }
    }
    std::shared_ptr<const NeededFormsPlan> plan = MakeNeededFormsPlan(ret, calc);
    std::lock_guard<std::mutex> lock(store.neededMutex);
    if (const auto it = store.neededByForms.find(key); it != store.neededByForms.end())
        it->second = plan;
    else if (store.neededByForms.size() < kMaxNeededFormsPlans)
        store.neededByForms.emplace(held.Copy(), plan);
    return plan;
}

// Finds in the return's forms the values the questions read, as the plan places them.
void MakeWatch(const TaxReturn &ret, const NeededFormsPlan &p, NeededFormsWatch &w) {
    w.made = p.made;
    w.count = p.count;
    w.Place(p.count, p.amounts.size(), p.wholes.size(), p.dates.size());
    const auto &forms = ret.Forms();
    const auto field = [&](const NeededFormsPlan::Place &at) {
        return forms[at.form]->form->GetFields()[at.field];
    };
    for (size_t i = 0; i < p.amounts.size(); ++i)
        w.amounts[i] = &static_cast<const CFloatField *>(field(p.amounts[i]))->m_dValue;
    for (size_t i = 0; i < p.wholes.size(); ++i)
        w.wholes[i] = &static_cast<const CIntField *>(field(p.wholes[i]))->m_nValue;
    for (size_t i = 0; i < p.dates.size(); ++i)
        w.dates[i] = &static_cast<const CDateField *>(field(p.dates[i]))->m_dtValue;
    for (size_t i = 0; i < w.count; ++i) {
        const NeededFormsPlan::Question &pq = p.questions[i];
        NeededFormsWatch::Question &wq = w.questions[i];
        wq.amounts = pq.amounts;
        wq.amountsEnd = pq.amountsEnd;
        wq.wholes = pq.wholes;
        wq.wholesEnd = pq.wholesEnd;
        wq.dates = pq.dates;
        wq.datesEnd = pq.datesEnd;
        wq.settled = pq.settled;
        wq.everyRun = pq.everyRun;
        wq.province = pq.province;
        w.everyRun |= !wq.settled && wq.everyRun;
        w.province |= !wq.settled && wq.province;
    }
}

// Takes what the values of the question hold now.
void TakeWatched(const TaxReturn &ret, NeededFormsWatch &w, NeededFormsWatch::Question &q) {
    for (uint32_t i = q.amounts; i < q.amountsEnd; ++i)
        w.amountsLast[i] = std::bit_cast<uint64_t>(*w.amounts[i]);
    for (uint32_t i = q.wholes; i < q.wholesEnd; ++i)
        w.wholesLast[i] = *w.wholes[i];
    for (uint32_t i = q.dates; i < q.datesEnd; ++i)
        w.datesLast[i] = *w.dates[i];
    q.lastProvince = ret.province;
    w.lastProvince = ret.province;
}

// Whether any watched value differs from what it held when its question was last asked, or a question
// is asked at every run: one pass over them all, as an unchanged return has none.
bool AnyWatchedChanged(const TaxReturn &ret, const NeededFormsWatch &w) {
    if (w.everyRun)
        return true;
    bool changed = w.province && ret.province != w.lastProvince;
    for (size_t i = 0; i < w.amounts.size(); ++i)
        changed |= std::bit_cast<uint64_t>(*w.amounts[i]) != w.amountsLast[i];
    for (size_t i = 0; i < w.wholes.size(); ++i)
        changed |= *w.wholes[i] != w.wholesLast[i];
    for (size_t i = 0; i < w.dates.size(); ++i)
        changed |=
            w.dates[i]->m_dt != w.datesLast[i].m_dt || w.dates[i]->GetStatus() != w.datesLast[i].GetStatus();
    return changed;
}

// Whether a value the question reads differs from what it held when the question was last asked.
bool WatchedChanged(const TaxReturn &ret, const NeededFormsWatch &w, const NeededFormsWatch::Question &q) {
    if (q.everyRun || (q.province && ret.province != q.lastProvince))
        return true;
    for (uint32_t i = q.amounts; i < q.amountsEnd; ++i)
        if (std::bit_cast<uint64_t>(*w.amounts[i]) != w.amountsLast[i])
            return true;
    for (uint32_t i = q.wholes; i < q.wholesEnd; ++i)
        if (*w.wholes[i] != w.wholesLast[i])
            return true;
    for (uint32_t i = q.dates; i < q.datesEnd; ++i)
        if (w.dates[i]->m_dt != w.datesLast[i].m_dt || w.dates[i]->GetStatus() != w.datesLast[i].GetStatus())
            return true;
    return false;
}

} // namespace

void NeededFormsWatch::Place(size_t questionCount, size_t amountCount, size_t wholeCount, size_t dateCount) {
    BindingStorage layout;
    const size_t questionsAt = layout.Plan<Question>(questionCount);
    const size_t amountsAt = layout.Plan<const double *>(amountCount);
    const size_t amountsLastAt = layout.Plan<uint64_t>(amountCount);
    const size_t wholesAt = layout.Plan<const int *>(wholeCount);
    const size_t wholesLastAt = layout.Plan<int>(wholeCount);
    const size_t datesAt = layout.Plan<const COleDateTime *>(dateCount);
    const size_t datesLastAt = layout.Plan<COleDateTime>(dateCount);
    std::byte *const at = Storage(layout.Bytes());
    questions.Place(at + questionsAt, questionCount);
    amounts.Place(at + amountsAt, amountCount);
    amountsLast.Place(at + amountsLastAt, amountCount);
    wholes.Place(at + wholesAt, wholeCount);
    wholesLast.Place(at + wholesLastAt, wholeCount);
    dates.Place(at + datesAt, dateCount);
    datesLast.Place(at + datesLastAt, dateCount);
    std::uninitialized_value_construct_n(questions.begin(), questionCount);
    std::uninitialized_value_construct_n(amountsLast.begin(), amountCount);
    std::uninitialized_value_construct_n(wholesLast.begin(), wholeCount);
    std::uninitialized_value_construct_n(datesLast.begin(), dateCount);
}

std::byte *NeededFormsWatch::Storage(size_t bytes) {
    if (bytes <= m_roomBytes) {
        m_block.reset();
        m_blockBytes = 0;
        m_at = m_room;
    } else {
        if (bytes > m_blockBytes) {
            m_block = std::make_unique_for_overwrite<std::byte[]>(bytes);
            m_blockBytes = bytes;
        }
        m_at = m_block.get();
    }
    m_bytes = bytes;
    return m_at;
}

NeededFormsWatch &NeededFormsWatch::operator=(NeededFormsWatch &&other) {
    if (this == &other)
        return *this;
    const std::byte *const from = other.m_at;
    if (other.m_bytes > m_roomBytes && other.m_block && from == other.m_block.get()) {
        // Too big for the room: the other's block is taken as it is.
        m_block = std::move(other.m_block);
        m_blockBytes = std::exchange(other.m_blockBytes, 0);
        m_at = m_block.get();
        m_bytes = other.m_bytes;
    } else {
        Storage(other.m_bytes);
        if (m_bytes)
            std::memcpy(m_at, from, m_bytes);
    }
    // The arrays where the other's are, from the start of the storage.
    const auto moved = [&](const auto &array) {
        std::remove_cvref_t<decltype(array)> to;
        to.Place(m_at + (reinterpret_cast<const std::byte *>(array.begin()) - from), array.size());
        return to;
    };
    questions = moved(other.questions);
    amounts = moved(other.amounts);
    amountsLast = moved(other.amountsLast);
    wholes = moved(other.wholes);
    wholesLast = moved(other.wholesLast);
    dates = moved(other.dates);
    datesLast = moved(other.datesLast);
    made = std::exchange(other.made, nullptr);
    count = std::exchange(other.count, 0);
    everyRun = std::exchange(other.everyRun, false);
    province = std::exchange(other.province, false);
    lastProvince = std::exchange(other.lastProvince, 0);
    other.questions = {};
    other.amounts = {};
    other.amountsLast = {};
    other.wholes = {};
    other.wholesLast = {};
    other.dates = {};
    other.datesLast = {};
    other.m_block.reset();
    other.m_blockBytes = 0;
    other.m_at = nullptr;
    other.m_bytes = 0;
    return *this;
}

// Runs calc.beforeBind and adds the forms the return needs, then binds the plan. A question is asked
// as it would be at every recalculation, but only once the return's forms changed or one of the values
// it reads differs from what it held when it was last asked: the same forms and values give the same
// answer, so that a recalculation of an unchanged return asks none.
const BoundPlan &BindNeededForms(TaxReturn &ret, const Calculation &calc) {
    for (const auto &fn : calc.beforeBind)
        fn(ret);
    if (calc.neededForms.empty())
        return Bind(ret, calc);
    BoundPlan *current = CurrentBinding(ret, calc);
    if (current && current->neededForms.made == calc.neededForms.data() &&
        current->neededForms.count == calc.neededForms.size()) {
        NeededFormsWatch &w = current->neededForms;
        if (!AnyWatchedChanged(ret, w))
            return *current;
        for (size_t i = 0; i < w.count; ++i) {
            NeededFormsWatch::Question &q = w.questions[i];
            if (q.settled || !WatchedChanged(ret, w, q))
                continue;
            if (AddIfNeeded(ret, calc.neededForms[i])) {
                // The later questions see the form added, as they would at every recalculation; the
                // binding and its watch are made afresh for the new forms.
                for (size_t j = i + 1; j < w.count; ++j)
                    AddIfNeeded(ret, calc.neededForms[j]);
                return Bind(ret, calc);
            }
            TakeWatched(ret, w, q);
        }
        return *current;
    }
    // Every question asked on these forms, its values taken as they are when it is asked. Asking adds
    // nothing where the return holds the question's form or the registry has none, nor where a return of
    // these forms was found not to need it and the question reads none of their values: so long as no
    // form was added, the return holds the forms of the plan.
    const std::shared_ptr<const NeededFormsPlan> plan = NeededFormsPlanFor(ret, calc);
    // A return whose forms the calculation keeps no plan for (one of another registry) has its own made.
    const std::shared_ptr<const NeededFormsPlan> own = plan ? nullptr : MakeNeededFormsPlan(ret, calc);
    const NeededFormsPlan &watched = plan ? *plan : *own;
    // The watch is made on the stack when it fits, then moved into room in the binding's block.
    alignas(std::max_align_t) std::byte room[kWatchRoom];
    NeededFormsWatch w;
    w.Room(room, sizeof room);
    MakeWatch(ret, watched, w);
    const size_t watchBytes = w.Bytes();
    const unsigned generation = ret.Generation();
    for (size_t i = 0; i < w.count; ++i) {
        TakeWatched(ret, w, w.questions[i]);
        if (!plan || ret.Generation() != generation) {
            AddIfNeeded(ret, calc.neededForms[i]);
            continue;
        }
        const NeededFormsPlan::Question &pq = plan->questions[i];
        if (pq.held || (pq.readsNothing && plan->notNeeded[i].load(std::memory_order_relaxed)))
            continue;
        if (!AddIfNeeded(ret, calc.neededForms[i]) && pq.readsNothing)
            plan->notNeeded[i].store(1, std::memory_order_relaxed);
    }
    const BoundPlan *const still = CurrentBinding(ret, calc);
    const BoundPlan &bound = still ? *still : BindAnew(ret, calc, watchBytes);
    // A form added: the watch found the values of the forms before it, and the next recalculation
    // asks again on the new forms.
    if (ret.Generation() == generation && ret.binding.get() == &bound)
        static_cast<BoundPlan &>(*ret.binding).neededForms = std::move(w);
    return bound;
}

void RunItems(TaxReturn &ret, const BoundPlan &bound, const BoundArray<BoundItem> &items) {
    for (const BoundItem &item : items) {
        switch (item.kind) {
        case BoundItem::Call:
            (*item.call)(ret, *item.fi);
            break;
        case BoundItem::TypedCall:
            item.run(item.operation, item.form);
            break;
        case BoundItem::Host:
            (*item.host)(ret);
            break;
        case BoundItem::SetAmount:
            *item.to = *item.from;
            break;
        case BoundItem::AddAmount:
            *item.to = *item.to + *item.from;
            break;
        case BoundItem::Copy:
            RunBound(bound.copies[item.copy], bound.moreSources);
            break;
        case BoundItem::PatternByPlace:
            RunPatternByPlace(*item.row, item.source, item.target);
            break;
        case BoundItem::PatternByField:
            RunPatternByField(*item.row, *item.sourceForm, *item.targetForm);
            break;
        case BoundItem::Nothing:
            break;
        default:
            __builtin_unreachable(); // every item is of one of the kinds above
        }
    }
}

} // namespace kvtax::calc_internal

namespace kvtax {

using namespace calc_internal;

void ResolveNeededForms(const FormRegistry &registry, Calculation &calc) {
    for (NeededForm &q : calc.neededForms) {
        q.resolvedFor = &registry;
        q.formDef = registry.FindForm(q.form);
        q.readForms.assign(q.reads.size(), nullptr);
        q.readKeys.assign(q.reads.size(), std::string());
        for (size_t r = 0; r < q.reads.size(); ++r) {
            const size_t dot = q.reads[r].rfind('.');
            if (q.reads[r] == "province" || dot == std::string::npos)
                continue;
            q.readForms[r] = ResolveDef(registry, q.reads[r].substr(0, dot).c_str());
            q.readKeys[r] = q.reads[r].substr(dot + 1);
        }
    }
}

void RunCopyStage(TaxReturn &ret, const std::vector<CopyRow> &rows, const std::string &stage) {
    for (const CopyRow &row : rows)
        if (stage == row.stage)
            RunRow(ret, row);
}

void RunStep(TaxReturn &ret, const Calculation &calc, const CalcStep &step) {
    switch (step.kind) {
    case CalcStep::Call:
        for (FormInstance *fi : FormsNamed(ret, step.form.c_str()))
            step.call(ret, *fi);
        break;
    case CalcStep::Copy:
        RunCopyStage(ret, calc.copies, step.name);
        break;
    case CalcStep::Host:
        if (step.host)
            step.host(ret);
        else if (step.bind)
            if (std::function<void(TaxReturn &)> run = step.bind(ret))
                run(ret);
        break;
    }
}

void RunPlanOnce(TaxReturn &ret, const Calculation &calc) {
    const BoundPlan &bound = BindNeededForms(ret, calc);
    TakeTypedEdits(bound);
    RunBoundPlan(ret, bound);
    KeepLastValues(bound);
}

int Recalculate(TaxReturn &ret, const Calculation &calc) {
    TakeTypedPartsOfOlderFile(ret, calc);
    const BoundPlan &bound = BindNeededForms(ret, calc);
    TakeTypedEdits(bound);
    int runs = 0;
    // A plan that names no feedback amounts is settled when no registered field changes.
    if (calc.settleByEveryField || calc.feedback.empty()) {
        Snapshot before = Take(ret);
        while (runs < calc.maxRuns) {
            RunBoundPlan(ret, bound);
            ++runs;
            Snapshot after = Take(ret);
            if (after == before)
                break;
            before = std::move(after);
        }
    } else {
        // A run reads the feedback amounts as the run before left them: once a run leaves them as it
        // found them, the next would compute the same again.
        const size_t n = bound.feedbackAmounts.size() + bound.feedbackWholes.size();
        constexpr size_t kOnStack = 64;
        double onStack[kOnStack];
        std::vector<double> onHeap(n > kOnStack ? n : 0);
        double *values = n > kOnStack ? onHeap.data() : onStack;
        TakeFeedback(bound, values);
        while (runs < calc.maxRuns) {
            RunBoundPlan(ret, bound);
            ++runs;
            if (!FeedbackChanged(bound, values))
                break;
        }
    }
    KeepLastValues(bound);
    // The binding the plan ran on still holds unless the return's forms changed meanwhile.
    if (ret.binding.get() == &bound && bound.generation == ret.Generation())
        CollectBoundSummary(ret, calc, bound);
    else
        CollectSummary(ret, calc);
    return runs;
}

} // namespace kvtax
