// Collecting the summary: the summary rows' part of a recipe, and the summary copied once the plan
// has settled.
#include "calculation_internal.h"

namespace kvtax::calc_internal {

namespace {

// The places of the values a row split by place sets in its target form, added to `places`.
void TargetPlaces(const CompiledRow &row, std::vector<uint32_t> &places) {
    for (const CompiledRow::AmountPair &a : row.amountPairs)
        places.push_back(a.to);
    for (const CompiledRow::NumberPair &n : row.numberPairs)
        places.push_back(n.to);
    for (const CompiledRow::AmountPair &d : row.datePairs)
        places.push_back(d.to);
    for (const CompiledRow::AmountPair &t : row.textPairs)
        places.push_back(t.to);
}

// Whether pattern `next` can join the rows of `first` copied before it: the same two forms, rows
// split by place on the same classes, and no target that one of the rows already sets (`places`,
// sorted, grows by the row's targets when it joins).
bool JoinsPattern(const RecipePattern &first, const RecipePattern &next, std::vector<uint32_t> &places) {
    const CompiledRow &a = *first.row, &b = *next.row;
    if (next.source != first.source || next.target != first.target || !a.fromClass || !b.fromClass ||
        *a.fromClass != *b.fromClass || *a.toClass != *b.toClass || !a.otherPairs.empty() ||
        !b.otherPairs.empty())
        return false;
    std::vector<uint32_t> joined = places;
    TargetPlaces(b, joined);
    std::sort(joined.begin(), joined.end());
    if (std::adjacent_find(joined.begin(), joined.end()) != joined.end())
        return false;
    places = std::move(joined);
    return true;
}

} // namespace

// Pattern rows of the summary copied one after another between the same two forms become one row:
// a run goes over their pairs at once. Each target is set once, from the other form, so the order
// of the pairs does not change what the rows copy. The summary's patterns are the recipe's last.
void MergeSummaryPatterns(Recipe &recipe) {
    std::vector<RecipePattern> &patterns = recipe.patterns;
    size_t at = patterns.size();
    for (const BoundOp &op : recipe.summaryOps)
        if (op.kind == BoundOp::Pattern)
            at = std::min<size_t>(at, op.begin);
    for (BoundOp &op : recipe.summaryOps) {
        if (op.kind != BoundOp::Pattern)
            continue;
        const auto begin = static_cast<uint32_t>(at);
        for (uint32_t i = op.begin; i < op.end;) {
            std::vector<uint32_t> places;
            TargetPlaces(*patterns[i].row, places);
            std::sort(places.begin(), places.end());
            uint32_t j = i + 1;
            while (j < op.end && JoinsPattern(patterns[i], patterns[j], places))
                ++j;
            RecipePattern p = patterns[i];
            if (j > i + 1) {
                CompiledRow &row = recipe.mergedRows.emplace_back(*p.row);
                const auto append = [](auto &to, const auto &from) {
                    to.insert(to.end(), from.begin(), from.end());
                };
                for (uint32_t k = i + 1; k < j; ++k) {
                    const CompiledRow &more = *patterns[k].row;
                    append(row.pairs, more.pairs);
                    append(row.amountPairs, more.amountPairs);
                    append(row.numberPairs, more.numberPairs);
                    append(row.datePairs, more.datePairs);
                    append(row.textPairs, more.textPairs);
                }
                OrderPairsByTarget(row);
                p.row = &row;
            }
            patterns[at++] = p; // at <= i: the merged ones move forward
            i = j;
        }
        op.begin = begin;
        op.end = static_cast<uint32_t>(at);
    }
    patterns.resize(at);
}

void CollectBoundSummary(TaxReturn &ret, const Calculation &calc, const BoundPlan &bound) {
    RunItems(ret, bound, bound.summaryItems);
    for (const auto &fn : calc.afterSummary)
        fn(ret);
    if (bound.summaryWorksFor != calc.afterSummaryBound.data() ||
        bound.summaryWorksCount != calc.afterSummaryBound.size()) {
        bound.summaryWorks.clear();
        for (const auto &bind : calc.afterSummaryBound)
            if (HostFn work = bind(ret))
                bound.summaryWorks.push_back(std::move(work));
        bound.summaryWorksFor = calc.afterSummaryBound.data();
        bound.summaryWorksCount = calc.afterSummaryBound.size();
    }
    for (const HostFn &work : bound.summaryWorks)
        work(ret);
}

} // namespace kvtax::calc_internal

namespace kvtax {

using namespace calc_internal;

void CollectSummary(TaxReturn &ret, const Calculation &calc) {
    CollectBoundSummary(ret, calc, Bind(ret, calc));
}

} // namespace kvtax
