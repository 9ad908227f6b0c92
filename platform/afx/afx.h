// Headless stand-in for the Windows application framework the library is written against.
// Data side: fixed-width types, CString, COleDateTime, CArchive, CObject and runtime classes,
// the extension-module chain with its string tables and dialog templates.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Fixed-width Windows types. `long` is 64-bit on Linux, so LONG is an explicit 32-bit alias and
// every virtual signature that takes or returns LONG uses it.
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using COLORREF = uint32_t;
using LPCTSTR = const char *;
using LPTSTR = char *;
using TCHAR = char;
using HINSTANCE = void *;
using LPVOID = void *;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#define MB_OK 0x0000u
#define MB_OKCANCEL 0x0001u
#define MB_YESNOCANCEL 0x0003u
#define MB_YESNO 0x0004u
#define MB_ICONERROR 0x0010u
#define MB_ICONSTOP 0x0010u
#define MB_ICONQUESTION 0x0020u
#define MB_ICONWARNING 0x0030u
#define MB_ICONEXCLAMATION 0x0030u
#define MB_ICONINFORMATION 0x0040u

#define WM_USER 0x0400u

// ---------------------------------------------------------------------------------------------
// CString: a byte string backed by std::string. Never pass a CString through "..."; use
// GetString() or a (LPCTSTR) cast.
class CString {
public:
    CString() = default;
    CString(const char *psz) : m_s(psz ? psz : "") {}
    CString(const char *p, int n)
        : m_s(p ? std::string(p, n < 0 ? 0 : static_cast<size_t>(n)) : std::string()) {}
    CString(const std::string &s) : m_s(s) {}
    CString(std::string &&s) : m_s(std::move(s)) {}
    CString(char ch, int nRepeat = 1) : m_s(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0u, ch) {}

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // Out-of-range positions read as '\0' rather than past the end.
    char GetAt(int i) const;
    void SetAt(int i, char ch);
    char operator[](int i) const { return GetAt(i); }
    operator const char *() const { return m_s.c_str(); }
    const char *GetString() const { return m_s.c_str(); }
    const std::string &str() const { return m_s; }
    std::string &str() { return m_s; }

    // printf-style formatting. The id overloads take the format from the string table.
    void Format(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    void Format(UINT nFormatID, ...);
    void AppendFormat(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // Loads string nID through the module chain; false (and empty) when no module has it.
    bool LoadString(UINT nID);

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(char ch, int start = 0) const;
    int Find(const char *sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char *set) const;
    int Replace(char oldCh, char newCh);
    int Replace(const char *oldStr, const char *newStr);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char *psz);
    int Delete(int index, int count = 1);
    CString &TrimLeft();
    CString &TrimRight();
    CString &Trim();
    CString &TrimLeft(char ch);
    CString &TrimRight(char ch);
    CString &TrimLeft(const char *set);
    CString &TrimRight(const char *set);
    CString &Trim(const char *set);
    CString &MakeUpper();
    CString &MakeLower();
    CString &MakeReverse();
    CString SpanIncluding(const char *set) const;
    CString SpanExcluding(const char *set) const;
    int Compare(const char *psz) const;
    int CompareNoCase(const char *psz) const;

    CString &operator=(const char *psz) {
        m_s = psz ? psz : "";
        return *this;
    }
    CString &operator=(char ch) {
        m_s.assign(1, ch);
        return *this;
    }
    CString &operator+=(const CString &o) {
        m_s += o.m_s;
        return *this;
    }
    CString &operator+=(const char *psz) {
        if (psz)
            m_s += psz;
        return *this;
    }
    CString &operator+=(char ch) {
        m_s += ch;
        return *this;
    }

    friend CString operator+(const CString &a, const CString &b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString &a, const char *b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char *a, const CString &b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString &a, char b) { return CString(a.m_s + b); }
    friend CString operator+(char a, const CString &b) { return CString(std::string(1, a) + b.m_s); }
    friend bool operator==(const CString &a, const CString &b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString &a, const char *b) { return a.m_s == (b ? b : ""); }
    friend bool operator==(const char *a, const CString &b) { return b == a; }
    friend bool operator!=(const CString &a, const CString &b) { return !(a == b); }
    friend bool operator!=(const CString &a, const char *b) { return !(a == b); }
    friend bool operator!=(const char *a, const CString &b) { return !(b == a); }
    friend bool operator<(const CString &a, const CString &b) { return a.m_s < b.m_s; }

private:
    std::string m_s;
};

// ---------------------------------------------------------------------------------------------
// COleDateTime: a day number (days since 30 December 1899, the "zero date") plus a status.
// Year, month, day (and time parts) read -1 unless the status is valid.
class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() : m_dt(0.0), m_status(valid) {}
    COleDateTime(double dt) : m_dt(dt), m_status(valid) {}
    // Builds a date; an impossible date (month 13, 30 February, year before 100) is invalid.
    COleDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int SetDate(int year, int month, int day);
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    void SetStatus(DateTimeStatus s) { m_status = s; }
    DateTimeStatus GetStatus() const { return m_status; }

