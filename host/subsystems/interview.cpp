// Slips, notes and interview in the host: the interview answers, last year's amounts, the RRSP
// contributions and the general notes. The answers and last-year amounts go where the T1 General
// keeps them; rolling a return over fills next year's last-year amounts from what this year's
// return carries forward. The dependants and their medical expenses come in through the
// description's "dependants" entry (dependants.h), which goes through the dependant interview into
// the shared dependant list.
#include "subsystems/bind_forms.h"
#include "subsystems/subsystems.h"

#include "return_lookups.h"
#include "t1_lines.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/credits/t1a/taxdata_t1a.h"
#include "kv_federal/interview/lastyearamounts/taxdata_lastyearamounts.h"
#include "kv_federal/interview/note/taxdata_note_general.h"
#include "kv_federal/interview/rrspcontrib/taxdata_rrspcontrib.h"
#include "kv_federal/interview/wizard_general/taxdata_wizard_general.h"
#include "kv_federal/schedules/sch11/taxdata_sch11.h"
#include "kv_federal/schedules/sch7/taxdata_sch7.h"
#include "kv_federal/schedules/sch9/taxdata_sch9.h"

#include <algorithm>
#include <cstdio>

namespace kvtax {

namespace {

struct NextYearAmounts {
    bool any = false;
    double rrspUnused = 0.0;
    double tuitionFed = 0.0;
    double netCapitalLoss = 0.0;
    double deferredOptions = 0.0;
};

// What this year's return carries into next year's last-year amounts: the unused RRSP
// contributions (Schedule 7 line 14), the federal tuition carried forward (Schedule 11), the net
// capital loss of other years not claimed on line 253 with this year's own net capital loss (a
// negative Schedule 3 line 199), and the closing balance of deferred security
// option benefits (line 5 of the deferred option benefits form). The return holds no form that works
// out next year's RRSP limit, the home buyers' and lifelong learning plans' minimum repayments, the
// provincial tuition carried forward or the section 31 farm loss: those come from next year's notice.
NextYearAmounts CarriedAmounts(TaxReturn &ret) {
    NextYearAmounts n;
    if (const FormInstance *s7 = ret.Find("SCH7"))
        n.rrspUnused = std::max(0.0, Amount(*s7, "fld_14"));
    if (const FormInstance *s11 = ret.Find("SCH11"))
        n.tuitionFed = std::max(0.0, Amount(*s11, "fld_carryforward"));
    if (const FormInstance *lya = ret.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview)) {
        const FormInstance *t1 = ret.Find("T1");
        const double claimed = t1 ? Amount(*t1, "fld_253") : 0.0;
        n.netCapitalLoss = std::max(0.0, Amount(*lya, "fld_NetCapitalLoss") - claimed);
    }
    if (const FormInstance *s3 = ret.Find("SCH3"))
        n.netCapitalLoss += std::max(0.0, -Amount(*s3, "fld_199"));
    for (const FormInstance *t1212 : ret.FindAll("T1212"))
        n.deferredOptions += std::max(0.0, Amount(*t1212, "fld_5"));
    n.any = !IsZeroAmount(n.rrspUnused) || !IsZeroAmount(n.tuitionFed) || !IsZeroAmount(n.netCapitalLoss) ||
            !IsZeroAmount(n.deferredOptions);
    return n;
}

// The next year's last-year amounts: the return's own, or (when `carriesAny`) one added to it;
// nullptr when it holds none and nothing is carried, or its registry has no such form.
TaxData_LastYearAmounts *NextYearsAmounts(TaxReturn &next, bool carriesAny) {
    FormInstance *fi = next.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview);
    if (!fi && !carriesAny)
        return nullptr;
    if (!fi) {
        const FormDef *def = next.Registry().Find(FormFamily::Interview, "LASTYEARAMOUNTS");
        if (!def)
            return nullptr;
        fi = &next.Add(*def);
    }
    return dynamic_cast<TaxData_LastYearAmounts *>(fi->form.get());
}

