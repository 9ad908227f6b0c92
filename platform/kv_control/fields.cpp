// Field classes: versioned storage, the base year change, value copies and text forms.
#include "kv_control/fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void CField::Serialize(unsigned version, CArchive &ar) {
    if (!ExistsInVersion(version))
        return;
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

// ---------------------------------------------------------------------------------------------
CFloatField::CFloatField(bool bNonNegative, double dDefault, int nLine, bool bCalculated,
                         ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags, unsigned nVersion)
    : m_dValue(dDefault), m_dDefault(dDefault) {
    m_bNonNegative = bNonNegative;
    m_nLine = nLine;
    m_bCalculated = bCalculated;
    m_eAttr = attr;
    m_nNetfileFlags = nNetfileFlags;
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
    m_nNetfileFlags = nNetfileFlags;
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
    m_nNetfileFlags = nNetfileFlags;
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
    m_nNetfileFlags = nNetfileFlags;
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

int GetDaysInYear(int year) {
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 366 : 365;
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
