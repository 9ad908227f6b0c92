#include "kv_federal/rental/common/rental_checks.h"

#include "kv_control/checks.h"

#include <algorithm>
#include <cstring>

namespace rental_checks {

bool StringHasChars(const CString &text, const char *chars) {
    const char *s = text.GetString();
    for (int i = 0; i < text.GetLength(); ++i)
        if (s[i] != '\0' && std::strchr(chars, s[i]) != nullptr)
            return true;
    return false;
}

bool CheckIfAllSomeStringsAreSame(const std::vector<CString> &numbers,
                                  const std::vector<CString> &placeholders) {
    std::vector<CString> seen;
    for (CString n : numbers) {
        n.Trim();
        if (n.IsEmpty())
            continue;
        if (std::find(placeholders.begin(), placeholders.end(), n) != placeholders.end())
            continue;
        if (std::find(seen.begin(), seen.end(), n) != seen.end())
            return false;
        seen.push_back(n);
    }
    return true;
}

bool CheckPartnershipIDOrFileID(const CString &id) {
    CString trimmed = id;
    trimmed.Trim();
    return !trimmed.IsEmpty() && CheckPartnershipNumber(trimmed);
}

} // namespace rental_checks
