// CArchive over a byte buffer, and whole-file reading and atomic writing.
//
// Encoding (little-endian throughout): integers in their own width; float and double as their
// IEEE-754 bits; bool as one byte 0 or 1; CString as a uint32 byte count then the bytes;
// COleDateTime as its double then its status as int32.
#include "afx/afx.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    BYTE b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        b[i] = static_cast<BYTE>((u >> (8 * i)) & 0xFFu);
    ar.Write(b, sizeof b);
}

template <typename T> T GetLE(CArchive &ar) {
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

size_t CArchive::BytesLeft() const {
    if (m_mode != load)
        return 0;
    return m_pos < m_buf->size() ? m_buf->size() - m_pos : 0;
}

void CArchive::Write(const void *p, size_t n) {
    if (m_mode != store)
        throw CArchiveException(CArchiveException::readOnly);
    if (n == 0)
        return;
    const BYTE *b = static_cast<const BYTE *>(p);
    m_buf->insert(m_buf->end(), b, b + n);
    m_pos += n;
}

void CArchive::Read(void *p, size_t n) {
    if (m_mode != load)
        throw CArchiveException(CArchiveException::writeOnly);
    if (n > BytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);
    if (n == 0)
        return;
    std::memcpy(p, m_buf->data() + m_pos, n);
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
    std::string s(reinterpret_cast<const char *>(m_buf->data() + m_pos), n);
    m_pos += n;
    v = CString(std::move(s));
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

bool AfxWriteFileAtomic(const char *path, const std::vector<BYTE> &data) {
    if (!path || !*path)
        return false;
    std::string tmpl = std::string(path) + ".tmp.XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    const BYTE *p = data.data();
    size_t left = data.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    // mkstemp creates the file readable by its owner only; give it the usual permissions.
    if (ok) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(tmpl.c_str(), path) != 0)
        ok = false;
    if (!ok)
        ::unlink(tmpl.c_str());
    return ok;
}
