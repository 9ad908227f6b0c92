// Reading the return description and dumping a return in the same shape.
#include "description.h"

#include "return_file.h"

#include "code_names.h"

#include "dependants.h"
#include "field_rules.h"
#include "host_config.h"
#include "medical_expenses.h"
#include "typed_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string_view>

namespace kvtax {

namespace {

std::string TypeOf(const Json &v) {
    if (v.is_null())
        return "null";
    if (v.is_boolean())
        return "a boolean";
    if (v.is_number())
        return "a number";
    if (v.is_string())
        return "a string";
    if (v.is_array())
        return "a list";
    return "an object";
}

// Where a value sits, as a message names it: a label, and after a space the key of a field when
// there is one ("T1 fld_101"). The text is built only for a message, not for every value read.
class Where {
public:
    Where(const std::string &text) : m_head(text) {}
    Where(const char *text) : m_head(text) {}
    Where(const std::string &label, std::string_view key) : m_head(label), m_key(key), m_hasKey(true) {}

    std::string Text() const {
        std::string text(m_head);
        if (m_hasKey)
            text.append(" ").append(m_key);
        return text;
    }

private:
    std::string_view m_head, m_key;
    bool m_hasKey = false;
};

[[noreturn]] void WrongKind(const Where &where, const char *expected, const Json &v) {
    throw HostError(where.Text() + ": expected " + expected + ", got " + TypeOf(v));
}

double FiniteNumber(const Json &v, const Where &where, const char *expected) {
    if (!v.is_number())
        WrongKind(where, expected, v);
    double d = v.get<double>();
    if (!std::isfinite(d))
        throw HostError(where.Text() + ": the number is out of range");
    return d;
}

int IntegerValue(const Json &v, const Where &where, const char *expected) {
    double d = FiniteNumber(v, where, expected);
    if (d != std::floor(d))
        throw HostError(where.Text() + ": expected a whole number, got " + v.dump());
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        throw HostError(where.Text() + ": " + v.dump() + " is out of range");
    return static_cast<int>(d);
}

int FlagValue(const Json &v, const Where &where) {
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    int n = IntegerValue(v, where, "0 or 1");
    if (n != 0 && n != 1)
        throw HostError(where.Text() + ": a check box takes 0 or 1, got " + v.dump());
    return n;
}

const Json &RequireObject(const Json &v, const Where &where) {
    if (!v.is_object())
        WrongKind(where, "an object", v);
    return v;
}

// Notes an amount the reader sets on a form (FormInstance::setAmounts), by its position in the form's
// field list. A field whose key the form does not register (a record of an entry list) is none of its
// amounts; one the index does not place marks the form's amounts as not all noted.
constexpr uint32_t kAmountNotPlaced = UINT32_MAX;
void NoteSetAmount(FormInstance &fi, const CField &f) {
    if (f.GetKind() != FIELDKIND_FLOAT && f.GetKind() != FIELDKIND_PERCENT)
        return;
    if (!fi.def->IndexesFields()) {
        fi.setAmounts.push_back(kAmountNotPlaced);
        return;
    }
    const auto &fields = fi.form->GetFields();
    const int at = fi.def->FieldIndex(f.m_strName.view());
    if (at < 0)
        return;
    const bool placed = static_cast<size_t>(at) < fields.size() && fields[at] == &f;
    fi.setAmounts.push_back(placed ? static_cast<uint32_t>(at) : kAmountNotPlaced);
}

// The same for a field the form's index placed at `at` (FormDef::FieldIndex of its key), which is
// where looking its key up again would find it.
void NoteSetAmountAt(FormInstance &fi, const CField &f, int at) {
    if (f.GetKind() == FIELDKIND_FLOAT || f.GetKind() == FIELDKIND_PERCENT)
        fi.setAmounts.push_back(static_cast<uint32_t>(at));
}

void SetFromJson(CField &field, const Json &value, const Where &where, FieldValueSource rules);

// A form's list of records: the list's length becomes the form's count, each record's columns
// are set like fields.
void ReadEntryList(FormInstance &fi, const EntryListDef &list, const Json &value) {
    const std::string where = fi.Label() + " " + list.name;
    if (!value.is_array())
        WrongKind(where, "a list of objects", value);
    if (static_cast<long long>(value.size()) > list.maxCount)
        throw HostError(where + ": at most " + std::to_string(list.maxCount) + " entries");
    list.resize(*fi.form, static_cast<int>(value.size()));
    int i = 0;
    for (const Json &entry : value) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        RequireObject(entry, at);
        for (const auto &[column, v] : entry.items()) {
            int c = 0;
            while (c < static_cast<int>(list.columns.size()) &&
                   list.columns[static_cast<size_t>(c)] != column)
                ++c;
            CField *f = c < static_cast<int>(list.columns.size()) ? list.field(*fi.form, i, c) : nullptr;
            if (!f)
                throw HostError(at + " has no column '" + column + "'");
            SetFromJson(*f, v, Where(at, column), FieldValueSource::Stored);
            NoteSetAmount(fi, *f);
        }
        ++i;
    }
}

// Records given without the choice on which they count make that choice (EntryListDef::choice);
// records given with the other choice would not count, so they are refused, never dropped.
void ChooseGivenEntries(FormInstance &fi, const Json &fields) {
    for (const EntryListDef &list : fi.def->entryLists) {
        if (list.choice.empty() || !fields.contains(list.name) || list.count(*fi.form) < 1)
            continue;
        CField *f = fi.Field(list.choice);
        if (!f || (f->GetKind() != FIELDKIND_INT && f->GetKind() != FIELDKIND_BOOL))
            throw HostError(fi.Label() + " " + list.name + ": the form has no choice '" + list.choice + "'");
        auto &choice = static_cast<CIntField &>(*f);
        if (!fields.contains(list.choice))
            choice.m_nValue = list.choiceToCount;
        else if (choice.m_nValue != list.choiceToCount)
            throw HostError(fi.Label() + " " + list.name + ": " + std::to_string(list.count(*fi.form)) +
                            " entries are given, but " + list.choice + " " + std::to_string(choice.m_nValue) +
                            " says they do not count (they count with " + list.choice + " " +
                            std::to_string(list.choiceToCount) + "); give " + list.choice + " " +
                            std::to_string(list.choiceToCount) + " or leave it out, or give no entries");
    }
}

void ReadFormFields(FormInstance &fi, const Json &fields) {
    const std::string label = fi.Label();
    RequireObject(fields, label);
    // The form's class fixes its field list: its index places each key once (FormInstance::Field),
    // and the position found serves the note of the amount too.
    const bool indexed = fi.def->IndexesFields();
    const auto &formFields = fi.form->GetFields();
    fi.setAmounts.reserve(fi.setAmounts.size() + fields.size());
    for (const auto &[key, value] : fields.items()) {
        if (const EntryListDef *list = fi.def->FindEntryList(key)) {
            ReadEntryList(fi, *list, value);
            continue;
        }
        int at = -1;
        CField *f = nullptr;
        if (indexed) {
            at = fi.FieldPosition(key);
            if (at >= 0)
                f = formFields[static_cast<size_t>(at)];
        } else {
            f = fi.Field(key);
        }
        if (!f)
            throw HostError(std::string(FormFamilyName(fi.def->family)) + " " + fi.def->name +
                            " has no field '" + key + "' ('kvtax fields " + fi.def->name +
                            "' lists those it has)");
        // A field kept only so that older return files load is never saved again: a value given
        // to it would be lost. Its own value (as a dump of the return shows it) changes nothing.
        const bool oldFilesOnly = !f->ExistsInVersion(kReturnFileVersion);
        const CString before = oldFilesOnly ? f->ToText() : CString();
        // A description may give the lines the calculations write (a dump of a return gives every
        // line): what any value of a return keeps here, the rules of typed values for the values
        // the calculation takes as given once the return is whole (CheckGivenValues).
        // A choice may be given by the name of a code ("married", "ON", "yes").
        const Json *given = &value;
        Json code;
        if (value.is_string() && f->GetKind() == FIELDKIND_INT)
            if (const std::optional<int> c =
                    ChoiceCodeOfText(*fi.def, key, value.get<std::string>(), label + " " + key)) {
                code = *c;
                given = &code;
            }
        SetFromJson(*f, *given, Where(label, key), FieldValueSource::Held);
        if (indexed)
            NoteSetAmountAt(fi, *f, at);
        else
            NoteSetAmount(fi, *f);
        // A choice its pages offer as a list holds one of the list's choices.
        if (const std::string broken = BrokenChoice(*fi.def, *f); !broken.empty())
            throw HostError(RuleLabel(fi, *f) + ": " + broken);
        if (oldFilesOnly && f->ToText() != before)
            throw HostError(
                label + " " + key +
                ": the field exists only in older return files; a value given to it would be lost");
    }
    ChooseGivenEntries(fi, fields);
    // A form keeps the count of each list with the list: a count given without its entries (or
    // with other entries) would be saved as that many entries, so the list's own size holds.
    for (const EntryListDef &list : fi.def->entryLists)
        list.resize(*fi.form, list.count(*fi.form));
}

// "forms" or "slips": each entry an object, or a list of objects for a form that repeats.
void ReadFamily(TaxReturn &ret, const Json &section, FormFamily family, const char *sectionName) {
    RequireObject(section, sectionName);
    const FormRegistry &reg = ret.Registry();
    for (const auto &[name, value] : section.items()) {
        const FormDef *def = reg.Find(family, name);
        if (!def) {
            bool known = family == FormFamily::Form   ? IsKnownFormTypeName(name)
                         : family == FormFamily::Slip ? IsKnownSlipTypeName(name)
                                                      : false;
            if (known)
                throw HostError(std::string(FormFamilyName(family)) + " " + name +
                                " is not available in this version of the library");
            throw HostError(std::string("unknown ") + FormFamilyName(family) + " '" + name + "'");
        }
        if (def->Repeats()) {
            if (!value.is_array())
                WrongKind(name, "a list (the form repeats)", value);
            for (const Json &one : value) {
                FormInstance *fi = nullptr;
                // An always-present repeating form already holds its first copy.
                if (def->always && &one == &value.front() && ret.Find(name, 0, family))
                    fi = ret.Find(name, 0, family);
                else
                    fi = &ret.Add(*def);
                ReadFormFields(*fi, one);
            }
        } else {
            if (value.is_array())
                WrongKind(name, "an object (the form does not repeat)", value);
            FormInstance *fi = ret.Find(name, 0, family);
            if (!fi)
                fi = &ret.Add(*def);
            ReadFormFields(*fi, value);
        }
    }
}

void ReadMembers(TaxReturn &ret, const Json &section) {
    RequireObject(section, "members");
    for (const auto &[name, value] : section.items()) {
        const FormDef *def = ret.Registry().FindForm(name);
        if (!def)
            def = ret.Registry().FindSlip(name);
        if (!def) {
            if (IsKnownFormTypeName(name) || IsKnownSlipTypeName(name))
                throw HostError("members: form " + name + " is not available in this version of the library");
            throw HostError("members: unknown form '" + name + "'");
        }
        std::vector<const Json *> perCopy;
        if (def->Repeats()) {
            if (!value.is_array())
                WrongKind("members " + name, "a list (the form repeats)", value);
            for (const Json &one : value)
                perCopy.push_back(&one);
        } else {
            perCopy.push_back(&value);
        }
        for (size_t copy = 0; copy < perCopy.size(); ++copy) {
            FormInstance *fi = ret.Find(name, static_cast<int>(copy), def->family);
            if (!fi) {
                if (def->Repeats() && copy > 0)
                    throw HostError(
                        "members " + name + ": " + (def->family == FormFamily::Slip ? "slip " : "copy ") +
                        std::to_string(copy + 1) + " has no " +
                        (def->family == FormFamily::Slip ? "slip" : "form") + " in the description");
                fi = &ret.Add(*def);
            }
            const Json &members = RequireObject(*perCopy[copy], "members " + name);
            for (const auto &[member, v] : members.items())
                SetUserMemberFromJson(*fi, member, v);
        }
    }
}

} // namespace

