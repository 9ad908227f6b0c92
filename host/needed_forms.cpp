// The forms a return needs for the amounts it holds: a slip's donations need Schedule 9, a slip's
// capital gains Schedule 3, a deferred security option benefit form T1212, foreign tax withheld on a
// slip form T2209, RRSP withdrawals under the home buyers' or lifelong learning plans and the RRSP
// contributions of the interview Schedule 7, a spousal RRSP withdrawal form T2205, self-employment
// Schedule 8 and CPP or EI withheld beyond what the year requires form T2204. Before each
// recalculation the host adds the form to a return that holds none, as a tax program does, and
// the return then calculates, files, dumps and saves it.
#include "cpp_facts.h"
#include "return_lookups.h"
#include "subsystems/subsystems.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/interview/lastyearamounts/taxdata_lastyearamounts.h"
#include "kv_federal/interview/rrspcontrib/taxdata_rrspcontrib.h"
#include "kv_federal/interview/wizard_general/taxdata_wizard_general.h"
#include "kv_federal/slips/t4/slipdata_t4.h"
#include "kv_federal/slips/t4rsp/taxdata_slip_t4rsp.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvtax {

namespace {

double Box(const FormInstance &slip, const char *key) {
    return Amount(slip, key);
}

// Whether a slip of the type holds an amount in one of the boxes.
bool AnySlipHolds(const TaxReturn &ret, const char *slip, std::span<const char *const> boxes) {
    for (const auto &fi : ret.Forms()) {
        if (fi->def->family != FormFamily::Slip || !IsNamed(fi->def->name, slip))
            continue;
        for (const char *box : boxes)
            if (!IsZeroAmount(Box(*fi, box)))
                return true;
    }
    return false;
}
bool AnySlipHolds(const TaxReturn &ret, const char *slip, std::initializer_list<const char *> boxes) {
    return AnySlipHolds(ret, slip, std::span<const char *const>(boxes.begin(), boxes.size()));
}

const FormInstance *Interview(const TaxReturn &ret, const char *name) {
    return ret.Find(name, 0, FormFamily::Interview);
}

bool InterviewHolds(const TaxReturn &ret, const char *name, std::span<const char *const> keys) {
    const FormInstance *fi = Interview(ret, name);
    if (!fi)
        return false;
    for (const char *key : keys)
        if (!IsZeroAmount(Amount(*fi, key)))
            return true;
    return false;
}

// Whether the T4 slips withheld more CPP or QPP contributions, or more EI premiums, than the year
// requires on the earnings the slips report, or than a whole year could require: form T2204 works
// out the overpayment. A year with fewer than twelve months of contributions (the taxpayer turned
// 18 or 70, died, or received a CPP disability pension) is one the form works out too, whenever
// contributions were withheld.
bool WithheldBeyondTheYear(const TaxReturn &ret) {
    double cpp = 0.0, qpp = 0.0, pensionable = 0.0, ei = 0.0, eiQuebec = 0.0, insurable = 0.0;
    bool any = false;
    for (const auto &fi : ret.Forms()) {
        if (fi->def->family != FormFamily::Slip || !IsNamed(fi->def->name, "T4"))
            continue;
        const auto *typed = dynamic_cast<const CSlipData_T4 *>(fi->form.get());
        if (!typed)
            continue;
        // The slip as its calculation in the plan leaves it (the earnings boxes follow box 14),
        // which the plan has not run yet.
        CSlipData_T4 slip(*typed);
        CalculateT4(slip);
        const CSlipData_T4 *t4 = &slip;
        any = true;
        cpp += t4->box_16.m_dValue;
        qpp += t4->box_17.m_dValue;
        pensionable += t4->box_26.m_dValue;
        (t4->prov.m_nValue == PROV_QC ? eiQuebec : ei) += t4->box_18.m_dValue;
        insurable += t4->box_24.m_dValue;
    }
    if (!any)
        return false;
    constexpr double kCent = 0.005;
    const double contributions = cpp + qpp;
    if (!IsZeroAmount(contributions)) {
        const FormInstance *t1fi = ret.Find("T1");
        const auto *t1 = t1fi ? dynamic_cast<const CTaxData_T1 *>(t1fi->form.get()) : nullptr;
        const int age = t1 ? t1->GetAge() : -1; // -1: no birth date
        if ((age >= 0 && age <= 18) || age >= 70 || (t1 && t1->IsDeceased()) ||
            AnySlipHolds(ret, "T4AP", {"box_21"}))
            return true;
        const double earnings = std::min(pensionable, year2014::CPP_MAX_PENSIONABLE_EARNINGS);
        const double base = std::max(0.0, earnings - year2014::CPP_BASIC_EXEMPTION);
        const double rate = qpp > cpp ? year2014::QPP_EMPLOYEE_RATE : year2014::CPP_EMPLOYEE_RATE;
        if (contributions > base * rate + kCent)
            return true;
    }
    const double premiums = ei + eiQuebec;
    if (!IsZeroAmount(premiums)) {
        if (insurable <= year2014::EI_REFUND_EARNINGS_THRESHOLD)
            return true;
        const double earnings = std::min(insurable, year2014::EI_MAX_INSURABLE_EARNINGS);
        const double rate =
            eiQuebec > ei ? year2014::EI_QC_EMPLOYEE_PREMIUM_RATE : year2014::EI_EMPLOYEE_PREMIUM_RATE;
        if (premiums > earnings * rate + kCent)
            return true;
    }
    return false;
}

// The statements of self-employment whose net income bears CPP contributions on Schedule 8 (a
// Quebec return pays QPP on the province's return instead).
bool SelfEmployed(const TaxReturn &ret) {
    if (ReturnProvince(ret) == PROV_QC)
        return false;
    // A statement the return holds (its first copy, as ret.Find finds it), in one pass over the forms.
    static constexpr std::string_view kStatements[] = {
        "T2125", "T2125_COMMISSION", "T2042", "T2121", "T1163", "T1273", "T2124", "COMMISSION", "T2032"};
    for (const auto &fi : ret.Forms())
        if (fi->copy == 0 && fi->def->family == FormFamily::Form)
            for (const std::string_view statement : kStatements)
                if (IsNamed(fi->def->name, statement))
                    return true;
    return false;
}

bool SpousalRrspWithdrawal(const TaxReturn &ret) {
    for (const auto &fi : ret.Forms()) {
        if (fi->def->family != FormFamily::Slip || !IsNamed(fi->def->name, "T4RSP"))
            continue;
        const auto *s = dynamic_cast<const TaxData_Slip_T4RSP *>(fi->form.get());
        if (s && s->box_bSpouseRRSP.IsChecked() &&
            !(IsZeroAmount(s->box_20.m_dValue) && IsZeroAmount(s->box_22.m_dValue) &&
              IsZeroAmount(s->box_26.m_dValue)))
            return true;
    }
    return false;
}

// Amounts of slips or of an interview form: a form is needed once one of them is not 0.
struct Held {
    FormFamily family; // Slip: the boxes of every slip of the name; Interview: the interview form's fields
    const char *name;
    std::vector<const char *> keys;
};

// Registers a form needed once one of the amounts is held, with the values the question reads.
void NeedsFormHolding(HostEntries &e, const char *form, std::vector<Held> held) {
    std::vector<std::string> reads;
    for (const Held &h : held)
        for (const char *key : h.keys)
            reads.push_back((h.family == FormFamily::Slip ? std::string("slip:") : std::string()) + h.name +
                            "." + key);
    e.NeedsForm(
        form,
        [held = std::move(held)](const TaxReturn &ret) {
            for (const Held &h : held)
                if (h.family == FormFamily::Slip ? AnySlipHolds(ret, h.name, h.keys)
                                                 : InterviewHolds(ret, h.name, h.keys))
                    return true;
            return false;
        },
        std::move(reads));
}

} // namespace

