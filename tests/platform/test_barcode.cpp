// The barcode memory block: items in the order appended, each coded field framed by its byte
// count, and the block in a return file.
#include "kv_control/barcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string Bytes(const CMemoryBlock &b) {
    return std::string(b.GetBytes().begin(), b.GetBytes().end());
}
} // namespace

TEST(Barcode, ItemsInOrder) {
    CMemoryBlock b;
    b.Init();
    {
        List_FixedBarcodeItem list;
        FixedBarcodeItem a(&list, 4, "1013");
        FixedBarcodeItem pad(&list, 3, "+");
        FixedBarcodeItem cut(&list, 2, "LONG");
        EXPECT_EQ(list.OutputToMemoryBlock(b), 3);
    }
    b.AppendT1013Field(801, CString("Ann"));
    b.AppendT1013Field(813, 2);
    b.AppendT1013FieldRecord(829, 4, CString("2013"));
    b.AppendT1013FieldRecord(830, 4, 1);
    b.AppendT1013Field(802, CString(""));
    b.Append("EOD");
    // clang-format off
    EXPECT_EQ(Bytes(b), "1013+  LO"
                        "801" "003" "Ann" "813" "001" "2" "829" "04" "004" "2013" "830" "04" "001" "1" "802" "000"
                        "EOD");
    // clang-format on
    b.Init();
    EXPECT_EQ(b.GetLength(), 0);
}

TEST(Barcode, AValueCannotSpillIntoTheNextItem) {
    CMemoryBlock b;
    // Digits and codes inside a value stay inside its counted bytes.
    b.AppendT1013Field(801, CString("003EOD862005X"));
    EXPECT_EQ(Bytes(b), "801"
                        "013"
                        "003EOD862005X");
    // A value above 999 bytes keeps whole characters.
    std::string longText(998, 'a');
    longText += "\xC3\xA9\xC3\xA9";
    CMemoryBlock c;
    c.AppendT1013Field(854, CString(longText));
    EXPECT_EQ(Bytes(c).substr(0, 6), "854998");
    EXPECT_EQ(c.GetLength(), 6 + 998);
}

TEST(Barcode, AListItemLeavesItsListWhenDestroyed) {
    List_FixedBarcodeItem list;
    FixedBarcodeItem a(&list, 1, "A");
    {
        FixedBarcodeItem temp(&list, 1, "B");
        EXPECT_EQ(list.GetCount(), 2);
    }
    CMemoryBlock b;
    EXPECT_EQ(list.OutputToMemoryBlock(b), 1);
    EXPECT_EQ(Bytes(b), "A");
}

TEST(Barcode, InAReturnFile) {
    CMemoryBlock b;
    b.Append("1013+1*EOD");
    std::vector<BYTE> buf;
    {
        CArchive ar(&buf, CArchive::store);
        b.WriteToT1013Archive(ar);
    }
    ASSERT_EQ(buf.size(), 4u + 10u);
    EXPECT_EQ(buf[0], 10);
    EXPECT_EQ(buf[1], 0);
    CMemoryBlock back;
    {
        CArchive ar(&buf, CArchive::load);
        EXPECT_EQ(back.ReadFromReturnArchive(ar), 10);
    }
    EXPECT_EQ(Bytes(back), "1013+1*EOD");
    // A count the file cannot hold is refused before anything is allocated.
    std::vector<BYTE> bad = {0xFF, 0xFF, 0xFF, 0x7F, 'x'};
    CArchive ar(&bad, CArchive::load);
    EXPECT_THROW(back.ReadFromReturnArchive(ar), CArchiveException);
    EXPECT_EQ(Bytes(back), "1013+1*EOD");
}
