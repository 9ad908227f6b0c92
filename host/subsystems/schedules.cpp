// The federal schedules in the host: Schedules 1 to 13 with the members the host sets, the facts it derives
// for them, their copy rows and steps, and the province's module at the host's fixed points.
#include "subsystems/bind_forms.h"
#include "subsystems/subsystems.h"

#include "cpp_facts.h"
#include "cpp_lines.h"
#include "dependants.h"
#include "member_policy.h"
#include "return_lookups.h"

#include "kv_control/year2014.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1ks/taxdata_t1ks.h"
#include "kv_federal/credits/t1219/taxdata_t1219.h"
#include "kv_federal/credits/t2209/taxdata_t2209.h"
#include "kv_federal/credits/t691/taxdata_t691.h"
#include "kv_federal/deductions/t778/taxdata_t778.h"
#include "kv_federal/schedules/provincial/provincial_tax_manager.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/schedules/sch10/taxdata_sch10.h"
#include "kv_federal/schedules/sch11/taxdata_sch11.h"
#include "kv_federal/schedules/sch12/taxdata_sch12.h"
#include "kv_federal/schedules/sch13/taxdata_sch13.h"
#include "kv_federal/schedules/sch1a/taxdata_sch1a.h"
#include "kv_federal/schedules/sch2/taxdata_sch2.h"
#include "kv_federal/schedules/sch4/taxdata_sch4.h"
#include "kv_federal/schedules/sch5/taxdata_sch5.h"
#include "kv_federal/schedules/sch5/taxdata_sch5_slots.h"
#include "kv_federal/schedules/sch6/taxdata_sch6.h"
#include "kv_federal/schedules/sch7/taxdata_sch7.h"
#include "kv_federal/schedules/sch8/taxdata_sch8_14.h"
#include "kv_federal/schedules/sch9/taxdata_sch9.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace kvtax {

namespace {

// Plain members and host-filled worksheet lines of Schedule 1.
std::vector<MemberDef> Sch1Members() {
    using S = TaxData_Sch1;
    return {
        Member("m_dSkipEILinesAmount", &S::m_dSkipEILinesAmount),
        Member("m_bSkipEILines", &S::m_bSkipEILines),
        Days(Member("m_dDaysForBasicAmounts", &S::m_dDaysForBasicAmounts)),
        Days(Member("m_dDaysResident", &S::m_dDaysResident)),
        Days(Member("m_dDaysInReturnPeriod", &S::m_dDaysInReturnPeriod)),
        Range(Member("m_dDaysInYear", &S::m_dDaysInYear), 365, 366),
        Member("m_bHigherAttendantCareLimit", &S::m_bHigherAttendantCareLimit),
        Member("m_bAgeAmountEligible", &S::m_bAgeAmountEligible),
        Member("m_bUnder18AtYearEnd", &S::m_bUnder18AtYearEnd),
        Member("m_bSpouseOrMaritalChange", &S::m_bSpouseOrMaritalChange),
        ProvinceMember(&S::m_nProvince),
        Member("m_bUseCode308", &S::m_bUseCode308),
        Member("m_dNetIncome", &S::m_dNetIncome),
        Member("m_ws301Line2", &S::m_ws301Line2),
        Member("m_ws314Line1", &S::m_ws314Line1),
        Member("m_ws314Line3", &S::m_ws314Line3),
    };
}

// Days of 2014 the taxpayer lived in Canada, from the dates of entry and departure.
int DaysResident(const CTaxData_T1 &t1) {
    const int days = GetDaysInYear(kTaxYear);
    int first = 1, last = days;
    if (t1.IsImmigrant())
        first = t1.fld_DOEntry.m_dtValue.GetDayOfYear();
    if (t1.IsEmmigrant())
        last = t1.fld_DODepart.m_dtValue.GetDayOfYear();
    if (first < 1)
        first = 1;
    if (last > days)
        last = days;
    return last >= first ? last - first + 1 : 0;
}

// The facts of the T1 that Schedule 1 takes, before each calculation. Schedule 1 does not repeat; the
// work holds its form and the T1 only.
struct Schedule1Facts {
    OnForm<const CTaxData_T1> t1;
    OnForm<FormInstance> s1i;
    void Run(TaxReturn &r) const {
        const FormInstance &fi = *s1i;
        auto &s1 = static_cast<TaxData_Sch1 &>(*fi.form);
        const bool userSet = !fi.userMembers.empty();
        const int daysInYear = GetDaysInYear(kTaxYear);
        SetHostMember(fi, userSet, "m_nProvince", s1.m_nProvince, r.province);
        SetHostMember(fi, userSet, "m_dDaysInYear", s1.m_dDaysInYear, daysInYear);
        if (!t1)
            return;
        const int resident = t1->shouldProrateAsImmigrant() ? DaysResident(*t1) : daysInYear;
        SetHostMember(fi, userSet, "m_dDaysResident", s1.m_dDaysResident, resident);
        SetHostMember(fi, userSet, "m_dDaysForBasicAmounts", s1.m_dDaysForBasicAmounts, resident);
        SetHostMember(fi, userSet, "m_dDaysInReturnPeriod", s1.m_dDaysInReturnPeriod,
                      t1->GetPreBankruptDaysInTaxYear());
        // The T1's age tests (65 or older, under 18) are tests of GetAge: the age is worked out once.
        const int age = t1->GetAge();
        SetHostMember(fi, userSet, "m_bAgeAmountEligible", s1.m_bAgeAmountEligible, age >= 65);
        SetHostMember(fi, userSet, "m_bUnder18AtYearEnd", s1.m_bUnder18AtYearEnd, age >= 0 && age < 18);
        SetHostMember(fi, userSet, "m_bSpouseOrMaritalChange", s1.m_bSpouseOrMaritalChange,
                      t1->CanClaimSpouse());
        // The taxpayer's own attendant care may reach the higher limit in the year of death.
        SetHostMember(fi, userSet, "m_bHigherAttendantCareLimit", s1.m_bHigherAttendantCareLimit,
                      t1->fld_DOD.GetYear() == kTaxYear);
    }
};

bool BindFacts(TaxReturn &ret, Schedule1Facts &work) {
    if (!work.s1i.Take(FindFormOf<TaxData_Sch1>(ret, "SCH1")))
        return false;
    work.t1.Take(ret.Find("T1"));
    return true;
}

// 2014 age amount: its maximum, the net income from which it is reduced, and the rate of the reduction.
constexpr double kAgeAmountMax = year2014::AGE_AMOUNT_MAX;
constexpr double kAgeAmountThreshold = year2014::AGE_AMOUNT_THRESHOLD;
constexpr double kAgeAmountRate = year2014::AGE_AMOUNT_REDUCTION_RATE;
constexpr int kAgeAmountAge = 65;

double SpouseAgeAmount(const CTaxData_T1 &t1) {
    if (t1.GetSpouseAge() < kAgeAmountAge)
        return 0.0;
    const double over = t1.fld_SpouseIncomeLine236.m_dValue - kAgeAmountThreshold;
    const double amount = kAgeAmountMax - (over > 0.0 ? over * kAgeAmountRate : 0.0);
    return amount > 0.0 ? amount : 0.0;
}

// Schedule 2 applies while the taxpayer has a spouse; its two amounts prorate by the days of residence.
// Schedule 6 takes the province and the marital status of the T1.
constexpr FormKey kScheduleFactsForms[] = {{"SCH2"}, {"SCH5"}, {"SCH6"}, {"T1"}};

std::function<void(TaxReturn &)> BindScheduleFacts(TaxReturn &ret) {
    // None of the three repeats: the work holds each one's form (or nullptr) and the T1.
    const BindForms<kScheduleFactsForms> forms(ret);
    FormInstance *s2i = forms.FindOf<TaxData_Sch2>("SCH2");
    FormInstance *s5i = forms.FindOf<TaxData_Sch5>("SCH5");
    FormInstance *s6i = forms.FindOf<TaxData_Sch6>("SCH6");
    if (!s2i && !s5i && !s6i)
        return {};
    return [t1 = static_cast<const CTaxData_T1 *>(forms.Get<CTaxData_T1>("T1")), s2i, s5i,
            s6i](TaxReturn &r) {
        const int daysInYear = GetDaysInYear(kTaxYear);
        // The days of residence, which Schedules 2 and 5 both take, from the T1 alone: worked out once.
        const int resident = t1 && (s2i || s5i)
                                 ? (t1->shouldProrateAsImmigrant() ? DaysResident(*t1) : daysInYear)
                                 : daysInYear;
        if (s2i) {
            const bool user2 = !s2i->userMembers.empty();
            auto &s2 = static_cast<TaxData_Sch2 &>(*s2i->form);
            SetHostMember(*s2i, user2, "m_nDaysInYear", s2.m_nDaysInYear, daysInYear);
            if (t1) {
                SetHostMember(*s2i, user2, "m_bTransferApplies", s2.m_bTransferApplies, t1->CanClaimSpouse());
                SetHostMember(*s2i, user2, "m_nDaysCounted", s2.m_nDaysCounted, resident);
                // The disability amount of a spouse 18 or older at the end of the year has no
                // supplement (a spouse of unknown age is taken as an adult).
                const int spouseAge = t1->GetSpouseAge();
                SetHostMember(*s2i, user2, "m_bDisabilityBaseOnly", s2.m_bDisabilityBaseOnly,
                              !(spouseAge >= 0 && spouseAge < 18));
            }
        }
        // Schedule 5 prorates its amounts and claims by the days of residence; the host holds no dependant
        // list, so only the spouse's line takes a claim.
        if (s5i) {
            const bool user5 = !s5i->userMembers.empty();
            auto &s5 = static_cast<TaxData_Sch5 &>(*s5i->form);
            SetHostMember(*s5i, user5, "m_dDenominator", s5.m_dDenominator, daysInYear);
            if (t1) {
                SetHostMember(*s5i, user5, "m_dAmountNumerator", s5.m_dAmountNumerator, resident);
                SetHostMember(*s5i, user5, "m_dClaimNumerator", s5.m_dClaimNumerator, resident);
                SetHostMember(*s5i, user5, "m_bMaritalStatusChanged", s5.m_bMaritalStatusChanged,
                              t1->HasMaritalChange());
                SetHostMember(*s5i, user5, "m_bMarriedOrCommonLaw", s5.m_bMarriedOrCommonLaw,
                              t1->HasSpouse());
                SetHostMember(*s5i, user5, "m_bSpouseAmountAllowed", s5.m_bSpouseAmountAllowed,
                              t1->CanClaimSpouse());
            }
        }
        if (s6i) {
            const bool user6 = !s6i->userMembers.empty();
            auto &s6 = static_cast<TaxData_Sch6 &>(*s6i->form);
            SetHostMember(*s6i, user6, "m_nProvince", s6.m_nProvince,
                          IsProvinceIndex(r.province) ? r.province : PROV_NONE);
            if (t1) {
                SetHostMember(*s6i, user6, "m_nMaritalStatus", s6.m_nMaritalStatus,
                              t1->fld_nMaritalStatus.m_nValue);
                SetHostMember(*s6i, user6, "m_nAgeAtYearEnd", s6.m_nAgeAtYearEnd, t1->GetAge());
            }
        }
        // The spouse's age amount: the full amount at 65 or older, less 15% of the spouse's net income above
        // the threshold.
        if (s2i && t1)
            SetHostMember(*s2i, !s2i->userMembers.empty(), "m_dAgeAmount",
                          static_cast<TaxData_Sch2 &>(*s2i->form).m_dAgeAmount, SpouseAgeAmount(*t1));
    };
}

// Self-employment as Schedules 8 and 13 see it, from the T1's lines 122 and 135 to 143: the counts of the
// kinds of self-employment on the T1, the CPP earnings (net of placement-agency income, partnership income
// included), the EI earnings of Schedule 13, and whether there is employment income (line 101 or the
// pensionable employment earnings of Schedule 8), which makes Schedule 8 credit the contributions already
// deducted.
struct SelfEmploymentSch8 {
    MemberSlot selfEmpIncome, employmentCount;
    const CFloatField *line5549;
};

// The counts of the kinds of self-employment on the T1 (element i + 1 for the i-th of lines 135, 137, 139,
// 141 and 143), each 0 or 1 as the member's conversion would give it, unless the user set the member. The
// counts are one member: whether the user set it is asked once for its five elements.
void SelfEmploymentCounts(const FormInstance &t1i, CTaxData_T1 &t1) {
    static_assert(std::extent_v<decltype(t1.m_anSelfEmploymentCounts)> > 5);
    if (!HostMaySet(t1i, !t1i.userMembers.empty(), "m_anSelfEmploymentCounts"))
        return;
    int *const counts = t1.m_anSelfEmploymentCounts;
    counts[1] = IsZeroAmount(t1.fld_135.m_dValue) ? 0 : 1;
    counts[2] = IsZeroAmount(t1.fld_137.m_dValue) ? 0 : 1;
    counts[3] = IsZeroAmount(t1.fld_139.m_dValue) ? 0 : 1;
    counts[4] = IsZeroAmount(t1.fld_141.m_dValue) ? 0 : 1;
    counts[5] = IsZeroAmount(t1.fld_143.m_dValue) ? 0 : 1;
}

// The counts, then what Schedules 8 and 13 take: the CPP earnings only where a Schedule 8 takes them, the
// lines' total only where a Schedule 13 does.
void SelfEmploymentRun(const FormInstance &t1i, CTaxData_T1 &t1, const std::vector<SelfEmploymentSch8> &s8s,
                       const std::vector<MemberSlot> &s13s) {
    SelfEmploymentCounts(t1i, t1);
    if (!s8s.empty()) {
        double cppSelf = 0.0, cppPartnership = 0.0;
        t1.getSelfEmploymentIncomeForCPP(cppSelf, cppPartnership);
        const double cppEarnings = cppSelf + cppPartnership;
        for (const SelfEmploymentSch8 &s8 : s8s) {
            s8.selfEmpIncome.Set(cppEarnings > 0.0 ? cppEarnings : 0.0);
            const bool employed =
                !IsZeroAmount(t1.fld_101.m_dValue) || (s8.line5549 && !IsZeroAmount(s8.line5549->m_dValue));
            s8.employmentCount.Set(employed ? 1 : 0);
        }
    }
    if (!s13s.empty()) {
        // Added in the order of the lines, from 0.
        double selfEmployment = 0.0;
        selfEmployment += t1.fld_135.m_dValue;
        selfEmployment += t1.fld_137.m_dValue;
        selfEmployment += t1.fld_139.m_dValue;
        selfEmployment += t1.fld_141.m_dValue;
        selfEmployment += t1.fld_143.m_dValue;
        for (const MemberSlot &s13 : s13s)
            s13.Set(selfEmployment > 0.0 ? selfEmployment : 0.0);
    }
}

// Where the self-employment step finds what it takes, for every return of the same forms: the T1 (-1:
// none of its class), and the copies of Schedules 8 and 13 with the members it sets (none without the
// T1).
struct SelfEmploymentForms {
    int t1 = -1;
    struct Sch8 {
        uint32_t at;
        MemberAt selfEmpIncome, employmentCount;
    };
    std::vector<Sch8> s8s;
    struct Sch13 {
        uint32_t at;
        MemberAt total;
    };
    std::vector<Sch13> s13s;
};

std::shared_ptr<const SelfEmploymentForms> SelfEmploymentFormsOf(TaxReturn &ret) {
    auto of = std::make_shared<SelfEmploymentForms>();
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size() && of->t1 < 0; ++i)
        if (TaxReturn::Is(*forms[i], "T1", 0, FormFamily::Form) && forms[i]->As<CTaxData_T1>())
            of->t1 = static_cast<int>(i);
    if (of->t1 < 0)
        return of;
    for (size_t i = 0; i < forms.size(); ++i) {
        FormInstance &fi = *forms[i];
        if (fi.def->family != FormFamily::Form)
            continue;
        const auto at = static_cast<uint32_t>(i);
        if (IsNamed(fi.def->name, "SCH8_14"))
            of->s8s.push_back(
                {at, ResolveMember(fi, "m_dSelfEmpIncome"), ResolveMember(fi, "m_nEmploymentCount1")});
        else if (IsNamed(fi.def->name, "SCH13"))
            of->s13s.push_back({at, ResolveMember(fi, "m_dTotalSelfEmploymentIncome")});
    }
    return of;
}

