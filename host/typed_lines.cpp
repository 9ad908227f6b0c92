// The typed parts of the fed lines in a description: written by a dump, read back with it.
#include "typed_lines.h"

#include "form_registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kvtax {

namespace {

Json TypedPartsOf(const FormInstance &fi) {
    if (!fi.typedLinesTaken)
        return nullptr;
    Json parts = Json::object();
    for (const auto &[key, line] : fi.typedLines)
        parts[std::string(key)] = fi.TypedPartNow(key, line);
    return parts;
}

void ReadTypedParts(FormInstance &fi, const Json &parts, const std::string &where) {
    if (parts.is_null())
        return; // a copy whose parts are not known yet
    if (!parts.is_object())
        throw HostError(where + ": expected an object of lines and their typed parts");
    for (const auto &[key, value] : parts.items()) {
        const CField *f = fi.Field(key);
        if (!f || (f->GetKind() != FIELDKIND_FLOAT && f->GetKind() != FIELDKIND_PERCENT))
            throw HostError(where + ": " + fi.def->name + " has no amount '" + key + "'");
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            throw HostError(where + " " + key + ": expected a number (an amount)");
        const double typed = value.get<double>();
        if (std::fabs(typed) > kMaxStoredAmount)
            throw HostError(where + " " + key + ": " + value.dump() + " is out of range");
        if (f->m_bNonNegative && typed < 0.0)
            throw HostError(where + " " + key + ": the typed part may not be negative, got " + value.dump());
        fi.typedLines.Set(*f, {typed, static_cast<const CFloatField *>(f)->m_dValue});
    }
    fi.typedLinesTaken = true;
}

// Where the amounts a line the calculation works out come from, for the lines a filer most often
// gives: the hint that follows the message.
struct WorkedOutFrom {
    const char *form, *key, *from;
};
constexpr WorkedOutFrom kWorkedOutFrom[] = {
    {"SCH1", "fld_318",
     "Schedule 1 line 318 is worked out from the dependants' disability transfers (give "
     "the dependants under \"dependants\")"},
    {"SCH4", "fld_charge_1",
     "Schedule 4's carrying charges are worked out from those of the slips and fld_carrycharge_other (give "
     "the other carrying charges there)"},
};

std::string FieldName(const CField &f) {
    std::string name = f.m_strName.str();
    if (f.m_nLine > 0)
        name += " (line " + std::to_string(f.m_nLine) + ")";
    return name;
}

} // namespace

void GivenValueMessages(TaxReturn &ret, CStringList &messages) {
    for (const auto &fi : ret.Forms()) {
        // By key, each key once (its first value).
        std::vector<FormInstance::GivenValue> byKey(fi->givenValues.begin(), fi->givenValues.end());
        std::stable_sort(byKey.begin(), byKey.end(),
                         [](const auto &a, const auto &b) { return a.key < b.key; });
        byKey.erase(std::unique(byKey.begin(), byKey.end(),
                                [](const auto &a, const auto &b) { return a.key == b.key; }),
                    byKey.end());
        for (const auto &[key, given] : byKey) {
            const auto *f = dynamic_cast<const CFloatField *>(fi->Field(key));
            if (!f || std::fabs(f->m_dValue - given) < 0.005)
                continue;
            const char *from = nullptr;
            for (const WorkedOutFrom &w : kWorkedOutFrom)
                if (fi->def->name == w.form && key == w.key)
                    from = w.from;
            char amounts[200];
            std::snprintf(
                amounts, sizeof amounts,
                " was given as %.2f, but the calculation works it out as %.2f; the return uses %.2f. ", given,
                f->m_dValue, f->m_dValue);
            std::string text = fi->form->CTaxData_Form::GetDisplayName().str() + " (" + fi->Label() + ") " +
                               FieldName(*f) + amounts;
            text += from ? std::string(from) + "."
                         : "It is worked out from the return's other amounts: give those instead.";
            messages.push_back(CString(text));
        }
    }
}

Json DumpTypedLines(const TaxReturn &ret) {
    Json out = Json::object();
    bool any = false;
    for (const auto &fi : ret.Forms()) {
        if (fi->def->family != FormFamily::Form)
            continue;
        Json parts = TypedPartsOf(*fi);
        any = any || !parts.is_null();
        if (fi->def->Repeats()) {
            if (!out.contains(fi->def->name))
                out[fi->def->name] = Json::array();
            out[fi->def->name].push_back(std::move(parts));
        } else if (!parts.is_null()) {
            out[fi->def->name] = std::move(parts);
        }
    }
    return any ? out : Json(nullptr);
}

void ReadTypedLines(TaxReturn &ret, const Json &section) {
    if (!section.is_object())
        throw HostError("typed_lines: expected an object of forms");
    for (const auto &[name, value] : section.items()) {
        const FormDef *def = ret.Registry().FindForm(name);
        if (!def)
            throw HostError("typed_lines: unknown form '" + name + "'");
        const std::string where = "typed_lines " + name;
        if (!def->Repeats()) {
            FormInstance *fi = ret.Find(name);
            if (!fi)
                throw HostError(where + ": the description holds no form " + name);
            ReadTypedParts(*fi, value, where);
            continue;
        }
        if (!value.is_array())
            throw HostError(where + ": expected a list (the form repeats)");
        for (size_t copy = 0; copy < value.size(); ++copy) {
            FormInstance *fi = ret.Find(name, static_cast<int>(copy));
            if (!fi)
                throw HostError(where + ": copy " + std::to_string(copy) + " has no form in the description");
            ReadTypedParts(*fi, value[copy], where + "[" + std::to_string(copy) + "]");
        }
    }
}

} // namespace kvtax