bool ParseIsoDate(const std::string &text, COleDateTime &out) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    int y = std::stoi(text.substr(0, 4)), m = std::stoi(text.substr(5, 2)), d = std::stoi(text.substr(8, 2));
    COleDateTime dt(y, m, d);
    if (dt.GetStatus() != COleDateTime::valid || dt.GetYear() != y || dt.GetMonth() != m || dt.GetDay() != d)
        return false;
    out = dt;
    return true;
}

void SetFieldFromJson(CField &field, const Json &value, const std::string &where, FieldValueSource rules) {
    SetFromJson(field, value, where, rules);
}

namespace {

void SetFromJson(CField &field, const Json &value, const Where &where, FieldValueSource rules) {
    switch (field.GetKind()) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT:
        static_cast<CFloatField &>(field).m_dValue = FiniteNumber(value, where, "a number (an amount)");
        break;
    case FIELDKIND_INT:
        static_cast<CIntField &>(field).m_nValue = IntegerValue(value, where, "a whole number (a choice)");
        break;
    case FIELDKIND_BOOL:
        static_cast<CIntField &>(field).m_nValue = FlagValue(value, where);
        break;
    case FIELDKIND_STRING: {
        if (!value.is_string())
            WrongKind(where, "a string (a text)", value);
        static_cast<CStringField &>(field).m_strValue = CString(value.get<std::string>());
        break;
    }
    case FIELDKIND_DATE: {
        if (!value.is_string())
            WrongKind(where, "a date \"YYYY-MM-DD\"", value);
        auto &df = static_cast<CDateField &>(field);
        const std::string text = value.get<std::string>();
        if (text.empty()) {
            // A date never entered: not valid, its parts read -1.
            df.m_dtValue = COleDateTime(0.0);
            df.m_dtValue.SetStatus(COleDateTime::invalid);
            break;
        }
        COleDateTime dt;
        if (!ParseIsoDate(text, dt))
            throw HostError(where.Text() + ": \"" + text + "\" is not a date \"YYYY-MM-DD\"");
        df.m_dtValue = dt;
        break;
    }
    }
    // Every value, whatever its kind, then keeps the field's own rules: those of a return's values,
    // since a dump of a return (sums and results of the calculations included) reads back as a
    // description.
    CString broken = field.CheckValue(rules);
    if (!broken.IsEmpty())
        throw HostError(where.Text() + ": " + broken.str());
}

} // namespace

