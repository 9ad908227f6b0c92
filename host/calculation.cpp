// The copy table and the recalculation plan.
#include "calculation.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

namespace kvtax {

namespace {

enum class ValueKind { Number, Text, Date };

struct Value {
    ValueKind kind = ValueKind::Number;
    double d = 0.0;
    CString s;
    COleDateTime dt;
};

struct Endpoint {
    FormInstance *fi = nullptr;
    CField *field = nullptr;
    const MemberDef *member = nullptr;
};

// A copy row names a form, or a slip; "slip:" before the name picks the slip where a form and a
// slip share a name.
const FormDef *ResolveDef(const FormRegistry &reg, const char *name) {
    if (std::strncmp(name, "slip:", 5) == 0)
        return reg.FindSlip(name + 5);
    const FormDef *def = reg.FindForm(name);
    if (!def)
        def = reg.FindSlip(name);
    return def ? def : reg.Find(FormFamily::Interview, name);
}

bool IsMemberName(const char *name) {
    return std::strncmp(name, "m_", 2) == 0;
}

ValueKind KindOfField(const CField &f) {
    switch (f.GetKind()) {
    case FIELDKIND_STRING:
        return ValueKind::Text;
    case FIELDKIND_DATE:
        return ValueKind::Date;
    default:
        return ValueKind::Number;
    }
}

ValueKind KindOf(const Endpoint &e) {
    return e.field ? KindOfField(*e.field) : ValueKind::Number;
}

Endpoint Resolve(FormInstance &fi, const std::string &name, const CopyRow &row) {
    Endpoint e;
    e.fi = &fi;
    if (IsMemberName(name.c_str())) {
        e.member = fi.def->FindMember(name);
        if (!e.member)
            throw HostError(std::string("copy table (stage ") + row.stage + "): " + fi.def->name +
                            " has no settable member '" + name + "'");
    } else {
        e.field = fi.Field(name);
        if (!e.field)
            throw HostError(std::string("copy table (stage ") + row.stage + "): " + fi.def->name +
                            " has no field '" + name + "'");
    }
    return e;
}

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
        if (f->m_nMaxLength <= 0 || v.s.GetLength() <= f->m_nMaxLength)
            f->m_strValue = v.s;
        break;
    }
    case FIELDKIND_DATE:
        static_cast<CDateField *>(e.field)->m_dtValue = v.dt;
        break;
    }
}

bool SplitPattern(const char *pattern, std::string &prefix, std::string &suffix) {
    const char *star = std::strchr(pattern, '*');
    if (!star)
        return false;
    prefix.assign(pattern, star);
    suffix.assign(star + 1);
    return true;
}

// Copies every field of `src` whose key matches the source pattern into the target field the
// star's part completes.
void RunWildcardRow(FormInstance &src, FormInstance &dst, const CopyRow &row) {
    std::string fp, fs, tp, ts;
    SplitPattern(row.from, fp, fs);
    SplitPattern(row.to, tp, ts);
    for (CField *f : src.form->GetFields()) {
        const std::string &key = f->m_strName.str();
        if (key.size() < fp.size() + fs.size() || key.compare(0, fp.size(), fp) != 0 ||
            key.compare(key.size() - fs.size(), fs.size(), fs) != 0)
            continue;
        std::string middle = key.substr(fp.size(), key.size() - fp.size() - fs.size());
        CField *t = dst.Field(tp + middle + ts);
        if (!t || KindOfField(*t) != KindOfField(*f))
            continue;
        Endpoint s{&src, f, nullptr}, d{&dst, t, nullptr};
        Write(d, Read(s), row.op);
    }
}

