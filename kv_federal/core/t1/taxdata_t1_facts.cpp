// The T1 General's questions about the taxpayer (ages, marital situation, entry and departure,
// death, bankruptcy, self-employment and the CPP election) and the name and address texts.
// Every rule is reckoned in the 2014 tax year; none takes the year from the return.
#include "kv_federal/core/t1/taxdata_t1.h"

#include "kv_control/amounts.h"
#include "kv_control/provinces.h"
#include "kv_control/year2014.h"

#include <algorithm>

namespace {
constexpr int TAX_YEAR = year2014::TAX_YEAR;
// The last year a death may fall in and still be reported in this year's electronic return.
constexpr int EFILE_DEATH_LAST_YEAR = year2014::EFILE_LAST_DEATH_YEAR;
// Dates from this year on count as entered: the zero date (1899) and a date never entered
// (year -1) both read as not entered.
constexpr int FIRST_ENTERED_YEAR = 1900;
using amounts::ZERO_TOLERANCE;
constexpr int CPP_ELECTION_FIRST_AGE = 65;
constexpr int CPP_ELECTION_LAST_AGE = 70;
constexpr int MONTHS_IN_YEAR = 12;
constexpr int OEPTC_DEPENDANT_MAX_AGE = 17;

// The two-letter code of a province; an index outside the table gives no code.
CString T1ProvinceCode(int province) {
    return CString(GetProvinceCode(province));
}
} // namespace

// ---- Ages ---------------------------------------------------------------------------------
// (GetAge and the age tests are inline in the header.)

int CTaxData_T1::GetAgeOnDate(int /*year*/, int month, int day) const {
    const int birthYear = fld_DOB.GetYear();
    if (birthYear == -1)
        return -1;
    int age = TAX_YEAR - birthYear;
    const int birthMonth = fld_DOB.GetMonth();
    if (birthMonth > month || (birthMonth == month && fld_DOB.GetDay() > day))
        --age;
    return age;
}

int CTaxData_T1::GetBirthMonth() const {
    return fld_DOB.GetMonth();
}

// ---- Marital situation ----------------------------------------------------------------------
// (HasSpouse, HasMaritalChange and CanClaimSpouse are inline in the header.)

bool CTaxData_T1::IsWidowedInTaxYear() const {
    return fld_nMaritalStatus.m_nValue == 2 && HasMaritalChange();
}

// ---- Residence ------------------------------------------------------------------------------
// (shouldProrateAsImmigrant is inline in the header.)

bool CTaxData_T1::IsSpouseImmigrant() const {
    return fld_SpouseDOEntry.GetYear() == TAX_YEAR;
}

double CTaxData_T1::getSpouseNetIncForSpouseCredit(bool bProrated) const {
    if (!shouldProrateAsImmigrant())
        return fld_SpouseIncomeLine236.m_dValue;
    const double d = bProrated ? fld_5263.m_dValue : fld_SpouseIncomeLine236.m_dValue;
    return amounts::ClampAtZero(d);
}

// ---- Death ----------------------------------------------------------------------------------

bool CTaxData_T1::KnowDeceasedDate() const {
    return fld_DOD.GetYear() >= FIRST_ENTERED_YEAR;
}

bool CTaxData_T1::IsDeceased() const {
    const int y = fld_DOD.GetYear();
    return y >= FIRST_ENTERED_YEAR && y <= TAX_YEAR;
}

bool CTaxData_T1::IsDeceasedForEfileReporting() const {
    const int y = fld_DOD.GetYear();
    return y >= FIRST_ENTERED_YEAR && y <= EFILE_DEATH_LAST_YEAR;
}

// ---- Bankruptcy -----------------------------------------------------------------------------
// A bankruptcy date that is not valid reads year -1, which counts as before the tax year
// (IsBankrupt, GetPreBankruptDaysInTaxYear and getNetIncForAgeAmt are inline in the header).

