// AgriStability and AgriInvest Statement A: construction, the row tables, the statement's part
// of the return file, the year change, the sharing with the spouse's copy and the display name.
#include "kv_federal/agri/t1163/taxdata_t1163.h"

#include "kv_control/amounts.h"

#include <cstring>

namespace {

using T = CTaxData_T1163;

CStringField T::*const kSalesCodes[T::SALES_ROWS] = {
    &T::fld_qualifypayment_code_1,  &T::fld_qualifypayment_code_2,  &T::fld_qualifypayment_code_3,
    &T::fld_qualifypayment_code_4,  &T::fld_qualifypayment_code_5,  &T::fld_qualifypayment_code_6,
    &T::fld_qualifypayment_code_7,  &T::fld_qualifypayment_code_8,  &T::fld_qualifypayment_code_9,
    &T::fld_qualifypayment_code_10, &T::fld_qualifypayment_code_11, &T::fld_qualifypayment_code_12,
    &T::fld_qualifypayment_code_13, &T::fld_qualifypayment_code_14, &T::fld_qualifypayment_code_15,
    &T::fld_qualifypayment_code_16, &T::fld_qualifypayment_code_17, &T::fld_qualifypayment_code_18,
    &T::fld_qualifypayment_code_19, &T::fld_qualifypayment_code_20, &T::fld_qualifypayment_code_21,
    &T::fld_qualifypayment_code_22, &T::fld_qualifypayment_code_23, &T::fld_qualifypayment_code_24,
    &T::fld_qualifypayment_code_25, &T::fld_qualifypayment_code_26, &T::fld_qualifypayment_code_27new,
    &T::fld_qualifypayment_code_28, &T::fld_qualifypayment_code_29};
CFloatField T::*const kSalesAmounts[T::SALES_ROWS] = {
    &T::fld_qualifypayment_sales_1,  &T::fld_qualifypayment_sales_2,  &T::fld_qualifypayment_sales_3,
    &T::fld_qualifypayment_sales_4,  &T::fld_qualifypayment_sales_5,  &T::fld_qualifypayment_sales_6,
    &T::fld_qualifypayment_sales_7,  &T::fld_qualifypayment_sales_8,  &T::fld_qualifypayment_sales_9,
    &T::fld_qualifypayment_sales_10, &T::fld_qualifypayment_sales_11, &T::fld_qualifypayment_sales_12,
    &T::fld_qualifypayment_sales_13, &T::fld_qualifypayment_sales_14, &T::fld_qualifypayment_sales_15,
    &T::fld_qualifypayment_sales_16, &T::fld_qualifypayment_sales_17, &T::fld_qualifypayment_sales_18,
    &T::fld_qualifypayment_sales_19, &T::fld_qualifypayment_sales_20, &T::fld_qualifypayment_sales_21,
    &T::fld_qualifypayment_sales_22, &T::fld_qualifypayment_sales_23, &T::fld_qualifypayment_sales_24,
    &T::fld_qualifypayment_sales_25, &T::fld_qualifypayment_sales_26, &T::fld_qualifypayment_sales_27,
    &T::fld_qualifypayment_sales_28, &T::fld_qualifypayment_sales_29};
CStringField T::*const kPurchaseCodes[T::PURCHASE_ROWS] = {
    &T::fld_qualifypur_code_1,  &T::fld_qualifypur_code_2,  &T::fld_qualifypur_code_3,
    &T::fld_qualifypur_code_4,  &T::fld_qualifypur_code_5,  &T::fld_qualifypur_code_6,
    &T::fld_qualifypur_code_7,  &T::fld_qualifypur_code_8,  &T::fld_qualifypur_code_9,
    &T::fld_qualifypur_code_10, &T::fld_qualifypur_code_11, &T::fld_qualifypur_code_12,
    &T::fld_qualifypur_code_13, &T::fld_qualifypur_code_14, &T::fld_qualifypur_code_15};
CFloatField T::*const kPurchaseAmounts[T::PURCHASE_ROWS] = {
    &T::fld_qualifypur_1,  &T::fld_qualifypur_2,  &T::fld_qualifypur_3,  &T::fld_qualifypur_4,
    &T::fld_qualifypur_5,  &T::fld_qualifypur_6,  &T::fld_qualifypur_7,  &T::fld_qualifypur_8,
    &T::fld_qualifypur_9,  &T::fld_qualifypur_10, &T::fld_qualifypur_11, &T::fld_qualifypur_12,
    &T::fld_qualifypur_13, &T::fld_qualifypur_14, &T::fld_qualifypur_15};
CStringField T::*const kPartnerFirst[T::PARTNER_ROWS] = {
    &T::fld_partner_firstname_1, &T::fld_partner_firstname_2, &T::fld_partner_firstname_3,
    &T::fld_partner_firstname_4, &T::fld_partner_firstname_5, &T::fld_partner_firstname_6,
    &T::fld_partner_firstname_7, &T::fld_partner_firstname_8};
CStringField T::*const kPartnerLast[T::PARTNER_ROWS] = {
    &T::fld_partner_lastname_1, &T::fld_partner_lastname_2, &T::fld_partner_lastname_3,
    &T::fld_partner_lastname_4, &T::fld_partner_lastname_5, &T::fld_partner_lastname_6,
    &T::fld_partner_lastname_7, &T::fld_partner_lastname_8};
CStringField T::*const kPartnerBusiness[T::PARTNER_ROWS] = {
    &T::fld_partner_businame_1, &T::fld_partner_businame_2, &T::fld_partner_businame_3,
    &T::fld_partner_businame_4, &T::fld_partner_businame_5, &T::fld_partner_businame_6,
    &T::fld_partner_businame_7, &T::fld_partner_businame_8};
CFloatField T::*const kPartnerShare[T::PARTNER_ROWS] = {
    &T::fld_partnershare_1, &T::fld_partnershare_2, &T::fld_partnershare_3, &T::fld_partnershare_4,
    &T::fld_partnershare_5, &T::fld_partnershare_6, &T::fld_partnershare_7, &T::fld_partnershare_8};
CStringField T::*const kPartnerPIN[T::PARTNER_ROWS] = {
    &T::fld_partner_PIN_1, &T::fld_partner_PIN_2, &T::fld_partner_PIN_3, &T::fld_partner_PIN_4,
    &T::fld_partner_PIN_5, &T::fld_partner_PIN_6, &T::fld_partner_PIN_7, &T::fld_partner_PIN_8};
CFloatField T::*const kCCAOpening[T::CCA_CLASS_ROWS] = {
    &T::fld_areaA_column_2_1, &T::fld_areaA_column_2_2, &T::fld_areaA_column_2_3,
    &T::fld_areaA_column_2_4, &T::fld_areaA_column_2_5, &T::fld_areaA_column_2_6,
    &T::fld_areaA_column_2_7, &T::fld_areaA_column_2_8, &T::fld_areaA_column_2_9};
CFloatField T::*const kCCAClosing[T::CCA_CLASS_ROWS] = {
    &T::fld_areaA_column_10_1, &T::fld_areaA_column_10_2, &T::fld_areaA_column_10_3,
    &T::fld_areaA_column_10_4, &T::fld_areaA_column_10_5, &T::fld_areaA_column_10_6,
    &T::fld_areaA_column_10_7, &T::fld_areaA_column_10_8, &T::fld_areaA_column_10_9};

// The identification numbers that loading cuts to their first 8 characters.
CStringField T::*const kLoadedPINs[] = {&T::fld_NISA_number,   &T::fld_partner_PIN_1, &T::fld_partner_PIN_2,
                                        &T::fld_partner_PIN_3, &T::fld_partner_PIN_4, &T::fld_partner_PIN_5,
                                        &T::fld_partner_PIN_6, &T::fld_partner_PIN_7, &T::fld_partner_PIN_8};

constexpr int kFiledPINChars = 8;

template <class F, size_t N> F *Row(T *self, F T::*const (&table)[N], int row) {
    return row >= 1 && row <= static_cast<int>(N) ? &(self->*table[row - 1]) : nullptr;
}

} // namespace