void RunRow(TaxReturn &ret, const CopyRow &row) {
    const FormRegistry &reg = ret.Registry();
    const FormDef *fromDef = ResolveDef(reg, row.fromForm);
    const FormDef *toDef = ResolveDef(reg, row.toForm);
    if (!fromDef || !toDef)
        return; // the form is not built: its amounts come from the description
    std::vector<FormInstance *> sources = ret.FindAll(fromDef->name, fromDef->family);
    std::vector<FormInstance *> targets = ret.FindAll(toDef->name, toDef->family);
    if (sources.empty() || targets.empty())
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

} // namespace

void RunCopyStage(TaxReturn &ret, const std::vector<CopyRow> &rows, const std::string &stage) {
    for (const CopyRow &row : rows)
        if (stage == row.stage)
            RunRow(ret, row);
}

void RunStep(TaxReturn &ret, const Calculation &calc, const CalcStep &step) {
    switch (step.kind) {
    case CalcStep::Call:
        if (const FormDef *def = ResolveDef(ret.Registry(), step.form.c_str()))
            for (FormInstance *fi : ret.FindAll(def->name, def->family))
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

namespace {

// ---- The plan bound to one return ------------------------------------------------------------
// Every copy row resolved once into direct copies between the return's field objects and members,
// and every call into the form objects it runs on, so that a run builds no key and looks nothing
// up by name.

struct BoundEnd {
    BoundEnd() = default;
    BoundEnd(FormInstance *f, CField *fld, const MemberDef *m)
        : fi(f), field(fld), member(m), fieldKind(fld ? fld->GetKind() : FIELDKIND_FLOAT) {}
    FormInstance *fi = nullptr;
    CField *field = nullptr;
    const MemberDef *member = nullptr;
    int fieldKind = FIELDKIND_FLOAT; // the field's kind, asked once
};

// One copy of a bound plan. Numbers add up every source: the first here, the others (the further
// copies of a repeating source form) in the plan's shared list of further sources; texts and dates
// take the first.
struct BoundCopy {
    ValueKind kind = ValueKind::Number;
    CopyRow::Op op = CopyRow::Set;
    BoundEnd target;
    BoundEnd source;
    uint32_t more = 0;      // position of the further sources in BoundPlan::moreSources
    uint32_t moreCount = 0; // how many there are
};

struct BoundPlan : TaxReturn::Binding {
    std::vector<std::vector<BoundCopy>> copies;          // per plan step (Copy steps)
    std::vector<std::vector<FormInstance *>> targets;    // per plan step (Call steps)
    std::vector<std::function<void(TaxReturn &)>> hosts; // per plan step (bound Host steps)
    std::vector<BoundCopy> summary;
    std::vector<BoundEnd> moreSources;
    std::vector<const CField *> feedback;
    size_t rows = 0; // the copy and summary rows bound
};

// The return's copies of each form, by definition: the forms are held in the registry's order, so
// the copies of one form lie together.
class FormsByDef {
public:
    explicit FormsByDef(TaxReturn &ret) {
        auto &forms = ret.Forms();
        for (size_t i = 0; i < forms.size();) {
            size_t j = i + 1;
            while (j < forms.size() && forms[j]->def == forms[i]->def)
                ++j;
            // A form whose copies do not lie together (never the case) keeps its first run.
            m_ranges.emplace(forms[i]->def, std::make_pair(i, j));
            i = j;
        }
        m_forms = &forms;
    }
    // Copies [first, last) of the form in ret.Forms(); first == last when the return has none.
    std::pair<size_t, size_t> Range(const FormDef *def) const {
        auto it = m_ranges.find(def);
        return it == m_ranges.end() ? std::make_pair(size_t(0), size_t(0)) : it->second;
    }
    FormInstance &At(size_t i) const { return *(*m_forms)[i]; }

private:
    std::unordered_map<const FormDef *, std::pair<size_t, size_t>> m_ranges;
    const std::vector<std::unique_ptr<FormInstance>> *m_forms = nullptr;
};

BoundEnd BindEnd(FormInstance &fi, const std::string &name, const CopyRow &row) {
    Endpoint e = Resolve(fi, name, row);
    return {e.fi, e.field, e.member};
}

double ReadNumber(const BoundEnd &e) {
    if (e.member)
        return e.member->get(*e.fi->form, 0);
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

void RunBound(const BoundCopy &c, const std::vector<BoundEnd> &more) {
    switch (c.kind) {
    case ValueKind::Number: {
        double v = ReadNumber(c.source);
        for (uint32_t i = 0; i < c.moreCount; ++i)
            v += ReadNumber(more[c.more + i]);
        WriteNumber(c.target, v, c.op);
        break;
    }
    case ValueKind::Text: {
        // A text longer than the target's maximum is not the same line: the target keeps its
        // value rather than hold more than its form allows.
        const CString &from = static_cast<const CStringField *>(c.source.field)->m_strValue;
        auto *to = static_cast<CStringField *>(c.target.field);
        if (to->m_nMaxLength <= 0 || from.GetLength() <= to->m_nMaxLength)
            to->m_strValue = from;
        break;
    }
    case ValueKind::Date:
        static_cast<CDateField *>(c.target.field)->m_dtValue =
            static_cast<const CDateField *>(c.source.field)->m_dtValue;
        break;
    }
}

void BindRow(TaxReturn &ret, const CopyRow &row, std::vector<BoundCopy> &out, std::vector<BoundEnd> &more) {
    const FormRegistry &reg = ret.Registry();
    const FormDef *fromDef = ResolveDef(reg, row.fromForm);
    const FormDef *toDef = ResolveDef(reg, row.toForm);
    if (!fromDef || !toDef)
        return; // the form is not built: its amounts come from the description
    std::vector<FormInstance *> sources = ret.FindAll(fromDef->name, fromDef->family);
    std::vector<FormInstance *> targets = ret.FindAll(toDef->name, toDef->family);
    if (sources.empty() || targets.empty())
        return;
    if (std::strchr(row.from, '*')) {
        std::string fp, fs, tp, ts;
        SplitPattern(row.from, fp, fs);
        SplitPattern(row.to, tp, ts);
        for (FormInstance *dst : targets)
            for (CField *f : sources.front()->form->GetFields()) {
                const std::string &key = f->m_strName.str();
                if (key.size() < fp.size() + fs.size() || key.compare(0, fp.size(), fp) != 0 ||
                    key.compare(key.size() - fs.size(), fs.size(), fs) != 0)
                    continue;
                CField *t = dst->Field(tp + key.substr(fp.size(), key.size() - fp.size() - fs.size()) + ts);
                if (!t || KindOfField(*t) != KindOfField(*f))
                    continue;
                BoundCopy c;
                c.kind = KindOfField(*f);
                c.op = row.op;
                c.target = {dst, t, nullptr};
                c.source = {sources.front(), f, nullptr};
                out.push_back(c);
            }
        return;
    }
    for (FormInstance *dst : targets) {
        BoundCopy c;
        c.target = BindEnd(*dst, row.to, row);
        c.op = row.op;
        c.source = BindEnd(*sources.front(), row.from, row);
        c.kind = c.source.field ? KindOfField(*c.source.field) : ValueKind::Number;
        if (c.kind == ValueKind::Number && sources.size() > 1) {
            c.more = static_cast<uint32_t>(more.size());
            c.moreCount = static_cast<uint32_t>(sources.size() - 1);
            for (size_t i = 1; i < sources.size(); ++i)
                more.push_back(BindEnd(*sources[i], row.from, row));
        }
        out.push_back(c);
    }
}

BoundEnd CompiledEnd(FormInstance &fi, int field, const MemberDef *member) {
    return {&fi, member ? nullptr : fi.form->GetFields()[field], member};
}

// A row resolved once for the registry: only the return's objects are looked up.
void BindCompiledRow(const FormsByDef &forms, const CopyRow &row, const CompiledRow &c,
                     std::vector<BoundCopy> &out, std::vector<BoundEnd> &more) {
    if (!c.from || !c.to)
        return;
    const auto [sFirst, sLast] = forms.Range(c.from);
    const auto [tFirst, tLast] = forms.Range(c.to);
    if (sFirst == sLast || tFirst == tLast)
        return;
    FormInstance &first = forms.At(sFirst);
    if (c.pattern) {
        const auto &from = first.form->GetFields();
        for (size_t d = tFirst; d < tLast; ++d) {
            FormInstance &dst = forms.At(d);
            const auto &to = dst.form->GetFields();
            for (auto [s, t] : c.pairs) {
                BoundCopy b;
                b.kind = KindOfField(*from[s]);
                b.op = row.op;
                b.target = {&dst, to[t], nullptr};
                b.source = {&first, from[s], nullptr};
                out.push_back(b);
            }
        }
        return;
    }
    for (size_t d = tFirst; d < tLast; ++d) {
        BoundCopy b;
        b.target = CompiledEnd(forms.At(d), c.toField, c.toMember);
        b.op = row.op;
        b.source = CompiledEnd(first, c.fromField, c.fromMember);
        b.kind = b.source.field ? KindOfField(*b.source.field) : ValueKind::Number;
        if (b.kind == ValueKind::Number && sLast - sFirst > 1) {
            b.more = static_cast<uint32_t>(more.size());
            b.moreCount = static_cast<uint32_t>(sLast - sFirst - 1);
            for (size_t i = sFirst + 1; i < sLast; ++i)
                more.push_back(CompiledEnd(forms.At(i), c.fromField, c.fromMember));
        }
        out.push_back(b);
    }
}

void BindRows(TaxReturn &ret, const FormsByDef &forms, const std::vector<CopyRow> &rows,
              const std::vector<CompiledRow> &compiled, const std::string *stage, std::vector<BoundCopy> &out,
              std::vector<BoundEnd> &more) {
    const bool useCompiled = compiled.size() == rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (stage && *stage != rows[i].stage)
            continue;
        if (useCompiled)
            BindCompiledRow(forms, rows[i], compiled[i], out, more);
        else
            BindRow(ret, rows[i], out, more);
    }
}

const BoundPlan &Bind(TaxReturn &ret, const Calculation &calc) {
    if (ret.binding && ret.binding->calculation == &calc && ret.binding->generation == ret.Generation()) {
        const auto &bound = static_cast<const BoundPlan &>(*ret.binding);
        // A plan changed since (a test's) keeps no stale binding.
        if (bound.copies.size() == calc.plan.size() &&
            bound.rows == calc.copies.size() + calc.summaryCopies.size())
            return bound;
    }
    auto plan = std::make_unique<BoundPlan>();
    plan->calculation = &calc;
    plan->generation = ret.Generation();
    plan->rows = calc.copies.size() + calc.summaryCopies.size();
    plan->copies.resize(calc.plan.size());
    plan->targets.resize(calc.plan.size());
    plan->hosts.resize(calc.plan.size());
    const FormsByDef forms(ret);
    const bool compiledRows = calc.compiledCopies.size() == calc.copies.size();
    const bool compiledPlan = compiledRows && calc.compiledPlan.size() == calc.plan.size();
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        const CompiledStep *compiled =
            compiledPlan && calc.compiledPlan[i].name == step.name && calc.compiledPlan[i].form == step.form
                ? &calc.compiledPlan[i]
                : nullptr;
        if (step.kind == CalcStep::Copy) {
            if (compiled)
                for (uint32_t r : compiled->rows)
                    BindCompiledRow(forms, calc.copies[r], calc.compiledCopies[r], plan->copies[i],
                                    plan->moreSources);
            else
                BindRows(ret, forms, calc.copies, calc.compiledCopies, &step.name, plan->copies[i],
                         plan->moreSources);
        } else if (step.kind == CalcStep::Call) {
            if (const FormDef *def =
                    compiled ? compiled->def : ResolveDef(ret.Registry(), step.form.c_str())) {
                const auto [first, last] = forms.Range(def);
                plan->targets[i].reserve(last - first);
                for (size_t f = first; f < last; ++f)
                    plan->targets[i].push_back(&forms.At(f));
            }
        } else if (step.kind == CalcStep::Host && !step.host && step.bind) {
            plan->hosts[i] = step.bind(ret);
        }
    }
    if (calc.compiledSummary.size() == calc.summaryCopies.size()) {
        size_t pairs = 0;
        for (const CompiledRow &c : calc.compiledSummary)
            pairs += c.pattern ? c.pairs.size() : 1;
        plan->summary.reserve(pairs);
    }
    BindRows(ret, forms, calc.summaryCopies, calc.compiledSummary, nullptr, plan->summary, plan->moreSources);
    const bool compiledFeedback = calc.compiledFeedback.size() == calc.feedback.size();
    for (size_t i = 0; i < calc.feedback.size(); ++i) {
        const FieldRef &f = calc.feedback[i];
        const CompiledFeedback *c = compiledFeedback && calc.compiledFeedback[i].form == f.form &&
                                            calc.compiledFeedback[i].key == f.key
                                        ? &calc.compiledFeedback[i]
                                        : nullptr;
        if (c) {
            // Resolved once: only the return's copies of the form are looked up.
            if (!c->def || c->field < 0)
                continue;
            const auto [first, last] = forms.Range(c->def);
            for (size_t k = first; k < last; ++k) {
                const auto &fields = forms.At(k).form->GetFields();
                if (static_cast<size_t>(c->field) < fields.size())
                    plan->feedback.push_back(fields[c->field]);
            }
            continue;
        }
        if (const FormDef *def = ResolveDef(ret.Registry(), f.form.c_str()))
            for (FormInstance *fi : ret.FindAll(def->name, def->family))
                if (const CField *field = fi->Field(f.key))
                    plan->feedback.push_back(field);
    }
    ret.binding = std::move(plan);
    return static_cast<const BoundPlan &>(*ret.binding);
}

void RunBoundPlan(TaxReturn &ret, const Calculation &calc, const BoundPlan &bound) {
    for (auto &fi : ret.Forms())
        if (!fi->userMembers.empty())
            ApplyUserMembers(*fi);
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        switch (step.kind) {
        case CalcStep::Call:
            for (FormInstance *fi : bound.targets[i])
                step.call(ret, *fi);
            break;
        case CalcStep::Copy:
            for (const BoundCopy &c : bound.copies[i])
                RunBound(c, bound.moreSources);
            break;
        case CalcStep::Host:
            if (step.host)
                step.host(ret);
            else if (bound.hosts[i])
                bound.hosts[i](ret);
            break;
        }
    }
}

// The values of the amounts that feed back from a later phase to an earlier one.
void TakeFeedback(const BoundPlan &bound, std::vector<double> &out) {
    out.clear();
    for (const CField *f : bound.feedback)
        out.push_back(f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT
                          ? static_cast<const CFloatField *>(f)->m_dValue
                          : static_cast<double>(static_cast<const CIntField *>(f)->m_nValue));
}

} // namespace

