// The deduction forms in the host, with their steps and the lines they fill.
//
// The statement of employment expenses (T777) and the claim for
// meals and lodging of transport employees (TL2), whose totals make up the part of line 229 that
// the return's forms give, and the moving expenses (T1M), whose allowable amount is line 219 and
// whose unused amount the T1 carries into next year's return.
//
// Child care expenses (T778), the refund of unused RRSP contributions (T746), amounts from a
// spouse's registered plans (T2205), northern residents (T2222), tax shelters (T5004), reserves on
// dispositions of capital property (T2017) and disability supports (T929).
//
// Each deduction reaches its line of the return only when the return holds the form, so a line
// typed into a return without the form stays as typed. A deduction line the forms leave negative
// (more reimbursements than expenses, a negative net income) is carried as 0: a deduction never
// adds to income.

#include "member_policy.h"
#include "return_lookups.h"
#include "subsystems/slips.h"
#include "subsystems/subsystems.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/deductions/t1m/taxdata_t1m.h"
#include "kv_federal/deductions/t2017/taxdata_t2017.h"
#include "kv_federal/deductions/t2205/taxdata_t2205.h"
#include "kv_federal/deductions/t2222/taxdata_t2222.h"
#include "kv_federal/deductions/t5004/taxdata_t5004.h"
#include "kv_federal/deductions/t746/taxdata_t746.h"
#include "kv_federal/deductions/t777/taxdata_t777.h"
#include "kv_federal/deductions/t778/taxdata_t778.h"
#include "kv_federal/deductions/t929/taxdata_t929.h"
#include "kv_federal/deductions/tl2/taxdata_tl2.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kvtax {

namespace {

using T1Amount = CFloatField CTaxData_T1::*;

// Line 229, other employment expenses: its worksheet's part from slips and forms is what the slips
// put there (T4 box 77) plus the T777 total and the TL2 claim.
std::function<void(TaxReturn &)> BindEmploymentExpenses(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    std::vector<const CFloatField *> totals;
    for (FormInstance *fi : ret.FindAll("T777"))
        if (auto *f = dynamic_cast<const CTaxData_T777 *>(fi->form.get()))
            totals.push_back(&f->fld_15);
    for (FormInstance *fi : ret.FindAll("TL2"))
        if (auto *f = dynamic_cast<const CTaxData_TL2 *>(fi->form.get()))
            totals.push_back(&f->fld_total);
    if (totals.empty())
        return {};
    // A fed line: the forms' totals join its typed part and what the slips put there in this run.
    return [t1, totals](TaxReturn &) {
        double sum = 0.0;
        for (const CFloatField *f : totals)
            sum += f->m_dValue;
        t1->fld_ws_229_fromslip.m_dValue += sum;
    };
}

// Rolling a return over: the moving expenses still unused (T1M line 21, or last year's unused
// amount when the return holds no T1M) are next year's unused moving expenses of the T1.
std::function<void(TaxReturn &)> CarryUnusedMovingExpenses(TaxReturn &ret) {
    double unused = 0.0;
    const std::vector<FormInstance *> t1ms = ret.FindAll("T1M");
    if (!t1ms.empty()) {
        for (const FormInstance *fi : t1ms)
            unused += std::max(0.0, Amount(*fi, "fld_unused_amt"));
    } else if (const FormInstance *t1 = ret.Find("T1")) {
        unused = std::max(0.0, Amount(*t1, "fld_MovingUnused_LYA"));
    }
    if (IsZeroAmount(unused))
        return {};
    return [unused](TaxReturn &next) {
        if (auto *t1 = next.Get<CTaxData_T1>("T1"))
            t1->fld_MovingUnused_LYA.m_dValue = unused;
    };
}

void AddEmploymentAndMovingExpenses(HostEntries &e) {

    FormDef t777 = MakeForm<CTaxData_T777>(FORMTYPE_T777, false);
    t777.carriesForward = CarriesForwardWhenImported;
    e.Form(std::move(t777), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_TL2>(FORMTYPE_TL2, false), FileOrder::Schedules);
    FormDef t1m = MakeForm<CTaxData_T1M>(FORMTYPE_T1M, false);
    t1m.members = {Member("m_dUnusedLastYear", &CTaxData_T1M::m_dUnusedLastYear)};
    e.Form(std::move(t1m), FileOrder::Schedules);

    e.Copies({
        // The moving expenses earlier years left unused join this year's for the limit of the
        // eligible income.
        {"moving-expenses-unused", "T1", "fld_MovingUnused_LYA", "T1M", "m_dUnusedLastYear"},
        // T1M line 20, allowable moving expenses, is line 219 of the return (the T1 floors a
        // negative amount at zero there).
        {"moving-expenses", "T1M", "fld_allowable_move_exp", "T1", "fld_219"},
    });

    e.Step(Phase::Deductions, Call("T777", "Calculate01", &CTaxData_T777::Calculate01));
    e.Step(Phase::Deductions, Call("TL2", "Calculate01", &CTaxData_TL2::Calculate01));
    e.Step(Phase::Deductions, HostBound("employment-expenses", BindEmploymentExpenses,
                                        {"T777.fld_15", "TL2.fld_total"}, {}, {"T1.fld_ws_229_fromslip"}));
    e.Step(Phase::Deductions, Copy("moving-expenses-unused"));
    e.Step(Phase::Deductions, Call("T1M", "Calculate01", &CTaxData_T1M::Calculate01));
    e.Step(Phase::Deductions, Copy("moving-expenses"));

    // The return summary: the moving expenses carried forward to a future year (T1M line 21).
    e.SummaryCopies({{"summary", "T1M", "fld_unused_amt", "T1KS", "fld_T1M_CarryForward"}});

    e.BeforeYearChange(CarryUnusedMovingExpenses);
}

constexpr int kPensionAge = 65;

double NotNegative(double d) {
    return d < 0.0 ? 0.0 : d;
}

// A worksheet line of the T1 that the host works out again once a form feeds it: the form's amount
// joins its row of the worksheet (a fed line, which each run starts from its typed part), and the
// worksheet adds its rows, the entry that holds the typed line among them.
void ThroughWorksheet(CTaxData_T1 &t1, T1Amount fromForm, double value, int (CTaxData_T1::*op)()) {
    (t1.*fromForm).m_dValue += value;
    (t1.*op)();
}

// Earned income for child care expenses: employment income and other employment income, and the
// net self-employment income when it is positive. The worksheet adds the adjustment the user types.
std::function<void(TaxReturn &)> BindChildCareEarnedIncome(TaxReturn &ret) {
    auto *t778 = ret.Get<TaxData_T778New>("T778");
    const CTaxData_T1 *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t778 || !t1)
        return {};
    return [t778, t1](TaxReturn &) {
        const double selfEmployed = t1->fld_135.m_dValue + t1->fld_137.m_dValue + t1->fld_139.m_dValue +
                                    t1->fld_141.m_dValue + t1->fld_143.m_dValue;
        t778->m_fldActualEarnedIncome =
            t1->fld_101.m_dValue + t1->fld_104.m_dValue + NotNegative(selfEmployed);
    };
}

