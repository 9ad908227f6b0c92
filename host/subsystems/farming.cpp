// Farming and fishing income in the host: the statements of farming and of fishing activities,
// each a repeating form, calculated before the T1's total income; their net and gross incomes are
// summed into the T1 lines of their activity.
#include "subsystems/subsystems.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

namespace kvtax {

namespace {

// How many statements of one kind a return may hold.
constexpr int kMaxStatements = 20;

// The statements of one activity: line 9946 of each into the T1's net income line, the gross
// income into the gross line. A return without such statements leaves the T1 lines as they are.
template <class S>
void ActivityIncome(TaxReturn &ret, const char *form, const char *netLine, const char *grossLine,
                    double (*gross)(const S &)) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return;
    const std::vector<FormInstance *> statements = ret.FindAll(form);
    if (statements.empty())
        return;
    double net = 0.0, grossIncome = 0.0;
    for (FormInstance *fi : statements) {
        const auto *s = dynamic_cast<const S *>(fi->form.get());
        if (!s)
            continue;
        net += s->fld_9946.m_dValue;
        grossIncome += gross(*s);
    }
    if (auto *f = dynamic_cast<CFloatField *>(t1->FindField(netLine)))
        f->m_dValue = net;
    if (auto *f = dynamic_cast<CFloatField *>(t1->FindField(grossLine)))
        f->m_dValue = grossIncome;
}

// Farming: lines 141 (net) and 168 (gross, line 9659 of the statement).
void FarmingIncome(TaxReturn &ret) {
    ActivityIncome<CTaxData_T2042>(ret, "T2042", "fld_141", "fld_168",
                                   [](const CTaxData_T2042 &s) { return s.fld_inc_34.m_dValue; });
}

// Fishing: lines 143 (net) and 170 (gross, line 8299 of the statement).
void FishingIncome(TaxReturn &ret) {
    ActivityIncome<CTaxData_T2121>(ret, "T2121", "fld_143", "fld_170",
                                   [](const CTaxData_T2121 &s) { return s.fld_inc_a.m_dValue; });
}

} // namespace

void RegisterFarming(HostEntries &e) {
    e.Subsystem("farming");
    FormDef farming = MakeForm<CTaxData_T2042>(FORMTYPE_T2042, false);
    farming.maxCopies = kMaxStatements;
    e.Form(std::move(farming), FileOrder::Schedules);
    FormDef fishing = MakeForm<CTaxData_T2121>(FORMTYPE_T2121, false);
    fishing.maxCopies = kMaxStatements;
    e.Form(std::move(fishing), FileOrder::Schedules);

    e.Step(Phase::InvestmentIncome, Call("T2042", "Calculate01", &CTaxData_T2042::Calculate01));
    e.Step(Phase::InvestmentIncome, Call("T2121", "Calculate01", &CTaxData_T2121::Calculate01));
    e.Step(Phase::InvestmentIncome, Host("farming-income", FarmingIncome, {"T2042.*"}));
    e.Step(Phase::InvestmentIncome, Host("fishing-income", FishingIncome, {"T2121.*"}));
}

} // namespace kvtax
