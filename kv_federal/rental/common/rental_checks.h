// Format checks the rental and partnership statements need beyond the shared ones of
// kv_control/checks.h.
#pragma once

#include "afx/afx.h"

#include <vector>

namespace rental_checks {

// True when the text holds any of the characters of chars (the record delimiters "*!").
bool StringHasChars(const CString &text, const char *chars);

// True when no two entries of the list are the same number: entries that are blank, or that are
// one of the placeholders (a number never entered, such as "000000000"), are left out of the
// comparison, and blanks around an entry are ignored.
bool CheckIfAllSomeStringsAreSame(const std::vector<CString> &numbers,
                                  const std::vector<CString> &placeholders);

// A partnership identification as a partnership statement gives it when it has no tax shelter
// number: a partnership number (CheckPartnershipNumber) once blanks around it are removed. A
// blank text fails: the partnership must be identified by one or the other.
bool CheckPartnershipIDOrFileID(const CString &id);

} // namespace rental_checks