CTaxData_T1163::CTaxData_T1163() : CSharableTaxData_Form(FORMTYPE_T1163) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/agri/t1163/taxdata_t1163_fields.def"
}

CStringField *CTaxData_T1163::SalesCode(int row) {
    return Row(this, kSalesCodes, row);
}
CFloatField *CTaxData_T1163::SalesAmount(int row) {
    return Row(this, kSalesAmounts, row);
}
CStringField *CTaxData_T1163::PurchaseCode(int row) {
    return Row(this, kPurchaseCodes, row);
}
CFloatField *CTaxData_T1163::PurchaseAmount(int row) {
    return Row(this, kPurchaseAmounts, row);
}
CStringField *CTaxData_T1163::PartnerFirstName(int row) {
    return Row(this, kPartnerFirst, row);
}
CStringField *CTaxData_T1163::PartnerLastName(int row) {
    return Row(this, kPartnerLast, row);
}
CStringField *CTaxData_T1163::PartnerBusinessName(int row) {
    return Row(this, kPartnerBusiness, row);
}
CFloatField *CTaxData_T1163::PartnerShare(int row) {
    return Row(this, kPartnerShare, row);
}
CStringField *CTaxData_T1163::PartnerPIN(int row) {
    return Row(this, kPartnerPIN, row);
}

