// The one record writer behind every form's electronic-filing lines. A record is written to the
// text stream and to the XML stream when each is open, then recorded in the map of filed lines
// (an earlier entry for the same code stays) and counted; the map and the counter are updated
// whether or not any stream is open. Records are formatted into the parameter block's buffer of
// each stream, which reaches the stream in one write (see NetfileStreamBuffer).
#include "kv_federal/core/netfile.h"
#include "kv_control/amounts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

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

// A map entry holding text: at most maxChars bytes, cut on a character boundary, zero-filled.
void SetString(STRUCT_NETFILE_TIA_FIELD_TYPE &e, const std::string &text, int maxChars) {
    e.nType = TIA_FIELD_STRING;
    std::memset(e.szValue, 0, sizeof(e.szValue));
    if (maxChars > kMapTextMax)
        maxChars = kMapTextMax;
    const size_t n = BytesAtBoundary(text, static_cast<size_t>(maxChars));
    std::memcpy(e.szValue, text.data(), n);
}

void SetDouble(STRUCT_NETFILE_TIA_FIELD_TYPE &e, int type, double v) {
    e.nType = type;
    e.dValue = v;
}

void SetInteger(STRUCT_NETFILE_TIA_FIELD_TYPE &e, int32_t n) {
    e.nType = TIA_FIELD_INTEGER;
    e.nValue = n;
}

bool AboveThreshold(double v) {
    return std::fabs(v) > kFilingThreshold;
}

constexpr char kXmlLineOpen[] = "<comm:ReturnLine>\n<comm:FieldCode>";
constexpr char kXmlLineMiddle[] = "</comm:FieldCode>\n<comm:FieldValue>";
constexpr char kXmlLineClose[] = "</comm:FieldValue>\n</comm:ReturnLine>\n";

// The longest 32-bit decimal, sign included.
constexpr size_t kDigits = 11;

// The number of decimal digits of u.
inline size_t DecimalLength(uint32_t u) {
    if (u < 10000)
        return u < 100 ? (u < 10 ? 1 : 2) : (u < 1000 ? 3 : 4);
    if (u < 10000000)
        return u < 100000 ? 5 : (u < 1000000 ? 6 : 7);
    return u < 100000000 ? 8 : (u < 1000000000 ? 9 : 10);
}

// Two digits for each number below 100.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                          "25262728293031323334353637383940414243444546474849"
                          "50515253545556575859606162636465666768697071727374"
                          "75767778798081828384858687888990919293949596979899";

// The two digits of v (below 100) at p.
inline void PutPair(char *p, uint32_t v) {
    std::memcpy(p, kPairs + 2 * v, 2);
}

// n in decimal at p, which has room for kDigits characters; returns the end. Line codes and most
// amounts filed in dollars have at most four digits and take the first path; longer numbers are
// written in place from the last digit, two at a time.
inline char *PutDecimal(char *p, int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    if (n < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    if (u < 10000) {
        if (u < 100) {
            if (u < 10) {
                *p = static_cast<char>('0' + u);
                return p + 1;
            }
            PutPair(p, u);
            return p + 2;
        }
        const uint32_t hi = u / 100;
        const uint32_t lo = u - hi * 100;
        if (hi < 10) {
            *p = static_cast<char>('0' + hi);
            PutPair(p + 1, lo);
            return p + 3;
        }
        PutPair(p, hi);
        PutPair(p + 2, lo);
        return p + 4;
    }
    char *const end = p + DecimalLength(u);
    char *q = end;
    while (u >= 100) {
        const uint32_t pair = u % 100;
        u /= 100;
        q -= 2;
        PutPair(q, pair);
    }
    if (u >= 10)
        PutPair(q - 2, u);
    else
        q[-1] = static_cast<char>('0' + u);
    return end;
}

// n in decimal into buf (room for any 32-bit value); returns the length.
size_t DecimalText(char (&buf)[16], int32_t n) {
    return static_cast<size_t>(PutDecimal(buf, n) - buf);
}

} // namespace

// ---------------------------------------------------------------------------------------------

