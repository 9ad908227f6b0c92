// The .xls reader over the FreeXL library. FreeXL parses the whole workbook when it is opened and
// then answers cell queries for one selected worksheet at a time; this adapter keeps track of the
// selected sheet, checks every cell position against the sheet's size before asking, and copies
// each cell it hands out, so nothing the caller holds points into the library's memory.
#include "kv_control/basicexcel.h"

#include "kv_control/textimport.h"

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <freexl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace YExcel {

namespace {

std::string ErrorTextFor(int rc) {
    switch (rc) {
    case FREEXL_FILE_NOT_FOUND:
        return "The file could not be opened. Check that it exists and that you may read it.";
    case FREEXL_INSUFFICIENT_MEMORY:
        return "There is not enough memory to read the workbook.";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
    case FREEXL_BIFF_INVALID_BOF:
        return "The file is not an .xls workbook (Excel 97-2003 format).";
    default:
        return "The workbook is damaged and could not be read.";
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
double BasicExcelCell::GetDouble() const {
    switch (m_type) {
    case INT:
    case DOUBLE:
        return m_number;
    case STRING:
        return myStringToDouble(m_text);
    default:
        return 0.0;
    }
}

// ---------------------------------------------------------------------------------------------
// The cells handed out so far, by position (row in the high half, column in the low half). The
// map's nodes never move, so a cell pointer stays valid while the worksheet lives.
struct BasicExcelWorksheet::Cells {
    std::unordered_map<std::uint64_t, BasicExcelCell> byPos;
};

BasicExcelWorksheet::BasicExcelWorksheet(BasicExcel *book, unsigned index, unsigned rows, unsigned cols)
    : m_book(book), m_index(index), m_rows(rows), m_cols(cols), m_cells(std::make_unique<Cells>()) {}

BasicExcelWorksheet::~BasicExcelWorksheet() = default;

BasicExcelCell *BasicExcelWorksheet::Cell(unsigned row, unsigned col) {
    if (row >= m_rows || col >= m_cols)
        throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                                ") is outside the worksheet of " + std::to_string(m_rows) + " rows and " +
                                std::to_string(m_cols) + " columns");
    const std::uint64_t key = (static_cast<std::uint64_t>(row) << 32) | col;
    auto found = m_cells->byPos.find(key);
    if (found != m_cells->byPos.end()) return &found->second;

    if (!m_book->Activate(m_index)) throw BasicExcelError("the worksheet can no longer be read");
    FreeXL_CellValue v{};
    // col < m_cols, which came from the library's 16-bit column count, so the cast keeps it.
    const int rc = freexl_get_cell_value(m_book->m_handle, row, static_cast<unsigned short>(col), &v);
    if (rc != FREEXL_OK)
        throw BasicExcelError("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                              ") could not be read (error " + std::to_string(rc) + ")");
    BasicExcelCell cell;
    switch (v.type) {
    case FREEXL_CELL_INT:
        cell.m_type = BasicExcelCell::INT;
        cell.m_number = v.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        cell.m_type = BasicExcelCell::DOUBLE;
        cell.m_number = v.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        cell.m_type = (v.type == FREEXL_CELL_TEXT || v.type == FREEXL_CELL_SST_TEXT) ? BasicExcelCell::STRING
                                                                                      : BasicExcelCell::DATE;
        cell.m_hasText = true;
        if (v.value.text_value) cell.m_text = v.value.text_value;
        break;
    default: // FREEXL_CELL_NULL, or a type this reader does not know: an empty cell.
        break;
    }
    return &m_cells->byPos.emplace(key, std::move(cell)).first->second;
}

// ---------------------------------------------------------------------------------------------
struct BasicExcel::Sheets {
    std::map<unsigned, std::unique_ptr<BasicExcelWorksheet>> byIndex;
};

BasicExcel::BasicExcel() : m_sheets(std::make_unique<Sheets>()) {}

BasicExcel::BasicExcel(const char *filename) : BasicExcel() {
    Load(filename);
}

BasicExcel::~BasicExcel() {
    Close();
}

void BasicExcel::Close() {
    m_sheets->byIndex.clear();
    if (m_handle) freexl_close(m_handle);
    m_handle = nullptr;
    m_sheetCount = 0;
    m_active = ~0u;
}

bool BasicExcel::Load(const char *filename) {
    Close();
    m_error.clear();

    // The file is opened here and handed to the library by descriptor path, so the checks below
    // apply to the very file the library reads. O_NONBLOCK: a pipe must not block the open.
    const int fd = ::open(filename ? filename : "", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_error = LoadFileErrorText(KV_LOAD_NOT_FOUND);
        return false;
    }
    struct stat st {};
    const bool statOk = ::fstat(fd, &st) == 0;
    int code = KV_LOAD_OK;
    if (!statOk)
        code = KV_LOAD_READ_ERROR;
    else if (!S_ISREG(st.st_mode))
        code = KV_LOAD_NOT_A_FILE;
    else if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > KV_MAX_IMPORT_FILE_SIZE)
        code = KV_LOAD_TOO_LARGE;
    if (code != KV_LOAD_OK) {
        ::close(fd);
        m_error = LoadFileErrorText(code);
        return false;
    }

    // Every .xls workbook FreeXL reads is a compound document, which starts with this signature;
    // without it the file is something else (a text renamed .xls, an .xlsx archive).
    static constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    unsigned char head[8] = {};
    if (::pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head) ||
        std::memcmp(head, kSignature, sizeof head) != 0) {
        ::close(fd);
        m_error = ErrorTextFor(FREEXL_INVALID_CFBF_HEADER);
        return false;
    }

    const std::string fdPath = "/proc/self/fd/" + std::to_string(fd);
    const void *h = nullptr;
    const int rc = freexl_open(fdPath.c_str(), &h);
    ::close(fd); // the library holds its own open file (or none after a failure)
    if (rc != FREEXL_OK) {
        if (h) freexl_close(h); // expected even when opening failed
        m_error = ErrorTextFor(rc);
        return false;
    }

    unsigned int info = 0;
    if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK || info == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(h);
        m_error = "The workbook is protected by a password and cannot be read.";
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        freexl_close(h);
        m_error = ErrorTextFor(FREEXL_CRAFTED_FILE);
        return false;
    }
    m_handle = h;
    m_sheetCount = count;
    return true;
}

bool BasicExcel::Activate(unsigned index) {
    if (!m_handle || index >= m_sheetCount) return false;
    if (m_active == index) return true;
    if (index > 0xFFFFu || freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK) {
        m_active = ~0u;
        return false;
    }
    m_active = index;
    return true;
}

BasicExcelWorksheet *BasicExcel::GetWorksheet(unsigned sheetIndex) {
    if (!m_handle || sheetIndex >= m_sheetCount) return nullptr;
    auto found = m_sheets->byIndex.find(sheetIndex);
    if (found != m_sheets->byIndex.end()) return found->second.get();
    if (!Activate(sheetIndex)) return nullptr;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(m_handle, &rows, &cols) != FREEXL_OK) return nullptr;
    std::unique_ptr<BasicExcelWorksheet> sheet(new BasicExcelWorksheet(this, sheetIndex, rows, cols));
    BasicExcelWorksheet *p = sheet.get();
    m_sheets->byIndex.emplace(sheetIndex, std::move(sheet));
    return p;
}

} // namespace YExcel
