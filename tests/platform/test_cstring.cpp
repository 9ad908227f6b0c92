/*
 * Pins down the CString behaviour that callers depend on: formatting of any length, positions that
 * are clamped instead of failing, and edits that work in place. The tests share no state, but
 * within a test the checks often build on the string left by the previous step, so their order
 * matters.
 */
#include "afx/afx.h"

#include <gtest/gtest.h>

TEST(CString, FormatGrowsBeyondTheSmallBuffer) {
    CString s;
    // The double nearest to 1.005 lies slightly below it, hence "1.00" and not "1.01".
    s.Format("%d-%s-%.2f", 42, "x", 1.005);
    EXPECT_EQ(s, "42-x-1.00");
    std::string longText(1000, 'a');
    s.Format("[%s]", longText.c_str());
    EXPECT_EQ(s.GetLength(), 1002);
    EXPECT_EQ(s.Left(2), "[a");
    s.AppendFormat("%03d", 7);
    EXPECT_EQ(s.Right(4), "]007");
}

TEST(CString, SlicingClampsOutOfRangePositions) {
    CString s("abcdef");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(100), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(100), "abcdef");
    EXPECT_EQ(s.Mid(2), "cdef");
    EXPECT_EQ(s.Mid(2, 2), "cd");
    EXPECT_EQ(s.Mid(10), "");
    // A negative start is moved to 0 and the count stays 2, giving "ab".
    EXPECT_EQ(s.Mid(-3, 2), "ab");
    EXPECT_EQ(s.GetAt(-1), '\0');
    EXPECT_EQ(s.GetAt(6), '\0');
    EXPECT_EQ(s[1], 'b');
    s.SetAt(99, 'z'); // ignored
    EXPECT_EQ(s, "abcdef");
}

TEST(CString, SearchAndEdit) {
    CString s("a,b,,c");
    EXPECT_EQ(s.Find(','), 1);
    EXPECT_EQ(s.Find(',', 2), 3);
    EXPECT_EQ(s.Find(",,"), 3);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find(',', 100), -1);
    EXPECT_EQ(s.ReverseFind(','), 4);
    // Gives the first position in the string that holds any of the characters; their order in the
    // argument is irrelevant.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.Replace(",,", ";"), 1);
    EXPECT_EQ(s, "a,b;c");
    EXPECT_EQ(s.Replace(',', '.'), 1);
    EXPECT_EQ(s.Remove('.'), 1);
    EXPECT_EQ(s, "ab;c");
    s.Insert(0, 'X');
    s.Insert(100, "YZ");
    EXPECT_EQ(s, "Xab;cYZ");
    s.Delete(1, 3);
    EXPECT_EQ(s, "XcYZ");
    s.Delete(-5, 1);
    EXPECT_EQ(s, "cYZ");
}

TEST(CString, TrimCaseAndSpans) {
    CString s("  \tHello World \n");
    s.Trim();
    EXPECT_EQ(s, "Hello World");
    CString z("000120");
    z.TrimLeft('0');
    EXPECT_EQ(z, "120");
    CString set("-+-x+-");
    set.Trim("-+");
    EXPECT_EQ(set, "x");
    CString u("MiXeD");
    // The Make functions change the string itself, so each one works on a copy of u.
    EXPECT_EQ(CString(u).MakeUpper(), "MIXED");
    EXPECT_EQ(CString(u).MakeLower(), "mixed");
    EXPECT_EQ(CString(u).MakeReverse(), "DeXiM");
    EXPECT_EQ(u.CompareNoCase("mixed"), 0);
    EXPECT_LT(u.Compare("mixed"), 0);
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_EQ(CString("abc;def").SpanExcluding(";"), "abc");
}

TEST(CString, ConstructionAndOperators) {
    // The cast picks the const char* constructor for the null pointer.
    EXPECT_EQ(CString(static_cast<const char *>(nullptr)), "");
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString("abcdef", 3), "abc");
    CString a("ab");
    a += 'c';
    a += CString("d");
    EXPECT_EQ(a + "e", "abcde");
    EXPECT_EQ("z" + a, "zabcd");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_NE(a, "abc");
}