namespace {
// A code as the high half of a key: its sign bit flipped, so that the keys' unsigned order is the
// codes' order.
inline uint64_t CodeKey(int32_t code) {
    return static_cast<uint64_t>(static_cast<uint32_t>(code) ^ 0x80000000u) << 32;
}
// The place of the entry a key stands for.
inline size_t KeyPlace(uint64_t key) {
    return static_cast<uint32_t>(key);
}
// The place of the first of the n ascending keys at keys that is not below want. The search
// halves the range without a branch on the keys, so that its path does not depend on them.
inline size_t FirstNotBelow(const uint64_t *keys, size_t n, uint64_t want) {
    if (n == 0)
        return 0;
    const uint64_t *base = keys;
    while (n > 1) {
        const size_t half = n / 2;
        base = base[half] < want ? base + half : base;
        n -= half;
    }
    return static_cast<size_t>(base - keys) + (*base < want ? 1 : 0);
}
} // namespace

NetfileFieldMap::NetfileFieldMap(const NetfileFieldMap &other)
    : m_lines(other.m_lines), m_others(other.m_others), m_negative(other.m_negative) {
    if (other.m_index) {
        MakeIndex();
        // The places of the codes held, from the entries (the index holds nothing else).
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const int32_t code = m_lines[i].first;
            if (IsDirect(code)) {
                m_index->present[static_cast<uint32_t>(code) >> 6] |= uint64_t{1} << (code & 63);
                m_index->place[code] = static_cast<uint32_t>(i);
            }
        }
    }
}

NetfileFieldMap &NetfileFieldMap::operator=(const NetfileFieldMap &other) {
    if (this != &other)
        *this = NetfileFieldMap(other);
    return *this;
}

NetfileFieldMap::NetfileFieldMap(NetfileFieldMap &&other) noexcept
    : m_lines(std::move(other.m_lines)), m_index(std::move(other.m_index)),
      m_others(std::move(other.m_others)), m_negative(std::exchange(other.m_negative, 0)) {
    other.m_lines.clear();
    other.m_others.clear();
}

NetfileFieldMap &NetfileFieldMap::operator=(NetfileFieldMap &&other) noexcept {
    if (this != &other) {
        m_lines = std::move(other.m_lines);
        m_index = std::move(other.m_index);
        m_others = std::move(other.m_others);
        m_negative = std::exchange(other.m_negative, 0);
        other.m_lines.clear();
        other.m_others.clear();
    }
    return *this;
}

void NetfileFieldMap::MakeIndex() {
    // The places are left as they are: each is written when its code's bit is set.
    m_index.reset(new Index);
    std::memset(m_index->present, 0, sizeof m_index->present);
    if (m_lines.capacity() < kInitialRoom)
        m_lines.reserve(kInitialRoom);
}

void NetfileFieldMap::clear() {
    m_lines.clear();
    m_others.clear();
    m_negative = 0;
    if (m_index)
        std::memset(m_index->present, 0, sizeof m_index->present);
}

size_t NetfileFieldMap::LowerBound(int32_t code) const {
    return FirstNotBelow(m_others.data(), m_others.size(), CodeKey(code));
}

int32_t NetfileFieldMap::DirectFrom(int32_t code) const {
    if (!m_index || code >= kDirectCodes)
        return kDirectCodes;
    size_t w = static_cast<uint32_t>(code) >> 6;
    uint64_t bits = m_index->present[w] & (~uint64_t{0} << (code & 63));
    while (bits == 0) {
        if (++w == kWords)
            return kDirectCodes;
        bits = m_index->present[w];
    }
    return static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits)));
}

int32_t NetfileFieldMap::DirectBelow(int32_t code) const {
    if (!m_index || code <= 0)
        return -1;
    // The bits of the codes below code, from the word of code - 1 down.
    const int32_t last = code - 1;
    size_t w = static_cast<uint32_t>(last) >> 6;
    uint64_t bits = m_index->present[w] & (~uint64_t{0} >> (63 - (last & 63)));
    while (bits == 0) {
        if (w == 0)
            return -1;
        bits = m_index->present[--w];
    }
    return static_cast<int32_t>(w * 64 + 63 - static_cast<size_t>(std::countl_zero(bits)));
}

