// The RC forms in the host.
//
// The GST/HST rebate (GST370) to line 457, the inter-provincial CPP/QPP
// calculation (RC381) to Schedule 1 lines 308 and 310 and lines 222, 421 and 448, and the CPT20
// election whose lines 11 and 12 feed line 373 and line 399 of Schedule 8 or of RC381.
//
// The refund-discounting statement (RC71) on the return's refund or balance; the U.S. and foreign plan forms
// (RC267, RC268, RC269), whose deductions fill the rows of the line-207 worksheet and whose prescribed
// amounts join line 206; the special relief election (RC310) to lines 249 and 127 and the special taxes of
// Schedule 1; the excess EPSP tax (RC359) to line 229 and the special taxes; and the tax-exempt earned income
// form (RC383). Lines 206 and 418 are fed lines: each keeps the part typed in the description, and the
// forms' parts are added to it.

#include "cpp_facts.h"
#include "cpp_lines.h"
#include "member_policy.h"
#include "return_lookups.h"
#include "subsystems/slips.h"
#include "subsystems/subsystems.h"

#include "kv_control/amounts.h"
#include "kv_federal/capital_gains/sch3/taxdata_sch3.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/credits/t1172/taxdata_t1172.h"
#include "kv_federal/rc/cpt20/taxdata_cpt20.h"
#include "kv_federal/rc/gst370/taxdata_gst370.h"
#include "kv_federal/rc/rc267/taxdata_rc267.h"
#include "kv_federal/rc/rc268/taxdata_rc268.h"
#include "kv_federal/rc/rc269/taxdata_rc269.h"
#include "kv_federal/rc/rc310/taxdata_rc310.h"
#include "kv_federal/rc/rc359/taxdata_rc359.h"
#include "kv_federal/rc/rc381/taxdata_rc381.h"
#include "kv_federal/rc/rc383/taxdata_rc383.h"
#include "kv_federal/rc/rc71/taxdata_rc71.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/slips/t4/slipdata_t4.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kvtax {

