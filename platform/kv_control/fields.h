// Field classes: one object per line of a form. A field knows its key, default, printed line,
// sign rule, whether it is calculated, its filing flags and the file-format versions that hold it.
#pragma once

#include "afx/afx.h"
#include "kv_control/amounts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

enum ENUMTYPE_FIELD_ATTR : uint8_t {
    FIELD_ATTR_NORMAL = 0,       // an amount or answer of this year
    FIELD_ATTR_STABLE = 1,       // percentages, classes and facts that carry from year to year
    FIELD_ATTR_YEARCOUNT = 2,    // a count of years: one more at the year change
    FIELD_ATTR_FISCALPERIOD = 3, // a fiscal-period date: moves by one year at the year change
    FIELD_ATTR_YEAREVENT = 4,    // a one-time event date of this year: cleared at the year change
};

// File-format versions run from 0x10000; a field without a version is in every version.
constexpr unsigned FIELD_VERSION_ANY = 0;
constexpr unsigned FIELD_VERSION_LAST = 0xFFFFFFFFu;

// Tag for the two-version constructors, so that a plain (int, int) call can never reach them.
struct FieldVersions {
    unsigned first;
    unsigned last;
};

// The largest size of an amount typed on a page: far above any real return.
constexpr double kMaxFieldAmount = 999999999999.99;
// The largest size of an amount a return holds (a return file, a description): sums of every
// amount typed stay far below it, and sums and products of such amounts and rates stay finite.
constexpr double kMaxStoredAmount = 1e18;

// Where a value comes from, for CField::CheckValue:
//   Entered  typed on a page or in an import;
//   Stored   given in a return file or a description for a line that the calculations take as
//            given;
//   Held     held by a return, given or written by the calculations (see CheckValue).
enum class FieldValueSource { Entered, Stored, Held };

enum ENUMTYPE_FIELD_KIND {
    FIELDKIND_FLOAT,
    FIELDKIND_PERCENT,
    FIELDKIND_INT,
    FIELDKIND_BOOL,
    FIELDKIND_STRING,
    FIELDKIND_DATE
};

// A field's key. The forms register their fields under their own string constants, so a key
// given as a constant (SetConstant) only points at it: building a form of several hundred fields
// allocates nothing for their keys, and copying a field copies a pointer. Any other text (an
// assignment) is held in a copy of its own.
class FieldKey {
public:
    FieldKey() = default;
    // A constant is shared; an owned text is copied (this key starts as a constant, so Assign
    // frees nothing).
    FieldKey(const FieldKey &o) : m_p(o.m_p), m_n(o.m_n & ~kOwned) {
        if (o.owned())
            Assign(o.m_p, o.size());
    }
    ~FieldKey() { Release(); }
    FieldKey &operator=(const FieldKey &o) {
        if (this != &o) {
            if (o.owned())
                Assign(o.m_p, o.size());
            else
                SetConstant(o.m_p, o.size());
        }
        return *this;
    }
    FieldKey &operator=(const char *psz) {
        const char *p = psz ? psz : "";
        Assign(p, std::strlen(p));
        return *this;
    }
    FieldKey &operator=(const CString &s) {
        Assign(s.GetString(), static_cast<size_t>(s.GetLength()));
        return *this;
    }
    FieldKey &operator=(const std::string &s) {
        Assign(s.c_str(), s.size());
        return *this;
    }

    // Points at text that lives at least as long as the field: a string constant.
    void SetConstant(const char *psz) {
        const char *p = psz ? psz : "";
        SetConstant(p, std::strlen(p));
    }
    // The same, for a constant whose length is known: `n` characters before its terminator.
    void SetConstant(const char *p, size_t n) {
        Release();
        m_p = p;
        m_n = static_cast<uint32_t>(std::min<size_t>(n, kMaxSize));
    }

    const char *GetString() const { return m_p; }
    operator const char *() const { return m_p; }
    std::string str() const { return std::string(m_p, size()); }
    std::string_view view() const { return std::string_view(m_p, size()); }
    operator CString() const { return CString(m_p, GetLength()); }
    int GetLength() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return size() == 0; }

    friend bool operator==(const FieldKey &a, const FieldKey &b) { return a.view() == b.view(); }
    friend bool operator==(const FieldKey &a, const char *b) {
        return a.view() == std::string_view(b ? b : "");
    }
    friend bool operator==(const FieldKey &a, const CString &b) {
        return a.view() == std::string_view(b.str());
    }
    friend bool operator==(const FieldKey &a, const std::string &b) { return a.view() == b; }