int CTaxData_T1::GetPreBankruptMonthsInTaxYear() const {
    if (fld_bBankrupt.m_nValue == 0)
        return MONTHS_IN_YEAR;
    const int y = fld_BankruptDate.GetYear();
    if (y < TAX_YEAR)
        return 0;
    if (y > TAX_YEAR)
        return MONTHS_IN_YEAR;
    return fld_BankruptDate.GetMonth();
}

// ---- Self-employment and the CPP election ---------------------------------------------------

bool CTaxData_T1::HasSelfEmploymentIncome() const {
    if (fld_122.m_dValue >= ZERO_TOLERANCE || fld_122.m_dValue <= -ZERO_TOLERANCE)
        return true;
    for (int i = 1; i < SELF_EMPLOYMENT_COUNTS; ++i) {
        if (m_anSelfEmploymentCounts[i] > 0)
            return true;
    }
    return false;
}

void CTaxData_T1::getSelfEmploymentIncomeForCPP(double &dSelfEmploymentIncome,
                                                double &dPartnershipIncome) const {
    dSelfEmploymentIncome = fld_135.m_dValue - fld_PlacementAgency_Income.m_dValue + fld_143.m_dValue +
                            fld_141.m_dValue + fld_139.m_dValue + fld_137.m_dValue;
    if (IsAgeAbove18()) {
        dPartnershipIncome = fld_122.m_dValue;
    } else {
        dPartnershipIncome = 0.0;
        dSelfEmploymentIncome += fld_122.m_dValue;
    }
}

namespace {
bool IsCPPElectionAge(int age) {
    return age >= CPP_ELECTION_FIRST_AGE && age <= CPP_ELECTION_LAST_AGE;
}
} // namespace

bool CTaxData_T1::isCPT30AnswerNeeded() const {
    if (!IsCPPElectionAge(GetAge()))
        return false;
    return fld_ws_5540.m_dValue >= ZERO_TOLERANCE || fld_ws_5566.m_dValue >= ZERO_TOLERANCE;
}

bool CTaxData_T1::isField372Allowed(int answer) const {
    if (!IsCPPElectionAge(GetAge()))
        return false;
    if (fld_ws_5540.m_dValue < ZERO_TOLERANCE && fld_ws_5540.m_dValue > -ZERO_TOLERANCE)
        return false;
    if (!HasSelfEmploymentIncome())
        return false;
    double dSelf = 0.0, dPartner = 0.0;
    getSelfEmploymentIncomeForCPP(dSelf, dPartner);
    if (dSelf + dPartner < ZERO_TOLERANCE)
        return false;
    if (!isCPT30AnswerNeeded())
        return false;
    return answer == 0 || (answer == 2 && m_bCPT30ExtraAnswers);
}

bool CTaxData_T1::isField374Allowed(int answer) const {
    if (!IsCPPElectionAge(GetAge()))
        return false;
    if (!isCPT30AnswerNeeded())
        return false;
    return answer == 1 || (answer == 3 && m_bCPT30ExtraAnswers);
}

int CTaxData_T1::getBill51AmountK() const {
    const int monthsAfterDeath = fld_DOD.GetYear() == TAX_YEAR ? MONTHS_IN_YEAR - fld_DOD.GetMonth() : 0;
    const int age = GetAge();
    if (age > 70)
        return MONTHS_IN_YEAR;
    if (age == 70)
        return std::min(monthsAfterDeath, MONTHS_IN_YEAR - GetBirthMonth());
    return monthsAfterDeath;
}

bool CTaxData_T1::hasOEPTCDependant() const {
    if (m_pDepInfo == nullptr)
        return false;
    // The count comes from the host or a loaded file: never walk past the records held.
    const int count = std::clamp(m_pDepInfo->nCount, 0, MAX_DEPENDANTS);
    for (int i = 0; i < count; ++i) {
        const COleDateTime &birth = m_pDepInfo->aDependants[i].dtBirth;
        if (birth.GetStatus() != COleDateTime::valid)
            continue;
        if (TAX_YEAR - birth.GetYear() <= OEPTC_DEPENDANT_MAX_AGE)
            return true;
    }
    return false;
}

