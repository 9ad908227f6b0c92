// CArchive over a byte buffer, and whole-file reading and atomic writing.
//
// Encoding (little-endian throughout): integers in their own width; float and double as their
// IEEE-754 bits; bool as one byte 0 or 1; CString as a uint32 byte count then the bytes;
// COleDateTime as its double then its status as int32.
#include "afx/afx.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace {

const char *CauseName(int cause) {
    switch (cause) {
    case CArchiveException::none:
        return "no error";
    case CArchiveException::generic:
        return "archive error";
    case CArchiveException::readOnly:
        return "archive is loading; cannot store";
    case CArchiveException::endOfFile:
        return "unexpected end of archive";
    case CArchiveException::writeOnly:
        return "archive is storing; cannot load";
    case CArchiveException::badIndex:
        return "bad index in archive";
    case CArchiveException::badClass:
        return "bad class in archive";
    case CArchiveException::badSchema:
        return "bad value in archive";
    default:
        return "archive error";
    }
}

template <typename T> void PutLE(CArchive &ar, T v) {
    if constexpr (std::endian::native == std::endian::little) {
        ar.Write(&v, sizeof v); // the stored order is the machine's own
        return;
    }
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    BYTE b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        b[i] = static_cast<BYTE>((u >> (8 * i)) & 0xFFu);
    ar.Write(b, sizeof b);
}

template <typename T> T GetLE(CArchive &ar) {
    if constexpr (std::endian::native == std::endian::little) {
        T v;
        ar.Read(&v, sizeof v);
        return v;
    }
    using U = std::make_unsigned_t<T>;
    BYTE b[sizeof(T)];
    ar.Read(b, sizeof b);
    U u = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        u = static_cast<U>(u | (static_cast<U>(b[i]) << (8 * i)));
    return static_cast<T>(u);
}

} // namespace

CArchiveException::CArchiveException(int cause, const char *detail) : m_cause(cause) {
    m_msg = CauseName(cause);
    if (detail && *detail) {
        m_msg += ": ";
        m_msg += detail;
    }
}

CArchive::CArchive(std::vector<BYTE> *buffer, Mode mode) : m_buf(buffer), m_mode(mode) {
    if (!m_buf)
        throw CArchiveException(CArchiveException::generic, "no buffer");
}

CArchive::CArchive(const BYTE *data, size_t size)
    : m_buf(nullptr), m_data(data), m_size(data ? size : 0), m_mode(load) {}

size_t CArchive::BytesLeft() const {
    if (m_mode != load)
        return 0;
    const size_t size = LoadSize();
    return m_pos < size ? size - m_pos : 0;
}

BYTE *CArchive::Extend(size_t n) {
    if (m_mode != store)
        throw CArchiveException(CArchiveException::readOnly);
    const size_t at = m_buf->size();
    m_buf->resize(at + n);
    m_pos += n;
    return m_buf->data() + at;
}

void CArchive::DropLast(size_t n) {
    if (m_mode != store)
        throw CArchiveException(CArchiveException::readOnly);
    if (n > m_pos || n > m_buf->size())
        throw CArchiveException(CArchiveException::generic, "more bytes taken back than were stored");
    m_buf->resize(m_buf->size() - n);
    m_pos -= n;
}

void CArchive::Skip(size_t n) {
    if (m_mode != load)
        throw CArchiveException(CArchiveException::writeOnly);
    if (n > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);
    m_pos += n;
}

void CArchive::WriteChecked(const void *p, size_t n) {
    if (m_mode != store)
        throw CArchiveException(CArchiveException::readOnly);
    if (n == 0)
        return;
    const BYTE *b = static_cast<const BYTE *>(p);
    m_buf->insert(m_buf->end(), b, b + n);
    m_pos += n;
}

void CArchive::ReadChecked(void *p, size_t n) {
    if (m_mode != load)
        throw CArchiveException(CArchiveException::writeOnly);
    if (n > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);
    if (n == 0)
        return;
    std::memcpy(p, LoadData() + m_pos, n);
    m_pos += n;
}