CField *CTaxData_T1163::FindWorkingField(const char *name) {
    if (!name)
        return nullptr;
    if (std::strcmp(name, "m_fldTotal9600") == 0)
        return &m_fldTotal9600;
    if (std::strcmp(name, "m_fldTotal9896") == 0)
        return &m_fldTotal9896;
    return nullptr;
}

void CTaxData_T1163::Serialize(unsigned nVersion, const CString &strUnused, CArchive &ar) {
    CSharableTaxData_Form::Serialize(nVersion, strUnused, ar);
    if (!ar.IsLoading())
        return;
    // Identification numbers are 8 digits; a longer text from a file keeps its first 8 characters
    // (a cut never splits a character).
    for (CStringField T::*pin : kLoadedPINs) {
        CStringField &f = this->*pin;
        f.m_strValue = CString(Utf8Prefix(f.m_strValue.str(), kFiledPINChars).c_str());
    }
}

bool CTaxData_T1163::ChangeToNewYearData(bool bClearAll) {
    double closing[CCA_CLASS_ROWS];
    for (int i = 0; i < CCA_CLASS_ROWS; ++i)
        closing[i] = (this->*kCCAClosing[i]).m_dValue;
    bool carried = CSharableTaxData_Form::ChangeToNewYearData(bClearAll);
    if (!bClearAll) {
        for (int i = 0; i < CCA_CLASS_ROWS; ++i) {
            (this->*kCCAOpening[i]).m_dValue = closing[i];
            carried = carried || amounts::IsNonZeroAmount(closing[i]);
        }
    }
    return carried;
}

int CTaxData_T1163::SyncSharedData(CTaxData_Form *pOther) {
    auto *other = dynamic_cast<CTaxData_T1163 *>(pOther);
    if (!other || other == this)
        return 0;
    const double ownShare = fld_yourshare.m_dValue;
    const CStringField first = fld_partner_firstname_1;
    const CStringField last = fld_partner_lastname_1;
    const CStringField business = fld_partner_businame_1;
    const CFloatField share = fld_partnershare_1;
    const CStringField pin = fld_partner_PIN_1;
    _DependantInfoStruct *depInfo = m_pDepInfo;
    const DWORD hostTag = m_dwHostTag;
    const bool coupled = m_bCoupled;

    *this = *other; // the whole statement, the working subtotals included

    m_pDepInfo = depInfo;
    m_dwHostTag = hostTag;
    m_bCoupled = coupled;
    if (fld_bOverwritePercent.m_nValue)
        fld_yourshare.m_dValue = ownShare;
    else
        fld_yourshare.m_dValue = 100.0 - other->fld_yourshare.m_dValue;
    fld_partner_firstname_1 = first;
    fld_partner_lastname_1 = last;
    fld_partner_businame_1 = business;
    fld_partnershare_1 = share;
    fld_partner_PIN_1 = pin;
    return 0;
}

CString CTaxData_T1163::GetDisplayName() const {
    if (!fld_farmname.m_strValue.IsEmpty())
        return fld_farmname.m_strValue;
    return CSharableTaxData_Form::GetDisplayName();
}