// ---- Name and address -----------------------------------------------------------------------

void CTaxData_T1::ConstructFullName(CString &out) const {
    out = fld_FirstName.m_strValue + " " + fld_LastName.m_strValue;
}

void CTaxData_T1::ConstructCityProvPostCode(CString &out) const {
    out = fld_LargerCity.m_strValue;
    if (!out.IsEmpty())
        out += ", ";
    if (fld_iProvResidence.m_nValue >= 0)
        out += T1ProvinceCode(fld_iProvResidence.m_nValue);
    if (!out.IsEmpty())
        out += " ";
    out += fld_PostCode.m_strValue;
}

void CTaxData_T1::ConstructFullAddr(CString &out) const {
    out = fld_Addr.m_strValue;
    if (!fld_LargerPOBox.m_strValue.IsEmpty())
        out += " P.O. Box " + fld_LargerPOBox.m_strValue;
    if (!fld_Addr_RR.m_strValue.IsEmpty())
        out += " RR " + fld_Addr_RR.m_strValue;
    CString cityLine;
    ConstructCityProvPostCode(cityLine);
    if (!cityLine.IsEmpty())
        out += ", " + cityLine;
}

namespace {
// Details from this value on ask for the street line alone.
constexpr int ADDRESS_DETAIL_STREET_ONLY = 10;
} // namespace

void CTaxData_T1::GetFullAddressWithoutPostcode(int detail, CString &out) const {
    out.Empty();
    const bool bFull = detail < ADDRESS_DETAIL_STREET_ONLY;
    if (bFull && !fld_AddrCareOf.IsEmptyIfRemoveBlank())
        out += "C/O " + fld_AddrCareOf.m_strValue + " ";
    out += fld_Addr.m_strValue;
    if (!fld_LargerPOBox.IsEmptyIfRemoveBlank())
        out += " P.O. Box " + fld_LargerPOBox.m_strValue;
    if (!fld_Addr_RR.IsEmptyIfRemoveBlank())
        out += " RR " + fld_Addr_RR.m_strValue;
    if (bFull) {
        if (!fld_LargerCity.IsEmptyIfRemoveBlank())
            out += ", " + fld_LargerCity.m_strValue;
        if (fld_iProvResidence.m_nValue >= 0)
            out += CString(", ") + T1ProvinceCode(fld_iProvResidence.m_nValue);
    }
    out.Trim();
    removeContinuousSpace(out);
}

int CTaxData_T1::SyncWithSpouseMailingAddr(CTaxData_T1 *pOther) {
    if (pOther == nullptr || pOther == this)
        return 0;
    fld_Addr.m_strValue = pOther->fld_Addr.m_strValue;
    fld_AddrCareOf.m_strValue = pOther->fld_AddrCareOf.m_strValue;
    fld_Addr_RR.m_strValue = pOther->fld_Addr_RR.m_strValue;
    fld_POBox.m_strValue = pOther->fld_POBox.m_strValue;
    fld_LargerPOBox.m_strValue = pOther->fld_LargerPOBox.m_strValue;
    fld_City.m_strValue = pOther->fld_City.m_strValue;
    fld_LargerCity.m_strValue = pOther->fld_LargerCity.m_strValue;
    fld_Province_TooShort.m_strValue = pOther->fld_Province_TooShort.m_strValue;
    fld_Province.m_strValue = pOther->fld_Province.m_strValue;
    fld_ProvinceResidence.m_strValue = pOther->fld_ProvinceResidence.m_strValue;
    fld_iProvResidence.m_nValue = pOther->fld_iProvResidence.m_nValue;
    fld_PostCode.m_strValue = pOther->fld_PostCode.m_strValue;
    fld_Phone.m_strValue = pOther->fld_Phone.m_strValue;
    return 0;
}
