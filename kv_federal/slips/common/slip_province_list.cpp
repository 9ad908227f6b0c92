#include "kv_federal/slips/common/slip_province_list.h"

#include "kv_control/provinces.h"

namespace slips {

void FillProvinceList(CComboBox &list) {
    list.ResetContent();
    for (int i = 0; i < PROV_COUNT; ++i)
        list.AddString(Global_Provs_Info[i].szName);
}

namespace {
bool IsListPosition(const CComboBox &list, int n) {
    return n >= 0 && n < list.GetCount();
}
} // namespace

void ShowProvince(CComboBox &list, const CIntField &prov) {
    list.SetCurSel(IsListPosition(list, prov.m_nValue) ? prov.m_nValue : -1);
}

void StoreProvince(const CComboBox &list, CIntField &prov) {
    const int sel = list.GetCurSel();
    if (IsListPosition(list, sel))
        prov.m_nValue = sel;
    else if (prov.m_nValue >= 0 && prov.m_nValue < PROV_COUNT)
        prov.m_nValue = -1;
}

} // namespace slips
