// The statement of real estate rentals: construction, the year change, sharing with the spouse's
// copy and the display name.
#include "kv_federal/rental/t776/taxdata_t776.h"

#include "kv_control/amounts.h"
#include "kv_federal/rental/t776/t776_field_tables.h"

CTaxData_T776::CTaxData_T776() : CSharableTaxData_Form(FORMTYPE_T776) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/rental/t776/taxdata_t776_fields.def"
}

bool CTaxData_T776::ChangeToNewYearData(bool bClearAll) {
    // The closing balances are read before the base's year change clears the amounts.
    double closing[AREA_A_ROWS];
    for (int r = 0; r < AREA_A_ROWS; ++r)
        closing[r] = (this->*t776::kAreaA[r][9]).m_dValue;
    bool carried = CSharableTaxData_Form::ChangeToNewYearData(bClearAll);
    if (!bClearAll) {
        for (int r = 0; r < AREA_A_ROWS; ++r) {
            (this->*t776::kAreaA[r][1]).m_dValue = closing[r];
            carried = carried || amounts::IsNonZeroAmount(closing[r]);
        }
    }
    return carried;
}

int CTaxData_T776::SyncSharedData(CTaxData_Form *pOther) {
    if (!pOther || pOther == this || !dynamic_cast<CTaxData_T776 *>(pOther))
        return 0;
    // What stays this statement's own: the taxpayer's identification and co-owner row 1 (the
    // spouse, on a shared statement) with its address, so the row never mixes the two copies.
    const CString name = fld_name.m_strValue;
    const CString sin = fld_SIN.m_strValue;
    const CString firstName = fld_coowner_firstname_1.m_strValue;
    const CString lastName = fld_coowner_lastname_1.m_strValue;
    const CString coownerSin = fld_coowner_SIN_1.m_strValue;
    const CString coownerAddr = fld_coowner_addr_1.m_strValue;
    const double coownerPercent = fld_coowner_percent_1.m_dValue;
    // The base takes the other copy whole and settles the own percentage (kept when this owner's
    // box is set, else 100 minus the spouse's, without a bound).
    CSharableTaxData_Form::SyncSharedData(pOther);
    fld_name.m_strValue = name;
    fld_SIN.m_strValue = sin;
    fld_coowner_firstname_1.m_strValue = firstName;
    fld_coowner_lastname_1.m_strValue = lastName;
    fld_coowner_SIN_1.m_strValue = coownerSin;
    fld_coowner_addr_1.m_strValue = coownerAddr;
    fld_coowner_percent_1.m_dValue = coownerPercent;
    return 0;
}

CString CTaxData_T776::GetDisplayName() const {
    if (!fld_businessname.m_strValue.IsEmpty())
        return fld_businessname.m_strValue;
    return CSharableTaxData_Form::GetDisplayName();
}