void RunPlanOnce(TaxReturn &ret, const Calculation &calc) {
    RunBoundPlan(ret, calc, Bind(ret, calc));
}

int Recalculate(TaxReturn &ret, const Calculation &calc) {
    const BoundPlan &bound = Bind(ret, calc);
    int runs = 0;
    // A plan that names no feedback amounts is settled when no registered field changes.
    if (calc.settleByEveryField || calc.feedback.empty()) {
        Snapshot before = Take(ret);
        while (runs < calc.maxRuns) {
            RunBoundPlan(ret, calc, bound);
            ++runs;
            Snapshot after = Take(ret);
            if (after == before)
                break;
            before = std::move(after);
        }
    } else {
        // A run reads the feedback amounts as the run before left them: once a run leaves them as it
        // found them, the next would compute the same again.
        std::vector<double> before, after;
        TakeFeedback(bound, before);
        while (runs < calc.maxRuns) {
            RunBoundPlan(ret, calc, bound);
            ++runs;
            TakeFeedback(bound, after);
            if (after == before)
                break;
            std::swap(before, after);
        }
    }
    CollectSummary(ret, calc);
    return runs;
}

void CollectSummary(TaxReturn &ret, const Calculation &calc) {
    const BoundPlan &bound = Bind(ret, calc);
    for (const BoundCopy &c : bound.summary)
        RunBound(c, bound.moreSources);
    for (const auto &fn : calc.afterSummary)
        fn(ret);
}

