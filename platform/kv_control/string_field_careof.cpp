// CStringField::removeCOInAddr: the care-of marker of an address line.
#include "kv_control/fields.h"

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool SameLetter(char a, char b) {
    return a == b || (a >= 'a' && a <= 'z' && a - 'a' + 'A' == b);
}
} // namespace

void CStringField::removeCOInAddr() {
    const std::string &s = m_strValue.str();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    // "C/O" followed by a blank or the end of the text; "C/Ottawa" is not a marker.
    if (s.size() - i < 3 || !SameLetter(s[i], 'C') || s[i + 1] != '/' || !SameLetter(s[i + 2], 'O'))
        return;
    size_t j = i + 3;
    if (j < s.size() && !IsBlank(s[j]))
        return;
    while (j < s.size() && IsBlank(s[j]))
        ++j;
    m_strValue = CString(s.substr(j));
}