private:
    // The length takes the low 31 bits of m_n; the top bit says m_p is the key's own copy (else a
    // constant), so that a field's flags can follow the key in the same 16 bytes.
    static constexpr uint32_t kOwned = 0x80000000u;
    static constexpr size_t kMaxSize = kOwned - 1;
    size_t size() const { return m_n & ~kOwned; }
    bool owned() const { return (m_n & kOwned) != 0; }
    void Release() {
        if (owned())
            delete[] m_p;
        m_n &= ~kOwned;
    }
    // A key is a short name: one longer than 2 GB is cut there.
    void Assign(const char *p, size_t n) {
        n = std::min<size_t>(n, kMaxSize);
        char *own = new char[n + 1];
        std::memcpy(own, p, n);
        own[n] = '\0';
        Release();
        m_p = own;
        m_n = static_cast<uint32_t>(n) | kOwned;
    }

    const char *m_p = "";
    uint32_t m_n = 0;
};

// Throws std::out_of_range naming a version no field can hold.
[[noreturn, gnu::cold]] void RefuseFieldVersion(unsigned version);

// A file-format version held in 16 bits: FIELD_VERSION_ANY, FIELD_VERSION_LAST or a version from
// 0x10000 to 0x1FFFD (the versions of return files run from 0x10000). It reads and is set as the full
// version; a field declared with any other version is refused when it is built.
class FieldVersion {
public:
    constexpr FieldVersion(unsigned v) : m_code(Encode(v)) {}
    constexpr operator unsigned() const {
        return m_code == 0 ? FIELD_VERSION_ANY : m_code == 0xFFFFu ? FIELD_VERSION_LAST : 0xFFFFu + m_code;
    }

private:
    static constexpr uint16_t Encode(unsigned v) {
        if (v == FIELD_VERSION_ANY)
            return 0;
        if (v == FIELD_VERSION_LAST)
            return 0xFFFFu;
        if (v < 0x10000u || v > 0x1FFFDu) [[unlikely]]
            RefuseFieldVersion(v);
        return static_cast<uint16_t>(v - 0xFFFFu);
    }
    uint16_t m_code;
};

// A form holds one object per line, so a return is mostly fields: a field's identity is packed into
// the 24 bytes after its virtual table pointer (the key's 12, then the attribute, flags, line and
// versions, the first ones in the key's padding), and an amount takes 48 bytes in all.
class CField {
public:
    virtual ~CField() = default;

    [[no_unique_address]] FieldKey m_strName; // the key, set when the form registers the field
    ENUMTYPE_FIELD_ATTR m_eAttr = FIELD_ATTR_NORMAL;
    bool m_bNonNegative = false;
    bool m_bCalculated = false;
    uint8_t m_nNetfileFlags = 0;
    int m_nLine = 0;                                  // printed line or box number (0: none)
    FieldVersion m_nVersion = FIELD_VERSION_ANY;      // first version that holds the field
    FieldVersion m_nLastVersion = FIELD_VERSION_LAST; // last version that holds it (two-version fields)

    bool ExistsInVersion(unsigned version) const {
        return version >= m_nVersion && version <= m_nLastVersion;
    }
    // Stores or loads the value when the version holds the field; otherwise does nothing, so a
    // loaded field that the file lacks keeps its value. Stored forms (see CArchive): float and
    // percent a double; int and bool an int32; text a uint32 byte count then the bytes; date a
    // double day number then an int32 status. A short or corrupt record throws
    // CArchiveException and leaves the value as it was.
    void Serialize(unsigned version, CArchive &ar);
    virtual void Store(CArchive &ar) const = 0;
    virtual void Load(CArchive &ar) = 0;

