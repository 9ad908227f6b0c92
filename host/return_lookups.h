// What the host's derivations look up in a return and set in its forms: the tax year, the return's
// province and T1, the copies of a form and their lines and amounts, the statements of income, the
// province given to forms, and the plain members a derivation resolves once and sets unless the user
// set them.
#pragma once

#include "calculation.h"
#include "kv_control/amounts.h"
#include "kv_control/year2014.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class CTaxData_T1;

namespace kvtax {

// The year of the returns the host works out.
constexpr int kTaxYear = year2014::TAX_YEAR;

// The total of the lines, in order.
double Sum(const std::vector<const CFloatField *> &lines);

// The amount of a field of the form (0 for a field that is no amount or does not exist).
double Amount(const FormInstance &fi, const char *key);
inline bool IsZeroAmount(double d) {
    return amounts::IsZeroAmount(d);
}

// The return's province of residence (ENUMTYPE_PROVINCE), PROV_NONE when it is none of them.
int ReturnProvince(const TaxReturn &ret);

// The return's T1, or nullptr.
CTaxData_T1 *BoundT1(TaxReturn &ret);

// The first copy of the form named `name` when its object is of class F, or nullptr.
template <class F> FormInstance *FindFormOf(TaxReturn &ret, std::string_view name) {
    FormInstance *fi = ret.Find(name);
    return fi && fi->As<F>() ? fi : nullptr;
}

// Calls fn on every copy of the form named `name`, in copy order: TaxReturn::FindAll for a form,
// without building a name or a list.
template <class Fn> void ForEachCopy(TaxReturn &ret, std::string_view name, Fn &&fn) {
    for (const auto &f : ret.Forms())
        if (IsNamed(f->def->name, name) && f->def->family == FormFamily::Form)
            fn(*f);
}

// The forms as class F, in copy order (a form of another class is left out).
template <class F> std::vector<F *> BoundForms(const std::vector<FormInstance *> &forms) {
    std::vector<F *> out;
    out.reserve(forms.size());
    for (FormInstance *fi : forms)
        if (auto *f = fi->As<F>())
            out.push_back(f);
    return out;
}

// The forms of class F among the return's copies of the form `name`, in copy order.
template <class F> std::vector<F *> FormsOf(TaxReturn &ret, const char *name) {
    return BoundForms<F>(ret.FindAll(name));
}

// One line of every copy of the form `name` of class F, in copy order.
template <class F>
std::vector<const CFloatField *> LinesOf(TaxReturn &ret, const char *name, const CFloatField F::*line) {
    std::vector<const CFloatField *> lines;
    for (F *f : FormsOf<F>(ret, name))
        lines.push_back(&(f->*line));
    return lines;
}

// The work of a bound derivation that runs fn on every copy of the form `name` of class F, in copy
// order; none when the return holds no such copy.
template <class F, class Fn>
std::function<void(TaxReturn &)> EachFormOf(TaxReturn &ret, const char *name, Fn fn) {
    std::vector<F *> forms = FormsOf<F>(ret, name);
    if (forms.empty())
        return {};
    return [forms = std::move(forms), fn = std::move(fn)](TaxReturn &) {
        for (F *f : forms)
            fn(*f);
    };
}

// The net and gross income of a return's statements of income (farming, fishing, AgriStability),
// found once when a step is bound and added up at each run in the order they were found.
class StatementIncome {
public:
    // Adds each form of class S among `forms`, with its net and gross income lines.
    template <class S>
    void Add(const std::vector<FormInstance *> &forms, const CFloatField S::*net,
             const CFloatField S::*gross) {
        for (const S *s : BoundForms<S>(forms))
            m_amounts.push_back({&(s->*net), &(s->*gross)});
    }
    // The net and gross income of the statements.
    std::pair<double, double> Totals() const {
        double net = 0.0, gross = 0.0;
        for (const Amounts &a : m_amounts) {
            net += a.net->m_dValue;
            gross += a.gross->m_dValue;
        }
        return {net, gross};
    }

private:
    struct Amounts {
        const CFloatField *net, *gross;
    };
    std::vector<Amounts> m_amounts;
};

// The bind of a HostBound step that gives every copy of the named forms the return's province
// (ReturnProvince) in its member m_nProvince before the forms calculate.
std::function<std::function<void(TaxReturn &)>(TaxReturn &)>
ProvinceOfReturnInto(std::initializer_list<const char *> forms);
// The HostBound step of that bind, which declares the members it writes.
CalcStep ProvinceOfReturn(const char *name, std::initializer_list<const char *> forms);

// A plain member of one form of a return, resolved once: Set does what HostSetMember does (the
// user's value holds) without looking the member up. A member whose place in the form object is
// known is written there directly.
struct MemberSlot {
    FormInstance *fi = nullptr;
    const MemberDef *member = nullptr;
    void *at = nullptr; // element 0 in the form object, or nullptr: through the member's `set`
    void Set(double value, int index = 0) const {
        if (at && index >= 0 && index < member->count && fi->userMembers.empty())
            member->write(static_cast<char *>(at) + static_cast<std::size_t>(index) * member->stride, value);
        else
            SetChecked(value, index);
    }
    double Get(int index = 0) const;

private:
    void SetChecked(double value, int index) const;
};
// The member of the form (throws HostError when the form has no such member).
MemberSlot BindMember(FormInstance &fi, std::string_view member);
// Whether the member lies at its offset in the form's object: the object is of the class the
// definition's members are of (alike for every object of that class).
bool MemberAtOffset(const FormInstance &fi, const MemberDef &m);
// The slot of the form's member `m`, placed by its offset when `atOffset` (MemberAtOffset told so
// for an object of this class), else by the member's address.
MemberSlot SlotOfMember(FormInstance &fi, const MemberDef &m, bool atOffset);

// An entry of the user that a form's calculation limits in place (FormInstance::TypedEntry), as a bound
// derivation takes it at each run. The form keeps the value the entry held the first time it is asked,
// and only the year change forgets it, which drops the binding: a work asks the form once and keeps the
// answer. TypedEntryKept keeps the answer alone, for a work that holds its form apart (a placed work's
// OnForm); TypedEntryOnce holds the form and the key too.
class TypedEntryKept {
public:
    double operator()(FormInstance &fi, const char *key, double current) {
        if (!m_asked) {
            m_value = fi.TypedEntry(key, current);
            m_asked = true;
        }
        return m_value;
    }

private:
    double m_value = 0.0;
    bool m_asked = false;
};

class TypedEntryOnce {
public:
    TypedEntryOnce(FormInstance &fi, const char *key) : m_fi(&fi), m_key(key) {}
    double operator()(double current) { return m_kept(*m_fi, m_key, current); }

private:
    FormInstance *m_fi;
    const char *m_key;
    TypedEntryKept m_kept;
};

// Whether the host may set the form's plain member `name`: the user did not set it (HostSetMember's
// rule). `userSet` is !fi.userMembers.empty(), which a derivation setting several members of one form
// asks once. Always inline: the test of `userSet` then settles most calls before the name is looked at.
[[gnu::always_inline]] inline bool HostMaySet(const FormInstance &fi, bool userSet, std::string_view name) {
    return !userSet || !fi.IsUserMember(name);
}

// Sets a plain member that a derivation reaches in the form object it holds: the member the form's
// member table names `name`, with the table's conversion, unless the user set it. Such a derivation
// keeps no MemberSlot and so binds without looking the member up.
template <class T>
void SetHostMember(const FormInstance &fi, std::string_view name, T &member, double value) {
    if (HostMaySet(fi, !fi.userMembers.empty(), name))
        detail::Write<T>(member, value);
}
// The same from a value of the member's own type, which the table's conversion keeps as it is, with
// the form's `userSet` (see HostMaySet) asked by the caller.
template <class T>
void SetHostMember(const FormInstance &fi, bool userSet, std::string_view name, T &member,
                   std::type_identity_t<T> value) {
    if (HostMaySet(fi, userSet, name))
        member = value;
}

} // namespace kvtax
