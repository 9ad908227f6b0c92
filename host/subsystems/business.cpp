// Business and professional income in the host: the statements of business or professional
// activities (business or professional, and commission), each a repeating form, calculated before
// the T1's total income, their net and gross incomes summed into the T1 lines of their activity;
// and the three statements of the older layout (business activities, commission income,
// professional activities), repeating forms that are calculated, checked, filed, saved, loaded and
// rolled over as they stand: they carry no line into the T1.
#include "subsystems/subsystems.h"

#include "kv_federal/business/commission/taxdata_commission.h"
#include "kv_federal/business/t2032/taxdata_t2032.h"
#include "kv_federal/business/t2124/taxdata_t2124.h"
#include "kv_federal/business/t2125/taxdata_t2125_new.h"
#include "kv_federal/core/t1/taxdata_t1.h"

#include <array>
#include <memory>
#include <utility>

namespace kvtax {

namespace {

// How many statements of one kind a return may hold.
constexpr int kMaxStatements = 20;

// Each statement's net income (line 9946) and gross income (line 8299) go to the T1 lines of its
// activity: a commission statement to the commission lines, any other to the professional lines
// when it reports professional income and to the business lines otherwise. The lines of an
// activity are the sum of its statements; a return without statements leaves the T1 as it is.
// Bound once per return: the statements (business then commission, each in copy order) and the
// T1's net and gross lines of each activity (business, professional, commission).
std::function<void(TaxReturn &)> BindBusinessIncome(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    std::vector<FormInstance *> statements = ret.FindAll("T2125");
    for (FormInstance *fi : ret.FindAll("T2125_COMMISSION"))
        statements.push_back(fi);
    if (statements.empty())
        return {};
    std::vector<const TaxData_T2125_New *> forms;
    for (FormInstance *fi : statements)
        if (const auto *s = detail::FormAs<TaxData_T2125_New>(fi->form.get()))
            forms.push_back(s);
    struct Lines {
        CFloatField *net, *gross;
    };
    const std::array<Lines, 3> lines = {Lines{&t1->fld_135, &t1->fld_162}, Lines{&t1->fld_137, &t1->fld_164},
                                        Lines{&t1->fld_139, &t1->fld_166}};
    return [forms = std::move(forms), lines](TaxReturn &) {
        double net[3] = {0.0, 0.0, 0.0}, gross[3] = {0.0, 0.0, 0.0};
        for (const TaxData_T2125_New *s : forms) {
            const int activity = s->m_wFormType == FORMTYPE_T2125_COMMISSION ? 2
                                 : s->fld_IsBusiOrProf.m_nValue == 1         ? 1
                                                                             : 0;
            net[activity] += s->fld_9946.m_dValue;
            gross[activity] += s->fld_8299.m_dValue;
        }
        for (int a = 0; a < 3; ++a) {
            lines[a].net->m_dValue = net[a];
            lines[a].gross->m_dValue = gross[a];
        }
    };
}

} // namespace

void RegisterBusiness(HostEntries &e) {
    e.Subsystem("business");
    FormDef business = MakeForm<TaxData_T2125_New>(FORMTYPE_T2125, false);
    business.maxCopies = kMaxStatements;
    e.Form(std::move(business), FileOrder::Schedules);
    FormDef commission = MakeForm<TaxData_T2125_New>(FORMTYPE_T2125_COMMISSION, false);
    commission.maxCopies = kMaxStatements;
    commission.create = [] { return std::make_unique<TaxData_T2125_New>(FORMTYPE_T2125_COMMISSION); };
    e.Form(std::move(commission), FileOrder::Schedules);

    e.Step(Phase::InvestmentIncome, Call("T2125", "Calculate01", &TaxData_T2125_New::Calculate01));
    e.Step(Phase::InvestmentIncome, Call("T2125_COMMISSION", "Calculate01", &TaxData_T2125_New::Calculate01));
    e.Step(Phase::InvestmentIncome,
           HostBound("business-income", BindBusinessIncome, {"T2125.*", "T2125_COMMISSION.*"}));

    // The older layout.
    FormDef older[] = {MakeForm<CTaxData_T2124>(FORMTYPE_T2124, false),
                       MakeForm<CTaxData_Commission>(FORMTYPE_COMMISSION, false),
                       MakeForm<CTaxData_T2032>(FORMTYPE_T2032, false)};
    for (FormDef &def : older) {
        def.maxCopies = kMaxStatements;
        e.Form(std::move(def), FileOrder::Schedules);
    }
    e.Step(Phase::InvestmentIncome, Call("T2124", "Calculate01", &CTaxData_T2124::Calculate01));
    e.Step(Phase::InvestmentIncome, Call("COMMISSION", "Calculate01", &CTaxData_Commission::Calculate01));
    e.Step(Phase::InvestmentIncome, Call("T2032", "Calculate01", &CTaxData_T2032::Calculate01));
}

} // namespace kvtax
