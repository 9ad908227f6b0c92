// Validation and confirmations, and how their messages print.
#include "checks.h"

#include "code_names.h"
#include "host_ui.h"
#include "kv_control/amounts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace kvtax {

namespace {

// The T1's questions that name a page but no line: the message (by its string number) and the
// answers it is about.
struct MessageKeys {
    std::string_view form;
    UINT message;
    const char *keys;
};
const MessageKeys kMessageKeys[] = {
    {"T1", 62614, "fld_FirstName, fld_LastName"},
    {"T1", 62611, "fld_FirstName, fld_LastName"},
    {"T1", 62695, "fld_iLastnameChanged"},
    {"T1", 62813, "fld_Addr, fld_LargerPOBox, fld_Addr_RR"},
    {"T1", 62776, "fld_LargerCity"},
    {"T1", 62958, "fld_LargerCity"},
    {"T1", 62956, "fld_Addr"},
    {"T1", 62957, "fld_AddrCareOf"},
    {"T1", 62959, "fld_LargerPOBox"},
    {"T1", 62960, "fld_Addr_RR"},
    {"T1", 62694, "fld_Phone"},
    {"T1", 62603, "fld_SinNum"},
    {"T1", 62604, "fld_SinNumOfSpouse"},
    {"T1", 62613, "fld_SinNum, fld_SinNumOfSpouse"},
    {"T1", 62612, "fld_FirstNameOfSpouse"},
    {"T1", 62580, "fld_DOB"},
    {"T1", 62775, "fld_DOBSpouse"},
    {"T1", 62610, "fld_PostCode"},
    {"T1", 62738, "fld_iProvResidence"},
    {"T1", 62465, "fld_nLanguage"},
    {"T1", 62041, "fld_TPEmail"},
    {"T1", 62468, "fld_nForeignProperty"},
    {"T1", 62481, "fld_m_iSameNameAddrAsLastYear"},
    {"T1", 62737, "fld_iLivingInInuit"},
    {"T1", 62697, "fld_iTlicho"},
};

// The field of the form that a number in a message names: "fld_<n>", a slip's "box_<n>", else
// the one field printed on that line.
std::string KeyOfLine(const CTaxData_Form &form, int line) {
    for (const std::string &key : {"fld_" + std::to_string(line), "box_" + std::to_string(line)})
        if (form.FindField(key.c_str()))
            return key;
    std::string found;
    for (const CField *f : form.GetFields())
        if (f->m_nLine == line) {
            if (!found.empty())
                return std::string(); // several fields on the line: none is named
            found = f->m_strName.str();
        }
    return found;
}

// The keys of the lines a message names ("Field 305 and field 306", "fields 144, 145, and 146",
// "line 101", a slip's "box 14").
std::vector<std::string> KeysOfLines(const CTaxData_Form &form, bool slip, const std::string &text) {
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> keys;
    auto add = [&keys](const std::string &key) {
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    };
    for (size_t at = 0; at < lower.size(); ++at) {
        // A word starts with its first letter where no letter comes before it, and a box only on a
        // slip: most places are passed over on one look at two characters.
        const char first = lower[at];
        if ((first != 'f' && first != 'l' && (first != 'b' || !slip)) ||
            (at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]))))
            continue;
        size_t after = std::string::npos;
        for (std::string_view word : {"fields ", "field ", "lines ", "line ", "boxes ", "box "})
            if (lower.compare(at, word.size(), word) == 0) {
                after = at + word.size();
                break;
            }
        if (after == std::string::npos)
            continue;
        // Numbers joined by commas, "and", "or", "plus" and slashes.
        size_t i = after;
        while (i < lower.size()) {
            size_t j = i;
            while (j < lower.size() && std::isdigit(static_cast<unsigned char>(lower[j])))
                ++j;
            if (j == i || j - i > 5)
                break;
            if (j < lower.size() && std::isalpha(static_cast<unsigned char>(lower[j])))
                break; // "line 13a" is no line of its own
            add(KeyOfLine(form, std::stoi(lower.substr(i, j - i))));
            i = j;
            bool joined = false;
            for (std::string_view join : {", and ", ", or ", " and ", " or ", " plus ", ", ", "/", " "})
                if (lower.compare(i, join.size(), join) == 0 && i + join.size() < lower.size() &&
                    std::isdigit(static_cast<unsigned char>(lower[i + join.size()]))) {
                    i += join.size();
                    joined = true;
                    break;
                }
            if (!joined)
                break;
        }
        at = i;
    }
    return keys;
}

