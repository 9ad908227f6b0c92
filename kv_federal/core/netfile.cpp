// The one record writer behind every form's electronic-filing lines. A record is written to the
// text stream and to the XML stream when each is open, then recorded in the map of filed lines
// (an earlier entry for the same code stays) and counted; the map and the counter are updated
// whether or not any stream is open.
#include "kv_federal/core/netfile.h"
#include "kv_control/amounts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Amounts whose absolute value is at or below this count as zero for filing.
constexpr double kFilingThreshold = amounts::FILING_THRESHOLD;
// Truncated whole-dollar lines are filed only above one dollar less this margin.
constexpr double kTruncatedThreshold = 0.99999999;
// The nudge that keeps a stored double such as 0.29 (0.28999...) from losing a cent.
constexpr double kNudge = 0.000001;
// Room for the text of a map entry, its terminating zero excluded.
constexpr int kMapTextMax = static_cast<int>(sizeof(STRUCT_NETFILE_TIA_FIELD_TYPE::szValue)) - 1;

const char *OrEmpty(const char *p) {
    return p ? p : "";
}

} // namespace

std::string FixedWidthText(const std::string &text, int width) {
    std::string s = Utf8Prefix(text, static_cast<size_t>(width));
    long chars = Utf8Length(s.data(), s.size());
    if (chars < 0)
        chars = static_cast<long>(s.size());
    if (chars < width)
        s.insert(0, static_cast<size_t>(width - chars), ' ');
    return s;
}

namespace {

// The longest start of text of at most maxBytes bytes that ends on a character boundary.
size_t BytesAtBoundary(const std::string &text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text.size();
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

STRUCT_NETFILE_TIA_FIELD_TYPE StringEntry(const std::string &text, int maxChars) {
    STRUCT_NETFILE_TIA_FIELD_TYPE e;
    e.nType = TIA_FIELD_STRING;
    std::memset(e.szValue, 0, sizeof(e.szValue));
    if (maxChars > kMapTextMax)
        maxChars = kMapTextMax;
    const size_t n = BytesAtBoundary(text, static_cast<size_t>(maxChars));
    std::memcpy(e.szValue, text.data(), n);
    return e;
}

STRUCT_NETFILE_TIA_FIELD_TYPE DoubleEntry(int type, double v) {
    STRUCT_NETFILE_TIA_FIELD_TYPE e;
    e.nType = type;
    e.dValue = v;
    return e;
}

STRUCT_NETFILE_TIA_FIELD_TYPE IntegerEntry(int32_t n) {
    STRUCT_NETFILE_TIA_FIELD_TYPE e;
    e.nType = TIA_FIELD_INTEGER;
    e.nValue = n;
    return e;
}

// Whole dollars as filed: rounded half away from zero, a nonzero amount never files as 0.
int32_t FiledDollars(double v) {
    int32_t r = RoundHalfAwayFromZero(v);
    if (r == 0)
        r = (v >= 0) ? 1 : -1;
    return r;
}

int32_t FiledCents(double v) {
    return TruncateToInt32(NudgeAwayFromZero(v) * 100.0);
}

bool AboveThreshold(double v) {
    return std::fabs(v) > kFilingThreshold;
}

// The XML return line of one record to an open stream, code and value as they are to appear.
void WriteXmlReturnLine(FILE *xml, const char *code, const char *value) {
    std::fprintf(xml,
                 "<comm:ReturnLine>\n<comm:FieldCode>%s</comm:FieldCode>\n"
                 "<comm:FieldValue>%s</comm:FieldValue>\n</comm:ReturnLine>\n",
                 code, value);
}

} // namespace

double NudgeAwayFromZero(double x) {
    if (x < 0 && -x >= kFilingThreshold)
        return x - kNudge;
    return x + kNudge;
}

int32_t RoundHalfAwayFromZero(double x) {
    if (x < 0 && -x >= kFilingThreshold)
        return TruncateToInt32(x - 0.5);
    return TruncateToInt32(x + 0.5);
}

int32_t TruncateToInt32(double x) {
    if (std::isnan(x))
        return 0;
    // Compare in double: both limits are exactly representable.
    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    if (x >= kMax)
        return std::numeric_limits<int32_t>::max();
    if (x <= kMin)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x); // truncates toward zero, in range
}

CString TextRecordSafe(const char *text) {
    std::string out;
    for (const char *p = OrEmpty(text); *p; ++p)
        if (*p != '*' && *p != '!')
            out += *p;
    return CString(std::move(out));
}

