// The T1 General: construction, registration, copying, the return-file fix-ups and the year change.
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_control/amounts.h"

#include <algorithm>

namespace {
// The UCCB amount and its two sources count as disagreeing from this difference on.
constexpr double UCCB_SPLIT_TOLERANCE = amounts::ZERO_TOLERANCE;
} // namespace

CTaxData_T1::CTaxData_T1() : CTaxData_Form(FORMTYPE_T1) {
    MarkDatesNotEntered();
    RegisterFields();
}

// The base copy leaves the field list empty; every field is copied with its own copy constructor
// and then registered again, so the copy's list names the copy's own fields.
CTaxData_T1::CTaxData_T1(const CTaxData_T1 &other)
    : CTaxData_Form(other)
#define T1_COPY(n, ...) , n(other.n)
#define T1_F7 T1_COPY
#define T1_F5 T1_COPY
#define T1_F2 T1_COPY
#define T1_F2V T1_COPY
#define T1_I5 T1_COPY
#define T1_I2 T1_COPY
#define T1_B5 T1_COPY
#define T1_B1 T1_COPY
#define T1_S2 T1_COPY
#define T1_S4 T1_COPY
#define T1_D5 T1_COPY
#define T1_SN T1_COPY
#define T1_DN T1_COPY
#define T1_WORK_F5 T1_COPY
#define T1_WORK_F2 T1_COPY
          T1_FIELDS T1_WORKING_FIELDS
#undef T1_COPY
{
    CopyPlainMembers(other);
    RegisterFields();
}

CTaxData_T1::~CTaxData_T1() = default;

CTaxData_T1 &CTaxData_T1::operator=(const CTaxData_T1 &other) {
    if (this == &other)
        return *this;
    CTaxData_Form::operator=(static_cast<const CTaxData_Form &>(other));
#define T1_ASSIGN(n, ...) n = other.n;
#include "kv_federal/core/t1/taxdata_t1_fields_undef.inc"
#define T1_F7 T1_ASSIGN
#define T1_F5 T1_ASSIGN
#define T1_F2 T1_ASSIGN
#define T1_F2V T1_ASSIGN
#define T1_I5 T1_ASSIGN
#define T1_I2 T1_ASSIGN
#define T1_B5 T1_ASSIGN
#define T1_B1 T1_ASSIGN
#define T1_S2 T1_ASSIGN
#define T1_S4 T1_ASSIGN
#define T1_D5 T1_ASSIGN
#define T1_SN T1_ASSIGN
#define T1_DN T1_ASSIGN
#define T1_WORK_F5 T1_ASSIGN
#define T1_WORK_F2 T1_ASSIGN
    T1_FIELDS
    T1_WORKING_FIELDS
#undef T1_ASSIGN
    CopyPlainMembers(other);
    return *this;
}

void CTaxData_T1::RegisterFields() {
#define T1_REGISTER(n, ...) RegisterField(n, #n);
#include "kv_federal/core/t1/taxdata_t1_fields_undef.inc"
#define T1_F7 T1_REGISTER
#define T1_F5 T1_REGISTER
#define T1_F2 T1_REGISTER
#define T1_F2V T1_REGISTER
#define T1_I5 T1_REGISTER
#define T1_I2 T1_REGISTER
#define T1_B5 T1_REGISTER
#define T1_B1 T1_REGISTER
#define T1_S2 T1_REGISTER
#define T1_S4 T1_REGISTER
#define T1_D5 T1_REGISTER
#define T1_SN T1_REGISTER
#define T1_DN T1_REGISTER
    T1_FIELDS
#undef T1_REGISTER
}

// A date built from the zero date that no one has entered must not read as 30 December 1899:
// the T1's questions about birth, entry, departure, death and bankruptcy treat it as unknown.
void CTaxData_T1::MarkDatesNotEntered() {
#define T1_NONE(...)
#define T1_NOT_ENTERED(n, c, ...)                                                                            \
    if (!(c))                                                                                                \
        n.SetNotEntered();
#include "kv_federal/core/t1/taxdata_t1_fields_undef.inc"
#define T1_F7 T1_NONE
#define T1_F5 T1_NONE
#define T1_F2 T1_NONE
#define T1_F2V T1_NONE
#define T1_I5 T1_NONE
#define T1_I2 T1_NONE
#define T1_B5 T1_NONE
#define T1_B1 T1_NONE
#define T1_S2 T1_NONE
#define T1_S4 T1_NONE
#define T1_D5 T1_NOT_ENTERED
#define T1_SN T1_NONE
#define T1_DN T1_NONE
    T1_FIELDS
#undef T1_NONE
#undef T1_NOT_ENTERED
#include "kv_federal/core/t1/taxdata_t1_fields_undef.inc"
}