// The texts of the page-one questions a form's messages may be (none but the T1's), each with the
// answers it is about: looked up once for all of the form's messages.
class PageOneTexts {
public:
    PageOneTexts(const std::string &formName, FormFamily family) {
        if (family != FormFamily::Form)
            return;
        for (const MessageKeys &m : kMessageKeys)
            if (formName == m.form)
                if (const char *known = AfxFindString(m.message))
                    m_texts.push_back({known, m.keys});
    }
    // The answers of the last question whose text is the message, or nullptr. The texts are told
    // apart at their first different character, and a text is measured only once it matches.
    const char *KeysOf(const std::string &text) const {
        const char *keys = nullptr;
        for (const Text &t : m_texts)
            if (std::strcmp(t.text, text.c_str()) == 0 && std::strlen(t.text) == text.size())
                keys = t.keys;
        return keys;
    }

private:
    struct Text {
        const char *text;
        const char *keys;
    };
    std::vector<Text> m_texts;
};

std::string NamedMessageIn(const PageOneTexts &pageOne, const std::string &label, FormFamily family,
                           const CTaxData_Form &form, const std::string &text) {
    std::string keys;
    if (const char *known = pageOne.KeysOf(text))
        keys = known;
    if (keys.empty())
        for (const std::string &k : KeysOfLines(form, family == FormFamily::Slip, text))
            keys += (keys.empty() ? "" : ", ") + k;
    return label + (keys.empty() ? "" : " " + keys) + ": " + text;
}

} // namespace

std::string NamedMessage(const std::string &label, const std::string &formName, FormFamily family,
                         const CTaxData_Form &form, const std::string &text) {
    return NamedMessageIn(PageOneTexts(formName, family), label, family, form, text);
}

std::string NamedMessage(const FormInstance &fi, const std::string &text) {
    return NamedMessage(fi.Label(), fi.def->name, fi.def->family, *fi.form, text);
}

CheckResult RunChecks(TaxReturn &ret, const HostConfig &config, bool yesToAll) {
    CheckResult result;
    for (auto &fi : ret.Forms()) {
        CStringList messages;
        fi->form->Validate(config.validateMode, messages);
        if (messages.empty())
            continue;
        const PageOneTexts pageOne(fi->def->name, fi->def->family);
        const std::string label = fi->Label();
        for (const CString &m : messages)
            result.errors.push_back(NamedMessageIn(pageOne, label, fi->def->family, *fi->form, m.str()));
    }
    // The host's own checks name their forms themselves.
    CStringList notes;
    if (config.onValidate)
        config.onValidate(ret, notes);
    for (const CString &m : notes)
        result.warnings.push_back(m.str());
    for (const std::string &m : ProvinceDisagreements(ret))
        result.warnings.push_back(m);
    result.messages = result.errors;
    result.messages.insert(result.messages.end(), result.warnings.begin(), result.warnings.end());

    HostAnswers answers(yesToAll);
    for (auto &fi : ret.Forms()) {
        LONG goOn = fi->form->Warning();
        if (goOn == 0 || !answers.Refused().empty()) {
            result.stopped = true;
            result.stoppedForm = fi->Label();
            result.questions = answers.Refused();
            for (const HostAnswers::Question &q : answers.RefusedQuestions())
                result.asked.push_back({q.text, q.yesAnswers});
            break;
        }
    }
    return result;
}

std::string FormatMessages(const CheckResult &checks) {
    std::string out = "Validation messages: " + std::to_string(checks.messages.size()) + "\n";
    if (checks.messages.empty())
        return out;
    if (checks.errors.empty()) {
        out += "  To fix before filing: nothing\n";
    } else {
        out += "  To fix before filing (" + std::to_string(checks.errors.size()) + "):\n";
        for (const std::string &m : checks.errors)
            out += "    " + m + "\n";
    }
    if (!checks.warnings.empty()) {
        out += "  Notes (" + std::to_string(checks.warnings.size()) + "):\n";
        for (const std::string &m : checks.warnings)
            out += "    " + m + "\n";
    }
    return out;
}

std::string FormatStoppedQuestion(const CheckResult &checks) {
    if (!checks.stopped)
        return std::string();
    std::string out =
        "Question of " + checks.stoppedForm + " (not answered, so nothing is filed; exit code 3):\n";
    if (checks.asked.empty())
        out += "  " + checks.stoppedForm + " asks to stop before filing.\n";
    for (const CheckResult::Question &q : checks.asked)
        out += "  " + q.text + "\n  --yes answers: " + q.yesAnswers + "\n";
    out += "  Run again with --yes to give that answer to every question.\n\n";
    return out;
}

std::string NotReadyToSendLine(const CheckResult &checks, bool filed) {
    const size_t n = checks.errors.size();
    return "Not ready to send: the checks report " + std::to_string(n) + (n == 1 ? " problem" : " problems") +
           (filed ? "; the files are written for review only\n" : "\n");
}

} // namespace kvtax