std::function<void(TaxReturn &)> FillNextYearAmounts(TaxReturn &ret) {
    const NextYearAmounts n = CarriedAmounts(ret);
    return [n](TaxReturn &next) {
        TaxData_LastYearAmounts *lya = NextYearsAmounts(next, n.any);
        if (!lya)
            return;
        lya->fld_RRSP_Unused = n.rrspUnused;
        lya->fld_TuitionUnusedAmtFed = n.tuitionFed;
        lya->fld_NetCapitalLoss = n.netCapitalLoss;
        lya->fld_CloseDeferSecOptAmt = n.deferredOptions;
    };
}

// The dependants stay with the return; their net incomes and own credit amounts are this year's: the
// net income starts next year at 0 and the credits are no longer given (whether a disability
// transfer is claimed stays).
std::function<void(TaxReturn &)> ClearDependantIncomes(TaxReturn &) {
    return [](TaxReturn &next) {
        _DependantInfoStruct &list = next.Dependants();
        for (int pos = 1; pos <= MAX_DEPENDANTS; ++pos)
            if (list.GetByPosition(pos)) {
                _OneDependantInfoStru &d = list.aDependants[pos - 1];
                d.dNetIncome = 0.0;
                d.bOwnCreditsGiven = false;
                d.dOwnCredits = 0.0;
            }
    };
}

// ---- Non-capital losses carried forward ---------------------------------------------------------
// A non-capital loss of the year (a business, rental, farming or employment loss larger than the
// other income) is carried forward to later years, and the unused balance of earlier years (the
// last-year amounts' fld_NonCapitalLoss, from the notice of assessment or the year change) is claimed
// on line 252 of the T1 ("Non-capital losses of other years"), where its "other" row takes it.

// The non-capital loss of the year as area I of form T1A works it out from the return's lines: the
// losses of each income source, the allowable business investment loss and the deductions of lines
// 244 to 256 (line 252 aside), less the income left after the deductions of lines 208 to 235 that
// cannot make a loss (an amount not below 0); the whole of it, the farming and fishing part included.
double YearNonCapitalLoss(const CTaxData_T1 &r) {
    const std::array<double, 9> sources = IncomeSourcesOfYear(r);
    double income = r.fld_127.m_dValue + r.fld_147.m_dValue + r.fld_113.m_dValue + r.fld_114.m_dValue +
                    r.fld_115.m_dValue + r.fld_PensionSplitInc.m_dValue + r.fld_UUCB.m_dValue +
                    r.fld_119.m_dValue + r.fld_125.m_dValue + r.fld_128.m_dValue + r.fld_129.m_dValue +
                    r.fld_130.m_dValue;
    double losses = r.fld_253.m_dValue + r.fld_254.m_dValue + r.fld_217.m_dValue + r.fld_244.m_dValue +
                    r.fld_248.m_dValue + r.fld_249.m_dValue + r.fld_250.m_dValue + r.fld_256.m_dValue;
    for (double source : sources) {
        income += std::max(0.0, source);
        losses += std::max(0.0, -source);
    }
    const double otherDeductions = r.fld_208.m_dValue + r.fld_PensionSplitDeduction.m_dValue +
                                   r.fld_213.m_dValue + r.fld_214.m_dValue + r.fld_215.m_dValue +
                                   r.fld_219.m_dValue + r.fld_220.m_dValue + r.fld_222.m_dValue +
                                   r.fld_232.m_dValue + r.fld_235.m_dValue;
    return std::max(0.0, losses - std::max(0.0, income - otherDeductions));
}

// The part of line 252 that claims non-capital losses of other years: its "other" row and its
// farming and fishing losses (the restricted farm losses are carried apart).
double NonCapitalLossClaimed(const CTaxData_T1 &t1) {
    return std::max(0.0, t1.fld_ws_252_other.m_dValue) + std::max(0.0, t1.fld_ws_5492.m_dValue);
}

// Next year's non-capital losses of other years: what this year's return was given and did not claim
// on line 252, with the year's own loss. When the return holds a loss carryback (T1A), its balances
// after the parts applied to earlier years are the year's loss carried forward.
std::function<void(TaxReturn &)> CarryNonCapitalLoss(TaxReturn &ret) {
    const auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    double carried = 0.0;
    if (const FormInstance *lyaFi = ret.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview))
        if (const auto *lya = lyaFi->As<TaxData_LastYearAmounts>())
            carried = std::max(0.0, lya->fld_NonCapitalLoss.m_dValue - NonCapitalLossClaimed(*t1));
    const FormInstance *t1aFi = ret.Find("T1A");
    const auto *t1a = t1aFi ? t1aFi->As<CTaxData_T1A>() : nullptr;
    carried += t1a ? std::max(0.0, t1a->fld_g1.m_dValue) + std::max(0.0, t1a->fld_j1.m_dValue)
                   : YearNonCapitalLoss(*t1);
    return [carried](TaxReturn &next) {
        if (TaxData_LastYearAmounts *lya = NextYearsAmounts(next, !IsZeroAmount(carried)))
            lya->fld_NonCapitalLoss = carried;
    };
}

