// The library's forms as this host drives them: what it registers, the members it may set, the
// copy table, the order of calculation and the summary. A new form plugs in here: one registry
// entry, its members, its copy rows and its steps.
#include "host_config.h"

#include "kv_federal/core/taxdata_t1adj.h"
#include "kv_federal/core/taxdata_t1dd.h"
#include "kv_federal/core/taxdata_t1ks.h"
#include "kv_federal/schedules/taxdata_sch1.h"

#include <cmath>
#include <limits>

namespace kvtax {

namespace {

constexpr int kTaxYear = 2014;

template <class F> FormSpec MakeForm(const char *name, ENUMTYPE_FORM type, bool always) {
    FormSpec s;
    s.name = name;
    s.family = FormFamily::Form;
    s.type = type;
    s.always = always;
    s.create = [] { return std::make_unique<F>(); };
    return s;
}

MemberSpec Days(MemberSpec m) {
    // Day counts: every proration divides by the days of the year, so none may be 0.
    m.minValue = 0;
    m.maxValue = 366;
    return m;
}

// Plain members and host-filled worksheet lines of Schedule 1.
std::vector<MemberSpec> Sch1Members() {
    using S = TaxData_Sch1;
    MemberSpec province = Member("m_nProvince", &S::m_nProvince);
    province.minValue = PROV_NONE;
    province.maxValue = PROV_COUNT - 1;
    MemberSpec daysInYear = Member("m_dDaysInYear", &S::m_dDaysInYear);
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

// The facts the host derives for the forms before each calculation.
void DeriveFacts(TaxReturn &ret) {
    for (FormInstance *s1 : ret.FindAll("SCH1")) {
        HostSetMember(*s1, "m_nProvince", ret.province);
        HostSetMember(*s1, "m_dDaysInYear", GetDaysInYear(kTaxYear));
    }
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

HostConfig Build() {
    HostConfig c;
    FormRegistry &r = c.registry;
    FormSpec sch1 = MakeForm<TaxData_Sch1>("SCH1", FORMTYPE_SCH1, true);
    sch1.members = Sch1Members();
    r.Add(std::move(sch1));
    r.Add(MakeForm<CTaxData_T1DD>("T1DD", FORMTYPE_T1DD, false));
    r.Add(MakeForm<CTaxData_T1ADJ>("T1ADJ", FORMTYPE_T1ADJ, false));
    r.Add(MakeForm<CTaxData_T1KS>("T1KS", FORMTYPE_T1KS, true));

    // One row per copy: stage, source form and name, target form and name.
    c.calc.copies = {
        // The return summary record: every line under the key it shares with its form.
        {"summary", "SCH1", "*", "T1KS", "*"},
        {"summary", "T1DD", "*", "T1KS", "*"},
    };

    using S = TaxData_Sch1;
    c.calc.plan = {
        Host("facts", DeriveFacts),
        Call("SCH1", "CalculateField350AndField410_414", &S::CalculateField350AndField410_414),
        Call("SCH1", "CalculateField404", &S::CalculateField404),
        Call("SCH1", "CalculateField429", &S::CalculateField429),
        Call("SCH1", "CalculateField406", &S::CalculateField406),
        Call("SCH1", "CalculateField417", &S::CalculateField417, false),
        Call("SCH1", "CalculateFedTax", &S::CalculateFedTax),
        Call("T1DD", "Calculate01", &CTaxData_T1DD::Calculate01),
        Call("T1ADJ", "Calculate01", &CTaxData_T1ADJ::Calculate01),
        Copy("summary"),
        Call("T1KS", "Calculate01", &CTaxData_T1KS::Calculate01),
    };

    c.summary = {
        {"Taxable income (Schedule 1)", "SCH1", "fld_T1F260", ""},
        {"Non-refundable tax credits (line 350)", "SCH1", "fld_350", ""},
        {"Net federal tax (Schedule 1)", "SCH1", "fld_fedtax", ""},
    };
    return c;
}

} // namespace

const HostConfig &BuiltInConfig() {
    static const HostConfig config = Build();
    return config;
}

} // namespace kvtax
