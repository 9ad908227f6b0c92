// Form registry and the names of the form and slip types.
#include "form_registry.h"

#include "kv_federal/core/netfile.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace kvtax {

namespace {
struct TypeName {
    const char *name;
    int value;
};

// The form and slip types of taxdata_form.h, in the enumerations' order.
const TypeName kFormTypeNames[] = {
    {"T1", FORMTYPE_T1},
    {"SCH1", FORMTYPE_SCH1},
    {"SCH2", FORMTYPE_SCH2},
    {"SCH3", FORMTYPE_SCH3},
    {"SCH4", FORMTYPE_SCH4},
    {"SCH5", FORMTYPE_SCH5},
    {"SCH7", FORMTYPE_SCH7},
    {"SCH8", FORMTYPE_SCH8},
    {"SCH9", FORMTYPE_SCH9},
    {"SCH10", FORMTYPE_SCH10},
    {"SCH11", FORMTYPE_SCH11},
    {"T776", FORMTYPE_T776},
    {"T778", FORMTYPE_T778},
    {"T929", FORMTYPE_T929},
    {"T1163", FORMTYPE_T1163},
    {"T1172", FORMTYPE_T1172},
    {"T1212", FORMTYPE_T1212},
    {"T2032", FORMTYPE_T2032},
    {"T2038", FORMTYPE_T2038},
    {"T2042", FORMTYPE_T2042},
    {"T2124", FORMTYPE_T2124},
    {"T2204", FORMTYPE_T2204},
    {"GST370", FORMTYPE_GST370},
    {"T1206", FORMTYPE_T1206},
    {"T626", FORMTYPE_T626},
    {"T691", FORMTYPE_T691},
    {"T936", FORMTYPE_T936},
    {"COMMISSION", FORMTYPE_COMMISSION},
    {"T2036", FORMTYPE_T2036},
    {"T2209_2036", FORMTYPE_T2209_2036},
    {"T2017", FORMTYPE_T2017},
    {"T5013", FORMTYPE_T5013},
    {"T1A", FORMTYPE_T1A},
    {"T657", FORMTYPE_T657},
    {"T2222", FORMTYPE_T2222},
    {"T2121", FORMTYPE_T2121},
    {"T1DD", FORMTYPE_T1DD},
    {"RC71", FORMTYPE_RC71},
    {"T5004", FORMTYPE_T5004},
    {"CPT20", FORMTYPE_CPT20},
    {"T777", FORMTYPE_T777},
    {"YT432", FORMTYPE_YT432},
    {"T1219", FORMTYPE_T1219},
    {"TL2", FORMTYPE_TL2},
    {"T1KS", FORMTYPE_T1KS},
    {"T183", FORMTYPE_T183},
    {"T1153", FORMTYPE_T1153},
    {"T1135", FORMTYPE_T1135},
    {"T1M", FORMTYPE_T1M},
    {"T1223", FORMTYPE_T1223},
    {"T746", FORMTYPE_T746},
    {"T1229", FORMTYPE_T1229},
    {"T1273", FORMTYPE_T1273},
    {"T1170", FORMTYPE_T1170},
    {"T1ADJ", FORMTYPE_T1ADJ},
    {"T1013", FORMTYPE_T1013},
    {"T1032", FORMTYPE_T1032},
    {"SCH6", FORMTYPE_SCH6},
    {"T2205", FORMTYPE_T2205},
    {"T2125", FORMTYPE_T2125},
    {"T2125_COMMISSION", FORMTYPE_T2125_COMMISSION},
    {"SCH12", FORMTYPE_SCH12},
    {"RC267", FORMTYPE_RC267},
    {"RC268", FORMTYPE_RC268},
    {"RC269", FORMTYPE_RC269},
    {"SCH13", FORMTYPE_SCH13},
    {"RC310", FORMTYPE_RC310},
    {"RC359", FORMTYPE_RC359},
    {"T2091", FORMTYPE_T2091},
    {"RC381", FORMTYPE_RC381},
    {"RC383", FORMTYPE_RC383},
    {"SCH8_14", FORMTYPE_SCH8_14},
    {"SCH1A", FORMTYPE_SCH1A},
};
const TypeName kSlipTypeNames[] = {
    {"T4", SLIPTYPE_T4},       {"T4A", SLIPTYPE_T4A},       {"T4AP", SLIPTYPE_T4AP},
    {"T4RSP", SLIPTYPE_T4RSP}, {"T4E", SLIPTYPE_T4E},       {"T4AOAS", SLIPTYPE_T4AOAS},
    {"T4RIF", SLIPTYPE_T4RIF}, {"T5", SLIPTYPE_T5},         {"T3", SLIPTYPE_T3},
    {"T5003", SLIPTYPE_T5003}, {"T5007", SLIPTYPE_T5007},   {"T5013", SLIPTYPE_T5013},
    {"T4PS", SLIPTYPE_T4PS},   {"T4ARCA", SLIPTYPE_T4ARCA}, {"T5006", SLIPTYPE_T5006},
    {"RC62", SLIPTYPE_RC62},   {"RC210", SLIPTYPE_RC210},
};

template <size_t N> bool HasName(const TypeName (&table)[N], const std::string &name) {
    for (const TypeName &t : table)
        if (name == t.name)
            return true;
    return false;
}
} // namespace

const char *MemberKindName(MemberKind kind) {
    switch (kind) {
    case MemberKind::Double:
        return "an amount";
    case MemberKind::Int:
        return "an integer";
    case MemberKind::Bool:
        return "a flag";
    }
    return "a value";
}

int SaturatingInt(double v) {
    return TruncateToInt32(v);
}

const MemberDef *FormDef::FindMember(const std::string &member) const {
    for (const MemberDef &m : members)
        if (m.name == member)
            return &m;
    return nullptr;
}

FormDef &FormRegistry::Add(FormDef def) {
    if (Find(def.family, def.name))
        throw HostError(std::string(FormFamilyName(def.family)) + " " + def.name + " is registered twice");
    if (def.maxCopies < 1)
        def.maxCopies = 1;
    m_defs.push_back(std::make_unique<FormDef>(std::move(def)));
    return *m_defs.back();
}

const FormDef *FormRegistry::Find(FormFamily family, const std::string &name) const {
    for (const auto &s : m_defs)
        if (s->family == family && s->name == name)
            return s.get();
    return nullptr;
}

const FormDef *FormRegistry::FindForm(const std::string &name) const {
    return Find(FormFamily::Form, name);
}
const FormDef *FormRegistry::FindSlip(const std::string &name) const {
    return Find(FormFamily::Slip, name);
}

bool IsKnownFormTypeName(const std::string &name) {
    return HasName(kFormTypeNames, name);
}
bool IsKnownSlipTypeName(const std::string &name) {
    return HasName(kSlipTypeNames, name);
}

const char *FormFamilyName(FormFamily family) {
    return family == FormFamily::Slip ? "slip" : "form";
}

} // namespace kvtax