Json FieldToJson(const CField &field) {
    switch (field.GetKind()) {
    case FIELDKIND_FLOAT:
    case FIELDKIND_PERCENT: {
        double d = static_cast<const CFloatField &>(field).m_dValue;
        return std::isfinite(d) ? Json(d) : Json(nullptr);
    }
    case FIELDKIND_INT:
    case FIELDKIND_BOOL:
        return static_cast<const CIntField &>(field).m_nValue;
    case FIELDKIND_STRING:
        return static_cast<const CStringField &>(field).m_strValue.str();
    case FIELDKIND_DATE:
        return field.ToText().str();
    }
    return nullptr;
}

void SetUserMemberFromJson(FormInstance &fi, const std::string &member, const Json &value) {
    const MemberDef *m = fi.def->FindMember(member);
    const std::string where = fi.Label() + " " + member;
    if (!m)
        throw HostError(std::string(FormFamilyName(fi.def->family)) + " " + fi.def->name +
                        " has no settable member '" + member + "' ('kvtax fields " + fi.def->name +
                        "' lists those it has)");
    std::vector<const Json *> items;
    if (m->count > 1) {
        if (!value.is_array() || static_cast<int>(value.size()) != m->count)
            throw HostError(where + ": expected a list of " + std::to_string(m->count) + " values");
        for (const Json &v : value)
            items.push_back(&v);
    } else {
        items.push_back(&value);
    }
    std::vector<double> values;
    for (const Json *v : items) {
        switch (m->kind) {
        case MemberKind::Double:
            values.push_back(FiniteNumber(*v, where, "a number"));
            break;
        case MemberKind::Int:
            values.push_back(IntegerValue(*v, where, "a whole number"));
            break;
        case MemberKind::Bool:
            values.push_back(FlagValue(*v, where));
            break;
        }
        if (values.back() < m->minValue || values.back() > m->maxValue ||
            std::fabs(values.back()) > kMaxStoredAmount)
            throw HostError(where + ": " + v->dump() + " is out of range");
    }
    fi.userMembers[member] = values;
    ApplyUserMembers(fi);
}