// Lines 214 (child care) and 215 (disability supports).
std::function<void(TaxReturn &)> BindDeductionLines(TaxReturn &ret) {
    CTaxData_T1 *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    const auto *t778 = ret.Get<TaxData_T778New>("T778");
    const auto *t929 = ret.Get<CTaxData_T929>("T929");
    if (!t778 && !t929)
        return {};
    return [t1, childCare = t778 ? &t778->fld_25 : nullptr,
            supports = t929 ? &t929->fld_11 : nullptr](TaxReturn &) {
        if (childCare)
            t1->fld_214.m_dValue += NotNegative(childCare->m_dValue);
        if (supports)
            t1->fld_215.m_dValue += NotNegative(supports->m_dValue);
    };
}

// Line 255, the northern residents deductions.
std::function<void(TaxReturn &)> BindNorthernResidentsLine(TaxReturn &ret) {
    CTaxData_T1 *t1 = ret.Get<CTaxData_T1>("T1");
    const auto *f = ret.Get<CTaxData_T2222>("T2222");
    if (!t1 || !f)
        return {};
    return [t1, total = &f->fld_Total_Deduction](TaxReturn &) {
        t1->fld_255.m_dValue += NotNegative(total->m_dValue);
    };
}

// Line 11 of the T746 is an amount of line 232, among the other slips and forms of its worksheet: it
// joins what the slips put in the same row (a negative T4RIF box 22).
std::function<void(TaxReturn &)> BindRrspRefundDeduction(TaxReturn &ret) {
    CTaxData_T1 *t1 = ret.Get<CTaxData_T1>("T1");
    const auto *t746 = ret.Get<CTaxData_T746>("T746");
    if (!t1 || !t746)
        return {};
    return [t1, line11 = &t746->fld_line11](TaxReturn &) {
        using T = CTaxData_T1;
        ThroughWorksheet(*t1, &T::fld_ws_232_otherslips_forms, NotNegative(line11->m_dValue),
                         &T::CalculateLine232ByWorkSheet);
    };
}