// A return without Schedules 8 and 13: the work holds the T1 only and sets the counts.
struct SelfEmploymentCountsWork {
    OnForm<FormInstance> t1i;
    void Run(TaxReturn &) const { SelfEmploymentCounts(*t1i, static_cast<CTaxData_T1 &>(*t1i->form)); }
};

bool BindSelfEmployment(TaxReturn &ret, SelfEmploymentCountsWork &work,
                        std::function<void(TaxReturn &)> &instead) {
    const std::shared_ptr<const SelfEmploymentForms> of = OfReturnForms(ret, &SelfEmploymentFormsOf);
    if (of->t1 < 0)
        return false;
    const auto &forms = ret.Forms();
    FormInstance *t1i = forms[static_cast<size_t>(of->t1)].get();
    if (of->s8s.empty() && of->s13s.empty()) {
        work.t1i.Take(t1i);
        return true;
    }
    std::vector<SelfEmploymentSch8> s8s;
    s8s.reserve(of->s8s.size());
    for (const SelfEmploymentForms::Sch8 &at : of->s8s) {
        FormInstance &s8 = *forms[at.at];
        auto *s = s8.As<TaxData_Sch8_14>();
        s8s.push_back(
            {SlotAt(s8, at.selfEmpIncome), SlotAt(s8, at.employmentCount), s ? &s->fld_5549 : nullptr});
    }
    std::vector<MemberSlot> s13s;
    s13s.reserve(of->s13s.size());
    for (const SelfEmploymentForms::Sch13 &at : of->s13s)
        s13s.push_back(SlotAt(*forms[at.at], at.total));
    instead = [t1i, s8s = std::move(s8s), s13s = std::move(s13s)](TaxReturn &) {
        SelfEmploymentRun(*t1i, static_cast<CTaxData_T1 &>(*t1i->form), s8s, s13s);
    };
    return true;
}

