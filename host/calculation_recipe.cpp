// The recipe of a set of forms: the compiled plan (or the rows by name) resolved into the positions
// of a return's forms and fields, shared by the returns that hold the same forms.
#include "calculation_internal.h"

#include <cstring>
#include <map>
#include <mutex>

namespace kvtax::calc_internal {

namespace {

// A calculation keeps at most this many recipes, so that a host that calculates many returns of
// unlike sets of forms holds bounded memory: a recipe is a few kilobytes, and a filer's returns come
// in far fewer sets of forms than this. The returns of further sets make their own each time.
constexpr size_t kMaxRecipes = 256;

// The return's copies of each form, by the form's position in the registry: the forms are held in
// the registry's order, so the copies of one form lie together.
class FormsByDef {
public:
    explicit FormsByDef(TaxReturn &ret) : m_forms(&ret.Forms()) {
        m_ranges.assign(ret.Registry().Defs().size(), {0, 0});
        const auto &forms = *m_forms;
        for (size_t i = 0; i < forms.size();) {
            size_t j = i + 1;
            while (j < forms.size() && forms[j]->def == forms[i]->def)
                ++j;
            const size_t at = static_cast<size_t>(forms[i]->registryIndex);
            // A form whose copies do not lie together (never the case) keeps its first run.
            if (at < m_ranges.size() && m_ranges[at].first == m_ranges[at].second)
                m_ranges[at] = {static_cast<uint32_t>(i), static_cast<uint32_t>(j)};
            i = j;
        }
    }
    // Copies [first, last) of the form in ret.Forms(); first == last when the return has none.
    std::pair<uint32_t, uint32_t> Range(int defIndex) const {
        return defIndex >= 0 && static_cast<size_t>(defIndex) < m_ranges.size() ? m_ranges[defIndex]
                                                                                : std::make_pair(0u, 0u);
    }
    bool Holds(int defIndex) const {
        const auto [first, last] = Range(defIndex);
        return first != last;
    }
    FormInstance &At(size_t i) const { return *(*m_forms)[i]; }

private:
    std::vector<std::pair<uint32_t, uint32_t>> m_ranges;
    const std::vector<std::unique_ptr<FormInstance>> *m_forms;
};

// Adds copies and pattern copies to a list of ops of a recipe, one op for each run of the same kind.
class OpList {
public:
    OpList(std::vector<BoundOp> &ops, Recipe &recipe, uint32_t step)
        : m_ops(ops), m_recipe(recipe), m_step(step) {}
    void Copy(const RecipeCopy &c) {
        m_recipe.copies.push_back(c);
        Extend(BoundOp::Copy, m_recipe.copies.size());
    }
    void Pattern(const RecipePattern &p) {
        m_recipe.patterns.push_back(p);
        Extend(BoundOp::Pattern, m_recipe.patterns.size());
    }
    std::vector<RecipeEnd> &More() { return m_recipe.moreSources; }

private:
    void Extend(BoundOp::Kind kind, size_t end) {
        if (m_ops.empty() || m_ops.back().kind != kind || m_ops.back().step != m_step ||
            m_ops.back().end != end - 1)
            m_ops.push_back({kind, m_step, static_cast<uint32_t>(end - 1), static_cast<uint32_t>(end - 1)});
        m_ops.back().end = static_cast<uint32_t>(end);
    }
    std::vector<BoundOp> &m_ops;
    Recipe &m_recipe;
    uint32_t m_step;
};

// ---- Rows resolved by name (a calculation that was not compiled) ----

uint32_t PositionOf(const TaxReturn &ret, const FormInstance *fi) {
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i)
        if (forms[i].get() == fi)
            return static_cast<uint32_t>(i);
    throw HostError("a form of the copy table is not in the return");
}

// One of the form's fields as the end of a copy: a field a pattern pairs too, whatever its key (a
// field's key may begin as a member's name does).
RecipeEnd FieldEnd(const TaxReturn &ret, const FormInstance &fi, const CField &field) {
    RecipeEnd r;
    r.form = PositionOf(ret, &fi);
    r.field = static_cast<int>(FieldAt(fi, &field));
    r.fieldKind = field.GetKind();
    return r;
}

RecipeEnd EndByName(const TaxReturn &ret, FormInstance &fi, const std::string &name, const CopyRow &row) {
    Endpoint e = Resolve(fi, name, row);
    if (e.field)
        return FieldEnd(ret, fi, *e.field);
    RecipeEnd r;
    r.form = PositionOf(ret, &fi);
    r.member = e.member;
    return r;
}

// Adds a copy of a row that is not a pattern into `target`, from source(0); a number adds up
// source(1) to source(sources - 1) as well.
template <class Source>
void AddRowCopy(OpList &out, CopyRow::Op op, const RecipeEnd &target, size_t sources, Source &&source) {
    RecipeCopy c;
    c.target = target;
    c.op = op;
    c.source = source(0);
    c.kind = c.source.member ? ValueKind::Number : KindOfFieldKind(c.source.fieldKind);
    if (c.kind == ValueKind::Number && sources > 1) {
        std::vector<RecipeEnd> &more = out.More();
        c.more = static_cast<uint32_t>(more.size());
        c.moreCount = static_cast<uint32_t>(sources - 1);
        for (size_t i = 1; i < sources; ++i)
            more.push_back(source(i));
    }
    out.Copy(c);
}

// The op a row of the plan runs with: one that sets a fed line adds into it (the line starts each run
// from its typed part, and every row into it adds its amount).
CopyRow::Op PlanOp(const CopyRow &row, const FormDef *to, const FedLineSet *fed) {
    if (row.op == CopyRow::Add || !fed || !to || std::strchr(row.to, '*'))
        return row.op;
    return fed->count({to->name, row.to}) ? CopyRow::Add : row.op;
}

void BindRowByName(TaxReturn &ret, const CopyRow &row, OpList &out, const FedLineSet *fed) {
    std::vector<FormInstance *> sources, targets;
    if (!RowForms(ret, row, sources, targets))
        return;
    if (std::strchr(row.from, '*')) {
        const PatternKeys keys(row);
        // A pattern pairs fields: a key that starts as a member's does ("m_") still names a field.
        for (FormInstance *dst : targets)
            ForEachPatternPair(keys, *sources.front(), *dst,
                               [&](CField &f, CField &t, const std::string &, const std::string &) {
                                   RecipeCopy c;
                                   c.kind = KindOfField(f);
                                   c.op = row.op;
                                   c.target = FieldEnd(ret, *dst, t);
                                   c.source = FieldEnd(ret, *sources.front(), f);
                                   out.Copy(c);
                               });
        return;
    }
    for (FormInstance *dst : targets)
        AddRowCopy(out, PlanOp(row, dst->def, fed), EndByName(ret, *dst, row.to, row), sources.size(),
                   [&](size_t i) { return EndByName(ret, *sources[i], row.from, row); });
}

// ---- Rows resolved once for the registry: only the return's forms are looked up ----

RecipeEnd CompiledEnd(uint32_t form, int field, int kind, const MemberDef *member) {
    RecipeEnd e;
    e.form = form;
    e.member = member;
    if (!member) {
        e.field = field;
        e.fieldKind = kind;
    }
    return e;
}

void BindCompiledRow(const FormsByDef &forms, const CopyRow &row, const CompiledRow &c, OpList &out,
                     const FedLineSet *fed) {
    if (!c.from || !c.to)
        return;
    const auto [sFirst, sLast] = forms.Range(c.fromIndex);
    const auto [tFirst, tLast] = forms.Range(c.toIndex);
    if (sFirst == sLast || tFirst == tLast)
        return;
    if (c.pattern) {
        if (!c.pairs.empty())
            for (uint32_t d = tFirst; d < tLast; ++d)
                out.Pattern({&c, sFirst, d});
        return;
    }
    // A copy for the lambda: a structured binding cannot be captured by every compiler the project
    // builds with.
    const uint32_t firstSource = sFirst;
    const CopyRow::Op op = PlanOp(row, c.to, fed);
    for (uint32_t d = tFirst; d < tLast; ++d)
        AddRowCopy(out, op, CompiledEnd(d, c.toField, c.toKind, c.toMember), sLast - sFirst, [&](size_t i) {
            return CompiledEnd(firstSource + static_cast<uint32_t>(i), c.fromField, c.fromKind, c.fromMember);
        });
}

void AddFeedbackField(const TaxReturn &ret, uint32_t form, int field, Recipe &recipe) {
    const auto &fields = ret.Forms()[form]->form->GetFields();
    if (field < 0 || static_cast<size_t>(field) >= fields.size())
        return;
    const int kind = fields[field]->GetKind();
    recipe.feedback.push_back({form, field, kind == FIELDKIND_FLOAT || kind == FIELDKIND_PERCENT});
}

void FeedbackRecipe(TaxReturn &ret, const Calculation &calc, const FormsByDef &forms,
                    const CompiledPlan *compiled, Recipe &recipe) {
    for (size_t i = 0; i < calc.feedback.size(); ++i) {
        const FeedbackRef &f = calc.feedback[i];
        if (compiled) {
            const CompiledFeedback &c = compiled->feedback[i];
            const auto [first, last] = forms.Range(c.defIndex);
            if (first == last)
                continue;
            if (!c.through.empty() &&
                std::none_of(c.through.begin(), c.through.end(), [&](int d) { return forms.Holds(d); }))
                continue;
            const int field = c.def->FieldIndex(f.key);
            if (field < 0)
                continue;
            for (uint32_t k = first; k < last; ++k)
                AddFeedbackField(ret, k, field, recipe);
            continue;
        }
        if (!f.through.empty() &&
            std::none_of(f.through.begin(), f.through.end(),
                         [&](const std::string &name) { return !FormsNamed(ret, name.c_str()).empty(); }))
            continue;
        for (FormInstance *fi : FormsNamed(ret, f.form.c_str()))
            if (const CField *field = fi->Field(f.key))
                AddFeedbackField(ret, PositionOf(ret, fi), static_cast<int>(FieldAt(*fi, field)), recipe);
    }
}

bool IsAmountEnd(const RecipeEnd &e) {
    return !e.member && (e.fieldKind == FIELDKIND_FLOAT || e.fieldKind == FIELDKIND_PERCENT);
}

// The pieces of work a binding makes of the ops: one for each target of a call, each copy and each
// pattern copy, and one for each derivation.
std::vector<Recipe::Item> ItemsOf(const Recipe &recipe, const std::vector<BoundOp> &ops) {
    std::vector<Recipe::Item> items;
    for (const BoundOp &op : ops) {
        if (op.kind == BoundOp::HostCall || op.kind == BoundOp::HostWork) {
            items.push_back({op.kind, op.step, op.begin});
            continue;
        }
        for (uint32_t i = op.begin; i < op.end; ++i)
            items.push_back({op.kind, op.step, op.kind == BoundOp::Call ? recipe.targets[i] : i});
    }
    return items;
}

// The place of the value of an amount field of one of the return's forms in its form object; false
// when it does not lie within it.
bool AmountPlace(const TaxReturn &ret, const RecipeEnd &e, uint32_t &place) {
    const CTaxData_Form &form = *ret.Forms()[e.form]->form;
    return ValuePlace(form, &static_cast<const CFloatField *>(form.GetFields()[e.field])->m_dValue, place);
}

// The place of an end of a copy in its form object, as a binding makes the end concrete (the field, or
// the member's element 0 where its get and set reach it in place); false when it does not lie
// within the object.
bool EndPlace(const TaxReturn &ret, const RecipeEnd &e, Recipe::Template::CopyEnd &place) {
    const FormInstance &fi = *ret.Forms()[e.form];
    const CTaxData_Form &form = *fi.form;
    if (!e.member)
        return place.placed = ValuePlace(form, form.GetFields()[e.field], place.place);
    const void *at = MemberPlace(fi, *e.member);
    if (!at)
        return true; // through its get and set
    return place.placed = ValuePlace(form, at, place.place);
}

// The recipe's template of a list of pieces of work, made on the return the recipe is made for
// (see Recipe::Template); `otherCopies` numbers the copies that are not plain.
void MakeTemplate(const TaxReturn &ret, const Calculation &calc, const Recipe &recipe,
                  const std::vector<Recipe::Item> &items, size_t &otherCopies, Recipe::Template &t) {
    const auto &forms = ret.Forms();
    const CalcStep *steps = calc.plan.data();
    for (size_t i = 0; i < items.size(); ++i) {
        const Recipe::Item &r = items[i];
        const auto at = static_cast<uint32_t>(t.items.size());
        BoundItem item{};
        switch (r.kind) {
        case BoundOp::Call:
            if (const uint32_t typed = recipe.typedOperationOf[r.step]; typed != kNoTypedOperation) {
                // A form object of another class than the operation's makes no call, as the step's call
                // makes none; the cast finds the same place in every object of the form's class.
                FormInstance &fi = *forms[r.index];
                if (void *cast = steps[r.step].typed.cast(fi)) {
                    item.kind = BoundItem::TypedCall;
                    item.operation = recipe.typedOperations[typed].bytes;
                    item.run = steps[r.step].typed.run;
                    t.typedCalls.push_back(
                        {at, r.index, static_cast<char *>(cast) - reinterpret_cast<char *>(fi.form.get())});
                } else {
                    item.kind = BoundItem::Nothing;
                }
                break;
            }
            item.kind = BoundItem::Call;
            item.call = &steps[r.step].call;
            t.calls.push_back({at, r.index});
            break;
        case BoundOp::Copy: {
            const RecipeCopy &c = recipe.copies[r.index];
            if (!c.plain) {
                item.kind = BoundItem::Copy;
                item.copy = static_cast<uint32_t>(otherCopies++);
                Recipe::Template::Copy placed{at, r.index, item.copy, {}, {}};
                if (EndPlace(ret, c.target, placed.target) && EndPlace(ret, c.source, placed.source))
                    t.copies.push_back(placed);
                else
                    t.others.push_back({at, static_cast<uint32_t>(i)});
                break;
            }
            item.kind = c.op == CopyRow::Add ? BoundItem::AddAmount : BoundItem::SetAmount;
            if (c.byPlace)
                t.amounts.push_back({at, c.target.form, c.targetPlace, c.source.form, c.sourcePlace});
            else
                t.others.push_back({at, static_cast<uint32_t>(i)});
            break;
        }
        case BoundOp::Pattern: {
            const RecipePattern &p = recipe.patterns[r.index];
            item.row = p.row;
            if (ByPlace(*p.row, *forms[p.source], *forms[p.target])) {
                item.kind = BoundItem::PatternByPlace;
                t.byPlace.push_back({at, p.source, p.target});
            } else {
                item.kind = BoundItem::PatternByField;
                t.byField.push_back({at, p.source, p.target});
            }
            break;
        }
        case BoundOp::HostCall:
            item.kind = BoundItem::Host;
            item.host = &steps[r.step].host;
            break;
        case BoundOp::HostWork:
            item.kind = BoundItem::Nothing; // until the return's work is made
            t.others.push_back({at, static_cast<uint32_t>(i)});
            break;
        }
        t.items.push_back(item);
    }
}

// Copies the typed operation of a Call step (CalcStep::Typed) into the recipe, when the step has one
// and its call still holds it.
void AddTypedOperation(const CalcStep &step, size_t at, Recipe &recipe) {
    const CalcStep::Typed &typed = step.typed;
    if (!typed.run || !typed.cast || !typed.object || typed.size > sizeof(TypedOperation::bytes))
        return;
    const void *object = typed.object(step.call);
    if (!object)
        return;
    recipe.typedOperationOf[at] = static_cast<uint32_t>(recipe.typedOperations.size());
    std::memcpy(recipe.typedOperations.emplace_back().bytes, object, typed.size);
}

// The recipe of the return; `made` receives the work of each bound derivation that has one, by the
// position of its op in the recipe, and those of the summary's binds.
std::shared_ptr<const Recipe> MakeRecipe(TaxReturn &ret, const Calculation &calc, const FormsByDef &forms,
                                         const std::shared_ptr<const CompiledPlan> &plan, RecipeWorks &made,
                                         std::shared_ptr<const FedLineInfo> fedLines, bool &inOrder) {
    std::vector<std::function<void(TaxReturn &)>> &works = made.steps;
    const CompiledPlan *compiled = plan.get();
    auto recipe = std::make_shared<Recipe>();
    recipe->typed = TypedLinesRecipe(ret, calc, std::move(fedLines));
    // The derivations bound below find the return's fed lines with their typed parts.
    inOrder = BindTypedLines(ret, recipe->typed);
    const FedLineSet &fed = recipe->typed.fed->set;
    recipe->ops.reserve(calc.plan.size() / 2);
    recipe->typedOperationOf.assign(calc.plan.size(), kNoTypedOperation);
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        BoundOp op{BoundOp::Call, static_cast<uint32_t>(i)};
        switch (step.kind) {
        case CalcStep::Call: {
            op.begin = static_cast<uint32_t>(recipe->targets.size());
            if (compiled) {
                const auto [first, last] = forms.Range(compiled->steps[i].defIndex);
                for (uint32_t f = first; f < last; ++f)
                    recipe->targets.push_back(f);
            } else {
                for (FormInstance *fi : FormsNamed(ret, step.form.c_str()))
                    recipe->targets.push_back(PositionOf(ret, fi));
            }
            op.end = static_cast<uint32_t>(recipe->targets.size());
            if (op.begin != op.end)
                AddTypedOperation(step, i, *recipe);
            break;
        }
        case CalcStep::Copy: {
            // The step's ops go straight into the recipe's list.
            OpList out(recipe->ops, *recipe, op.step);
            if (compiled) {
                for (uint32_t r : compiled->steps[i].rows) {
                    // Most rows name a form the return does not hold: only those between forms it
                    // holds are compiled.
                    const CompiledPlan::RowForms &rf = compiled->rowForms[r];
                    if (forms.Holds(rf.from) && forms.Holds(rf.to))
                        BindCompiledRow(forms, calc.copies[r], compiled->Row(r, calc.copies[r]), out, &fed);
                }
            } else {
                for (const CopyRow &row : calc.copies)
                    if (step.name == row.stage)
                        BindRowByName(ret, row, out, &fed);
            }
            continue;
        }
        case CalcStep::Host:
            if (step.host) {
                op.kind = BoundOp::HostCall;
                op.end = 1;
            } else if (const uint32_t range = recipe->typed.rangeOf[i];
                       range != RecipeTypedLines::kBoundByName) {
                // A typed-parts step bound by the positions of its lines: its work is made by each
                // binding (TypedPartsWork).
                if (const RecipeTypedLines::Range r = recipe->typed.ranges[range]; r.begin != r.end) {
                    op.kind = BoundOp::HostWork;
                    op.begin = static_cast<uint32_t>(recipe->works++);
                    op.end = op.begin + 1;
                    works.resize(recipe->works);
                }
            } else if (const auto *placed = step.bind.target<detail::PlacedBind>()) {
                // A placed derivation's work is made once, here, and copied by each binding.
                const size_t units = (placed->size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
                std::shared_ptr<std::max_align_t[]> bytes(new std::max_align_t[units ? units : 1]);
                Recipe::PlacedWork placedWork;
                detail::FormsMemo memo;
                std::function<void(TaxReturn &)> instead;
                bool has = false, followed = false;
                {
                    const detail::BindingFormsMemo binding(nullptr, &memo);
                    detail::PlacingWork placing(ret, bytes.get(), placed->size, placedWork.slots);
                    has = placed->into(ret, bytes.get(), instead);
                    followed = placing.Placed() && !instead;
                }
                if (has) {
                    op.kind = BoundOp::HostWork;
                    op.begin = static_cast<uint32_t>(recipe->works++);
                    op.end = op.begin + 1;
                    works.resize(recipe->works);
                    if (followed) {
                        placedWork.runAt = placed->runAt;
                        placedWork.size = placed->size;
                        placedWork.at = recipe->placedUnits;
                        placedWork.bytes = std::move(bytes);
                        recipe->placedUnits += units;
                        recipe->placed.resize(recipe->works);
                        recipe->placed.back() = std::move(placedWork);
                    } else {
                        // Bound as HostBound's derivations are: what it works out from the forms kept.
                        works.back() = instead ? std::move(instead) : placed->byName(ret);
                        if (memo.make) {
                            recipe->memos.resize(recipe->works);
                            recipe->memos.back() = std::move(memo);
                        }
                    }
                }
            } else if (step.bind) {
                // A derivation without work in the return has none in any return of its forms. What
                // it works out from the forms alone is kept beside its work for the other returns.
                detail::FormsMemo memo;
                std::function<void(TaxReturn &)> work;
                {
                    const detail::BindingFormsMemo binding(nullptr, &memo);
                    work = step.bind(ret);
                }
                if (work) {
                    op.kind = BoundOp::HostWork;
                    op.begin = static_cast<uint32_t>(recipe->works++);
                    op.end = op.begin + 1;
                    works.resize(recipe->works);
                    works.back() = std::move(work);
                    if (memo.make) {
                        recipe->memos.resize(recipe->works);
                        recipe->memos.back() = std::move(memo);
                    }
                }
            }
            break;
        }
        if (op.begin != op.end)
            recipe->ops.push_back(op);
    }
    OpList summary(recipe->summaryOps, *recipe, 0);
    if (compiled) {
        for (size_t i = 0; i < calc.summaryCopies.size(); ++i) {
            const size_t at = compiled->SummaryRow(i);
            const CompiledPlan::RowForms &rf = compiled->rowForms[at];
            if (forms.Holds(rf.from) && forms.Holds(rf.to))
                BindCompiledRow(forms, calc.summaryCopies[i], compiled->Row(at, calc.summaryCopies[i]),
                                summary, nullptr);
        }
    } else {
        for (const CopyRow &row : calc.summaryCopies)
            BindRowByName(ret, row, summary, nullptr);
    }
    MergeSummaryPatterns(*recipe);
    // The summary's bound works, as the derivations' above: what each works out from the forms alone
    // is kept for the other returns of them.
    recipe->summaryBindsFor = calc.afterSummaryBound.data();
    recipe->summaryBinds.resize(calc.afterSummaryBound.size());
    made.summary.resize(calc.afterSummaryBound.size());
    for (size_t i = 0; i < calc.afterSummaryBound.size(); ++i) {
        Recipe::SummaryBind &kept = recipe->summaryBinds[i];
        {
            const detail::BindingFormsMemo binding(nullptr, &kept.memo);
            made.summary[i] = calc.afterSummaryBound[i](ret);
        }
        kept.work = static_cast<bool>(made.summary[i]);
    }
    FeedbackRecipe(ret, calc, forms, compiled, *recipe);
    MarkLiveFedLines(calc, *recipe);
    for (RecipeCopy &c : recipe->copies) {
        c.plain =
            c.kind == ValueKind::Number && c.moreCount == 0 && IsAmountEnd(c.source) && IsAmountEnd(c.target);
        if (!c.plain)
            ++recipe->otherCopies;
        else
            c.byPlace =
                AmountPlace(ret, c.target, c.targetPlace) && AmountPlace(ret, c.source, c.sourcePlace);
    }
    recipe->planItems = ItemsOf(*recipe, recipe->ops);
    recipe->summaryItems = ItemsOf(*recipe, recipe->summaryOps);
    for (const auto &fi : ret.Forms()) {
        const CTaxData_Form &form = *fi->form;
        recipe->classes.push_back(&typeid(form));
    }
    size_t otherCopies = 0;
    MakeTemplate(ret, calc, *recipe, recipe->planItems, otherCopies, recipe->planTemplate);
    MakeTemplate(ret, calc, *recipe, recipe->summaryItems, otherCopies, recipe->summaryTemplate);
    recipe->steps = calc.plan.data();
    recipe->plan = plan;
    return recipe;
}

} // namespace

