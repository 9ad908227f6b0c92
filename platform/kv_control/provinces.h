// The province table, the province lookups and the First Nation table.
#pragma once

#include "kv_control/taxdata_form.h"

struct PROVINCE_INFO_STRUCT {
    int nProvince;      // the ENUMTYPE_PROVINCE value, equal to the record's index
    const char *szCode; // two-letter code ("" outside Canada)
    const char *szName; // display name
};

// The 14 records in ENUMTYPE_PROVINCE order: 0 outside Canada, 1 AB ... 13 YT.
extern const PROVINCE_INFO_STRUCT Global_Provs_Info[PROV_COUNT];

// The record of a province; nullptr for any index outside 0 to 13 (no province).
const PROVINCE_INFO_STRUCT *GetProvinceInfo(int nProvince);
// Code and name of a province; "" for an index outside 0 to 13.
const char *GetProvinceCode(int nProvince);
const char *GetProvinceName(int nProvince);
// The index of a two-letter code (any case), -1 when no province has it.
int GetProvinceFromCode(const char *szCode);

// Whether the provincial calculation of the province is available: by default true for the ten
// provinces and three territories; always false outside Canada and for any other index.
bool IsProvinceSupported(int nProvince);
// Marks a province (1 to 13) as supported or not, for the host and tests; false, and nothing
// changed, for any other index.
bool SetProvinceSupported(int nProvince, bool bSupported);
// Every province and territory supported again.
void ResetSupportedProvinces();

// The AgriStability and AgriInvest statement of the province: FORMTYPE_T1273 where the programs
// are administered with the province (AB, ON, PE), FORMTYPE_NONE for Quebec (its own programs),
// outside Canada and any other index, FORMTYPE_T1163 elsewhere.
ENUMTYPE_FORM GetCAISFormTypeFromProv(int nProvince);

// Self-Governing Yukon First Nations.
struct FIRSTNATION_INFO_STRUCT {
    const char *szName;
    const char *szID; // the nation's identification number
    double dValue;    // the share of the federal tax that the nation receives, in percent
};
extern const FIRSTNATION_INFO_STRUCT g_FirstNationInfo[];
extern const int g_FirstNationTotal;
// The record at index, or nullptr outside 0 to g_FirstNationTotal - 1.
const FIRSTNATION_INFO_STRUCT *GetFirstNationInfo(int nIndex);
