#include "kv_control/barcode.h"

#include <algorithm>
#include <cstdio>
#include <string>

CMemoryBlock::~CMemoryBlock() = default;

void CMemoryBlock::Init() {
    m_bytes.clear();
}

void CMemoryBlock::Append(const char *text) {
    if (!text)
        return;
    const std::string s(text);
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

void CMemoryBlock::AppendFixed(const char *text, int length) {
    if (length <= 0)
        return;
    std::string s = text ? text : "";
    s.resize(static_cast<size_t>(length), ' ');
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

void CMemoryBlock::AppendValue(const CString &value) {
    std::string v = value.str();
    if (v.size() > static_cast<size_t>(kMaxValueBytes)) {
        // Keep whole characters: step back over continuation bytes of a cut sequence.
        size_t n = static_cast<size_t>(kMaxValueBytes);
        while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0) == 0x80)
            --n;
        v.resize(n);
    }
    char count[8];
    std::snprintf(count, sizeof count, "%03d", static_cast<int>(v.size()));
    Append(count);
    m_bytes.insert(m_bytes.end(), v.begin(), v.end());
}

namespace {
// A code or row outside its digits is written as its last digits, so the item keeps its width.
CString Digits(int value, int width) {
    const int mod = width == 2 ? 100 : 1000;
    int v = value % mod;
    if (v < 0)
        v += mod;
    CString s;
    s.Format("%0*d", width, v);
    return s;
}
CString IntText(int value) {
    CString s;
    s.Format("%d", value);
    return s;
}
} // namespace

void CMemoryBlock::AppendT1013Field(int code, const CString &value) {
    Append(Digits(code, 3));
    AppendValue(value);
}

void CMemoryBlock::AppendT1013Field(int code, int value) {
    AppendT1013Field(code, IntText(value));
}

void CMemoryBlock::AppendT1013FieldRecord(int code, int row, const CString &value) {
    Append(Digits(code, 3));
    Append(Digits(row, 2));
    AppendValue(value);
}

void CMemoryBlock::AppendT1013FieldRecord(int code, int row, int value) {
    AppendT1013FieldRecord(code, row, IntText(value));
}

void CMemoryBlock::WriteToT1013Archive(CArchive &ar) const {
    ar << static_cast<int32_t>(m_bytes.size());
    ar.Write(m_bytes.data(), m_bytes.size());
}

int CMemoryBlock::WriteToReturnArchive(CArchive &ar) {
    WriteToT1013Archive(ar);
    return GetLength();
}

int CMemoryBlock::ReadFromReturnArchive(CArchive &ar) {
    int32_t n = 0;
    ar >> n;
    if (n < 0 || static_cast<size_t>(n) > ar.BytesLeft())
        throw CArchiveException(CArchiveException::badIndex, "barcode block longer than the file");
    std::vector<BYTE> bytes(static_cast<size_t>(n));
    ar.Read(bytes.data(), bytes.size());
    m_bytes = std::move(bytes);
    return n;
}

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem *owner, int length, const char *text)
    : m_pOwner(owner), m_nLength(length < 0 ? 0 : length), m_strText(text ? text : "") {
    if (m_pOwner)
        m_pOwner->Add(this);
}

FixedBarcodeItem::~FixedBarcodeItem() {
    if (m_pOwner)
        m_pOwner->Remove(this);
}

void List_FixedBarcodeItem::Remove(FixedBarcodeItem *item) {
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
}

int List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock &block) const {
    for (const FixedBarcodeItem *item : m_items)
        block.AppendFixed(item->GetText(), item->GetItemLength());
    return GetCount();
}
