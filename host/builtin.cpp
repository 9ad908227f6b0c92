// The library's forms as this host drives them: what it registers, the members it may set, the copy table,
// the order of calculation and the summary. A new form plugs in here: one registry entry, its members, its
// copy rows and its steps.
#include "host_config.h"
#include "slips_host.h"

#include "kv_control/amounts.h"
#include "kv_control/year2014.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1adj/taxdata_t1adj.h"
#include "kv_federal/core/t1dd/taxdata_t1dd.h"
#include "kv_federal/core/t1ks/taxdata_t1ks.h"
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
#include "kv_federal/schedules/sch6/taxdata_sch6.h"
#include "kv_federal/schedules/sch7/taxdata_sch7.h"
#include "kv_federal/schedules/sch8/taxdata_sch8_14.h"
#include "kv_federal/schedules/sch9/taxdata_sch9.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kvtax {

namespace {

constexpr int kTaxYear = year2014::TAX_YEAR;

template <class F> FormDef MakeForm(const char *name, ENUMTYPE_FORM type, bool always) {
    return MakeFormDef<F>(name, FormFamily::Form, type, always);
}

MemberDef Days(MemberDef m) {
    // Day counts: every proration divides by the days of the year, so none may be 0.
    m.minValue = 0;
    m.maxValue = 366;
    return m;
}

// Plain members of the T1 General that the host sets: amounts and flags copied from other forms. The province
// has its own entry in the description and is not among them.
std::vector<MemberDef> T1Members() {
    using T = CTaxData_T1;
    return {
        Member("m_bFile5363", &T::m_bFile5363),
        Member("m_d5363", &T::m_d5363),
        Member("m_d5344Part", &T::m_d5344Part),
        Member("m_dEIRepayableBenefits", &T::m_dEIRepayableBenefits),
        Member("m_d5569", &T::m_d5569),
        Member("m_dSch1Line332", &T::m_dSch1Line332),
        Member("m_d5345", &T::m_d5345),
        Member("m_d5507", &T::m_d5507),
        Member("m_dLPLossCarryForward", &T::m_dLPLossCarryForward),
        Member("m_bFile9900", &T::m_bFile9900),
        Member("m_d9900", &T::m_d9900),
        Member("m_d9901", &T::m_d9901),
        Member("m_dBasicFederalTax", &T::m_dBasicFederalTax),
        Member("m_dNetIncomeExclusionA", &T::m_dNetIncomeExclusionA),
        Member("m_dNetIncomeExclusionB", &T::m_dNetIncomeExclusionB),
        Member("m_dAgeNetIncomeReduction", &T::m_dAgeNetIncomeReduction),
        Member("m_dActualFarmLoss", &T::m_dActualFarmLoss),
        Member("m_dQuebecAbatementBase", &T::m_dQuebecAbatementBase),
        Member("m_anSelfEmploymentCounts", &T::m_anSelfEmploymentCounts),
        Member("m_bCPT30ExtraAnswers", &T::m_bCPT30ExtraAnswers),
    };
}

// Plain members and host-filled worksheet lines of Schedule 1.
std::vector<MemberDef> Sch1Members() {
    using S = TaxData_Sch1;
    MemberDef province = Member("m_nProvince", &S::m_nProvince);
    province.minValue = PROV_NONE;
    province.maxValue = PROV_COUNT - 1;
    MemberDef daysInYear = Member("m_dDaysInYear", &S::m_dDaysInYear);
    daysInYear.minValue = 365;
    daysInYear.maxValue = 366;
    return {
        Member("m_dSkipEILinesAmount", &S::m_dSkipEILinesAmount),
        Member("m_bSkipEILines", &S::m_bSkipEILines),
        Days(Member("m_dDaysForBasicAmounts", &S::m_dDaysForBasicAmounts)),
        Days(Member("m_dDaysResident", &S::m_dDaysResident)),
        Days(Member("m_dDaysInReturnPeriod", &S::m_dDaysInReturnPeriod)),
        daysInYear,
        Member("m_bHigherAttendantCareLimit", &S::m_bHigherAttendantCareLimit),
        Member("m_bAgeAmountEligible", &S::m_bAgeAmountEligible),
        Member("m_bUnder18AtYearEnd", &S::m_bUnder18AtYearEnd),
        Member("m_bSpouseOrMaritalChange", &S::m_bSpouseOrMaritalChange),
        province,
        Member("m_bUseCode308", &S::m_bUseCode308),
        Member("m_dNetIncome", &S::m_dNetIncome),
        Member("m_ws301Line2", &S::m_ws301Line2),
        Member("m_ws314Line1", &S::m_ws314Line1),
        Member("m_ws314Line3", &S::m_ws314Line3),
    };
}

double Amount(const FormInstance &fi, const char *key) {
    const CField *f = fi.Field(key);
    return f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT)
               ? static_cast<const CFloatField *>(f)->m_dValue
               : 0.0;
}