size_t NetfileFieldMap::First() const {
    return m_negative > 0 ? 0 : static_cast<size_t>(DirectFrom(0));
}

size_t NetfileFieldMap::Next(size_t at) const {
    if (at + 1 < m_negative)
        return at + 1;
    if (at < m_negative + kDirectCodes) // the last key below 0, or a line code
        return m_negative + static_cast<size_t>(DirectFrom(static_cast<int32_t>(at + 1 - m_negative)));
    return at + 1;
}

size_t NetfileFieldMap::Previous(size_t at) const {
    if (at > m_negative + kDirectCodes)
        return at - 1;
    if (at >= m_negative) { // a line code, or the first key above the line codes (or the end)
        const int32_t code = DirectBelow(static_cast<int32_t>(at - m_negative));
        return code >= 0 ? m_negative + static_cast<size_t>(code) : m_negative - 1;
    }
    return at - 1; // the key before, below 0 (never before the first)
}

NetfileFieldMap::const_iterator NetfileFieldMap::find(int32_t code) const {
    if (IsDirect(code)) {
        if (m_index && (m_index->present[static_cast<uint32_t>(code) >> 6] >> (code & 63) & 1) != 0)
            return {this, m_lines.data(), m_negative + static_cast<size_t>(code)};
        return end();
    }
    const size_t at = LowerBound(code);
    if (at == m_others.size() || (m_others[at] >> 32) != (CodeKey(code) >> 32))
        return end();
    return {this, m_lines.data(), code < 0 ? at : at + kDirectCodes};
}

NetfileFieldMap::iterator NetfileFieldMap::find(int32_t code) {
    const const_iterator it = std::as_const(*this).find(code);
    return {this, m_lines.data(), it.m_at};
}

NetfileFieldMap::mapped_type &NetfileFieldMap::at(int32_t code) {
    return const_cast<mapped_type &>(std::as_const(*this).at(code));
}

const NetfileFieldMap::mapped_type &NetfileFieldMap::at(int32_t code) const {
    const const_iterator it = find(code);
    if (it == end())
        throw std::out_of_range("NetfileFieldMap::at: no line filed under this code");
    return it->second;
}

std::pair<NetfileFieldMap::value_type *, bool> NetfileFieldMap::Place(int32_t code) {
    const size_t n = m_lines.size();
    if (IsDirect(code)) {
        if (!m_index)
            MakeIndex();
        uint64_t &word = m_index->present[static_cast<uint32_t>(code) >> 6];
        const uint64_t bit = uint64_t{1} << (code & 63);
        if (word & bit)
            return {&m_lines[m_index->place[code]], false};
        word |= bit;
        m_index->place[code] = static_cast<uint32_t>(n);
    } else {
        const uint64_t want = CodeKey(code);
        const size_t place = FirstNotBelow(m_others.data(), m_others.size(), want);
        if (place != m_others.size() && (m_others[place] >> 32) == (want >> 32))
            return {&m_lines[KeyPlace(m_others[place])], false};
        m_others.insert(m_others.begin() + static_cast<std::ptrdiff_t>(place), want | n);
        if (code < 0)
            ++m_negative;
    }
    value_type &line = m_lines.emplace_back();
    line.first = code;
    return {&line, true};
}

NetfileFieldMap::mapped_type &NetfileFieldMap::operator[](int32_t code) {
    return Place(code).first->second;
}

std::pair<NetfileFieldMap::iterator, bool> NetfileFieldMap::emplace(int32_t code, const mapped_type &entry) {
    const std::pair<value_type *, bool> placed = Place(code);
    if (placed.second)
        placed.first->second = entry;
    return {find(code), placed.second};
}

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

CString TextRecordSafe(const char *text) {
    std::string out;
    for (const char *p = OrEmpty(text); *p; ++p)
        if (*p != '*' && *p != '!')
            out += *p;
    return CString(std::move(out));
}

// ---------------------------------------------------------------------------------------------

