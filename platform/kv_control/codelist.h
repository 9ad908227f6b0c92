// Code lists read from text files beside the host executable: one code per line, read once per
// process. The industry codes and the two farm code lists share this reader and its load-once
// group, so every list follows the same file rules and the same test reset.
#pragma once

#include "afx/afx.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One code per entry, in byte-wise order; an entry is never empty.
using CCodeSet = std::set<CString>;

// How the code is taken from a line. Lines end in LF or CRLF; a last line without an end counts.
//   LeadingDigits   the run of decimal digits the line begins with; a line that does not begin
//                   with a digit adds nothing
//   LeadingNonBlank the run of characters up to the first blank (space, tab, lone CR, vertical
//                   tab, form feed, NUL) that the line begins with; a line that begins with a
//                   blank or is empty adds nothing
enum class CodeLineRule { LeadingDigits, LeadingNonBlank };

// A code file larger than this is refused whole: it is no code list.
constexpr std::size_t CODELIST_MAX_FILE_BYTES = std::size_t{64} * 1024 * 1024;

// Adds the code of every line of the bytes to the set. Reads nothing outside [data, data+size);
// a null data pointer with size 0 is an empty file. This is also the entry point of the fuzz
// target for the code-list files.
void ParseCodeListBuffer(const char *data, std::size_t size, CodeLineRule rule, CCodeSet &codes);

// libFuzzer-style entry point for the code-list parser: parses the bytes under both line rules
// and traps when an entry is empty, holds a line end or a NUL, or breaks its rule. Returns 0.
int FuzzParseCodeList(const unsigned char *data, std::size_t size);

// Reads the file and adds its codes to the set. Returns false, adding nothing, when the file
// cannot be opened or read or is larger than CODELIST_MAX_FILE_BYTES.
bool ReadCodeListFile(const CString &path, CodeLineRule rule, CCodeSet &codes);

// The industry-code reader: the number each line begins with becomes one entry. A missing or
// unreadable file adds nothing and is no failure.
void ReadNumberFromLineBeginIntoAList(const CString &path, CCodeSet &list);

// The full name of a code file in a folder, joined with the platform's separator. An empty
// folder (the root) gives "/name".
CString CodeListPath(const CString &folder, const char *fileName);

// Two codes equal when they have the same length and the same bytes, ASCII letters compared
// without regard to case.
bool CodeEqualsNoCase(const CString &a, const CString &b);

// A group of code files read together, once per process, from the folder of the host
// executable (or the folder a test gave). The first Get reads every file of the group; a missing
// or unreadable file leaves its list empty, and the group counts as loaded all the same, so
// nothing is read again until a test resets it. Safe to call from several threads: the lists
// handed out are never changed afterwards.
class CLoadOnceCodeLists {
public:
    struct File {
        const char *name; // file name without folder, e.g. "NAICS-2012.txt"
        CodeLineRule rule;
    };
    explicit CLoadOnceCodeLists(std::vector<File> files);
    CLoadOnceCodeLists(const CLoadOnceCodeLists &) = delete;
    CLoadOnceCodeLists &operator=(const CLoadOnceCodeLists &) = delete;

    // Reads the group's files unless the group is loaded already.
    void EnsureLoaded();
    // The list of file `index` (in the order given to the constructor), loading the group first.
    // An index outside the group gives an empty list.
    std::shared_ptr<const CCodeSet> Get(std::size_t index);
    // Replaces the list of file `index` by that file read from `folder` (an empty list when the
    // file cannot be read). Does not change the loaded flag.
    void LoadFrom(std::size_t index, const CString &folder);
    // Marks the group loaded without reading anything more.
    void MarkLoaded();
    bool IsLoaded() const;
    // The folder the group reads from: the one a test set, else the executable's.
    CString GetFolder() const;

    // Test hook: empties every list, clears the loaded flag and makes the group read from
    // `folder` (nullptr: the executable's folder again).
    void ResetForTest(const char *folder);

private:
    CString FolderLocked() const;
    void LoadFromLocked(std::size_t index, const CString &folder);

    mutable std::mutex m_mutex;
    bool m_bLoaded = false;
    std::optional<std::string> m_testFolder;
    std::vector<File> m_files;
    std::vector<std::shared_ptr<const CCodeSet>> m_lists;
};