bool IsZeroAmount(double d) {
    return amounts::IsZeroAmount(d);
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

// The facts the host derives for the forms before each calculation.
void DeriveFacts(TaxReturn &ret) {
    FormInstance *t1i = ret.Find("T1");
    auto *t1 = t1i ? dynamic_cast<CTaxData_T1 *>(t1i->form.get()) : nullptr;
    if (t1)
        t1->m_eProvince =
            static_cast<ENUMTYPE_PROVINCE>(IsProvinceIndex(ret.province) ? ret.province : PROV_NONE);
    for (FormInstance *s1 : ret.FindAll("SCH1")) {
        const int daysInYear = GetDaysInYear(kTaxYear);
        HostSetMember(*s1, "m_nProvince", ret.province);
        HostSetMember(*s1, "m_dDaysInYear", daysInYear);
        if (!t1)
            continue;
        const int resident = t1->shouldProrateAsImmigrant() ? DaysResident(*t1) : daysInYear;
        HostSetMember(*s1, "m_dDaysResident", resident);
        HostSetMember(*s1, "m_dDaysForBasicAmounts", resident);
        HostSetMember(*s1, "m_dDaysInReturnPeriod", t1->GetPreBankruptDaysInTaxYear());
        HostSetMember(*s1, "m_bAgeAmountEligible", t1->IsAgeNotUnder65());
        HostSetMember(*s1, "m_bUnder18AtYearEnd", t1->GetAge() >= 0 && t1->IsAgeUnder18());
        HostSetMember(*s1, "m_bSpouseOrMaritalChange", t1->CanClaimSpouse());
    }
}

// Schedule 2 applies while the taxpayer has a spouse; its two amounts prorate by the days of residence.
// Schedule 6 takes the province and the marital status of the T1.
void DeriveScheduleFacts(TaxReturn &ret) {
    const auto *t1 = ret.Get<CTaxData_T1>("T1");
    const int daysInYear = GetDaysInYear(kTaxYear);
    for (FormInstance *s2 : ret.FindAll("SCH2")) {
        HostSetMember(*s2, "m_nDaysInYear", daysInYear);
        if (!t1)
            continue;
        HostSetMember(*s2, "m_bTransferApplies", t1->CanClaimSpouse());
        HostSetMember(*s2, "m_nDaysCounted", t1->shouldProrateAsImmigrant() ? DaysResident(*t1) : daysInYear);
    }
    // Schedule 5 prorates its amounts and claims by the days of residence; the host holds no dependant list,
    // so only the spouse's line takes a claim.
    for (FormInstance *s5 : ret.FindAll("SCH5")) {
        HostSetMember(*s5, "m_dDenominator", daysInYear);
        if (!t1)
            continue;
        const int resident = t1->shouldProrateAsImmigrant() ? DaysResident(*t1) : daysInYear;
        HostSetMember(*s5, "m_dAmountNumerator", resident);
        HostSetMember(*s5, "m_dClaimNumerator", resident);
        HostSetMember(*s5, "m_bMaritalStatusChanged", t1->HasMaritalChange());
        HostSetMember(*s5, "m_bMarriedOrCommonLaw", t1->HasSpouse());
        HostSetMember(*s5, "m_bSpouseAmountAllowed", t1->CanClaimSpouse());
    }
    for (FormInstance *s6 : ret.FindAll("SCH6")) {
        HostSetMember(*s6, "m_nProvince", IsProvinceIndex(ret.province) ? ret.province : PROV_NONE);
        if (t1)
            HostSetMember(*s6, "m_nMaritalStatus", t1->fld_nMaritalStatus.m_nValue);
    }
}

// Schedule 8: the months and province before its calculation, then the amounts it hands the return: CPP
// claimed (Schedule 1 line 308), the overpayment (line 448), the deduction (line 222), the credit (Schedule 1
// line 310) and the contributions payable (line 421). The last three keep the lines' own values when the
// schedule has none of them.
void CppContributions(TaxReturn &ret) {
    auto *t1 = ret.Find("T1");
    auto *s1 = ret.Find("SCH1");
    for (FormInstance *fi : ret.FindAll("SCH8_14")) {
        auto *s8 = dynamic_cast<TaxData_Sch8_14 *>(fi->form.get());
        if (!s8)
            continue;
        HostSetMember(*fi, "m_nProvince", IsProvinceIndex(ret.province) ? ret.province : PROV_NONE);
        HostSetMember(*fi, "m_nEligibleMonths", 12);
        s8->mockCPPQPPMonthIfNeeded();
        s8->Calculate01();
        auto *f308 = s1 ? dynamic_cast<CFloatField *>(s1->Field("fld_308")) : nullptr;
        auto *f310 = s1 ? dynamic_cast<CFloatField *>(s1->Field("fld_310")) : nullptr;
        auto *f222 = t1 ? dynamic_cast<CFloatField *>(t1->Field("fld_222")) : nullptr;
        auto *f421 = t1 ? dynamic_cast<CFloatField *>(t1->Field("fld_421")) : nullptr;
        auto *f448 = t1 ? dynamic_cast<CFloatField *>(t1->Field("fld_448")) : nullptr;
        double claimed = 0.0, overpayment = 0.0;
        double deduction = f222 ? f222->m_dValue : 0.0;
        double credit = f310 ? f310->m_dValue : 0.0;
        double payable = f421 ? f421->m_dValue : 0.0;
        s8->getCPPRelatedAmounts(claimed, overpayment, deduction, credit, payable);
        for (auto [field, value] : {std::pair{f308, claimed}, std::pair{f448, overpayment},
                                    std::pair{f222, deduction}, std::pair{f310, credit}, std::pair{f421, payable}})
            if (field)
                field->m_dValue = value;
    }
}

// The net income the age amount is reduced by: the T1's own rule.
void DeriveAgeAmountIncome(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return;
    for (FormInstance *s1 : ret.FindAll("SCH1"))
        HostSetMember(*s1, "m_ws301Line2", t1->getNetIncForAgeAmt());
}

// The province's manager at the host's fixed points. A province that overrides nothing changes nothing here.
// Its provincial-credit hook is not called: its default clears line 479, which the description gives while no
// provincial module computes it.
void ProvincialBeforeCalculation(TaxReturn &ret) {
    ret.Provincial().ExchangeDataBeforeCalc(false, 0, ret.Get<CTaxData_T1>("T1"),
                                            ret.Get<TaxData_Sch1>("SCH1"));
}

void ProvincialTax(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    auto *s1 = ret.Get<TaxData_Sch1>("SCH1");
    const T2209List none;
    CProvincialTaxManager &m = ret.Provincial();
    m.CalcProvTax_BeforeExchData(t1, s1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, none,
                                 nullptr, nullptr);
    m.CalcProvTax_AfterExchData(t1, s1, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
}

void ProvincialSummary(TaxReturn &ret) {
    auto *ks = ret.Get<CTaxData_T1KS>("T1KS");
    if (!ks)
        return;
    ret.Provincial().UpdateT1KS(ks);
    ret.Provincial().CalcBenefit(ret.Get<CTaxData_T1>("T1"), ks);
}

template <class F, class R> CalcStep Call(const char *form, const char *name, R (F::*op)()) {
    CalcStep s;
    s.kind = CalcStep::Call;
    s.form = form;
    s.name = name;
    s.call = [op](TaxReturn &, FormInstance &fi) {
        if (auto *f = dynamic_cast<F *>(fi.form.get()))
            (f->*op)();
    };
    return s;
}

template <class F, class R, class A> CalcStep Call(const char *form, const char *name, R (F::*op)(A), A arg) {
    CalcStep s;
    s.kind = CalcStep::Call;
    s.form = form;
    s.name = name;
    s.call = [op, arg](TaxReturn &, FormInstance &fi) {
        if (auto *f = dynamic_cast<F *>(fi.form.get()))
            (f->*op)(arg);
    };
    return s;
}

CalcStep Copy(const char *stage) {
    CalcStep s;
    s.kind = CalcStep::Copy;
    s.name = stage;
    return s;
}

CalcStep Host(const char *name, std::function<void(TaxReturn &)> fn) {
    CalcStep s;
    s.kind = CalcStep::Host;
    s.name = name;
    s.host = std::move(fn);
    return s;
}

// Lines 101, 119 and 229 are totals of worksheet inputs that only the host recalculates. A line typed
// directly while its worksheet is empty (a description gives line 101 itself while no slip fills its
// worksheet) is taken as the worksheet's own entry, so the worksheet keeps it.
CalcStep T1Worksheet(const char *name, const char *line, const char *entry,
                     std::initializer_list<const char *> sources, int (CTaxData_T1::*op)()) {
    CalcStep s;
    s.kind = CalcStep::Call;
    s.form = "T1";
    s.name = name;
    std::vector<const char *> src(sources);
    s.call = [line, entry, src, op](TaxReturn &, FormInstance &fi) {
        auto *t1 = dynamic_cast<CTaxData_T1 *>(fi.form.get());
        if (!t1)
            return;
        bool empty = true;
        for (const char *k : src)
            empty = empty && IsZeroAmount(Amount(fi, k));
        const double typed = Amount(fi, line);
        if (empty && !IsZeroAmount(typed))
            if (auto *f = dynamic_cast<CFloatField *>(fi.Field(entry)))
                f->m_dValue = typed;
        (t1->*op)();
    };
    return s;
}

// Schedule 11's income limit (line 11) and the other credits it comes after (line 12). The limit is taxable
// income up to the top of the first bracket, above it the income whose 15% credit equals the tax on taxable
// income. The other credits are Schedule 1's credit amounts that come before line 323.
constexpr double kFirstBracketTop = year2014::FEDERAL_BRACKETS[1].threshold;
constexpr double kLowestRate = year2014::FEDERAL_BRACKETS[0].rate;

void DeriveTuitionLimits(TaxReturn &ret) {
    FormInstance *s1 = ret.Find("SCH1");
    const FormInstance *t1 = ret.Find("T1");
    if (!s1 || !t1)
        return;
    const double taxable = Amount(*t1, "fld_260");
    const double limit = taxable <= kFirstBracketTop ? taxable : Amount(*s1, "fld_after_basetax") / kLowestRate;
    double others = 0.0;
    for (const char *key : {"fld_300", "fld_301", "fld_303", "fld_305", "fld_367", "fld_306", "fld_308",
                            "fld_308_rc269", "fld_310", "fld_312", "fld_317", "fld_362", "fld_395",
                            "fld_CAN_emp_amt", "fld_transit_amt", "fld_365", "fld_370", "fld_369", "fld_313",
                            "fld_314", "fld_315", "fld_316", "fld_318", "fld_319"})
        others += Amount(*s1, key);
    for (FormInstance *s11 : ret.FindAll("SCH11")) {
        if (auto *f = dynamic_cast<CFloatField *>(s11->Field("fld_7")))
            f->m_dValue = limit;
        if (auto *f = dynamic_cast<CFloatField *>(s11->Field("fld_8")))
            f->m_dValue = others;
    }
}

HostConfig Build() {
    HostConfig c;
    FormRegistry &r = c.registry;
    FormDef t1 = MakeForm<CTaxData_T1>("T1", FORMTYPE_T1, true);
    t1.members = T1Members();
    r.Add(std::move(t1));
    FormDef sch1 = MakeForm<TaxData_Sch1>("SCH1", FORMTYPE_SCH1, true);
    sch1.members = Sch1Members();
    r.Add(std::move(sch1));
    r.Add(MakeForm<CTaxData_T1DD>("T1DD", FORMTYPE_T1DD, false));
    r.Add(MakeForm<CTaxData_T1ADJ>("T1ADJ", FORMTYPE_T1ADJ, false));
    FormDef sch4 = MakeForm<TaxData_Sch4>("SCH4", FORMTYPE_SCH4, false);
    sch4.members = {
        Member("m_dInterest9909", &TaxData_Sch4::m_dInterest9909),
        Member("m_dInterest9910", &TaxData_Sch4::m_dInterest9910),
        Member("m_dInterest9911", &TaxData_Sch4::m_dInterest9911),
        Member("m_dInterest9912", &TaxData_Sch4::m_dInterest9912),
        Member("m_dInterest9911Extra", &TaxData_Sch4::m_dInterest9911Extra),
    };
    r.Add(std::move(sch4));
    r.Add(MakeForm<TaxData_Sch7>("SCH7", FORMTYPE_SCH7, false));
    FormDef sch8 = MakeForm<TaxData_Sch8_14>("SCH8_14", FORMTYPE_SCH8_14, false);
    {
        using S8 = TaxData_Sch8_14;
        MemberDef province = Member("m_nProvince", &S8::m_nProvince);
        province.minValue = PROV_NONE;
        province.maxValue = PROV_COUNT - 1;
        MemberDef months = Member("m_nEligibleMonths", &S8::m_nEligibleMonths);
        months.minValue = 0;
        months.maxValue = 12;
        sch8.members = {
            province,
            Member("m_bNoProration", &S8::m_bNoProration),
            Member("m_dSelfEmpIncome", &S8::m_dSelfEmpIncome),
            Member("m_dSelfEmpAdjustment", &S8::m_dSelfEmpAdjustment),
            Member("m_bPayUnderDeduction", &S8::m_bPayUnderDeduction),
            Member("m_dLine373Amount", &S8::m_dLine373Amount),
            Member("m_dLine399Amount", &S8::m_dLine399Amount),
            Member("m_nEmploymentCount1", &S8::m_nEmploymentCount1),
            Member("m_nEmploymentCount2", &S8::m_nEmploymentCount2),
            months,
            Member("m_bCPT30Applies", &S8::m_bCPT30Applies),
            Member("m_bStopAllowed", &S8::m_bStopAllowed),
            Member("m_bRevokeAllowed", &S8::m_bRevokeAllowed),
        };
    }
    r.Add(std::move(sch8));
    FormDef sch9 = MakeForm<TaxData_Sch9>("SCH9", FORMTYPE_SCH9, false);
    sch9.members = {Member("m_dHostDonation", &TaxData_Sch9::m_dHostDonation)};
    r.Add(std::move(sch9));
    r.Add(MakeForm<TaxData_Sch11>("SCH11", FORMTYPE_SCH11, false));
    FormDef sch5 = MakeForm<TaxData_Sch5>("SCH5", FORMTYPE_SCH5, false);
    {
        using S5 = TaxData_Sch5;
        MemberDef denominator = Member("m_dDenominator", &S5::m_dDenominator);
        denominator.minValue = 365;
        denominator.maxValue = 366;
        sch5.members = {
            Member("m_dSpare", &S5::m_dSpare),
            Days(Member("m_dAmountNumerator", &S5::m_dAmountNumerator)),
            Days(Member("m_dClaimNumerator", &S5::m_dClaimNumerator)),
            denominator,
            Member("m_bMaritalStatusChanged", &S5::m_bMaritalStatusChanged),
            Member("m_bMarriedOrCommonLaw", &S5::m_bMarriedOrCommonLaw),
            Member("m_bSpouseAmountAllowed", &S5::m_bSpouseAmountAllowed),
        };
    }
    r.Add(std::move(sch5));
    FormDef sch13 = MakeForm<TaxData_Sch13>("SCH13", FORMTYPE_SCH13, false);
    sch13.members = {Member("m_dTotalSelfEmploymentIncome", &TaxData_Sch13::m_dTotalSelfEmploymentIncome)};
    r.Add(std::move(sch13));
    // Schedule 12's amount is entered on a Schedule 1 line this return does not have, and Schedule 10's result
    // goes to no line of these forms: both are built, calculated, checked, filed and saved, and feed nothing.
    r.Add(MakeForm<CTaxData_Schedule_12>("SCH12", FORMTYPE_SCH12, false));
    FormDef sch10 = MakeForm<CTaxData_Schedule_10>("SCH10", FORMTYPE_SCH10, false);
    sch10.members = {
        Member("m_fldLine1Base", &CTaxData_Schedule_10::m_fldLine1Base),
        Member("m_fldLine3", &CTaxData_Schedule_10::m_fldLine3),
        Member("m_fldLine4", &CTaxData_Schedule_10::m_fldLine4),
    };
    r.Add(std::move(sch10));
    FormDef sch1a = MakeForm<TaxData_Sch1A>("SCH1A", FORMTYPE_SCH1A, false);
    sch1a.members = {Member("m_bF303ClaimedFCA", &TaxData_Sch1A::m_bF303ClaimedFCA)};
    r.Add(std::move(sch1a));
    FormDef sch2 = MakeForm<TaxData_Sch2>("SCH2", FORMTYPE_SCH2, false);
    MemberDef s2Days = Member("m_nDaysInYear", &TaxData_Sch2::m_nDaysInYear);
    s2Days.minValue = 365;
    s2Days.maxValue = 366;
    sch2.members = {
        Member("m_bTransferApplies", &TaxData_Sch2::m_bTransferApplies),
        Member("m_bHostFlag", &TaxData_Sch2::m_bHostFlag),
        Member("m_bDisabilityBaseOnly", &TaxData_Sch2::m_bDisabilityBaseOnly),
        Member("m_dAgeAmount", &TaxData_Sch2::m_dAgeAmount),
        s2Days,
        Days(Member("m_nDaysCounted", &TaxData_Sch2::m_nDaysCounted)),
    };
    r.Add(std::move(sch2));
    FormDef sch6 = MakeForm<TaxData_Sch6>("SCH6", FORMTYPE_SCH6, false);
    MemberDef s6Province = Member("m_nProvince", &TaxData_Sch6::m_nProvince);
    s6Province.minValue = PROV_NONE;
    s6Province.maxValue = PROV_COUNT - 1;
    MemberDef s6Marital = Member("m_nMaritalStatus", &TaxData_Sch6::m_nMaritalStatus);
    s6Marital.minValue = 0;
    s6Marital.maxValue = 5;
    sch6.members = {
        s6Province,
        s6Marital,
        Member("m_bNoEligibleSpouse", &TaxData_Sch6::m_bNoEligibleSpouse),
        Member("m_bHostFlag", &TaxData_Sch6::m_bHostFlag),
    };
    r.Add(std::move(sch6));
    r.Add(MakeForm<CTaxData_T1KS>("T1KS", FORMTYPE_T1KS, true));

    // One row per copy: stage, source form and name, target form and name.
    c.calc.copies = {
        // The schedules that feed the T1's deductions, from the T1 lines they read.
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
        // The taxpayer's column of the family tax cut, and the cut into line 423.
        {"family-tax-cut", "SCH1", "fld_after_basetax", "SCH1A", "fld_Tax46"},
        {"family-tax-cut", "SCH1", "fld_350", "SCH1A", "fld_NonRefCredit"},
        {"family-tax-cut", "T1", "fld_260", "SCH1A", "fld_TaxInc"},
        {"family-tax-cut", "SCH1", "fld_326", "SCH1A", "fld_TempF326"},
        {"family-tax-cut", "SCH1", "fld_303", "SCH1A", "fld_ch3line1"},
        {"family-tax-cut-back", "SCH1A", "fld_TaxCut", "SCH1", "fld_423"},
        // Schedule 1's results back into the T1.
        {"federal-tax", "SCH1", "fld_fedtax", "T1", "fld_420"},
        {"federal-tax", "SCH1", "fld_429", "T1", "m_dBasicFederalTax"},
        {"federal-tax", "SCH1", "fld_332", "T1", "m_dSch1Line332"},
        // The refundable Quebec abatement is 16.5% of basic federal tax.
        {"federal-tax", "SCH1", "fld_429", "T1", "m_dQuebecAbatementBase"},
        // The return summary record: every line under the key it shares with its form, the T1 lines under
        // "field_" keys and the identification under the keys without "fld_".
        {"summary", "T1", "*", "T1KS", "*"},
        {"summary", "T1", "fld_*", "T1KS", "field_*"},
        {"summary", "T1", "fld_*", "T1KS", "*"},
        {"summary", "SCH1", "*", "T1KS", "*"},
        {"summary", "T1DD", "*", "T1KS", "*"},
        {"summary", "T1", "fld_484", "T1KS", "TaxRefund"},
        {"summary", "T1", "fld_485", "T1KS", "TaxBalanceDue"},
    };

    using T = CTaxData_T1;
    using S = TaxData_Sch1;
    c.calc.plan = {
        Host("facts", DeriveFacts),
        Host("schedule-facts", DeriveScheduleFacts),
        Host("provincial-before-calculation", ProvincialBeforeCalculation),
        Call("SCH4", "Calculate01", &TaxData_Sch4::Calculate01),
        Copy("investment-income"),
        T1Worksheet("CalculateLine101ByWorkSheet", "fld_101", "fld_ws_101", {"fld_ws_101"},
                    &T::CalculateLine101ByWorkSheet),
        Call("T1", "CalculateLine114ByWorkSheet", &T::CalculateLine114ByWorkSheet),
        T1Worksheet("CalculateLine119ByWorkSheet", "fld_119", "fld_ws_119", {"fld_ws_119"},
                    &T::CalculateLine119ByWorkSheet),
        Call("T1", "CalculateTotalIncome", &T::CalculateTotalIncome, false),
        Host("cpp-contributions", CppContributions),
        Copy("deductions"),
        Call("SCH7", "Calculate01", &TaxData_Sch7::Calculate01),
        Copy("deductions-back"),
        T1Worksheet("CalculateLine229ByWorkSheet", "fld_229", "fld_ws_229_other",
                    {"fld_ws_229_other", "fld_ws_229_fromslip"}, &T::CalculateLine229ByWorkSheet),
        Call("T1", "CalculateNetIncomeBeforeCCT", &T::CalculateNetIncomeBeforeCCT),
        Call("T1", "CalculateLine235ByWorkSheet", &T::CalculateLine235ByWorkSheet),
        Call("T1", "CalculateNetIncomeAfterCCT", &T::CalculateNetIncomeAfterCCT, false),
        Call("T1", "CalculateTaxableIncome", &T::CalculateTaxableIncome, false),
        Copy("taxable-income"),
        Host("age-amount-income", DeriveAgeAmountIncome),
        Call("SCH9", "Calculate01", &TaxData_Sch9::Calculate01),
        Call("SCH5", "Calculate01", &TaxData_Sch5::Calculate01),
        Call("SCH2", "Calculate01", &TaxData_Sch2::Calculate01),
        Call("SCH13", "Calculate", &TaxData_Sch13::Calculate),
        Call("SCH12", "Calculate", &CTaxData_Schedule_12::Calculate),
        Call("SCH10", "Calculate01", &CTaxData_Schedule_10::Calculate01),
        // Tuition comes after the credits it is limited by; its limits are those of the last run, so the plan's
        // repetition settles them.
        Host("tuition-limits", DeriveTuitionLimits),
        Call("SCH11", "Calculate01", &TaxData_Sch11::Calculate01),
        Copy("credits"),
        Call("SCH1", "CalculateField350AndField410_414", &S::CalculateField350AndField410_414),
        Copy("family-tax-cut"),
        Call("SCH1A", "Calculate01", &TaxData_Sch1A::Calculate01),
        Copy("family-tax-cut-back"),
        Call("SCH1", "CalculateField404", &S::CalculateField404),
        Call("SCH1", "CalculateField429", &S::CalculateField429),
        Call("SCH1", "CalculateField406", &S::CalculateField406),
        Call("SCH1", "CalculateField417", &S::CalculateField417, false),
        Call("SCH1", "CalculateFedTax", &S::CalculateFedTax),
        Copy("federal-tax"),
        Host("provincial-tax", ProvincialTax),
        Copy("benefit"),
        Call("SCH6", "Calculate01", &TaxData_Sch6::Calculate01),
        Copy("benefit-back"),
        // Line 440 is kept current before the balance: the Quebec abatement, elsewhere capped at basic
        // federal tax.
        Call("T1", "CalculateLine440ByWorkSheet", &T::CalculateLine440ByWorkSheet),
        Call("T1", "CalculateBeforeLine437", &T::CalculateBeforeLine437, false),
        Call("T1", "CalculateBalance", &T::CalculateBalance, false),
        Call("T1DD", "Calculate01", &CTaxData_T1DD::Calculate01),
        Call("T1ADJ", "Calculate01", &CTaxData_T1ADJ::Calculate01),
        Copy("summary"),
        Call("T1KS", "Calculate01", &CTaxData_T1KS::Calculate01),
        Host("provincial-summary", ProvincialSummary),
    };

    c.onNewReturn = [](TaxReturn &ret) {
        ret.Provincial().SetTaxReturnDefaultValues(ret.Get<CTaxData_T1>("T1"), ret.Get<TaxData_Sch1>("SCH1"),
                                                   nullptr);
    };
    c.onLoaded = [](TaxReturn &ret, unsigned version) { ret.Provincial().DoSthAfterReading(version, 0); };
    c.onValidate = [](TaxReturn &ret, CStringList &messages) {
        ret.Provincial().Validate(messages, ret.Get<CTaxData_T1>("T1"), ret.Get<TaxData_Sch1>("SCH1"),
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    c.beforeFiling = [](TaxReturn &ret) {
        return ret.Provincial().AnyMsgBeforeNetfile(ret.Get<CTaxData_T1>("T1"), ret.Get<TaxData_Sch1>("SCH1"),
                                                    nullptr);
    };

    c.summary = {
        {"Total income (line 150)", "T1", "fld_150", ""},
        {"Net income (line 236)", "T1", "fld_236", ""},
        {"Taxable income (line 260)", "T1", "fld_260", ""},
        {"Net federal tax (line 420)", "T1", "fld_420", ""},
        {"Refund (line 484)", "T1", "fld_484", "result"},
        {"Balance owing (line 485)", "T1", "fld_485", "result"},
    };
    RegisterSlips(c);
    return c;
}

} // namespace

const HostConfig &BuiltInConfig() {
    static const HostConfig config = Build();
    return config;
}

} // namespace kvtax
