// The information slips as kvtax drives them (subsystem 4): registration, recalculation, the lines
// the slips fill and the host's word on a typed total that a slip works out again.
#include "subsystems/slips.h"

#include "cpp_facts.h"
#include "return_lookups.h"
#include "subsystems/subsystems.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/deductions/t2205/taxdata_t2205.h"
#include "kv_federal/slips/rc210/slipdata_rc210.h"
#include "kv_federal/slips/rc62/taxdata_slip_rc62.h"
#include "kv_federal/slips/t3/slipdata_t3.h"
#include "kv_federal/slips/t4/slipdata_t4.h"
#include "kv_federal/slips/t4a/taxdata_slip_t4a.h"
#include "kv_federal/slips/t4aoas/slipdata_t4aoas.h"
#include "kv_federal/slips/t4ap/slipdata_t4ap.h"
#include "kv_federal/slips/t4arca/taxdata_slip_t4arca.h"
#include "kv_federal/slips/t4e/slipdata_t4e.h"
#include "kv_federal/slips/t4ps/taxdata_slip_t4ps.h"
#include "kv_federal/slips/t4rif/slipdata_t4rif.h"
#include "kv_federal/slips/t4rsp/taxdata_slip_t4rsp.h"
#include "kv_federal/slips/t5/slipdata_t5.h"
#include "kv_federal/slips/t5003/slipdata_t5003.h"
#include "kv_federal/slips/t5006/taxdata_slip_t5006.h"
#include "kv_federal/slips/t5007/slipdata_t5007.h"
#include "kv_federal/slips/t5013/taxdata_slip_t5013.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace kvtax {

namespace {

template <class S> FormDef MakeSlip(const char *name, ENUMTYPE_SLIP type) {
    return MakeFormDef<S>(name, FormFamily::Slip, type, false, kMaxSlipsPerType);
}

// The T5's claimed shares: working amounts the host reads as members of the slip.
std::vector<MemberDef> T5Shares() {
    using S = CSlipData_T5;
    return {
        Member("m_claimedBox10", &S::m_claimedBox10),     Member("m_claimedBox11", &S::m_claimedBox11),
        Member("m_claimedBox12", &S::m_claimedBox12),     Member("m_claimedBox13", &S::m_claimedBox13),
        Member("m_claimedBox9909", &S::m_claimedBox9909), Member("m_claimedBox9910", &S::m_claimedBox9910),
        Member("m_claimedBox9911", &S::m_claimedBox9911), Member("m_claimedBox9912", &S::m_claimedBox9912),
        Member("m_claimedBox14", &S::m_claimedBox14),     Member("m_claimedBox15", &S::m_claimedBox15),
        Member("m_claimedBox16", &S::m_claimedBox16),     Member("m_claimedBox17", &S::m_claimedBox17),
        Member("m_claimedBox19", &S::m_claimedBox19),     Member("m_claimedBox18", &S::m_claimedBox18),
        Member("m_claimedBox24", &S::m_claimedBox24),     Member("m_claimedBox25", &S::m_claimedBox25),
        Member("m_claimedBox26", &S::m_claimedBox26),
    };
}

template <class S> CalcStep Recalc(const char *slip) {
    CalcStep s;
    s.kind = CalcStep::Call;
    s.form = std::string("slip:") + slip;
    s.name = "Calculate02";
    s.call = [](TaxReturn &, FormInstance &fi) {
        if (auto *p = detail::FormAs<S>(fi.form.get()))
            p->Calculate02();
    };
    return s;
}

// A total typed without any of its parts: the slip's amount, in the box its page fills by default
// (or kept by the slip's check box for a typed total), so that the slip's own sum of the parts does
// not make it 0.
void TakeTotalGivenAlone(FormInstance &fi, const SlipTotal &t, double typed) {
    if (IsZeroAmount(typed))
        return;
    for (const char *part : t.parts)
        if (const auto *f = dynamic_cast<const CFloatField *>(fi.Field(part));
            !f || !IsZeroAmount(f->m_dValue))
            return;
    CField *alone = fi.Field(t.alone);
    if (!alone)
        return;
    if (alone->GetKind() == FIELDKIND_BOOL)
        static_cast<CIntField *>(alone)->m_nValue = 1;
    else if (alone->GetKind() == FIELDKIND_FLOAT)
        static_cast<CFloatField *>(alone)->m_dValue = typed;
}

// The slip's recalculation for a slip that works out a total the user may have typed: the typed
// total is kept, the first time, beside the slip, so that the checks can tell the user when the
// slip replaced it; a total typed without its parts is the slip's amount (TakeTotalGivenAlone).
template <class S> CalcStep RecalcKeepingTypedTotal(const char *slip, const char *total) {
    CalcStep s = Recalc<S>(slip);
    const SlipTotal *t = nullptr;
    for (const SlipTotal &one : RecomputedSlipTotals())
        if (std::strcmp(one.slip, slip) == 0 && std::strcmp(one.total, total) == 0)
            t = &one;
    s.call = [total, t](TaxReturn &, FormInstance &fi) {
        auto *p = detail::FormAs<S>(fi.form.get());
        if (!p)
            return;
        // The total the slip kept at an earlier run needs no look-up of its field.
        if (const auto kept = fi.typedEntries.find(total); kept != fi.typedEntries.end()) {
            if (t)
                TakeTotalGivenAlone(fi, *t, kept->second);
        } else if (const auto *f = dynamic_cast<const CFloatField *>(fi.Field(total))) {
            const double typed = fi.TypedEntry(total, f->m_dValue);
            if (t)
                TakeTotalGivenAlone(fi, *t, typed);
        }
        p->Calculate02();
    };
    return s;
}

// A kind of slip: its definition and its recalculation.
struct SlipKind {
    FormDef def;
    CalcStep recalc;
};
template <class S> SlipKind Slip(const char *name, ENUMTYPE_SLIP type, std::vector<MemberDef> members = {}) {
    SlipKind k{MakeSlip<S>(name, type), Recalc<S>(name)};
    k.def.members = std::move(members);
    return k;
}
// The T4 recalculates keeping the contributions and premiums withheld (cpp_facts.h).
SlipKind T4Slip() {
    SlipKind k{MakeSlip<CSlipData_T4>("T4", SLIPTYPE_T4), Recalc<CSlipData_T4>("T4")};
    k.recalc.call = [](TaxReturn &, FormInstance &fi) {
        if (auto *p = detail::FormAs<CSlipData_T4>(fi.form.get()))
            CalculateT4(*p);
    };
    return k;
}
template <class S>
SlipKind SlipKeepingTypedTotal(const char *name, ENUMTYPE_SLIP type, const char *total,
                               std::vector<MemberDef> members = {}) {
    SlipKind k{MakeSlip<S>(name, type), RecalcKeepingTypedTotal<S>(name, total)};
    k.def.members = std::move(members);
    return k;
}

const CTaxData_T1 *ReturnT1(const TaxReturn &ret) {
    const FormInstance *t1 = ret.Find("T1");
    return t1 ? t1->As<CTaxData_T1>() : nullptr;
}

bool AtLeast65(const TaxReturn &ret) {
    const CTaxData_T1 *t = ReturnT1(ret);
    return t && t->GetAge() >= year2014::PENSION_INCOME_AGE;
}

template <class S> const S *SlipAs(const FormInstance &slip) {
    return slip.As<S>();
}

// A RRIF payment is pension income (line 115) from the year the taxpayer turns 65, or when it was
// received on a spouse's death; other income (line 130) otherwise. The same holds for annuities
// and pooled registered pension plan payments on a T4A slip.
template <class S, auto SpouseDied>
bool PensionAt65OrOnDeath(const TaxReturn &ret, const FormInstance &slip) {
    if (const auto *s = SlipAs<S>(slip); s && (s->*SpouseDied).IsChecked())
        return true;
    return AtLeast65(ret);
}
bool RrifIsPension(const TaxReturn &ret, const FormInstance &slip) {
    return PensionAt65OrOnDeath<CSlipData_T4RIF, &CSlipData_T4RIF::box_spousedeath>(ret, slip);
}
bool RrifIsOther(const TaxReturn &ret, const FormInstance &slip) {
    return !RrifIsPension(ret, slip);
}
bool T4aAnnuityIsPension(const TaxReturn &ret, const FormInstance &slip) {
    return PensionAt65OrOnDeath<TaxData_Slip_T4A, &TaxData_Slip_T4A::box_spouseofdeath>(ret, slip);
}
bool T4aAnnuityIsOther(const TaxReturn &ret, const FormInstance &slip) {
    return !T4aAnnuityIsPension(ret, slip);
}
// Accrued annuity income on a T5 slip is pension income on the same terms, interest otherwise.
bool T5AnnuityIsPension(const TaxReturn &ret, const FormInstance &slip) {
    return PensionAt65OrOnDeath<CSlipData_T5, &CSlipData_T5::box_spousedeceased>(ret, slip);
}
bool T5AnnuityIsInterest(const TaxReturn &ret, const FormInstance &slip) {
    return !T5AnnuityIsPension(ret, slip);
}
// Royalties from the taxpayer's own work or invention are other employment income.
bool T5RoyaltiesFromOwnWork(const TaxReturn &, const FormInstance &slip) {
    const auto *s = SlipAs<CSlipData_T5>(slip);
    return s && s->box_17_workorinvention.IsChecked();
}
bool T5RoyaltiesFromInvestment(const TaxReturn &ret, const FormInstance &slip) {
    return !T5RoyaltiesFromOwnWork(ret, slip);
}
// T4A box 28 income that the slip says is reported elsewhere already.
bool T4aOtherIncomeNotIncluded(const TaxReturn &, const FormInstance &slip) {
    const auto *s = SlipAs<TaxData_Slip_T4A>(slip);
    return !s || !s->box_28_included.IsChecked();
}
// A scholarship from a program that gives the education amount is exempt in full.
bool ScholarshipNotFullyExempt(const TaxReturn &, const FormInstance &slip) {
    const auto *s = SlipAs<TaxData_Slip_T4A>(slip);
    return !s || !s->box_105_edueligible.IsChecked();
}
bool PastServiceRppDeductible(const TaxReturn &, const FormInstance &slip) {
    const auto *s = SlipAs<TaxData_Slip_T4A>(slip);
    return !s || !s->box_32_CanNotClaimLine207.IsChecked();
}
// Withdrawals from a spousal RRSP go through form T2205, which divides them between the spouses
// (the host adds the form to a return with such a slip).
bool SpousalRrsp(const TaxReturn &ret, const FormInstance &slip) {
    const auto *s = SlipAs<TaxData_Slip_T4RSP>(slip);
    return s && s->box_bSpouseRRSP.IsChecked() && ret.Find("T2205");
}
bool NotSpousalRrsp(const TaxReturn &ret, const FormInstance &slip) {
    return !SpousalRrsp(ret, slip);
}
// Quebec income tax withheld counts on the federal return only for a return outside Quebec.
bool OutsideQuebec(const TaxReturn &ret, const FormInstance &) {
    return ReturnProvince(ret) != PROV_QC;
}
// The income on which Quebec income tax was withheld, filed beside that tax (line 437 of a return
// outside Quebec): from a slip that shows Quebec tax withheld.
template <class S, auto QuebecTax>
bool QuebecTaxWithheldOutsideQuebec(const TaxReturn &ret, const FormInstance &slip) {
    const auto *s = SlipAs<S>(slip);
    return s && OutsideQuebec(ret, slip) && !IsZeroAmount((s->*QuebecTax).m_dValue);
}
constexpr auto T4QuebecTaxWithheldOutsideQuebec =
    QuebecTaxWithheldOutsideQuebec<CSlipData_T4, &CSlipData_T4::box_tax_quebec>;
constexpr auto T4aoasQuebecTaxWithheldOutsideQuebec =
    QuebecTaxWithheldOutsideQuebec<CSlipData_T4AOAS, &CSlipData_T4AOAS::box_23>;
constexpr auto T4eQuebecTaxWithheldOutsideQuebec =
    QuebecTaxWithheldOutsideQuebec<CSlipData_T4E, &CSlipData_T4E::box_23>;
// Parental insurance premiums count with the EI premiums on line 312 outside Quebec; a resident of
// Quebec claims them on lines of their own.
bool PpipOnLine312(const TaxReturn &ret, const FormInstance &slip) {
    return OutsideQuebec(ret, slip);
}
// Benefits exempt under the Indian Act are not income.
bool T5007Taxable(const TaxReturn &, const FormInstance &slip) {
    const auto *s = SlipAs<CSlipData_T5007>(slip);
    return !s || !s->fld_bIsIndian.IsChecked();
}
bool AnnuityQualifiesForPensionAmount(const TaxReturn &ret, const FormInstance &) {
    return AtLeast65(ret);
}

// The row's line in a return that holds Schedule 4 or not: none where the row does not apply to such
// a return (its `returns`).
std::pair<std::string, std::string> RowTarget(bool schedule4, const SlipLineRow &row) {
    const bool applies =
        row.returns == SlipReturns::All || (row.returns == SlipReturns::WithSchedule4) == schedule4;
    if (!applies)
        return {"", ""};
    return {row.toForm, row.toField};
}

} // namespace