    // The calendar parts, worked out inline from the day number (see afx_date below).
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    int GetDayOfYear() const; // 1 = 1 January

    double m_dt;
    DateTimeStatus m_status;

    operator double() const { return m_dt; }
    COleDateTime &operator=(double dt) {
        m_dt = dt;
        m_status = valid;
        return *this;
    }
    bool operator==(const COleDateTime &o) const { return m_status == o.m_status && m_dt == o.m_dt; }
    bool operator!=(const COleDateTime &o) const { return !(*this == o); }
    bool operator<(const COleDateTime &o) const { return m_dt < o.m_dt; }
    bool operator>(const COleDateTime &o) const { return m_dt > o.m_dt; }
    bool operator<=(const COleDateTime &o) const { return m_dt <= o.m_dt; }
    bool operator>=(const COleDateTime &o) const { return m_dt >= o.m_dt; }

    // Formats with strftime-like codes (%Y %m %d %H %M %S); empty when not valid.
    CString Format(const char *fmt) const;

    // The clock. GetCurrentTime reads it; tests and the host may fix it to a date.
    static COleDateTime GetCurrentTime();
    static void SetCurrentTimeForTesting(const COleDateTime &now);
    static void ResetCurrentTime();
};

// The calendar date of a day number, inline: the forms read the year of a date (a birth, an
// entry, a bankruptcy) in every calculation, so it costs a few multiplications and no call.
namespace afx_date {

// Days from 1 January 1970 of a civil date (proleptic Gregorian).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

inline constexpr int kMinYear = 100;
inline constexpr int kMaxYear = 9999;
// Day 0 in days from 1970.
inline constexpr int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);
// The valid day numbers: from 1 January of year 100 up to, not including, the day after
// 31 December 9999.
inline constexpr double kMinDay = static_cast<double>(DaysFromCivil(kMinYear, 1, 1) - kEpochOffset);
inline constexpr double kMaxDay = static_cast<double>(DaysFromCivil(kMaxYear, 12, 31) - kEpochOffset) + 1.0;

struct CivilDate {
    int year, month, day;
};

// The civil date of a count of days from 1 January 1970, in 32-bit arithmetic with
// multiplications and shifts in place of divisions. The count is moved by whole 400-year cycles
// (kCycles of them) so that every date from well before year 100 to well after 9999 is a
// positive count; the years move back by as many. The year needs no division at all: whether
// the day falls in January or February (the computed year runs from 1 March) is a comparison of
// the remainder with the one of 1 January.
inline constexpr uint32_t kCycles = 82;
inline constexpr uint32_t kShift = 719468 + 146097 * kCycles;

