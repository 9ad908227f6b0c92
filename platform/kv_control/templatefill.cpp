#include "kv_control/templatefill.h"

#include "afx/afx.h"
#include "kv_control/fields.h"

#include <cctype>
#include <vector>

std::string XmlEscapedValue(const std::string &text) {
    const std::string s = Utf8Repaired(text);
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A valid sequence: its length from the lead byte.
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned long cp = c;
        if (n == 2)
            cp = c & 0x1Fu;
        else if (n == 3)
            cp = c & 0x0Fu;
        else if (n == 4)
            cp = c & 0x07u;
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        if (!IsXmlChar(cp)) {
            i += n;
            continue;
        }
        switch (c) {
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
            out.append(s, i, n);
        }
        i += n;
    }
    return out;
}

namespace {

bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct Section {
    std::string key;
    bool show;
};

} // namespace

int FillTemplateText(const std::string &t, const std::map<std::string, std::string> &values, std::string &result) {
    std::string out;
    std::vector<Section> open;
    // Text is written only while every open section shows.
    auto showing = [&] {
        for (const Section &s : open)
            if (!s.show)
                return false;
        return true;
    };
    size_t i = 0;
    while (i < t.size()) {
        const size_t tag = t.find("{{", i);
        if (tag == std::string::npos) {
            if (showing())
                out.append(t, i, std::string::npos);
            break;
        }
        if (showing())
            out.append(t, i, tag - i);
        const size_t end = t.find("}}", tag + 2);
        if (end == std::string::npos)
            return TEMPLATE_ERR_SYNTAX;
        std::string body = t.substr(tag + 2, end - tag - 2);
        char kind = 0;
        if (!body.empty() && (body[0] == '#' || body[0] == '^' || body[0] == '/')) {
            kind = body[0];
            body.erase(0, 1);
        }
        if (body.empty())
            return TEMPLATE_ERR_SYNTAX;
        for (char c : body)
            if (!IsKeyChar(c))
                return TEMPLATE_ERR_SYNTAX;
        const auto it = values.find(body);
        switch (kind) {
        case '#':
            open.push_back({body, it != values.end()});
            break;
        case '^':
            open.push_back({body, it == values.end()});
            break;
        case '/':
            if (open.empty() || open.back().key != body)
                return TEMPLATE_ERR_SYNTAX;
            open.pop_back();
            break;
        default:
            if (showing() && it != values.end())
                out += XmlEscapedValue(it->second);
        }
        i = end + 2;
    }
    if (!open.empty())
        return TEMPLATE_ERR_SYNTAX;
    result = std::move(out);
    return 0;
}

int processTemplatePart(FILE *out, const char *templatePath, const std::map<std::string, std::string> &values) {
    if (!out || !templatePath || !*templatePath)
        return TEMPLATE_ERR_READ;
    std::string path(templatePath);
    for (char &c : path)
        if (c == '\\')
            c = '/';
    std::vector<BYTE> bytes;
    if (AfxReadFileLimited(path.c_str(), bytes, kMaxTemplateBytes) != 0)
        return TEMPLATE_ERR_READ;
    std::string filled;
    const int r = FillTemplateText(std::string(bytes.begin(), bytes.end()), values, filled);
    if (r != 0)
        return r;
    if (!filled.empty() && std::fwrite(filled.data(), 1, filled.size(), out) != filled.size())
        return TEMPLATE_ERR_WRITE;
    return 0;
}