TaxReturn ReadDescription(const Json &description, const FormRegistry &registry,
                          const std::function<void(TaxReturn &)> &onNewReturn) {
    TaxReturn ret(registry);
    RequireObject(description, "the return description");
    for (const auto &[key, value] : description.items())
        if (key != "province" && key != "forms" && key != "slips" && key != "members" &&
            key != "medical_expenses" && key != "dependants" && key != "interview" && key != "typed_lines")
            throw HostError("unknown entry '" + key + "' in the return description");

    ret.AddAlwaysPresentForms();
    if (onNewReturn)
        onNewReturn(ret);
    if (description.contains("province")) {
        const Json &p = description["province"];
        if (p.is_string()) {
            ret.province = ProvinceOfText(p.get<std::string>());
        } else {
            int n = IntegerValue(p, "province", "a two-letter code or a province number");
            if (n < PROV_NONE || n >= PROV_COUNT)
                throw HostError("province " + std::to_string(n) + " is out of range");
            ret.province = n;
        }
    }
    if (description.contains("forms"))
        ReadFamily(ret, description["forms"], FormFamily::Form, "forms");
    if (description.contains("slips"))
        ReadFamily(ret, description["slips"], FormFamily::Slip, "slips");
    if (description.contains("members"))
        ReadMembers(ret, description["members"]);
    if (description.contains("interview"))
        ReadFamily(ret, description["interview"], FormFamily::Interview, "interview");
    if (description.contains("dependants")) {
        // A dependant's medical expenses are given in one place: with the dependant, or in the
        // medical-expense records.
        const Json &deps = description["dependants"];
        const bool medicalDependants = description.contains("medical_expenses") &&
                                       description["medical_expenses"].is_object() &&
                                       description["medical_expenses"].contains("dependants");
        if (deps.is_array() && medicalDependants)
            for (const Json &d : deps)
                if (d.is_object() && d.contains("medical_expenses"))
                    throw HostError("dependants: medical expenses are given both with a dependant and in "
                                    "medical_expenses dependants; give them in one place");
        ReadDependants(ret, deps);
    }
    if (description.contains("medical_expenses"))
        ReadMedicalExpenses(ret, description["medical_expenses"]);
    if (description.contains("typed_lines"))
        ReadTypedLines(ret, description["typed_lines"]);
    // The reader set every amount its forms hold beyond those of new objects, and noted each: unless
    // one was not placed, or the user's members (written into the form objects) are there too.
    for (const auto &fi : ret.Forms())
        fi->setAmountsKnown =
            fi->def->family == FormFamily::Form && fi->userMembers.empty() &&
            std::find(fi->setAmounts.begin(), fi->setAmounts.end(), kAmountNotPlaced) == fi->setAmounts.end();
    return ret;
}

