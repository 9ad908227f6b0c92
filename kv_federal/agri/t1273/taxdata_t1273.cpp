// The harmonized AgriStability and AgriInvest statement: construction, the row tables, the year
// change and the working subtotals.
#include "kv_federal/agri/t1273/taxdata_t1273.h"

#include <cstring>

namespace {

using T = CTaxData_T1273;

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
    &T::fld_partner_firstname_4, &T::fld_partner_firstname_5};
CStringField T::*const kPartnerLast[T::PARTNER_ROWS] = {
    &T::fld_partner_lastname_1, &T::fld_partner_lastname_2, &T::fld_partner_lastname_3,
    &T::fld_partner_lastname_4, &T::fld_partner_lastname_5};
CFloatField T::*const kPartnerShare[T::PARTNER_ROWS] = {&T::fld_partnershare_1, &T::fld_partnershare_2,
                                                        &T::fld_partnershare_3, &T::fld_partnershare_4,
                                                        &T::fld_partnershare_5};
CStringField T::*const kPartnerNumber[T::PARTNER_ROWS] = {&T::fld_partnernumber_1, &T::fld_partnernumber_2,
                                                          &T::fld_partnernumber_3, &T::fld_partnernumber_4,
                                                          &T::fld_partnernumber_5};

template <class F, size_t N> F *Row(T *self, F T::*const (&table)[N], int row) {
    return row >= 1 && row <= static_cast<int>(N) ? &(self->*table[row - 1]) : nullptr;
}

} // namespace

CTaxData_T1273::CTaxData_T1273() : CTaxData_Form(FORMTYPE_T1273) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/agri/t1273/taxdata_t1273_fields.def"
    m_crop_inventory.RegisterFields(*this, "m_crop_inventory");
    m_ls_inventory.RegisterFields(*this, "m_ls_inventory");
    m_page7_otherinfo.RegisterFields(*this, "m_page7_otherinfo");
}

CStringField *CTaxData_T1273::SalesCode(int row) {
    return Row(this, kSalesCodes, row);
}
CFloatField *CTaxData_T1273::SalesAmount(int row) {
    return Row(this, kSalesAmounts, row);
}
CStringField *CTaxData_T1273::PurchaseCode(int row) {
    return Row(this, kPurchaseCodes, row);
}
CFloatField *CTaxData_T1273::PurchaseAmount(int row) {
    return Row(this, kPurchaseAmounts, row);
}
CStringField *CTaxData_T1273::PartnerFirstName(int row) {
    return Row(this, kPartnerFirst, row);
}
CStringField *CTaxData_T1273::PartnerLastName(int row) {
    return Row(this, kPartnerLast, row);
}
CFloatField *CTaxData_T1273::PartnerShare(int row) {
    return Row(this, kPartnerShare, row);
}
CStringField *CTaxData_T1273::PartnerNumber(int row) {
    return Row(this, kPartnerNumber, row);
}

CField *CTaxData_T1273::FindWorkingField(const char *name) {
    if (!name)
        return nullptr;
    if (std::strcmp(name, "m_fld9600Total") == 0)
        return &m_fld9600Total;
    if (std::strcmp(name, "m_fld9896Total") == 0)
        return &m_fld9896Total;
    return nullptr;
}

bool CTaxData_T1273::ChangeToNewYearData(bool bClearAll) {
    return CTaxData_Form::ChangeToNewYearData(bClearAll);
}

int CTaxData_T1273::GetCropInvCount() {
    int n = 0;
    for (int r = 1; r <= CT1273_Crop_Inventory_Data::ROWS; ++r)
        n += m_crop_inventory.Code(r)->IsEmpty() ? 0 : 1;
    return n;
}

int CTaxData_T1273::GetLiveStockInvCount() {
    int n = 0;
    for (int r = 1; r <= COUNTED_LIVESTOCK_ROWS; ++r)
        n += m_ls_inventory.Code(r)->IsEmpty() ? 0 : 1;
    return n;
}
