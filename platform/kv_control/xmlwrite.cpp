// XML writing helpers and the date and postal-code texts of filing records.
#include "kv_control/xmlwrite.h"

#include "kv_control/fields.h"

#include <cctype>
#include <string>

namespace {

const char *OrEmpty(const char *p) {
    return p ? p : "";
}

} // namespace

CString XmlEscape(const char *text) {
    const std::string in = Utf8Repaired(OrEmpty(text));
    std::string out;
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
    return CString(std::move(out));
}

void xmlWriteOpenTag(FILE *out, const char *tag) {
    std::fprintf(out, "<%s>\n", OrEmpty(tag));
}

void xmlWriteCloseTag(FILE *out, const char *tag) {
    std::fprintf(out, "</%s>\n", OrEmpty(tag));
}

void xmlWriteTag(FILE *out, const char *tag, const char *text) {
    std::fprintf(out, "<%s>%s</%s>\n", OrEmpty(tag), XmlEscape(text).GetString(), OrEmpty(tag));
}

void xmlWriteTagIfNotEmpty(FILE *out, const char *tag, const char *text) {
    if (text && *text)
        xmlWriteTag(out, tag, text);
}

void xmlWriteTagForLong(FILE *out, const char *tag, long value) {
    std::fprintf(out, "<%s>%ld</%s>\n", OrEmpty(tag), value, OrEmpty(tag));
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
