// The statement of fishing activities: construction, display name, year change and sharing.
#include "kv_federal/farm/t2121/taxdata_t2121.h"

#include "kv_control/amounts.h"

CTaxData_T2121::CTaxData_T2121() : CSharableTaxData_Form(FORMTYPE_T2121) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/farm/t2121/taxdata_t2121_fields.def"
}

CString CTaxData_T2121::GetDisplayName() const {
    if (!fld_boatname.m_strValue.IsEmpty())
        return fld_boatname.m_strValue;
    return CSharableTaxData_Form::GetDisplayName();
}

bool CTaxData_T2121::ChangeToNewYearData(bool bClearAll) {
    CFloatField *closing[] = {&fld_a_10_1, &fld_a_10_2, &fld_a_10_3, &fld_a_10_4, &fld_a_10_5,
                              &fld_a_10_6, &fld_a_10_7, &fld_a_10_8, &fld_a_10_9, &fld_a_10_10};
    CFloatField *opening[] = {&fld_a_2_1, &fld_a_2_2, &fld_a_2_3, &fld_a_2_4, &fld_a_2_5,
                              &fld_a_2_6, &fld_a_2_7, &fld_a_2_8, &fld_a_2_9, &fld_a_2_10};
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

int CTaxData_T2121::SyncSharedData(CTaxData_Form *pOther) {
    if (!dynamic_cast<CTaxData_T2121 *>(pOther) || pOther == this)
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
