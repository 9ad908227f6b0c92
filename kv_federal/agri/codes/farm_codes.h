// The code lists of the AgriStability and AgriInvest statements: the section-4 list (commodity
// and program-payment codes, "section4.txt") and the T1273 inventory list ("t1273-inv.txt"),
// both read together once per process from the folder of the host executable, and the built-in
// table of page-7 codes. The checks show no message: each caller adds its own for the group of
// codes it tests. Every comparison ignores letter case and nothing is trimmed.
#pragma once

#include "afx/afx.h"

#include <cstddef>

// One row of the page-7 table: the description (Windows-1252) and the code.
struct Page7CodeRow {
    const char *szDescription;
    const char *szCode;
};

// Rows 1 to 10 are program-payment codes, rows 11 to 24 expense codes.
constexpr std::size_t PAGE7_CODE_ROWS = 24;
extern const Page7CodeRow g_Page7Codes[PAGE7_CODE_ROWS];

constexpr const char *SECTION4_CODE_FILE = "section4.txt";
constexpr const char *T1273_INVENTORY_CODE_FILE = "t1273-inv.txt";

// Reads both lists unless they were read already in this process. A missing file leaves its
// list empty; nothing is read again.
void LoadFarmCodeLists();
// Each empties its list and reads it from the file in the folder.
void LoadSection4Codes(const CString &folder);
void LoadT1273InventoryCodes(const CString &folder);

// An empty code is accepted without loading anything. Otherwise the code is accepted when some
// section-4 entry, taken as a number and written with at least three digits ("%03d"), equals
// it; an empty list refuses every code.
bool CheckSection4Code(const CString &code);
// An empty code is accepted; otherwise the code must equal an entry of the inventory list; an
// empty list refuses every code.
bool CheckT1273InventoryCode(const CString &code);
// An empty code is accepted; otherwise a code of the page-7 table is accepted, every code is
// accepted when the section-4 list is empty, and else the code must equal a section-4 entry as
// it stands.
bool CheckPage7Code(const CString &code);

// The same three checks under the names the statements' checks use: the commodity and
// program-payment codes, the inventory codes and the other-information (page-7) codes.
inline bool CheckCommodityCode(const CString &code) {
    return CheckSection4Code(code);
}
inline bool CheckInventoryCode(const CString &code) {
    return CheckT1273InventoryCode(code);
}
inline bool CheckOtherInfoCode(const CString &code) {
    return CheckPage7Code(code);
}

// Whether both lists have been read in this process.
bool IsFarmCodeListsLoaded();

// Test hook: the lists are read from `folder` (nullptr: the executable's folder again), and the
// next check with a non-empty code reads them afresh.
void ResetFarmCodeListsForTest(const char *folder);
