// The host entries of the subsystems, put together into one registry, copy table and plan.
#include "host_entries.h"

#include "form_registry.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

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

// Room for about as many steps as the built-in host adds, so that they are not moved as the list grows.
constexpr size_t kStepsExpected = 256;

HostEntries::HostEntries(HostConfig &config) : m_config(config) {
    m_steps.reserve(kStepsExpected);
    m_stepSubsystems.reserve(kStepsExpected);
}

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
    // The plan is compiled as returns need it: a start resolves none of its rows. (Before the
    // typed-parts steps are placed, which keeps the fed lines it finds for the calculation's returns.)
    CompileCopyRowsOnUse(m_config.registry, m_config.calc);
    PlaceTypedPartSteps(m_config.registry, m_config.calc, &m_planSubsystems);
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

// Appends to `writes` each feed that is not among them, once, in the order of the feeds, each name
// hashed once.
void AddFeedsToWrites(const std::vector<std::string> &feeds, std::vector<std::string> &writes) {
    if (feeds.empty())
        return;
    // Room for every feed first: the names the table points at stay where they are.
    writes.reserve(writes.size() + feeds.size());
    LineTable written(writes.size() + feeds.size());
    for (size_t i = 0; i < writes.size(); ++i)
        written.Add({writes[i], std::string_view()}, i);
    for (const std::string &f : feeds)
        if (written.Add({f, std::string_view()}, writes.size()).second)
            writes.push_back(f);
}

} // namespace

std::string QualifiedName(std::string_view form, std::string_view key) {
    std::string name(form.size() + 1 + key.size(), '.');
    form.copy(name.data(), form.size());
    key.copy(name.data() + form.size() + 1, key.size());
    return name;
}

CalcStep Host(const char *name, std::function<void(TaxReturn &)> fn, std::vector<std::string> reads,
              std::vector<std::string> writes) {
    CalcStep s = HostStep(name, std::move(reads), std::move(writes));
    s.host = std::move(fn);
    return s;
}

CalcStep HostBound(const char *name, std::function<std::function<void(TaxReturn &)>(TaxReturn &)> bind,
                   std::vector<std::string> reads, std::vector<std::string> writes,
                   std::vector<std::string> feeds) {
    AddFeedsToWrites(feeds, writes);
    CalcStep s = HostStep(name, std::move(reads), std::move(writes));
    s.feeds = std::move(feeds);
    s.bind = std::move(bind);
    return s;
}

namespace detail {

namespace {
// The memo of the derivation this thread binds through a recipe (BindingFormsMemo): per thread, as
// each thread binds its own returns.
thread_local const FormsMemo *t_kept = nullptr;
thread_local FormsMemo *t_making = nullptr;
} // namespace

BindingFormsMemo::BindingFormsMemo(const FormsMemo *kept, FormsMemo *making)
    : m_kept(t_kept), m_making(t_making) {
    t_kept = kept;
    t_making = making;
}

BindingFormsMemo::~BindingFormsMemo() {
    t_kept = m_kept;
    t_making = m_making;
}

const FormsMemo *BindingFormsMemo::Kept() {
    return t_kept;
}

FormsMemo *BindingFormsMemo::Making() {
    return t_making;
}

namespace {
// The placed work this thread's recipe is making (PlacingWork): per thread, as each thread binds its
// own returns.
thread_local PlacingWork *t_placing = nullptr;
} // namespace

PlacingWork::PlacingWork(const TaxReturn &ret, const void *work, size_t size, std::vector<PlacedSlot> &slots)
    : m_ret(ret), m_work(static_cast<const std::byte *>(work)), m_size(size), m_slots(slots),
      m_outer(t_placing) {
    t_placing = this;
}

PlacingWork::~PlacingWork() {
    t_placing = m_outer;
}

void PlacingWork::Note(const void *slot, const FormInstance *fi, const void *at, bool instance) {
    PlacingWork *p = t_placing;
    if (!p)
        return;
    const auto *byte = static_cast<const std::byte *>(slot);
    if (byte < p->m_work || byte + sizeof(void *) > p->m_work + p->m_size) {
        // A form held outside the work may reach it by a copy the recipe cannot follow.
        p->m_placed = false;
        return;
    }
    const auto place = static_cast<uint32_t>(byte - p->m_work);
    std::erase_if(p->m_slots, [place](const PlacedSlot &s) { return s.at == place; });
    if (!at)
        return;
    const auto &forms = p->m_ret.Forms();
    const auto it = std::find_if(forms.begin(), forms.end(), [fi](const auto &f) { return f.get() == fi; });
    if (it == forms.end()) {
        p->m_placed = false;
        return;
    }
    const std::ptrdiff_t offset = instance ? 0
                                           : static_cast<const std::byte *>(at) -
                                                 reinterpret_cast<const std::byte *>((*it)->form.get());
    p->m_slots.push_back({place, static_cast<uint32_t>(it - forms.begin()), instance, offset});
}

} // namespace detail

} // namespace kvtax