inline CivilDate CivilFromDays(int64_t z) {
    const uint32_t n = static_cast<uint32_t>(z + kShift);
    const uint32_t n1 = 4 * n + 3;
    const uint32_t century = n1 / 146097;
    const uint32_t n2 = (n1 % 146097) | 3;
    const uint64_t p2 = uint64_t{2939745} * n2;
    const uint32_t yearOfCentury = static_cast<uint32_t>(p2 >> 32);
    const uint32_t rest = static_cast<uint32_t>(p2);
    // rest / 11758980 is the day of the year counted from 1 March; day 306 is 1 January.
    const uint32_t january = rest >= 306u * 11758980u;
    const uint32_t dayOfYear = rest / 11758980;
    const uint32_t n3 = 2141 * dayOfYear + 197913;
    const uint32_t fromMarch = n3 >> 16;
    CivilDate c;
    c.year = static_cast<int>(100 * century + yearOfCentury + january) - static_cast<int>(400 * kCycles);
    c.month = static_cast<int>(january ? fromMarch - 12 : fromMarch);
    c.day = static_cast<int>((n3 & 0xFFFF) / 2141) + 1;
    return c;
}

// The calendar date alone of a valid date-time, false outside years 100 to 9999. A time of day
// that rounds to the next midnight (the parts are rounded to whole seconds, half away from zero)
// moves to the next day in the direction of the fraction.
inline bool SplitDate(const COleDateTime &t, CivilDate &c) {
    if (t.m_status != COleDateTime::valid)
        return false;
    const double dt = t.m_dt;
    // The range test also refuses NaN; within it the day number fits 64 bits, so the conversion
    // truncates toward zero.
    if (!(dt >= kMinDay && dt < kMaxDay))
        return false;
    int64_t whole = static_cast<int64_t>(dt);
    // Most dates hold no time of day. Otherwise, rounded to whole seconds, the fraction reaches
    // 86400 exactly when the unrounded count of seconds is 86399.5 or more.
    if (dt != static_cast<double>(whole) && std::fabs(dt - static_cast<double>(whole)) * 86400.0 >= 86399.5)
        whole += (dt < 0 ? -1 : 1);
    c = CivilFromDays(whole + kEpochOffset);
    return c.year >= kMinYear && c.year <= kMaxYear;
}

} // namespace afx_date

inline int COleDateTime::GetYear() const {
    afx_date::CivilDate c;
    return afx_date::SplitDate(*this, c) ? c.year : -1;
}
inline int COleDateTime::GetMonth() const {
    afx_date::CivilDate c;
    return afx_date::SplitDate(*this, c) ? c.month : -1;
}
inline int COleDateTime::GetDay() const {
    afx_date::CivilDate c;
    return afx_date::SplitDate(*this, c) ? c.day : -1;
}

// ---------------------------------------------------------------------------------------------
// Exceptions. CArchiveException is the framework's one exception: a short read, an impossible
// length or a corrupt value in an archive.
class CException : public std::exception {
public:
    const char *what() const noexcept override { return "framework exception"; }
};

class CArchiveException : public CException {
public:
    enum {
        none = 0,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7
    };
    explicit CArchiveException(int cause = generic, const char *detail = "");
    const char *what() const noexcept override { return m_msg.c_str(); }
    int m_cause;

private:
    std::string m_msg;
};

