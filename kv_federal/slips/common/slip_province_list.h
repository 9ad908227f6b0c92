// The province list of the slip pages: one entry per province of the province table, in index
// order, so that a list position is a province index.
#pragma once

#include "afx/afxwin.h"
#include "kv_control/fields.h"

namespace slips {

// Fills the list with the display names of the province table, index 0 to 13.
void FillProvinceList(CComboBox &list);
// Selects the slip's province; an index that is no list position (-1 included) selects nothing.
void ShowProvince(CComboBox &list, const CIntField &prov);
// Takes the selected province into the slip; with nothing selected the slip's province becomes
// -1, except that a province index the list cannot show (one read from a damaged file) is kept
// as it is, since the user has not changed it.
void StoreProvince(const CComboBox &list, CIntField &prov);

} // namespace slips