std::vector<ExpandedCopy> ExpandCopyRows(const FormRegistry &registry, const std::vector<CopyRow> &rows) {
    std::vector<ExpandedCopy> out;
    TaxReturn probe(registry);
    std::map<const FormDef *, FormInstance *> made;
    auto instance = [&](const FormDef *def) {
        auto it = made.find(def);
        if (it == made.end())
            it = made.emplace(def, &probe.Add(*def)).first;
        return it->second;
    };
    for (const CopyRow &row : rows) {
        const FormDef *fs = ResolveDef(registry, row.fromForm);
        const FormDef *ts = ResolveDef(registry, row.toForm);
        if (!fs || !ts)
            continue;
        if (!std::strchr(row.from, '*')) {
            out.push_back({&row, {fs->name, row.from}, {ts->name, row.to}});
            continue;
        }
        std::string fp, fsuf, tp, tsuf;
        SplitPattern(row.from, fp, fsuf);
        SplitPattern(row.to, tp, tsuf);
        FormInstance *src = instance(fs);
        FormInstance *dst = instance(ts);
        for (CField *f : src->form->GetFields()) {
            const std::string &key = f->m_strName.str();
            if (key.size() < fp.size() + fsuf.size() || key.compare(0, fp.size(), fp) != 0 ||
                key.compare(key.size() - fsuf.size(), fsuf.size(), fsuf) != 0)
                continue;
            std::string target = tp + key.substr(fp.size(), key.size() - fp.size() - fsuf.size()) + tsuf;
            CField *t = dst->Field(target);
            if (!t || KindOfField(*t) != KindOfField(*f))
                continue;
            out.push_back({&row, {fs->name, key}, {ts->name, target}});
        }
    }
    return out;
}

