#include "kv_federal/agri/codes/farm_codes.h"

#include "kv_control/codelist.h"

#include <climits>
#include <cstdio>

const Page7CodeRow g_Page7Codes[PAGE7_CODE_ROWS] = {
    {"CanadaOntario Grain and Oilseed Payment", "410"},
    {"CanadaOntario Grain Stabilization Payment", "410"},
    {"Dairy subsidies", "435"},
    {"Permanent cover practices", "466"},
    {"Industry Transition Production Assistance Program", "478"},
    {"Grains, oilseeds, and special crops", "410"},
    {"Edible horticulture crops", "411"},
    {"Non-edible horticulture crops", "474"},
    {"Transitional Financial Assistance Program (TFA)", "427"},
    {"Production Insurance (PI) premium adjustment", "499"},
    {"Containers, twine", "9661"},
    {"Fertilizer and soil supplements", "9662"},
    {"Pesticides and chemical treatments", "9663"},
    {"Insurance premiums (crop or production)", "9665"},
    {"Veterinary fees, medicine, and breeding fees", "9713"},
    {"Minerals and salts", "9714"},
    {"Machinery (gasoline, diesel fuel, oil)", "9764"},
    {"Electricity", "9799"},
    {"Freight and shipping", "9801"},
    {"Heating Fuel", "9802"},
    {"Arm\x92"
     "s length salaries",
     "9815"},
    {"Storage/drying", "9822"},
    {"Commissions and Levies", "9836"},
    {"Private Insurance Premiums for Allowable Commodities ", "9953"},
};

namespace {

constexpr std::size_t SECTION4_LIST = 0;
constexpr std::size_t INVENTORY_LIST = 1;

CLoadOnceCodeLists &FarmCodeLists() {
    static CLoadOnceCodeLists s_lists({{SECTION4_CODE_FILE, CodeLineRule::LeadingNonBlank},
                                       {T1273_INVENTORY_CODE_FILE, CodeLineRule::LeadingNonBlank}});
    return s_lists;
}

// The entry read as atoi reads it (leading blanks, a sign, then digits; 0 when none), except
// that a number beyond the int range stops at the range's end instead of overflowing.
int EntryAsNumber(const CString &entry) {
    const char *p = entry.GetString();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = (*p++ == '-');
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        if (n > static_cast<long long>(INT_MAX) + 1)
            n = static_cast<long long>(INT_MAX) + 1;
    }
    if (bNegative)
        n = -n;
    if (n > INT_MAX)
        n = INT_MAX;
    return static_cast<int>(n);
}

} // namespace

void LoadFarmCodeLists() {
    FarmCodeLists().EnsureLoaded();
}

void LoadSection4Codes(const CString &folder) {
    FarmCodeLists().LoadFrom(SECTION4_LIST, folder);
}

void LoadT1273InventoryCodes(const CString &folder) {
    FarmCodeLists().LoadFrom(INVENTORY_LIST, folder);
}

bool CheckSection4Code(const CString &code) {
    if (code.IsEmpty())
        return true;
    const auto list = FarmCodeLists().Get(SECTION4_LIST);
    for (const CString &entry : *list) {
        char formatted[16];
        std::snprintf(formatted, sizeof formatted, "%03d", EntryAsNumber(entry));
        if (CodeEqualsNoCase(code, CString(formatted)))
            return true;
    }
    return false;
}

bool CheckT1273InventoryCode(const CString &code) {
    if (code.IsEmpty())
        return true;
    const auto list = FarmCodeLists().Get(INVENTORY_LIST);
    for (const CString &entry : *list)
        if (CodeEqualsNoCase(code, entry))
            return true;
    return false;
}

bool CheckPage7Code(const CString &code) {
    if (code.IsEmpty())
        return true;
    const auto list = FarmCodeLists().Get(SECTION4_LIST);
    for (const Page7CodeRow &row : g_Page7Codes)
        if (CodeEqualsNoCase(code, CString(row.szCode)))
            return true;
    if (list->empty())
        return true;
    for (const CString &entry : *list)
        if (CodeEqualsNoCase(code, entry))
            return true;
    return false;
}

bool IsFarmCodeListsLoaded() {
    return FarmCodeLists().IsLoaded();
}

void ResetFarmCodeListsForTest(const char *folder) {
    FarmCodeLists().ResetForTest(folder);
}