// ---------------------------------------------------------------------------------------------
// CArchive: little-endian, deterministic binary stream over a byte buffer. Loading past the end
// throws CArchiveException(endOfFile); every length read is checked against the bytes left
// before anything is allocated.
//
// Encoding: integers in their own width, double as IEEE-754 binary64, bool as one byte (0/1),
// CString as a uint32 byte count followed by the bytes, COleDateTime as double then int32 status.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // Storing appends to *buffer; loading reads *buffer from its start. The buffer must outlive
    // the archive.
    CArchive(std::vector<BYTE> *buffer, Mode mode);
    // Loading from size bytes at data, which the caller holds for the archive's life (a part of
    // a larger buffer is read where it lies, without a copy).
    CArchive(const BYTE *data, size_t size);

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    size_t BytesLeft() const;
    size_t Position() const { return m_pos; }

    void Write(const void *p, size_t n) {
        if (m_mode == store && n != 0) {
            const BYTE *b = static_cast<const BYTE *>(p);
            m_buf->insert(m_buf->end(), b, b + n);
            m_pos += n;
            return;
        }
        WriteChecked(p, n);
    }
    // Reads exactly n bytes or throws.
    void Read(void *p, size_t n) {
        const size_t size = LoadSize();
        if (m_mode == load && n != 0 && m_pos <= size && n <= size - m_pos) {
            std::memcpy(p, LoadData() + m_pos, n);
            m_pos += n;
            return;
        }
        ReadChecked(p, n);
    }
    // Storing: appends n bytes (zero) for the caller to fill in place, and returns where they
    // start; the pointer holds until the buffer next grows. Throws in a loading archive.
    BYTE *Extend(size_t n);
    // Storing: takes back the last n bytes this archive appended (n at most Position()).
    void DropLast(size_t n);
    // Loading: the next byte to read; BytesLeft() bytes follow it.
    const BYTE *Current() const { return LoadData() + m_pos; }
    // Loading: moves past n bytes, or throws CArchiveException(endOfFile) when fewer are left.
    void Skip(size_t n);
    // Reads a count (uint32) and checks that count * elementSize bytes remain (an element size
    // of 0 is checked as 1); throws CArchiveException(endOfFile) when they do not.
    uint32_t ReadCount(size_t elementSize);

    CArchive &operator<<(int8_t v);
    CArchive &operator<<(uint8_t v);
    CArchive &operator<<(int16_t v);
    CArchive &operator<<(uint16_t v);
    CArchive &operator<<(int32_t v);
    CArchive &operator<<(uint32_t v);
    CArchive &operator<<(int64_t v);
    CArchive &operator<<(uint64_t v);
    CArchive &operator<<(bool v);
    CArchive &operator<<(float v);
    CArchive &operator<<(double v);
    CArchive &operator<<(const CString &v);
    CArchive &operator<<(const COleDateTime &v);

    CArchive &operator>>(int8_t &v);
    CArchive &operator>>(uint8_t &v);
    CArchive &operator>>(int16_t &v);
    CArchive &operator>>(uint16_t &v);
    CArchive &operator>>(int32_t &v);
    CArchive &operator>>(uint32_t &v);
    CArchive &operator>>(int64_t &v);
    CArchive &operator>>(uint64_t &v);
    CArchive &operator>>(bool &v);
    CArchive &operator>>(float &v);
    CArchive &operator>>(double &v);
    CArchive &operator>>(CString &v);
    CArchive &operator>>(COleDateTime &v);

private:
    // The full checks of Write and Read (the wrong mode, past the end), out of line.
    void WriteChecked(const void *p, size_t n);
    void ReadChecked(void *p, size_t n);
    // The bytes a loading archive reads: its buffer's, or those it was given.
    const BYTE *LoadData() const { return m_buf ? m_buf->data() : m_data; }
    size_t LoadSize() const { return m_buf ? m_buf->size() : m_size; }

    std::vector<BYTE> *m_buf;
    const BYTE *m_data = nullptr; // loading from given bytes: m_buf is null
    size_t m_size = 0;
    Mode m_mode;
    size_t m_pos = 0;
};