    virtual ENUMTYPE_FIELD_KIND GetKind() const = 0;
    virtual void ResetToDefault() = 0;
    // The base year change, by attribute and kind:
    //   FIELD_ATTR_NORMAL      amounts (float, percent) go back to their default; choices and
    //                          check boxes (int, bool), texts and dates carry
    //   FIELD_ATTR_STABLE      carries
    //   FIELD_ATTR_YEARCOUNT   int and float add one; other kinds carry
    //   FIELD_ATTR_FISCALPERIOD a date moves to the same day one year on (29 February to
    //                          28 February; the zero date and a date not entered stay); other
    //                          kinds carry
    //   FIELD_ATTR_YEAREVENT   goes back to its default, whatever the kind
    virtual void ChangeToNewYear() = 0;
    // Copies the value (not the key, line or version) from a field of the same class.
    virtual void CopyValue(const CField &other) = 0;
    virtual bool SameValue(const CField &other) const = 0;
    // The value as text, for dumps and messages.
    virtual CString ToText() const = 0;
    // The rules every value of the field keeps, by kind: an amount is a finite number no larger
    // in size than kMaxFieldAmount, and not negative when the field says so; a percentage lies
    // from 0 to 100; a check box holds 0 or 1; a text is valid UTF-8 of at most m_nMaxLength
    // characters (code points) with no control character and no character XML cannot hold; a
    // date has a status the archive knows and, when valid, a day number inside the calendar.
    // A stored value (a return file's, a description's) may also be a result of the calculations,
    // which add entered amounts up: it is finite and no larger in size than kMaxStoredAmount, and
    // the sign and percentage rules hold for the fields the calculations do not fill
    // (m_bCalculated). A held value keeps only what any value of a calculated return keeps: a
    // finite amount or percentage no larger in size than kMaxStoredAmount, of either sign (a
    // section total may be a loss on a line whose typed amounts are never negative), and the
    // rules of texts, check boxes and dates; which values the calculations write is for the
    // host to tell.
    // Returns "" when the value keeps them all, else the broken rule in words, to follow the
    // field's name ("the amount may not be negative, got -5000.00"). The host's reader, the
    // pages, the return-file loader and saver all ask this one question.
    virtual CString CheckValue(FieldValueSource from = FieldValueSource::Entered) const = 0;

protected:
    CField() = default;
    // A copy is the same line of another form object: it copies everything, identity and value.
    CField(const CField &) = default;
    // A field's identity (key, line, attribute, filing flags, versions, sign rule, calculated
    // flag) is fixed when it is built and registered; assigning one field to another copies the
    // value only (each field class assigns its own value), so `fld_1 = fld_245` leaves fld_1
    // registered under its own key and line.
    CField &operator=(const CField &) { return *this; }
};

class CFloatField : public CField {
public:
    CFloatField() : CFloatField(0.0, 0) {}
    // (non-negative, default, line, calculated, attribute, filing flags, version)
    CFloatField(bool bNonNegative, double dDefault, int nLine, bool bCalculated, ENUMTYPE_FIELD_ATTR attr,
                int nNetfileFlags, unsigned nVersion);
    // (default, line, calculated, version, attribute)
    CFloatField(double dDefault, int nLine, bool bCalculated, unsigned nVersion,
                ENUMTYPE_FIELD_ATTR attr = FIELD_ATTR_NORMAL);
    // (default, line)
    CFloatField(double dDefault, int nLine);
    // Exists only in files of versions first to last, both included.
    explicit CFloatField(FieldVersions versions);

    CFloatField(const CFloatField &) = default;
    // Copies the value only (see CField).
    CFloatField &operator=(const CFloatField &o) {
        m_dValue = o.m_dValue;
        return *this;
    }

    double m_dValue = 0.0;
    double m_dDefault = 0.0;