void NetfileStreamBuffer::Flush() {
    if (m_used > 0 && m_file)
        std::fwrite(m_data, 1, m_used, m_file);
    m_used = 0;
}

void NetfileStreamBuffer::Append(FILE *file, const char *bytes, size_t n) {
    if (n > kSize) {
        Flush();
        m_file = file;
        std::fwrite(bytes, 1, n, file);
        return;
    }
    char *p = Room(file, n);
    std::memcpy(p, bytes, n);
    Commit(p + n);
}

// ---------------------------------------------------------------------------------------------

STRUCT_NETFILE_TIA_FIELD_TYPE *CNetfileWriter::NewEntry(int32_t code) {
    return m_param.pFieldMap->NewEntry(code);
}

void CNetfileWriter::Report(int32_t code, NetfileProblem::Kind kind) {
    if (m_param.pProblems)
        m_param.pProblems->push_back({code, kind});
}

// Formats "TIA*code*value!" (separator "*", or "**" for a count or integer: sepLen 1 or 2) and the
// matching XML return line straight into the buffers of the open streams.
void CNetfileWriter::WriteAmountRecord(int32_t code, int32_t value, size_t sepLen) {
    if (m_param.pEDIFile) {
        char *const start = m_param.output.text.Room(m_param.pEDIFile, 4 + kDigits + 2 + kDigits + 1);
        char *p = start;
        std::memcpy(p, "TIA*", 4);
        p = PutDecimal(p + 4, code);
        std::memcpy(p, "**", 2);
        p = PutDecimal(p + sepLen, value);
        *p++ = '!';
        m_param.output.text.Commit(p);
    }
    if (m_param.pXMLFile) {
        constexpr size_t kLongest =
            sizeof kXmlLineOpen + sizeof kXmlLineMiddle + sizeof kXmlLineClose - 3 + 2 * kDigits;
        char *p = m_param.output.xml.Room(m_param.pXMLFile, kLongest);
        std::memcpy(p, kXmlLineOpen, sizeof kXmlLineOpen - 1);
        p += sizeof kXmlLineOpen - 1;
        p = PutDecimal(p, code);
        std::memcpy(p, kXmlLineMiddle, sizeof kXmlLineMiddle - 1);
        p += sizeof kXmlLineMiddle - 1;
        p = PutDecimal(p, value);
        std::memcpy(p, kXmlLineClose, sizeof kXmlLineClose - 1);
        p += sizeof kXmlLineClose - 1;
        m_param.output.xml.Commit(p);
    }
}

// Formats "TIA*code**value!" and the matching XML return line, the value escaped there.
void CNetfileWriter::WriteTextRecord(int32_t code, const std::string &value) {
    if (!m_param.pEDIFile && !m_param.pXMLFile)
        return;
    char codeText[16];
    const size_t codeLen = DecimalText(codeText, code);
    // The value ends at a zero byte, as a C string does.
    const size_t valueLen = std::strlen(value.c_str());
    if (m_param.pEDIFile)
        m_param.output.text.Write(m_param.pEDIFile, [&](std::string &out) {
            out.append("TIA*", 4);
            out.append(codeText, codeLen);
            out.append("**", 2);
            out.append(value.data(), valueLen);
            out += '!';
        });
    if (m_param.pXMLFile)
        m_param.output.xml.Write(m_param.pXMLFile, [&](std::string &out) {
            out.append(kXmlLineOpen, sizeof kXmlLineOpen - 1);
            out.append(codeText, codeLen);
            out.append(kXmlLineMiddle, sizeof kXmlLineMiddle - 1);
            XmlEscapeTo(out, value.c_str());
            out.append(kXmlLineClose, sizeof kXmlLineClose - 1);
        });
}

// The methods that file an amount line are each compiled as one function (flatten), the formatting
// of the record and the placing of its map entry included: they run once per line of every return.
[[gnu::flatten]] bool CNetfileWriter::Dollars(int32_t code, double v) {
    if (Refused(code, v) || !AboveThreshold(v))
        return false;
    FileDollars(code, v);
    return true;
}