// Schedule 8's inputs from the T4 slips, before its self-employment amounts: the pensionable earnings of
// employment outside Quebec (Part 3 line 2, box 26) and the CPP contributions deducted (Part 3 line 6,
// box 16), when the return holds a T4 slip (a return without one keeps what its description gives); and
// whether the taxpayer has placement-agency income, which line 371 is filed for.
// Where the step finds what it takes, for every return of the same forms: the copies of Schedule 8
// of its class, the T4 slips and the T1 (-1: none).
struct Schedule8InputForms {
    std::vector<uint32_t> s8s, t4s;
    int t1 = -1;
};

std::shared_ptr<const Schedule8InputForms> Schedule8InputFormsOf(TaxReturn &ret) {
    auto of = std::make_shared<Schedule8InputForms>();
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        const FormInstance &fi = *forms[i];
        if (fi.def->family == FormFamily::Form && IsNamed(fi.def->name, "SCH8_14") &&
            fi.As<TaxData_Sch8_14>())
            of->s8s.push_back(static_cast<uint32_t>(i));
        if (of->t1 < 0 && TaxReturn::Is(fi, "T1", 0, FormFamily::Form))
            of->t1 = static_cast<int>(i);
    }
    if (!of->s8s.empty())
        of->t4s = T4Slips::Positions(ret);
    return of;
}

std::function<void(TaxReturn &)> BindSchedule8Inputs(TaxReturn &ret) {
    const std::shared_ptr<const Schedule8InputForms> of = OfReturnForms(ret, &Schedule8InputFormsOf);
    if (of->s8s.empty())
        return {};
    const auto &forms = ret.Forms();
    std::vector<TaxData_Sch8_14 *> s8s;
    s8s.reserve(of->s8s.size());
    for (uint32_t at : of->s8s)
        s8s.push_back(forms[at]->As<TaxData_Sch8_14>());
    const CTaxData_T1 *t1 = of->t1 >= 0 ? forms[static_cast<size_t>(of->t1)]->As<CTaxData_T1>() : nullptr;
    return [s8s = std::move(s8s), slips = T4Slips(ret, of->t4s), t1](TaxReturn &) {
        const bool fromSlips = slips.Any();
        const T4Totals t = fromSlips ? slips.Totals() : T4Totals{};
        for (TaxData_Sch8_14 *s8 : s8s) {
            if (fromSlips) {
                s8->fld_5549 = t.pensionableOutsideQuebec;
                s8->fld_CPPPaid = t.cppDeducted;
            }
            if (t1)
                s8->fld_HasPlacementAgencyIncome =
                    IsZeroAmount(t1->fld_PlacementAgency_Income.m_dValue) ? 0 : 1;
        }
    };
}

// Schedule 8: the facts before its calculation (the province, the months of the year in which the CPP
// applies, and whether the CPT30 question and boxes 372 and 374 apply, from the T1's birth date, death
// date and CPP retirement pension), then the amounts it hands the return: CPP claimed (Schedule 1 line
// 308), the overpayment (line 448), the deduction (line 222), the credit (Schedule 1 line 310) and the
// contributions payable (line 421). The last three keep the lines' own values when the schedule has none
// of them, the first two when it holds no contributions deducted.
// Where the Schedule 8 step finds what it takes, for every return of the same forms: the copies of
// Schedule 8 of its class with the members the step sets, and the T1 (-1: none).
struct CppContributionForms {
    static constexpr const char *kMembers[] = {"m_nProvince", "m_nEligibleMonths", "m_bCPT30Applies",
                                               "m_bStopAllowed", "m_bRevokeAllowed"};
    struct Sch8 {
        uint32_t at;
        std::array<MemberAt, std::size(kMembers)> members;
    };
    std::vector<Sch8> s8s;
    int t1 = -1;
};

std::shared_ptr<const CppContributionForms> CppContributionFormsOf(TaxReturn &ret) {
    auto of = std::make_shared<CppContributionForms>();
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        FormInstance &fi = *forms[i];
        if (fi.def->family == FormFamily::Form && IsNamed(fi.def->name, "SCH8_14") &&
            fi.As<TaxData_Sch8_14>()) {
            CppContributionForms::Sch8 &s8 = of->s8s.emplace_back();
            s8.at = static_cast<uint32_t>(i);
            for (size_t k = 0; k < std::size(CppContributionForms::kMembers); ++k)
                s8.members[k] = ResolveMember(fi, CppContributionForms::kMembers[k]);
        }
        if (of->t1 < 0 && TaxReturn::Is(fi, "T1", 0, FormFamily::Form))
            of->t1 = static_cast<int>(i);
    }
    return of;
}

std::function<void(TaxReturn &)> BindCppContributions(TaxReturn &ret) {
    const std::shared_ptr<const CppContributionForms> of = OfReturnForms(ret, &CppContributionFormsOf);
    if (of->s8s.empty())
        return {};
    struct Sch8 {
        TaxData_Sch8_14 *form;
        MemberSlot province, months, cpt30, stop, revoke;
    };
    const auto &forms = ret.Forms();
    std::vector<Sch8> s8s;
    s8s.reserve(of->s8s.size());
    for (const CppContributionForms::Sch8 &at : of->s8s) {
        FormInstance &fi = *forms[at.at];
        const auto &m = at.members;
        s8s.push_back({fi.As<TaxData_Sch8_14>(), SlotAt(fi, m[0]), SlotAt(fi, m[1]), SlotAt(fi, m[2]),
                       SlotAt(fi, m[3]), SlotAt(fi, m[4])});
    }
    const CTaxData_T1 *t1 = of->t1 >= 0 ? forms[static_cast<size_t>(of->t1)]->As<CTaxData_T1>() : nullptr;
    return [s8s = std::move(s8s), lines = BindCppLines(ret), t1](TaxReturn &r) {
        for (const Sch8 &each : s8s) {
            each.province.Set(ReturnProvince(r));
            each.months.Set(CppMonths(t1));
            if (t1) {
                const int answer = each.form->fld_iCPT30Filed.m_nValue;
                each.cpt30.Set(t1->isCPT30AnswerNeeded() ? 1.0 : 0.0);
                each.stop.Set(t1->isField372Allowed(answer) ? 1.0 : 0.0);
                each.revoke.Set(t1->isField374Allowed(answer) ? 1.0 : 0.0);
            }
            CalculateCppForm(*each.form, lines, each.form->fld_CPPPaid);
        }
    };
}

// What the Schedule 8 step fills: the facts it gives the form, the form's own calculation
// (mockCPPQPPMonthIfNeeded, Calculate01) and the lines it hands the return.
std::vector<std::string> Schedule8Writes() {
    return CppFormWrites(
        "SCH8_14",
        {"m_nProvince", "m_nEligibleMonths", "m_bCPT30Applies", "m_bStopAllowed", "m_bRevokeAllowed"},
        {"fld_373",
         "fld_399",
         "fld_A",
         "fld_ActualCPPPay",
         "fld_BasicCPPExempt",
         "fld_BasicExmp",
         "fld_CPPPayable",
         "fld_CPT30_Month",
         "fld_CPT30_Month2",
         "fld_MaxCppInc",
         "fld_MaxCppInc_2",
         "fld_NetCPPInc",
         "fld_Part4_373",
         "fld_Part4_Line3",
         "fld_Part4_Line4",
         "fld_Part4_Line5",
         "fld_Part4_Line7",
         "fld_Part4_Line8",
         "fld_Part4_PensionSelfInc",
         "fld_PensionSelfInc",
         "fld_TotalPensionInc",
         "fld_iCPT30Filed",
         "fld_overwrite_A",
         "fld_part1_35",
         "fld_part3_10",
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
         "fld_part3_6",
         "fld_part3_7",
         "fld_part3_8",
         "fld_part3_9"});
}

// Schedule 6 line 5: the taxpayer's self-employment income, the lines 135 to 143 that are income (a loss
// does not reduce working income).
constexpr FormKey kWitbSelfEmploymentForms[] = {{"T1"}, {"SCH6"}};

std::function<void(TaxReturn &)> BindWitbSelfEmployment(TaxReturn &ret) {
    const BindForms<kWitbSelfEmploymentForms> forms(ret);
    const CTaxData_T1 *t1 = forms.Get<CTaxData_T1>("T1");
    auto *s6 = forms.Get<TaxData_Sch6>("SCH6");
    if (!t1 || !s6)
        return {};
    return [t1, s6](TaxReturn &) {
        double income = 0.0;
        for (const CFloatField *line : {&t1->fld_135, &t1->fld_137, &t1->fld_139, &t1->fld_141, &t1->fld_143})
            income += amounts::ClampAtZero(line->m_dValue);
        s6->fld_selfemp_inc = income;
    };
}

// Line 363, the Canada employment amount: the lesser of the year's maximum and the employment income
// of lines 101 and 104 (none when they add up to a loss). Limited here already, as the tuition limits
// read it before Schedule 1 works out its credits.
struct CanadaEmploymentAmount {
    OnForm<const CTaxData_T1> t1;
    OnForm<TaxData_Sch1> s1;
    void Run(TaxReturn &) const {
        const double income = amounts::ClampAtZero(t1->fld_101.m_dValue + t1->fld_104.m_dValue);
        s1->fld_CAN_emp_amt.m_dValue = std::min(income, year2014::CANADA_EMPLOYMENT_AMOUNT_MAX);
    }
};