namespace {

// `key` when it matches a copy row's key pattern ("fld_*"), with the part the star stands for in
// `star`; "" when it does not.
std::string Matched(const std::string &pattern, const std::string &key, std::string &star) {
    const size_t at = pattern.find('*');
    if (at == std::string::npos) {
        star.clear();
        return key == pattern ? key : std::string();
    }
    const std::string head = pattern.substr(0, at), tail = pattern.substr(at + 1);
    if (key.size() < head.size() + tail.size() || key.compare(0, head.size(), head) != 0 ||
        key.compare(key.size() - tail.size(), tail.size(), tail) != 0)
        return std::string();
    star = key.substr(head.size(), key.size() - head.size() - tail.size());
    return key;
}

// The key a copy row's pattern ("fld_*_LYA") names for that part.
std::string Expanded(const std::string &pattern, const std::string &star) {
    const size_t at = pattern.find('*');
    return at == std::string::npos ? pattern : pattern.substr(0, at) + star + pattern.substr(at + 1);
}

// Whether two values given for one field are the same value: numbers (a check box's true and false
// as 1 and 0) by their amount, anything else as written.
bool SameGivenValue(const Json &a, const Json &b) {
    auto number = [](const Json &v, double &out) {
        if (v.is_boolean())
            out = v.get<bool>() ? 1.0 : 0.0;
        else if (v.is_number())
            out = v.get<double>();
        else
            return false;
        return true;
    };
    double x = 0.0, y = 0.0;
    if (number(a, x) && number(b, y))
        return x == y;
    return a == b;
}

// An answer of the interview goes where the form keeps it (the T1's language, last year's RRSP
// limit): a description that gives it in both places with two values would lose the form's value
// to the interview's without a word, so it is refused naming both, as medical expenses given twice
// are. The same value in both places (what a dump of a return gives) is one value.
void RefuseValuesGivenTwice(const Json &description, const HostConfig &config) {
    if (!description.is_object() || !description.contains("interview") || !description.contains("forms"))
        return;
    const Json &interview = description["interview"], &forms = description["forms"];
    if (!interview.is_object() || !forms.is_object())
        return;
    for (const CopyRow &row : config.calc.copies) {
        if (row.op != CopyRow::Set || !config.registry.Find(FormFamily::Interview, row.fromForm) ||
            !config.registry.Find(FormFamily::Form, row.toForm))
            continue;
        const auto from = interview.find(row.fromForm);
        const auto to = forms.find(row.toForm);
        if (from == interview.end() || to == forms.end() || !from->is_object() || !to->is_object())
            continue;
        for (const auto &[key, value] : from->items()) {
            std::string star;
            if (Matched(row.from, key, star).empty())
                continue;
            const std::string target = Expanded(row.to, star);
            const auto given = to->find(target);
            if (given != to->end() && !SameGivenValue(*given, value))
                throw HostError(std::string("forms ") + row.toForm + " " + target + " and interview " +
                                row.fromForm + " " + key + ": two values are given for one answer (" +
                                given->dump() + " and " + value.dump() +
                                "; the interview's goes to the form); give it in one place");
        }
    }
}

} // namespace

