// XML writing helpers for the filing documents, and the date and postal-code texts that filing
// records carry. Every element is written on a line of its own; element texts are escaped, so a
// text value can never change the structure of a document.
#pragma once

#include "afx/afx.h"

#include <cstdio>
#include <string>

// Escapes the characters XML reserves (& < > " ') so a text value cannot change a document; a byte
// that is not valid UTF-8 becomes U+FFFD and a character XML 1.0 cannot hold is left out, so the
// document stays well-formed whatever the text.
CString XmlEscape(const char *text);

// XmlEscape appending the escaped text to out.
void XmlEscapeTo(std::string &out, const char *text);

// Each writer exists twice: writing to an open stream, and appending the same bytes to a text (for
// writers that collect a document's bytes before writing them at once).
// "<tag>\n": opens an element that the following elements nest in.
void xmlWriteOpenTag(FILE *out, const char *tag);
void xmlWriteOpenTag(std::string &out, const char *tag);
// "</tag>\n": closes an element opened with the same tag.
void xmlWriteCloseTag(FILE *out, const char *tag);
void xmlWriteCloseTag(std::string &out, const char *tag);
// "<tag>text</tag>\n", the text escaped; written whatever the text (an empty text included).
void xmlWriteTag(FILE *out, const char *tag, const char *text);
void xmlWriteTag(std::string &out, const char *tag, const char *text);
// As xmlWriteTag, but nothing at all when the text is null or of length 0 (blanks are a text).
void xmlWriteTagIfNotEmpty(FILE *out, const char *tag, const char *text);
void xmlWriteTagIfNotEmpty(std::string &out, const char *tag, const char *text);
// "<tag>value</tag>\n" with the value as a decimal integer.
void xmlWriteTagForLong(FILE *out, const char *tag, long value);
void xmlWriteTagForLong(std::string &out, const char *tag, long value);

// Date texts. Format 10 is the numeric form "yyyy/mm/dd"; any other format gives "yyyy-mm-dd".
// A date that is not valid gives an empty text.
void FormatCOleDateTime(CString &out, const COleDateTime &date, int nFormat);
// The digits of a date text, in order ("2014/01/31" gives "20140131").
CString GetRawDate(const CString &text);
// The date text of XML documents: format 2 is "yyyy-mm-dd"; any other format gives the same. A
// date that is not valid gives an empty text.
CString GetDateStr(const COleDateTime &date, int nFormat);
// A postal code as filed: its letters and digits only, letters in upper case ("k1a 0b1" gives
// "K1A0B1").
CString GetRawPostcode(const CString &text);
