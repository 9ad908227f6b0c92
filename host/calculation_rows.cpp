// Copy rows by name: the forms, fields, members and patterns a row names, as every stage of a
// recalculation resolves them.
#include "calculation_internal.h"

#include <cstring>

namespace kvtax::calc_internal {

namespace {

// The parts of a pattern before and after its star (both empty for a text without one).
void SplitPattern(const char *pattern, std::string_view &prefix, std::string_view &suffix) {
    const char *star = std::strchr(pattern, '*');
    if (!star)
        return;
    prefix = std::string_view(pattern, static_cast<size_t>(star - pattern));
    suffix = std::string_view(star + 1);
}

} // namespace

bool FitsText(const std::string &text, int maxChars) {
    if (maxChars <= 0 || text.size() <= static_cast<size_t>(maxChars))
        return true;
    return Utf8Prefix(text, static_cast<size_t>(maxChars)).size() == text.size();
}

const FormDef *ResolveDef(const FormRegistry &reg, const char *name) {
    const std::string_view view(name);
    if (view.starts_with("slip:"))
        return reg.FindSlip(view.substr(5));
    const FormDef *def = reg.FindForm(view);
    if (!def)
        def = reg.FindSlip(view);
    return def ? def : reg.Find(FormFamily::Interview, view);
}

std::vector<FormInstance *> FormsNamed(TaxReturn &ret, const char *name) {
    // Every form of a return is of a definition of its registry, which holds one of each family and
    // name: the forms of the definition are the forms of its name.
    const FormDef *def = ResolveDef(ret.Registry(), name);
    return def ? ret.FindAll(def) : std::vector<FormInstance *>();
}

bool RowForms(TaxReturn &ret, const CopyRow &row, std::vector<FormInstance *> &sources,
              std::vector<FormInstance *> &targets) {
    sources = FormsNamed(ret, row.fromForm);
    targets = FormsNamed(ret, row.toForm);
    return !sources.empty() && !targets.empty();
}

// The position of one of the form's fields in its field list.
uint32_t FieldAt(const FormInstance &fi, const CField *f) {
    const auto &fields = fi.form->GetFields();
    if (fi.def->IndexesFields())
        if (const int at = fi.def->FieldIndex(f->m_strName.view());
            at >= 0 && static_cast<size_t>(at) < fields.size() && fields[at] == f)
            return static_cast<uint32_t>(at);
    return static_cast<uint32_t>(std::find(fields.begin(), fields.end(), f) - fields.begin());
}

bool IsMemberName(const char *name) {
    return std::strncmp(name, "m_", 2) == 0;
}

ValueKind KindOfFieldKind(int kind) {
    switch (kind) {
    case FIELDKIND_STRING:
        return ValueKind::Text;
    case FIELDKIND_DATE:
        return ValueKind::Date;
    default:
        return ValueKind::Number;
    }
}

ValueKind KindOfField(const CField &f) {
    return KindOfFieldKind(f.GetKind());
}

Endpoint Resolve(FormInstance &fi, const std::string &name, const CopyRow &row) {
    Endpoint e;
    e.fi = &fi;
    if (IsMemberName(name.c_str())) {
        e.member = fi.def->FindMember(name);
        if (!e.member)
            throw HostError(std::string("copy table (stage ") + row.stage + "): " + fi.def->name +
                            " has no settable member '" + name + "'");
    } else {
        e.field = fi.Field(name);
        if (!e.field)
            throw HostError(std::string("copy table (stage ") + row.stage + "): " + fi.def->name +
                            " has no field '" + name + "'");
    }
    return e;
}

PatternKeys::PatternKeys(const CopyRow &row) {
    SplitPattern(row.from, m_fromPrefix, m_fromSuffix);
    SplitPattern(row.to, m_toPrefix, m_toSuffix);
}

void PatternKeys::Build(std::string_view star, std::string &target) const {
    // Built in place: a target that has room already takes no allocation.
    target.assign(m_toPrefix);
    target.append(star);
    target.append(m_toSuffix);
}

std::string_view PatternKeys::TargetOf(std::string_view star, std::string &room) const {
    if (m_toPrefix.empty() && m_toSuffix.empty())
        return star;
    Build(star, room);
    return room;
}

bool PatternKeys::Target(std::string_view key, std::string &target) const {
    std::string_view star;
    if (!Star(key, star))
        return false;
    Build(star, target);
    return true;
}

} // namespace kvtax::calc_internal