// ---------------------------------------------------------------------------------------------

void CNetfileWriter::Insert(int32_t code, const STRUCT_NETFILE_TIA_FIELD_TYPE &entry) {
    m_param.pFieldMap->emplace(code, entry); // keeps an entry filed earlier under the same code
}

void CNetfileWriter::Count() {
    ++*m_param.pnRecordCount;
}

bool CNetfileWriter::Refused(int32_t code, double v) {
    if (std::isfinite(v))
        return false;
    if (m_param.pProblems)
        m_param.pProblems->push_back({code, NetfileProblem::NotFinite});
    return true;
}

int32_t CNetfileWriter::Fitted(int32_t code, double filed) {
    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    // Truncation toward zero keeps anything above kMin - 1 and below kMax + 1.
    if ((filed >= kMax + 1.0 || filed <= kMin - 1.0) && m_param.pProblems)
        m_param.pProblems->push_back({code, NetfileProblem::TooLarge});
    return TruncateToInt32(filed);
}

// Writes "TIA*code*value!" (separator "*"; "**" for a count or integer) and the matching XML return
// line, each formatted into one buffer and written at once.
void CNetfileWriter::WriteAmountRecord(int32_t code, int32_t value, const char *separator) {
    char codeText[16], valueText[16];
    const size_t codeLen =
        static_cast<size_t>(std::to_chars(codeText, codeText + sizeof codeText, code).ptr - codeText);
    const size_t valueLen =
        static_cast<size_t>(std::to_chars(valueText, valueText + sizeof valueText, value).ptr - valueText);
    if (m_param.pEDIFile) {
        char record[64];
        size_t n = 0;
        auto put = [&](const char *p, size_t len) {
            std::memcpy(record + n, p, len);
            n += len;
        };
        put("TIA*", 4);
        put(codeText, codeLen);
        put(separator, std::strlen(separator));
        put(valueText, valueLen);
        put("!", 1);
        std::fwrite(record, 1, n, m_param.pEDIFile);
    }
    if (m_param.pXMLFile) {
        static constexpr char kOpen[] = "<comm:ReturnLine>\n<comm:FieldCode>";
        static constexpr char kMiddle[] = "</comm:FieldCode>\n<comm:FieldValue>";
        static constexpr char kClose[] = "</comm:FieldValue>\n</comm:ReturnLine>\n";
        char line[160];
        size_t n = 0;
        auto put = [&](const char *p, size_t len) {
            std::memcpy(line + n, p, len);
            n += len;
        };
        put(kOpen, sizeof kOpen - 1);
        put(codeText, codeLen);
        put(kMiddle, sizeof kMiddle - 1);
        put(valueText, valueLen);
        put(kClose, sizeof kClose - 1);
        std::fwrite(line, 1, n, m_param.pXMLFile);
    }
}

// Writes "TIA*code**value!" and the matching XML return line, the value escaped there.
void CNetfileWriter::WriteTextRecord(int32_t code, const std::string &value) {
    if (m_param.pEDIFile)
        std::fprintf(m_param.pEDIFile, "TIA*%d**%s!", code, value.c_str());
    if (m_param.pXMLFile)
        WriteXmlReturnLine(m_param.pXMLFile, std::to_string(code).c_str(),
                           XmlEscape(value.c_str()).GetString());
}

// Files the line through `always` when the amount is above the filing threshold.
bool CNetfileWriter::AboveThresholdThen(void (CNetfileWriter::*always)(int32_t, double), int32_t code,
                                        double v) {
    if (!AboveThreshold(v))
        return false;
    (this->*always)(code, v);
    return true;
}

bool CNetfileWriter::Dollars(int32_t code, double v) {
    if (Refused(code, v))
        return false;
    return AboveThresholdThen(&CNetfileWriter::DollarsAlways, code, v);
}

void CNetfileWriter::DollarsAlways(int32_t code, double v) {
    if (Refused(code, v))
        return;
    Fitted(code, v < 0 && -v >= kFilingThreshold ? v - 0.5 : v + 0.5);
    const int32_t r = FiledDollars(v);
    WriteAmountRecord(code, r, "*");
    Insert(code, DoubleEntry(TIA_FIELD_DOLLARS, static_cast<double>(r)));
    Count();
}

