// Electronic-filing records: the parameter block every form's writer receives, and the one record
// writer that files a line to the text stream and the XML stream, records it in the map of filed
// lines and counts it. Every form's WriteNetfile files its lines through CNetfileWriter, so all
// forms produce byte-identical records by the same rules.
#pragma once

#include "afx/afx.h"

#include "kv_control/taxdata_form.h"
#include "kv_control/xmlwrite.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum ENUMTYPE_TIA_FIELD {
    TIA_FIELD_DOLLARS = 0,
    TIA_FIELD_CENTS = 1,
    TIA_FIELD_INTEGER = 2,
    TIA_FIELD_STRING = 3,
};

struct STRUCT_NETFILE_TIA_FIELD_TYPE {
    int32_t nType = TIA_FIELD_DOLLARS;
    union {
        double dValue;
        int32_t nValue;
        char szValue[32];
    };
    STRUCT_NETFILE_TIA_FIELD_TYPE() : szValue{} {}
};

// The nodes of a map of filed lines come from a cache of the calling thread's. A return files a
// hundred lines or more into a new map and drops the map again, each line a node of one size, and
// taking a node from the cache costs a fraction of the general allocator's path. A thread keeps at
// most NetfileNodeCacheLimit nodes and frees them when it ends; a node can be freed on another
// thread than the one that made it.
constexpr size_t NetfileNodeCacheLimit = 1024;
void *NetfileTakeNode(size_t size);
void NetfileGiveNode(void *node, size_t size) noexcept;