namespace {

// RC381: the host's facts before its calculation (the province; the age; the months each plan applies,
// from the T1's birth and death dates; whether the CPT30 question and boxes 372 and 374 apply; the
// self-employment earnings and whether some of them come from a placement agency), its T4 lines when
// the return holds a T4 slip (lines 3 and 4, the CPP and QPP pensionable earnings by the province of
// employment; lines 18 and 28, the contributions deducted), then the amounts it hands the return. As for
// Schedule 8, the deduction, the credit of line 310 and the payable keep the lines' own values when the
// form has none of them, line 308 and the overpayment when it holds no contributions deducted.
std::function<void(TaxReturn &)> BindRC381Contributions(TaxReturn &ret) {
    struct Copy {
        TaxData_RC381 *form;
        MemberSlot province, cppMonths, qppMonths, age, selfEmpEarnings, askCPT30, allow372, allow374;
    };
    std::vector<Copy> copies;
    for (FormInstance *fi : ret.FindAll("RC381"))
        if (auto *rc = detail::FormAs<TaxData_RC381>(fi->form.get()))
            copies.push_back({rc, BindMember(*fi, "m_nProvince"), BindMember(*fi, "m_nCPPMonths"),
                              BindMember(*fi, "m_nQPPMonths"), BindMember(*fi, "m_nAge"),
                              BindMember(*fi, "m_dSelfEmpEarnings"), BindMember(*fi, "m_bAskCPT30"),
                              BindMember(*fi, "m_bAllow372"), BindMember(*fi, "m_bAllow374")});
    if (copies.empty())
        return {};
    CTaxData_T1 *t1 = BoundT1(ret);
    return [copies = std::move(copies), t1, lines = BindCppLines(ret), slips = T4Slips(ret)](TaxReturn &r) {
        const bool fromSlips = slips.Any();
        const T4Totals t = fromSlips ? slips.Totals() : T4Totals{};
        for (const Copy &c : copies) {
            TaxData_RC381 *rc = c.form;
            c.province.Set(IsProvinceIndex(r.province) ? r.province : PROV_NONE);
            // The months of the year each plan may apply; the form lowers the CPP's for a CPT30 election.
            const int months = CppMonths(t1);
            c.cppMonths.Set(months);
            c.qppMonths.Set(months);
            if (fromSlips) {
                rc->fld_5549 = t.pensionableOutsideQuebec;
                rc->fld_5548 = t.pensionableQuebec;
                rc->fld_CPPPaid = t.cppDeducted;
                rc->fld_QPPPaid = t.qppDeducted;
            }
            if (t1) {
                const int birthYear = t1->fld_DOB.m_dtValue.GetYear();
                if (birthYear > 0 && birthYear <= kTaxYear)
                    c.age.Set(kTaxYear - birthYear);
                const int answer = rc->fld_iCPT30Filed.m_nValue;
                c.askCPT30.Set(t1->isCPT30AnswerNeeded() ? 1.0 : 0.0);
                c.allow372.Set(t1->isField372Allowed(answer) ? 1.0 : 0.0);
                c.allow374.Set(t1->isField374Allowed(answer) ? 1.0 : 0.0);
                double cppSelf = 0.0, cppPartnership = 0.0;
                t1->getSelfEmploymentIncomeForCPP(cppSelf, cppPartnership);
                const double earnings = cppSelf + cppPartnership;
                c.selfEmpEarnings.Set(earnings > 0.0 ? earnings : 0.0);
                rc->fld_HasPlacementAgencyIncome =
                    IsZeroAmount(t1->fld_PlacementAgency_Income.m_dValue) ? 0 : 1;
            }
            // Lines 18 and 28 are the form's own inputs: its line 31 is their sum once it is worked out.
            CalculateCppForm(*rc, lines, rc->fld_TotalPaid);
        }
    };
}

// What the RC381 step reads and fills.
std::vector<std::string> RC381Reads() {
    std::vector<std::string> reads = T4TotalsReads();
    for (const char *t1 : {"T1.fld_135", "T1.fld_137", "T1.fld_139", "T1.fld_141", "T1.fld_143", "T1.fld_122",
                           "T1.fld_PlacementAgency_Income", "T1.fld_DOB", "T1.fld_DOD", "T1.fld_ws_5555",
                           "T1.fld_ws_5540", "T1.fld_ws_5566"})
        reads.push_back(t1);
    return reads;
}

// What the RC381 step fills: the facts and T4 lines it gives the form, the form's own calculation
// (mockCPPQPPMonthIfNeeded, Calculate01) and the lines it hands the return.
std::vector<std::string> RC381Writes() {
    return CppFormWrites("RC381",
                         {"m_nProvince", "m_nCPPMonths", "m_nQPPMonths", "m_nAge", "m_dSelfEmpEarnings",
                          "m_bAskCPT30", "m_bAllow372", "m_bAllow374", "fld_5549", "fld_5548", "fld_CPPPaid",
                          "fld_QPPPaid", "fld_HasPlacementAgencyIncome", "m_nSelfEmpMonths"},
                         {"fld_372",
                          "fld_373",
                          "fld_374",
                          "fld_399",
                          "fld_A",
                          "fld_ActualCPPPay",
                          "fld_ActualQPPPay",
                          "fld_B",
                          "fld_BasicCPPExempt",
                          "fld_BasicExmp",
                          "fld_BasicExmpQpp",
                          "fld_CPPIncExmp",
                          "fld_CPPIncPart",
                          "fld_CPPPayable",
                          "fld_CPPRate",
                          "fld_CPT30_Month",
                          "fld_CPT30_Month2",
                          "fld_Line11",
                          "fld_Line12",
                          "fld_Line19",
                          "fld_Line20",
                          "fld_Line21",
                          "fld_Line22",
                          "fld_Line24",
                          "fld_Line25",
                          "fld_Line29",
                          "fld_Line30",
                          "fld_Line32",
                          "fld_Line33",
                          "fld_MaxCppInc",
                          "fld_MaxCppInc_2",
                          "fld_MaxQppInc",
                          "fld_NetCPPInc",
                          "fld_NetQPPInc",
                          "fld_PensionSelfInc",
                          "fld_QPPPayable",
                          "fld_TotalPaid",
                          "fld_TotalPayble",
                          "fld_TotalPensionInc",
                          "fld_iCPT30Filed",
                          "fld_overwrite_A",
                          "fld_overwrite_B",
                          "fld_part1_35",
                          "fld_part3_10",
                          "fld_part3_15",
                          "fld_part3_16",
                          "fld_part3_17",
                          "fld_part3_20",
                          "fld_part3_21",
                          "fld_part3_22",
                          "fld_part3_23",
                          "fld_part3_24",
                          "fld_part3_24minus27",
                          "fld_part3_25",
                          "fld_part3_25minus26",
                          "fld_part3_26",
                          "fld_part3_27",
                          "fld_part3_28",
                          "fld_part3_29",
                          "fld_part3_4",
                          "fld_part3_9"});
}

// GST370 line 25 is line 457 of the return. The form leaves a negative rebate as it computes it (a
// non-eligible capital cost allowance above the total); a refundable credit is never negative, so
// the line takes 0 for it, as a negative deduction is carried as 0.
std::function<void(TaxReturn &)> BindRebateLine(TaxReturn &ret) {
    CTaxData_T1 *t1 = BoundT1(ret);
    const auto *gst370 = ret.Get<CTaxData_GST370>("GST370");
    if (!t1 || !gst370)
        return {};
    return [line457 = &t1->fld_457, rebate = &gst370->fld_457](TaxReturn &) {
        line457->m_dValue += amounts::ClampAtZero(rebate->m_dValue);
    };
}

void AddRebateCppAndElection(HostEntries &e) {

    e.Form(MakeForm<CTaxData_GST370>(FORMTYPE_GST370, false), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_CPT20_New>(FORMTYPE_CPT20, false), FileOrder::Schedules);
    FormDef rc381 = MakeForm<TaxData_RC381>(FORMTYPE_RC381, false);
    {
        using R = TaxData_RC381;
        rc381.members = {
            ProvinceMember(&R::m_nProvince),
            Range(Member("m_nAge", &R::m_nAge), 0, 150),
            Member("m_bNoMonthProration", &R::m_bNoMonthProration),
            Member("m_dSelfEmpEarnings", &R::m_dSelfEmpEarnings),
            Member("m_dSelfEmpEarningsWhole", &R::m_dSelfEmpEarningsWhole),
            Member("m_bElectOnUnderDeduction", &R::m_bElectOnUnderDeduction),
            Member("m_dElected373", &R::m_dElected373),
            Member("m_dElected399", &R::m_dElected399),
            Member("m_nHostValue1", &R::m_nHostValue1),
            Member("m_nHostValue2", &R::m_nHostValue2),
            Member("m_bHostFlag", &R::m_bHostFlag),
            Range(Member("m_nCPPMonths", &R::m_nCPPMonths), 0, 12),
            Range(Member("m_nQPPMonths", &R::m_nQPPMonths), 0, 12),
            Range(Member("m_nSelfEmpMonths", &R::m_nSelfEmpMonths), 0, 12),
            Member("m_bAskCPT30", &R::m_bAskCPT30),
            Member("m_bAllow372", &R::m_bAllow372),
            Member("m_bAllow374", &R::m_bAllow374),
        };
    }
    e.Form(std::move(rc381), FileOrder::Schedules);

    e.Copies({
        // CPT20 line 11 to line 373 and line 12 to line 399, of RC381 and of Schedule 8.
        {"cpt20-election", "CPT20", "fld_earning_elect", "RC381", "m_dElected373"},
        {"cpt20-election", "CPT20", "fld_earning_12", "RC381", "m_dElected399"},
        {"cpt20-election", "CPT20", "fld_earning_elect", "SCH8_14", "m_dLine373Amount"},
        {"cpt20-election", "CPT20", "fld_earning_12", "SCH8_14", "m_dLine399Amount"},
    });

    // The election comes before the contributions of the deductions phase.
    e.Step(Phase::TotalIncome, Call("CPT20", "Calculate", &TaxData_CPT20_New::Calculate));
    e.Step(Phase::TotalIncome, Copy("cpt20-election"));
    e.Step(Phase::Deductions,
           HostBound("rc381-contributions", BindRC381Contributions, RC381Reads(), RC381Writes()));
    // The rebate is a refundable credit, in place before the balance.
    e.Step(Phase::Benefits, Call("GST370", "Calculate01", &CTaxData_GST370::Calculate01));
    e.Step(Phase::Benefits,
           HostBound("gst370-rebate", BindRebateLine, {"GST370.fld_457"}, {}, {"T1.fld_457"}));
}

bool Holds(TaxReturn &ret, const char *name) {
    return !ret.FindAll(name).empty();
}

// Line 206: the prescribed amounts of the U.S. and foreign plan forms.
struct PensionAdjustmentParts {
    std::vector<const CFloatField *> rc267, rc268, rc269;
};

PensionAdjustmentParts PensionAdjustmentOf(TaxReturn &ret) {
    PensionAdjustmentParts p;
    p.rc267 = LinesOf(ret, "RC267", &CTaxData_RC267::fld_5123);
    p.rc268 = LinesOf(ret, "RC268", &CTaxData_RC268::fld_5123);
    p.rc269 = LinesOf(ret, "RC269", &CTaxData_RC269::fld_5123);
    return p;
}

bool HoldsPlanForms(TaxReturn &ret) {
    return Holds(ret, "RC267") || Holds(ret, "RC268") || Holds(ret, "RC269");
}

// Once the plan forms are worked out, their amounts join line 206 (a fed line: its typed part and the
// slips' part). The amounts of each kind of plan form are summed first, then joined to the line.
std::function<void(TaxReturn &)> BindPensionAdjustment(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1 || !HoldsPlanForms(ret))
        return {};
    return [t1, parts = PensionAdjustmentOf(ret)](TaxReturn &) {
        double total = Sum(parts.rc267);
        total += Sum(parts.rc268);
        total += Sum(parts.rc269);
        t1->fld_206.m_dValue += total;
    };
}