// The taxpayer's part of the spouse's plans: line 9 into line 129; line 20 into line 115 from the
// year the taxpayer turns 65, into line 130 before. Lines 8 and 19 belong to the spouse's return.
// The slips' own parts of those lines leave out the spousal plan amounts that T2205 reports (the
// slip lines fill line 1 from the slips marked spousal and take lines 1 and 18 off the slips'
// parts), so each amount is counted once.
std::function<void(TaxReturn &)> BindSpousalPlanIncome(TaxReturn &ret) {
    CTaxData_T1 *t1 = ret.Get<CTaxData_T1>("T1");
    const auto *t2205 = ret.Get<CTaxData_T2205>("T2205");
    if (!t1 || !t2205)
        return {};
    return [t1, line9 = &t2205->fld_9, line20 = &t2205->fld_20](TaxReturn &) {
        using T = CTaxData_T1;
        ThroughWorksheet(*t1, &T::fld_129_fromT2205, line9->m_dValue, &T::CalculateLine129ByWorkSheet);
        const bool pension = t1->GetAge() >= kPensionAge;
        if (pension) {
            ThroughWorksheet(*t1, &T::fld_ws_115_T2205, line20->m_dValue, &T::CalculateLine115ByWorkSheet);
        } else {
            ThroughWorksheet(*t1, &T::fld_ws_130_T2205, line20->m_dValue, &T::CalculateLine130ByWorkSheet);
        }
    };
}

void AddOtherDeductions(HostEntries &e) {

    e.Form(MakeForm<TaxData_T778New>(FORMTYPE_T778, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T746>(FORMTYPE_T746, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T2205>(FORMTYPE_T2205, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T2222>(FORMTYPE_T2222, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T5004>(FORMTYPE_T5004, false), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_T2017New>(FORMTYPE_T2017, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T929>(FORMTYPE_T929, false), FileOrder::Schedules);

    e.Copies({
        // Line 6706, the reserves, is Schedule 3's line 192.
        {"reserves", "T2017", "fld_6706", "SCH3", "fld_192"},
        // The northern residents deduction is limited by the net income of line 236.
        {"northern-net-income", "T1", "fld_236", "T2222", "fld_Line236"},
    });

    // The forms that read only their own lines are worked out among the facts; the reserves reach
    // Schedule 3 before its capital gains.
    for (CalcStep &s : std::array{
             Call("T2017", "Calculate01", &TaxData_T2017New::Calculate01),
             Copy("reserves"),
             Call("T5004", "Calculate01", &CTaxData_T5004::Calculate01),
             Call("T2205", "Calculate01", &CTaxData_T2205::Calculate01),
         })
        e.Step(Phase::Facts, std::move(s));
    // Lines 129, 115 and 130 after the slips have filled them.
    // Each part through its worksheet, which works out its line again.
    std::vector<std::string> spousalWrites;
    for (int line : {129, 115, 130})
        for (const std::string &w : T1WorksheetWrites(line))
            spousalWrites.push_back(w);
    e.Step(Phase::Facts, HostBound("spousal-plan-income", BindSpousalPlanIncome,
                                   {"T2205.fld_9", "T2205.fld_20"}, std::move(spousalWrites),
                                   {"T1.fld_129_fromT2205", "T1.fld_ws_115_T2205", "T1.fld_ws_130_T2205"}));

    // The deductions of net income, from total income.
    for (CalcStep &s : std::array{
             HostBound("child-care-earned-income", BindChildCareEarnedIncome,
                       {"T1.fld_101", "T1.fld_104", "T1.fld_135"}, {"T778.m_fldActualEarnedIncome"}),
             Call("T778", "Calculate01", &TaxData_T778New::Calculate01),
             Call("T929", "Calculate01", &CTaxData_T929::Calculate01),
             Call("T746", "Calculate01", &CTaxData_T746::Calculate01),
             HostBound("deduction-lines", BindDeductionLines, {"T778.fld_25", "T929.fld_11"}, {},
                       {"T1.fld_214", "T1.fld_215"}),
             HostBound("rrsp-refund-deduction", BindRrspRefundDeduction, {"T746.fld_line11"},
                       T1WorksheetWrites(232), {"T1.fld_ws_232_otherslips_forms"}),
         })
        e.Step(Phase::Deductions, std::move(s));
    // The northern residents deduction comes after net income (line 236), which limits it; line 255
    // then reaches taxable income at the next run.
    e.Feedback("T1", "fld_255", {"T2222"});
    for (CalcStep &s : std::array{
             Copy("northern-net-income"),
             Call("T2222", "Calculate01", &CTaxData_T2222::Calculate01),
             HostBound("northern-residents-line", BindNorthernResidentsLine, {"T2222.fld_Total_Deduction"},
                       {}, {"T1.fld_255"}),
         })
        e.Step(Phase::NetIncome, std::move(s));

    e.SummaryLine({"Child care expenses (line 214)", "T778", "fld_25", ""});
}

} // namespace

void RegisterDeductions(HostEntries &e) {
    e.Subsystem("deductions");
    AddEmploymentAndMovingExpenses(e);
    AddOtherDeductions(e);
}

} // namespace kvtax
