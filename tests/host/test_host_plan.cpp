// The host's plan as the subsystems put it together: every amount a step reads was written by an earlier
// phase (or is a declared feedback the repetition settles), form-type names come from the one table, and
// every field of the return summary record has a host source or belongs to a form not built yet.
#include "description.h"
#include "host_config.h"
#include "host_entries.h"
#include "host_return_util.h"

#include "kv_federal/core/t1ks/taxdata_t1ks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace kvtax;
using namespace kvtax::test;

namespace {

// Returns that bring every form the host builds into play.
std::vector<Json> Returns() {
    std::vector<Json> out;
    for (const char *name :
         {"single_employee.json", "pensioner.json", "several_credits.json", "donations_and_tuition.json",
          "from_slips.json", "foreign_dividends.json", "minimum_tax.json"})
        out.push_back(ExampleJson(name));
    Json d = ManySchedulesReturn();
    out.push_back(d);
    Json low = d;
    low["forms"]["T1"]["fld_101"] = 12000;
    low["forms"]["SCH11"]["fld_transferamt"] = 5000;
    out.push_back(low);
    return out;
}

using Values = std::map<std::string, std::string>; // "FORM.key" -> value

Values Take(const TaxReturn &r) {
    Values v;
    for (const auto &fi : r.Forms())
        for (const CField *f : fi->form->GetFields())
            v[fi->def->name + "." + f->m_strName.str()] = f->ToText();
    return v;
}

bool Matches(const std::string &pattern, const std::string &field) {
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0)
        return field.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == field;
}

// Runs the plan's first run on each return step by step and lists every amount a step read that a later
// phase of the same run wrote, unless it is a declared feedback.
std::vector<std::string> LateReads(const Calculation &calc) {
    std::vector<ExpandedCopy> copies = ExpandCopyRows(Config().registry, calc.copies);
    std::set<std::string> feedback;
    for (const FieldRef &f : calc.feedback)
        feedback.insert(f.form + "." + f.key);
    std::set<std::string> faults;
    for (const Json &d : Returns()) {
        TaxReturn r = ReadDescription(d, Config().registry, Config().onNewReturn);
        for (auto &fi : r.Forms())
            ApplyUserMembers(*fi);
        struct Read {
            std::string pattern;
            int phase;
            std::string step;
        };
        std::vector<Read> reads;
        std::map<std::string, std::pair<int, std::string>> lastWrite; // field -> latest phase and step
        Values before = Take(r);
        for (const CalcStep &step : calc.plan) {
            const std::string name = std::string(PhaseName(static_cast<Phase>(step.phase))) + "/" + step.name;
            if (step.kind == CalcStep::Copy) {
                for (const ExpandedCopy &c : copies)
                    if (step.name == c.row->stage && c.from.key.compare(0, 2, "m_") != 0)
                        reads.push_back({c.from.form + "." + c.from.key, step.phase, name});
            } else {
                for (const std::string &p : step.reads)
                    reads.push_back({p, step.phase, name});
            }
            RunStep(r, calc, step);
            Values after = Take(r);
            for (const auto &[field, value] : after)
                if (before[field] != value) {
                    auto &w = lastWrite[field];
                    if (w.second.empty() || step.phase >= w.first)
                        w = {step.phase, name};
                }
            before = std::move(after);
        }
        for (const Read &read : reads)
            for (const auto &[field, w] : lastWrite)
                if (w.first > read.phase && Matches(read.pattern, field) && !feedback.count(field))
                    faults.insert(read.step + " reads " + field + ", which " + w.second + " writes later");
    }
    return {faults.begin(), faults.end()};
}