// Reads a whole file into a buffer; false when it cannot be read.
bool AfxReadFile(const char *path, std::vector<BYTE> &out);
// Reads a whole file of at most maxSize bytes; returns 0, the system's error number, or EFBIG
// when the file holds more than maxSize bytes. Reading stops at the bound (a device such as
// /dev/zero is never read whole); out is changed only on success. With regularOnly, anything but
// a regular file (a FIFO, a device, a folder) is refused with EINVAL and never read.
int AfxReadFileLimited(const char *path, std::vector<BYTE> &out, size_t maxSize, bool regularOnly = false);
// Finishes or undoes a save that was cut short (its journal is still there) in the folder of
// path, and of the file a link there names, before the file is read; "" or why it cannot be, in
// words naming the folder.
std::string AfxFinishUnfinishedSave(const char *path);
// Writes a buffer to path through a temporary file in the same folder, then renames it over
// path, so a failed write leaves any earlier file intact (see CAtomicFileSet).
bool AfxWriteFileAtomic(const char *path, const std::vector<BYTE> &data);
// The same, returning "" or why the file could not be written.
std::string AfxWriteFileAtomicError(const char *path, const std::vector<BYTE> &data);
// Whether two paths name the same file: the same file where one exists (a link followed), the same
// name in the same folder where none does yet.
bool AfxNamesSameFile(const char *a, const char *b);

// Files replaced (or removed) together, all or none. Stage names a file's new bytes and Remove a
// file that goes with the set; nothing is written until Commit. Commit takes the lock of each
// folder the set writes in (an flock on ".kvsave.lock" beside the targets, waiting for another
// save that holds it; past a bound, it fails naming the folder), so the sets of two saves into
// one folder never mix. Under the locks it writes a journal of the set into each folder
// (".kvsave.journal"), writes each file's bytes into a temporary beside its target (the target's
// own name with ".tmp." and six characters), flushes every temporary to disk at once (one flush of
// each file system for a set of several files, not one per file), keeps a second name of every
// earlier target (a hard link, or where the file system has none, a flushed copy), names them all
// in the journal and flushes it, renames every temporary over its target and removes what is to
// go; when one step fails it puts back every earlier file byte for byte and removes the new ones.
// Then it flushes each target's folder once, so the renames last, and removes the journals.
//   - A save killed part way leaves its journal: the next Commit in any of its folders, or
//     AfxFinishUnfinishedSave, first finishes that set (when every target was already new) or
//     undoes it, so that the folders hold one set whole, and removes what it left. A journal that
//     is not what a save writes is refused in words that name it (an empty one, which names
//     nothing, is dropped); a journal names files only by their names in its own folder, and
//     another folder it names is touched only when that folder holds a journal too.
//   - A new file is created readable and writable by its owner only; an existing one keeps its
//     permission bits.
//   - A symbolic link is followed: its final target is replaced, the link stays. A link that is
//     removed is removed itself, not the file it names.
//   - A target that exists and is not a regular file (a folder, a FIFO, a device) is refused; so
//     is a file staged twice in one set.
//   - Temporaries of the same target left by an earlier save that was killed are removed (under
//     the folder's lock, after its journal is dealt with); a temporary is locked (flock) while
//     the save that made it holds it open. (Past 256 temporaries open at once, a set closes the
//     later ones when they are written.)
//   - An earlier file's second name that cannot be removed once the set is done loses its bytes
//     (where it is the file's only name) and stays in the journal for the next save to remove.
// Stage, Remove and Commit return "" or the reason in words, with the system's error text, and
// what the targets hold: a failed Stage or Remove has replaced nothing; a failed Commit says which
// set the targets hold (see Outcome).
class CAtomicFileSet {
public:
    // What the targets hold once Commit has returned.
    enum class Outcome {
        notCommitted,
        done,        // every new file is in place and its folder flushed
        earlierKept, // Commit failed; every target holds what it held before (or is absent again)
        newInPlace,  // every new file is in place, but a folder could not be flushed
        mixed,       // Commit failed and an earlier file could not be put back (the message says
                     // where it is kept)
    };

    CAtomicFileSet() = default;
    ~CAtomicFileSet();
    CAtomicFileSet(const CAtomicFileSet &) = delete;
    CAtomicFileSet &operator=(const CAtomicFileSet &) = delete;

