// Electronic-filing records: the parameter block every form's writer receives, and the one record
// writer that files a line to the text stream and the XML stream, records it in the map of filed
// lines and counts it. Every form's WriteNetfile files its lines through CNetfileWriter, so all
// forms produce byte-identical records by the same rules.
#pragma once

#include "afx/afx.h"

#include "kv_control/taxdata_form.h"
#include "kv_control/xmlwrite.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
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

// The map of filed lines: one entry per code, in ascending order of the codes; an entry filed
// earlier under a code stays. It offers what its users need of an ordered map: find, count, at,
// operator[], insert and emplace (which keep an entry already held), iteration in code order, size,
// empty and clear.
//
// The entries are held in one array in the order they were placed. A line code of the returns'
// records (0 to kDirectCodes - 1) is found through an index of its own: a bit per code that says
// whether the code is held, and the place of each code held, so that a line is placed and found
// without a search in whatever order a form files its codes, and the map is walked in code order
// by the bits. Any other code (negative, or above the line codes) has its order kept in a second
// array of one 64-bit key per entry (the code above, the entry's place below), placed by a binary
// search. A pointer, reference or iterator into the map holds until the next entry is placed.
class NetfileFieldMap {
public:
    using key_type = int32_t;
    using mapped_type = STRUCT_NETFILE_TIA_FIELD_TYPE;
    using size_type = size_t;
    // An element as an ordered map has it: first is the code (not to be changed through an
    // iterator: the order depends on it), second the entry.
    struct value_type {
        int32_t first = 0;
        STRUCT_NETFILE_TIA_FIELD_TYPE second;
    };

    // The codes found through the index: every line code of the records.
    static constexpr int32_t kDirectCodes = 10000;

    // Walks the entries in ascending order of their codes. A position counts the other codes
    // below 0 first (their place in the keys), then the line codes (kNegative + code), then the
    // other codes above the line codes (their place in the keys + kDirectCodes); the end is the
    // position past the last key.
    template <class Line> class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = NetfileFieldMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = Line *;
        using reference = Line &;

        Iterator() = default;
        Iterator(const NetfileFieldMap *map, Line *lines, size_t at) : m_map(map), m_lines(lines), m_at(at) {}
        // An iterator converts to a const_iterator.
        template <class Other, class = std::enable_if_t<std::is_convertible_v<Other *, Line *>>>
        Iterator(const Iterator<Other> &other)
            : m_map(other.m_map), m_lines(other.m_lines), m_at(other.m_at) {}

        reference operator*() const { return m_lines[m_map->PlaceAt(m_at)]; }
        pointer operator->() const { return &**this; }
        Iterator &operator++() {
            m_at = m_map->Next(m_at);
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++*this;
            return was;
        }
        Iterator &operator--() {
            m_at = m_map->Previous(m_at);
            return *this;
        }
        Iterator operator--(int) {
            Iterator was = *this;
            --*this;
            return was;
        }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.m_at == b.m_at; }
        friend bool operator!=(const Iterator &a, const Iterator &b) { return a.m_at != b.m_at; }

    private:
        template <class> friend class Iterator;
        friend class NetfileFieldMap;
        const NetfileFieldMap *m_map = nullptr;
        Line *m_lines = nullptr;
        size_t m_at = 0;
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    // The room made at the first entry: a return files a hundred lines or more.
    static constexpr size_t kInitialRoom = 128;

    NetfileFieldMap() = default;
    NetfileFieldMap(const NetfileFieldMap &other);
    // A map moved from is left empty.
    NetfileFieldMap(NetfileFieldMap &&other) noexcept;
    NetfileFieldMap &operator=(const NetfileFieldMap &other);
    NetfileFieldMap &operator=(NetfileFieldMap &&other) noexcept;
    ~NetfileFieldMap() = default;

    iterator begin() { return {this, m_lines.data(), First()}; }
    iterator end() { return {this, m_lines.data(), End()}; }
    const_iterator begin() const { return {this, m_lines.data(), First()}; }
    const_iterator end() const { return {this, m_lines.data(), End()}; }
    size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    void clear();

    iterator find(int32_t code);
    const_iterator find(int32_t code) const;
    size_t count(int32_t code) const { return find(code) != end() ? 1 : 0; }
    // The entry of code; throws std::out_of_range when there is none.
    mapped_type &at(int32_t code);
    const mapped_type &at(int32_t code) const;
    // The entry of code, a default entry placed first when there is none.
    mapped_type &operator[](int32_t code);
    // Places entry under code unless code has an entry: the element of code, and whether it is new.
    std::pair<iterator, bool> emplace(int32_t code, const mapped_type &entry);
    std::pair<iterator, bool> insert(const value_type &line) { return emplace(line.first, line.second); }

    // A new default entry for code, to be filled in; null when code has an entry (which stays).
    mapped_type *NewEntry(int32_t code) {
        if (IsDirect(code) && m_index) {
            uint64_t &word = m_index->present[static_cast<uint32_t>(code) >> 6];
            const uint64_t bit = uint64_t{1} << (static_cast<uint32_t>(code) & 63);
            if (word & bit)
                return nullptr;
            word |= bit;
            m_index->place[code] = static_cast<uint32_t>(m_lines.size());
            value_type &line = m_lines.emplace_back();
            line.first = code;
            return &line.second;
        }
        const std::pair<value_type *, bool> placed = Place(code);
        return placed.second ? &placed.first->second : nullptr;
    }