void CNetfileWriter::Dollars(std::initializer_list<NetfileDollarLine> lines) {
    for (const NetfileDollarLine &line : lines)
        Dollars(line.code, line.amount.m_dValue);
}

[[gnu::flatten]] void CNetfileWriter::DollarsAlways(int32_t code, double v) {
    if (!Refused(code, v))
        FileDollars(code, v);
}

void CNetfileWriter::FileDollars(int32_t code, double v) {
    // Rounded half away from zero (as RoundHalfAwayFromZero); a nonzero amount never files as 0.
    int32_t r = Fitted(code, v < 0 && -v >= kFilingThreshold ? v - 0.5 : v + 0.5);
    if (r == 0)
        r = (v >= 0) ? 1 : -1;
    WriteAmountRecord(code, r, 1);
    if (auto *e = NewEntry(code))
        SetDouble(*e, TIA_FIELD_DOLLARS, static_cast<double>(r));
    Count();
}

[[gnu::flatten]] bool CNetfileWriter::Cents(int32_t code, double v) {
    if (Refused(code, v) || !AboveThreshold(v))
        return false;
    FileCents(code, v);
    return true;
}

[[gnu::flatten]] void CNetfileWriter::CentsAlways(int32_t code, double v) {
    if (!Refused(code, v))
        FileCents(code, v);
}

void CNetfileWriter::FileCents(int32_t code, double v) {
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v) * 100.0), 1);
    if (auto *e = NewEntry(code))
        SetDouble(*e, TIA_FIELD_CENTS, v);
    Count();
}

[[gnu::flatten]] bool CNetfileWriter::TruncatedDollars(int32_t code, double v) {
    if (Refused(code, v))
        return true; // reported, not filed; not "absent" either
    if (!(std::fabs(v) > kTruncatedThreshold))
        return false;
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v)), 1);
    if (auto *e = NewEntry(code))
        SetDouble(*e, TIA_FIELD_DOLLARS, v);
    Count();
    return true;
}

void CNetfileWriter::TruncatedDollarsOrPresent(int32_t code, double v) {
    if (!TruncatedDollars(code, v))
        Present(code);
}

[[gnu::flatten]] void CNetfileWriter::Present(int32_t code) {
    WriteAmountRecord(code, 1, 1);
    if (auto *e = NewEntry(code))
        SetDouble(*e, TIA_FIELD_DOLLARS, 1.0);
    Count();
}

[[gnu::flatten]] bool CNetfileWriter::Count(int32_t code, double v) {
    if (Refused(code, v) || !AboveThreshold(v))
        return false;
    FileCount(code, v);
    return true;
}

[[gnu::flatten]] void CNetfileWriter::CountAlways(int32_t code, double v) {
    if (!Refused(code, v))
        FileCount(code, v);
}

void CNetfileWriter::FileCount(int32_t code, double v) {
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v)), 2);
    if (auto *e = NewEntry(code))
        SetInteger(*e, TruncateToInt32(v));
    Count();
}

[[gnu::flatten]] void CNetfileWriter::Integer(int32_t code, int32_t n) {
    WriteAmountRecord(code, n, 2);
    if (auto *e = NewEntry(code))
        SetInteger(*e, n);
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
    if (auto *e = NewEntry(code))
        SetString(*e, Utf8Prefix(safe, static_cast<size_t>(width)), kMapTextMax);
    Count();
}

void CNetfileWriter::FreeText(int32_t code, const char *text) {
    const std::string safe = TextRecordSafe(text).str();
    WriteTextRecord(code, safe);
    if (auto *e = NewEntry(code))
        SetString(*e, safe, kMapTextMax);
    Count();
}