template <class T> struct NetfileNodeAllocator {
    using value_type = T;
    NetfileNodeAllocator() = default;
    template <class U> NetfileNodeAllocator(const NetfileNodeAllocator<U> &) noexcept {}
    T *allocate(size_t n) {
        if (n == 1)
            return static_cast<T *>(NetfileTakeNode(sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, size_t n) noexcept {
        if (n == 1)
            NetfileGiveNode(p, sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U> friend bool operator==(const NetfileNodeAllocator &, const NetfileNodeAllocator<U> &) {
        return true;
    }
};

using NetfileFieldMap =
    std::map<int32_t, STRUCT_NETFILE_TIA_FIELD_TYPE, std::less<int32_t>,
             NetfileNodeAllocator<std::pair<const int32_t, STRUCT_NETFILE_TIA_FIELD_TYPE>>>;

// A line the record writer could not file as it stands.
struct NetfileProblem {
    enum Kind {
        NotFinite, // the amount is not a number or infinite: the line is not filed
        TooLarge,  // the filed value does not fit 32 bits: filed at the nearest limit
    };
    int32_t code = 0;
    Kind kind = NotFinite;
};

// The bytes of one filing stream that the writers have formatted and not yet written. Records are
// formatted straight into it and reach the stream in one write: when the next record would not fit,
// when the last writer open on its parameter block ends, and on Flush. A record longer than the
// whole buffer is written on its own, after what the buffer holds.
class NetfileStreamBuffer {
public:
    static constexpr size_t kSize = 4096;

    NetfileStreamBuffer() = default;
    NetfileStreamBuffer(const NetfileStreamBuffer &) = delete;
    NetfileStreamBuffer &operator=(const NetfileStreamBuffer &) = delete;

    // Room for n bytes (n at most kSize) for `file`, an open stream: what is held for another
    // stream, or what leaves less than n bytes free, is written first. Format the bytes there and
    // pass their end to Commit.
    char *Room(FILE *file, size_t n) {
        if (file != m_file || kSize - m_used < n) {
            Flush();
            m_file = file;
        }
        return m_data + m_used;
    }
    void Commit(const char *end) { m_used = static_cast<size_t>(end - m_data); }

    void Append(FILE *file, const char *bytes, size_t n);
    // Formats into a text first, then appends it: format(std::string &) appends the bytes.
    template <class Format> void Write(FILE *file, Format &&format) {
        m_scratch.clear();
        format(m_scratch);
        Append(file, m_scratch.data(), m_scratch.size());
    }
    // Writes what the buffer holds to its stream, in one write.
    void Flush();
    size_t Pending() const { return m_used; }

private:
    FILE *m_file = nullptr;
    size_t m_used = 0;
    char m_data[kSize];
    std::string m_scratch;
};

// What the writers of one parameter block have formatted and not yet written, a buffer per stream,
// and the number of writers open on the block. Bytes held belong to the block that formatted them:
// a copy starts empty with no writer open, and an assignment first writes what it was holding.
struct NetfileOutput {
    NetfileStreamBuffer text;
    NetfileStreamBuffer xml;
    int32_t nOpenWriters = 0;

    NetfileOutput() = default;
    NetfileOutput(const NetfileOutput &) {}
    NetfileOutput &operator=(const NetfileOutput &) {
        Flush();
        return *this;
    }
    void Flush() {
        text.Flush();
        xml.Flush();
    }
};

struct NetfileGenObjParamStru {
    int32_t nHostValue = 0;                           // the host's; not read by the writers
    FILE *pEDIFile = nullptr;                         // text records, or null: not produced in this run
    FILE *pXMLFile = nullptr;                         // XML fragments, or null
    int32_t *pnRecordCount = nullptr;                 // incremented once per record; must be valid
    NetfileFieldMap *pFieldMap = nullptr;             // one entry per filed line; must be valid
    int32_t nCopyIndex = 0;                           // copy 0 to 2 of a form kept in several copies
    std::vector<NetfileProblem> *pProblems = nullptr; // lines refused or saturated, or null

    // The records of CNetfileWriter and CStatementRecords are formatted into `output` and written
    // to the streams when the last writer open on this block ends, so each form's records are in
    // its streams once its WriteNetfile returns. Whatever writes to pEDIFile or pXMLFile directly
    // does so while no writer is open on the block (or calls FlushStreams first); inside a form's
    // writer every record goes through the writers.
    NetfileOutput output;
    void FlushStreams() { output.Flush(); }
};

// Held by every writer of a parameter block: while one is alive the block's records collect in its
// buffers; the last one to end writes them to the streams.
class NetfileWriterScope {
public:
    explicit NetfileWriterScope(NetfileGenObjParamStru &param) : m_param(param) {
        ++m_param.output.nOpenWriters;
    }
    NetfileWriterScope(const NetfileWriterScope &other) : NetfileWriterScope(other.m_param) {}
    NetfileWriterScope &operator=(const NetfileWriterScope &) = delete;
    ~NetfileWriterScope() {
        if (--m_param.output.nOpenWriters <= 0) {
            m_param.output.nOpenWriters = 0;
            m_param.output.Flush();
        }
    }

private:
    NetfileGenObjParamStru &m_param;
};

// The amounts of a form that cannot be filed as they stand: runs the form's writer with no
// stream open and appends one message per line whose amount is not finite or whose filed value
// does not fit 32 bits. Returns the number of messages. The forms' Validate calls it, so that
// such an amount is reported before filing; the writer still refuses or saturates it. byMode is
// the mode byte the writer runs with (a form that files only in one mode passes that mode).
LONG ValidateFiledAmounts(CTaxData_Form &form, CStringList &messages, unsigned char byMode = 0);

// x moved 0.000001 away from zero (values in the band between -0.009 and 0 move upward).
double NudgeAwayFromZero(double x);
// x rounded half away from zero, truncated toward zero; saturates at the 32-bit limits.
int32_t RoundHalfAwayFromZero(double x);
// A double truncated toward zero into 32 bits; saturates, NaN gives 0.
inline int32_t TruncateToInt32(double x) {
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

// Files records through one parameter block. Each amount method applies the standard threshold
// (|v| > 0.009, or |v| > 0.99999999 for truncated dollars) and returns whether the line was filed;
// the *Always variants file without a threshold, for lines whose writer decides itself.
class CNetfileWriter {
public:
    explicit CNetfileWriter(NetfileGenObjParamStru &param) : m_param(param), m_scope(param) {}

    // Whole dollars, rounded half away from zero; a nonzero amount that rounds to 0 files as 1 or -1.
    bool Dollars(int32_t code, double v);
    void DollarsAlways(int32_t code, double v);
    // Cents: NudgeAwayFromZero(v) * 100 truncated; the map holds v.
    bool Cents(int32_t code, double v);
    void CentsAlways(int32_t code, double v);
    // Truncated whole dollars, filed when |v| > 0.99999999; the map holds v.
    bool TruncatedDollars(int32_t code, double v);
    // Truncated whole dollars that must be present: below one dollar it files "TIA*%d*1!".
    void TruncatedDollarsOrPresent(int32_t code, double v);
    // "TIA*%d*1!", map entry 1.0 as dollars.
    void Present(int32_t code);
    // A count held in a double: files NudgeAwayFromZero(v) truncated; the map holds v truncated.
    // Filed when |v| > 0.009.
    bool Count(int32_t code, double v);
    void CountAlways(int32_t code, double v);
    // An indicator or code: the integer itself, "TIA*%d**%d!".
    void Integer(int32_t code, int32_t n);
    // Fixed-width text (width 2, 3, 5 or 8): the first N characters, padded on the left with blanks
    // to N; a cut never splits a UTF-8 sequence.
    void Text(int32_t code, const char *text, int width);
    // Free text "TIA*%d**%s!"; the map keeps at most 31 characters.
    void FreeText(int32_t code, const char *text);
    // A record whose code is a text: counted, never mapped.
    void CodeAsText(const char *code, int32_t n);

    // Writes a text record and/or an XML fragment as given (statement headers and groups);
    // counts it when bCount is set. Either may be null.
    void Raw(const char *textRecord, const char *xmlFragment, bool bCount);

    NetfileGenObjParamStru &Param() { return m_param; }

private:
    void WriteAmountRecord(int32_t code, int32_t value, size_t sepLen);
    void WriteTextRecord(int32_t code, const std::string &value);
    // The records of finite amounts, with no threshold.
    void FileDollars(int32_t code, double v);
    void FileCents(int32_t code, double v);
    void FileCount(int32_t code, double v);
    // The map entry for a line filed under code, to be filled in; null when an entry filed earlier
    // under the same code stays.
    STRUCT_NETFILE_TIA_FIELD_TYPE *NewEntry(int32_t code);
    void Report(int32_t code, NetfileProblem::Kind kind);
    // True (and reported) when v is not finite: such a line is never filed.
    bool Refused(int32_t code, double v) {
        if (std::isfinite(v))
            return false;
        Report(code, NetfileProblem::NotFinite);
        return true;
    }
    // The filed value into 32 bits, saturated, reporting a value that does not fit (truncation
    // toward zero keeps anything above INT32_MIN - 1 and below INT32_MAX + 1).
    int32_t Fitted(int32_t code, double filed) {
        if (filed >= 2147483648.0 || filed <= -2147483649.0)
            Report(code, NetfileProblem::TooLarge);
        return TruncateToInt32(filed);
    }
    void Count() { ++*m_param.pnRecordCount; }

    NetfileGenObjParamStru &m_param;
    NetfileWriterScope m_scope;
};

// The first `width` characters of text, filled on the left with blanks to exactly `width`
// characters (the "%N.Ns" form of formatted output, counted in characters so that a cut never
// splits a UTF-8 sequence).
std::string FixedWidthText(const std::string &text, int width);
// A text value as it may appear inside a text record: "*" and "!" (the record delimiters) are
// dropped.
CString TextRecordSafe(const char *text);
