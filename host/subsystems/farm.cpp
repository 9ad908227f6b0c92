// Farming and fishing income in the host: the statements of farming and of fishing activities,
// each a repeating form, calculated before the T1's total income; their net and gross incomes are
// summed into the T1 lines of their activity.
#include "subsystems/subsystems.h"

#include "return_lookups.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

#include <utility>

namespace kvtax {

namespace {

// The statements of one activity: line 9946 of each joins the T1's net income line, the gross income
// the gross line (fed lines, beside what was typed there). A return without such statements leaves the
// T1 lines as they are. `actual`: the T1 member that takes the statements' net income as well.
// Bound once per return: each statement's two amounts, in copy order, and the T1's two lines.
template <class S>
std::function<void(TaxReturn &)>
BindActivityIncome(TaxReturn &ret, const char *form, CFloatField CTaxData_T1::*netLine,
                   CFloatField CTaxData_T1::*grossLine, const CFloatField S::*gross,
                   double CTaxData_T1::*actual = nullptr) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    const std::vector<FormInstance *> statements = ret.FindAll(form);
    if (statements.empty())
        return {};
    StatementIncome income;
    income.Add<S>(statements, &S::fld_9946, gross);
    return [income = std::move(income), netField = &(t1->*netLine), grossField = &(t1->*grossLine),
            actualField = actual ? &(t1->*actual) : nullptr](TaxReturn &) {
        const auto [netIncome, grossIncome] = income.Totals();
        netField->m_dValue += netIncome;
        grossField->m_dValue += grossIncome;
        if (actualField)
            *actualField = netIncome;
    };
}

// Farming: lines 141 (net) and 168 (gross, line 9659 of the statement).
// The farming income the statements give is also the actual farm income (a loss below 0) that a
// restricted farm loss typed on line 141 may not go below; with AgriStability statements in the
// return, their step works it out over every kind of statement.
std::function<void(TaxReturn &)> BindFarmingIncome(TaxReturn &ret) {
    const bool agriStability = !ret.FindAll("T1163").empty() || !ret.FindAll("T1273").empty();
    return BindActivityIncome<CTaxData_T2042>(ret, "T2042", &CTaxData_T1::fld_141, &CTaxData_T1::fld_168,
                                              &CTaxData_T2042::fld_inc_34,
                                              agriStability ? nullptr : &CTaxData_T1::m_dActualFarmLoss);
}

// Fishing: lines 143 (net) and 170 (gross, line 8299 of the statement).
std::function<void(TaxReturn &)> BindFishingIncome(TaxReturn &ret) {
    return BindActivityIncome<CTaxData_T2121>(ret, "T2121", &CTaxData_T1::fld_143, &CTaxData_T1::fld_170,
                                              &CTaxData_T2121::fld_inc_a);
}

} // namespace

void RegisterFarm(HostEntries &e) {
    e.Subsystem("farm");
    e.Form(MakeForm<CTaxData_T2042>(FORMTYPE_T2042, false, kMaxStatementsPerKind), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T2121>(FORMTYPE_T2121, false, kMaxStatementsPerKind), FileOrder::Schedules);

    e.Step(Phase::Income, Call("T2042", "Calculate01", &CTaxData_T2042::Calculate01));
    e.Step(Phase::Income, Call("T2121", "Calculate01", &CTaxData_T2121::Calculate01));
    e.Step(Phase::Income, HostBound("farming-income", BindFarmingIncome, {"T2042.*"},
                                    {"T1.m_dActualFarmLoss"}, {"T1.fld_141", "T1.fld_168"}));
    e.Step(Phase::Income,
           HostBound("fishing-income", BindFishingIncome, {"T2121.*"}, {}, {"T1.fld_143", "T1.fld_170"}));
}

} // namespace kvtax