    CFloatField &operator=(double d) {
        m_dValue = d;
        return *this;
    }
    operator double() const { return m_dValue; }
    double GetValue() const { return m_dValue; }
    bool IsZero() const { return m_dValue > -amounts::ZERO_TOLERANCE && m_dValue < amounts::ZERO_TOLERANCE; }
    double operator*(double d) const { return m_dValue * d; }
    double operator-(double d) const { return m_dValue - d; }
    double operator+(double d) const { return m_dValue + d; }
    CFloatField &operator+=(double d) {
        m_dValue += d;
        return *this;
    }
    CFloatField &operator-=(double d) {
        m_dValue -= d;
        return *this;
    }

    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;
    ENUMTYPE_FIELD_KIND GetKind() const override { return FIELDKIND_FLOAT; }
    CString CheckValue(FieldValueSource from = FieldValueSource::Entered) const override;
    void ResetToDefault() override { m_dValue = m_dDefault; }
    void ChangeToNewYear() override;
    void CopyValue(const CField &other) override;
    bool SameValue(const CField &other) const override;
    CString ToText() const override;
};
#if defined(__GNUC__) && defined(__LP64__)
static_assert(sizeof(CField) == 32 && sizeof(CFloatField) == 48, "a field's identity packs into 24 bytes");
#endif

// A percentage (0 to 100) stored like an amount.
class CPercentField : public CFloatField {
public:
    CPercentField() : CFloatField(0.0, 0) {}
    CPercentField(bool bNonNegative, double dDefault, int nLine, bool bCalculated, ENUMTYPE_FIELD_ATTR attr,
                  int nNetfileFlags, unsigned nVersion)
        : CFloatField(bNonNegative, dDefault, nLine, bCalculated, attr, nNetfileFlags, nVersion) {}
    CPercentField(double dDefault, int nLine, bool bCalculated, unsigned nVersion,
                  ENUMTYPE_FIELD_ATTR attr = FIELD_ATTR_NORMAL)
        : CFloatField(dDefault, nLine, bCalculated, nVersion, attr) {}
    CPercentField(double dDefault, int nLine) : CFloatField(dDefault, nLine) {}
    explicit CPercentField(FieldVersions versions) : CFloatField(versions) {}
    CPercentField &operator=(double d) {
        m_dValue = d;
        return *this;
    }
    ENUMTYPE_FIELD_KIND GetKind() const override { return FIELDKIND_PERCENT; }
    CString CheckValue(FieldValueSource from = FieldValueSource::Entered) const override;
};

// A field kept only so that files of versions first to last still load.
class CFloatFieldNotused : public CFloatField {
public:
    CFloatFieldNotused(unsigned first, unsigned last) : CFloatField(FieldVersions{first, last}) {}
    explicit CFloatFieldNotused(FieldVersions v) : CFloatField(v) {}
    using CFloatField::operator=;
};

class CIntField : public CField {
public:
    CIntField() : CIntField(0, FIELD_ATTR_NORMAL) {}
    // (default, attribute)
    CIntField(int nDefault, ENUMTYPE_FIELD_ATTR attr);
    // (line, default, attribute[, filing flags, version])
    CIntField(int nLine, int nDefault, ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags = 0,
              unsigned nVersion = FIELD_VERSION_ANY);
    explicit CIntField(FieldVersions versions);
    CIntField(const CIntField &) = default;
    // Copies the value only (see CField).
    CIntField &operator=(const CIntField &o) {
        m_nValue = o.m_nValue;
        return *this;
    }

    int m_nValue = 0;
    int m_nDefault = 0;

    CIntField &operator=(int n) {
        m_nValue = n;
        return *this;
    }
    operator int() const { return m_nValue; }
    int GetValue() const { return m_nValue; }

    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;
    ENUMTYPE_FIELD_KIND GetKind() const override { return FIELDKIND_INT; }
    CString CheckValue(FieldValueSource) const override { return CString(); } // every 32-bit choice is held
    void ResetToDefault() override { m_nValue = m_nDefault; }
    void ChangeToNewYear() override;
    void CopyValue(const CField &other) override;
    bool SameValue(const CField &other) const override;
    CString ToText() const override;
};

class CIntFieldNotused : public CIntField {
public:
    CIntFieldNotused(unsigned first, unsigned last) : CIntField(FieldVersions{first, last}) {}
    using CIntField::operator=;
};

// A check box: holds 0 or 1 in m_nValue.
class CBoolField : public CIntField {
public:
    CBoolField() : CBoolField(0) {}
    // (default)
    explicit CBoolField(int nDefault);
    // (line, default)
    CBoolField(int nLine, int nDefault);
    // (line, default, attribute, filing flags, version)
    CBoolField(int nLine, int nDefault, ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags, unsigned nVersion);
    explicit CBoolField(FieldVersions versions);
    CBoolField(const CBoolField &) = default;
    CBoolField &operator=(const CBoolField &) = default;

