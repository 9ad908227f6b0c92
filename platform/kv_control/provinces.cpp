// The province table, the province lookups and the First Nation table.
#include "kv_control/provinces.h"

#include <atomic>
#include <cstdint>
#include <strings.h>

const PROVINCE_INFO_STRUCT Global_Provs_Info[PROV_COUNT] = {
    {PROV_OUTSIDE_CANADA, "", "Outside Canada"},
    {PROV_AB, "AB", "Alberta"},
    {PROV_BC, "BC", "British Columbia"},
    {PROV_MB, "MB", "Manitoba"},
    {PROV_NB, "NB", "New Brunswick"},
    {PROV_NL, "NL", "Newfoundland and Labrador"},
    {PROV_NS, "NS", "Nova Scotia"},
    {PROV_NT, "NT", "Northwest Territories"},
    {PROV_NU, "NU", "Nunavut"},
    {PROV_ON, "ON", "Ontario"},
    {PROV_PE, "PE", "Prince Edward Island"},
    {PROV_QC, "QC", "Quebec"},
    {PROV_SK, "SK", "Saskatchewan"},
    {PROV_YT, "YT", "Yukon"},
};

const PROVINCE_INFO_STRUCT *GetProvinceInfo(int nProvince) {
    return IsProvinceIndex(nProvince) ? &Global_Provs_Info[nProvince] : nullptr;
}

const char *GetProvinceCode(int nProvince) {
    const PROVINCE_INFO_STRUCT *p = GetProvinceInfo(nProvince);
    return p ? p->szCode : "";
}

const char *GetProvinceName(int nProvince) {
    const PROVINCE_INFO_STRUCT *p = GetProvinceInfo(nProvince);
    return p ? p->szName : "";
}

int GetProvinceFromCode(const char *szCode) {
    if (!szCode || !*szCode)
        return PROV_NONE;
    for (int i = 1; i < PROV_COUNT; ++i)
        if (strcasecmp(Global_Provs_Info[i].szCode, szCode) == 0)
            return i;
    return PROV_NONE;
}

namespace {
// One bit per province index; the ten provinces and three territories by default. Atomic, since
// returns run on several threads while a host or a test may change the set.
constexpr uint32_t kDefaultSupportedProvinces = ((1u << (PROV_YT + 1)) - 1) & ~1u;
std::atomic<uint32_t> g_supportedProvinces{kDefaultSupportedProvinces};
} // namespace

bool IsProvinceSupported(int nProvince) {
    if (nProvince < PROV_AB || nProvince > PROV_YT)
        return false;
    return (g_supportedProvinces.load(std::memory_order_relaxed) >> nProvince) & 1u;
}

bool SetProvinceSupported(int nProvince, bool bSupported) {
    if (nProvince < PROV_AB || nProvince > PROV_YT)
        return false;
    const uint32_t bit = 1u << nProvince;
    if (bSupported)
        g_supportedProvinces.fetch_or(bit, std::memory_order_relaxed);
    else
        g_supportedProvinces.fetch_and(~bit, std::memory_order_relaxed);
    return true;
}

void ResetSupportedProvinces() {
    g_supportedProvinces.store(kDefaultSupportedProvinces, std::memory_order_relaxed);
}

ENUMTYPE_FORM GetCAISFormTypeFromProv(int nProvince) {
    switch (nProvince) {
    case PROV_AB:
    case PROV_ON:
    case PROV_PE:
        return FORMTYPE_T1273;
    case PROV_BC:
    case PROV_MB:
    case PROV_NB:
    case PROV_NL:
    case PROV_NS:
    case PROV_NT:
    case PROV_NU:
    case PROV_SK:
    case PROV_YT:
        return FORMTYPE_T1163;
    default:
        return FORMTYPE_NONE;
    }
}

const FIRSTNATION_INFO_STRUCT g_FirstNationInfo[] = {
    {"Carcross/Tagish First Nation", "01", 95.0},   {"Champagne and Aishihik First Nations", "02", 95.0},
    {"First Nation of Nacho Nyak Dun", "03", 95.0}, {"Kluane First Nation", "04", 95.0},
    {"Kwanlin Dun First Nation", "05", 95.0},       {"Little Salmon/Carmacks First Nation", "06", 95.0},
    {"Selkirk First Nation", "07", 95.0},           {"Ta'an Kwach'an Council", "08", 95.0},
    {"Teslin Tlingit Council", "09", 95.0},         {"Tr'ondek Hwech'in", "10", 95.0},
    {"Vuntut Gwitchin First Nation", "11", 95.0},
};
const int g_FirstNationTotal = static_cast<int>(sizeof g_FirstNationInfo / sizeof g_FirstNationInfo[0]);

const FIRSTNATION_INFO_STRUCT *GetFirstNationInfo(int nIndex) {
    return nIndex >= 0 && nIndex < g_FirstNationTotal ? &g_FirstNationInfo[nIndex] : nullptr;
}
