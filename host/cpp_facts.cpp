// The totals of the T4 and T4E slips and the CPP months that the host gives the CPP and EI forms.
#include "cpp_facts.h"

#include "return_lookups.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/slips/t4/slipdata_t4.h"
#include "kv_federal/slips/t4e/slipdata_t4e.h"

#include <algorithm>

namespace kvtax {

namespace {

constexpr int kMonthsInYear = 12;
// The CPP applies from the month after the 18th birthday to the month of the 70th.
constexpr int kCppFirstAge = 18;
constexpr int kCppLastAge = 70;

} // namespace

template <class S> FoundSlips<S>::FoundSlips(TaxReturn &ret, const char *name) {
    for (FormInstance *fi : ret.FindAll(name, FormFamily::Slip))
        if (const auto *s = detail::FormAs<S>(fi->form.get()))
            m_slips.push_back(s);
}
template <class S> FoundSlips<S>::FoundSlips(TaxReturn &ret, const std::vector<uint32_t> &positions) {
    m_slips.reserve(positions.size());
    for (uint32_t i : positions)
        m_slips.push_back(detail::FormAs<S>(ret.Forms()[i]->form.get()));
}
template <class S>
std::vector<uint32_t> FoundSlips<S>::SlipPositions(const TaxReturn &ret, const char *name) {
    std::vector<uint32_t> positions;
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        const FormInstance &fi = *forms[i];
        if (fi.def->family == FormFamily::Slip && IsNamed(fi.def->name, name) &&
            detail::FormAs<S>(fi.form.get()))
            positions.push_back(static_cast<uint32_t>(i));
    }
    return positions;
}
template class FoundSlips<CSlipData_T4>;
template class FoundSlips<CSlipData_T4E>;

T4Slips::T4Slips(TaxReturn &ret) : FoundSlips(ret, "T4") {}

T4Totals T4Slips::Totals() const {
    T4Totals t;
    for (const CSlipData_T4 *s : m_slips) {
        t.cppDeducted += s->box_16.m_dValue;
        t.qppDeducted += s->box_17.m_dValue;
        t.eiDeducted += s->box_18.m_dValue;
        t.insurable += s->box_24.m_dValue;
        t.pensionable += s->box_26.m_dValue;
        if (s->prov.m_nValue == PROV_QC)
            t.pensionableQuebec += s->box_26.m_dValue;
        else
            t.pensionableOutsideQuebec += s->box_26.m_dValue;
        t.ppipDeducted += s->box_55.m_dValue;
    }
    return t;
}

std::vector<std::string> T4TotalsReads() {
    return {"T4.box_16", "T4.box_17", "T4.box_18", "T4.box_24", "T4.box_26", "T4.prov", "T4.box_55"};
}

namespace {

// The months of a CPP or QPP disability pension the T1 holds, whole, within 0 to 12.
int DisabilityMonths(const CTaxData_T1 &t1) {
    const double months = t1.fld_ws_5555.m_dValue;
    if (!(months >= 1.0))
        return 0;
    return months >= kMonthsInYear ? kMonthsInYear : static_cast<int>(months);
}

int MonthsOfAgeAndDeath(const CTaxData_T1 *t1) {
    int first = 1, last = kMonthsInYear;
    if (!t1)
        return kMonthsInYear;
    const int birthYear = t1->fld_DOB.GetYear();
    if (birthYear > 0) {
        const int ageAtYearEnd = kTaxYear - birthYear;
        if (ageAtYearEnd < kCppFirstAge || ageAtYearEnd > kCppLastAge)
            return 0;
        const int birthMonth = t1->fld_DOB.GetMonth();
        if (ageAtYearEnd == kCppFirstAge)
            first = birthMonth + 1;
        if (ageAtYearEnd == kCppLastAge)
            last = birthMonth;
    }
    if (t1->IsDeceased()) {
        if (t1->fld_DOD.GetYear() < kTaxYear)
            return 0;
        last = std::min(last, t1->fld_DOD.GetMonth());
    }
    return std::max(0, last - first + 1);
}

} // namespace

int CppMonths(const CTaxData_T1 *t1) {
    const int months = MonthsOfAgeAndDeath(t1);
    return t1 ? std::max(0, months - DisabilityMonths(*t1)) : months;
}

std::vector<std::string> CppMonthsReads() {
    return {"T1.fld_DOB", "T1.fld_DOD", "T1.fld_ws_5555"};
}

void CalculateT4(CSlipData_T4 &slip) {
    // The withheld amounts the slip's province keeps: CPP outside Quebec, QPP and parental
    // insurance in Quebec, EI everywhere.
    const bool quebec = slip.prov.m_nValue == PROV_QC;
    CFloatField *const boxes[] = {&slip.box_16, &slip.box_17, &slip.box_18, &slip.box_55};
    const bool kept[] = {!quebec, quebec, true, quebec};
    double withheld[4];
    for (size_t i = 0; i < 4; ++i)
        withheld[i] = boxes[i]->m_dValue;
    slip.Calculate02();
    for (size_t i = 0; i < 4; ++i)
        if (kept[i] && withheld[i] > boxes[i]->m_dValue)
            boxes[i]->m_dValue = withheld[i];
}

T4ESlips::T4ESlips(TaxReturn &ret) : FoundSlips(ret, "T4E") {}

double T4ESlips::RepayableBenefits() const {
    double total = 0.0;
    for (const CSlipData_T4E *s : m_slips) {
        if (s->box_7.m_dValue < amounts::ZERO_TOLERANCE)
            continue;
        total += amounts::ClampAtZero(s->box_15.m_dValue - s->box_30.m_dValue);
    }
    return total;
}

} // namespace kvtax