    std::string Stage(const char *path, const std::vector<BYTE> &data);
    std::string Remove(const char *path);
    std::string Commit();
    Outcome Result() const { return m_outcome; }

private:
    struct Entry {
        std::string target;     // the file replaced (a link's final target) or removed
        std::vector<BYTE> data; // the new bytes until written into the temporary
        std::string temp;       // the new bytes until renamed over the target; "" for a removal
        std::string backup;     // a second name of the earlier target while committing, or ""
        int fd = -1;            // the temporary, open (and locked) until it is renamed
        int backupFd = -1;      // holds the backup's lock, or -1
        bool remove = false;    // the target goes with the set
        bool existed = false;
        bool keepBackup = false; // the backup holds an earlier file that could not be put back
    };
    std::string StageFile(const char *path, const std::vector<BYTE> &data);
    std::string RemoveFile(const char *path);
    std::string CheckNotStaged(const std::string &target) const;
    std::string WriteTemporary(Entry &e);
    std::string KeepEarlier(Entry &e);
    bool Discard();
    std::string PutBack(size_t done);
    std::vector<Entry> m_entries;
    Outcome m_outcome = Outcome::notCommitted;
};

// Test seam: the file-system operations of CAtomicFileSet, each of which a test can make fail.
enum class AfxFileOp {
    write,  // a write of a temporary's bytes (or of a copy kept to put an earlier file back)
    fsync,  // a flush of a file, of its file system, or of a folder
    link,   // a second name for an earlier target
    rename, // a temporary over its target, a file put back, a file set aside to be removed
    unlink, // removing a temporary, a second name, a new file taken back or a leftover
};
// Called before each such operation with the operation and the file it serves (the target's
// path; for a folder's flush, the folder); a non-zero result makes the operation fail with that
// error number, as a failing disk would. Pass an empty function to remove it.
void AfxSetFileFaultForTesting(std::function<int(AfxFileOp op, const char *path)> fault);
// The older form of the same seam: step 0 before each write, step 1 before each rename.
void AfxSetWriteFaultForTesting(std::function<int(const char *path, int step)> fault);
// How long Commit waits for another save's lock on a folder, in milliseconds (0: the default,
// a minute).
void AfxSetFolderLockWaitForTesting(int milliseconds);

// ---------------------------------------------------------------------------------------------
// Runtime classes and dynamic creation.
class CObject;

struct CRuntimeClass {
    const char *m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject *(*m_pfnCreateObject)();
    CRuntimeClass *(*m_pfnGetBaseClass)();

    CObject *CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass *pBaseClass) const;
    // Finds a class by name on the chain of attached modules; nullptr when no attached module
    // has it.
    static CRuntimeClass *FromName(const char *name);
    // Creates an object of the named class through the module chain; nullptr when absent.
    static CObject *CreateObject(const char *name);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass *GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass *pClass) const;
    static CRuntimeClass classCObject;
    static CRuntimeClass *_GetBaseClass() { return nullptr; }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass class##class_name;                                                                  \
    static CRuntimeClass *_GetBaseClass();                                                                   \
    CRuntimeClass *GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject *CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, pfnNew)                                     \
    CRuntimeClass *class_name::_GetBaseClass() {                                                             \
        return RUNTIME_CLASS(base_class_name);                                                               \
    }                                                                                                        \
    CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class_name), 0xFFFF, pfnNew,     \
                                                   &class_name::_GetBaseClass};                              \
    CRuntimeClass *class_name::GetRuntimeClass() const {                                                     \
        return RUNTIME_CLASS(class_name);                                                                    \
    }                                                                                                        \
    static AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    AFX_IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject *class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    AFX_IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, class_name::CreateObject)

// ---------------------------------------------------------------------------------------------
// Resources: string tables and dialog templates are data compiled into each shared library and
// registered, at static-initialisation time, into that library's own (hidden) resource lists.
// The lists are per shared object; CDynLinkLibrary puts them on the process-wide chain.