// Line 229 takes the excess EPSP amount through its worksheet's slip row, beside the slips' part and
// the employment expenses that the deduction forms put there earlier in the same run (when the
// return has none of them the row holds the excess amount alone).
std::function<void(TaxReturn &)> BindExcessEpspDeduction(TaxReturn &ret) {
    if (!Holds(ret, "RC359"))
        return {};
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    return [t1, excess = LinesOf(ret, "RC359", &TaxData_RC359::fld_6821)](TaxReturn &) {
        t1->fld_ws_229_fromslip.m_dValue += Sum(excess);
    };
}

// Line 127: the revised taxable capital gains of the election (never below 0, as line 127 is), in
// place of the part Schedule 3 gave the line once the election holds an amount for them; the typed
// part of the line stays.
std::function<void(TaxReturn &)> BindRevisedCapitalGains(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    std::vector<CTaxData_RC310 *> elections = FormsOf<CTaxData_RC310>(ret, "RC310");
    if (elections.empty())
        return {};
    const auto *sch3 = static_cast<const CTaxData_Schedule_3 *>(ret.Get<CTaxData_Schedule_3>("SCH3"));
    return [t1, sch3, elections = std::move(elections)](TaxReturn &) {
        const CTaxData_RC310 *revising = nullptr;
        for (const CTaxData_RC310 *f : elections)
            if (!IsZeroAmount(f->fld_6.m_dValue) || !IsZeroAmount(f->fld_6518.m_dValue))
                revising = f;
        if (!revising)
            return;
        const double schedule3 = sch3 ? amounts::ClampAtZero(sch3->fld_199.m_dValue) : 0.0;
        t1->fld_127.m_dValue += amounts::ClampAtZero(revising->fld_6.m_dValue) - schedule3;
    };
}