bool BindCanadaEmploymentAmount(TaxReturn &ret, CanadaEmploymentAmount &work) {
    return work.t1.Take(ret.Find("T1")) && work.s1.Take(ret.Find("SCH1"));
}

// The net income the age amount is reduced by: the T1's own rule.
struct AgeAmountIncome {
    OnForm<const CTaxData_T1> t1;
    OnForm<FormInstance> s1i;
    void Run(TaxReturn &) const {
        auto &s1 = static_cast<TaxData_Sch1 &>(*s1i->form);
        SetHostMember(*s1i, "m_ws301Line2", s1.m_ws301Line2, t1->getNetIncForAgeAmt());
    }
};

bool BindAgeAmountIncome(TaxReturn &ret, AgeAmountIncome &work) {
    return work.t1.Take(ret.Find("T1")) && work.s1i.Take(FindFormOf<TaxData_Sch1>(ret, "SCH1"));
}

// The province's manager at the host's fixed points. A province that overrides nothing changes nothing here.
// Its provincial-credit hook is not called: its default clears line 479, which the description gives while no
// provincial module computes it.
struct ProvincialBeforeCalculation {
    OnForm<CTaxData_T1> t1;
    OnForm<TaxData_Sch1> s1;
    void Run(TaxReturn &r) const { r.Provincial().ExchangeDataBeforeCalc(false, 0, t1.get(), s1.get()); }
};

bool BindProvincialBeforeCalculation(TaxReturn &ret, ProvincialBeforeCalculation &work) {
    work.t1.Take(ret.Find("T1"));
    work.s1.Take(ret.Find("SCH1"));
    return true;
}

void ProvincialTaxRun(TaxReturn &r, CTaxData_T1 *t1, TaxData_Sch1 *s1, const T2209List &t2209,
                      TaxData_T691New *t691, CTaxData_T1219 *t1219) {
    CProvincialTaxManager &m = r.Provincial();
    m.CalcProvTax_BeforeExchData(t1, s1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, t2209,
                                 t691, t1219);
    m.CalcProvTax_AfterExchData(t1, s1, nullptr, nullptr, nullptr, nullptr, t2209, t691, t1219, nullptr);
}

constexpr FormKey kProvincialTaxForms[] = {{"T1"}, {"SCH1"}, {"T691"}, {"T1219"}, {"T2209_2036"}};

// A return without the forms of other jurisdictions' taxes: the work holds the T1 and Schedule 1 only.
struct ProvincialTaxWork {
    OnForm<CTaxData_T1> t1;
    OnForm<TaxData_Sch1> s1;
    void Run(TaxReturn &r) const {
        static const T2209List kNone;
        ProvincialTaxRun(r, t1.get(), s1.get(), kNone, nullptr, nullptr);
    }
};

bool BindProvincialTax(TaxReturn &ret, ProvincialTaxWork &work, std::function<void(TaxReturn &)> &instead) {
    const BindForms<kProvincialTaxForms> forms(ret);
    auto *t691 = forms.Get<TaxData_T691New>("T691");
    auto *t1219 = forms.Get<CTaxData_T1219>("T1219");
    // Every copy of the foreign tax credit form the return holds, in copy order.
    T2209List t2209;
    forms.ForEachCopy("T2209_2036", [&](FormInstance &fi) {
        if (auto *t = fi.As<TaxData_T2209_2036>())
            t2209.push_back(t);
    });
    if (!t691 && !t1219 && t2209.empty()) {
        work.t1.Take(forms.Find("T1"));
        work.s1.Take(forms.Find("SCH1"));
        return true;
    }
    instead = [t1 = forms.Get<CTaxData_T1>("T1"), s1 = forms.Get<TaxData_Sch1>("SCH1"), t691, t1219,
               t2209 = std::move(t2209)](TaxReturn &r) { ProvincialTaxRun(r, t1, s1, t2209, t691, t1219); };
    return true;
}

std::function<void(TaxReturn &)> BindProvincialSummary(TaxReturn &ret) {
    // The summary record is the last form of a return.
    FormInstance *ksi = ret.FindFromEnd("T1KS");
    auto *ks = ksi ? ksi->As<CTaxData_T1KS>() : nullptr;
    if (!ks)
        return {};
    return [ks, t1 = ret.Get<CTaxData_T1>("T1")](TaxReturn &r) {
        CProvincialTaxManager &m = r.Provincial();
        m.UpdateT1KS(ks);
        m.CalcBenefit(t1, ks);
    };
}

// Schedule 11's income limit (line 11) and the other credits it comes after (line 12). The limit is taxable
// income up to the top of the first bracket, above it the income whose 15% credit equals the tax on taxable
// income. The other credits are lines 1 to 4 and 7 to 24 of Schedule 1, the credit amounts before line 319:
// the interest on student loans (line 319) applies after tuition, which can carry forward and transfer.
// The amount the user transfers (line 24) is kept as typed and limited anew at every run, so a low limit of
// an early run cannot lose it.
constexpr double kFirstBracketTop = year2014::FEDERAL_BRACKETS[1].threshold;
constexpr double kLowestRate = year2014::FEDERAL_BRACKETS[0].rate;