TaxReturn ReadDescription(const Json &description, const HostConfig &config) {
    RefuseValuesGivenTwice(description, config);
    TaxReturn ret = ReadDescription(description, config.registry, config.onNewReturn);
    CheckGivenValues(ret, config.calc);
    return ret;
}

TaxReturn ReadDescriptionFile(const std::string &path, const HostConfig &config) {
    return ReadDescription(ParseJsonFile(path), config);
}

Json ParseJsonText(const std::string &text, const std::string &where) {
    // nlohmann's parser keeps the last of two equal keys in an object; the callback refuses the
    // second instead, naming the key and the objects around it.
    struct Level {
        std::set<std::string> keys;
        std::string current;
    };
    std::vector<Level> levels;
    auto callback = [&](int depth, Json::parse_event_t event, Json &parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            // A description nests a few levels; a text nested far deeper is refused before its
            // levels cost memory.
            if (depth >= kMaxJsonDepth)
                throw HostError(where +
                                " is not a return description: its lists and objects nest deeper than " +
                                std::to_string(kMaxJsonDepth) + " levels");
            if (event == Json::parse_event_t::object_start)
                levels.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            if (!levels.empty())
                levels.pop_back();
            break;
        case Json::parse_event_t::key: {
            const std::string key = parsed.get<std::string>();
            Level &top = levels.back();
            if (!top.keys.insert(key).second) {
                std::string path;
                for (size_t i = 0; i + 1 < levels.size(); ++i)
                    path += (path.empty() ? "" : " ") + levels[i].current;
                throw HostError(where + ": \"" + key + "\" is given twice" +
                                (path.empty() ? std::string(" at the top level") : " in " + path));
            }
            top.current = key;
            break;
        }
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(text, callback);
    } catch (const Json::exception &e) {
        throw HostError(where + " is not valid JSON: " + e.what());
    }
}

