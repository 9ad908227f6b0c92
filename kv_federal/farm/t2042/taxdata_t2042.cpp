// The statement of farming activities: construction, display name, year change and sharing.
#include "kv_federal/farm/t2042/taxdata_t2042.h"

#include "kv_control/amounts.h"

CTaxData_T2042::CTaxData_T2042() : CSharableTaxData_Form(FORMTYPE_T2042) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/farm/t2042/taxdata_t2042_fields.def"
}

CString CTaxData_T2042::GetDisplayName() const {
    if (!fld_farmname.m_strValue.IsEmpty())
        return fld_farmname.m_strValue;
    return CSharableTaxData_Form::GetDisplayName();
}

bool CTaxData_T2042::ChangeToNewYearData(bool bClearAll) {
    CFloatField *closing[] = {&fld_e_10_1, &fld_e_10_2, &fld_e_10_3, &fld_e_10_4, &fld_e_10_5,
                              &fld_e_10_6, &fld_e_10_7, &fld_e_10_8, &fld_e_10_9, &fld_e_10_10};
    CFloatField *opening[] = {&fld_e_2_1, &fld_e_2_2, &fld_e_2_3, &fld_e_2_4, &fld_e_2_5,
                              &fld_e_2_6, &fld_e_2_7, &fld_e_2_8, &fld_e_2_9, &fld_e_2_10};
    double saved[10];
    for (int i = 0; i < 10; ++i)
        saved[i] = closing[i]->m_dValue;
    bool carried = CSharableTaxData_Form::ChangeToNewYearData(bClearAll);
    if (!bClearAll) {
        for (int i = 0; i < 10; ++i) {
            opening[i]->m_dValue = saved[i];
            carried = carried || amounts::IsNonZeroAmount(saved[i]);
        }
    }
    return carried;
}

int CTaxData_T2042::SyncSharedData(CTaxData_Form *pOther) {
    if (!dynamic_cast<CTaxData_T2042 *>(pOther) || pOther == this)
        return 0;
    const CString name = fld_coowner_name_1.m_strValue;
    const CString lastName = fld_coowner_lastname_1.m_strValue;
    const CString address = fld_coowner_addr_1.m_strValue;
    const double percent = fld_coowner_percent_1.m_dValue;
    CSharableTaxData_Form::SyncSharedData(pOther);
    fld_coowner_name_1.m_strValue = name;
    fld_coowner_lastname_1.m_strValue = lastName;
    fld_coowner_addr_1.m_strValue = address;
    fld_coowner_percent_1.m_dValue = percent;
    return 0;
}
