// The second group of RC forms in the host: the refund-discounting statement (RC71) on the return's
// refund or balance; the U.S. and foreign plan forms (RC267, RC268, RC269), whose deductions fill
// the rows of the line-207 worksheet and whose prescribed amounts join line 206; the special relief
// election (RC310) to lines 249 and 127 and the special taxes of Schedule 1; the excess EPSP tax
// (RC359) to line 229 and the special taxes; and the tax-exempt earned income form (RC383).
#include "subsystems/subsystems.h"

#include "kv_control/amounts.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/forms/rc/rc267/taxdata_rc267.h"
#include "kv_federal/forms/rc/rc268/taxdata_rc268.h"
#include "kv_federal/forms/rc/rc269/taxdata_rc269.h"
#include "kv_federal/forms/rc/rc310/taxdata_rc310.h"
#include "kv_federal/forms/rc/rc359/taxdata_rc359.h"
#include "kv_federal/forms/rc/rc383/taxdata_rc383.h"
#include "kv_federal/forms/rc/rc71/taxdata_rc71.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <utility>

namespace kvtax {

namespace {

int ReturnProvince(const TaxReturn &ret) {
    return IsProvinceIndex(ret.province) ? ret.province : PROV_NONE;
}

template <class F> double Total(TaxReturn &ret, const char *name, double (*line)(const F &)) {
    double sum = 0.0;
    for (FormInstance *fi : ret.FindAll(name))
        if (auto *f = dynamic_cast<F *>(fi->form.get()))
            sum += line(*f);
    return sum;
}

bool Holds(TaxReturn &ret, const char *name) {
    return !ret.FindAll(name).empty();
}

// The province of residence on the two forms whose results depend on it.
void ProvinceFacts(TaxReturn &ret) {
    for (const char *name : {"RC310", "RC359"})
        for (FormInstance *fi : ret.FindAll(name))
            HostSetMember(*fi, "m_nProvince", ReturnProvince(ret));
}

// Line 206: the pension adjustments of the T4 slips and the prescribed amounts of the U.S. and foreign
// plan forms. The line is worked out whole on every run, so the forms' amounts never add up twice.
void PensionAdjustment(TaxReturn &ret) {
    if (!Holds(ret, "RC267") && !Holds(ret, "RC268") && !Holds(ret, "RC269"))
        return;
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return;
    double total = 0.0;
    for (FormInstance *slip : ret.FindAll("T4", FormFamily::Slip))
        if (const auto *f = dynamic_cast<const CFloatField *>(slip->Field("box_52")))
            total += f->m_dValue;
    total += Total<CTaxData_RC267>(ret, "RC267", [](const CTaxData_RC267 &f) { return f.fld_5123.m_dValue; });
    total += Total<CTaxData_RC268>(ret, "RC268", [](const CTaxData_RC268 &f) { return f.fld_5123.m_dValue; });
    total += Total<CTaxData_RC269>(ret, "RC269", [](const CTaxData_RC269 &f) { return f.fld_5123.m_dValue; });
    t1->fld_206.m_dValue = total;
}

// Line 229 takes the excess EPSP amount through its worksheet's slip row, beside the employment
// expenses that the deduction forms put there earlier in the same run (when the return has none of
// them the row holds the excess amount alone).
void ExcessEpspDeduction(TaxReturn &ret) {
    if (!Holds(ret, "RC359"))
        return;
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return;
    const double excess =
        Total<TaxData_RC359>(ret, "RC359", [](const TaxData_RC359 &f) { return f.fld_6821.m_dValue; });
    const bool expensesFilled = Holds(ret, "T777") || Holds(ret, "TL2");
    t1->fld_ws_229_fromslip.m_dValue = (expensesFilled ? t1->fld_ws_229_fromslip.m_dValue : 0.0) + excess;
}

// Line 127: the revised taxable capital gains of the election (never below 0, as line 127 is), in
// place of Schedule 3's once the election holds an amount for them.
void RevisedCapitalGains(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return;
    for (FormInstance *fi : ret.FindAll("RC310")) {
        auto *f = dynamic_cast<CTaxData_RC310 *>(fi->form.get());
        if (!f || (IsZeroAmount(f->fld_6.m_dValue) && IsZeroAmount(f->fld_6518.m_dValue)))
            continue;
        t1->fld_127.m_dValue = amounts::ClampAtZero(f->fld_6.m_dValue);
    }
}

// The special taxes of Schedule 1: the special tax of the election (RC310) and the tax on excess
// EPSP amounts (RC359 line 10), beside the tax that the forms of accumulated income payments put
// there earlier in the same run (when the return has none, the line holds these taxes alone).
void SpecialTaxes(TaxReturn &ret) {
    if (!Holds(ret, "RC310") && !Holds(ret, "RC359"))
        return;
    auto *sch1 = ret.Get<TaxData_Sch1>("SCH1");
    if (!sch1)
        return;
    const double tax =
        Total<CTaxData_RC310>(ret, "RC310", [](const CTaxData_RC310 &f) { return f.fld_6519.m_dValue; }) +
        Total<TaxData_RC359>(ret, "RC359", [](const TaxData_RC359 &f) { return f.fld_10.m_dValue; });
    const double others = Holds(ret, "T1172") ? sch1->fld_418.m_dValue : 0.0;
    sch1->fld_418.m_dValue = others + tax;
}

// RC71: the refund (positive) or the balance owing (negative) of the return, once the balance is
// known, then the statement's lines.
void DiscountedRefund(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    for (FormInstance *fi : ret.FindAll("RC71")) {
        auto *f = dynamic_cast<CTaxData_RC71 *>(fi->form.get());
        if (!f)
            continue;
        if (t1)
            f->fld_6505_orig = t1->fld_484.m_dValue - t1->fld_485.m_dValue;
        f->Calculate01();
    }
}

} // namespace

void RegisterRCForms2(HostEntries &e) {
    e.Subsystem("rc-forms-2");

    e.Form(MakeForm<CTaxData_RC71>(FORMTYPE_RC71, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_RC267>(FORMTYPE_RC267, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_RC268>(FORMTYPE_RC268, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_RC269>(FORMTYPE_RC269, false), FileOrder::Schedules);
    FormDef rc310 = MakeForm<CTaxData_RC310>(FORMTYPE_RC310, false);
    rc310.members = {
        Range(Member("m_nProvince", &CTaxData_RC310::m_nProvince), PROV_NONE, PROV_COUNT - 1),
        Member("m_dHostValue", &CTaxData_RC310::m_dHostValue),
    };
    e.Form(std::move(rc310), FileOrder::Schedules);
    FormDef rc359 = MakeForm<TaxData_RC359>(FORMTYPE_RC359, false);
    rc359.members = {Range(Member("m_nProvince", &TaxData_RC359::m_nProvince), PROV_NONE, PROV_COUNT - 1)};
    e.Form(std::move(rc359), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_RC383>(FORMTYPE_RC383, false), FileOrder::Schedules);

    e.Copies({
        // RC268 line 5 is line 13 of Schedule 7 (the RRSP deduction); RC269 takes the CPP
        // pensionable earnings of the T4 slips and the CPP contributions of Schedule 1.
        {"foreign-plans-in", "SCH7", "fld_208", "RC268", "fld_5"},
        {"foreign-plans-in", "T4", "box_26", "RC269", "fld_cpp_earning"},
        {"foreign-plans-in", "SCH1", "fld_308", "RC269", "fld_S1_308"},
        // The deductions are the rows "Amount from RC267" and its sisters of the line-207 worksheet.
        {"foreign-plans-out", "RC267", "fld_5124", "T1", "fld_ws_207_RC267"},
        {"foreign-plans-out", "RC268", "fld_7", "T1", "fld_ws_207_RC268"},
        {"foreign-plans-out", "RC269", "fld_partB_6", "T1", "fld_ws_207_RC269"},
        // The additional security options deduction is the RC310 row of the line-249 worksheet.
        {"special-relief", "RC310", "fld_6517", "T1", "fld_ws_249_6517RC310"},
        // The discounter's client is the taxpayer.
        {"discounting-client", "T1", "fld_FirstName", "RC71", "fld_fn"},
        {"discounting-client", "T1", "fld_LastName", "RC71", "fld_ln"},
        {"discounting-client", "T1", "fld_SinNum", "RC71", "fld_SIN"},
    });

    e.Step(Phase::Facts, Host("rc-province", ProvinceFacts));
    // The election revises the taxable capital gains after Schedule 3 has put its own on line 127.
    e.Step(Phase::InvestmentIncome, Call("RC310", "Calculate", &CTaxData_RC310::Calculate));
    e.Step(Phase::InvestmentIncome, Host("rc310-line-127", RevisedCapitalGains, {"RC310.fld_6"}));
    e.Step(Phase::Deductions, Copy("special-relief"));
    // After Schedule 7 (its line 13) and before the T1's net income (lines 206, 207 and 229).
    e.Step(Phase::Deductions, Copy("foreign-plans-in"));
    e.Step(Phase::Deductions, Call("RC267", "Calculate", &CTaxData_RC267::Calculate));
    e.Step(Phase::Deductions, Call("RC268", "Calculate", &CTaxData_RC268::Calculate));
    e.Step(Phase::Deductions, Call("RC269", "Calculate", &CTaxData_RC269::Calculate));
    e.Step(Phase::Deductions, Copy("foreign-plans-out"));
    e.Step(Phase::Deductions, Host("pension-adjustment", PensionAdjustment,
                                   {"RC267.fld_5123", "RC268.fld_5123", "RC269.fld_5123"}));
    e.Step(Phase::Deductions, Call("RC359", "Calculate01", &TaxData_RC359::Calculate01));
    e.Step(Phase::Deductions, Host("excess-epsp", ExcessEpspDeduction, {"RC359.fld_6821"}));
    e.Step(Phase::Deductions, Call("RC383", "Calculate01", &TaxData_RC383::Calculate01));
    // Schedule 1's line 308 is worked out with the credits, after RC269 reads it.
    e.Feedback("SCH1", "fld_308", {"RC269"});
    e.Step(Phase::Credits, Host("rc-special-taxes", SpecialTaxes, {"RC310.fld_6519", "RC359.fld_10"}));
    e.Step(Phase::Balance, Copy("discounting-client"));
    e.Step(Phase::Balance, Host("discounted-refund", DiscountedRefund, {"T1.fld_484", "T1.fld_485"}));
}

} // namespace kvtax