private:
    static bool IsDirect(int32_t code) {
        return static_cast<uint32_t>(code) < static_cast<uint32_t>(kDirectCodes);
    }
    static constexpr size_t kWords = (kDirectCodes + 63) / 64;
    // Which line codes are held, and the place in m_lines of each one held (read only where its
    // bit is set: the rest is never filled in).
    struct Index {
        uint64_t present[kWords];
        uint32_t place[kDirectCodes];
    };
    // The index, made empty at the first line code, with the first room of the entries.
    void MakeIndex();
    // The entry of code and true when it is placed now; the entry held and false otherwise.
    std::pair<value_type *, bool> Place(int32_t code);
    // The place in m_others of the first key whose code is code or above.
    size_t LowerBound(int32_t code) const;
    // The first line code held at or above code, or kDirectCodes; the last one below code, or -1.
    int32_t DirectFrom(int32_t code) const;
    int32_t DirectBelow(int32_t code) const;
    // Positions (see Iterator): the first, the end, the one after and before a position, and the
    // place in m_lines of the entry at a position.
    size_t First() const;
    size_t End() const { return m_others.size() + kDirectCodes; }
    size_t Next(size_t at) const;
    size_t Previous(size_t at) const;
    size_t PlaceAt(size_t at) const {
        if (at >= m_negative && at < m_negative + kDirectCodes)
            return m_index->place[at - m_negative];
        return static_cast<uint32_t>(m_others[at < m_negative ? at : at - kDirectCodes]);
    }

    std::vector<value_type> m_lines; // in the order they were placed
    std::unique_ptr<Index> m_index;  // of the line codes; null until the first is placed
    std::vector<uint64_t> m_others;  // the other codes' keys, ascending; see the class comment
    size_t m_negative = 0;           // the keys among them of codes below 0
};

// A line the record writer (or a document's writer) could not file as it stands. A filing or
// document that holds one is not the return's: the host writes none.
struct NetfileProblem {
    enum Kind {
        NotFinite, // the amount is not a number or infinite: the line is not filed
        TooLarge,  // the filed value does not fit 32 bits: filed at the nearest limit
    };
    int32_t code = 0;
    Kind kind = NotFinite;
    std::string field = {}; // an amount filed in a record without a line code: its field's key
    // The decimals of the unit a record of its own files the amount in (0 whole units, 2
    // hundredths, 3 thousandths, 4 ten-thousandths); -1 for a line of CNetfileWriter, which files
    // whole dollars or cents.
    int32_t decimals = -1;
};

// What is wrong with a line of that kind, in words ("the amount is too large to be filed (...)").
const char *NetfileProblemText(NetfileProblem::Kind kind);
// The same for one problem: an amount too large for a record of its own names that record's
// limit ("the amount is too large to be filed (at most 2,147,483.647 in its record)").
std::string NetfileProblemText(const NetfileProblem &problem);
// How a problem names its line: "line <code>", or the field's key when it has no line code.
std::string NetfileProblemLine(const NetfileProblem &problem);

// Whether a value filed as a 32-bit integer (before it is truncated toward zero) fits: truncation
// keeps anything above INT32_MIN - 1 and below INT32_MAX + 1. Every writer of filed integers
// applies this one rule.
inline bool FitsFiledInteger(double filed) {
    return filed < 2147483648.0 && filed > -2147483649.0;
}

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

// A value filed in a record of its own (a statement's header or program record), truncated
// toward zero into 32 bits, `filed` being the amount already scaled by 10^decimals. A value that
// is not finite or does not fit is reported to `problems` (when given) under the key of the
// field it comes from, and gives 0 or the nearest limit: the host files no such record.
int32_t FiledRecordInteger(std::vector<NetfileProblem> *problems, double filed, const CField &field,
                           int32_t decimals);

// One message per problem, as the forms' checks give them ("Line 9950: ...", or the field's key
// for an amount with no line code); returns how many were appended.
LONG AppendFiledAmountMessages(const std::vector<NetfileProblem> &problems, CStringList &messages);

// The amounts of a form that cannot be filed as they stand: runs the form's writer with no
// stream open and appends one message per line whose amount is not finite or whose filed value
// does not fit 32 bits. Returns the number of messages. The forms' Validate calls it, so that
// such an amount is reported before filing; the writer still refuses or saturates it. byMode is
// the mode byte the writer runs with (a form that files only in one mode passes that mode).
LONG ValidateFiledAmounts(CTaxData_Form &form, CStringList &messages, unsigned char byMode = 0);
// The same for any writer: `write` runs with a parameter block of no stream open, and the amounts
// it could not file are appended as messages (for a form that files some records through writers
// of its own, beside or instead of WriteNetfile).
LONG ValidateFiledAmountsOf(const std::function<void(NetfileGenObjParamStru &)> &write,
                            CStringList &messages);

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

// A line and the amount field filed on it in whole dollars.
struct NetfileDollarLine {
    int32_t code;
    const CFloatField &amount;
};

// Files records through one parameter block. Each amount method applies the standard threshold
// (|v| > 0.009, or |v| > 0.99999999 for truncated dollars) and returns whether the line was filed;
// the *Always variants file without a threshold, for lines whose writer decides itself.
class CNetfileWriter {
public:
    explicit CNetfileWriter(NetfileGenObjParamStru &param) : m_param(param), m_scope(param) {}

    // Whole dollars, rounded half away from zero; a nonzero amount that rounds to 0 files as 1 or -1.
    bool Dollars(int32_t code, double v);
    // Each line of the list in whole dollars (as above), in the order of the list.
    void Dollars(std::initializer_list<NetfileDollarLine> lines);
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
        if (!FitsFiledInteger(filed))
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
