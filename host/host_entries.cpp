// The host entries of the subsystems, put together into one registry, copy table and plan.
#include "host_entries.h"

#include "kv_control/amounts.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>

namespace kvtax {

const char *PhaseName(Phase phase) {
    static constexpr const char *kNames[] = {
        "facts",   "income",      "total-income",   "deductions", "net-income",
        "credits", "federal-tax", "provincial-tax", "benefits",   "balance",
    };
    static_assert(std::size(kNames) == static_cast<size_t>(Phase::Count), "a name for every phase");
    const auto at = static_cast<size_t>(phase);
    return at < std::size(kNames) ? kNames[at] : "?";
}

HostEntries::HostEntries(HostConfig &config) : m_config(config) {}

FormDef &HostEntries::Form(FormDef def, FileOrder order) {
    def.fileOrder = static_cast<int>(order);
    return m_config.registry.Add(std::move(def));
}

void HostEntries::Copies(std::initializer_list<CopyRow> rows) {
    m_config.calc.copies.insert(m_config.calc.copies.end(), rows.begin(), rows.end());
}

void HostEntries::TypedLine(const char *form, const char *line, const char *entry) {
    m_config.calc.typedLineEntries.push_back({form, line, entry});
}

void HostEntries::SummaryCopies(std::initializer_list<CopyRow> rows) {
    m_config.calc.summaryCopies.insert(m_config.calc.summaryCopies.end(), rows.begin(), rows.end());
}

void HostEntries::Step(Phase phase, CalcStep step) {
    step.phase = static_cast<int>(phase);
    m_steps.push_back(std::move(step));
    m_stepSubsystems.push_back(m_subsystem);
}

void HostEntries::Feedback(const char *form, const char *key, std::initializer_list<const char *> through) {
    FeedbackRef f;
    f.form = form;
    f.key = key;
    f.through.assign(through.begin(), through.end());
    m_config.calc.feedback.push_back(std::move(f));
}

void HostEntries::NeedsForm(const char *form, std::function<bool(const TaxReturn &)> needed,
                            std::vector<std::string> reads) {
    NeededForm q;
    q.form = form;
    q.needed = std::move(needed);
    q.reads = std::move(reads);
    m_config.calc.neededForms.push_back(std::move(q));
}

void HostEntries::AfterSummary(std::function<void(TaxReturn &)> fn) {
    m_config.calc.afterSummary.push_back(std::move(fn));
}

void HostEntries::AfterSummaryBound(std::function<std::function<void(TaxReturn &)>(TaxReturn &)> bind) {
    m_config.calc.afterSummaryBound.push_back(std::move(bind));
}

void HostEntries::SummaryLine(HostConfig::Line line) {
    m_config.summary.push_back(std::move(line));
}

void HostEntries::OnNewReturn(std::function<void(TaxReturn &)> fn) {
    m_onNewReturn.push_back(std::move(fn));
}
void HostEntries::OnLoaded(std::function<void(TaxReturn &, unsigned)> fn) {
    m_onLoaded.push_back(std::move(fn));
}
void HostEntries::OnValidate(std::function<void(TaxReturn &, CStringList &)> fn) {
    m_onValidate.push_back(std::move(fn));
}
void HostEntries::BeforeFiling(std::function<bool(TaxReturn &)> fn) {
    m_beforeFiling.push_back(std::move(fn));
}

void HostEntries::Finish() {
    // The steps in phase order, each phase's in the order they were added: counted into place, so
    // that each step moves once, into the plan.
    constexpr size_t kPhases = static_cast<size_t>(Phase::Count);
    size_t start[kPhases + 1] = {};
    for (const CalcStep &s : m_steps)
        ++start[static_cast<size_t>(s.phase) + 1];
    for (size_t p = 0; p < kPhases; ++p)
        start[p + 1] += start[p];
    std::vector<uint32_t> order(m_steps.size());
    for (size_t i = 0; i < m_steps.size(); ++i)
        order[start[static_cast<size_t>(m_steps[i].phase)]++] = static_cast<uint32_t>(i);
    std::vector<CalcStep> &plan = m_config.calc.plan;
    plan.clear();
    plan.reserve(m_steps.size());
    m_planSubsystems.clear();
    m_planSubsystems.reserve(m_steps.size());
    for (uint32_t i : order) {
        plan.push_back(std::move(m_steps[i]));
        m_planSubsystems.push_back(std::move(m_stepSubsystems[i]));
    }
    m_steps.clear();
    m_stepSubsystems.clear();
    PlaceTypedPartSteps(m_config.registry, m_config.calc, &m_planSubsystems);
    // The plan is compiled as returns need it: a start resolves none of its rows.
    CompileCopyRowsOnUse(m_config.registry, m_config.calc);
    ResolveNeededForms(m_config.registry, m_config.calc);

    if (!m_onNewReturn.empty())
        m_config.onNewReturn = [onNew = std::move(m_onNewReturn)](TaxReturn &ret) {
            for (const auto &fn : onNew)
                fn(ret);
        };
    if (!m_onLoaded.empty())
        m_config.onLoaded = [onLoaded = std::move(m_onLoaded)](TaxReturn &ret, unsigned version) {
            for (const auto &fn : onLoaded)
                fn(ret, version);
        };
    if (!m_onValidate.empty())
        m_config.onValidate = [onValidate = std::move(m_onValidate)](TaxReturn &ret, CStringList &messages) {
            for (const auto &fn : onValidate)
                fn(ret, messages);
        };
    if (!m_beforeFiling.empty())
        m_config.beforeFiling = [beforeFiling = std::move(m_beforeFiling)](TaxReturn &ret) {
            for (const auto &fn : beforeFiling)
                if (!fn(ret))
                    return false;
            return true;
        };
}

std::vector<PhasedStep> HostEntries::Steps() const {
    std::vector<PhasedStep> steps;
    const std::vector<CalcStep> &plan = m_config.calc.plan;
    for (size_t i = 0; i < plan.size() && i < m_planSubsystems.size(); ++i)
        steps.push_back({static_cast<Phase>(plan[i].phase), plan[i], m_planSubsystems[i]});
    return steps;
}

void HostEntries::BeforeYearChange(std::function<std::function<void(TaxReturn &)>(TaxReturn &)> fn) {
    m_config.beforeYearChange.push_back(std::move(fn));
}

MemberDef Days(MemberDef m) {
    return Range(std::move(m), 0, 366);
}

MemberDef Range(MemberDef m, double minValue, double maxValue) {
    m.minValue = minValue;
    m.maxValue = maxValue;
    return m;
}

bool CarriesForwardWhenImported(const CTaxData_Form &form) {
    return form.ShouldBeImported();
}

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

CalcStep Copy(const char *stage) {
    CalcStep s;
    s.kind = CalcStep::Copy;
    s.name = stage;
    return s;
}

namespace {

// A derivation of the host's without its work yet.
CalcStep HostStep(const char *name, std::vector<std::string> reads, std::vector<std::string> writes) {
    CalcStep s;
    s.kind = CalcStep::Host;
    s.name = name;
    s.reads = std::move(reads);
    s.writes = std::move(writes);
    return s;
}

} // namespace

CalcStep Host(const char *name, std::function<void(TaxReturn &)> fn, std::vector<std::string> reads,
              std::vector<std::string> writes) {
    CalcStep s = HostStep(name, std::move(reads), std::move(writes));
    s.host = std::move(fn);
    return s;
}

CalcStep HostBound(const char *name, std::function<std::function<void(TaxReturn &)>(TaxReturn &)> bind,
                   std::vector<std::string> reads, std::vector<std::string> writes,
                   std::vector<std::string> feeds) {
    for (const std::string &f : feeds)
        if (std::find(writes.begin(), writes.end(), f) == writes.end())
            writes.push_back(f);
    CalcStep s = HostStep(name, std::move(reads), std::move(writes));
    s.feeds = std::move(feeds);
    s.bind = std::move(bind);
    return s;
}

int ReturnProvince(const TaxReturn &ret) {
    return IsProvinceIndex(ret.province) ? ret.province : PROV_NONE;
}

CTaxData_T1 *BoundT1(TaxReturn &ret) {
    return ret.Get<CTaxData_T1>("T1");
}

CppLines BindCppLines(TaxReturn &ret) {
    CppLines lines;
    if (CTaxData_T1 *t1 = BoundT1(ret)) {
        lines.overpayment = &t1->fld_448;
        lines.deduction = &t1->fld_222;
        lines.payable = &t1->fld_421;
    }
    if (auto *s1 = ret.Get<TaxData_Sch1>("SCH1")) {
        lines.claimed = &s1->fld_308;
        lines.credit = &s1->fld_310;
    }
    return lines;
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

MemberSlot BindMember(FormInstance &fi, std::string_view member) {
    const MemberDef *m = fi.def->FindMember(member);
    if (!m)
        throw HostError(std::string(FormFamilyName(fi.def->family)) + " " + fi.def->name +
                        " has no settable member '" + std::string(member) + "'");
    MemberSlot slot;
    slot.fi = &fi;
    slot.member = m;
    if (m->write) {
        CTaxData_Form &form = *fi.form;
        if (const std::type_info *cls = fi.def->MemberClass(); m->hasOffset && cls && typeid(form) == *cls)
            slot.at = reinterpret_cast<char *>(&form) + m->offset;
        else if (m->address)
            slot.at = m->address(form);
    }
    return slot;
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