struct AFX_STRING_ENTRY {
    UINT nID;
    const char *text;
};

// Control kinds of a dialog template.
enum AFX_CONTROL_KIND {
    CTRL_STATIC = 0, // label or heading
    CTRL_EDIT,       // edit box
    CTRL_BUTTON,     // push button
    CTRL_DEFPUSHBUTTON,
    CTRL_CHECKBOX, // check box (automatic)
    CTRL_RADIO,    // radio button (automatic)
    CTRL_GROUPBOX,
    CTRL_COMBOBOX,
    CTRL_LISTBOX,
    CTRL_CUSTOM // a registered window class named by `windowClass`
};

// Style flags of a template control (only those the stand-in observes).
enum : DWORD {
    AFX_WS_VISIBLE = 0x0001,
    AFX_WS_DISABLED = 0x0002,
    AFX_WS_GROUP = 0x0004,
    AFX_WS_TABSTOP = 0x0008,
    AFX_ES_READONLY = 0x0010,
    AFX_WS_BORDER = 0x0020,
    AFX_ES_AUTOHSCROLL = 0x0040,
    AFX_ES_MULTILINE = 0x0080,
    AFX_ES_NUMBER = 0x0100,
    AFX_SS_RIGHT = 0x0200,
    AFX_SS_CENTER = 0x0400,
    AFX_ES_RIGHT = 0x0800,
    AFX_CBS_DROPDOWNLIST = 0x1000,
    AFX_WS_VSCROLL = 0x2000,
};

struct AFX_DLGCONTROL {
    int nID; // 65535 (-1 in some templates) for labels without an ID of their own
    AFX_CONTROL_KIND kind;
    const char *text;
    int x, y, cx, cy; // dialog units
    DWORD style;
    const char *windowClass; // CTRL_CUSTOM only, else nullptr
};

struct AFX_DLGTEMPLATE {
    UINT nID;
    const char *caption;
    int cx, cy;
    const char *font;
    int fontSize;
    const AFX_DLGCONTROL *controls;
    int nControls;
    // For a template whose controls are made on first use: makes them (once, from whichever thread
    // asks first) before the lookups below hand the template out. nullptr for a template that is
    // whole as registered.
    void (*pfnPrepare)(const AFX_DLGTEMPLATE *tmpl) = nullptr;
};

// The per-shared-object resource lists. Hidden inline: every shared object and executable that
// includes this header has its own copy, so a registration lands in the module whose code runs it.
// The lists are never destroyed: a library detaches from its unload destructor, which runs after
// ordinary static objects are gone, and lookups through the chain must stay safe until then.
struct AFX_STRING_INDEX;
struct AFX_MODULE_RESOURCES {
    std::vector<CRuntimeClass *> classes;
    std::vector<std::pair<const AFX_STRING_ENTRY *, int>> strings;
    std::vector<const AFX_DLGTEMPLATE *> dialogs;
    // The entries of `strings` by id, for AfxFindString: made at the first lookup, and again at the
    // first lookup after a table is added (module.cpp).
    std::unique_ptr<AFX_STRING_INDEX> stringIndex;

    AFX_MODULE_RESOURCES();
    ~AFX_MODULE_RESOURCES();
    AFX_MODULE_RESOURCES(const AFX_MODULE_RESOURCES &) = delete;
    AFX_MODULE_RESOURCES &operator=(const AFX_MODULE_RESOURCES &) = delete;
};
inline __attribute__((visibility("hidden"))) AFX_MODULE_RESOURCES &AfxModuleLocalResources() {
    static AFX_MODULE_RESOURCES *res = new AFX_MODULE_RESOURCES();
    return *res;
}

