// The industry-code check of the income statements: a code is accepted when it is one of the
// built-in table's codes, or else when it equals (ignoring letter case) a code of the list
// "NAICS-2012.txt" beside the host executable, read once per process. The check shows no
// message: each statement adds its own when the check refuses.
#pragma once

#include "afx/afx.h"

#include <cstddef>
#include <cstdint>

// One row of the built-in table. The check reads the code only; the first column and the
// description are kept as the table has them.
struct IndustryCodeRow {
    int32_t nUnused;
    const char *szCode;        // six decimal digits
    const char *szDescription; // empty where the table keeps none
};

constexpr std::size_t INDUSTRY_CODE_TABLE_ROWS = 268;
extern const IndustryCodeRow g_IndustryCodes[INDUSTRY_CODE_TABLE_ROWS];

// The name of the code list in the executable's folder.
constexpr const char *INDUSTRY_CODE_LIST_FILE = "NAICS-2012.txt";

// True when the code, exactly as the field holds it (not trimmed, case kept), is a table code
// or, ignoring letter case, a code of the list. The list is read the first time a code outside
// the table comes; a missing or unreadable list leaves the table alone in charge.
bool CheckIndustryCode(const CString &code);

// Whether the list has been asked for in this process.
bool IsIndustryCodeListLoaded();

// Test hook: the list is read from `folder` (nullptr: the executable's folder again), and the
// next code outside the table reads it afresh.
void ResetIndustryCodeListForTest(const char *folder);
