// The one record writer behind every form's electronic-filing lines. A record is written to the
// text stream and to the XML stream when each is open, then recorded in the map of filed lines
// (an earlier entry for the same code stays) and counted; the map and the counter are updated
// whether or not any stream is open. Records are formatted into the parameter block's buffer of
// each stream, which reaches the stream in one write (see NetfileStreamBuffer).
#include "kv_federal/core/netfile.h"
#include "kv_control/amounts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <tuple>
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

// The number of decimal digits of u (line codes have up to four).
inline size_t DecimalLength(uint32_t u) {
    if (u < 10000)
        return u < 100 ? (u < 10 ? 1 : 2) : (u < 1000 ? 3 : 4);
    if (u < 10000000)
        return u < 100000 ? 5 : (u < 1000000 ? 6 : 7);
    return u < 100000000 ? 8 : (u < 1000000000 ? 9 : 10);
}

// n in decimal at p, which has room for kDigits characters; returns the end. The digits are
// written in place from the last, two at a time.
inline char *PutDecimal(char *p, int32_t n) {
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";
    uint32_t u = static_cast<uint32_t>(n);
    if (n < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    char *const end = p + DecimalLength(u);
    char *q = end;
    while (u >= 100) {
        const uint32_t pair = (u % 100) * 2;
        u /= 100;
        q -= 2;
        q[0] = kPairs[pair];
        q[1] = kPairs[pair + 1];
    }
    if (u >= 10) {
        q[-2] = kPairs[u * 2];
        q[-1] = kPairs[u * 2 + 1];
    } else {
        q[-1] = static_cast<char>('0' + u);
    }
    return end;
}

// n in decimal into buf (room for any 32-bit value); returns the length.
size_t DecimalText(char (&buf)[16], int32_t n) {
    return static_cast<size_t>(PutDecimal(buf, n) - buf);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The thread's cache of map nodes: the free nodes of one size, linked through their first bytes.
// The list itself is plain data, so it stays readable after the thread's objects are destroyed;
// the keeper's destructor frees the nodes at the thread's end and from then on every node goes
// straight to the allocator.
namespace {
struct FreeNode {
    FreeNode *next;
};
struct NodeCache {
    FreeNode *head;
    size_t size; // the size of the nodes held (0: none held yet)
    size_t count;
    bool kept;  // the keeper is made
    bool ended; // the keeper has freed the nodes: the thread is ending
};
// Read at every node: the initial-exec model reaches it without a call, and the few bytes it takes
// fit the static room the loader keeps for a library that is loaded later.
__attribute__((tls_model("initial-exec"))) thread_local NodeCache t_nodes{};

struct NodeCacheKeeper {
    bool made = false;
    NodeCacheKeeper() = default;
    NodeCacheKeeper(const NodeCacheKeeper &) = delete;
    NodeCacheKeeper &operator=(const NodeCacheKeeper &) = delete;
    ~NodeCacheKeeper() {
        while (FreeNode *n = t_nodes.head) {
            t_nodes.head = n->next;
            ::operator delete(n);
        }
        t_nodes.count = 0;
        t_nodes.ended = true;
    }
};
thread_local NodeCacheKeeper t_nodeKeeper;
} // namespace

void *NetfileTakeNode(size_t size) {
    NodeCache &c = t_nodes;
    if (c.head && c.size == size) {
        FreeNode *n = c.head;
        c.head = n->next;
        --c.count;
        return n;
    }
    return ::operator new(size < sizeof(FreeNode) ? sizeof(FreeNode) : size);
}

void NetfileGiveNode(void *node, size_t size) noexcept {
    NodeCache &c = t_nodes;
    if (!c.ended && size >= sizeof(FreeNode) && (c.size == size || c.count == 0) &&
        c.count < NetfileNodeCacheLimit) {
        if (!c.kept) {
            // Made once per thread, at the first node kept, so that the nodes are freed at its end.
            t_nodeKeeper.made = true;
            c.kept = true;
        }
        c.size = size;
        c.head = new (node) FreeNode{c.head};
        ++c.count;
        return;
    }
    ::operator delete(node);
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
    // The node is made with its entry in place and dropped again when an entry filed earlier under
    // the same code stays. A form files its lines mostly in ascending order of their codes: with the
    // end as the hint, a code above every code filed so far is placed without a descent of the tree
    // (any other code is placed by one descent, as without a hint).
    NetfileFieldMap &map = *m_param.pFieldMap;
    const size_t before = map.size();
    auto it =
        map.emplace_hint(map.end(), std::piecewise_construct, std::forward_as_tuple(code), std::tuple<>());
    return map.size() != before ? &it->second : nullptr;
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

bool CNetfileWriter::Dollars(int32_t code, double v) {
    if (Refused(code, v) || !AboveThreshold(v))
        return false;
    FileDollars(code, v);
    return true;
}

void CNetfileWriter::DollarsAlways(int32_t code, double v) {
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

bool CNetfileWriter::Cents(int32_t code, double v) {
    if (Refused(code, v) || !AboveThreshold(v))
        return false;
    FileCents(code, v);
    return true;
}

void CNetfileWriter::CentsAlways(int32_t code, double v) {
    if (!Refused(code, v))
        FileCents(code, v);
}

void CNetfileWriter::FileCents(int32_t code, double v) {
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v) * 100.0), 1);
    if (auto *e = NewEntry(code))
        SetDouble(*e, TIA_FIELD_CENTS, v);
    Count();
}

bool CNetfileWriter::TruncatedDollars(int32_t code, double v) {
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

void CNetfileWriter::Present(int32_t code) {
    WriteAmountRecord(code, 1, 1);
    if (auto *e = NewEntry(code))
        SetDouble(*e, TIA_FIELD_DOLLARS, 1.0);
    Count();
}

bool CNetfileWriter::Count(int32_t code, double v) {
    if (Refused(code, v) || !AboveThreshold(v))
        return false;
    FileCount(code, v);
    return true;
}

void CNetfileWriter::CountAlways(int32_t code, double v) {
    if (!Refused(code, v))
        FileCount(code, v);
}

void CNetfileWriter::FileCount(int32_t code, double v) {
    WriteAmountRecord(code, Fitted(code, NudgeAwayFromZero(v)), 2);
    if (auto *e = NewEntry(code))
        SetInteger(*e, TruncateToInt32(v));
    Count();
}

void CNetfileWriter::Integer(int32_t code, int32_t n) {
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