bool ByPlace(const CompiledRow &row, const FormInstance &source, const FormInstance &target) {
    if (!row.fromClass)
        return false;
    const CTaxData_Form &from = *source.form, &to = *target.form;
    return typeid(from) == *row.fromClass && typeid(to) == *row.toClass;
}

// The recipe for the return's forms: the calculation's own when it has one for them. `works`
// receives the works made with it (empty when it is the calculation's from an earlier return).
std::shared_ptr<const Recipe> RecipeFor(TaxReturn &ret, const Calculation &calc, RecipeWorks &works,
                                        bool &inOrder) {
    if (calc.compiledFor != &ret.Registry())
        return MakeRecipe(ret, calc, FormsByDef(ret), {}, works, FedLinesOf(ret, calc), inOrder);
    const std::shared_ptr<const CompiledPlan> &compiled = CompiledPlanOf(calc);
    const CompiledPlan &plan = *compiled;
    if (!plan.SizesMatch(calc))
        return MakeRecipe(ret, calc, FormsByDef(ret), {}, works, FedLinesOf(ret, calc), inOrder);
    const ReturnFormsKey forms(ret);
    const FormsKey &key = forms.Key();
    Calculation::Compiled::Store &store = *calc.compiled.m_store;
    std::shared_ptr<const Recipe> found;
    {
        std::lock_guard<std::mutex> lock(store.mutex);
        auto it = store.byForms.find(key);
        if (it != store.byForms.end())
            found = std::static_pointer_cast<const Recipe>(it->second);
    }
    // A recipe made from other fed lines (the lines with entries changed since) is made again. Most
    // find their recipe's current without asking for the lines.
    if (found && FedLinesCurrent(calc, found->typed.fed.get())) {
        inOrder = BindTypedLines(ret, found->typed);
        return found;
    }
    std::shared_ptr<const FedLineInfo> fed = FedLinesOf(ret, calc);
    if (found && found->typed.fed == fed) {
        inOrder = BindTypedLines(ret, found->typed);
        return found;
    }
    // Each step is looked at only when a recipe is made: the recipes kept were made from steps
    // that matched, and a plan changed in place is compiled again (which drops them).
    if (!plan.StepsMatch(calc))
        return MakeRecipe(ret, calc, FormsByDef(ret), {}, works, std::move(fed), inOrder);
    std::shared_ptr<const Recipe> recipe =
        MakeRecipe(ret, calc, FormsByDef(ret), compiled, works, fed, inOrder);
    std::lock_guard<std::mutex> lock(store.mutex);
    if (auto it = store.byForms.find(key); it != store.byForms.end()) {
        if (std::static_pointer_cast<const Recipe>(it->second)->typed.fed != fed)
            it->second = recipe;
    } else if (store.byForms.size() < kMaxRecipes) {
        store.byForms.emplace(forms.Copy(), recipe);
    }
    return recipe;
}

} // namespace kvtax::calc_internal
