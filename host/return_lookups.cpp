// What the host's derivations look up in a return and set in its forms.
#include "return_lookups.h"

#include "host_entries.h"

#include "kv_federal/core/t1/taxdata_t1.h"

#include <string>
#include <typeinfo>

namespace kvtax {

double Sum(const std::vector<const CFloatField *> &lines) {
    double sum = 0.0;
    for (const CFloatField *f : lines)
        sum += f->m_dValue;
    return sum;
}

double Amount(const FormInstance &fi, const char *key) {
    const CField *f = fi.Field(key);
    return f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT)
               ? static_cast<const CFloatField *>(f)->m_dValue
               : 0.0;
}

int ReturnProvince(const TaxReturn &ret) {
    return IsProvinceIndex(ret.province) ? ret.province : PROV_NONE;
}

CTaxData_T1 *BoundT1(TaxReturn &ret) {
    return ret.Get<CTaxData_T1>("T1");
}

std::function<std::function<void(TaxReturn &)>(TaxReturn &)>
ProvinceOfReturnInto(std::initializer_list<const char *> forms) {
    std::vector<std::string> names(forms.begin(), forms.end());
    return [names](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        std::vector<MemberSlot> provinces;
        for (const std::string &name : names)
            ForEachCopy(ret, name,
                        [&](FormInstance &fi) { provinces.push_back(BindMember(fi, "m_nProvince")); });
        if (provinces.empty())
            return {};
        return [provinces = std::move(provinces)](TaxReturn &r) {
            const int province = ReturnProvince(r);
            for (const MemberSlot &slot : provinces)
                slot.Set(province);
        };
    };
}

CalcStep ProvinceOfReturn(const char *name, std::initializer_list<const char *> forms) {
    std::vector<std::string> writes;
    for (const char *form : forms)
        writes.push_back(std::string(form) + ".m_nProvince");
    return HostBound(name, ProvinceOfReturnInto(forms), {}, std::move(writes));
}

bool MemberAtOffset(const FormInstance &fi, const MemberDef &m) {
    const CTaxData_Form &form = *fi.form;
    const std::type_info *cls = fi.def->MemberClass();
    return m.hasOffset && cls && typeid(form) == *cls;
}

MemberSlot SlotOfMember(FormInstance &fi, const MemberDef &m, bool atOffset) {
    MemberSlot slot;
    slot.fi = &fi;
    slot.member = &m;
    if (m.write) {
        if (atOffset)
            slot.at = reinterpret_cast<char *>(fi.form.get()) + m.offset;
        else if (m.address)
            slot.at = m.address(*fi.form);
    }
    return slot;
}

MemberSlot BindMember(FormInstance &fi, std::string_view member) {
    const MemberDef *m = fi.def->FindMember(member);
    if (!m)
        throw HostError(std::string(FormFamilyName(fi.def->family)) + " " + fi.def->name +
                        " has no settable member '" + std::string(member) + "'");
    return SlotOfMember(fi, *m, MemberAtOffset(fi, *m));
}

void MemberSlot::SetChecked(double value, int index) const {
    if (index < 0 || index >= member->count)
        throw HostError("member " + member->name + " of " + fi->def->name + " has no element " +
                        std::to_string(index));
    if (!fi->userMembers.empty() && fi->IsUserMember(member->name))
        return;
    if (at)
        member->write(static_cast<char *>(at) + static_cast<std::size_t>(index) * member->stride, value);
    else
        member->set(*fi->form, index, value);
}

double MemberSlot::Get(int index) const {
    if (index < 0 || index >= member->count)
        throw HostError("member " + member->name + " of " + fi->def->name + " has no element " +
                        std::to_string(index));
    return member->get(*fi->form, index);
}

} // namespace kvtax
