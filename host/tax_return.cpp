// The host's return: forms in the registry's order, each with the shared dependant list.
#include "tax_return.h"

#include <algorithm>

namespace kvtax {

std::string FormInstance::Label() const {
    std::string s = spec->name;
    if (spec->Repeats())
        s += "[" + std::to_string(copy) + "]";
    return s;
}

CField *FormInstance::Field(const std::string &key) const {
    if (m_index.empty())
        for (CField *f : form->GetFields())
            m_index.emplace(f->m_strName.str(), f);
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : it->second;
}

TaxReturn::TaxReturn(const FormRegistry &registry)
    : m_registry(&registry), m_deps(std::make_unique<_DependantInfoStruct>()),
      m_provincial(std::make_unique<CProvincialTaxManager>()) {
    m_provincial->setDepInfo(m_deps.get());
}

FormInstance &TaxReturn::Add(const FormSpec &spec) {
    const auto &specs = m_registry->Specs();
    auto it = std::find_if(specs.begin(), specs.end(), [&](const auto &p) { return p.get() == &spec; });
    if (it == specs.end())
        throw HostError(spec.name + " is not a registered " + FormFamilyName(spec.family));
    int index = static_cast<int>(it - specs.begin());

    int copies = 0;
    for (const auto &f : m_forms)
        if (f->spec == &spec)
            ++copies;
    if (copies >= spec.maxCopies) {
        if (spec.Repeats())
            throw HostError(std::string(FormFamilyName(spec.family)) + " " + spec.name + " takes at most " +
                            std::to_string(spec.maxCopies) + " copies");
        throw HostError(std::string(FormFamilyName(spec.family)) + " " + spec.name +
                        " appears more than once; it does not repeat");
    }

    auto fi = std::make_unique<FormInstance>();
    fi->spec = &spec;
    fi->registryIndex = index;
    fi->copy = copies;
    fi->form = spec.create();
    if (!fi->form)
        throw HostError("cannot create " + spec.name);
    fi->form->SetDepInfo(m_deps.get());

    // Keep the registry's order, copies in order: insert after the last instance that sorts
    // before or with this one.
    auto pos = std::upper_bound(
        m_forms.begin(), m_forms.end(), index,
        [](int idx, const std::unique_ptr<FormInstance> &f) { return idx < f->registryIndex; });
    return **m_forms.insert(pos, std::move(fi));
}

void TaxReturn::AddAlwaysPresentForms() {
    for (const auto &spec : m_registry->Specs())
        if (spec->always && !Find(spec->name, 0, spec->family))
            Add(*spec);
}

FormInstance *TaxReturn::Find(const std::string &name, int copy, FormFamily family) {
    for (auto &f : m_forms)
        if (f->spec->family == family && f->spec->name == name && f->copy == copy)
            return f.get();
    return nullptr;
}

const FormInstance *TaxReturn::Find(const std::string &name, int copy, FormFamily family) const {
    return const_cast<TaxReturn *>(this)->Find(name, copy, family);
}

std::vector<FormInstance *> TaxReturn::FindAll(const std::string &name, FormFamily family) {
    std::vector<FormInstance *> out;
    for (auto &f : m_forms)
        if (f->spec->family == family && f->spec->name == name)
            out.push_back(f.get());
    return out;
}

namespace {
const MemberSpec &RequireMember(const FormInstance &fi, const std::string &member, int index) {
    const MemberSpec *m = fi.spec->FindMember(member);
    if (!m)
        throw HostError(std::string(FormFamilyName(fi.spec->family)) + " " + fi.spec->name +
                        " has no settable member '" + member + "'");
    if (index < 0 || index >= m->count)
        throw HostError("member " + member + " of " + fi.spec->name + " has no element " +
                        std::to_string(index));
    return *m;
}
} // namespace

void HostSetMember(FormInstance &fi, const std::string &member, double value, int index) {
    const MemberSpec &m = RequireMember(fi, member, index);
    if (fi.IsUserMember(member))
        return;
    m.set(*fi.form, index, value);
}

double GetMember(const FormInstance &fi, const std::string &member, int index) {
    const MemberSpec &m = RequireMember(fi, member, index);
    return m.get(*fi.form, index);
}

void ApplyUserMembers(FormInstance &fi) {
    for (const auto &[name, values] : fi.userMembers) {
        const MemberSpec &m = RequireMember(fi, name, 0);
        for (int i = 0; i < m.count && i < static_cast<int>(values.size()); ++i)
            m.set(*fi.form, i, values[i]);
    }
}

namespace {
// The two-letter codes of ENUMTYPE_PROVINCE 1 (PROV_AB) to 13 (PROV_YT).
const char *const kProvinceCodes[PROV_COUNT] = {"",   "AB", "BC", "MB", "NB", "NL", "NS",
                                                "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
} // namespace

const char *ProvinceCode(int province) {
    if (province < 1 || province >= PROV_COUNT)
        return "";
    return kProvinceCodes[province];
}

int ProvinceFromCode(const std::string &code) {
    for (int p = 1; p < PROV_COUNT; ++p)
        if (code == kProvinceCodes[p])
            return p;
    return PROV_NONE;
}

} // namespace kvtax