namespace {
CompiledRow CompileRow(const FormRegistry &registry, const CopyRow &row) {
    CompiledRow c;
    c.from = ResolveDef(registry, row.fromForm);
    c.to = ResolveDef(registry, row.toForm);
    if (!c.from || !c.to)
        return c;
    const std::string where = std::string("copy table (stage ") + row.stage + "): ";
    auto resolve = [&](const FormDef *def, const char *name, int &field, const MemberDef *&member) {
        if (IsMemberName(name)) {
            member = def->FindMember(name);
            if (!member)
                throw HostError(where + def->name + " has no settable member '" + name + "'");
        } else {
            field = def->FieldIndex(name);
            if (field < 0)
                throw HostError(where + def->name + " has no field '" + name + "'");
        }
    };
    if (!std::strchr(row.from, '*')) {
        resolve(c.from, row.from, c.fromField, c.fromMember);
        resolve(c.to, row.to, c.toField, c.toMember);
        return c;
    }
    c.pattern = true;
    std::string fp, fs, tp, ts;
    SplitPattern(row.from, fp, fs);
    SplitPattern(row.to, tp, ts);
    std::unique_ptr<CTaxData_Form> src = c.from->create(), dst = c.to->create();
    const auto &from = src->GetFields();
    const auto &to = dst->GetFields();
    for (size_t i = 0; i < from.size(); ++i) {
        const std::string &key = from[i]->m_strName.str();
        if (key.size() < fp.size() + fs.size() || key.compare(0, fp.size(), fp) != 0 ||
            key.compare(key.size() - fs.size(), fs.size(), fs) != 0)
            continue;
        const int t = c.to->FieldIndex(tp + key.substr(fp.size(), key.size() - fp.size() - fs.size()) + ts);
        if (t < 0 || KindOfField(*to[t]) != KindOfField(*from[i]))
            continue;
        c.pairs.emplace_back(static_cast<int>(i), t);
    }
    return c;
}
} // namespace