// Schedule 1 line 418, the special taxes: the part typed in the description, the tax on accumulated
// income payments (T1172: the tax of the part that applies, or its Quebec share for a resident of
// Quebec), the special tax of the election (RC310) and the tax on excess EPSP amounts (RC359 line 10).
struct SpecialTaxParts {
    std::vector<const CTaxData_T1172 *> accumulatedIncome;
    std::vector<const CFloatField *> relief, epsp;
    double Forms() const {
        double tax = 0.0;
        for (const CTaxData_T1172 *f : accumulatedIncome)
            tax += f->fld_part_c.m_nValue != 0 ? f->fld_16.m_dValue : f->fld_14.m_dValue;
        return tax + Sum(relief) + Sum(epsp);
    }
};

SpecialTaxParts SpecialTaxesOf(TaxReturn &ret) {
    SpecialTaxParts p;
    for (CTaxData_T1172 *f : FormsOf<CTaxData_T1172>(ret, "T1172"))
        p.accumulatedIncome.push_back(f);
    p.relief = LinesOf(ret, "RC310", &CTaxData_RC310::fld_6519);
    p.epsp = LinesOf(ret, "RC359", &TaxData_RC359::fld_10);
    return p;
}

bool HoldsSpecialTaxForms(TaxReturn &ret) {
    return Holds(ret, "T1172") || Holds(ret, "RC310") || Holds(ret, "RC359");
}

