// Checks of the program identification numbers and of the texts the program statements file.
#include "kv_control/program_checks.h"

#include <gtest/gtest.h>

TEST(ProgramChecks, ParticipantIdentificationNumber) {
    const struct {
        const char *pin;
        bool ok;
    } cases[] = {{"12345678", true},   {" 12345678 ", true}, {"00000000", false}, {"1234567", false},
                 {"123456789", false}, {"1234 678", false},  {"", false},         {"ABCDEFGH", false}};
    for (const auto &c : cases)
        EXPECT_EQ(CheckNISAPIN(c.pin), c.ok) << c.pin;
    EXPECT_FALSE(CheckNISAPIN(nullptr));
}

TEST(ProgramChecks, PartnershipNumber) {
    EXPECT_TRUE(CheckPartnershipIDOrFileID(CString("123456789")));
    EXPECT_TRUE(CheckPartnershipIDOrFileID(CString(" 123456789")));
    EXPECT_FALSE(CheckPartnershipIDOrFileID(CString("12345678")));
    EXPECT_FALSE(CheckPartnershipIDOrFileID(CString("12345678A")));
    EXPECT_FALSE(CheckPartnershipIDOrFileID(CString("")));
}

TEST(ProgramChecks, CharactersAndZeros) {
    EXPECT_TRUE(StringHasChars(CString("a*b"), "*!"));
    EXPECT_TRUE(StringHasChars(CString("!"), "*!"));
    EXPECT_FALSE(StringHasChars(CString("plain"), "*!"));
    EXPECT_FALSE(StringHasChars(CString("a*b"), ""));
    EXPECT_TRUE(IsAllZeroString(CString("0000000000")));
    EXPECT_FALSE(IsAllZeroString(CString("")));
    EXPECT_FALSE(IsAllZeroString(CString("0001")));
}

TEST(ProgramChecks, DuplicateNumbers) {
    const std::list<CString> none;
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame({CString("1"), CString("2")}, none));
    EXPECT_FALSE(CheckIfAllSomeStringsAreSame({CString("1"), CString("2"), CString("1")}, none));
    EXPECT_FALSE(CheckIfAllSomeStringsAreSame({CString("1 "), CString(" 1")}, none));
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame(none, none));
    // Blanks and placeholders (numbers never entered) are left out of the comparison.
    EXPECT_TRUE(CheckIfAllSomeStringsAreSame({CString(""), CString("  ")}, none));
    EXPECT_TRUE(
        CheckIfAllSomeStringsAreSame({CString("000000000"), CString("000000000")}, {CString("000000000")}));
    EXPECT_FALSE(CheckIfAllSomeStringsAreSame({CString("12"), CString("12")}, {CString("000000000")}));
}