void CompileCopyRows(const FormRegistry &registry, Calculation &calc) {
    calc.compiledCopies.clear();
    for (const CopyRow &row : calc.copies)
        calc.compiledCopies.push_back(CompileRow(registry, row));
    calc.compiledSummary.clear();
    for (const CopyRow &row : calc.summaryCopies)
        calc.compiledSummary.push_back(CompileRow(registry, row));
    calc.compiledPlan.clear();
    for (const CalcStep &step : calc.plan) {
        CompiledStep c;
        c.name = step.name;
        c.form = step.form;
        if (step.kind == CalcStep::Copy) {
            for (size_t i = 0; i < calc.copies.size(); ++i)
                if (step.name == calc.copies[i].stage)
                    c.rows.push_back(static_cast<uint32_t>(i));
        } else if (step.kind == CalcStep::Call) {
            c.def = ResolveDef(registry, step.form.c_str());
        }
        calc.compiledPlan.push_back(std::move(c));
    }
    calc.compiledFeedback.clear();
    for (const FieldRef &f : calc.feedback) {
        CompiledFeedback c;
        c.form = f.form;
        c.key = f.key;
        c.def = ResolveDef(registry, f.form.c_str());
        // Without the registry's index of the class's fields, each return looks the field up.
        if (c.def && !c.def->fieldIndex.empty()) {
            c.field = c.def->FieldIndex(f.key);
        } else if (c.def) {
            c.form.clear(); // never matches the feedback's form: resolved by name
            c.def = nullptr;
        }
        calc.compiledFeedback.push_back(std::move(c));
    }
}