TEST(HostPlan, StepsReadOnlyWhatEarlierPhasesWrote) {
    std::vector<std::string> faults = LateReads(Config().calc);
    std::string all;
    for (const std::string &f : faults)
        all += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST(HostPlan, SettlingOnTheFeedbackAmountsGivesWhatComparingEveryFieldGives) {
    Calculation everyField = Config().calc;
    everyField.settleByEveryField = true;
    std::vector<Json> returns = Returns();
    Json losses = ExampleJson("single_employee.json");
    losses["forms"]["T1"]["fld_127"] = 4000;
    losses["forms"]["T1"]["fld_NetCapitalLoss_LYA"] = 3000;
    returns.push_back(losses);
    for (const Json &d : returns) {
        TaxReturn a = ReadDescription(d, Config().registry, Config().onNewReturn);
        TaxReturn b = ReadDescription(d, Config().registry, Config().onNewReturn);
        Recalculate(a, Config().calc);
        Recalculate(b, everyField);
        EXPECT_EQ(DumpReturn(a), DumpReturn(b)) << d.dump();
        // Settled: one more run changes no field.
        Json before = DumpReturn(a);
        EXPECT_EQ(Recalculate(a, everyField), 1);
        EXPECT_EQ(DumpReturn(a), before);
    }
}

TEST(HostPlan, AStepMovedBeforeWhatItReadsIsFound) {
    // The benefit's copies moved to the first phase read the T1's income before the T1 computes it.
    Calculation calc = Config().calc;
    auto it = std::find_if(calc.plan.begin(), calc.plan.end(),
                           [](const CalcStep &s) { return s.kind == CalcStep::Copy && s.name == "benefit"; });
    ASSERT_NE(it, calc.plan.end());
    CalcStep moved = *it;
    calc.plan.erase(it);
    moved.phase = static_cast<int>(Phase::Facts);
    calc.plan.insert(calc.plan.begin(), moved);
    std::vector<std::string> faults = LateReads(calc);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string &f) {
        return f.find("facts/benefit reads T1.fld_236") != std::string::npos;
    })) << faults.size();
}

TEST(HostPlan, PhasesRunInOrderAndEverySubsystemHasSteps) {
    std::vector<PhasedStep> steps = BuiltInPhasedPlan();
    ASSERT_EQ(steps.size(), Config().calc.plan.size());
    std::set<std::string> subsystems;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].step.name, Config().calc.plan[i].name);
        if (i > 0) {
            EXPECT_LE(steps[i - 1].phase, steps[i].phase) << steps[i].step.name;
        }
        subsystems.insert(steps[i].subsystem);
    }
    EXPECT_EQ(subsystems, (std::set<std::string>{"core", "schedules", "slips", "capital_gains", "credits",
                                                 "rc", "business", "farm", "rental", "interview",
                                                 "deductions", "agri", "efile"}));
}

TEST(HostPlan, FormNamesComeFromTheFormTypeTable) {
    for (const auto &def : Config().registry.Defs()) {
        if (def->family != FormFamily::Form)
            continue;
        ASSERT_NE(FormTypeName(def->type), nullptr) << def->name;
        EXPECT_EQ(def->name, FormTypeName(def->type));
        EXPECT_TRUE(IsKnownFormTypeName(def->name));
    }
    EXPECT_STREQ(FormTypeName(FORMTYPE_SCH8_14), "SCH8_14");
    EXPECT_STREQ(FormTypeName(FORMTYPE_T2125_COMMISSION), "T2125_COMMISSION");
    EXPECT_EQ(FormTypeName(16), nullptr);
    EXPECT_TRUE(IsKnownSlipTypeName("RC210"));
    EXPECT_FALSE(IsKnownFormTypeName("NONE"));
}

TEST(HostPlan, EverySummaryFieldHasAHostSourceOrAFormNotBuiltYet) {
    std::set<std::string> sourced;
    for (const ExpandedCopy &c : ExpandCopyRows(Config().registry, Config().calc.summaryCopies))
        if (c.to.form == "T1KS")
            sourced.insert(c.to.key);
    std::map<std::string, std::string> expected = SummaryFieldsWithoutSource();
    ASSERT_FALSE(expected.empty()) << "the allow-list fixture is missing";
    CTaxData_T1KS ks;
    std::vector<std::string> unexpected, nowSourced;
    size_t without = 0;
    for (const CField *f : ks.GetFields()) {
        const std::string key = f->m_strName.str();
        const bool listed = expected.count(key) != 0;
        if (!sourced.count(key)) {
            ++without;
            if (!listed)
                unexpected.push_back(key);
        } else if (listed) {
            nowSourced.push_back(key);
        }
    }
    std::string a, b;
    for (const auto &k : unexpected)
        a += " " + k;
    for (const auto &k : nowSourced)
        b += " " + k;
    EXPECT_TRUE(unexpected.empty()) << "summary fields with no host source and no form to come:" << a;
    EXPECT_TRUE(nowSourced.empty()) << "listed as without source but now sourced:" << b;
    // Every form named in the list is one the host does not build yet.
    for (const auto &[key, form] : expected) {
        EXPECT_EQ(Config().registry.FindForm(form), nullptr) << key << " waits for " << form;
        EXPECT_FALSE(form.empty()) << key;
    }
    EXPECT_EQ(without, expected.size());
}

} // namespace