uint32_t CArchive::ReadCount(size_t elementSize) {
    uint32_t count = GetLE<uint32_t>(*this);
    if (elementSize == 0)
        elementSize = 1;
    if (count > BytesLeft() / elementSize)
        throw CArchiveException(CArchiveException::endOfFile, "count larger than the data left");
    return count;
}

CArchive &CArchive::operator<<(int8_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(uint8_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(int16_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(uint16_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(int32_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(uint32_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(int64_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(uint64_t v) {
    PutLE(*this, v);
    return *this;
}
CArchive &CArchive::operator<<(bool v) {
    PutLE<uint8_t>(*this, v ? 1 : 0);
    return *this;
}

CArchive &CArchive::operator<<(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutLE(*this, bits);
    return *this;
}

CArchive &CArchive::operator<<(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutLE(*this, bits);
    return *this;
}

CArchive &CArchive::operator<<(const CString &v) {
    const std::string &s = v.str();
    if (s.size() > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::generic, "string too long");
    PutLE(*this, static_cast<uint32_t>(s.size()));
    Write(s.data(), s.size());
    return *this;
}

CArchive &CArchive::operator<<(const COleDateTime &v) {
    *this << v.m_dt;
    PutLE(*this, static_cast<int32_t>(v.m_status));
    return *this;
}

CArchive &CArchive::operator>>(int8_t &v) {
    v = GetLE<int8_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(uint8_t &v) {
    v = GetLE<uint8_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(int16_t &v) {
    v = GetLE<int16_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(uint16_t &v) {
    v = GetLE<uint16_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(int32_t &v) {
    v = GetLE<int32_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(uint32_t &v) {
    v = GetLE<uint32_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(int64_t &v) {
    v = GetLE<int64_t>(*this);
    return *this;
}
CArchive &CArchive::operator>>(uint64_t &v) {
    v = GetLE<uint64_t>(*this);
    return *this;
}

CArchive &CArchive::operator>>(bool &v) {
    uint8_t b = GetLE<uint8_t>(*this);
    if (b > 1)
        throw CArchiveException(CArchiveException::badSchema, "boolean neither 0 nor 1");
    v = b != 0;
    return *this;
}

CArchive &CArchive::operator>>(float &v) {
    uint32_t bits = GetLE<uint32_t>(*this);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive &CArchive::operator>>(double &v) {
    uint64_t bits = GetLE<uint64_t>(*this);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive &CArchive::operator>>(CString &v) {
    uint32_t n = ReadCount(1);
    // Into the text's own storage: a text loaded over one of its size allocates nothing.
    v.str().assign(reinterpret_cast<const char *>(LoadData() + m_pos), n);
    m_pos += n;
    return *this;
}

CArchive &CArchive::operator>>(COleDateTime &v) {
    double dt;
    *this >> dt;
    int32_t status = GetLE<int32_t>(*this);
    if (status < COleDateTime::valid || status > COleDateTime::null)
        throw CArchiveException(CArchiveException::badSchema, "date status out of range");
    v.m_dt = dt;
    v.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    return *this;
}

bool AfxReadFile(const char *path, std::vector<BYTE> &out) {
    if (!path)
        return false;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::vector<BYTE> data;
    BYTE chunk[65536];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, f);
        data.insert(data.end(), chunk, chunk + n);
        if (n < sizeof chunk) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok)
        return false;
    out.swap(data);
    return true;
}

int AfxReadFileLimited(const char *path, std::vector<BYTE> &out, size_t maxSize) {
    if (!path)
        return EINVAL;
    int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return e;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > maxSize) {
        ::close(fd);
        return EFBIG;
    }
    // Blocking reads from here on (a FIFO opened without a writer reads as empty).
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<BYTE> data;
    BYTE chunk[65536];
    int result = 0;
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result = errno;
            break;
        }
        if (n == 0)
            break;
        if (data.size() + static_cast<size_t>(n) > maxSize) {
            result = EFBIG;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (result == 0)
        out.swap(data);
    return result;
}

namespace {

std::mutex g_faultMutex;
std::function<int(const char *, int)> g_fault;

int InjectedFault(const char *path, int step) {
    std::lock_guard<std::mutex> lock(g_faultMutex);
    return g_fault ? g_fault(path, step) : 0;
}

std::string Why(const std::string &what, int error) {
    return what + ": " + std::strerror(error);
}

std::string FolderOf(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links from path to the file they finally name; "" with errno set when the
// chain is too long or a link cannot be read.
std::string FinalTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path; // a regular file, something else, or nothing yet
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0)
            return std::string();
        link.resize(static_cast<size_t>(n));
        path = (!link.empty() && link[0] == '/') ? link : FolderOf(path) + "/" + link;
    }
    errno = ELOOP;
    return std::string();
}

// True for "<base>.tmp." followed by the six characters mkstemp fills in.
bool IsTemporaryOf(const std::string &name, const std::string &base) {
    const std::string prefix = base + ".tmp.";
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

// Removes regular files left beside target by saves that never finished.
void RemoveStaleTemporaries(const std::string &target, const std::vector<std::string> &keep) {
    const std::string folder = FolderOf(target), base = BaseOf(target);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (struct dirent *e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!IsTemporaryOf(name, base))
            continue;
        const std::string full = folder + "/" + name;
        bool mine = false;
        for (const std::string &k : keep)
            mine = mine || k == full;
        struct stat st {};
        if (!mine && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(full.c_str());
    }
    ::closedir(dir);
}

} // namespace

void AfxSetWriteFaultForTesting(std::function<int(const char *path, int step)> fault) {
    std::lock_guard<std::mutex> lock(g_faultMutex);
    g_fault = std::move(fault);
}

CAtomicFileSet::~CAtomicFileSet() {
    for (const Entry &e : m_entries) {
        if (e.fd >= 0)
            ::close(e.fd);
        if (!e.temp.empty())
            ::unlink(e.temp.c_str());
        if (!e.backup.empty())
            ::unlink(e.backup.c_str());
    }
}

std::string CAtomicFileSet::Stage(const char *path, const std::vector<BYTE> &data) {
    if (!path || !*path)
        return "no file name given";
    const std::string given = path;
    const std::string target = FinalTarget(given);
    if (target.empty())
        return Why("cannot follow the link " + given, errno);
    mode_t mode = 0600;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return "cannot save " + target + ": it is not a regular file";
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return Why("cannot save " + target, errno);
    }
    std::vector<std::string> keep;
    for (const Entry &e : m_entries)
        keep.push_back(e.temp);
    RemoveStaleTemporaries(target, keep);

    Entry entry{target, target + ".tmp.XXXXXX", std::string()};
    int fd = mkstemp(entry.temp.data());
    if (fd < 0)
        return Why("cannot create a temporary file beside " + target, errno);
    int error = InjectedFault(path, 0);
    const BYTE *p = data.data();
    size_t left = data.size();
    while (error == 0 && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The bytes reach the disk in Commit, once for the whole set; the temporary stays open until
    // then. Past a bound of open temporaries a file is flushed and closed here, by itself.
    constexpr size_t kMaxOpen = 256;
    size_t open = 0;
    for (const Entry &e : m_entries)
        open += e.fd >= 0;
    const bool keepOpen = open < kMaxOpen;
    if (error == 0 && ::fchmod(fd, mode) != 0)
        error = errno;
    if (error == 0 && !keepOpen && ::fsync(fd) != 0)
        error = errno;
    if (!keepOpen && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        if (keepOpen)
            ::close(fd);
        ::unlink(entry.temp.c_str());
        return Why("cannot write " + target, error);
    }
    entry.fd = keepOpen ? fd : -1;
    m_entries.push_back(entry);
    return std::string();
}

namespace {
// Flushes the file systems that hold the given open files, each once (a single file: that file
// alone); where the system cannot flush a file system whole, or reports an error doing so, each
// file is flushed by itself, so that the failing one is named. Returns "" or why a file could
// not be written.
std::string SyncFiles(const std::vector<int> &fds, const std::vector<std::string> &targets) {
    if (fds.size() > 1) {
        std::vector<dev_t> done;
        bool all = true;
        for (int fd : fds) {
            struct stat st {};
            if (::fstat(fd, &st) != 0) {
                all = false;
                break;
            }
            if (std::find(done.begin(), done.end(), st.st_dev) != done.end())
                continue;
            if (::syncfs(fd) != 0) {
                all = false;
                break;
            }
            done.push_back(st.st_dev);
        }
        if (all)
            return std::string();
    }
    for (size_t i = 0; i < fds.size(); ++i)
        if (::fsync(fds[i]) != 0)
            return Why("cannot write " + targets[i], errno);
    return std::string();
}

// Flushes each folder once, so that the renames into it last.
void SyncFolders(const std::vector<std::string> &targets) {
    std::vector<std::string> folders;
    for (const std::string &t : targets) {
        std::string folder = FolderOf(t);
        if (std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        folders.push_back(folder);
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}
} // namespace

std::string CAtomicFileSet::Commit() {
    // Every temporary on disk first, with one flush for the set, so that no target is replaced by
    // bytes that could still be lost.
    {
        std::vector<int> fds;
        std::vector<std::string> targets;
        for (const Entry &e : m_entries)
            if (e.fd >= 0) {
                fds.push_back(e.fd);
                targets.push_back(e.target);
            }
        std::string error = SyncFiles(fds, targets);
        if (!error.empty())
            return error;
        for (Entry &e : m_entries) {
            if (e.fd < 0)
                continue;
            const int closed = ::close(e.fd);
            e.fd = -1;
            if (closed != 0 && error.empty())
                error = Why("cannot write " + e.target, errno);
        }
        if (!error.empty())
            return error;
    }
    // A second name for each target that exists, so a target already replaced can be put back.
    for (Entry &e : m_entries) {
        struct stat st {};
        if (m_entries.size() < 2 || ::lstat(e.target.c_str(), &st) != 0)
            continue;
        std::string name = e.target + ".tmp.XXXXXX";
        int fd = mkstemp(name.data());
        if (fd < 0)
            return Why("cannot save " + e.target, errno);
        ::close(fd);
        ::unlink(name.c_str());
        // Without hard links (some file systems) the target cannot be put back; it is still
        // replaced whole.
        if (::link(e.target.c_str(), name.c_str()) != 0)
            continue;
        e.backup = name;
    }
    std::string failure;
    size_t done = 0;
    for (; done < m_entries.size(); ++done) {
        Entry &e = m_entries[done];
        int error = InjectedFault(e.target.c_str(), 1);
        if (error == 0 && ::rename(e.temp.c_str(), e.target.c_str()) != 0)
            error = errno;
        if (error != 0) {
            failure = Why("cannot replace " + e.target, error);
            break;
        }
        e.temp.clear();
    }
    if (!failure.empty()) {
        for (size_t i = 0; i < done; ++i) {
            Entry &e = m_entries[i];
            if (!e.backup.empty()) {
                if (::rename(e.backup.c_str(), e.target.c_str()) == 0)
                    e.backup.clear();
            } else {
                ::unlink(e.target.c_str());
            }
        }
    }
    std::vector<std::string> targets;
    for (const Entry &e : m_entries)
        targets.push_back(e.target);
    SyncFolders(targets);
    return failure;
}

std::string AfxWriteFileAtomicError(const char *path, const std::vector<BYTE> &data) {
    CAtomicFileSet set;
    std::string error = set.Stage(path, data);
    return error.empty() ? set.Commit() : error;
}

bool AfxWriteFileAtomic(const char *path, const std::vector<BYTE> &data) {
    return AfxWriteFileAtomicError(path, data).empty();
}