bool CNetfileWriter::Cents(int32_t code, double v) {
    if (Refused(code, v))
        return false;
    return AboveThresholdThen(&CNetfileWriter::CentsAlways, code, v);
}

void CNetfileWriter::CentsAlways(int32_t code, double v) {
    if (Refused(code, v))
        return;
    Fitted(code, NudgeAwayFromZero(v) * 100.0);
    WriteAmountRecord(code, FiledCents(v), "*");
    Insert(code, DoubleEntry(TIA_FIELD_CENTS, v));
    Count();
}

bool CNetfileWriter::TruncatedDollars(int32_t code, double v) {
    if (Refused(code, v))
        return true; // reported, not filed; not "absent" either
    if (!(std::fabs(v) > kTruncatedThreshold))
        return false;
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v)), "*");
    Insert(code, DoubleEntry(TIA_FIELD_DOLLARS, v));
    Count();
    return true;
}

void CNetfileWriter::TruncatedDollarsOrPresent(int32_t code, double v) {
    if (!TruncatedDollars(code, v))
        Present(code);
}

void CNetfileWriter::Present(int32_t code) {
    WriteAmountRecord(code, 1, "*");
    Insert(code, DoubleEntry(TIA_FIELD_DOLLARS, 1.0));
    Count();
}

bool CNetfileWriter::Count(int32_t code, double v) {
    if (Refused(code, v))
        return false;
    return AboveThresholdThen(&CNetfileWriter::CountAlways, code, v);
}

void CNetfileWriter::CountAlways(int32_t code, double v) {
    if (Refused(code, v))
        return;
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v)), "**");
    Insert(code, IntegerEntry(TruncateToInt32(v)));
    Count();
}

void CNetfileWriter::Integer(int32_t code, int32_t n) {
    WriteAmountRecord(code, n, "**");
    Insert(code, IntegerEntry(n));
    Count();
}

// The filed text has the record delimiters removed, so the same characters reach both streams
// and the map; the XML stream receives it escaped.
void CNetfileWriter::Text(int32_t code, const char *text, int width) {
    if (width < 1)
        width = 1;
    if (width > kMapTextMax)
        width = kMapTextMax;
    const std::string safe = TextRecordSafe(text).str();
    WriteTextRecord(code, FixedWidthText(safe, width));
    Insert(code, StringEntry(Utf8Prefix(safe, static_cast<size_t>(width)), kMapTextMax));
    Count();
}

void CNetfileWriter::FreeText(int32_t code, const char *text) {
    const std::string safe = TextRecordSafe(text).str();
    WriteTextRecord(code, safe);
    Insert(code, StringEntry(safe, kMapTextMax));
    Count();
}

void CNetfileWriter::CodeAsText(const char *code, int32_t n) {
    const std::string safe = TextRecordSafe(code).str();
    if (m_param.pEDIFile)
        std::fprintf(m_param.pEDIFile, "TIA*%s*%d!", safe.c_str(), n);
    if (m_param.pXMLFile)
        WriteXmlReturnLine(m_param.pXMLFile, XmlEscape(safe.c_str()).GetString(), std::to_string(n).c_str());
    Count(); // a text code has no place in the map keyed by numbers
}

void CNetfileWriter::Raw(const char *textRecord, const char *xmlFragment, bool bCount) {
    if (textRecord && m_param.pEDIFile)
        std::fputs(textRecord, m_param.pEDIFile);
    if (xmlFragment && m_param.pXMLFile)
        std::fputs(xmlFragment, m_param.pXMLFile);
    if (bCount)
        Count();
}

// ---------------------------------------------------------------------------------------------

LONG ValidateFiledAmounts(CTaxData_Form &form, CStringList &messages, unsigned char byMode) {
    int32_t records = 0;
    NetfileFieldMap lines;
    std::vector<NetfileProblem> problems;
    NetfileGenObjParamStru param;
    param.pnRecordCount = &records;
    param.pFieldMap = &lines;
    param.pProblems = &problems;
    form.WriteNetfile(byMode, param);
    LONG n = 0;
    for (const NetfileProblem &p : problems) {
        CString s;
        if (p.kind == NetfileProblem::NotFinite)
            s.Format("Line %d: the amount is not a finite number and cannot be filed.", p.code);
        else
            s.Format("Line %d: the amount is too large to be filed (at most 2,147,483,647 dollars, or "
                     "21,474,836.47 on a line filed in cents).",
                     p.code);
        messages.push_back(s);
        ++n;
    }
    return n;
}