// Once the forms are worked out: their taxes join the typed part.
std::function<void(TaxReturn &)> BindSpecialTaxes(TaxReturn &ret) {
    auto *sch1 = ret.Get<TaxData_Sch1>("SCH1");
    if (!sch1 || !HoldsSpecialTaxForms(ret))
        return {};
    return [sch1, parts = SpecialTaxesOf(ret)](TaxReturn &) { sch1->fld_418.m_dValue += parts.Forms(); };
}

// Net income leaves out, for the social benefits repayment and the medical expense supplement, half
// of the gains on mortgage foreclosures and conditional sales repossessions (Schedule 3's lines 124
// and 155) and the deemed taxable capital gain of the security options election (the lesser of the
// RC310's lines 4 and 6), each not below 0: the taxpayer's side of what the spouse's net income
// leaves out. A return with neither form leaves the two amounts as they are.
std::function<void(TaxReturn &)> BindNetIncomeExclusions(TaxReturn &ret) {
    FormInstance *t1i = FindFormOf<CTaxData_T1>(ret, "T1");
    const auto *sch3 = static_cast<const CTaxData_Schedule_3 *>(ret.Get<CTaxData_Schedule_3>("SCH3"));
    std::vector<CTaxData_RC310 *> elections = FormsOf<CTaxData_RC310>(ret, "RC310");
    if (!t1i || (!sch3 && elections.empty()))
        return {};
    return [t1i, sch3, elections = std::move(elections)](TaxReturn &) {
        auto &t1 = static_cast<CTaxData_T1 &>(*t1i->form);
        double foreclosures = 0.0, deemedGain = 0.0;
        if (sch3)
            foreclosures = std::max(0.0, (sch3->fld_124.m_dValue + sch3->fld_155.m_dValue) *
                                             year2014::CAPITAL_GAINS_INCLUSION_RATE);
        for (const CTaxData_RC310 *f : elections)
            deemedGain += std::max(0.0, std::min(f->fld_6518.m_dValue, f->fld_6.m_dValue));
        const bool userSet = !t1i->userMembers.empty();
        SetHostMember(*t1i, userSet, "m_dNetIncomeExclusionA", t1.m_dNetIncomeExclusionA, foreclosures);
        SetHostMember(*t1i, userSet, "m_dNetIncomeExclusionB", t1.m_dNetIncomeExclusionB, deemedGain);
    };
}

// RC71: the refund (positive) or the balance owing (negative) of the return, once the balance is
// known, then the statement's lines.
std::function<void(TaxReturn &)> BindDiscountedRefund(TaxReturn &ret) {
    std::vector<CTaxData_RC71 *> statements = FormsOf<CTaxData_RC71>(ret, "RC71");
    if (statements.empty())
        return {};
    return [t1 = static_cast<const CTaxData_T1 *>(ret.Get<CTaxData_T1>("T1")),
            statements = std::move(statements)](TaxReturn &) {
        for (CTaxData_RC71 *f : statements) {
            if (t1)
                f->fld_6505_orig = t1->fld_484.m_dValue - t1->fld_485.m_dValue;
            f->Calculate01();
        }
    };
}