    CBoolField &operator=(int n) {
        m_nValue = n;
        return *this;
    }
    bool IsChecked() const { return m_nValue != 0; }
    ENUMTYPE_FIELD_KIND GetKind() const override { return FIELDKIND_BOOL; }
    CString CheckValue(FieldValueSource from = FieldValueSource::Entered) const override;
};

class CBoolFieldNotused : public CBoolField {
public:
    CBoolFieldNotused(unsigned first, unsigned last) : CBoolField(FieldVersions{first, last}) {}
    using CBoolField::operator=;
};

class CStringField : public CField {
public:
    CStringField() : CStringField("", 255) {}
    // (default text, maximum length)
    CStringField(const char *szDefault, int nMaxLength);
    // (line, default text, maximum length, version)
    CStringField(int nLine, const char *szDefault, int nMaxLength, unsigned nVersion);
    // (line, default text, maximum length, version, attribute, filing flags)
    CStringField(int nLine, const char *szDefault, int nMaxLength, unsigned nVersion,
                 ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags);
    // Exists only in files of versions first to last.
    CStringField(int nMaxLength, FieldVersions versions);
    CStringField(const CStringField &) = default;
    // Copies the text only (see CField): the default and the maximum length stay this field's.
    CStringField &operator=(const CStringField &o) {
        m_strValue = o.m_strValue;
        return *this;
    }

    CString m_strValue;
    CString m_strDefault;
    int m_nMaxLength = 0;

    CStringField &operator=(const CString &s) {
        m_strValue = s;
        return *this;
    }
    CStringField &operator=(const char *s) {
        m_strValue = s;
        return *this;
    }
    operator const CString &() const { return m_strValue; }
    const CString &GetValue() const { return m_strValue; }
    bool IsEmpty() const { return m_strValue.IsEmpty(); }
    // True when the text is empty once every blank is removed.
    bool IsEmptyIfRemoveBlank() const;
    // The text without any blank.
    CString RemoveBlanks() const;
    // The text without leading and trailing blanks.
    CString GetTrimedString() const;
    // Takes a care-of marker ("C/O", any case, with the blanks after it) off the start of the
    // text, so that an address line never carries the marker that address texts add themselves.
    void removeCOInAddr();

    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;
    ENUMTYPE_FIELD_KIND GetKind() const override { return FIELDKIND_STRING; }
    CString CheckValue(FieldValueSource from = FieldValueSource::Entered) const override;
    // Makes a text that is not UTF-8 (texts of older files were stored as bytes) readable: each
    // byte that does not begin or continue a valid sequence becomes U+FFFD.
    void RepairEncoding();
    void ResetToDefault() override { m_strValue = m_strDefault; }
    void ChangeToNewYear() override;
    void CopyValue(const CField &other) override;
    bool SameValue(const CField &other) const override;
    CString ToText() const override { return m_strValue; }
};

class CStringFieldNotused : public CStringField {
public:
    CStringFieldNotused(int nMaxLength, unsigned first, unsigned last)
        : CStringField(nMaxLength, FieldVersions{first, last}) {}
    using CStringField::operator=;
};

// The zero date: day 0, 30 December 1899.
inline COleDateTime ZeroDate() {
    return COleDateTime(0.0);
}

// Tag for the date constructor whose field starts as a date never entered (see SetNotEntered).
struct DateNotEnteredTag {};
inline constexpr DateNotEnteredTag DATE_NOT_ENTERED{};

