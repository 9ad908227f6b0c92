// AgriStability and AgriInvest in the host: Statement A (T1163) with its farm capital cost allowance
// schedule and the harmonized statement (T1273) with its inventories, repeating forms calculated
// before the T1's total income. Their net farming income (line 9946) and gross farming income
// (line 9959) reach the T1's farming lines 141 and 168, together with those of the farming
// statements, which file the same two lines. The harmonized statement files its inventory and
// program records right after its own records.
#include "subsystems/subsystems.h"

#include "return_lookups.h"

#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "kv_federal/agri/t1273/taxdata_t1273.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"

#include <utility>

namespace kvtax {

namespace {

// The AgriStability statements' farming income joins lines 141 and 168 (fed lines: beside what was
// typed there and what the farming statements' own step adds). A return without an AgriStability
// statement leaves the lines to the farming statements' step. The net income of every statement of
// farming income, of the three kinds, is the return's actual farm income (a loss below 0). Bound
// once per return: the statements, in copy order, each with its net and gross amounts.
std::function<void(TaxReturn &)> BindAgriStabilityIncome(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    const std::vector<FormInstance *> statementsA = ret.FindAll("T1163");
    const std::vector<FormInstance *> harmonized = ret.FindAll("T1273");
    if (statementsA.empty() && harmonized.empty())
        return {};
    StatementIncome income, farming;
    income.Add<CTaxData_T1163>(statementsA, &CTaxData_T1163::fld_9946, &CTaxData_T1163::fld_9959);
    income.Add<CTaxData_T1273>(harmonized, &CTaxData_T1273::fld_9946, &CTaxData_T1273::fld_9959);
    farming.Add<CTaxData_T2042>(ret.FindAll("T2042"), &CTaxData_T2042::fld_9946, &CTaxData_T2042::fld_inc_34);
    return [t1, income = std::move(income), farming = std::move(farming)](TaxReturn &) {
        const auto [net, gross] = income.Totals();
        t1->fld_141.m_dValue += net;
        t1->fld_168.m_dValue += gross;
        t1->m_dActualFarmLoss = net + farming.Totals().first;
    };
}

// The harmonized statement's records, then its inventory and program records (text stream only).
void FileHarmonized(CTaxData_Form &form, unsigned char by, NetfileGenObjParamStru &param) {
    form.WriteNetfile(by, param);
    if (auto *s = dynamic_cast<CTaxData_T1273 *>(&form))
        s->WriteHarmonizedInfo(by, param); // their amounts reach the filing's one refusal
}

} // namespace

void RegisterAgri(HostEntries &e) {
    e.Subsystem("agri");
    e.Form(MakeForm<CTaxData_T1163>(FORMTYPE_T1163, false, kMaxStatementsPerKind), FileOrder::Schedules);
    FormDef harmonizedStatement = MakeForm<CTaxData_T1273>(FORMTYPE_T1273, false, kMaxStatementsPerKind);
    harmonizedStatement.file = FileHarmonized;
    e.Form(std::move(harmonizedStatement), FileOrder::Schedules);

    e.Step(Phase::Income, Call("T1163", "Calculate01", &CTaxData_T1163::Calculate01));
    e.Step(Phase::Income, Call("T1273", "Calculate01", &CTaxData_T1273::Calculate01));
    e.Step(Phase::Income,
           HostBound("agristability-income", BindAgriStabilityIncome, {"T1163.*", "T1273.*", "T2042.*"},
                     {"T1.m_dActualFarmLoss"}, {"T1.fld_141", "T1.fld_168"}));
}

} // namespace kvtax