void AddPlansReliefAndSpecialTaxes(HostEntries &e) {

    e.Form(MakeForm<CTaxData_RC71>(FORMTYPE_RC71, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_RC267>(FORMTYPE_RC267, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_RC268>(FORMTYPE_RC268, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_RC269>(FORMTYPE_RC269, false), FileOrder::Schedules);
    FormDef rc310 = MakeForm<CTaxData_RC310>(FORMTYPE_RC310, false);
    rc310.members = {
        ProvinceMember(&CTaxData_RC310::m_nProvince),
        Member("m_dHostValue", &CTaxData_RC310::m_dHostValue),
    };
    e.Form(std::move(rc310), FileOrder::Schedules);
    FormDef rc359 = MakeForm<TaxData_RC359>(FORMTYPE_RC359, false);
    rc359.members = {ProvinceMember(&TaxData_RC359::m_nProvince)};
    e.Form(std::move(rc359), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_RC383>(FORMTYPE_RC383, false), FileOrder::Schedules);

    e.Copies({
        // RC268 line 5 is line 13 of Schedule 7 (the RRSP deduction claimed, before the transfers
        // of line 14); RC269 takes the CPP pensionable earnings of the T4 slips and the CPP
        // contributions of Schedule 1.
        {"foreign-plans-in", "SCH7", "fld_b4_240", "RC268", "fld_5"},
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

    e.Step(Phase::Facts, ProvinceOfReturn("rc-province", {"RC310", "RC359"}));
    // The election revises the taxable capital gains after Schedule 3 has put its own on line 127.
    e.Step(Phase::Income, Call("RC310", "Calculate", &CTaxData_RC310::Calculate));
    e.Step(Phase::Income, HostBound("rc310-line-127", BindRevisedCapitalGains,
                                    {"RC310.fld_6", "SCH3.fld_199"}, {}, {"T1.fld_127"}));
    e.Step(Phase::Income, HostBound("net-income-exclusions", BindNetIncomeExclusions,
                                    {"SCH3.fld_124", "SCH3.fld_155", "RC310.fld_6518", "RC310.fld_6"},
                                    {"T1.m_dNetIncomeExclusionA", "T1.m_dNetIncomeExclusionB"}));
    e.Step(Phase::Deductions, Copy("special-relief"));
    // After Schedule 7 (its line 13) and before the T1's net income (lines 206, 207 and 229).
    e.Step(Phase::Deductions, Copy("foreign-plans-in"));
    e.Step(Phase::Deductions, Call("RC267", "Calculate", &CTaxData_RC267::Calculate));
    e.Step(Phase::Deductions, Call("RC268", "Calculate", &CTaxData_RC268::Calculate));
    e.Step(Phase::Deductions, Call("RC269", "Calculate", &CTaxData_RC269::Calculate));
    e.Step(Phase::Deductions, Copy("foreign-plans-out"));
    e.Step(Phase::Deductions,
           HostBound("pension-adjustment", BindPensionAdjustment,
                     {"RC267.fld_5123", "RC268.fld_5123", "RC269.fld_5123"}, {}, {"T1.fld_206"}));
    e.Step(Phase::Deductions, Call("RC359", "Calculate01", &TaxData_RC359::Calculate01));
    e.Step(Phase::Deductions, HostBound("excess-epsp", BindExcessEpspDeduction, {"RC359.fld_6821"}, {},
                                        {"T1.fld_ws_229_fromslip"}));
    e.Step(Phase::Deductions, Call("RC383", "Calculate01", &TaxData_RC383::Calculate01));
    // Schedule 1's line 308 is worked out with the credits, after RC269 reads it.
    e.Feedback("SCH1", "fld_308", {"RC269"});
    // After the tax on accumulated income payments (T1172), worked out with the credits.
    e.Step(Phase::Credits,
           HostBound("special-taxes", BindSpecialTaxes,
                     {"T1172.fld_14", "T1172.fld_16", "T1172.fld_part_c", "RC310.fld_6519", "RC359.fld_10"},
                     {}, {"SCH1.fld_418"}));
    e.Step(Phase::Balance, Copy("discounting-client"));
    // The refund or balance, then the statement's own calculation (Calculate01).
    e.Step(Phase::Balance, HostBound("discounted-refund", BindDiscountedRefund, {"T1.fld_484", "T1.fld_485"},
                                     {"RC71.fld_6505_orig", "RC71.fld_085part", "RC71.fld_095part",
                                      "RC71.fld_6505", "RC71.fld_6507", "RC71.fld_b", "RC71.fld_d",
                                      "RC71.fld_e", "RC71.fld_f", "RC71.fld_year"}));
}

} // namespace

void RegisterRC(HostEntries &e) {
    e.Subsystem("rc");
    AddRebateCppAndElection(e);
    AddPlansReliefAndSpecialTaxes(e);
}

} // namespace kvtax