// Schedule 1's credit amounts of lines 1 to 4 and 7 to 24: each a registered amount field of Schedule 1
// whose key is its member's name.
struct CreditBeforeTuition {
    const char *key;
    CFloatField TaxData_Sch1::*line;
};
#define KV_SCH1_CREDIT(member)                                                                               \
    { #member, &TaxData_Sch1::member }
const CreditBeforeTuition kCreditsBeforeTuition[] = {
    KV_SCH1_CREDIT(fld_300), KV_SCH1_CREDIT(fld_301),         KV_SCH1_CREDIT(fld_303),
    KV_SCH1_CREDIT(fld_305), KV_SCH1_CREDIT(fld_367),         KV_SCH1_CREDIT(fld_306),
    KV_SCH1_CREDIT(fld_308), KV_SCH1_CREDIT(fld_308_rc269),   KV_SCH1_CREDIT(fld_310),
    KV_SCH1_CREDIT(fld_312), KV_SCH1_CREDIT(fld_317),         KV_SCH1_CREDIT(fld_362),
    KV_SCH1_CREDIT(fld_395), KV_SCH1_CREDIT(fld_CAN_emp_amt), KV_SCH1_CREDIT(fld_transit_amt),
    KV_SCH1_CREDIT(fld_365), KV_SCH1_CREDIT(fld_370),         KV_SCH1_CREDIT(fld_369),
    KV_SCH1_CREDIT(fld_313), KV_SCH1_CREDIT(fld_314),         KV_SCH1_CREDIT(fld_315),
    KV_SCH1_CREDIT(fld_316), KV_SCH1_CREDIT(fld_318),
};
#undef KV_SCH1_CREDIT

// What the tuition limits read: Schedule 1's tax on taxable income and its credits before tuition, which
// Schedule 1 computes later in the same run, and the T1's taxable income.
std::vector<std::string> TuitionLimitReads() {
    std::vector<std::string> reads = {"T1.fld_260", "SCH1.fld_after_basetax"};
    for (const CreditBeforeTuition &credit : kCreditsBeforeTuition)
        reads.push_back(std::string("SCH1.") + credit.key);
    return reads;
}

constexpr FormKey kTuitionLimitForms[] = {{"SCH1"}, {"T1"}, {"SCH11"}};

std::function<void(TaxReturn &)> BindTuitionLimits(TaxReturn &ret) {
    const BindForms<kTuitionLimitForms> forms(ret);
    FormInstance *s1i = forms.Find("SCH1");
    const FormInstance *t1i = forms.Find("T1");
    if (!s1i || !t1i)
        return {};
    auto *s1 = s1i->As<TaxData_Sch1>();
    auto *t1 = t1i->As<CTaxData_T1>();
    if (!s1 || !t1)
        return {};
    // The amounts read are registered amount fields of the two forms, which are of their own classes
    // here: each is reached as its member, the field its key names.
    std::vector<const CFloatField *> credits;
    credits.reserve(std::size(kCreditsBeforeTuition));
    for (const CreditBeforeTuition &credit : kCreditsBeforeTuition)
        credits.push_back(&(s1->*credit.line));
    struct Sch11 {
        TypedEntryOnce typedTransfer;
        CFloatField *transfer, *limit, *others;
    };
    std::vector<Sch11> s11s;
    forms.ForEachCopy("SCH11", [&](FormInstance &s11) {
        const TypedEntryOnce typed(s11, "fld_transferamt");
        if (auto *form = s11.As<TaxData_Sch11>())
            s11s.push_back({typed, &form->fld_transferamt, &form->fld_7, &form->fld_8});
        else
            s11s.push_back({typed, dynamic_cast<CFloatField *>(s11.Field("fld_transferamt")),
                            dynamic_cast<CFloatField *>(s11.Field("fld_7")),
                            dynamic_cast<CFloatField *>(s11.Field("fld_8"))});
    });
    if (s11s.empty())
        return {};
    return [taxableIncome = &t1->fld_260, baseTax = &s1->fld_after_basetax, credits = std::move(credits),
            s11s = std::move(s11s)](TaxReturn &) mutable {
        const double taxable = taxableIncome->m_dValue;
        const double limit = taxable <= kFirstBracketTop ? taxable : baseTax->m_dValue / kLowestRate;
        double others = 0.0;
        for (const CFloatField *f : credits)
            others += f->m_dValue;
        for (Sch11 &s : s11s) {
            if (s.transfer)
                s.transfer->m_dValue = s.typedTransfer(s.transfer->m_dValue);
            if (s.limit)
                s.limit->m_dValue = limit;
            if (s.others)
                s.others->m_dValue = others;
        }
    };
}

// Schedule 1 line 318, the disability amounts transferred from dependants: one transfer object per
// disabled dependant of the list whose transfer is claimed, in the list's order, at most three (the
// checks name any further one). Each object takes whether the dependant was under 18 at the end of
// the year (from the birth date), the child care (T778) and attendant care (the dependant's medical
// expenses) claimed for the dependant, which reduce the supplement of a child, the dependant's net
// income as taxable income, and the dependant's own credit amounts, the basic personal amount unless
// the dependant's entry gives them. The schedule prorates the amount and adds the results up.
constexpr int kDisabled = 2; // the dependant list's infirmity code of a disabled dependant
constexpr int kAdultAge = 18;

// The T778 rows as their dependant choice and expenses.
struct ChildCareRow {
    CIntField TaxData_T778New::*dependant;
    CFloatField TaxData_T778New::*expenses;
};
constexpr ChildCareRow kChildCareRows[] = {
    {&TaxData_T778New::fld_idxDep1, &TaxData_T778New::fld_kid1_exp},
    {&TaxData_T778New::fld_idxDep2, &TaxData_T778New::fld_kid2_exp},
    {&TaxData_T778New::fld_idxDep3, &TaxData_T778New::fld_kid3_exp},
    {&TaxData_T778New::fld_idxDep4, &TaxData_T778New::fld_kid4_exp},
    {&TaxData_T778New::fld_idxDep5, &TaxData_T778New::fld_kid5_exp},
};

std::vector<std::string> ChildCareReads() {
    std::vector<std::string> reads = {"T778.fld_25", "T778.fld_bIsHigherIncome"};
    for (int row = 1; row <= static_cast<int>(std::size(kChildCareRows)); ++row) {
        reads.push_back("T778.fld_idxDep" + std::to_string(row));
        reads.push_back("T778.fld_kid" + std::to_string(row) + "_exp");
    }
    return reads;
}

// The child care expenses claimed for the dependant at list position `pos`: the T778 rows paid for
// the dependant. A taxpayer who claims the deduction claims no more for one child than the whole
// deduction; the expenses of a higher-income person are claimed on the spouse's return as well.
double ChildCareClaimed(const TaxData_T778New *t778, int pos) {
    if (!t778)
        return 0.0;
    double paid = 0.0;
    for (const ChildCareRow &row : kChildCareRows)
        if ((t778->*row.dependant).m_nValue == pos)
            paid += amounts::ClampAtZero((t778->*row.expenses).m_dValue);
    if (t778->fld_bIsHigherIncome.m_nValue == 0)
        paid = std::min(paid, amounts::ClampAtZero(t778->fld_25.m_dValue));
    return paid;
}

// The list positions (1-based) of the disabled dependants whose transfer is claimed, in list order.
std::vector<int> TransferringDependants(const _DependantInfoStruct &list) {
    std::vector<int> out;
    for (int pos = 1; const _OneDependantInfoStru *d = list.GetByPosition(pos); ++pos)
        if (d->nInfirm == kDisabled && d->bDisabilityTransfer)
            out.push_back(pos);
    return out;
}

constexpr FormKey kDisabilityTransferForms[] = {{"SCH1"}, {"T778"}};

struct DisabilityTransfer {
    OnForm<FormInstance> s1i;
    OnForm<const TaxData_T778New> t778;
    // The line as the description typed it (FormInstance::TypedEntry), asked once.
    TypedEntryKept typed318;
    void Run(TaxReturn &r) {
        auto &s1 = static_cast<TaxData_Sch1 &>(*s1i->form);
        // The line as the description typed it, which the checks compare with what the dependants give.
        typed318(*s1i, "fld_318", s1.fld_318.m_dValue);
        const _DependantInfoStruct &list = r.Dependants();
        const std::vector<int> positions = TransferringDependants(list);
        for (size_t k = 0; k < std::size(s1.m_disabilityTransfer); ++k) {
            CWSDisabilityTransferAmtData &transfer = s1.m_disabilityTransfer[k];
            const _OneDependantInfoStru *d =
                k < positions.size() ? list.GetByPosition(positions[k]) : nullptr;
            transfer.m_bClaim = d != nullptr;
            transfer.m_nDependant = d ? positions[k] : 0;
            if (!d) {
                transfer.m_bUnder18 = false;
                transfer.m_dCareClaimed = transfer.m_dDepTaxableIncome = transfer.m_dDepOtherCredits = 0.0;
                continue;
            }
            const int age = d->GetAge();
            transfer.m_bUnder18 = age >= 0 && age < kAdultAge;
            const int record = positions[k] - 1;
            const double attendantCare =
                record < s1.m_medExp.GetCount()
                    ? amounts::ClampAtZero(s1.m_medExp.GetDependant(record)->dAttendantCare)
                    : 0.0;
            transfer.m_dCareClaimed = ChildCareClaimed(t778.get(), positions[k]) + attendantCare;
            transfer.m_dDepTaxableIncome = d->dNetIncome;
            transfer.m_dDepOtherCredits =
                d->bOwnCreditsGiven ? d->dOwnCredits : year2014::BASIC_PERSONAL_AMOUNT;
        }
    }
};

bool BindDisabilityTransfer(TaxReturn &ret, DisabilityTransfer &work) {
    const BindForms<kDisabilityTransferForms> forms(ret);
    if (!work.s1i.Take(forms.FindOf<TaxData_Sch1>("SCH1")))
        return false;
    work.t778.Take(forms.Find("T778"));
    return true;
}

// The checks of line 318: a typed line that the dependants' amounts replace, and a disabled
// dependant beyond the three whose amounts the schedule transfers.
void DisabilityTransferMessages(TaxReturn &ret, CStringList &messages) {
    FormInstance *s1i = FindFormOf<TaxData_Sch1>(ret, "SCH1");
    if (!s1i)
        return;
    const auto &s1 = static_cast<const TaxData_Sch1 &>(*s1i->form);
    const auto typed = s1i->typedEntries.find("fld_318");
    if (typed != s1i->typedEntries.end() && !IsZeroAmount(typed->second) &&
        std::fabs(typed->second - s1.fld_318.m_dValue) >= 0.005) {
        char text[320];
        std::snprintf(text, sizeof text,
                      "Schedule 1 line 318 was typed as %.2f, but the disability amounts of the dependants "
                      "marked disabled give %.2f; the return uses %.2f.",
                      typed->second, s1.fld_318.m_dValue, s1.fld_318.m_dValue);
        messages.AddTail(CString(text));
    }
    const std::vector<int> positions = TransferringDependants(ret.Dependants());
    for (size_t k = std::size(s1.m_disabilityTransfer); k < positions.size(); ++k)
        messages.AddTail(
            CString(("Schedule 1 line 318 transfers the disability amounts of three dependants at "
                     "most: that of " +
                     DependantLabel(ret.Dependants(), positions[k] - 1) + " is not transferred.")
                        .c_str()));
}

// The family caregiver amount of Schedule 5 for an infirm dependant: the box beside the eligible
// dependant (line 305) and beside each caregiver dependant (line 315) is ticked when the list marks
// the dependant chosen there infirm or disabled, as the children of line 367 are counted, except for
// a child whom line 367 counts with the family caregiver amount already (the amount is claimed there,
// not on Schedule 5); a box the description ticks stays ticked.
constexpr int kChildMaxAge = 17; // line 367: children under 18 at the end of the year

bool CaregiverAmountOnLine367(const _OneDependantInfoStru &d) {
    // Line 367's own count, asked of a list that holds the dependant alone.
    _DependantInfoStruct alone;
    alone.nCount = 1;
    alone.aDependants[0] = d;
    return alone.GetDepChildrenNumberBetweenAges_Infirm(0, kChildMaxAge, true) == 1;
}

constexpr FormKey kFamilyCaregiverBoxForms[] = {{"SCH5"}};

std::function<void(TaxReturn &)> BindFamilyCaregiverBoxes(TaxReturn &ret) {
    FormInstance *s5i = BindForms<kFamilyCaregiverBoxForms>(ret).FindOf<TaxData_Sch5>("SCH5");
    if (!s5i)
        return {};
    static constexpr const char *kBoxes[] = {"fld_bF315FamCaregiverAmt_1", "fld_bF315FamCaregiverAmt_2",
                                             "fld_bF315FamCaregiverAmt_3", "fld_bF315FamCaregiverAmt_4"};
    static_assert(std::size(kBoxes) == std::tuple_size_v<std::decay_t<decltype(Sch5CaregiverSlots())>>);
    return [s5i, typed305 = TypedEntryOnce(*s5i, "fld_bF305FamCaregiverAmt"),
            typed315 = std::array<TypedEntryOnce, std::size(kBoxes)>{
                TypedEntryOnce(*s5i, kBoxes[0]), TypedEntryOnce(*s5i, kBoxes[1]),
                TypedEntryOnce(*s5i, kBoxes[2]), TypedEntryOnce(*s5i, kBoxes[3])}](TaxReturn &r) mutable {
        auto &s5 = static_cast<TaxData_Sch5 &>(*s5i->form);
        const _DependantInfoStruct &list = r.Dependants();
        auto tick = [&](TypedEntryOnce &typedBox, const CIntField &chosen, CBoolField &box) {
            const bool typed = typedBox(box.m_nValue) != 0.0;
            const _OneDependantInfoStru *d = list.GetByPosition(chosen.m_nValue);
            box.m_nValue = typed || (d && d->IsInfirmOrDisabled() && !CaregiverAmountOnLine367(*d)) ? 1 : 0;
        };
        tick(typed305, s5.fld_idxDep, s5.fld_bF305FamCaregiverAmt);
        for (size_t k = 0; k < std::size(kBoxes); ++k) {
            const Sch5CaregiverSlot &slot = Sch5CaregiverSlots()[k];
            tick(typed315[k], s5.*slot.idx, s5.*slot.famCaregiver);
        }
    };
}

// Schedule 1-A computes the family tax cut whatever its answers; the cut reaches line 423 only when the
// return qualifies: a spouse or common-law partner at the end of the year, not living apart for 90 days or
// more, not in prison for 90 days or more, and a child under 18. FamilyTaxCutRefusal says why a return does
// not.
const char *FamilyTaxCutRefusal(const CTaxData_T1 *t1, const TaxData_Sch1A &s1a) {
    if (!t1 || !t1->HasSpouse())
        return "you had no spouse or common-law partner at the end of the year";
    if (s1a.fld_separate90.m_nValue < 0 || s1a.fld_prison90.m_nValue < 0 || s1a.fld_child18.m_nValue < 0)
        return "a question on page 1 of Schedule 1-A is not answered";
    if (s1a.fld_separate90.m_nValue == 0)
        return "you lived apart from your spouse for 90 days or more";
    if (s1a.fld_prison90.m_nValue == 0)
        return "you were confined in prison for 90 days or more";
    if (s1a.fld_child18.m_nValue != 0)
        return "you had no child under 18 at the end of the year";
    return nullptr;
}

// Whether the taxpayer's spouse amount (Schedule 1 line 303) includes the family caregiver amount:
// Schedule 5 adds it into the base of line 303, and a claim remains on the line.
constexpr FormKey kSpouseFamilyCaregiverForms[] = {{"SCH1A"}, {"SCH5"}};

std::function<void(TaxReturn &)> BindSpouseFamilyCaregiver(TaxReturn &ret) {
    const BindForms<kSpouseFamilyCaregiverForms> forms(ret);
    FormInstance *s1ai = forms.FindOf<TaxData_Sch1A>("SCH1A");
    const auto *s5 = forms.Get<TaxData_Sch5>("SCH5");
    if (!s1ai)
        return {};
    return [claimed = BindMember(*s1ai, "m_bF303ClaimedFCA"), s5](TaxReturn &) {
        const bool included =
            s5 && !IsZeroAmount(s5->fld_5109.m_dValue) && !IsZeroAmount(s5->fld_303_claim.m_dValue);
        claimed.Set(included ? 1.0 : 0.0);
    };
}

constexpr FormKey kFamilyTaxCutForms[] = {{"SCH1A"}, {"SCH1"}, {"T1"}};

std::function<void(TaxReturn &)> BindFamilyTaxCutClaim(TaxReturn &ret) {
    const BindForms<kFamilyTaxCutForms> forms(ret);
    auto *s1a = forms.Get<TaxData_Sch1A>("SCH1A");
    auto *s1 = forms.Get<TaxData_Sch1>("SCH1");
    if (!s1a || !s1)
        return {};
    return [s1a, s1, t1 = static_cast<const CTaxData_T1 *>(forms.Get<CTaxData_T1>("T1"))](TaxReturn &) {
        s1->fld_423.m_dValue = FamilyTaxCutRefusal(t1, *s1a) ? 0.0 : s1a->fld_TaxCut.m_dValue;
    };
}

void FamilyTaxCutMessages(TaxReturn &ret, CStringList &messages) {
    auto *s1a = ret.Get<TaxData_Sch1A>("SCH1A");
    if (!s1a || IsZeroAmount(s1a->fld_TaxCut.m_dValue))
        return;
    if (const char *why = FamilyTaxCutRefusal(ret.Get<CTaxData_T1>("T1"), *s1a)) {
        char amount[32];
        std::snprintf(amount, sizeof amount, "%.2f", s1a->fld_TaxCut.m_dValue);
        messages.AddTail(CString((std::string("SCH1 fld_423: The family tax cut of ") + amount +
                                  " from Schedule 1-A is not claimed on line 423: " + why + ".")
                                     .c_str()));
    }
}

} // namespace