double SlipExemptionCap(SlipExemption exemption) {
    switch (exemption) {
    case SlipExemption::DeathBenefit:
        return year2014::DEATH_BENEFIT_EXEMPTION;
    case SlipExemption::Scholarship:
        return year2014::SCHOLARSHIP_BASIC_EXEMPTION;
    case SlipExemption::None:
        break;
    }
    return 0.0;
}

namespace {

// The rows, in the order the host adds them. A box whose line Schedule 4 works out from its own
// input lines has a row to the T1 line for a return without Schedule 4 and, just after it, its row
// to Schedule 4's line for a return with it.
// clang-format off
constexpr SlipLineRow kSlipLineRows[] = {
    // T4: employment income, contributions, premiums, deductions and tax withheld.
    {.slip = "T4", .box = "box_14", .toForm = "T1", .toField = "fld_ws_101"},
    {.slip = "T4", .box = "box_42", .toForm = "T1", .toField = "fld_102"},
    {.slip = "T4", .box = "box_16", .toForm = "SCH1", .toField = "fld_308"},
    {.slip = "T4", .box = "box_17", .toForm = "SCH1", .toField = "fld_308"},
    {.slip = "T4", .box = "box_18", .toForm = "SCH1", .toField = "fld_312"},
    {.slip = "T4", .box = "box_52", .toForm = "T1", .toField = "fld_206"},
    {.slip = "T4", .box = "box_20", .toForm = "T1", .toField = "fld_ws_207_fromslip"},
    {.slip = "T4", .box = "box_44", .toForm = "T1", .toField = "fld_ws_212fromT4"},
    {.slip = "T4", .box = "box_39", .toForm = "T1", .toField = "fld_ws_249_from_slip"},
    {.slip = "T4", .box = "box_41", .toForm = "T1", .toField = "fld_ws_249_from_slip"},
    {.slip = "T4", .box = "box_46", .toForm = "SCH9", .toField = "fld_1_fromslip"},
    {.slip = "T4", .box = "box_22", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    // Parental insurance premiums withheld count with the EI premiums outside Quebec.
    {.slip = "T4", .box = "box_55", .toForm = "SCH1", .toField = "fld_312", .when = PpipOnLine312},
    {.slip = "T4", .box = "box_tax_quebec", .toForm = "T1", .toField = "fld_ws_5349", .when = OutsideQuebec},
    {.slip = "T4", .box = "box_14", .toForm = "T1", .toField = "fld_ws_5350",
     .when = T4QuebecTaxWithheldOutsideQuebec},
    {.slip = "T4", .box = "box_37", .toForm = "T1", .toField = "fld_248"},
    {.slip = "T4", .box = "box_43", .toForm = "T1", .toField = "fld_244"},
    {.slip = "T4", .box = "box_53", .toForm = "T1212", .toField = "fld_2"},
    {.slip = "T4", .box = "box_66", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4", .box = "box_67", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4", .box = "box_71", .toForm = "T1", .toField = "m_d5363"},
    {.slip = "T4", .box = "box_77", .toForm = "T1", .toField = "fld_ws_229_fromslip"},
    {.slip = "T4", .box = "box_84", .toForm = "SCH1", .toField = "fld_box84_T4"},
    // T4A: pensions and annuities, other income, grants, benefits, pension contributions.
    {.slip = "T4A", .box = "box_16", .toForm = "T1", .toField = "fld_115_box16_t4a"},
    {.slip = "T4A", .box = "box_24", .toForm = "T1", .toField = "fld_ws_9907", .when = T4aAnnuityIsPension},
    {.slip = "T4A", .box = "box_24", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .when = T4aAnnuityIsOther},
    {.slip = "T4A", .box = "box_133", .toForm = "T1", .toField = "fld_ws_9907", .when = T4aAnnuityIsPension},
    {.slip = "T4A", .box = "box_133", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .when = T4aAnnuityIsOther},
    {.slip = "T4A", .box = "box_194", .toForm = "T1", .toField = "fld_ws_9907", .when = T4aAnnuityIsPension},
    {.slip = "T4A", .box = "box_194", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .when = T4aAnnuityIsOther},
    {.slip = "T4A", .box = "box_18", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_26", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_27", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_28", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .when = T4aOtherIncomeNotIncluded},
    {.slip = "T4A", .box = "box_30", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_40", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_42", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_105", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .when = ScholarshipNotFullyExempt, .exemption = SlipExemption::Scholarship},
    {.slip = "T4A", .box = "box_105", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .when = ScholarshipNotFullyExempt, .amount = SlipAmount::ExemptionBase,
     .exemption = SlipExemption::Scholarship},
    {.slip = "T4A", .box = "box_106", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .exemption = SlipExemption::DeathBenefit},
    {.slip = "T4A", .box = "box_106", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .amount = SlipAmount::ExemptionBase, .exemption = SlipExemption::DeathBenefit},
    {.slip = "T4A", .box = "box_109", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_117", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_123", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_125", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_127", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_129", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_130", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_132", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_134", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_136", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_150", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_154", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4A", .box = "box_156", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    // Other employment income (line 104, which counts for the Canada employment amount): a former
    // employee's medical premium and group term life insurance benefits, supplementary
    // unemployment benefit plan payments, a research grant less its expenses, and wage-loss
    // benefits less the premiums the taxpayer paid.
    {.slip = "T4A", .box = "box_118", .toForm = "T1", .toField = "fld_ws_104_fromslip_other"},
    {.slip = "T4A", .box = "box_119", .toForm = "T1", .toField = "fld_ws_104_fromslip_other"},
    {.slip = "T4A", .box = "box_152", .toForm = "T1", .toField = "fld_ws_104_fromslip_other"},
    {.slip = "T4A", .box = "box_104", .toForm = "T1", .toField = "fld_ws_104_fromslip_other",
     .amount = SlipAmount::LessOther, .other = "box_28_code04_researchexp"},
    {.slip = "T4A", .box = "box_107", .toForm = "T1", .toField = "fld_ws_104_fromslip_wagelossrep",
     .amount = SlipAmount::LessOther, .other = "box_wageloss_premium_9916"},
    {.slip = "T4A", .box = "box_131", .toForm = "T1", .toField = "fld_125"},
    {.slip = "T4A", .box = "box_fn_rpp", .toForm = "T1", .toField = "fld_ws_207_fromslip",
     .when = PastServiceRppDeductible},
    {.slip = "T4A", .box = "box_34", .toForm = "T1", .toField = "fld_206"},
    {.slip = "T4A", .box = "box_46", .toForm = "SCH9", .toField = "fld_1_fromslip"},
    {.slip = "T4A", .box = "box_22", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    // T4A(OAS) and T4A(P): old age security, supplements and CPP/QPP benefits.
    {.slip = "T4AOAS", .box = "box_18", .toForm = "T1", .toField = "fld_113"},
    {.slip = "T4AOAS", .box = "box_20", .toForm = "T1", .toField = "fld_ws_232_5351"},
    {.slip = "T4AOAS", .box = "box_21", .toForm = "T1", .toField = "fld_146"},
    {.slip = "T4AOAS", .box = "box_22", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    {.slip = "T4AOAS", .box = "box_23", .toForm = "T1", .toField = "fld_ws_5349", .when = OutsideQuebec},
    {.slip = "T4AOAS", .box = "box_18", .toForm = "T1", .toField = "fld_ws_5350",
     .when = T4aoasQuebecTaxWithheldOutsideQuebec},
    {.slip = "T4AP", .box = "box_20", .toForm = "T1", .toField = "fld_114"},
    {.slip = "T4AP", .box = "box_14", .toForm = "T1", .toField = "fld_ws_5566"},
    {.slip = "T4AP", .box = "box_16", .toForm = "T1", .toField = "fld_152"},
    {.slip = "T4AP", .box = "box_21", .toForm = "T1", .toField = "fld_ws_5555"},
    {.slip = "T4AP", .box = "box_23", .toForm = "T1", .toField = "fld_ws_5540"},
    {.slip = "T4AP", .box = "box_22", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    // T4E: employment insurance benefits, less the tax-exempt part.
    {.slip = "T4E", .box = "box_14", .toForm = "T1", .toField = "fld_ws_119", .amount = SlipAmount::LessOther,
     .other = "box_18"},
    {.slip = "T4E", .box = "box_21", .toForm = "T1", .toField = "fld_ws_from_slipT4Ebox21"},
    {.slip = "T4E", .box = "box_22", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    {.slip = "T4E", .box = "box_24", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    {.slip = "T4E", .box = "box_23", .toForm = "T1", .toField = "fld_ws_5349", .when = OutsideQuebec},
    {.slip = "T4E", .box = "box_14", .toForm = "T1", .toField = "fld_ws_5350",
     .when = T4eQuebecTaxWithheldOutsideQuebec, .amount = SlipAmount::LessOther, .other = "box_18"},
    {.slip = "T4E", .box = "box_30", .toForm = "T1", .toField = "fld_ws_232_5479"},
    // T4RSP: withdrawals from a spousal plan reach line 129 through form T2205 only.
    {.slip = "T4RSP", .box = "box_16", .toForm = "T1", .toField = "fld_ws_9908"},
    {.slip = "T4RSP", .box = "box_16", .toForm = "SCH1", .toField = "fld_ws314_2_FromBox16T4RSP",
     .when = AnnuityQualifiesForPensionAmount},
    {.slip = "T4RSP", .box = "box_18", .toForm = "T1", .toField = "fld_ws_129_fromslip"},
    {.slip = "T4RSP", .box = "box_20", .toForm = "T1", .toField = "fld_ws_129_fromslip",
     .when = NotSpousalRrsp},
    {.slip = "T4RSP", .box = "box_22", .toForm = "T1", .toField = "fld_ws_5344_from129",
     .when = NotSpousalRrsp},
    {.slip = "T4RSP", .box = "box_26", .toForm = "T1", .toField = "fld_ws_129_fromslip",
     .when = NotSpousalRrsp},
    {.slip = "T4RSP", .box = "box_28", .toForm = "T1", .toField = "fld_ws_129_fromslip"},
    {.slip = "T4RSP", .box = "box_34", .toForm = "T1", .toField = "fld_ws_129_fromslip"},
    {.slip = "T4RSP", .box = "box_20", .toForm = "T2205", .toField = "fld_1", .when = SpousalRrsp},
    {.slip = "T4RSP", .box = "box_22", .toForm = "T2205", .toField = "fld_1", .when = SpousalRrsp},
    {.slip = "T4RSP", .box = "box_26", .toForm = "T2205", .toField = "fld_1", .when = SpousalRrsp},
    {.slip = "T4RSP", .box = "box_25", .toForm = "SCH7", .toField = "fld_263"},
    {.slip = "T4RSP", .box = "box_27", .toForm = "SCH7", .toField = "fld_247"},
    {.slip = "T4RSP", .box = "box_30", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    // T4RIF, T4A-RCA and T4PS.
    {.slip = "T4RIF", .box = "box_16", .toForm = "T1", .toField = "fld_ws_9907", .when = RrifIsPension},
    {.slip = "T4RIF", .box = "box_16", .toForm = "T1", .toField = "fld_ws_fromslip_130", .when = RrifIsOther},
    {.slip = "T4RIF", .box = "box_20", .toForm = "T1", .toField = "fld_ws_9907", .when = RrifIsPension},
    {.slip = "T4RIF", .box = "box_20", .toForm = "T1", .toField = "fld_ws_fromslip_130", .when = RrifIsOther},
    {.slip = "T4RIF", .box = "box_18", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4RIF", .box = "box_22", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .amount = SlipAmount::PositivePart},
    {.slip = "T4RIF", .box = "box_22", .toForm = "T1", .toField = "fld_ws_232_otherslips_forms",
     .amount = SlipAmount::NegativePart},
    {.slip = "T4RIF", .box = "box_28", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    {.slip = "T4ARCA", .box = "box_14", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4ARCA", .box = "box_16", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4ARCA", .box = "box_18", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4ARCA", .box = "box_20", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T4ARCA", .box = "box_22", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    {.slip = "T4PS", .box = "box_35", .toForm = "T1", .toField = "fld_ws_104_fromslip_other"},
    {.slip = "T4PS", .box = "box_25", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T4PS", .box = "box_25", .toForm = "SCH4", .toField = "fld_dividend_fromT5Invisible",
     .returns = SlipReturns::WithSchedule4},
    // With Schedule 4, the box's line-180 row feeds it (Schedule 4's line 180 counts into line 120).
    {.slip = "T4PS", .box = "box_31", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T4PS", .box = "box_31", .toForm = "T1", .toField = "fld_180",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T4PS", .box = "box_31", .toForm = "SCH4", .toField = "fld_noneligible_dividend_5",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T4PS", .box = "box_34", .toForm = "SCH3", .toField = "fld_174_fromslips"},
    // Foreign non-business income is a part of box 35 (line 104) that the plan designates as
    // foreign income for the foreign tax credit only: it reaches the credit's form, not a line of
    // its own.
    {.slip = "T4PS", .box = "box_37", .toForm = "T2209_2036", .toField = "fld_nbincome_fromslip"},
    {.slip = "T4PS", .box = "box_39", .toForm = "T2209_2036", .toField = "fld_1_fromslip"},
    {.slip = "T4PS", .box = "box_41", .toForm = "RC359", .toField = "fld_1"},
    // T5: the taxpayer's claimed shares of interest, foreign income, royalties, annuities and
    // dividends.
    {.slip = "T5", .box = "m_claimedBox13", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5", .box = "m_claimedBox13", .toForm = "SCH4", .toField = "fld_interest_1",
     .returns = SlipReturns::WithSchedule4},
    // Box 13's parts by kind, which Schedule 4 files under their own codes with its worksheet's
    // parts of the same kind.
    {.slip = "T5", .box = "m_claimedBox9909", .toForm = "SCH4", .toField = "m_dInterest9909"},
    {.slip = "T5", .box = "m_claimedBox9910", .toForm = "SCH4", .toField = "m_dInterest9910"},
    {.slip = "T5", .box = "m_claimedBox9911", .toForm = "SCH4", .toField = "m_dInterest9911"},
    {.slip = "T5", .box = "m_claimedBox9912", .toForm = "SCH4", .toField = "m_dInterest9912"},
    {.slip = "T5", .box = "m_claimedBox14", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5", .box = "m_claimedBox14", .toForm = "SCH4", .toField = "fld_interest_1",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5", .box = "m_claimedBox15", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5", .box = "m_claimedBox15", .toForm = "SCH4", .toField = "fld_foreginsource_fromslip",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5", .box = "m_claimedBox17", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4, .when = T5RoyaltiesFromInvestment},
    {.slip = "T5", .box = "m_claimedBox17", .toForm = "SCH4", .toField = "fld_interest_1",
     .returns = SlipReturns::WithSchedule4, .when = T5RoyaltiesFromInvestment},
    {.slip = "T5", .box = "m_claimedBox17", .toForm = "T1", .toField = "fld_ws_104_fromslip_other",
     .when = T5RoyaltiesFromOwnWork},
    {.slip = "T5", .box = "m_claimedBox19", .toForm = "T1", .toField = "fld_ws_9907",
     .when = T5AnnuityIsPension},
    {.slip = "T5", .box = "m_claimedBox19", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4, .when = T5AnnuityIsInterest},
    {.slip = "T5", .box = "m_claimedBox19", .toForm = "SCH4", .toField = "fld_interest_1",
     .returns = SlipReturns::WithSchedule4, .when = T5AnnuityIsInterest},
    // With Schedule 4, the box's line-180 row feeds it (Schedule 4's line 180 counts into line 120).
    {.slip = "T5", .box = "m_claimedBox11", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5", .box = "m_claimedBox25", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5", .box = "m_claimedBox25", .toForm = "SCH4", .toField = "fld_dividend_fromT5Invisible",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5", .box = "m_claimedBox11", .toForm = "T1", .toField = "fld_180",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5", .box = "m_claimedBox11", .toForm = "SCH4", .toField = "fld_noneligible_dividend_5",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5", .box = "m_claimedBox18", .toForm = "SCH3", .toField = "fld_174_fromslips"},
    {.slip = "T5", .box = "m_claimedBox15", .toForm = "T2209_2036", .toField = "fld_nbincome_fromslip"},
    {.slip = "T5", .box = "m_claimedBox16", .toForm = "T2209_2036", .toField = "fld_1_fromslip"},
    // T3: the claimed shares of pension, investment, business, other income and capital gains.
    // Box 26 includes the qualifying pension income of box 31 and the death benefits that box 35
    // makes eligible for the exemption.
    {.slip = "T3", .box = "box_31_percent", .toForm = "T1", .toField = "fld_ws_115_fromOtherSlip"},
    {.slip = "T3", .box = "box_25_percent", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T3", .box = "box_25_percent", .toForm = "SCH4", .toField = "fld_foreginsource_fromslip",
     .returns = SlipReturns::WithSchedule4},
    // With Schedule 4, the box's line-180 row feeds it (Schedule 4's line 180 counts into line 120).
    {.slip = "T3", .box = "box_32_percent", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T3", .box = "box_50_percent", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T3", .box = "box_50_percent", .toForm = "SCH4", .toField = "fld_dividend_fromT5Invisible",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T3", .box = "box_32_percent", .toForm = "T1", .toField = "fld_180",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T3", .box = "box_32_percent", .toForm = "SCH4", .toField = "fld_noneligible_dividend_5",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T3", .box = "box_22_percent", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T3", .box = "box_26_percent", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .amount = SlipAmount::LessOther, .other = "box_31_percent", .exemption = SlipExemption::DeathBenefit},
    {.slip = "T3", .box = "box_35_percent", .toForm = "T1", .toField = "fld_ws_fromslip_130",
     .amount = SlipAmount::ExemptionBase, .exemption = SlipExemption::DeathBenefit},
    {.slip = "T3", .box = "box_24_percent", .toForm = "T1", .toField = "fld_135"},
    {.slip = "T3", .box = "box_38_percent", .toForm = "T1", .toField = "fld_456"},
    {.slip = "T3", .box = "box_21_percent", .toForm = "SCH3", .toField = "fld_176"},
    {.slip = "T3", .box = "box_37_percent", .toForm = "SCH3", .toField = "fld_176",
     .amount = SlipAmount::Negated},
    {.slip = "T3", .box = "box_21_percent", .toForm = "T936", .toField = "fld_5334"},
    {.slip = "T3", .box = "box_30_percent", .toForm = "T936", .toField = "fld_chartA_12"},
    {.slip = "T3", .box = "box_25_percent", .toForm = "T2209_2036", .toField = "fld_nbincome_fromslip"},
    {.slip = "T3", .box = "box_34_percent", .toForm = "T2209_2036", .toField = "fld_1_fromslip"},
    {.slip = "T3", .box = "box_33_percent", .toForm = "T2209_2036", .toField = "fld_4_fromslip"},
    // T5013: a limited partner's income, investment income, capital gains, losses, carrying
    // charges and taxes.
    {.slip = "T5013", .box = "box_20", .toForm = "T1", .toField = "fld_141"},
    // The T1 holds net farming income within gross farming income: a limited partner's income
    // is its own gross.
    {.slip = "T5013", .box = "box_20", .toForm = "T1", .toField = "fld_168",
     .amount = SlipAmount::PositivePart},
    {.slip = "T5013", .box = "box_21", .toForm = "T1", .toField = "fld_143"},
    {.slip = "T5013", .box = "box_22", .toForm = "T1", .toField = "fld_partnership_4"},
    {.slip = "T5013", .box = "box_23", .toForm = "T1", .toField = "fld_126"},
    {.slip = "T5013", .box = "box_108", .toForm = "T1", .toField = "m_dLPLossCarryForward"},
    {.slip = "T5013", .box = "box_109", .toForm = "T1", .toField = "fld_251_fromslip"},
    {.slip = "T5013", .box = "box_114", .toForm = "T1", .toField = "fld_ws_fromslip_130"},
    {.slip = "T5013", .box = "box_50", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_50", .toForm = "SCH4", .toField = "fld_interest_otherslip",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5013", .box = "box_55", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_55", .toForm = "SCH4", .toField = "fld_foreginsource_fromslip",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5013", .box = "box_57", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_57", .toForm = "SCH4", .toField = "fld_interest_otherslip",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5013", .box = "box_146", .toForm = "T1", .toField = "fld_121",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_146", .toForm = "SCH4", .toField = "fld_interest_otherslip",
     .returns = SlipReturns::WithSchedule4},
    // With Schedule 4, the box's line-180 row feeds it (Schedule 4's line 180 counts into line 120).
    {.slip = "T5013", .box = "box_51_1", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_52_1", .toForm = "T1", .toField = "fld_120",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_52_1", .toForm = "SCH4", .toField = "fld_dividend_fromT5Invisible",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5013", .box = "box_51_1", .toForm = "T1", .toField = "fld_180",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_51_1", .toForm = "SCH4", .toField = "fld_noneligible_dividend_5",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5013", .box = "box_56", .toForm = "T1", .toField = "fld_228"},
    {.slip = "T5013", .box = "box_210", .toForm = "T1", .toField = "fld_221",
     .returns = SlipReturns::WithoutSchedule4},
    {.slip = "T5013", .box = "box_210", .toForm = "SCH4", .toField = "fld_carrycharge_slip",
     .returns = SlipReturns::WithSchedule4},
    {.slip = "T5013", .box = "box_70", .toForm = "SCH3", .toField = "fld_174_fromslips"},
    {.slip = "T5013", .box = "box_168", .toForm = "T1", .toField = "fld_ws_437_otherthan_quebec"},
    {.slip = "T5013", .box = "box_55", .toForm = "T2209_2036", .toField = "fld_nbincome_fromslip"},
    {.slip = "T5013", .box = "box_171", .toForm = "T2209_2036", .toField = "fld_1_fromslip"},
    {.slip = "T5013", .box = "box_172", .toForm = "T2209_2036", .toField = "fld_4_fromslip"},
    // T5006: the net cost of labour-sponsored venture capital shares (the consideration less
    // the assistance).
    {.slip = "T5006", .box = "box_8", .toForm = "SCH1", .toField = "fld_413_fromT5006",
     .amount = SlipAmount::LessOther, .other = "box_8_assis"},
    {.slip = "T5006", .box = "box_10", .toForm = "SCH1", .toField = "fld_413_fromT5006",
     .amount = SlipAmount::LessOther, .other = "box_10_assis"},
    // T5007, RC62 and RC210: benefits, their repayment and the advance payments.
    {.slip = "T5007", .box = "box_10", .toForm = "T1", .toField = "fld_ws_144_slip", .when = T5007Taxable},
    {.slip = "T5007", .box = "box_11", .toForm = "T1", .toField = "fld_ws_145_slip", .when = T5007Taxable},
    {.slip = "RC62", .box = "box_10", .toForm = "T1", .toField = "fld_UCCB_FromRC62"},
    {.slip = "RC62", .box = "box_12", .toForm = "T1", .toField = "fld_213_rc62"},
    {.slip = "RC210", .box = "box_10", .toForm = "SCH1", .toField = "fld_WITB_advpayment"},
};
// clang-format on

// The members the slip-lines step sets besides the rows' lines: whether the exempt income of line
// 5363 is filed, from the slips' amount of it, and whether line 176 is filed at zero.
struct NamedLine {
    const char *form;
    const char *key;
};
constexpr NamedLine kSlipLineMembers[] = {{"T1", "m_bFile5363"}, {"SCH3", "m_bFile176IfZero"}};

// Whether two texts are the same, stopping at the first character that differs: the check below
// compares every pair of rows as the program is compiled, and a comparison of string_views, which
// measures both texts first, takes more steps than clang allows such a check.
constexpr bool SameText(const char *a, const char *b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// Whether each row is the first to name its line (form and key), and no member above names it:
// the slip-lines step names each line once, in the order the rows first name them. Worked out as
// the program is compiled.
constexpr auto kFirstRowOfLine = [] {
    std::array<bool, std::size(kSlipLineRows)> first{};
    for (size_t i = 0; i < first.size(); ++i) {
        const SlipLineRow &row = kSlipLineRows[i];
        first[i] = true;
        for (const NamedLine &m : kSlipLineMembers)
            first[i] = first[i] && !(SameText(row.toForm, m.form) && SameText(row.toField, m.key));
        for (size_t j = 0; j < i && first[i]; ++j)
            first[i] = !(SameText(row.toForm, kSlipLineRows[j].toForm) &&
                         SameText(row.toField, kSlipLineRows[j].toField));
    }
    return first;
}();

// The plan names a line by its form, '.' and its key: no row's form holds a '.', so that lines of
// the same name are of the same form and key (kFirstRowOfLine tells them apart by form and key).
constexpr bool NoRowFormHoldsDot() {
    for (const SlipLineRow &row : kSlipLineRows)
        for (const char *c = row.toForm; *c; ++c)
            if (*c == '.')
                return false;
    return true;
}
static_assert(NoRowFormHoldsDot());

} // namespace

std::span<const SlipLineRow> SlipLineRows() {
    return kSlipLineRows;
}

const std::vector<SlipTotal> &RecomputedSlipTotals() {
    static const std::vector<SlipTotal> totals = {
        // The CPP or QPP benefits: a total alone is a retirement benefit (box 14).
        {"T4AP", "box_20", {"box_14", "box_15", "box_16", "box_17", "box_18", "box_19"}, "box_14"},
        // The benefits paid: a total alone is kept as typed, as the page's overwrite box keeps it.
        {"T4E", "box_14", {"box_15", "box_17", "box_36"}, "m_bOverwrite14"},
        // The interest from Canadian sources: a total alone is bank interest (box 9909, the first of
        // the four kinds the page lists under box 13).
        {"T5", "box_13", {"box_9909", "box_9910", "box_9911", "box_9912"}, "box_9909"},
    };
    return totals;
}

namespace {

using T1Amount = CFloatField CTaxData_T1::*;

// A T1 line worked out from a worksheet whose parts the slips fill: the line, the worksheet's own
// entry (which holds the amount typed on the line, kT1LineEntries), the worksheet's inputs and, where
// the host works the line out itself (the T1's own calculation does not), the operation.
struct T1Worksheet {
    T1Amount line;
    T1Amount entry;
    std::vector<T1Amount> inputs;
    int (CTaxData_T1::*op)() = nullptr;
};

const std::vector<T1Worksheet> &T1Worksheets() {
    using T = CTaxData_T1;
    static const std::vector<T1Worksheet> sheets = {
        {&T::fld_104,
         &T::fld_ws_104_other,
         {&T::fld_ws_104_box30_t4, &T::fld_ws_104_fromslip_other, &T::fld_ws_104_fromslip_wagelossrep,
          &T::fld_ws_104_other},
         &T::CalculateLine104ByWorkSheet},
        {&T::fld_115,
         &T::fld_ws_otherpension,
         {&T::fld_ws_115_T2205, &T::fld_ws_115_fromOtherSlip, &T::fld_ws_otherpension, &T::fld_ws_115_IRA,
          &T::fld_ws_9907, &T::fld_115_box16_t4a, &T::fld_ws_ussec},
         &T::CalculateLine115ByWorkSheet},
        {&T::fld_129,
         &T::fld_129_other,
         {&T::fld_129_other, &T::fld_129_fromT2205, &T::fld_ws_129_fromslip, &T::fld_ws_5344_from129,
          &T::fld_ws_9908, &T::fld_ws_5511, &T::fld_ws_5508},
         &T::CalculateLine129ByWorkSheet},
        {&T::fld_130,
         &T::fld_ws_other_130,
         {&T::fld_ws_130_T2205, &T::fld_ws_fromslip_130, &T::fld_ws_other_130},
         &T::CalculateLine130ByWorkSheet},
        {&T::fld_213,
         &T::fld_213_other,
         {&T::fld_213_other, &T::fld_213_rc62},
         &T::CalculateLine213ByWorkSheet},
        {&T::fld_217, &T::fld_217, {&T::fld_228}, &T::CalculateLine217ByWorkSheet},
        // Lines the T1's own calculation works out from these parts.
        {&T::fld_UUCB, &T::fld_UCCB_Other, {&T::fld_UCCB_Other, &T::fld_UCCB_FromRC62}},
        {&T::fld_144, &T::fld_ws_144_other, {&T::fld_ws_144_slip, &T::fld_ws_144_other}},
        {&T::fld_145, &T::fld_ws_145_other, {&T::fld_ws_145_slip, &T::fld_ws_145_other}},
        {&T::fld_207,
         &T::fld_ws_207_other,
         {&T::fld_ws_207_RC269, &T::fld_ws_207_RC268, &T::fld_ws_207_RC267, &T::fld_ws_207_fromslip,
          &T::fld_ws_207_other}},
        {&T::fld_212, &T::fld_ws_212fromother, {&T::fld_ws_212fromT4, &T::fld_ws_212fromother}},
        {&T::fld_232,
         &T::fld_ws_232_other,
         {&T::fld_ws_232_otherslips_forms, &T::fld_ws232_RDSP_repayment, &T::fld_unusedForeignNonBusiTax,
          &T::fld_ws_232_5351, &T::fld_ws_232_5351_other, &T::fld_ws_232_5479, &T::fld_ws_232_5479_other,
          &T::fld_ws_232_other, &T::fld_ws_232_5337, &T::fld_ws_232_5359, &T::fld_ws_232_6836}},
        {&T::fld_249,
         &T::fld_ws_249_other,
         {&T::fld_ws_249_from5570, &T::fld_ws_249_6517RC310, &T::fld_ws_249_from_T1212,
          &T::fld_ws_249_from_slip, &T::fld_ws_249_other}},
        {&T::fld_251,
         &T::fld_251_other,
         {&T::fld_251_other, &T::fld_251_fromslip, &T::fld_ws_6792, &T::fld_ws_6810_from251,
          &T::fld_ws_5353}},
        {&T::fld_256,
         &T::fld_ws_other_256,
         {&T::fld_ws_foreigninc_undertreaty_256, &T::fld_15percentUSSecurity, &T::fld_ws_from_slipT4Ebox21,
          &T::fld_ws_other_256, &T::fld_ws_foreignpension_256}},
        {&T::fld_437,
         &T::fld_ws437_other,
         {&T::fld_ws437_other, &T::fld_ws437_T1032, &T::fld_ws_437_otherthan_quebec, &T::fld_ws_5349}},
    };
    return sheets;
}

// The lines that statements of the return fill as a whole (a rental statement line 126, the
// business statements line 135, the farming statements line 141, the fishing statements line 143):
// with such a statement in the return, the slips' amounts join the line after the statement.
struct StatementLine {
    const char *line;
    std::vector<const char *> statements;
};
const std::vector<StatementLine> &StatementLines() {
    static const std::vector<StatementLine> lines = {
        {"fld_126", {"T776"}},
        {"fld_135", {"T2125", "T2125_COMMISSION"}},
        {"fld_141", {"T2042", "T1163", "T1273"}},
        {"fld_168", {"T2042", "T1163", "T1273"}},
        {"fld_143", {"T2121"}},
    };
    return lines;
}

// The slip-lines step bound to one return: every line a slip box feeds, with its boxes resolved to
// the return's slip objects, in the order the rows first name the line, so that a run adds the same
// amounts in the same order as FillLinesFromSlips and looks nothing up by name.
struct BoundSlipLines {
    struct Box {
        const SlipLineRow *row;
        FormInstance *slip;
        const CFloatField *field; // the box (nullptr: a member, or no amount)
        const MemberDef *member;  // the slip's member, for "m_..." boxes
        const CFloatField *other; // LessOther: the box taken off
    };
    struct Line {
        // The line's boxes, in BoundSlipLines::boxes (each line's lie together, in the order the rows
        // and the slips come).
        std::span<const Box> boxes;
        bool fed = false;
        bool exemptions = false;      // a box of the line is part of an exemption (or its base)
        bool afterStatements = false; // joins a line a statement fills, after the statement
        CFloatField *target = nullptr;
        MemberSlot member; // a member of the T1 instead of a field
        bool hasMember = false;
        bool files5363 = false; // the member is m_d5363, which decides whether the T1 files line 5363
        double total = 0.0;     // this run's total
    };
    std::vector<Line> lines;
    std::vector<Box> boxes; // every line's, where the lines' spans point
    CTaxData_T1 *t1 = nullptr;
    FormInstance *t1Instance = nullptr;
    // The T1 worksheets whose parts a line here fills.
    std::vector<const T1Worksheet *> worksheets;
    // Spousal plans: form T2205 and what it takes off the slips' lines.
    const CTaxData_T2205 *t2205 = nullptr;
    bool anySpousalRrsp = false;
    std::vector<FormInstance *> rrsps, rrifs;
    Line *line5344 = nullptr, *line129Slips = nullptr, *lineAnnuities = nullptr, *line130Slips = nullptr;

    // What the box holds.
    static double ValueOf(const Box &b) {
        return b.member ? b.member->get(*b.slip->form, 0) : b.field ? b.field->m_dValue : 0.0;
    }
    // The box's amount for its line, from what it holds.
    static double AmountOf(const Box &b) { return AmountOf(b, ValueOf(b)); }
    static double AmountOf(const Box &b, double v) {
        switch (b.row->amount) {
        case SlipAmount::Box:
            return v;
        case SlipAmount::Negated:
            return -v;
        case SlipAmount::PositivePart:
            return v > 0.0 ? v : 0.0;
        case SlipAmount::NegativePart:
            return v < 0.0 ? -v : 0.0;
        case SlipAmount::LessOther: {
            const double rest = v - (b.other ? b.other->m_dValue : 0.0);
            return rest > 0.0 ? rest : 0.0;
        }
        case SlipAmount::ExemptionBase:
            return v;
        }
        return v;
    }

    static void Total(const TaxReturn &ret, Line &line) {
        double total = 0.0;
        struct Group {
            double amounts = 0.0, base = 0.0;
        };
        std::array<Group, 3> groups{};
        for (const Box &b : line.boxes) {
            const double held = ValueOf(b);
            // A box that holds 0 adds nothing to the line, nor to its exemption, whatever its condition
            // (one taken off another box may: that one is looked at).
            if (held == 0.0 && b.row->amount != SlipAmount::LessOther)
                continue;
            if (b.row->when && !b.row->when(ret, *b.slip))
                continue;
            const double v = AmountOf(b, held);
            if (!line.exemptions) {
                total += v;
                continue;
            }
            Group &g = groups[static_cast<size_t>(b.row->exemption)];
            if (b.row->amount == SlipAmount::ExemptionBase) {
                g.base += v;
                continue;
            }
            total += v;
            g.amounts += v;
        }
        if (line.exemptions)
            for (SlipExemption e : {SlipExemption::DeathBenefit, SlipExemption::Scholarship}) {
                const Group &g = groups[static_cast<size_t>(e)];
                total -= std::max(0.0, std::min({SlipExemptionCap(e), g.base, g.amounts}));
            }
        line.total = total;
    }

    // What form T2205 reports of the spousal plans comes off the slips' own lines. T2205 line 1 holds
    // the spousal RRSP withdrawals; without a slip marked spousal it was typed, and the withdrawals
    // it names are on the return's slips: they are taken off boxes 22, then 20 and 26. Line 18 holds
    // the spousal RRIF payments (boxes 16 and 20), taken off the line that T2205 line 20 feeds.
    void SpousalPlans(const TaxReturn &ret) const {
        if (!t2205)
            return;
        auto box = [](FormInstance *slip, const char *key) {
            const auto *f = dynamic_cast<const CFloatField *>(slip->Field(key));
            return f ? f->m_dValue : 0.0;
        };
        if (!anySpousalRrsp) {
            double left = std::max(0.0, t2205->fld_1.m_dValue);
            double withdrawals = 0.0, other = 0.0;
            for (FormInstance *s : rrsps) {
                withdrawals += std::max(0.0, box(s, "box_22"));
                other += std::max(0.0, box(s, "box_20")) + std::max(0.0, box(s, "box_26"));
            }
            for (auto [line, part] : {std::pair{line5344, withdrawals}, std::pair{line129Slips, other}}) {
                const double off = std::min({left, part, line ? line->total : 0.0});
                if (line && off > 0.0) {
                    line->total -= off;
                    left -= off;
                }
            }
        }
        double rrif = 0.0;
        for (FormInstance *s : rrifs)
            rrif += std::max(0.0, box(s, "box_16")) + std::max(0.0, box(s, "box_20"));
        Line *line = t1 && t1->GetAge() >= year2014::PENSION_INCOME_AGE ? lineAnnuities : line130Slips;
        const double off = std::min({std::max(0.0, t2205->fld_18.m_dValue), rrif, line ? line->total : 0.0});
        if (line && off > 0.0)
            line->total -= off;
    }

    // Line 176 of Schedule 3 is filed, even at 0, once the T3 slips report capital gains or losses.
    Line *line176 = nullptr;
    MemberSlot file176;
    void FileLine176() const {
        if (!line176 || !file176.member)
            return;
        bool reported = false;
        for (const Box &b : line176->boxes)
            reported = reported || !IsZeroAmount(AmountOf(b));
        file176.Set(reported ? 1.0 : 0.0);
    }

    void Write(const Line &line) const {
        if (line.hasMember) {
            line.member.Set(line.total);
            if (line.files5363)
                BindFile5363(line.total);
        } else if (line.target) {
            // A fed line: each run starts it from its typed part, to which the slips add theirs.
            line.target->m_dValue += line.total;
        }
    }
    void BindFile5363(double amount) const {
        if (const MemberDef *m = t1Instance->def->FindMember("m_bFile5363")) {
            MemberSlot slot;
            slot.fi = t1Instance;
            slot.member = m;
            slot.Set(IsZeroAmount(amount) ? 0.0 : 1.0);
        }
    }

    void operator()(TaxReturn &ret) {
        for (Line &line : lines)
            if (line.fed)
                Total(ret, line);
        SpousalPlans(ret);
        for (const Line &line : lines)
            if (line.fed && !line.afterStatements)
                Write(line);
        FileLine176();
        // A line whose worksheet has no entry of its own (line 217 from line 228) is worked out
        // only from amounts: a line typed without them stays.
        if (t1)
            for (const T1Worksheet *w : worksheets) {
                if (!w->op)
                    continue;
                bool any = w->entry != w->line;
                for (T1Amount k : w->inputs)
                    any = any || !IsZeroAmount((t1->*k).m_dValue);
                if (any)
                    (t1->*(w->op))();
            }
    }
};

const CField *AmountBox(const FormInstance &fi, const char *box) {
    const CField *f = box ? fi.Field(box) : nullptr;
    return f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT) ? f : nullptr;
}

// What binding the slip lines takes from the rows alone, for a return with Schedule 4 or without it,
// worked out once: the lines the rows name, in the order they first name them; each row's line; and
// the rows of each slip type, so that a return finds the copies of each type once.
struct SlipLinePlan {
    // The lines the host keeps apart from the others.
    enum class Role { None, Line5344, Line129Slips, LineAnnuities, Line130Slips, Line176, T2205Line1 };
    struct Target {
        const char *form;
        const char *field;
        size_t form_index; // into forms
        bool member;       // a "m_..." member of the form, not a field
        bool t1;
        // The statements that fill the line (a T1 line only).
        std::vector<const StatementLine *> statements;
        Role role = Role::None;
    };
    struct Row {
        const SlipLineRow *row;
        size_t target;
        size_t group;
        size_t slot; // the row's place among its group's rows
    };
    struct Group {
        const char *slip;
        std::vector<size_t> rows; // into rows, in table order
    };
    std::vector<Target> targets;
    std::vector<const char *> forms; // the forms of the lines, each once
    std::vector<Row> rows;           // the rows that apply, in table order
    std::vector<Group> groups;       // in the order the rows first name the slip type
};

SlipLinePlan MakeSlipLinePlan(bool schedule4) {
    SlipLinePlan plan;
    std::map<std::pair<std::string, std::string>, size_t> targets;
    std::map<std::string, size_t> forms, groups;
    for (const SlipLineRow &row : SlipLineRows()) {
        if (RowTarget(schedule4, row).first.empty())
            continue;
        auto [t, addedTarget] = targets.try_emplace(
            std::pair<std::string, std::string>(row.toForm, row.toField), plan.targets.size());
        if (addedTarget) {
            auto [f, addedForm] = forms.try_emplace(row.toForm, plan.forms.size());
            if (addedForm)
                plan.forms.push_back(row.toForm);
            SlipLinePlan::Target target{row.toForm, row.toField, f->second, false, false, {}};
            const std::string form = row.toForm, key = row.toField;
            target.member = key.rfind("m_", 0) == 0;
            target.t1 = form == "T1";
            if (target.t1)
                for (const StatementLine &s : StatementLines())
                    if (key == s.line)
                        target.statements.push_back(&s);
            using Role = SlipLinePlan::Role;
            if (form == "SCH3" && key == "fld_176")
                target.role = Role::Line176;
            else if (form == "T2205" && key == "fld_1")
                target.role = Role::T2205Line1;
            else if (target.t1 && key == "fld_ws_5344_from129")
                target.role = Role::Line5344;
            else if (target.t1 && key == "fld_ws_129_fromslip")
                target.role = Role::Line129Slips;
            else if (target.t1 && key == "fld_ws_9907")
                target.role = Role::LineAnnuities;
            else if (target.t1 && key == "fld_ws_fromslip_130")
                target.role = Role::Line130Slips;
            plan.targets.push_back(std::move(target));
        }
        auto [g, addedGroup] = groups.try_emplace(row.slip, plan.groups.size());
        if (addedGroup)
            plan.groups.push_back({row.slip, {}});
        SlipLinePlan::Group &group = plan.groups[g->second];
        plan.rows.push_back({&row, t->second, g->second, group.rows.size()});
        group.rows.push_back(plan.rows.size() - 1);
    }
    return plan;
}

const SlipLinePlan &SlipLinePlanFor(bool schedule4) {
    static const std::array<SlipLinePlan, 2> plans = {MakeSlipLinePlan(false), MakeSlipLinePlan(true)};
    return plans[schedule4 ? 1 : 0];
}

// A slip box resolved for the slips of one definition: the box's and the other box's places in the
// definition's field list, or its member.
struct ResolvedBox {
    int field = -1;
    int other = -1;
    const MemberDef *member = nullptr;
};

const CField *AmountBoxAt(const FormInstance &fi, int index) {
    if (index < 0)
        return nullptr;
    const auto &fields = fi.form->GetFields();
    const CField *f = static_cast<size_t>(index) < fields.size() ? fields[index] : nullptr;
    return f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT) ? f : nullptr;
}

bool IsMemberBox(const char *box) {
    return box[0] == 'm' && box[1] == '_';
}

// The position in the return's forms of the first copy of the form named `name` (as TaxReturn::Find
// finds it), or -1.
int PositionOfForm(const TaxReturn &ret, std::string_view name) {
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i)
        if (TaxReturn::Is(*forms[i], name, 0, FormFamily::Form))
            return static_cast<int>(i);
    return -1;
}

// What binding the slip lines takes from which forms the return holds alone, by positions: the lines
// the return's slips feed on forms it holds, each with its boxes on the slips, by the positions of
// the forms in the return and of the boxes in the slips' field lists, and the T1 worksheets they
// fill a part of. Made once for the returns of the same forms, whose objects are of the same classes
// (OfReturnForms): each binding then only follows the positions to its own objects.
struct SlipLinesOfForms {
    struct Box {
        const SlipLineRow *row;
        uint32_t slip; // position in ret.Forms()
        // Whether the slip's definition places its fields (field and other are positions of amount
        // fields in its field list, -1 for none; member its member); otherwise each binding finds
        // them by the row's names.
        bool byPosition = false;
        int field = -1, other = -1;
        const MemberDef *member = nullptr;
    };
    struct Line {
        uint32_t target; // position in the plan's targets
        uint32_t form;   // the line's form, by position in ret.Forms()
        // The line's amount field by its position in the form's field list (-1: the field is no
        // amount), when the form's definition places its fields; otherwise found by its key. A
        // member is bound by its name.
        bool byPosition = false;
        int field = -1;
        bool exemptions = false;
        bool afterStatements = false;
        uint32_t box = 0, boxEnd = 0; // in boxes
    };
    const SlipLinePlan *plan = nullptr;
    std::vector<Line> lines; // in the order of the plan's targets
    std::vector<Box> boxes;  // each line's together, in the order of the rows and of each row's slips
    int t1 = -1;             // the T1's position (-1: none)
    // The T1 worksheets that a fed line fills a part of, in their own order.
    std::vector<const T1Worksheet *> worksheets;
};

std::shared_ptr<const SlipLinesOfForms> SlipLinesOf(TaxReturn &ret) {
    auto of = std::make_shared<SlipLinesOfForms>();
    const SlipLinePlan &plan = SlipLinePlanFor(ret.Find("SCH4") != nullptr);
    of->plan = &plan;
    const auto &forms = ret.Forms();

    // The copies of each slip type, in the return's order, and the boxes of the rows resolved for the
    // definition of the type's first copy. The copies of every type lie together in `slips` (a type's
    // at [first, first + count)), the resolved boxes of every type in `resolved` (a type's at
    // [boxes, boxes + its rows)).
    struct GroupCopies {
        uint32_t first = 0, count = 0;
        const FormDef *def = nullptr;
        bool indexed = false;
        uint32_t boxes = 0;
    };
    std::vector<GroupCopies> copies(plan.groups.size());
    // Each slip's type, in the return's order (a slip of no type the rows name is left out).
    std::vector<std::pair<uint32_t, uint32_t>> typed;
    const FormDef *lastDef = nullptr;
    size_t lastGroup = 0;
    bool lastKnown = false;
    for (size_t i = 0; i < forms.size(); ++i) {
        const FormInstance &fi = *forms[i];
        if (fi.def->family != FormFamily::Slip)
            continue;
        if (fi.def != lastDef) {
            lastDef = fi.def;
            lastKnown = false;
            for (size_t g = 0; g < plan.groups.size(); ++g)
                if (IsNamed(fi.def->name, plan.groups[g].slip)) {
                    lastGroup = g;
                    lastKnown = true;
                    break;
                }
        }
        if (lastKnown) {
            typed.emplace_back(static_cast<uint32_t>(lastGroup), static_cast<uint32_t>(i));
            ++copies[lastGroup].count;
        }
    }
    uint32_t at = 0, resolvedCount = 0;
    for (size_t g = 0; g < plan.groups.size(); ++g) {
        GroupCopies &c = copies[g];
        c.first = at;
        at += c.count;
        if (c.count) {
            c.boxes = resolvedCount;
            resolvedCount += static_cast<uint32_t>(plan.groups[g].rows.size());
        }
    }
    std::vector<uint32_t> slips(typed.size());
    {
        std::vector<uint32_t> next(plan.groups.size());
        for (size_t g = 0; g < plan.groups.size(); ++g)
            next[g] = copies[g].first;
        for (const auto &[g, position] : typed)
            slips[next[g]++] = position;
    }
    std::vector<ResolvedBox> resolved(resolvedCount);
    for (size_t g = 0; g < plan.groups.size(); ++g) {
        GroupCopies &c = copies[g];
        if (!c.count)
            continue;
        c.def = forms[slips[c.first]]->def;
        c.indexed = c.def->IndexesFields();
        const std::vector<size_t> &rows = plan.groups[g].rows;
        for (size_t slot = 0; slot < rows.size(); ++slot) {
            const SlipLineRow &row = *plan.rows[rows[slot]].row;
            ResolvedBox &b = resolved[c.boxes + slot];
            if (IsMemberBox(row.box))
                b.member = c.def->FindMember(row.box);
            else if (c.indexed)
                b.field = c.def->FieldIndex(row.box);
            if (c.indexed && row.other)
                b.other = c.def->FieldIndex(row.other);
        }
    }

    // Each line's boxes: counted first, so that every line's lie together in one list, then made in
    // the order of the rows and, for each row, of its slips.
    std::vector<uint32_t> lineAt(plan.targets.size() + 1, 0);
    for (const SlipLinePlan::Row &r : plan.rows)
        lineAt[r.target + 1] += copies[r.group].count;
    for (size_t i = 0; i < plan.targets.size(); ++i)
        lineAt[i + 1] += lineAt[i];
    of->boxes.resize(lineAt.back());
    std::vector<uint32_t> lineNext(lineAt.begin(), lineAt.end() - 1);
    std::vector<uint8_t> exemptions(plan.targets.size(), 0);
    for (const SlipLinePlan::Row &r : plan.rows) {
        const GroupCopies &c = copies[r.group];
        if (!c.count)
            continue;
        const SlipLineRow &row = *r.row;
        if (row.exemption != SlipExemption::None || row.amount == SlipAmount::ExemptionBase)
            exemptions[r.target] = 1;
        const ResolvedBox &box = resolved[c.boxes + r.slot];
        for (uint32_t k = c.first; k < c.first + c.count; ++k) {
            SlipLinesOfForms::Box &b = of->boxes[lineNext[r.target]++];
            b.row = &row;
            b.slip = slips[k];
            b.byPosition = forms[b.slip]->def == c.def && c.indexed;
            if (b.byPosition) {
                // The kinds of the fields at those places are the slip's class's.
                const FormInstance &slip = *forms[b.slip];
                b.member = box.member;
                if (!IsMemberBox(row.box) && AmountBoxAt(slip, box.field))
                    b.field = box.field;
                if (AmountBoxAt(slip, box.other))
                    b.other = box.other;
            }
        }
    }

    // The lines fed by a slip on a form the return holds (a line of a form it does not hold waits
    // for the form).
    const FormInstance *t1 = ret.Find("T1");
    const CTaxData_T1 *t1Form = t1 ? t1->As<CTaxData_T1>() : nullptr;
    std::vector<const CField *> t1Targets;          // the T1 fields the fed lines fill
    std::vector<int> formAt(plan.forms.size(), -2); // -2: not looked up yet
    for (size_t i = 0; i < plan.targets.size(); ++i) {
        if (lineAt[i] == lineAt[i + 1])
            continue;
        const SlipLinePlan::Target &t = plan.targets[i];
        if (formAt[t.form_index] == -2)
            formAt[t.form_index] = PositionOfForm(ret, t.form);
        if (formAt[t.form_index] < 0)
            continue;
        SlipLinesOfForms::Line &line = of->lines.emplace_back();
        line.target = static_cast<uint32_t>(i);
        line.form = static_cast<uint32_t>(formAt[t.form_index]);
        if (!t.member) {
            // Whether the field is an amount field is its class's kind of field at its place.
            const FormInstance &target = *forms[line.form];
            line.byPosition = target.def->IndexesFields();
            const CFloatField *amount = nullptr;
            if (line.byPosition) {
                const int field = target.def->FieldIndex(t.field);
                const auto &fields = target.form->GetFields();
                amount = field >= 0 && static_cast<size_t>(field) < fields.size()
                             ? dynamic_cast<const CFloatField *>(fields[static_cast<size_t>(field)])
                             : nullptr;
                line.field = amount ? field : -1;
            } else {
                amount = dynamic_cast<const CFloatField *>(target.Field(t.field));
            }
            if (t1Form && t.t1 && amount)
                t1Targets.push_back(amount);
        }
        line.exemptions = exemptions[i] != 0;
        for (const StatementLine *s : t.statements)
            for (const char *statement : s->statements)
                line.afterStatements = line.afterStatements || ret.Find(statement) != nullptr;
        line.box = lineAt[i];
        line.boxEnd = lineAt[i + 1];
    }
    of->t1 = PositionOfForm(ret, "T1");
    // The worksheets that a fed line fills a part of, in their own order, so that each line is worked
    // out after the parts it adds.
    if (!t1Targets.empty())
        for (const T1Worksheet &w : T1Worksheets())
            for (T1Amount k : w.inputs)
                if (std::find(t1Targets.begin(), t1Targets.end(), &(t1Form->*k)) != t1Targets.end()) {
                    of->worksheets.push_back(&w);
                    break;
                }
    return of;
}

// The return's slip lines: the bound step of one return and, apart, the lines that join a line a
// statement fills (bound again by the later step, from the same rows).
std::shared_ptr<BoundSlipLines> BindLines(TaxReturn &ret) {
    bool anySlip = false;
    for (const auto &fi : ret.Forms())
        anySlip = anySlip || fi->def->family == FormFamily::Slip;
    if (!anySlip)
        return nullptr; // no slip in the return: every line keeps what was typed
    const std::shared_ptr<const SlipLinesOfForms> of = OfReturnForms(ret, &SlipLinesOf);
    if (of->lines.empty())
        return nullptr; // no line the slips feed is on a form of the return: every line keeps what was typed
    const SlipLinePlan &plan = *of->plan;
    const auto &forms = ret.Forms();

    auto bound = std::make_shared<BoundSlipLines>();
    bound->boxes.resize(of->boxes.size());
    for (size_t i = 0; i < of->boxes.size(); ++i) {
        const SlipLinesOfForms::Box &at = of->boxes[i];
        const SlipLineRow &row = *at.row;
        FormInstance *slip = forms[at.slip].get();
        BoundSlipLines::Box b{&row, slip, nullptr, nullptr, nullptr};
        const bool member = IsMemberBox(row.box);
        if (at.byPosition) {
            const auto &fields = slip->form->GetFields();
            b.member = at.member;
            if (at.field >= 0)
                b.field = static_cast<const CFloatField *>(fields[static_cast<size_t>(at.field)]);
            if (at.other >= 0)
                b.other = static_cast<const CFloatField *>(fields[static_cast<size_t>(at.other)]);
        } else {
            if (member)
                b.member = slip->def->FindMember(row.box);
            else
                b.field = static_cast<const CFloatField *>(AmountBox(*slip, row.box));
            b.other = static_cast<const CFloatField *>(AmountBox(*slip, row.other));
        }
        bound->boxes[i] = b;
    }

    bound->t1Instance = of->t1 >= 0 ? forms[static_cast<size_t>(of->t1)].get() : nullptr;
    bound->t1 = bound->t1Instance ? bound->t1Instance->As<CTaxData_T1>() : nullptr;
    bound->lines.resize(of->lines.size());
    for (size_t i = 0; i < of->lines.size(); ++i) {
        const SlipLinesOfForms::Line &at = of->lines[i];
        const SlipLinePlan::Target &t = plan.targets[at.target];
        BoundSlipLines::Line &line = bound->lines[i];
        line.boxes = std::span<const BoundSlipLines::Box>(bound->boxes.data() + at.box, at.boxEnd - at.box);
        line.fed = true;
        line.exemptions = at.exemptions;
        line.afterStatements = at.afterStatements;
        FormInstance *target = forms[at.form].get();
        if (t.member) {
            line.member = BindMember(*target, t.field);
            line.hasMember = true;
            line.files5363 = bound->t1Instance && line.member.member->name == "m_d5363";
        } else if (at.byPosition) {
            if (at.field >= 0)
                line.target =
                    static_cast<CFloatField *>(target->form->GetFields()[static_cast<size_t>(at.field)]);
        } else {
            line.target = dynamic_cast<CFloatField *>(target->Field(t.field));
        }
        using Role = SlipLinePlan::Role;
        switch (t.role) {
        case Role::Line176:
            if (target->def->FindMember("m_bFile176IfZero")) {
                bound->line176 = &line;
                bound->file176 = BindMember(*target, "m_bFile176IfZero");
            }
            break;
        case Role::Line5344:
            bound->line5344 = &line;
            break;
        case Role::Line129Slips:
            bound->line129Slips = &line;
            break;
        case Role::LineAnnuities:
            bound->lineAnnuities = &line;
            break;
        case Role::Line130Slips:
            bound->line130Slips = &line;
            break;
        case Role::T2205Line1:
        case Role::None:
            break;
        }
    }
    if (bound->t1)
        bound->worksheets = of->worksheets;
    bound->t2205 = ret.Get<CTaxData_T2205>("T2205");
    bound->rrsps = ret.FindAll("T4RSP", FormFamily::Slip);
    bound->rrifs = ret.FindAll("T4RIF", FormFamily::Slip);
    for (FormInstance *s : bound->rrsps)
        bound->anySpousalRrsp = bound->anySpousalRrsp || SpousalRrsp(ret, *s);
    // T2205 line 1 is the slips' only where a slip says it is from a spousal plan; otherwise it
    // stays as typed.
    if (!bound->anySpousalRrsp)
        for (size_t i = 0; i < bound->lines.size(); ++i)
            if (plan.targets[of->lines[i].target].role == SlipLinePlan::Role::T2205Line1)
                bound->lines[i].fed = false;
    return bound;
}

std::function<void(TaxReturn &)> BindSlipLines(TaxReturn &ret) {
    std::shared_ptr<BoundSlipLines> bound = BindLines(ret);
    if (!bound)
        return {};
    return [bound](TaxReturn &r) { (*bound)(r); };
}

// After the statements have filled their lines, the slips' amounts join them and total income is
// worked out again.
std::function<void(TaxReturn &)> BindSlipLinesAfterStatements(TaxReturn &ret) {
    std::shared_ptr<BoundSlipLines> bound = BindLines(ret);
    if (!bound || !bound->t1)
        return {};
    std::vector<BoundSlipLines::Line> lines;
    for (const BoundSlipLines::Line &line : bound->lines)
        if (line.fed && line.afterStatements && line.target)
            lines.push_back(line);
    if (lines.empty())
        return {};
    // The lines' boxes lie in the binding's list, which the work keeps.
    CTaxData_T1 *t1 = bound->t1;
    return [lines = std::move(lines), t1, held = std::move(bound)](TaxReturn &r) mutable {
        for (BoundSlipLines::Line &line : lines) {
            BoundSlipLines::Total(r, line);
            line.target->m_dValue += line.total;
        }
        t1->CalculateTotalIncome(false);
    };
}

// The checks of the host: a typed total that a slip replaced with the total of its boxes.
void TypedTotalMessages(TaxReturn &ret, CStringList &messages) {
    for (const SlipTotal &t : RecomputedSlipTotals())
        for (FormInstance *slip : ret.FindAll(t.slip, FormFamily::Slip)) {
            auto typed = slip->typedEntries.find(t.total);
            const auto *f = dynamic_cast<const CFloatField *>(slip->Field(t.total));
            if (typed == slip->typedEntries.end() || !f || IsZeroAmount(typed->second) ||
                std::fabs(typed->second - f->m_dValue) < 0.005)
                continue;
            char text[320];
            std::snprintf(
                text, sizeof text,
                "%s %s: box %s was typed as %.2f, but the slip's boxes give %.2f; the return uses %.2f.",
                slip->Label().c_str(), t.total, t.total + 4, typed->second, f->m_dValue, f->m_dValue);
            messages.push_back(CString(text));
        }
}

} // namespace

void FillLinesFromSlips(TaxReturn &ret) {
    if (std::function<void(TaxReturn &)> run = BindSlipLines(ret))
        run(ret);
}

void RegisterSlips(HostEntries &e) {
    e.Subsystem("slips");
    SlipKind kinds[] = {
        T4Slip(),
        Slip<TaxData_Slip_T4A>("T4A", SLIPTYPE_T4A),
        SlipKeepingTypedTotal<CSlipData_T4AP>("T4AP", SLIPTYPE_T4AP, "box_20"),
        Slip<TaxData_Slip_T4RSP>("T4RSP", SLIPTYPE_T4RSP),
        SlipKeepingTypedTotal<CSlipData_T4E>("T4E", SLIPTYPE_T4E, "box_14"),
        Slip<CSlipData_T4AOAS>("T4AOAS", SLIPTYPE_T4AOAS),
        Slip<CSlipData_T4RIF>("T4RIF", SLIPTYPE_T4RIF),
        SlipKeepingTypedTotal<CSlipData_T5>("T5", SLIPTYPE_T5, "box_13", T5Shares()),
        Slip<CSlipData_T3>("T3", SLIPTYPE_T3),
        Slip<CSlipData_T5003>("T5003", SLIPTYPE_T5003),
        Slip<CSlipData_T5007>("T5007", SLIPTYPE_T5007),
        Slip<TaxData_Slip_T5013>("T5013", SLIPTYPE_T5013),
        Slip<TaxData_Slip_T4PS>("T4PS", SLIPTYPE_T4PS),
        Slip<TaxData_Slip_T4ARCA>("T4ARCA", SLIPTYPE_T4ARCA),
        // A T5006 slip is built as the class with the statement's page, box numbers and box 11. The
        // older class makes the same slip under the same type number (its record is the first ten
        // fields of this one), so it is no second kind of slip the return holds.
        Slip<TaxData_Slip_T5006>("T5006", SLIPTYPE_T5006),
        Slip<TaxData_Slip_RC62>("RC62", SLIPTYPE_RC62),
        Slip<CSlipData_RC210>("RC210", SLIPTYPE_RC210),
    };
    for (SlipKind &k : kinds)
        e.Form(std::move(k.def), FileOrder::Schedules);

    // The slips recalculate first, then fill their lines, among the facts: before any form reads
    // those lines.
    for (SlipKind &k : kinds)
        e.Step(Phase::Facts, std::move(k.recalc));
    const std::span<const SlipLineRow> rows = SlipLineRows();
    // The boxes the rows read, every one in the order of the rows, and T2205 lines 1 and 18.
    std::vector<std::string> reads;
    size_t readCount = 2;
    for (const SlipLineRow &row : rows)
        readCount += row.other ? 2 : 1;
    reads.reserve(readCount);
    for (const SlipLineRow &row : rows) {
        reads.push_back(QualifiedName(row.slip, row.box));
        if (row.other)
            reads.push_back(QualifiedName(row.slip, row.other));
    }
    reads.emplace_back("T2205.fld_1");
    reads.emplace_back("T2205.fld_18");
    // The lines the rows add into, with or without Schedule 4 in the return: fed lines of the plan;
    // the members the rows set and the others the step sets (kSlipLineMembers); and the lines of the
    // T1 worksheets the step works out again. Each name is in its list once, in the order first
    // added. A row names the same line with or without Schedule 4 in the return, where it applies to
    // either.
    const size_t lines =
        static_cast<size_t>(std::count(kFirstRowOfLine.begin(), kFirstRowOfLine.end(), true));
    std::vector<std::string> feeds, afterStatements, writes;
    // The writes take the fed lines too (HostBound adds them).
    feeds.reserve(lines);
    writes.reserve(std::size(kSlipLineMembers) + lines);
    for (const NamedLine &m : kSlipLineMembers)
        writes.push_back(QualifiedName(m.form, m.key));
    const std::vector<StatementLine> &statementLines = StatementLines();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!kFirstRowOfLine[i])
            continue;
        const std::string_view form = rows[i].toForm, key = rows[i].toField;
        // The T1 lines a statement fills, which the later step joins.
        if (form == "T1" && std::any_of(statementLines.begin(), statementLines.end(),
                                        [&](const StatementLine &s) { return key == s.line; }))
            afterStatements.push_back(QualifiedName(form, key));
        (key.starts_with("m_") ? writes : feeds).push_back(QualifiedName(form, key));
    }
    // The worksheets' lines, few, are looked for in the list itself.
    for (int line : {104, 115, 129, 130, 213, 217})
        for (std::string &w : T1WorksheetWrites(line))
            if (std::find(writes.begin(), writes.end(), w) == writes.end())
                writes.push_back(std::move(w));
    e.Step(Phase::Facts, HostBound("slip-lines", BindSlipLines, reads, std::move(writes), std::move(feeds)));
    // The later step works out total income again.
    e.Step(Phase::TotalIncome,
           HostBound("slip-lines-after-statements", BindSlipLinesAfterStatements, std::move(reads),
                     T1TotalIncomeWrites(), std::move(afterStatements)));

    e.OnValidate(TypedTotalMessages);
}

} // namespace kvtax
