#include "kv_control/codelist.h"

#include <cstdio>

namespace {

bool IsCodeBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The code a line begins with; the line holds no LF, and a CR before the LF is already cut off.
std::size_t CodeLength(const char *line, std::size_t length, CodeLineRule rule) {
    std::size_t n = 0;
    if (rule == CodeLineRule::LeadingDigits) {
        while (n < length && IsDigit(line[n]))
            ++n;
    } else {
        while (n < length && !IsCodeBlank(line[n]))
            ++n;
    }
    return n;
}

} // namespace

void ParseCodeListBuffer(const char *data, std::size_t size, CodeLineRule rule, CCodeSet &codes) {
    if (!data || size == 0)
        return;
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t end = pos;
        while (end < size && data[end] != '\n')
            ++end;
        std::size_t length = end - pos;
        if (length > 0 && data[pos + length - 1] == '\r')
            --length;
        std::size_t code = CodeLength(data + pos, length, rule);
        if (code > 0)
            codes.insert(CString(std::string(data + pos, code)));
        pos = end + 1; // past the LF; past the end when the last line has none
    }
}

int FuzzParseCodeList(const unsigned char *data, std::size_t size) {
    const char *bytes = reinterpret_cast<const char *>(data);
    for (CodeLineRule rule : {CodeLineRule::LeadingDigits, CodeLineRule::LeadingNonBlank}) {
        CCodeSet codes;
        ParseCodeListBuffer(bytes, size, rule, codes);
        for (const CString &code : codes) {
            if (code.IsEmpty())
                __builtin_trap();
            for (int i = 0; i < code.GetLength(); ++i) {
                const char c = code[i];
                if (c == '\n' || (rule == CodeLineRule::LeadingDigits ? !IsDigit(c) : IsCodeBlank(c)))
                    __builtin_trap();
            }
        }
    }
    return 0;
}

bool ReadCodeListFile(const CString &path, CodeLineRule rule, CCodeSet &codes) {
    std::FILE *f = std::fopen(path.GetString(), "rb");
    if (!f)
        return false;
    std::string bytes;
    char buf[65536];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        if (n > 0) {
            if (bytes.size() + n > CODELIST_MAX_FILE_BYTES) {
                ok = false;
                break;
            }
            bytes.append(buf, n);
        }
        if (n < sizeof buf) {
            if (std::ferror(f))
                ok = false;
            break;
        }
    }
    std::fclose(f);
    if (!ok)
        return false;
    // Parsed apart first, so that a file refused half-way never leaves part of itself behind.
    CCodeSet read;
    ParseCodeListBuffer(bytes.data(), bytes.size(), rule, read);
    codes.merge(read);
    return true;
}

void ReadNumberFromLineBeginIntoAList(const CString &path, CCodeSet &list) {
    ReadCodeListFile(path, CodeLineRule::LeadingDigits, list);
}

CString CodeListPath(const CString &folder, const char *fileName) {
    return folder + "/" + (fileName ? fileName : "");
}

bool CodeEqualsNoCase(const CString &a, const CString &b) {
    const int n = a.GetLength();
    if (n != b.GetLength())
        return false;
    const char *pa = a.GetString();
    const char *pb = b.GetString();
    for (int i = 0; i < n; ++i)
        if (FoldAscii(pa[i]) != FoldAscii(pb[i]))
            return false;
    return true;
}

CLoadOnceCodeLists::CLoadOnceCodeLists(std::vector<File> files) : m_files(std::move(files)) {
    for (std::size_t i = 0; i < m_files.size(); ++i)
        m_lists.push_back(std::make_shared<const CCodeSet>());
}

CString CLoadOnceCodeLists::FolderLocked() const {
    if (m_testFolder)
        return CString(*m_testFolder);
    return AfxGetExecutableFolder();
}

CString CLoadOnceCodeLists::GetFolder() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return FolderLocked();
}

void CLoadOnceCodeLists::LoadFromLocked(std::size_t index, const CString &folder) {
    if (index >= m_files.size())
        return;
    auto list = std::make_shared<CCodeSet>();
    ReadCodeListFile(CodeListPath(folder, m_files[index].name), m_files[index].rule, *list);
    m_lists[index] = std::move(list);
}

void CLoadOnceCodeLists::EnsureLoaded() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bLoaded)
        return;
    const CString folder = FolderLocked();
    for (std::size_t i = 0; i < m_files.size(); ++i)
        LoadFromLocked(i, folder);
    m_bLoaded = true;
}

std::shared_ptr<const CCodeSet> CLoadOnceCodeLists::Get(std::size_t index) {
    EnsureLoaded();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index >= m_lists.size())
        return std::make_shared<const CCodeSet>();
    return m_lists[index];
}

void CLoadOnceCodeLists::LoadFrom(std::size_t index, const CString &folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    LoadFromLocked(index, folder);
}

void CLoadOnceCodeLists::MarkLoaded() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bLoaded = true;
}

bool CLoadOnceCodeLists::IsLoaded() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bLoaded;
}

void CLoadOnceCodeLists::ResetForTest(const char *folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (folder)
        m_testFolder = std::string(folder);
    else
        m_testFolder.reset();
    for (auto &list : m_lists)
        list = std::make_shared<const CCodeSet>();
    m_bLoaded = false;
}
