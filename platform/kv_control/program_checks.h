// Checks of the identification numbers of the AgriStability and AgriInvest programs and of the
// texts their statements file. Each reads its text and never changes it.
#pragma once

#include "afx/afx.h"

#include <list>

// A participant identification number (PIN) of the programs: the trimmed text is exactly eight
// digits and not all zeros ("00000000" is the form of a number never entered).
bool CheckNISAPIN(const char *pin);

// A partnership identification number or a file number: the trimmed text is exactly nine digits.
bool CheckPartnershipIDOrFileID(const CString &number);

// True when the text holds any of the characters of chars.
bool StringHasChars(const CString &text, const char *chars);

// True when the text is not empty and holds nothing but the digit 0.
bool IsAllZeroString(const CString &text);

// False when two entries of the first list are the same number; true otherwise. Entries are
// compared trimmed; an entry that is blank, or that is one of the placeholders of the second list
// (a number never entered, such as "000000000"), is left out of the comparison.
bool CheckIfAllSomeStringsAreSame(const std::list<CString> &numbers, const std::list<CString> &placeholders);
