// Field classes: versioned storage, the base year change, value copies and text forms.
#include "kv_control/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Decodes the sequence at text[i]; returns its length (1 to 4) and sets cp, or 0 when the bytes
// there do not form a valid sequence.
size_t DecodeUtf8(const unsigned char *s, size_t size, size_t i, unsigned long &cp) {
    const unsigned char c = s[i];
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n;
    unsigned long min;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (size - i < n)
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (s[i + k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

std::string AmountText(double d) {
    char buf[64];
    // Two decimals as entered; a number far beyond any amount in a shorter form.
    std::snprintf(buf, sizeof buf, std::fabs(d) < 1e15 ? "%.2f" : "%.6g", d);
    return buf;
}

} // namespace

long Utf8Length(const char *text, size_t size) {
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    long count = 0;
    for (size_t i = 0; i < size;) {
        unsigned long cp;
        size_t n = DecodeUtf8(s, size, i, cp);
        if (n == 0)
            return -1;
        i += n;
        ++count;
    }
    return count;
}

std::string Utf8Repaired(const std::string &text) {
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned long cp;
        size_t n = DecodeUtf8(s, text.size(), i, cp);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

std::string Utf8Prefix(const std::string &text, size_t chars) {
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    size_t i = 0;
    for (size_t k = 0; k < chars && i < text.size(); ++k) {
        unsigned long cp;
        size_t n = DecodeUtf8(s, text.size(), i, cp);
        i += n ? n : 1;
    }
    return text.substr(0, i);
}

bool IsXmlChar(unsigned long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

bool IsTextControl(unsigned long cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

namespace {
// True when every byte of the text is a printable ASCII character (space to tilde): such a text
// is valid UTF-8 of one character per byte, and XML holds each of them.
bool IsPrintableAscii(const std::string &text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// CheckText of a text that is not all printable ASCII, character by character.
[[gnu::noinline]] CString CheckEveryCharacter(const std::string &text, int maxChars) {
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    long count = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned long cp;
        size_t n = DecodeUtf8(s, text.size(), i, cp);
        if (n == 0)
            return CString("the text is not valid UTF-8 (a cut or malformed sequence at byte " +
                           std::to_string(i) + ")");
        if (IsTextControl(cp)) {
            if (cp <= 0x9F)
                return CString("the text holds a control character");
            char buf[32];
            std::snprintf(buf, sizeof buf, "U+%04lX", cp);
            return CString(std::string("the text holds a control character (") + buf +
                           ", which changes the direction of the text around it)");
        }
        if (!IsXmlChar(cp)) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "U+%04lX", cp);
            return CString(std::string("the text holds a character that cannot be filed (") + buf + ")");
        }
        i += n;
        ++count;
    }
    if (maxChars > 0 && count > maxChars)
        return CString("the text is longer than " + std::to_string(maxChars) + " characters (" +
                       std::to_string(count) + ")");
    return CString();
}
} // namespace

CString CheckText(const std::string &text, int maxChars) {
    // Most texts (names, numbers, codes) are short printable ASCII within their limit.
    if ((maxChars <= 0 || text.size() <= static_cast<size_t>(maxChars)) && IsPrintableAscii(text)) [[likely]]
        return CString();
    return CheckEveryCharacter(text, maxChars);
}

void CField::Serialize(unsigned version, CArchive &ar) {
    if (!ExistsInVersion(version))
        return;
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

namespace {
[[noreturn, gnu::cold, gnu::noinline]] void RefuseNetfileFlags(int flags) {
    throw std::out_of_range("a field's filing flags run from 0 to 255, got " + std::to_string(flags));
}

// A field's filing flags are a few bits, held in one byte.
inline uint8_t NetfileFlags(int flags) {
    if (flags < 0 || flags > UINT8_MAX) [[unlikely]]
        RefuseNetfileFlags(flags);
    return static_cast<uint8_t>(flags);
}
} // namespace

void RefuseFieldVersion(unsigned version) {
    throw std::out_of_range("a field's version runs from 0x10000 to 0x1FFFD, got " + std::to_string(version));
}

// ---------------------------------------------------------------------------------------------
CFloatField::CFloatField(bool bNonNegative, double dDefault, int nLine, bool bCalculated,
                         ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags, unsigned nVersion)
    : m_dValue(dDefault), m_dDefault(dDefault) {
    m_bNonNegative = bNonNegative;
    m_nLine = nLine;
    m_bCalculated = bCalculated;
    m_eAttr = attr;
    m_nNetfileFlags = NetfileFlags(nNetfileFlags);
    m_nVersion = nVersion;
}

CFloatField::CFloatField(double dDefault, int nLine, bool bCalculated, unsigned nVersion,
                         ENUMTYPE_FIELD_ATTR attr)
    : m_dValue(dDefault), m_dDefault(dDefault) {
    m_nLine = nLine;
    m_bCalculated = bCalculated;
    m_nVersion = nVersion;
    m_eAttr = attr;
}

CFloatField::CFloatField(double dDefault, int nLine) : m_dValue(dDefault), m_dDefault(dDefault) {
    m_nLine = nLine;
}

CFloatField::CFloatField(FieldVersions versions) {
    m_nVersion = versions.first;
    m_nLastVersion = versions.last;
}

void CFloatField::Store(CArchive &ar) const {
    ar << m_dValue;
}
void CFloatField::Load(CArchive &ar) {
    ar >> m_dValue;
}

void CFloatField::ChangeToNewYear() {
    switch (m_eAttr) {
    case FIELD_ATTR_STABLE:
    case FIELD_ATTR_FISCALPERIOD:
        break;
    case FIELD_ATTR_YEARCOUNT:
        m_dValue += 1.0;
        break;
    case FIELD_ATTR_NORMAL:
    case FIELD_ATTR_YEAREVENT:
    default:
        m_dValue = m_dDefault;
        break;
    }
}

void CFloatField::CopyValue(const CField &other) {
    if (auto *o = dynamic_cast<const CFloatField *>(&other))
        m_dValue = o->m_dValue;
}

bool CFloatField::SameValue(const CField &other) const {
    auto *o = dynamic_cast<const CFloatField *>(&other);
    return o && (o->m_dValue == m_dValue || (std::isnan(o->m_dValue) && std::isnan(m_dValue)));
}

namespace {
// The words of CFloatField::CheckValue for an amount that breaks a rule; out of line, so that
// the check of an amount that keeps them (nearly every one) stays short.
// Whether the sign and percentage rules of typed values apply to a value from `from`.
bool TypingRulesApply(const CFloatField &f, FieldValueSource from) {
    return from == FieldValueSource::Entered || (from == FieldValueSource::Stored && !f.m_bCalculated);
}

[[gnu::noinline, gnu::cold]] CString BrokenAmountRule(const CFloatField &f, FieldValueSource from) {
    if (!std::isfinite(f.m_dValue))
        return CString("the amount is not a finite number");
    if (f.m_bNonNegative && f.m_dValue < 0 && TypingRulesApply(f, from))
        return CString("the amount may not be negative, got " + AmountText(f.m_dValue));
    const double limit = from == FieldValueSource::Entered ? kMaxFieldAmount : kMaxStoredAmount;
    if (std::fabs(f.m_dValue) > limit)
        return CString("the amount " + AmountText(f.m_dValue) + " is out of range (at most " +
                       AmountText(limit) + " in size)");
    return CString();
}
} // namespace

CString CFloatField::CheckValue(FieldValueSource from) const {
    if (std::isfinite(m_dValue) && !(m_bNonNegative && m_dValue < 0 && TypingRulesApply(*this, from)) &&
        std::fabs(m_dValue) <= (from == FieldValueSource::Entered ? kMaxFieldAmount : kMaxStoredAmount))
        [[likely]]
        return CString();
    return BrokenAmountRule(*this, from);
}

CString CPercentField::CheckValue(FieldValueSource from) const {
    if (!std::isfinite(m_dValue))
        return CString("the percentage is not a finite number");
    if (!TypingRulesApply(*this, from))
        return std::fabs(m_dValue) <= kMaxStoredAmount ? CString()
                                                       : CString("the percentage is out of range");
    if (m_dValue < 0 || m_dValue > 100)
        return CString("the percentage " + AmountText(m_dValue) + " is out of range (0 to 100)");
    return CString();
}

CString CFloatField::ToText() const {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, m_dValue);
    return CString(buf, static_cast<int>(r.ptr - buf));
}

// ---------------------------------------------------------------------------------------------
CIntField::CIntField(int nDefault, ENUMTYPE_FIELD_ATTR attr) : m_nValue(nDefault), m_nDefault(nDefault) {
    m_eAttr = attr;
}

CIntField::CIntField(int nLine, int nDefault, ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags, unsigned nVersion)
    : m_nValue(nDefault), m_nDefault(nDefault) {
    m_nLine = nLine;
    m_eAttr = attr;
    m_nNetfileFlags = NetfileFlags(nNetfileFlags);
    m_nVersion = nVersion;
}

CIntField::CIntField(FieldVersions versions) {
    m_nVersion = versions.first;
    m_nLastVersion = versions.last;
}

void CIntField::Store(CArchive &ar) const {
    ar << static_cast<int32_t>(m_nValue);
}

void CIntField::Load(CArchive &ar) {
    int32_t v;
    ar >> v;
    m_nValue = v;
}

void CIntField::ChangeToNewYear() {
    switch (m_eAttr) {
    case FIELD_ATTR_NORMAL: // choices and check boxes carry
    case FIELD_ATTR_STABLE:
    case FIELD_ATTR_FISCALPERIOD:
        break;
    case FIELD_ATTR_YEARCOUNT:
        if (m_nValue < INT32_MAX)
            ++m_nValue;
        break;
    case FIELD_ATTR_YEAREVENT:
    default:
        m_nValue = m_nDefault;
        break;
    }
}

void CIntField::CopyValue(const CField &other) {
    if (auto *o = dynamic_cast<const CIntField *>(&other))
        m_nValue = o->m_nValue;
}

bool CIntField::SameValue(const CField &other) const {
    auto *o = dynamic_cast<const CIntField *>(&other);
    return o && o->m_nValue == m_nValue;
}

CString CIntField::ToText() const {
    CString s;
    s.Format("%d", m_nValue);
    return s;
}

// ---------------------------------------------------------------------------------------------
CBoolField::CBoolField(int nDefault) : CIntField(nDefault, FIELD_ATTR_NORMAL) {}

CBoolField::CBoolField(int nLine, int nDefault) : CIntField(nLine, nDefault, FIELD_ATTR_NORMAL) {}

CBoolField::CBoolField(int nLine, int nDefault, ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags,
                       unsigned nVersion)
    : CIntField(nLine, nDefault, attr, nNetfileFlags, nVersion) {}

CBoolField::CBoolField(FieldVersions versions) : CIntField(versions) {}

CString CBoolField::CheckValue(FieldValueSource) const {
    if (m_nValue != 0 && m_nValue != 1)
        return CString("a check box takes 0 or 1, got " + std::to_string(m_nValue));
    return CString();
}

// ---------------------------------------------------------------------------------------------
CStringField::CStringField(const char *szDefault, int nMaxLength)
    : m_strValue(szDefault), m_strDefault(szDefault), m_nMaxLength(nMaxLength) {}

CStringField::CStringField(int nLine, const char *szDefault, int nMaxLength, unsigned nVersion)
    : m_strValue(szDefault), m_strDefault(szDefault), m_nMaxLength(nMaxLength) {
    m_nLine = nLine;
    m_nVersion = nVersion;
}

CStringField::CStringField(int nLine, const char *szDefault, int nMaxLength, unsigned nVersion,
                           ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags)
    : m_strValue(szDefault), m_strDefault(szDefault), m_nMaxLength(nMaxLength) {
    m_nLine = nLine;
    m_nVersion = nVersion;
    m_eAttr = attr;
    m_nNetfileFlags = NetfileFlags(nNetfileFlags);
}

CStringField::CStringField(int nMaxLength, FieldVersions versions) : m_nMaxLength(nMaxLength) {
    m_nVersion = versions.first;
    m_nLastVersion = versions.last;
}

bool CStringField::IsEmptyIfRemoveBlank() const {
    return RemoveBlanks().IsEmpty();
}

CString CStringField::RemoveBlanks() const {
    std::string out;
    for (char c : m_strValue.str())
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            out += c;
    return CString(std::move(out));
}

CString CStringField::GetTrimedString() const {
    CString s = m_strValue;
    s.Trim();
    return s;
}

void CStringField::Store(CArchive &ar) const {
    ar << m_strValue;
}
void CStringField::Load(CArchive &ar) {
    ar >> m_strValue;
}

CString CStringField::CheckValue(FieldValueSource) const {
    return CheckText(m_strValue.str(), m_nMaxLength);
}

void CStringField::RepairEncoding() {
    const std::string &text = m_strValue.str();
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return; // ASCII is valid UTF-8
    if (Utf8Length(text.data(), text.size()) < 0)
        m_strValue = CString(Utf8Repaired(text));
}

void CStringField::ChangeToNewYear() {
    // Names, numbers and other identification texts carry; only a one-year text is cleared.
    if (m_eAttr == FIELD_ATTR_YEAREVENT)
        m_strValue = m_strDefault;
}

void CStringField::CopyValue(const CField &other) {
    if (auto *o = dynamic_cast<const CStringField *>(&other))
        m_strValue = o->m_strValue;
}

bool CStringField::SameValue(const CField &other) const {
    auto *o = dynamic_cast<const CStringField *>(&other);
    return o && o->m_strValue == m_strValue;
}

// ---------------------------------------------------------------------------------------------
CDateField::CDateField(ENUMTYPE_FIELD_ATTR attr) : m_dtValue(ZeroDate()), m_dtDefault(ZeroDate()) {
    m_eAttr = attr;
}

CDateField::CDateField(int nLine, ENUMTYPE_FIELD_ATTR attr) : m_dtValue(ZeroDate()), m_dtDefault(ZeroDate()) {
    m_nLine = nLine;
    m_eAttr = attr;
}

CDateField::CDateField(const COleDateTime &dtDefault, bool bCalculated, ENUMTYPE_FIELD_ATTR attr,
                       int nNetfileFlags, unsigned nVersion)
    : m_dtValue(dtDefault), m_dtDefault(dtDefault) {
    m_bCalculated = bCalculated;
    m_eAttr = attr;
    m_nNetfileFlags = NetfileFlags(nNetfileFlags);
    m_nVersion = nVersion;
}

CDateField::CDateField(FieldVersions versions) : m_dtValue(ZeroDate()), m_dtDefault(ZeroDate()) {
    m_nVersion = versions.first;
    m_nLastVersion = versions.last;
}

void CDateField::SetNotEntered() {
    m_dtValue = ZeroDate();
    m_dtValue.SetStatus(COleDateTime::invalid);
    m_dtDefault = m_dtValue;
}

void CDateField::Store(CArchive &ar) const {
    ar << m_dtValue;
}
void CDateField::Load(CArchive &ar) {
    ar >> m_dtValue;
}

void CDateField::ChangeToNewYear() {
    switch (m_eAttr) {
    case FIELD_ATTR_YEAREVENT:
        m_dtValue = m_dtDefault;
        break;
    case FIELD_ATTR_FISCALPERIOD: {
        // The same day one year on (29 February becomes 28 February). The zero date and a date
        // never entered stay as they are.
        int y = m_dtValue.GetYear();
        if (y < 0 || IsZero())
            break;
        int m = m_dtValue.GetMonth();
        int d = m_dtValue.GetDay();
        COleDateTime next(y + 1, m, d);
        if (next.GetStatus() != COleDateTime::valid && m == 2 && d == 29)
            next = COleDateTime(y + 1, 2, 28);
        if (next.GetStatus() == COleDateTime::valid)
            m_dtValue = next;
        break;
    }
    default:
        break; // birth dates and other stable dates carry
    }
}

void CDateField::CopyValue(const CField &other) {
    if (auto *o = dynamic_cast<const CDateField *>(&other))
        m_dtValue = o->m_dtValue;
}

bool CDateField::SameValue(const CField &other) const {
    auto *o = dynamic_cast<const CDateField *>(&other);
    return o && o->m_dtValue == m_dtValue;
}

CString CDateField::CheckValue(FieldValueSource) const {
    // The day numbers of 1 January 100 and 31 December 9999.
    constexpr double kFirstDay = -657434.0, kLastDay = 2958465.0;
    const int status = m_dtValue.GetStatus();
    if (status != COleDateTime::valid && status != COleDateTime::invalid && status != COleDateTime::null)
        return CString("the date has an unknown status");
    if (!std::isfinite(m_dtValue.m_dt) ||
        (status == COleDateTime::valid && (m_dtValue.m_dt < kFirstDay || m_dtValue.m_dt >= kLastDay + 1)))
        return CString("the date is outside the calendar");
    return CString();
}

CString CDateField::ToText() const {
    return m_dtValue.Format("%Y-%m-%d");
}

// ---------------------------------------------------------------------------------------------
double GetOneIfZero(double d) {
    return (d > -amounts::ZERO_TOLERANCE && d < amounts::ZERO_TOLERANCE) ? 1.0 : d;
}

void removeContinuousSpace(CString &s) {
    std::string out;
    out.reserve(s.str().size());
    for (char c : s.str()) {
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    s = CString(std::move(out));
}

int GetDaysFromYearStart(int month, int day) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return 0;
    int n = day;
    for (int m = 1; m < month; ++m)
        n += kDays[m - 1];
    return n;
}