// Line 252 claims the non-capital losses of other years up to the taxable income: once the T1 has
// worked out taxable income, the "other" row of line 252 is raised towards the balance not yet
// claimed, by at most the taxable income the claims of the run leave (the net capital losses and
// restricted farm losses the T1 raised in the same run taken off). A claim is never lowered, so a
// claim the filer typed stays; the raised claim reaches taxable income at the next run.
std::function<void(TaxReturn &)> BindNonCapitalLossClaim(TaxReturn &ret) {
    CTaxData_T1 *t1 = BoundT1(ret);
    const FormInstance *lyaFi = ret.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview);
    const auto *lya = lyaFi ? lyaFi->As<TaxData_LastYearAmounts>() : nullptr;
    if (!t1 || !lya)
        return {};
    return [t1, lya](TaxReturn &) {
        const CTaxData_T1 &r = *t1;
        const double room = lya->fld_NonCapitalLoss.m_dValue - NonCapitalLossClaimed(r);
        const double claims =
            r.fld_244.m_dValue + r.fld_248.m_dValue + r.fld_249.m_dValue + r.fld_250.m_dValue +
            r.fld_251.m_dValue + std::max(0.0, r.fld_ws_252_other.m_dValue) +
            std::max(0.0, r.fld_ws_5492.m_dValue) + std::max(0.0, r.fld_ws_5496.m_dValue) +
            r.fld_253.m_dValue + r.fld_254.m_dValue + r.fld_255.m_dValue + r.fld_256.m_dValue;
        const double available = r.fld_236.m_dValue - claims;
        if (room < amounts::ZERO_TOLERANCE || available < amounts::ZERO_TOLERANCE)
            return;
        t1->fld_ws_252_other = std::max(0.0, r.fld_ws_252_other.m_dValue) + std::min(room, available);
    };
}

// The interview's amounts where the return claims them: the union and professional dues other than
// those of the T4 slips in the "other amount" of line 212, the instalments on line 476, the
// donations as the host's part of Schedule 9 line 1 and the cultural and ecological gifts on its line
// 342, the RRSP contributions of the two periods with the deduction limit and the unused
// contributions on Schedule 7 (the RRSP page's limit and unused amounts, or else the last-year
// amounts from the notice of assessment), and the unused federal tuition, education and textbook
// amounts of earlier years from the notice on Schedule 11 line 1, which the schedule claims first and
// carries forward when unused. An amount the interview gives replaces the line; an amount it leaves
// at 0 leaves the line as typed.
constexpr FormKey kInterviewAmountForms[] = {
    {"GENERAL", FormFamily::Interview},
    {"RRSPCONTRIB", FormFamily::Interview},
    {"LASTYEARAMOUNTS", FormFamily::Interview},
    {"T1"},
    {"SCH9"},
    {"SCH7"},
    {"SCH11"},
};

