#include "kv_control/program_checks.h"

#include <cstring>
#include <set>
#include <string>

namespace {

std::string Trimmed(const char *text) {
    CString s(text ? text : "");
    s.Trim();
    return s.GetString();
}

bool AllDigits(const std::string &s, size_t count) {
    if (s.size() != count)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

bool CheckNISAPIN(const char *pin) {
    const std::string s = Trimmed(pin);
    return AllDigits(s, 8) && s != "00000000";
}

bool CheckPartnershipIDOrFileID(const CString &number) {
    return AllDigits(Trimmed(number.GetString()), 9);
}

bool StringHasChars(const CString &text, const char *chars) {
    if (!chars || !*chars)
        return false;
    return std::strpbrk(text.GetString(), chars) != nullptr;
}

bool IsAllZeroString(const CString &text) {
    const std::string s = text.GetString();
    return !s.empty() && s.find_first_not_of('0') == std::string::npos;
}

bool CheckIfAllSomeStringsAreSame(const std::list<CString> &numbers, const std::list<CString> &placeholders) {
    std::set<std::string> left;
    for (const CString &p : placeholders)
        left.insert(Trimmed(p.GetString()));
    std::set<std::string> seen;
    for (const CString &n : numbers) {
        const std::string s = Trimmed(n.GetString());
        if (s.empty() || left.count(s))
            continue;
        if (!seen.insert(s).second)
            return false;
    }
    return true;
}