void CheckCopyTable(const FormRegistry &registry, const Calculation &calc) {
    std::set<std::string> stages;
    for (const CalcStep &s : calc.plan)
        if (s.kind == CalcStep::Copy)
            stages.insert(s.name);
    stages.insert("summary");
    std::vector<CopyRow> rows = calc.copies;
    rows.insert(rows.end(), calc.summaryCopies.begin(), calc.summaryCopies.end());
    for (const CopyRow &row : rows) {
        std::string what = std::string("copy table row ") + row.fromForm + " " + row.from + " -> " +
                           row.toForm + " " + row.to;
        if (!stages.count(row.stage))
            throw HostError(what + ": stage '" + row.stage + "' is not in the plan");
        const FormDef *fs = ResolveDef(registry, row.fromForm);
        const FormDef *ts = ResolveDef(registry, row.toForm);
        if (!fs || !ts)
            throw HostError(what + ": the form is not registered");
        bool wf = std::strchr(row.from, '*') != nullptr, wt = std::strchr(row.to, '*') != nullptr;
        if (wf != wt)
            throw HostError(what + ": a pattern must be copied into a pattern");
        if (wf) {
            if (row.op != CopyRow::Set)
                throw HostError(what + ": a pattern row can only set");
            continue;
        }
        TaxReturn probe(registry);
        FormInstance &src = probe.Add(*fs);
        FormInstance &dst = fs == ts ? src : probe.Add(*ts);
        Endpoint s = Resolve(src, row.from, row), d = Resolve(dst, row.to, row);
        if (KindOf(s) != KindOf(d))
            throw HostError(what + ": the kinds differ");
        if (row.op == CopyRow::Add && KindOf(d) != ValueKind::Number)
            throw HostError(what + ": only amounts add");
    }
}

} // namespace kvtax