Json ParseJsonFile(const std::string &path) {
    const std::vector<BYTE> bytes = ReadInputFile(path, "a return description");
    return ParseJsonText(std::string(bytes.begin(), bytes.end()), path);
}

Json DumpReturn(const TaxReturn &ret) {
    Json out = Json::object();
    if (ret.province >= 1)
        out["province"] = ProvinceCode(ret.province);
    else
        out["province"] = ret.province;
    Json forms = Json::object(), slips = Json::object(), interview = Json::object(), members = Json::object();
    for (const auto &fi : ret.Forms()) {
        Json fields = Json::object();
        for (const CField *f : fi->form->GetFields())
            fields[f->m_strName.str()] = FieldToJson(*f);
        for (const EntryListDef &list : fi->def->entryLists) {
            const int n = list.count(*fi->form);
            if (n < 1)
                continue;
            Json entries = Json::array();
            for (int i = 0; i < n; ++i) {
                Json entry = Json::object();
                for (size_t c = 0; c < list.columns.size(); ++c)
                    if (const CField *f = list.field(*fi->form, i, static_cast<int>(c)))
                        entry[list.columns[c]] = FieldToJson(*f);
                entries.push_back(entry);
            }
            fields[list.name] = entries;
        }
        Json &section = fi->def->family == FormFamily::Slip        ? slips
                        : fi->def->family == FormFamily::Interview ? interview
                                                                   : forms;
        if (fi->def->Repeats()) {
            if (!section.contains(fi->def->name))
                section[fi->def->name] = Json::array();
            section[fi->def->name].push_back(fields);
        } else {
            section[fi->def->name] = fields;
        }
        Json mine = Json::object();
        for (const auto &[name, values] : fi->userMembers) {
            const MemberDef *m = fi->def->FindMember(name);
            if (!m)
                continue;
            if (m->count > 1)
                mine[name] = values;
            else if (!values.empty())
                mine[name] = values[0];
        }
        if (fi->def->Repeats()) {
            if (!members.contains(fi->def->name))
                members[fi->def->name] = Json::array();
            members[fi->def->name].push_back(mine);
        } else if (!mine.empty()) {
            members[fi->def->name] = mine;
        }
    }
    out["forms"] = forms;
    if (!slips.empty())
        out["slips"] = slips;
    if (!interview.empty())
        out["interview"] = interview;
    // A repeating form's member list is kept only when some copy has members.
    for (auto it = members.begin(); it != members.end();) {
        bool any = !it.value().is_array();
        if (it.value().is_array())
            for (const Json &one : it.value())
                any = any || !one.empty();
        it = any ? std::next(it) : members.erase(it);
    }
    if (!members.empty())
        out["members"] = members;
    Json dependants = DumpDependants(ret);
    if (!dependants.is_null())
        out["dependants"] = dependants;
    Json medical = DumpMedicalExpenses(ret);
    if (!medical.is_null())
        out["medical_expenses"] = medical;
    Json typed = DumpTypedLines(ret);
    if (!typed.is_null())
        out["typed_lines"] = typed;
    return out;
}

} // namespace kvtax