void CTaxData_T1::CopyPlainMembers(const CTaxData_T1 &o) {
    m_eProvince = o.m_eProvince;
    m_dFirstNationValue = o.m_dFirstNationValue;
    m_bFile5363 = o.m_bFile5363;
    m_d5363 = o.m_d5363;
    m_d5344Part = o.m_d5344Part;
    m_d5344 = o.m_d5344;
    m_dEIRepayableBenefits = o.m_dEIRepayableBenefits;
    m_dNetIncomeBeforeFloor = o.m_dNetIncomeBeforeFloor;
    m_dTaxableIncomeBeforeFloor = o.m_dTaxableIncomeBeforeFloor;
    m_d5569 = o.m_d5569;
    m_dSch1Line332 = o.m_dSch1Line332;
    m_d5345 = o.m_d5345;
    m_d5507 = o.m_d5507;
    m_dLPLossCarryForward = o.m_dLPLossCarryForward;
    m_bFile9900 = o.m_bFile9900;
    m_d9900 = o.m_d9900;
    m_d9901 = o.m_d9901;
    m_dBasicFederalTax = o.m_dBasicFederalTax;
    m_dNetIncomeExclusionA = o.m_dNetIncomeExclusionA;
    m_dNetIncomeExclusionB = o.m_dNetIncomeExclusionB;
    m_dAgeNetIncomeReduction = o.m_dAgeNetIncomeReduction;
    m_dActualFarmLoss = o.m_dActualFarmLoss;
    m_dQuebecAbatementBase = o.m_dQuebecAbatementBase;
    std::copy(std::begin(o.m_anSelfEmploymentCounts), std::end(o.m_anSelfEmploymentCounts),
              std::begin(m_anSelfEmploymentCounts));
    m_bCPT30ExtraAnswers = o.m_bCPT30ExtraAnswers;
}

void CTaxData_T1::Serialize(unsigned nVersion, const CString &strUnused, CArchive &ar) {
    CTaxData_Form::Serialize(nVersion, strUnused, ar);

    // These three test the version alone, storing or loading: a record written for an older
    // version carries the old field's value into its newer place afterwards.
    if (nVersion < VERSION_LARGER_POBOX)
        fld_LargerPOBox.m_strValue = fld_POBox.m_strValue;
    if (nVersion < VERSION_LARGER_CITY)
        fld_LargerCity.m_strValue = fld_City.m_strValue;
    if (nVersion < VERSION_UCCB_SPLIT) {
        const double dDiff = fld_UUCB.m_dValue - fld_UCCB_FromRC62.m_dValue - fld_UCCB_Other.m_dValue;
        if (dDiff >= UCCB_SPLIT_TOLERANCE || dDiff <= -UCCB_SPLIT_TOLERANCE) {
            fld_UCCB_Other.m_dValue = fld_UUCB.m_dValue;
            fld_UCCB_FromRC62.m_dValue = 0.0;
        }
    }

    if (ar.IsLoading()) {
        if (nVersion < VERSION_CARE_OF_KEPT)
            fld_AddrCareOf.m_strValue.Empty();
        if (nVersion < VERSION_LINE205_KEPT)
            fld_205.m_dValue = 0.0;
    }
}

bool CTaxData_T1::ChangeToNewYearData(bool bClearAll) {
    // The e-filer number belongs to the preparer, not to the year: it stays whatever the base
    // clears, also when it clears the whole form.
    const CString strEFilerNum = fld_EFilerNum.m_strValue;
    const bool bCarries = CTaxData_Form::ChangeToNewYearData(bClearAll);
    fld_EFilerNum.m_strValue = strEFilerNum;

    // Answers and filing status that belong to the year just closed.
    fld_iLastnameChanged.m_nValue = -1;
    fld_m_bMarritalChange.m_nValue = 0;
    fld_FileStatus.m_nValue = 0;
    fld_LatestFileDate.m_strValue.Empty();
    fld_ConfirmCode.m_strValue.Empty();
    fld_ErrorCode.m_strValue.Empty();
    return bCarries;
}
