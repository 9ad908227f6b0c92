// Where the subsystems' bound derivations find the forms and members they take: by the positions of
// the forms in the return and the members resolved on their definitions, worked out once for every
// return of the same forms (OfReturnForms), so that a fresh return's binding looks no name up.
#pragma once

#include "host_entries.h"
#include "return_lookups.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kvtax {

// A form a bind takes: its name and family, as TaxReturn::Find names it.
struct FormKey {
    std::string_view name;
    FormFamily family = FormFamily::Form;
};

// The forms a bind takes, by their positions in the return's forms: for each form the list `Keys`
// names, the copy TaxReturn::Find finds (-1: none) and every copy in the return's order (as
// ForEachCopy calls them).
template <size_t N> struct FormPositions {
    std::array<int, N> first;
    std::array<std::vector<uint32_t>, N> copies;
};

template <const auto &Keys>
std::shared_ptr<const FormPositions<std::size(Keys)>> FormPositionsOf(TaxReturn &ret) {
    auto at = std::make_shared<FormPositions<std::size(Keys)>>();
    at->first.fill(-1);
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        const FormInstance &fi = *forms[i];
        for (size_t k = 0; k < std::size(Keys); ++k)
            if (fi.def->family == Keys[k].family && IsNamed(fi.def->name, Keys[k].name)) {
                if (fi.copy == 0 && at->first[k] < 0)
                    at->first[k] = static_cast<int>(i);
                at->copies[k].push_back(static_cast<uint32_t>(i));
            }
    }
    return at;
}

// One of the forms `Keys` names, told at compile time: a name the list does not hold does not build.
template <const auto &Keys> struct FormName {
    size_t index;
    consteval FormName(const char *name) : index(IndexOf(name)) {}
    static consteval size_t IndexOf(std::string_view name) {
        for (size_t k = 0; k < std::size(Keys); ++k)
            if (Keys[k].name == name)
                return k;
        throw "the form is not one of the bind's forms";
    }
};

// The forms `Keys` names in one return, found as TaxReturn's lookups find them, from their positions
// worked out once for every return of the same forms. A bind asks for one such list at most (one
// OfReturnForms a derivation).
template <const auto &Keys> class BindForms {
public:
    explicit BindForms(TaxReturn &ret) : m_ret(ret), m_at(OfReturnForms(ret, &FormPositionsOf<Keys>)) {}
    // TaxReturn::Find.
    FormInstance *Find(FormName<Keys> name) const {
        const int at = m_at->first[name.index];
        return at >= 0 ? m_ret.Forms()[static_cast<size_t>(at)].get() : nullptr;
    }
    // TaxReturn::Get.
    template <class F> F *Get(FormName<Keys> name) const {
        FormInstance *fi = Find(name);
        return fi ? fi->As<F>() : nullptr;
    }
    // FindFormOf.
    template <class F> FormInstance *FindOf(FormName<Keys> name) const {
        FormInstance *fi = Find(name);
        return fi && fi->As<F>() ? fi : nullptr;
    }
    // ForEachCopy.
    template <class Fn> void ForEachCopy(FormName<Keys> name, Fn &&fn) const {
        for (uint32_t i : m_at->copies[name.index])
            fn(*m_ret.Forms()[i]);
    }

private:
    TaxReturn &m_ret;
    std::shared_ptr<const FormPositions<std::size(Keys)>> m_at;
};

// A plain member a bind sets, resolved once for every return of the same forms: the member BindMember
// finds and whether its place in the form object is its offset (the object is of the class the
// definition's members are of), which holds alike for every object of that class.
struct MemberAt {
    const MemberDef *member = nullptr;
    bool byOffset = false;
};

// The member of the form (throws as BindMember does for a form without it).
inline MemberAt ResolveMember(FormInstance &fi, std::string_view name) {
    const MemberDef *m = BindMember(fi, name).member;
    return {m, m->write && MemberAtOffset(fi, *m)};
}

// The slot BindMember gives the form's member.
inline MemberSlot SlotAt(FormInstance &fi, const MemberAt &m) {
    return SlotOfMember(fi, *m.member, m.byOffset);
}

} // namespace kvtax