void CNetfileWriter::CodeAsText(const char *code, int32_t n) {
    const std::string safe = TextRecordSafe(code).str();
    char valueText[16];
    const size_t valueLen = DecimalText(valueText, n);
    if (m_param.pEDIFile)
        m_param.output.text.Write(m_param.pEDIFile, [&](std::string &out) {
            out.append("TIA*", 4);
            out.append(safe.c_str()); // up to a zero byte, as a C string
            out += '*';
            out.append(valueText, valueLen);
            out += '!';
        });
    if (m_param.pXMLFile)
        m_param.output.xml.Write(m_param.pXMLFile, [&](std::string &out) {
            out.append(kXmlLineOpen, sizeof kXmlLineOpen - 1);
            XmlEscapeTo(out, safe.c_str());
            out.append(kXmlLineMiddle, sizeof kXmlLineMiddle - 1);
            out.append(valueText, valueLen);
            out.append(kXmlLineClose, sizeof kXmlLineClose - 1);
        });
    Count(); // a text code has no place in the map keyed by numbers
}

void CNetfileWriter::Raw(const char *textRecord, const char *xmlFragment, bool bCount) {
    if (textRecord && m_param.pEDIFile)
        m_param.output.text.Append(m_param.pEDIFile, textRecord, std::strlen(textRecord));
    if (xmlFragment && m_param.pXMLFile)
        m_param.output.xml.Append(m_param.pXMLFile, xmlFragment, std::strlen(xmlFragment));
    if (bCount)
        Count();
}

// ---------------------------------------------------------------------------------------------

const char *NetfileProblemText(NetfileProblem::Kind kind) {
    if (kind == NetfileProblem::NotFinite)
        return "the amount is not a finite number and cannot be filed";
    return "the amount is too large to be filed (at most 2,147,483,647 dollars, or 21,474,836.47 on a "
           "line filed in cents)";
}

namespace {

// The largest value a record of 32 bits holds, in a unit of `decimals` decimals, with thousands
// separators: 2,147,483,647 (0), 21,474,836.47 (2), 2,147,483.647 (3), 214,748.3647 (4).
std::string LargestFiled(int32_t decimals) {
    const std::string digits = std::to_string(std::numeric_limits<int32_t>::max());
    const size_t whole = digits.size() - static_cast<size_t>(decimals);
    std::string out;
    for (size_t i = 0; i < whole; ++i) {
        if (i > 0 && (whole - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    if (decimals > 0)
        out += "." + digits.substr(whole);
    return out;
}

} // namespace

std::string NetfileProblemText(const NetfileProblem &problem) {
    if (problem.kind != NetfileProblem::TooLarge || problem.decimals < 0 || problem.decimals > 9)
        return NetfileProblemText(problem.kind);
    return "the amount is too large to be filed (at most " + LargestFiled(problem.decimals) +
           " in its record)";
}

std::string NetfileProblemLine(const NetfileProblem &problem) {
    return problem.field.empty() ? "line " + std::to_string(problem.code) : problem.field;
}

int32_t FiledRecordInteger(std::vector<NetfileProblem> *problems, double filed, const CField &field,
                           int32_t decimals) {
    const bool finite = std::isfinite(filed);
    if ((!finite || !FitsFiledInteger(filed)) && problems)
        problems->push_back({0, finite ? NetfileProblem::TooLarge : NetfileProblem::NotFinite,
                             field.m_strName.str(), decimals});
    return TruncateToInt32(filed);
}

LONG AppendFiledAmountMessages(const std::vector<NetfileProblem> &problems, CStringList &messages) {
    LONG n = 0;
    for (const NetfileProblem &p : problems) {
        const std::string line = p.field.empty() ? "Line " + std::to_string(p.code) : p.field;
        messages.push_back(CString(line + ": " + NetfileProblemText(p) + "."));
        ++n;
    }
    return n;
}

LONG ValidateFiledAmountsOf(const std::function<void(NetfileGenObjParamStru &)> &write,
                            CStringList &messages) {
    int32_t records = 0;
    NetfileFieldMap lines;
    std::vector<NetfileProblem> problems;
    NetfileGenObjParamStru param;
    param.pnRecordCount = &records;
    param.pFieldMap = &lines;
    param.pProblems = &problems;
    write(param);
    return AppendFiledAmountMessages(problems, messages);
}

LONG ValidateFiledAmounts(CTaxData_Form &form, CStringList &messages, unsigned char byMode) {
    return ValidateFiledAmountsOf([&](NetfileGenObjParamStru &param) { form.WriteNetfile(byMode, param); },
                                  messages);
}
