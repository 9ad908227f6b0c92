// The barcode memory block: a growable block of bytes that carries a form's content as a run of
// items, for a printed two-dimensional barcode, and the fixed items that open it.
//
// Items, in the order they are appended:
//   plain text      its bytes as they are (Append)
//   fixed item      exactly its length of bytes: the text, cut or padded on the right with blanks
//   coded field     the code in three digits, the value's byte count in three digits, the value
//   row field       the code in three digits, the row in two digits, the byte count in three
//                   digits, the value
// An integer value is its decimal text. A value longer than 999 bytes keeps its first 999 bytes
// (a cut never splits a UTF-8 sequence), so the byte count always says exactly what follows and
// no value can be mistaken for the items after it, whatever it holds.
#pragma once

#include "afx/afx.h"

#include <cstdint>
#include <vector>

class CMemoryBlock {
public:
    CMemoryBlock() = default;
    virtual ~CMemoryBlock();
    // Written into a return file itself (32-bit little-endian byte count, then the bytes), and
    // read back from one; the read refuses a count that the bytes left cannot hold (throws
    // CArchiveException) before anything is allocated. Both return the byte count.
    virtual int ReadFromReturnArchive(CArchive &ar);
    virtual int WriteToReturnArchive(CArchive &ar);

    // Empties the block; called once before the first append.
    void Init();
    void Append(const char *text);
    void AppendFixed(const char *text, int length);
    void AppendT1013Field(int code, const CString &value);
    void AppendT1013Field(int code, int value);
    void AppendT1013FieldRecord(int code, int row, const CString &value);
    void AppendT1013FieldRecord(int code, int row, int value);
    // The block as the return file holds it: its byte count (32-bit little endian), the bytes.
    void WriteToT1013Archive(CArchive &ar) const;

    const std::vector<BYTE> &GetBytes() const { return m_bytes; }
    int GetLength() const { return static_cast<int>(m_bytes.size()); }

    // The most bytes of one value.
    static constexpr int kMaxValueBytes = 999;

private:
    void AppendValue(const CString &value);
    std::vector<BYTE> m_bytes;
};

class List_FixedBarcodeItem;

// A fixed item of a given length; it adds itself to the end of its owner's list.
class FixedBarcodeItem {
public:
    FixedBarcodeItem(List_FixedBarcodeItem *owner, int length, const char *text);
    virtual ~FixedBarcodeItem();
    FixedBarcodeItem(const FixedBarcodeItem &) = delete;
    FixedBarcodeItem &operator=(const FixedBarcodeItem &) = delete;

    int GetItemLength() const { return m_nLength; }
    const CString &GetText() const { return m_strText; }

private:
    List_FixedBarcodeItem *m_pOwner;
    int m_nLength;
    CString m_strText;
};

// A list of fixed items, not owned: each item removes itself when it is destroyed first.
class List_FixedBarcodeItem {
public:
    List_FixedBarcodeItem() = default;
    virtual ~List_FixedBarcodeItem() = default;
    List_FixedBarcodeItem(const List_FixedBarcodeItem &) = delete;
    List_FixedBarcodeItem &operator=(const List_FixedBarcodeItem &) = delete;

    // Appends the items to the block in list order; returns how many it appended.
    int OutputToMemoryBlock(CMemoryBlock &block) const;
    int GetCount() const { return static_cast<int>(m_items.size()); }

private:
    friend class FixedBarcodeItem;
    void Add(FixedBarcodeItem *item) { m_items.push_back(item); }
    void Remove(FixedBarcodeItem *item);
    std::vector<FixedBarcodeItem *> m_items;
};