void RegisterNeededForms(HostEntries &e) {
    e.Subsystem("needed-forms");
    constexpr FormFamily slip = FormFamily::Slip, interview = FormFamily::Interview;
    NeedsFormHolding(e, "SCH9",
                     {{slip, "T4", {"box_46"}},
                      {slip, "T4A", {"box_46"}},
                      {interview, "GENERAL", {"fld_otherdonation", "fld_342"}}});
    NeedsFormHolding(e, "SCH3",
                     {{slip, "T5", {"box_18"}},
                      {slip, "T3", {"box_21", "box_37"}},
                      {slip, "T5013", {"box_70"}},
                      {slip, "T4PS", {"box_34"}}});
    NeedsFormHolding(e, "T1212", {{slip, "T4", {"box_53"}}});
    NeedsFormHolding(e, FormTypeName(FORMTYPE_T2209_2036),
                     {{slip, "T5", {"box_16"}},
                      {slip, "T3", {"box_33", "box_34"}},
                      {slip, "T4PS", {"box_39"}},
                      {slip, "T5013", {"box_171", "box_172"}}});
    // Schedule 7: the plans' withdrawals, and the contributions, deduction limit and unused
    // contributions of the interview (the last-year amounts as their form itself tells).
    NeedsFormHolding(
        e, "SCH7",
        {{slip, "T4RSP", {"box_25", "box_27"}},
         {interview,
          "RRSPCONTRIB",
          {"fld_2", "fld_spouse_2", "fld_3", "fld_spouse_3", "fld_RRSP_limit", "fld_RRSP_Unused"}},
         {interview, "LASTYEARAMOUNTS", {"fld_RRSP_limit", "fld_RRSP_Unused"}}});
    e.NeedsForm(
        "T2205", SpousalRrspWithdrawal,
        {"slip:T4RSP.box_bSpouseRRSP", "slip:T4RSP.box_20", "slip:T4RSP.box_22", "slip:T4RSP.box_26"});
    // The statements' presence is the return's forms, which the question is asked again on.
    e.NeedsForm("SCH8_14", SelfEmployed, {"province"});
    // The T4 slips as their calculation leaves them: every box of theirs.
    e.NeedsForm("T2204", WithheldBeyondTheYear,
                {"slip:T4.*", "slip:T4AP.box_21", "T1.fld_DOB", "T1.fld_DOD"});
}

} // namespace kvtax
