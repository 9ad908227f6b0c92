// XML writing helpers and the date and postal-code texts of filing records.
#include "kv_control/xmlwrite.h"

#include "kv_control/fields.h"

#include <cctype>
#include <charconv>
#include <string>

namespace {

const char *OrEmpty(const char *p) {
    return p ? p : "";
}

} // namespace

void XmlEscapeTo(std::string &out, const char *text) {
    const std::string in = Utf8Repaired(OrEmpty(text));
    for (size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; // the text is valid UTF-8 now
        unsigned long cp = n == 1 ? c : (c & (0x7F >> n));
        for (size_t k = 1; k < n; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        switch (cp) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if (IsXmlChar(cp))
                out.append(in, i, n);
            break;
        }
        i += n;
    }
}

CString XmlEscape(const char *text) {
    std::string out;
    XmlEscapeTo(out, text);
    return CString(std::move(out));
}

namespace {

// The bytes of one element writer, formatted and written to the stream in one write.
template <class Format> void WriteFormatted(FILE *out, Format &&format) {
    std::string bytes;
    format(bytes);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
}

} // namespace

void xmlWriteOpenTag(std::string &out, const char *tag) {
    out += '<';
    out += OrEmpty(tag);
    out += ">\n";
}

void xmlWriteCloseTag(std::string &out, const char *tag) {
    out += "</";
    out += OrEmpty(tag);
    out += ">\n";
}

void xmlWriteTag(std::string &out, const char *tag, const char *text) {
    out += '<';
    out += OrEmpty(tag);
    out += '>';
    XmlEscapeTo(out, text);
    out += "</";
    out += OrEmpty(tag);
    out += ">\n";
}

void xmlWriteTagIfNotEmpty(std::string &out, const char *tag, const char *text) {
    if (text && *text)
        xmlWriteTag(out, tag, text);
}

void xmlWriteTagForLong(std::string &out, const char *tag, long value) {
    char digits[24];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += '<';
    out += OrEmpty(tag);
    out += '>';
    out.append(digits, static_cast<size_t>(end - digits));
    out += "</";
    out += OrEmpty(tag);
    out += ">\n";
}

void xmlWriteOpenTag(FILE *out, const char *tag) {
    WriteFormatted(out, [&](std::string &s) { xmlWriteOpenTag(s, tag); });
}

void xmlWriteCloseTag(FILE *out, const char *tag) {
    WriteFormatted(out, [&](std::string &s) { xmlWriteCloseTag(s, tag); });
}

void xmlWriteTag(FILE *out, const char *tag, const char *text) {
    WriteFormatted(out, [&](std::string &s) { xmlWriteTag(s, tag, text); });
}

void xmlWriteTagIfNotEmpty(FILE *out, const char *tag, const char *text) {
    if (text && *text)
        xmlWriteTag(out, tag, text);
}

void xmlWriteTagForLong(FILE *out, const char *tag, long value) {
    WriteFormatted(out, [&](std::string &s) { xmlWriteTagForLong(s, tag, value); });
}

void FormatCOleDateTime(CString &out, const COleDateTime &date, int nFormat) {
    out = date.GetStatus() == COleDateTime::valid ? date.Format(nFormat == 10 ? "%Y/%m/%d" : "%Y-%m-%d")
                                                  : CString();
}

CString GetRawDate(const CString &text) {
    std::string digits;
    for (char c : text.str())
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return CString(std::move(digits));
}

CString GetDateStr(const COleDateTime &date, int /*nFormat*/) {
    return date.GetStatus() == COleDateTime::valid ? date.Format("%Y-%m-%d") : CString();
}

CString GetRawPostcode(const CString &text) {
    std::string raw;
    for (char c : text.str()) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u))
            raw += static_cast<char>(std::toupper(u));
    }
    return CString(std::move(raw));
}