std::function<void(TaxReturn &)> BindInterviewAmounts(TaxReturn &ret) {
    struct Pair {
        const CFloatField *from;
        CFloatField *to;
    };
    std::vector<Pair> pairs;
    const BindForms<kInterviewAmountForms> forms(ret);
    const auto *g = forms.Get<TaxData_Wizard_General>("GENERAL");
    const auto *c = forms.Get<TaxData_RRSPContrib>("RRSPCONTRIB");
    const auto *lya = forms.Get<TaxData_LastYearAmounts>("LASTYEARAMOUNTS");
    auto *t1 = forms.Get<CTaxData_T1>("T1");
    FormInstance *sch9Fi = forms.FindOf<TaxData_Sch9>("SCH9");
    auto *sch9 = sch9Fi ? sch9Fi->As<TaxData_Sch9>() : nullptr;
    auto *sch7 = forms.Get<TaxData_Sch7>("SCH7");
    auto *sch11 = forms.Get<TaxData_Sch11>("SCH11");
    if (g && t1) {
        pairs.push_back({&g->fld_uniondue, &t1->fld_ws_212fromother});
        pairs.push_back({&g->fld_taxinstalment, &t1->fld_476});
    }
    if (g && sch9)
        pairs.push_back({&g->fld_342, &sch9->fld_342});
    if (c && sch7) {
        pairs.push_back({&c->fld_2, &sch7->fld_2});
        pairs.push_back({&c->fld_spouse_2, &sch7->fld_spouse_2});
        pairs.push_back({&c->fld_3, &sch7->fld_3});
        pairs.push_back({&c->fld_spouse_3, &sch7->fld_spouse_3});
    }
    if (lya && sch11)
        pairs.push_back({&lya->fld_TuitionUnusedAmtFed, &sch11->fld_1});
    // The deduction limit and the unused contributions: the RRSP page's, else the last year's.
    struct Either {
        const CFloatField *first, *second;
        CFloatField *to;
    };
    std::vector<Either> eithers;
    if (sch7 && (c || lya)) {
        eithers.push_back(
            {c ? &c->fld_RRSP_limit : nullptr, lya ? &lya->fld_RRSP_limit : nullptr, &sch7->fld_10});
        eithers.push_back(
            {c ? &c->fld_RRSP_Unused : nullptr, lya ? &lya->fld_RRSP_Unused : nullptr, &sch7->fld_1});
    }
    const bool donation = g && sch9Fi;
    if (pairs.empty() && eithers.empty() && !donation)
        return {};
    return [pairs = std::move(pairs), eithers = std::move(eithers), g, sch9Fi, sch9](TaxReturn &) {
        for (const Pair &p : pairs)
            if (!IsZeroAmount(p.from->m_dValue))
                p.to->m_dValue = p.from->m_dValue;
        for (const Either &e : eithers) {
            const CFloatField *from = e.first && !IsZeroAmount(e.first->m_dValue) ? e.first : e.second;
            if (from && !IsZeroAmount(from->m_dValue))
                e.to->m_dValue = from->m_dValue;
        }
        if (g && sch9Fi)
            SetHostMember(*sch9Fi, "m_dHostDonation", sch9->m_dHostDonation, g->fld_otherdonation.m_dValue);
    };
}

// RRSP contributions deduct nothing without last year's deduction limit: the note names the
// answers that hold it, since a limit left out reads as a limit of 0.
void RrspLimitMessages(TaxReturn &ret, CStringList &messages) {
    const auto *sch7 = ret.Get<TaxData_Sch7>("SCH7");
    if (!sch7 || IsZeroAmount(sch7->fld_245.m_dValue) || !IsZeroAmount(sch7->fld_10.m_dValue) ||
        !IsZeroAmount(sch7->fld_208.m_dValue))
        return;
    char text[600];
    std::snprintf(text, sizeof text,
                  "SCH7 fld_10: RRSP contributions of %.2f are given (line 245), but no RRSP deduction limit "
                  "for 2014 (line 10, from the 2013 notice of assessment), so the deduction on line 208 is "
                  "0.00; the limit is the answer LASTYEARAMOUNTS fld_RRSP_limit of the interview (or "
                  "RRSPCONTRIB fld_RRSP_limit, or SCH7 fld_10 itself).",
                  sch7->fld_245.m_dValue);
    messages.AddTail(CString(text));
}

} // namespace

