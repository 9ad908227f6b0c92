// Binding the plan to a return: the return's recipe made concrete, so that a run only follows
// pointers to the return's own form objects and fields.
#include "calculation_internal.h"

#include <cstring>
#include <new>

namespace kvtax::calc_internal {

namespace {

// Makes the end of the recipe concrete for the return into `b`.
inline void MakeConcrete(const std::vector<std::unique_ptr<FormInstance>> &forms, const RecipeEnd &e,
                         BoundEnd &b) {
    FormInstance *fi = forms[e.form].get();
    b.fi = fi;
    b.member = e.member;
    b.fieldKind = e.fieldKind;
    b.field = e.member ? nullptr : fi->form->GetFields()[e.field];
    b.at = e.member ? MemberPlace(*fi, *e.member) : nullptr;
}

// The amount of an amount field of one of the return's forms.
double *AmountOf(const std::vector<std::unique_ptr<FormInstance>> &forms, const RecipeEnd &e) {
    return &static_cast<CFloatField *>(forms[e.form]->form->GetFields()[e.field])->m_dValue;
}

// The value at a place of one of the return's form objects.
double *AmountAt(const std::vector<std::unique_ptr<FormInstance>> &forms, uint32_t form, uint32_t place) {
    return reinterpret_cast<double *>(reinterpret_cast<char *>(forms[form]->form.get()) + place);
}

// Makes a copy of the recipe into `item`: a plain one by its fields, another into the binding's
// copies at `copy`.
void BindCopy(const std::vector<std::unique_ptr<FormInstance>> &forms, const RecipeCopy &c, BoundPlan &plan,
              uint32_t copy, BoundItem &item) {
    if (c.plain) {
        item.kind = c.op == CopyRow::Add ? BoundItem::AddAmount : BoundItem::SetAmount;
        item.to = AmountOf(forms, c.target);
        item.from = AmountOf(forms, c.source);
        return;
    }
    item.kind = BoundItem::Copy;
    item.copy = copy;
    BoundCopy &b = *new (&plan.copies[copy]) BoundCopy;
    b.kind = c.kind;
    b.op = c.op;
    MakeConcrete(forms, c.target, b.target);
    MakeConcrete(forms, c.source, b.source);
    b.more = c.more;
    b.moreCount = c.moreCount;
}

// A bound derivation's (or the summary's) work for the return, given what its recipe keeps of its forms.
template <class Bind> HostFn BindWithMemo(TaxReturn &ret, const Bind &bind, const detail::FormsMemo &kept) {
    const detail::BindingFormsMemo binding(&kept, nullptr);
    return bind(ret);
}

// Makes an end of a copy of the template concrete for the return into `b`, by its place in its
// form object.
inline void PlaceEnd(const std::vector<std::unique_ptr<FormInstance>> &forms, const RecipeEnd &e,
                     const Recipe::Template::CopyEnd &place, BoundEnd &b) {
    FormInstance *fi = forms[e.form].get();
    char *const base = reinterpret_cast<char *>(fi->form.get());
    b.fi = fi;
    b.member = e.member;
    b.fieldKind = e.fieldKind;
    b.field = !e.member ? reinterpret_cast<CField *>(base + place.place) : nullptr;
    b.at = e.member && place.placed ? base + place.place : nullptr;
}

// Makes a copy of the template into the binding's copies, by the places of its ends.
void BindPlacedCopy(const std::vector<std::unique_ptr<FormInstance>> &forms, const RecipeCopy &c,
                    const Recipe::Template::Copy &t, BoundPlan &plan) {
    // Every member is written here: the copy is not made default first.
    BoundCopy &b = plan.copies[t.copy];
    b.kind = c.kind;
    b.op = c.op;
    PlaceEnd(forms, c.target, t.target, b.target);
    PlaceEnd(forms, c.source, t.source, b.source);
    b.more = c.more;
    b.moreCount = c.moreCount;
}

// The copy of a placed work for the return, in the binding's storage: the bytes the recipe made, each
// place that holds a form given the return's own.
HostFn PlaceWork(TaxReturn &ret, const Recipe::PlacedWork &placed, BoundPlan &plan) {
    const auto &forms = ret.Forms();
    auto *work = reinterpret_cast<std::byte *>(plan.placedWorks + placed.at);
    std::memcpy(work, placed.bytes.get(), placed.size);
    for (const detail::PlacedSlot &s : placed.slots) {
        FormInstance &fi = *forms[s.form];
        void *at =
            s.instance ? static_cast<void *>(&fi) : reinterpret_cast<std::byte *>(fi.form.get()) + s.offset;
        std::memcpy(work + s.at, &at, sizeof at);
    }
    return placed.runAt(work);
}

// The work of a bound derivation for the return into the binding's works: a typed-parts step's by
// the recipe's positions, the one made with the recipe, or the step's for this return (given what
// the recipe keeps of the derivation's forms when `sameForms`: the return's forms are of the
// classes the recipe was made on). False for a derivation without work.
bool BindWork(TaxReturn &ret, const Calculation &calc, const Recipe &recipe, uint32_t step, uint32_t made,
              std::vector<HostFn> &works, BoundPlan &plan, bool sameForms) {
    // The recipe's steps are positions in the plan it was made from. A typed-parts step bound by the
    // positions of its lines is never bound by its lines' names: that would bring back lines whose
    // edits a run does not take.
    if (recipe.steps == calc.plan.data() && BoundByPosition(recipe.typed, step)) {
        HostFn work;
        if (!TypedPartsWork(recipe.typed, step, plan, work))
            return false;
        plan.works.push_back(std::move(work));
    } else if (sameForms && made < recipe.placed.size() && recipe.placed[made].runAt) {
        plan.works.push_back(PlaceWork(ret, recipe.placed[made], plan));
    } else if (made < works.size() && works[made])
        plan.works.push_back(std::move(works[made]));
    else if (sameForms && made < recipe.memos.size() && recipe.memos[made].make)
        return plan.works.AddMade(
            [&] { return BindWithMemo(ret, calc.plan[step].bind, recipe.memos[made]); });
    else
        return plan.works.AddMade([&] { return calc.plan[step].bind(ret); });
    return true;
}

// Makes a typed call on the form into `item`; a form object of another class than the operation's
// makes no call, as the step's call makes none.
void BindTypedCall(const TypedOperation &operation, const CalcStep::Typed &typed, FormInstance &fi,
                   BoundItem &item) {
    if (void *form = typed.cast(fi)) {
        item.kind = BoundItem::TypedCall;
        item.operation = operation.bytes;
        item.form = form;
        item.run = typed.run;
    } else {
        item.kind = BoundItem::Nothing;
    }
}

// Makes the recipe's pieces of work into `out` (room for each) one by one; returns how many it
// made.
size_t MakeItems(TaxReturn &ret, const Calculation &calc, const Recipe &recipe,
                 const std::vector<Recipe::Item> &items, BoundPlan &plan, std::vector<HostFn> &made,
                 size_t &otherCopies, BoundItem *out) {
    const auto &forms = ret.Forms();
    const CalcStep *steps = calc.plan.data();
    BoundItem *const first = out;
    for (const Recipe::Item &r : items) {
        switch (r.kind) {
        case BoundOp::Call:
            // The typed operations of the recipe are those of the plan's steps it was made from.
            if (const uint32_t typed =
                    recipe.steps == steps ? recipe.typedOperationOf[r.step] : kNoTypedOperation;
                typed != kNoTypedOperation) {
                BindTypedCall(recipe.typedOperations[typed], steps[r.step].typed, *forms[r.index], *out++);
                break;
            }
            out->kind = BoundItem::Call;
            out->call = &steps[r.step].call;
            out->fi = forms[r.index].get();
            ++out;
            break;
        case BoundOp::Copy: {
            const RecipeCopy &c = recipe.copies[r.index];
            BindCopy(forms, c, plan, static_cast<uint32_t>(c.plain ? 0 : otherCopies++), *out++);
            break;
        }
        case BoundOp::Pattern: {
            const RecipePattern &p = recipe.patterns[r.index];
            FormInstance &source = *forms[p.source], &target = *forms[p.target];
            BoundItem &item = *out++;
            item.row = p.row;
            if (ByPlace(*p.row, source, target)) {
                item.kind = BoundItem::PatternByPlace;
                item.source = reinterpret_cast<const char *>(source.form.get());
                item.target = reinterpret_cast<char *>(target.form.get());
            } else {
                item.kind = BoundItem::PatternByField;
                item.sourceForm = &source;
                item.targetForm = &target;
            }
            break;
        }
        case BoundOp::HostCall:
            out->kind = BoundItem::Host;
            out->host = &steps[r.step].host;
            ++out;
            break;
        case BoundOp::HostWork:
            // A derivation without work in the return has no piece of work.
            if (BindWork(ret, calc, recipe, r.step, r.index, made, plan, false)) {
                out->kind = BoundItem::Host;
                out->host = &plan.works.back();
                ++out;
            }
            break;
        }
    }
    return static_cast<size_t>(out - first);
}

// Makes the recipe's pieces of work into `out` (room for each) from its template: the return's
// forms are of the classes the recipe was made on. Returns how many it made.
size_t ItemsFromTemplate(TaxReturn &ret, const Calculation &calc, const Recipe &recipe,
                         const std::vector<Recipe::Item> &items, const Recipe::Template &t, BoundPlan &plan,
                         std::vector<HostFn> &made, BoundItem *out) {
    const auto &forms = ret.Forms();
    if (!t.items.empty()) // a recipe of no work has no items to copy (and memcpy takes no null)
        std::memcpy(static_cast<void *>(out), t.items.data(), t.items.size() * sizeof(BoundItem));
    for (const Recipe::Template::Call &c : t.calls)
        out[c.item].fi = forms[c.form].get();
    for (const Recipe::Template::TypedCall &c : t.typedCalls)
        out[c.item].form = reinterpret_cast<char *>(forms[c.form]->form.get()) + c.offset;
    for (const Recipe::Template::Amounts &a : t.amounts) {
        out[a.item].to = AmountAt(forms, a.target, a.targetPlace);
        out[a.item].from = AmountAt(forms, a.source, a.sourcePlace);
    }
    for (const Recipe::Template::Forms &f : t.byPlace) {
        out[f.item].source = reinterpret_cast<const char *>(forms[f.source]->form.get());
        out[f.item].target = reinterpret_cast<char *>(forms[f.target]->form.get());
    }
    for (const Recipe::Template::Forms &f : t.byField) {
        out[f.item].sourceForm = forms[f.source].get();
        out[f.item].targetForm = forms[f.target].get();
    }
    for (const Recipe::Template::Copy &c : t.copies)
        BindPlacedCopy(forms, recipe.copies[c.index], c, plan);
    for (const Recipe::Template::Other &o : t.others) {
        const Recipe::Item &r = items[o.index];
        BoundItem &item = out[o.item];
        if (r.kind == BoundOp::Copy) {
            BindCopy(forms, recipe.copies[r.index], plan, item.copy, item);
        } else if (BindWork(ret, calc, recipe, r.step, r.index, made, plan, true)) {
            item.kind = BoundItem::Host;
            item.host = &plan.works.back();
        }
    }
    return t.items.size();
}

// The works of calc.afterSummaryBound on the return into the binding's: those the recipe made on it,
// or each bind's for this return (given what the recipe keeps of its forms when `sameForms`, and
// only where it has work on them).
void BindSummaryWorks(TaxReturn &ret, const Calculation &calc, const Recipe &recipe, bool sameForms,
                      std::vector<HostFn> &made, BoundPlan &plan) {
    const auto &binds = calc.afterSummaryBound;
    const bool kept =
        sameForms && recipe.summaryBindsFor == binds.data() && recipe.summaryBinds.size() == binds.size();
    for (size_t i = 0; i < binds.size(); ++i) {
        HostFn work;
        if (!kept)
            work = binds[i](ret);
        else if (!recipe.summaryBinds[i].work)
            continue;
        else if (i < made.size() && made[i])
            work = std::move(made[i]);
        else if (const detail::FormsMemo &memo = recipe.summaryBinds[i].memo; memo.make)
            work = BindWithMemo(ret, binds[i], memo);
        else
            work = binds[i](ret);
        if (work)
            plan.summaryWorks.push_back(std::move(work));
    }
    plan.summaryWorksFor = binds.data();
    plan.summaryWorksCount = binds.size();
}

} // namespace

namespace {

// Where a binding's storage starts in its block: after the binding, aligned as any array in it.
constexpr size_t kStorageAt = BindingStorage::Aligned(sizeof(BoundPlan));

} // namespace

std::unique_ptr<BoundPlan> BoundPlan::Make(size_t storageBytes) {
    static_assert(std::is_nothrow_default_constructible_v<BoundPlan>);
    void *block = ::operator new(kStorageAt + storageBytes);
    return std::unique_ptr<BoundPlan>(::new (block) BoundPlan);
}

std::byte *BoundPlan::Storage() {
    return reinterpret_cast<std::byte *>(this) + kStorageAt;
}

const BoundPlan &BindAnew(TaxReturn &ret, const Calculation &calc, size_t watchBytes) {
    RecipeWorks made;
    bool fedLinesTakenInOrder = false;
    std::shared_ptr<const Recipe> recipe = RecipeFor(ret, calc, made, fedLinesTakenInOrder);
    const bool everyLine = recipe->steps != calc.plan.data();
    const auto &forms = ret.Forms();

    // The binding and its arrays in one block.
    const size_t amounts = static_cast<size_t>(std::count_if(
        recipe->feedback.begin(), recipe->feedback.end(), [](const RecipeFeedback &f) { return f.number; }));
    const size_t wholes = recipe->feedback.size() - amounts;
    const size_t liveLines = LiveLinesCount(recipe->typed, everyLine);
    BindingStorage storage;
    const size_t itemsAt = storage.Plan<BoundItem>(recipe->planItems.size());
    const size_t summaryItemsAt = storage.Plan<BoundItem>(recipe->summaryItems.size());
    const size_t copiesAt = storage.Plan<BoundCopy>(recipe->otherCopies);
    const size_t moreSourcesAt = storage.Plan<BoundEnd>(recipe->moreSources.size());
    const size_t amountsAt = storage.Plan<const double *>(amounts);
    const size_t wholesAt = storage.Plan<const int *>(wholes);
    const size_t liveLinesAt = storage.Plan<BoundFedLine>(liveLines);
    const size_t worksAt = storage.Plan<HostFn>(recipe->works);
    const size_t summaryWorksAt = storage.Plan<HostFn>(calc.afterSummaryBound.size());
    const size_t placedAt = storage.Plan<std::max_align_t>(recipe->placedUnits);
    const size_t watchAt = storage.Plan<std::byte>(watchBytes);
    std::unique_ptr<BoundPlan> plan = BoundPlan::Make(storage.Bytes());
    std::byte *const base = plan->Storage();
    plan->items.Place(base + itemsAt, recipe->planItems.size());
    plan->summaryItems.Place(base + summaryItemsAt, recipe->summaryItems.size());
    plan->copies.Place(base + copiesAt, recipe->otherCopies);
    plan->moreSources.Place(base + moreSourcesAt, recipe->moreSources.size());
    plan->feedbackAmounts.Place(base + amountsAt, amounts);
    plan->feedbackWholes.Place(base + wholesAt, wholes);
    plan->liveLines.Place(base + liveLinesAt, liveLines);
    plan->works.Place(base + worksAt, recipe->works);
    plan->summaryWorks.Place(base + summaryWorksAt, calc.afterSummaryBound.size());
    plan->placedWorks = reinterpret_cast<std::max_align_t *>(base + placedAt);
    plan->neededForms.Room(base + watchAt, watchBytes);
    plan->fedLinesTakenInOrder = fedLinesTakenInOrder;
    plan->calculation = &calc;
    plan->generation = ret.Generation();
    plan->steps = calc.plan.size();
    plan->rows = calc.copies.size() + calc.summaryCopies.size();
    plan->feedbackCount = calc.feedback.size();
    plan->planSteps = calc.plan.data();

    // The typed-parts steps' works point into the live lines.
    BindLiveLines(ret, recipe->typed, everyLine, *plan);
    const bool sameForms = recipe->steps == calc.plan.data() && FormsOfClasses(ret, recipe->classes);
    if (sameForms) {
        plan->items.Shrink(ItemsFromTemplate(ret, calc, *recipe, recipe->planItems, recipe->planTemplate,
                                             *plan, made.steps, plan->items.begin()));
        plan->summaryItems.Shrink(ItemsFromTemplate(ret, calc, *recipe, recipe->summaryItems,
                                                    recipe->summaryTemplate, *plan, made.steps,
                                                    plan->summaryItems.begin()));
    } else {
        size_t otherCopies = 0;
        plan->items.Shrink(MakeItems(ret, calc, *recipe, recipe->planItems, *plan, made.steps, otherCopies,
                                     plan->items.begin()));
        plan->summaryItems.Shrink(MakeItems(ret, calc, *recipe, recipe->summaryItems, *plan, made.steps,
                                            otherCopies, plan->summaryItems.begin()));
    }
    BindSummaryWorks(ret, calc, *recipe, sameForms, made.summary, *plan);
    for (size_t i = 0; i < recipe->moreSources.size(); ++i)
        MakeConcrete(forms, recipe->moreSources[i], *new (&plan->moreSources[i]) BoundEnd);
    size_t amount = 0, whole = 0;
    for (const RecipeFeedback &f : recipe->feedback) {
        const CField *field = forms[f.form]->form->GetFields()[f.field];
        if (f.number)
            plan->feedbackAmounts[amount++] = &static_cast<const CFloatField *>(field)->m_dValue;
        else
            plan->feedbackWholes[whole++] = &static_cast<const CIntField *>(field)->m_nValue;
    }
    plan->recipe = std::move(recipe);
    ret.binding = std::move(plan);
    return static_cast<const BoundPlan &>(*ret.binding);
}

} // namespace kvtax::calc_internal