class CDateField : public CField {
public:
    CDateField() : CDateField(FIELD_ATTR_NORMAL) {}
    // (attribute): the zero date
    explicit CDateField(ENUMTYPE_FIELD_ATTR attr);
    // (line, attribute): the zero date
    CDateField(int nLine, ENUMTYPE_FIELD_ATTR attr);
    // (date, calculated, attribute, filing flags, version). Built from the zero date, the field
    // holds the zero date with a valid status; a form that needs never-entered dates to read as
    // not valid calls SetNotEntered.
    CDateField(const COleDateTime &dtDefault, bool bCalculated, ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags,
               unsigned nVersion);
    // (DATE_NOT_ENTERED, calculated, attribute, filing flags, version): as the form above built
    // from the zero date, then SetNotEntered, so a field table can declare such a date in one row.
    CDateField(DateNotEnteredTag, bool bCalculated, ENUMTYPE_FIELD_ATTR attr, int nNetfileFlags,
               unsigned nVersion)
        : CDateField(ZeroDate(), bCalculated, attr, nNetfileFlags, nVersion) {
        SetNotEntered();
    }
    explicit CDateField(FieldVersions versions);
    CDateField(const CDateField &) = default;
    // Copies the date only (see CField).
    CDateField &operator=(const CDateField &o) {
        m_dtValue = o.m_dtValue;
        return *this;
    }

    COleDateTime m_dtValue;
    COleDateTime m_dtDefault;

    CDateField &operator=(const COleDateTime &dt) {
        m_dtValue = dt;
        return *this;
    }
    operator const COleDateTime &() const { return m_dtValue; }
    const COleDateTime &GetValue() const { return m_dtValue; }
    bool IsValid() const { return m_dtValue.GetStatus() == COleDateTime::valid; }
    bool IsZero() const { return m_dtValue.m_dt == 0.0; }
    // Marks the value and the default as a date never entered: the zero date with status
    // COleDateTime::invalid, so IsValid is false and the parts read -1.
    void SetNotEntered();
    int GetYear() const { return m_dtValue.GetYear(); }
    int GetMonth() const { return m_dtValue.GetMonth(); }
    int GetDay() const { return m_dtValue.GetDay(); }

    void Store(CArchive &ar) const override;
    void Load(CArchive &ar) override;
    ENUMTYPE_FIELD_KIND GetKind() const override { return FIELDKIND_DATE; }
    CString CheckValue(FieldValueSource from = FieldValueSource::Entered) const override;
    void ResetToDefault() override { m_dtValue = m_dtDefault; }
    void ChangeToNewYear() override;
    void CopyValue(const CField &other) override;
    bool SameValue(const CField &other) const override;
    // "YYYY-MM-DD", or "" for a date that is not valid.
    CString ToText() const override;
};

class CDateFieldNotused : public CDateField {
public:
    CDateFieldNotused(unsigned first, unsigned last) : CDateField(FieldVersions{first, last}) {}
    using CDateField::operator=;
};

// UTF-8 texts. A sequence is valid when it is the shortest form of a code point up to U+10FFFF
// and not a surrogate.
// Number of code points of a valid UTF-8 text; -1 when the text is not valid UTF-8.
long Utf8Length(const char *text, size_t size);
// The text with each byte that does not begin or continue a valid sequence replaced by U+FFFD.
std::string Utf8Repaired(const std::string &text);
// The first `chars` code points of a text (a cut never splits a sequence); an invalid byte counts
// as one character.
std::string Utf8Prefix(const std::string &text, size_t chars);
// True for a code point XML 1.0 may hold in a document (tab, line feed and carriage return among
// the controls; never a surrogate, U+FFFE or U+FFFF).
bool IsXmlChar(unsigned long cp);
// True for a control character no text may hold: C0, DEL, C1, and the bidirectional embedding,
// override and isolate controls (U+202A to U+202E, U+2066 to U+2069), which hold no character of
// their own but reorder the text around them wherever it is shown.
bool IsTextControl(unsigned long cp);
// "" when a text is valid UTF-8 of at most maxChars code points (0: no limit) holding no control
// character (IsTextControl) and nothing XML 1.0 cannot hold; else the broken rule in words.
CString CheckText(const std::string &text, int maxChars);

// Helpers on amounts and texts shared by the forms.
// 1.0 when the amount is zero (within 0.009), else the amount.
double GetOneIfZero(double d);
// Removes repeated spaces in place: each run of spaces becomes one space.
void removeContinuousSpace(CString &s);
// Number of days in a year (365 or 366).
constexpr int GetDaysInYear(int year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 366 : 365;
}
// Ordinal of a day of the 2014 calendar (no year is given): 1 January is 1; 0 when the month or
// day is out of range.
int GetDaysFromYearStart(int month, int day);