// Registers a string table or dialog template with the resources of the shared object whose
// code runs the registration (use at namespace scope through a static object).
struct AFX_RESOURCE_INIT {
    __attribute__((visibility("hidden"))) AFX_RESOURCE_INIT(const AFX_STRING_ENTRY *entries, int count) {
        AfxModuleLocalResources().strings.emplace_back(entries, count);
    }
    __attribute__((visibility("hidden"))) explicit AFX_RESOURCE_INIT(const AFX_DLGTEMPLATE *tmpl) {
        AfxModuleLocalResources().dialogs.push_back(tmpl);
    }
};

struct AFX_CLASSINIT {
    __attribute__((visibility("hidden"))) explicit AFX_CLASSINIT(CRuntimeClass *pNewClass) {
        AfxModuleLocalResources().classes.push_back(pNewClass);
    }
};

struct AFX_EXTENSION_MODULE {
    bool bInitialized = false;
    HINSTANCE hModule = nullptr;
    AFX_MODULE_RESOURCES *pResources = nullptr; // the module's own lists, read at lookup time
};

// Initialises the module record with the calling shared object's resource lists. Returns 0 when
// initialisation fails (see AfxSetExtensionModuleInitFailure).
BOOL AfxInitExtensionModuleWith(AFX_EXTENSION_MODULE &state, HINSTANCE hInst, AFX_MODULE_RESOURCES *res);
inline __attribute__((visibility("hidden"))) BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE &state,
                                                                         HINSTANCE hInst) {
    return AfxInitExtensionModuleWith(state, hInst, &AfxModuleLocalResources());
}
// Removes every CDynLinkLibrary of the module from the chain (bAll false: this module only).
void AfxTermExtensionModule(AFX_EXTENSION_MODULE &state, BOOL bAll = FALSE);

// A module on the process-wide chain of classes, string tables and dialog templates. The chain
// owns it after construction; AfxTermExtensionModule unlinks and frees it.
class CDynLinkLibrary : public CObject {
public:
    CDynLinkLibrary(AFX_EXTENSION_MODULE &state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;
    AFX_EXTENSION_MODULE *m_pModule;
    BOOL m_bSystem;
};

// Test and host hooks around start-up.
// Each hook is armed for one call: the next AfxInitExtensionModule returns 0, the next
// AfxNewDynLinkLibrary returns nullptr; false disarms it.
void AfxSetExtensionModuleInitFailure(bool fail);
void AfxSetDynLinkLibraryAllocFailure(bool fail);
// Allocates a CDynLinkLibrary without throwing; nullptr when allocation fails.
CDynLinkLibrary *AfxNewDynLinkLibrary(AFX_EXTENSION_MODULE &state, BOOL bSystem);
int AfxGetChainLength();              // modules on the chain
int AfxGetTermExtensionModuleCalls(); // count of AfxTermExtensionModule calls

// Resource lookup through the chain (newest module first). nullptr when no module has it.
const char *AfxFindString(UINT nID);
const AFX_DLGTEMPLATE *AfxFindDialogTemplate(UINT nID);
// The same template as it was registered: one laid out on first use is not laid out by this lookup.
const AFX_DLGTEMPLATE *AfxFindDialogTemplateUnprepared(UINT nID);
// Everything the attached modules hold, module by module along the chain, each module's in its
// registration order (for sweeps over every page class and every template).
std::vector<CRuntimeClass *> AfxGetChainRuntimeClasses();
std::vector<const AFX_DLGTEMPLATE *> AfxGetChainDialogTemplates();

// The folder of the host executable, without a trailing separator. Tests and the host may set
// it; by default it is the folder of /proc/self/exe.
CString AfxGetExecutableFolder();
void AfxSetExecutableFolder(const char *folder); // nullptr restores the default

// ---------------------------------------------------------------------------------------------
// CStringList: the message list that forms' Validate appends to.
#include <list>
class CStringList : public std::list<CString> {
public:
    void AddTail(const CString &s) { push_back(s); }
    void AddHead(const CString &s) { push_front(s); }
    int GetCount() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return empty(); }
    void RemoveAll() { clear(); }
};