void RegisterInterview(HostEntries &e) {
    e.Subsystem("interview");
    e.Form(MakeFormDef<TaxData_Wizard_General>("GENERAL", FormFamily::Interview, WIZARDTYPE_GENERAL, false),
           FileOrder::Schedules);
    e.Form(MakeFormDef<TaxData_LastYearAmounts>("LASTYEARAMOUNTS", FormFamily::Interview,
                                                WIZARDTYPE_LASTYEARAMOUNTS, false),
           FileOrder::Schedules);
    e.Form(
        MakeFormDef<TaxData_RRSPContrib>("RRSPCONTRIB", FormFamily::Interview, WIZARDTYPE_RRSPCONTRIB, false),
        FileOrder::Schedules);
    e.Form(MakeFormDef<CNoteData_General>("NOTE", FormFamily::Interview, FORMTYPE_NONE, false, kMaxNotes),
           FileOrder::Schedules);

    // The answers where the T1 keeps them (the same button order: 0 the first answer), and the nine
    // last-year amounts into the T1's fields of the same keys with "_LYA".
    e.Copies({
        {"interview", "GENERAL", "fld_language", "T1", "fld_nLanguage"},
        {"interview", "GENERAL", "fld_citizen", "T1", "fld_nCitizen"},
        {"interview", "GENERAL", "fld_elector", "T1", "fld_nElectoral"},
        {"interview", "GENERAL", "fld_foreignprop", "T1", "fld_nForeignProperty"},
        {"interview", "GENERAL", "fld_samename", "T1", "fld_m_iSameNameAddrAsLastYear"},
        {"interview", "LASTYEARAMOUNTS", "fld_*", "T1", "fld_*_LYA"},
    });
    e.Step(Phase::Facts, Call("GENERAL", "Calculate02", &TaxData_Wizard_General::Calculate02));
    e.Step(Phase::Facts, Call("LASTYEARAMOUNTS", "Calculate01", &TaxData_LastYearAmounts::Calculate01));
    e.Step(Phase::Facts, Call("RRSPCONTRIB", "Calculate02", &TaxData_RRSPContrib::Calculate02));
    e.Step(Phase::Facts, Call("NOTE", "Calculate02", &CNoteData_General::Calculate02));
    e.Step(Phase::Facts, Copy("interview"));
    e.Step(Phase::Facts,
           HostBound("interview-amounts", BindInterviewAmounts,
                     {"GENERAL.fld_uniondue", "GENERAL.fld_taxinstalment", "GENERAL.fld_otherdonation",
                      "GENERAL.fld_342", "RRSPCONTRIB.fld_2", "RRSPCONTRIB.fld_spouse_2", "RRSPCONTRIB.fld_3",
                      "RRSPCONTRIB.fld_spouse_3", "RRSPCONTRIB.fld_RRSP_limit", "RRSPCONTRIB.fld_RRSP_Unused",
                      "LASTYEARAMOUNTS.fld_RRSP_limit", "LASTYEARAMOUNTS.fld_RRSP_Unused",
                      "LASTYEARAMOUNTS.fld_TuitionUnusedAmtFed"},
                     {"T1.fld_ws_212fromother", "T1.fld_476", "SCH9.fld_342", "SCH9.m_dHostDonation",
                      "SCH7.fld_2", "SCH7.fld_spouse_2", "SCH7.fld_3", "SCH7.fld_spouse_3", "SCH7.fld_10",
                      "SCH7.fld_1", "SCH11.fld_1"}));
    // Last year's unused tuition amounts are claimed on Schedule 11, which a return holding them gets.
    e.NeedsForm("SCH11",
                [](const TaxReturn &ret) {
                    const FormInstance *lya = ret.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview);
                    return lya && !IsZeroAmount(Amount(*lya, "fld_TuitionUnusedAmtFed"));
                },
                {"LASTYEARAMOUNTS.fld_TuitionUnusedAmtFed"});
    e.OnValidate(RrspLimitMessages);

    e.BeforeYearChange(FillNextYearAmounts);
    e.BeforeYearChange(ClearDependantIncomes);

    // Non-capital losses: claimed on line 252 once the T1 has worked out taxable income (the claim
    // shows at the next run), and carried into next year's last-year amounts.
    e.Step(Phase::NetIncome,
           HostBound("non-capital-loss-claim", BindNonCapitalLossClaim,
                     {"LASTYEARAMOUNTS.fld_NonCapitalLoss", "T1.fld_236", "T1.fld_244", "T1.fld_248",
                      "T1.fld_249", "T1.fld_250", "T1.fld_251", "T1.fld_ws_5492", "T1.fld_ws_5496",
                      "T1.fld_253", "T1.fld_254", "T1.fld_255", "T1.fld_256"},
                     {"T1.fld_ws_252_other"}));
    e.Feedback("T1", "fld_ws_252_other", {"LASTYEARAMOUNTS"});
    e.BeforeYearChange(CarryNonCapitalLoss);
}

} // namespace kvtax