void RegisterSchedules(HostEntries &e) {
    e.Subsystem("schedules");
    FormDef sch1 = MakeForm<TaxData_Sch1>(FORMTYPE_SCH1, true);
    sch1.members = Sch1Members();
    e.Form(std::move(sch1), FileOrder::MainSchedule);
    FormDef sch4 = MakeForm<TaxData_Sch4>(FORMTYPE_SCH4, false);
    sch4.members = {
        Member("m_dInterest9909", &TaxData_Sch4::m_dInterest9909),
        Member("m_dInterest9910", &TaxData_Sch4::m_dInterest9910),
        Member("m_dInterest9911", &TaxData_Sch4::m_dInterest9911),
        Member("m_dInterest9912", &TaxData_Sch4::m_dInterest9912),
        Member("m_dInterest9911Extra", &TaxData_Sch4::m_dInterest9911Extra),
    };
    e.Form(std::move(sch4), FileOrder::Schedules);
    FormDef sch7 = MakeForm<TaxData_Sch7>(FORMTYPE_SCH7, false);
    sch7.carriesForward = CarriesForwardWhenImported;
    e.Form(std::move(sch7), FileOrder::Schedules);
    FormDef sch8 = MakeForm<TaxData_Sch8_14>(FORMTYPE_SCH8_14, false);
    {
        using S8 = TaxData_Sch8_14;
        sch8.members = {
            ProvinceMember(&S8::m_nProvince),
            Member("m_bNoProration", &S8::m_bNoProration),
            Member("m_dSelfEmpIncome", &S8::m_dSelfEmpIncome),
            Member("m_dSelfEmpAdjustment", &S8::m_dSelfEmpAdjustment),
            Member("m_bPayUnderDeduction", &S8::m_bPayUnderDeduction),
            Member("m_dLine373Amount", &S8::m_dLine373Amount),
            Member("m_dLine399Amount", &S8::m_dLine399Amount),
            Member("m_nEmploymentCount1", &S8::m_nEmploymentCount1),
            Member("m_nEmploymentCount2", &S8::m_nEmploymentCount2),
            Range(Member("m_nEligibleMonths", &S8::m_nEligibleMonths), 0, 12),
            Member("m_bCPT30Applies", &S8::m_bCPT30Applies),
            Member("m_bStopAllowed", &S8::m_bStopAllowed),
            Member("m_bRevokeAllowed", &S8::m_bRevokeAllowed),
        };
    }
    e.Form(std::move(sch8), FileOrder::Schedules);
    FormDef sch9 = MakeForm<TaxData_Sch9>(FORMTYPE_SCH9, false);
    sch9.members = {Member("m_dHostDonation", &TaxData_Sch9::m_dHostDonation)};
    e.Form(std::move(sch9), FileOrder::Schedules);
    FormDef sch11 = MakeForm<TaxData_Sch11>(FORMTYPE_SCH11, false);
    sch11.carriesForward = CarriesForwardWhenImported;
    e.Form(std::move(sch11), FileOrder::Schedules);
    FormDef sch5 = MakeForm<TaxData_Sch5>(FORMTYPE_SCH5, false);
    {
        using S5 = TaxData_Sch5;
        sch5.members = {
            Member("m_dSpare", &S5::m_dSpare),
            Days(Member("m_dAmountNumerator", &S5::m_dAmountNumerator)),
            Days(Member("m_dClaimNumerator", &S5::m_dClaimNumerator)),
            Range(Member("m_dDenominator", &S5::m_dDenominator), 365, 366),
            Member("m_bMaritalStatusChanged", &S5::m_bMaritalStatusChanged),
            Member("m_bMarriedOrCommonLaw", &S5::m_bMarriedOrCommonLaw),
            Member("m_bSpouseAmountAllowed", &S5::m_bSpouseAmountAllowed),
        };
    }
    e.Form(std::move(sch5), FileOrder::Schedules);
    FormDef sch13 = MakeForm<TaxData_Sch13>(FORMTYPE_SCH13, false);
    sch13.members = {Member("m_dTotalSelfEmploymentIncome", &TaxData_Sch13::m_dTotalSelfEmploymentIncome)};
    e.Form(std::move(sch13), FileOrder::Schedules);
    // Schedule 12's amount is entered on a Schedule 1 line this return does not have, and Schedule 10's
    // result goes to no line of these forms: both are built, calculated, checked, filed and saved, and feed
    // nothing.
    e.Form(MakeForm<CTaxData_Schedule_12>(FORMTYPE_SCH12, false), FileOrder::Schedules);
    FormDef sch10 = MakeForm<CTaxData_Schedule_10>(FORMTYPE_SCH10, false);
    sch10.members = {
        Member("m_fldLine1Base", &CTaxData_Schedule_10::m_fldLine1Base),
        Member("m_fldLine3", &CTaxData_Schedule_10::m_fldLine3),
        Member("m_fldLine4", &CTaxData_Schedule_10::m_fldLine4),
    };
    e.Form(std::move(sch10), FileOrder::Schedules);
    FormDef sch1a = MakeForm<TaxData_Sch1A>(FORMTYPE_SCH1A, false);
    sch1a.members = {Member("m_bF303ClaimedFCA", &TaxData_Sch1A::m_bF303ClaimedFCA)};
    e.Form(std::move(sch1a), FileOrder::Schedules);
    FormDef sch2 = MakeForm<TaxData_Sch2>(FORMTYPE_SCH2, false);
    sch2.members = {
        Member("m_bTransferApplies", &TaxData_Sch2::m_bTransferApplies),
        Member("m_bHostFlag", &TaxData_Sch2::m_bHostFlag),
        Member("m_bDisabilityBaseOnly", &TaxData_Sch2::m_bDisabilityBaseOnly),
        Member("m_dAgeAmount", &TaxData_Sch2::m_dAgeAmount),
        Range(Member("m_nDaysInYear", &TaxData_Sch2::m_nDaysInYear), 365, 366),
        Days(Member("m_nDaysCounted", &TaxData_Sch2::m_nDaysCounted)),
    };
    e.Form(std::move(sch2), FileOrder::Schedules);
    FormDef sch6 = MakeForm<TaxData_Sch6>(FORMTYPE_SCH6, false);
    sch6.members = {
        ProvinceMember(&TaxData_Sch6::m_nProvince),
        Range(Member("m_nMaritalStatus", &TaxData_Sch6::m_nMaritalStatus), 0, 5),
        Member("m_bNoEligibleSpouse", &TaxData_Sch6::m_bNoEligibleSpouse),
        Member("m_bHostFlag", &TaxData_Sch6::m_bHostFlag),
        Range(Member("m_nAgeAtYearEnd", &TaxData_Sch6::m_nAgeAtYearEnd), -1, 200),
    };
    e.Form(std::move(sch6), FileOrder::Schedules);

    // One row per copy: stage, source form and name, target form and name.
    e.Copies({
        // The schedules that feed the T1's income and deductions, from the T1 lines they read.
        {"investment-income", "SCH4", "fld_Line180", "T1", "fld_180"},
        {"investment-income", "SCH4", "fld_dividend", "T1", "fld_120"},
        {"investment-income", "SCH4", "fld_interest", "T1", "fld_121"},
        {"investment-income", "SCH4", "fld_charge", "T1", "fld_221"},
        {"deductions", "T1", "fld_205", "SCH7", "fld_PRPPAmt"},
        {"deductions-back", "SCH7", "fld_208", "T1", "fld_208"},
        // Taxable income and the T1 lines Schedule 1 reads.
        {"taxable-income", "T1", "fld_260", "SCH1", "fld_T1F260"},
        {"taxable-income", "T1", "fld_236", "SCH1", "m_dNetIncome"},
        {"taxable-income", "T1", "fld_120", "SCH1", "fld_Line120T1"},
        {"taxable-income", "T1", "fld_180", "SCH1", "fld_Line180T1"},
        {"taxable-income", "T1", "fld_115", "SCH1", "m_ws314Line1"},
        // The line-314 chart takes off line 115 the foreign pension income deducted on line 256 (its
        // line 2) and the income from a U.S. individual retirement account (its line 3).
        {"taxable-income", "T1", "fld_ws_foreignpension_256", "SCH1", "fld_ws314_2"},
        {"taxable-income", "T1", "fld_ws_115_IRA", "SCH1", "m_ws314Line3"},
        {"taxable-income", "T1", "fld_236", "SCH9", "fld_236fromT1"},
        // The schedules' credits into Schedule 1.
        {"taxable-income", "T1", "fld_SpouseIncomeLine236", "SCH5", "fld_SpouseIncomeLine236"},
        {"credits", "SCH5", "fld_303_claim", "SCH1", "fld_303"},
        {"credits", "SCH5", "fld_eqspouse_claim", "SCH1", "fld_305"},
        {"credits", "SCH5", "fld_InfirmDep_claim", "SCH1", "fld_306"},
        {"credits", "SCH5", "fld_caregive_claim", "SCH1", "fld_315"},
        {"credits", "SCH9", "fld_9", "SCH1", "fld_349"},
        {"credits", "SCH2", "fld_after_351", "SCH1", "fld_326"},
        // The EI premium on self-employment is both a credit and a tax.
        {"credits", "SCH13", "fld_10", "SCH1", "fld_317"},
        {"credits", "SCH13", "fld_10", "T1", "fld_430"},
        {"credits", "SCH11", "fld_educlaim_amt", "SCH1", "fld_323"},
        // The taxpayer's T1 lines the working income tax benefit reads, and the benefit into line 453.
        {"benefit", "T1", "fld_101", "SCH6", "fld_101and104"},
        {"benefit", "T1", "fld_104", "SCH6", "fld_101and104", CopyRow::Add},
        {"benefit", "T1", "fld_236", "SCH6", "fld_236"},
        {"benefit", "T1", "fld_213", "SCH6", "fld_213"},
        {"benefit", "T1", "fld_UUCB", "SCH6", "fld_117"},
        {"benefit", "T1", "fld_125", "SCH6", "fld_117", CopyRow::Add},
        {"benefit-back", "SCH6", "fld_WITB", "T1", "fld_453"},
        // The taxpayer's column of the family tax cut; the cut reaches line 423 through the host's check of
        // the answers.
        {"family-tax-cut", "SCH1", "fld_after_basetax", "SCH1A", "fld_Tax46"},
        {"family-tax-cut", "SCH1", "fld_350", "SCH1A", "fld_NonRefCredit"},
        {"family-tax-cut", "T1", "fld_260", "SCH1A", "fld_TaxInc"},
        {"family-tax-cut", "SCH1", "fld_326", "SCH1A", "fld_TempF326"},
        {"family-tax-cut", "SCH1", "fld_303", "SCH1A", "fld_ch3line1"},
        // Schedule 1's results back into the T1.
        {"federal-tax", "SCH1", "fld_fedtax", "T1", "fld_420"},
        {"federal-tax", "SCH1", "fld_429", "T1", "m_dBasicFederalTax"},
        {"federal-tax", "SCH1", "fld_332", "T1", "m_dSch1Line332"},
        // The refundable Quebec abatement is 16.5% of basic federal tax.
        {"federal-tax", "SCH1", "fld_429", "T1", "m_dQuebecAbatementBase"},
    });
    // Schedule 1's lines in the return summary record, under the keys they share.
    e.SummaryCopies({
        {"summary", "SCH1", "*", "T1KS", "*"},
        // The other schedules' lines the summary record holds under the same keys.
        {"summary", "SCH2", "fld_351", "T1KS", "fld_351"},
        {"summary", "SCH2", "fld_353", "T1KS", "fld_353"},
        {"summary", "SCH2", "fld_355", "T1KS", "fld_355"},
        {"summary", "SCH2", "fld_357", "T1KS", "fld_357"},
        {"summary", "SCH2", "fld_360", "T1KS", "fld_360"},
        {"summary", "SCH2", "fld_361", "T1KS", "fld_361"},
        {"summary", "SCH4", "fld_6784", "T1KS", "fld_6784"},
        {"summary", "SCH7", "fld_240", "T1KS", "fld_240"},
        {"summary", "SCH7", "fld_245", "T1KS", "fld_245"},
        {"summary", "SCH7", "fld_246", "T1KS", "fld_246"},
        {"summary", "SCH7", "fld_247", "T1KS", "fld_247"},
        {"summary", "SCH7", "fld_259", "T1KS", "fld_259"},
        {"summary", "SCH7", "fld_262", "T1KS", "fld_262"},
        {"summary", "SCH7", "fld_263", "T1KS", "fld_263"},
        {"summary", "SCH7", "fld_264", "T1KS", "fld_264"},
        // The amounts carried to next year.
        {"summary", "SCH7", "fld_14", "T1KS", "fld_unused_RRSP"},
        {"summary", "SCH11", "fld_carryforward", "T1KS", "fld_Tuition_Unused_Fed"},
        {"summary", "SCH8_14", "fld_373", "T1KS", "fld_373"},
        {"summary", "SCH9", "fld_337", "T1KS", "fld_337"},
        {"summary", "SCH9", "fld_339", "T1KS", "fld_339"},
        {"summary", "SCH9", "fld_340", "T1KS", "fld_340"},
        {"summary", "SCH9", "fld_342", "T1KS", "fld_342"},
        {"summary", "SCH11", "fld_2", "T1KS", "fld_320"},
        {"summary", "SCH11", "fld_321", "T1KS", "fld_321"},
        {"summary", "SCH11", "fld_322", "T1KS", "fld_322"},
        {"summary", "SCH11", "fld_transferamt", "T1KS", "fld_327"},
    });

    using S = TaxData_Sch1;
    // The T1's facts: marital status, birth dates, residence and bankruptcy, as the user entered them.
    const std::vector<std::string> t1Facts = {
        "T1.fld_nMaritalStatus", "T1.fld_m_bMarritalChange", "T1.fld_DOB",       "T1.fld_DOBSpouse",
        "T1.fld_DOEntry",        "T1.fld_DODepart",          "T1.fld_bBankrupt", "T1.fld_SpouseIncomeLine236",
    };
    // Schedule 1's facts read the same but the spouse's income (which Schedule 2's age amount reads),
    // and the date of death.
    std::vector<std::string> schedule1Facts(t1Facts.begin(), t1Facts.end() - 1);
    schedule1Facts.push_back("T1.fld_DOD");
    e.Step(Phase::Facts,
           HostBoundPlaced<&BindFacts>(
               "schedule1-facts", schedule1Facts,
               {"SCH1.m_bHigherAttendantCareLimit", "SCH1.m_nProvince", "SCH1.m_dDaysInYear",
                "SCH1.m_dDaysResident", "SCH1.m_dDaysForBasicAmounts", "SCH1.m_dDaysInReturnPeriod",
                "SCH1.m_bAgeAmountEligible", "SCH1.m_bUnder18AtYearEnd", "SCH1.m_bSpouseOrMaritalChange"}));
    e.Step(Phase::Facts,
           HostBound("schedule-facts", BindScheduleFacts, t1Facts,
                     {"SCH2.m_nDaysInYear", "SCH2.m_bTransferApplies", "SCH2.m_nDaysCounted",
                      "SCH2.m_bDisabilityBaseOnly", "SCH2.m_dAgeAmount", "SCH5.m_dDenominator",
                      "SCH5.m_dAmountNumerator", "SCH5.m_dClaimNumerator", "SCH5.m_bMaritalStatusChanged",
                      "SCH5.m_bMarriedOrCommonLaw", "SCH5.m_bSpouseAmountAllowed", "SCH6.m_nProvince",
                      "SCH6.m_nMaritalStatus", "SCH6.m_nAgeAtYearEnd"}));
    e.Step(Phase::Facts,
           HostBound("family-caregiver-boxes", BindFamilyCaregiverBoxes,
                     {"SCH5.fld_idxDep", "SCH5.fld_idxCaregiverDep_1", "SCH5.fld_idxCaregiverDep_2",
                      "SCH5.fld_idxCaregiverDep_3", "SCH5.fld_idxCaregiverDep_4"},
                     {"SCH5.fld_bF305FamCaregiverAmt", "SCH5.fld_bF315FamCaregiverAmt_1",
                      "SCH5.fld_bF315FamCaregiverAmt_2", "SCH5.fld_bF315FamCaregiverAmt_3",
                      "SCH5.fld_bF315FamCaregiverAmt_4"}));
    e.Step(Phase::Facts, HostBoundPlaced<&BindProvincialBeforeCalculation>("provincial-before-calculation"));
    e.Step(Phase::Income, Call("SCH4", "Calculate01", &TaxData_Sch4::Calculate01));
    e.Step(Phase::Income, Copy("investment-income"));
    std::vector<std::string> schedule8Reads = T4TotalsReads();
    schedule8Reads.push_back("T1.fld_PlacementAgency_Income");
    for (CalcStep &s : std::array{
             HostBound("schedule8-inputs", BindSchedule8Inputs, schedule8Reads,
                       {"SCH8_14.fld_5549", "SCH8_14.fld_CPPPaid", "SCH8_14.fld_HasPlacementAgencyIncome"}),
             HostBoundPlaced<&BindSelfEmployment>(
                 "self-employment",
                 {"T1.fld_101", "T1.fld_122", "T1.fld_135", "T1.fld_137", "T1.fld_139", "T1.fld_141",
                  "T1.fld_143", "T1.fld_PlacementAgency_Income"},
                 {"T1.m_anSelfEmploymentCounts", "SCH8_14.m_dSelfEmpIncome", "SCH8_14.m_nEmploymentCount1",
                  "SCH13.m_dTotalSelfEmploymentIncome"}),
             HostBound("cpp-contributions", BindCppContributions,
                       {"T1.fld_DOB", "T1.fld_DOD", "T1.fld_ws_5555", "T1.fld_ws_5540", "T1.fld_ws_5566"},
                       Schedule8Writes()),
             Copy("deductions"),
             Call("SCH7", "Calculate01", &TaxData_Sch7::Calculate01),
             Copy("deductions-back"),
         })
        e.Step(Phase::Deductions, std::move(s));
    for (CalcStep &s : std::array{
             Copy("taxable-income"),
             HostBoundPlaced<&BindAgeAmountIncome>("age-amount-income", {"T1.fld_236"},
                                                   {"SCH1.m_ws301Line2"}),
             HostBoundPlaced<&BindCanadaEmploymentAmount>(
                 "canada-employment-amount", {"T1.fld_101", "T1.fld_104"}, {"SCH1.fld_CAN_emp_amt"}),
             Call("SCH9", "Calculate01", &TaxData_Sch9::Calculate01),
             Call("SCH5", "Calculate01", &TaxData_Sch5::Calculate01),
             Call("SCH2", "Calculate01", &TaxData_Sch2::Calculate01),
             Call("SCH13", "Calculate", &TaxData_Sch13::Calculate),
             Call("SCH12", "Calculate", &CTaxData_Schedule_12::Calculate),
             Call("SCH10", "Calculate01", &CTaxData_Schedule_10::Calculate01),
             HostBoundPlaced<&BindDisabilityTransfer>("disability-transfer", ChildCareReads(),
                                                      {"SCH1.m_disabilityTransfer"}),
             // Tuition comes after the credits it is limited by; its limits are those of the last run, so the
             // plan's repetition settles them.
             HostBound("tuition-limits", BindTuitionLimits, TuitionLimitReads(),
                       {"SCH11.fld_transferamt", "SCH11.fld_7", "SCH11.fld_8"}),
             Call("SCH11", "Calculate01", &TaxData_Sch11::Calculate01),
             Copy("credits"),
         })
        e.Step(Phase::Credits, std::move(s));
    for (const std::string &read : TuitionLimitReads())
        if (read.compare(0, 5, "SCH1.") == 0)
            e.Feedback("SCH1", read.c_str() + 5, {"SCH11"});
    for (CalcStep &s : std::array{
             Call("SCH1", "CalculateField350AndField410_414", &S::CalculateField350AndField410_414),
             Copy("family-tax-cut"),
             HostBound("spouse-family-caregiver", BindSpouseFamilyCaregiver,
                       {"SCH5.fld_5109", "SCH5.fld_303_claim"}, {"SCH1A.m_bF303ClaimedFCA"}),
             Call("SCH1A", "Calculate01", &TaxData_Sch1A::Calculate01),
             HostBound("family-tax-cut-claim", BindFamilyTaxCutClaim, {"T1.fld_nMaritalStatus"},
                       {"SCH1.fld_423"}),
             Call("SCH1", "CalculateField404", &S::CalculateField404),
             Call("SCH1", "CalculateField429", &S::CalculateField429),
             Call("SCH1", "CalculateField406", &S::CalculateField406),
             Call("SCH1", "CalculateField417", &S::CalculateField417, false),
             Call("SCH1", "CalculateFedTax", &S::CalculateFedTax),
             Copy("federal-tax"),
         })
        e.Step(Phase::FederalTax, std::move(s));
    e.Step(Phase::ProvincialTax, HostBoundPlaced<&BindProvincialTax>("provincial-tax"));
    e.Step(Phase::Benefits, Copy("benefit"));
    e.Step(Phase::Benefits, HostBound("witb-self-employment", BindWitbSelfEmployment,
                                      {"T1.fld_135", "T1.fld_137", "T1.fld_139", "T1.fld_141", "T1.fld_143"},
                                      {"SCH6.fld_selfemp_inc"}));
    e.Step(Phase::Benefits, Call("SCH6", "Calculate01", &TaxData_Sch6::Calculate01));
    e.Step(Phase::Benefits, Copy("benefit-back"));
    e.AfterSummaryBound(BindProvincialSummary);

    e.OnNewReturn([](TaxReturn &ret) {
        ret.Provincial().SetTaxReturnDefaultValues(ret.Get<CTaxData_T1>("T1"), ret.Get<TaxData_Sch1>("SCH1"),
                                                   nullptr);
    });
    e.OnLoaded([](TaxReturn &ret, unsigned version) { ret.Provincial().DoSthAfterReading(version, 0); });
    e.OnValidate([](TaxReturn &ret, CStringList &messages) {
        FamilyTaxCutMessages(ret, messages);
        DisabilityTransferMessages(ret, messages);
        ret.Provincial().Validate(messages, ret.Get<CTaxData_T1>("T1"), ret.Get<TaxData_Sch1>("SCH1"),
                                  nullptr, nullptr, nullptr, nullptr, ret.Get<TaxData_T691New>("T691"),
                                  nullptr);
    });
    e.BeforeFiling([](TaxReturn &ret) {
        return ret.Provincial().AnyMsgBeforeNetfile(ret.Get<CTaxData_T1>("T1"), ret.Get<TaxData_Sch1>("SCH1"),
                                                    nullptr);
    });
}

} // namespace kvtax
