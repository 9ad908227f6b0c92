// The host steps' declared data flow held against what they do: each host step of the plan run by
// name, step by step, on returns that give every step work, with every field and member of every form
// and slip taken before and after it. A field or member a step changes must be among its declared
// writes, every declared write must name a field or member of its form, a line a step adds its part
// into must be among its feeds, and the plan's order must still hold with the writes as declared.
#include "calculation_internal.h"
#include "description.h"
#include "host_config.h"
#include "host_entries.h"
#include "host_return_util.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/deductions/t778/taxdata_t778.h"
#include "kv_federal/efile/t1013/taxdata_t1013.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

// ---- The returns ----

// Every example, and returns that give work to the steps the examples leave idle.
std::vector<std::pair<std::string, Json>> Returns() {
    std::vector<std::pair<std::string, Json>> out;
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(KV_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string &name : names)
        out.push_back({name, ExampleJson(name)});
    out.push_back({"many schedules", ManySchedulesReturn()});

    // The special relief election revising the capital gains of a Schedule 3 with a foreclosure.
    Json relief = ExampleJson("rc_forms_2.json");
    relief["forms"]["RC310"] = {{"fld_1", 2000}, {"fld_3", 4000}, {"fld_5", 1000}, {"fld_7", 100}};
    relief["forms"]["SCH3"] = ExampleJson("capital_gains.json")["forms"]["SCH3"];
    relief["forms"]["SCH3"]["fld_124_disposition_1"] = 50000;
    relief["forms"]["SCH3"]["fld_124_costbase_1"] = 30000;
    out.push_back({"special relief with gains", relief});
    // Deferred option benefits with no other employment income.
    Json options = ExampleJson("deferred_options.json");
    options["forms"]["T1"].erase("fld_101");
    out.push_back({"deferred benefits alone", options});
    // Split income taxed above the regular tax.
    Json split = ExampleJson("split_income.json");
    split["forms"]["T1"].erase("fld_101");
    split["forms"]["T1206"]["fld_other_split_income"] = 30000;
    out.push_back({"split income alone", split});
    // Two employers with a Schedule 8 of their own.
    Json sch8 = ExampleJson("two_employers.json");
    sch8["forms"]["SCH8_14"] = Json::object();
    out.push_back({"two employers with Schedule 8", sch8});
    // EI regular benefits on a T4E slip.
    Json ei = ExampleJson("from_slips.json");
    ei["slips"]["T4E"] = Json::array({{{"box_7", 9000}, {"box_14", 9000}, {"box_15", 9000}}});
    out.push_back({"EI benefits", ei});
    // A capital loss of the year beside the loss carryback.
    Json carryback = ExampleJson("resource_and_special_taxes.json");
    carryback["forms"]["SCH3"] = {{"fld_132_num_1", 10},        {"fld_132_name_1", "Maple Foods common"},
                                  {"fld_132_year_1", "2010"},   {"fld_132_disposition_1", 5000},
                                  {"fld_132_costbase_1", 9000}, {"fld_moreentry", 0}};
    out.push_back({"capital loss carried back", carryback});
    // Non-capital losses of earlier years from the notice of assessment.
    Json losses = ExampleJson("single_employee.json");
    losses["interview"]["LASTYEARAMOUNTS"]["fld_NonCapitalLoss"] = 5000;
    out.push_back({"non-capital losses", losses});
    // A disabled child transferring the disability amount, and an infirm adult son as eligible
    // dependant.
    Json disabled = ExampleJson("single_employee.json");
    disabled["dependants"] =
        Json::parse(R"([{"first_name": "Sam", "last_name": "Lee", "birth_date": "2005-06-01",
                                              "relationship": "Son", "infirmity": "disabled"}])");
    out.push_back({"disabled child", disabled});
    Json infirm = ExampleJson("single_employee.json");
    infirm["dependants"] =
        Json::parse(R"([{"first_name": "Ben", "birth_date": "1990-03-01", "relationship": "Son",
                                            "infirmity": "infirm", "net_income": 3000}])");
    infirm["forms"]["SCH5"]["fld_idxDep"] = 1;
    out.push_back({"infirm son", infirm});
    // The family tax cut of a couple whose spouse amount includes the family caregiver amount.
    Json cut = ExampleJson("single_employee.json");
    cut["forms"]["T1"]["fld_101"] = 90000;
    cut["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    cut["forms"]["SCH1A"] = {
        {"fld_TaxInc_spouse", 0}, {"fld_Tax46_spouse", 0}, {"fld_NonRefCredit_spouse", 1670.70},
        {"fld_separate90", 1},    {"fld_prison90", 1},     {"fld_child18", 0}};
    cut["forms"]["SCH5"] = {{"fld_303_apply", 1}, {"fld_5109_apply", 1}};
    out.push_back({"family tax cut", cut});
    // Minimum tax beside the pension amount.
    Json pension = ExampleJson("pensioner.json");
    pension["forms"]["T691"] = Json::object();
    pension["forms"]["SCH1"] = Json::object();
    out.push_back({"pensioner with minimum tax", pension});
    // A partnership's rental income on a slip beside the rental statement.
    Json rental = ExampleJson("rental_coowned.json");
    rental["slips"]["T5013"] = Json::array({{{"box_23", 1500}}});
    out.push_back({"rental with partnership slip", rental});
    // A partnership's rental loss on a slip that limits the capital cost allowance of a statement.
    out.push_back({"rental allowance limited", Json::parse(R"({"province": "ON",
        "forms": {"T1": {"fld_DOB": "1970-05-05"},
                  "T776": [{"fld_businessname": "A", "fld_ownership": 0, "fld_property_income_1": 12000,
                            "fld_expense_3": 2000, "fld_a_1_1": 1, "fld_a_2_1": 100000}]},
        "slips": {"T4": [{"box_14": 40000}], "T5013": [{"box_23": -8000}]}})")});
    return out;
}

// ---- Taking every field and member of a return ----

// The name a declaration gives the form: its own, or "slip:NAME" for a slip that shares its name with
// a form.
std::string DeclaredFormName(const FormInstance &fi) {
    if (fi.def->family == FormFamily::Slip && Config().registry.FindForm(fi.def->name))
        return "slip:" + fi.def->name;
    return fi.def->name;
}

struct Value {
    double number = 0.0;
    std::string text;
    bool operator==(const Value &o) const {
        return (number == o.number || (std::isnan(number) && std::isnan(o.number))) && text == o.text;
    }
};

// Every field and member of every form of a return, in the return's order: their declared names
// ("FORM.key", "FORM.m_member"), the forms' labels, and their values.
struct Snapshot {
    std::vector<std::string> names;  // "FORM.key"
    std::vector<std::string> labels; // "T4 slip 2 box_14"
    std::vector<Value> values;
};

template <class Fn> void ForEachValue(TaxReturn &r, Fn &&fn) {
    for (const auto &fi : r.Forms()) {
        const std::string form = DeclaredFormName(*fi);
        for (const CField *f : fi->form->GetFields()) {
            Value v;
            switch (f->GetKind()) {
            case FIELDKIND_FLOAT:
            case FIELDKIND_PERCENT:
                v.number = static_cast<const CFloatField *>(f)->m_dValue;
                break;
            case FIELDKIND_INT:
            case FIELDKIND_BOOL:
                v.number = static_cast<const CIntField *>(f)->m_nValue;
                break;
            case FIELDKIND_STRING:
                v.text = static_cast<const CStringField *>(f)->m_strValue.str();
                break;
            case FIELDKIND_DATE: {
                const COleDateTime &dt = static_cast<const CDateField *>(f)->m_dtValue;
                v.number = dt.m_dt;
                v.text = std::to_string(static_cast<int>(dt.GetStatus()));
                break;
            }
            }
            fn(*fi, form, f->m_strName.str(), v);
        }
        for (const MemberDef &m : fi->def->Members())
            for (int i = 0; i < m.count; ++i) {
                Value v;
                v.number = m.get(*fi->form, i);
                fn(*fi, form, m.name, v);
            }
        // The members a derivation reaches in the form object itself, outside the form's member table.
        if (auto *t1 = fi->As<CTaxData_T1>()) {
            Value v;
            v.number = static_cast<double>(t1->m_eProvince);
            fn(*fi, form, std::string("m_eProvince"), v);
        }
        if (auto *t778 = fi->As<TaxData_T778New_Members>()) {
            Value v;
            v.number = t778->m_fldActualEarnedIncome.m_dValue;
            fn(*fi, form, std::string("m_fldActualEarnedIncome"), v);
        }
        if (auto *t1013 = fi->As<TaxData_T1013New>()) {
            Value v;
            v.text = t1013->m_strSoftwareCode.str();
            fn(*fi, form, std::string("m_strSoftwareCode"), v);
        }
        if (auto *s1 = fi->As<TaxData_Sch1>())
            for (const CWSDisabilityTransferAmtData &d : s1->m_disabilityTransfer)
                for (double x :
                     {double(d.m_bClaim), double(d.m_nDependant), double(d.m_bUnder18), d.m_dCareClaimed,
                      d.m_dDepTaxableIncome, d.m_dDepOtherCredits, d.m_dResult, d.GetF5848Parameter()}) {
                    Value v;
                    v.number = x;
                    fn(*fi, form, std::string("m_disabilityTransfer"), v);
                }
    }
}

Snapshot Take(TaxReturn &r) {
    Snapshot s;
    ForEachValue(
        r, [&](const FormInstance &fi, const std::string &form, const std::string &key, const Value &v) {
            s.names.push_back(form + "." + key);
            s.labels.push_back(fi.Label() + " " + key);
            s.values.push_back(v);
        });
    return s;
}

std::vector<Value> Values(TaxReturn &r) {
    std::vector<Value> out;
    ForEachValue(r, [&](const FormInstance &, const std::string &, const std::string &, const Value &v) {
        out.push_back(v);
    });
    return out;
}

// ---- Running the plan step by step ----

std::string StepLabel(const CalcStep &step, size_t index) {
    return std::string(PhaseName(static_cast<Phase>(step.phase))) + "/" + step.name + " (step " +
           std::to_string(index) + ")";
}

// The return as read, made ready for its first run as RunPlanOnce makes it: the forms its amounts
// need added, the typed parts of its fed lines taken, the user's members written into its forms.
void Prepare(TaxReturn &r) {
    calc_internal::TakeTypedEdits(calc_internal::BindNeededForms(r, Config().calc));
    for (auto &fi : r.Forms())
        ApplyUserMembers(*fi);
}
TaxReturn Fresh(const Json &d) {
    TaxReturn r = ReadDescription(d, Config().registry, Config().onNewReturn);
    Prepare(r);
    return r;
}

// What each host step changed, by step, over every return; and what each form's own calculation (a
// Call step) changed.
struct Observed {
    std::map<size_t, std::map<std::string, std::string>> changed; // step -> name -> where first seen
    std::map<size_t, std::map<std::string, std::string>> calls;   // the same, of the Call steps
};

// Runs the plan's steps by name once on the return, noting what each host step changes.
void RunObserved(TaxReturn &r, const std::string &label, const std::string &pass, Observed &seen) {
    const Calculation &calc = Config().calc;
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        if (step.kind == CalcStep::Copy) {
            RunStep(r, calc, step);
            continue;
        }
        const Snapshot before = Take(r);
        RunStep(r, calc, step);
        const std::vector<Value> after = Values(r);
        ASSERT_EQ(after.size(), before.values.size()) << StepLabel(step, i) << " changed the return's forms";
        auto &changed = step.kind == CalcStep::Host ? seen.changed : seen.calls;
        for (size_t k = 0; k < after.size(); ++k)
            if (!(after[k] == before.values[k]))
                changed[i].try_emplace(before.names[k], label + " (" + pass + ", " + before.labels[k] + ")");
    }
}

const Observed &ObservedWrites() {
    static const Observed seen = [] {
        Observed o;
        for (const auto &[label, d] : Returns()) {
            // From the return as read: the first run of the plan, and the second, which reads what the
            // first left.
            TaxReturn fresh = Fresh(d);
            RunObserved(fresh, label, "first run", o);
            RunObserved(fresh, label, "second run", o);
            // A return calculated (its fed lines' typed parts taken), run once more.
            TaxReturn settled = FromDescription(d);
            RunObserved(settled, label, "calculated", o);
        }
        return o;
    }();
    return seen;
}

TEST(PlanWrites, EveryFieldOrMemberAStepChangesIsAmongItsDeclaredWrites) {
    const Calculation &calc = Config().calc;
    const Observed &seen = ObservedWrites();
    std::string faults;
    for (const auto &[i, names] : seen.changed) {
        const CalcStep &step = calc.plan[i];
        const std::set<std::string> declared(step.writes.begin(), step.writes.end());
        for (const auto &[name, where] : names)
            if (!declared.count(name))
                faults += "  " + StepLabel(step, i) + " writes " + name + " undeclared: " + where + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

// A form's own calculation leaves the fed lines alone: what a line holds beside its typed part comes
// from its feeders only, so that a binding may leave a line that nothing in the return feeds as the
// filer typed it.
TEST(PlanWrites, NoFormsOwnCalculationWritesAFedLine) {
    const Calculation &calc = Config().calc;
    std::set<std::string> fed;
    for (const FieldRef &l : FedLines(Config().registry, calc))
        fed.insert(l.form + "." + l.key);
    std::string faults;
    for (const auto &[i, names] : ObservedWrites().calls)
        for (const auto &[name, where] : names)
            if (fed.count(name))
                faults +=
                    "  " + StepLabel(calc.plan[i], i) + " writes the fed line " + name + ": " + where + "\n";
    EXPECT_TRUE(faults.empty()) << faults;
}

// The host steps that change nothing in any return, each with the reason.
const std::map<std::string, std::string> kStepsThatWriteNothing = {
    // The province's module at the host's fixed points: no province of this library overrides the
    // manager's hooks, and their defaults change nothing.
    {"provincial-before-calculation", "the province's module hooks change nothing by default"},
    {"provincial-tax", "the province's module hooks change nothing by default"},
};

TEST(PlanWrites, EveryHostStepWritesInSomeReturn) {
    const Calculation &calc = Config().calc;
    const Observed &seen = ObservedWrites();
    std::string idle, busy;
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        if (step.kind != CalcStep::Host)
            continue;
        const bool allowed = kStepsThatWriteNothing.count(step.name) != 0;
        if (!seen.changed.count(i) && !allowed)
            idle += "  " + StepLabel(step, i) + "\n";
        if (seen.changed.count(i) && allowed)
            busy += "  " + StepLabel(step, i) + "\n";
    }
    EXPECT_TRUE(idle.empty()) << "no return makes these steps write anything; give them one:\n" << idle;
    EXPECT_TRUE(busy.empty())
        << "these steps write now; take them off the list of steps that write nothing:\n"
        << busy;
    // Every step of the list is in the plan.
    for (const auto &[name, reason] : kStepsThatWriteNothing)
        EXPECT_TRUE(std::any_of(calc.plan.begin(), calc.plan.end(), [&](const CalcStep &s) {
            return s.kind == CalcStep::Host && s.name == name;
        })) << name;
}

// The members a step reaches in the form object itself, outside the form's member table, which the
// snapshot takes through the form's class.
const std::set<std::string> kMembersOutsideTheTables = {
    "T1.m_eProvince", "T778.m_fldActualEarnedIncome", "SCH1.m_disabilityTransfer", "T1013.m_strSoftwareCode"};

// A declared write names a field or member of a form or slip the host builds; a feed, an amount field
// of a form (the fed lines are lines of forms).
TEST(PlanWrites, EveryDeclaredWriteAndFeedNamesAFieldOrMemberOfItsForm) {
    TaxReturn probe(Config().registry);
    std::map<const FormDef *, FormInstance *> made;
    auto instance = [&](const FormDef *def) {
        auto [it, added] = made.try_emplace(def, nullptr);
        if (added)
            it->second = &probe.Add(*def);
        return it->second;
    };
    const Calculation &calc = Config().calc;
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        if (step.kind != CalcStep::Host)
            continue;
        for (const std::string &w : step.writes) {
            const size_t dot = w.find('.');
            ASSERT_NE(dot, std::string::npos) << StepLabel(step, i) << ": " << w;
            const std::string form = w.substr(0, dot), key = w.substr(dot + 1);
            const FormDef *def = form.rfind("slip:", 0) == 0 ? Config().registry.FindSlip(form.substr(5))
                                                             : Config().registry.FindForm(form);
            if (!def)
                def = Config().registry.FindSlip(form);
            ASSERT_NE(def, nullptr) << StepLabel(step, i) << " writes " << w
                                    << " of a form the host does not build";
            const bool member =
                key.rfind("m_", 0) == 0 && (def->FindMember(key) || kMembersOutsideTheTables.count(w) != 0);
            EXPECT_TRUE(member || instance(def)->Field(key))
                << StepLabel(step, i) << " writes " << w << ", which its form does not have";
        }
        for (const std::string &f : step.feeds) {
            EXPECT_NE(std::find(step.writes.begin(), step.writes.end(), f), step.writes.end())
                << StepLabel(step, i) << ": " << f;
            const size_t dot = f.find('.');
            const FormDef *def =
                dot == std::string::npos ? nullptr : Config().registry.FindForm(f.substr(0, dot));
            ASSERT_NE(def, nullptr) << StepLabel(step, i) << " feeds " << f << ", no line of a form";
            const CField *line = instance(def)->Field(f.substr(dot + 1));
            EXPECT_TRUE(line && (line->GetKind() == FIELDKIND_FLOAT || line->GetKind() == FIELDKIND_PERCENT))
                << StepLabel(step, i) << " feeds " << f << ", which is no amount of its form";
        }
    }
}

// The plan's order with the writes as declared: no step reads a field that a step of a later phase
// declares among its writes (or that a copy row of a later phase fills), unless it is a declared
// feedback amount, which the plan's repetition settles.
TEST(PlanWrites, NoStepReadsWhatALaterPhaseDeclaresItWrites) {
    const Calculation &calc = Config().calc;
    const std::vector<ExpandedCopy> copies = ExpandCopyRows(Config().registry, calc.copies);
    std::set<std::string> feedback;
    for (const FieldRef &f : calc.feedback)
        feedback.insert(f.form + "." + f.key);
    struct Named {
        std::string name;
        int phase;
        std::string step, stepName;
    };
    std::vector<Named> reads, writes;
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        const std::string label = StepLabel(step, i);
        if (step.kind == CalcStep::Copy) {
            for (const ExpandedCopy &c : copies)
                if (step.name == c.row->stage) {
                    reads.push_back({c.from.form + "." + c.from.key, step.phase, label, step.name});
                    writes.push_back({c.to.form + "." + c.to.key, step.phase, label, step.name});
                }
        } else if (step.kind == CalcStep::Host) {
            for (const std::string &r : step.reads)
                reads.push_back({r, step.phase, label, step.name});
            for (const std::string &w : step.writes)
                writes.push_back({w, step.phase, label, step.name});
        }
    }
    auto matches = [](const std::string &pattern, const std::string &name) {
        if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0)
            return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
        return pattern == name;
    };
    // Reads of a later phase's write that cannot change a result, each with the reason.
    const std::set<std::pair<std::string, std::string>> harmless = {
        // Schedule 2's age amount reads the spouse's income, which the T1's total income clears when
        // the taxpayer can claim no spouse; Schedule 2 then transfers nothing and takes no age amount.
        {"schedule-facts", "T1.fld_SpouseIncomeLine236"},
    };
    std::set<std::string> faults;
    for (const Named &r : reads)
        for (const Named &w : writes)
            if (w.phase > r.phase && !feedback.count(w.name) && matches(r.name, w.name) &&
                !harmless.count({r.stepName, w.name}))
                faults.insert("  " + r.step + " reads " + w.name + ", which " + w.step + " writes later\n");
    std::string all;
    for (const std::string &f : faults)
        all += f;
    EXPECT_TRUE(faults.empty()) << all;
}

// ---- The lines a step adds its part into ----

// How a step treats a line a filer can type: with δ more typed on the line, the line holds δ more
// both before the step and after it (the step adds its part to the typed part the line holds), or
// only before it (the step sets the line over the typed part). A line that holds no more before the
// step is not a typed line at that point: an earlier step of the run set it.
enum class Treatment { Adds, Sets, NotTyped };

// An amount field of a form of the return: the form's definition and copy, and the field's key.
struct LineRef {
    const FormDef *def;
    int copy;
    std::string key;
};
CFloatField *AmountAt(TaxReturn &r, const LineRef &at) {
    for (const auto &fi : r.Forms())
        if (fi->def == at.def && fi->copy == at.copy) {
            CField *f = fi->Field(at.key);
            return f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT)
                       ? static_cast<CFloatField *>(f)
                       : nullptr;
        }
    return nullptr;
}

void RunSteps(TaxReturn &r, size_t from, size_t to) {
    const Calculation &calc = Config().calc;
    for (size_t i = from; i < to; ++i)
        RunStep(r, calc, calc.plan[i]);
}

// For each host step of the plan's first run on the return, the amount lines of the return's forms
// (not its slips or the interview's) it changes and how it treats each: the return read again with
// δ more typed on the line, one line at a time, and run to the step and through it.
struct FedObservation {
    std::string line; // "T1.fld_101"
    std::string where;
    Treatment treatment;
};
void ObserveTreatments(const std::string &label, const Json &d,
                       std::map<size_t, std::vector<FedObservation>> &out) {
    constexpr double kDelta = 1234.5;
    const Calculation &calc = Config().calc;
    TaxReturn a = Fresh(d);
    for (size_t i = 0; i < calc.plan.size(); ++i) {
        const CalcStep &step = calc.plan[i];
        if (step.kind != CalcStep::Host || step.name == "typed-parts") {
            RunStep(a, calc, step);
            continue;
        }
        std::vector<std::pair<LineRef, double>> before;
        for (const auto &fi : a.Forms()) {
            if (fi->def->family != FormFamily::Form)
                continue;
            for (const CField *f : fi->form->GetFields())
                if (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT)
                    before.push_back({{fi->def, fi->copy, f->m_strName.str()},
                                      static_cast<const CFloatField *>(f)->m_dValue});
        }
        RunStep(a, calc, step);
        for (const auto &[at, was] : before) {
            const double now = AmountAt(a, at)->m_dValue;
            if (now == was)
                continue;
            TaxReturn b = ReadDescription(d, Config().registry, Config().onNewReturn);
            CFloatField *typed = AmountAt(b, at);
            if (!typed)
                continue; // a form the host adds: none of its lines is typed
            typed->m_dValue += kDelta;
            Prepare(b);
            RunSteps(b, 0, i);
            const double shiftedBefore = AmountAt(b, at)->m_dValue - was;
            RunStep(b, calc, step);
            const double shiftedAfter = AmountAt(b, at)->m_dValue - now;
            const Treatment t = std::fabs(shiftedBefore - kDelta) >= 1e-6 ? Treatment::NotTyped
                                : std::fabs(shiftedAfter - kDelta) < 1e-6 ? Treatment::Adds
                                                                          : Treatment::Sets;
            out[i].push_back({at.def->name + "." + at.key, label + " (" + at.key + ")", t});
        }
    }
}

const std::map<size_t, std::vector<FedObservation>> &ObservedTreatments() {
    static const std::map<size_t, std::vector<FedObservation>> seen = [] {
        std::map<size_t, std::vector<FedObservation>> o;
        for (const auto &[label, d] : Returns())
            ObserveTreatments(label, d, o);
        return o;
    }();
    return seen;
}

// A line whose typed part its worksheet's own entry holds is no fed line (FedLines): a step that adds
// into it adds to the worksheet's total, which the entry already started from the typed part.
std::set<std::string> LinesWithEntries() {
    std::set<std::string> out;
    for (const TypedLineEntry &e : Config().calc.typedLineEntries)
        if (e.line != e.entry)
            out.insert(e.form + "." + e.line);
    return out;
}

TEST(PlanWrites, AStepThatAddsItsPartIntoALineDeclaresItAmongItsFeeds) {
    const Calculation &calc = Config().calc;
    const std::set<std::string> withEntries = LinesWithEntries();
    std::string faults;
    for (const auto &[i, lines] : ObservedTreatments()) {
        const CalcStep &step = calc.plan[i];
        const std::set<std::string> feeds(step.feeds.begin(), step.feeds.end());
        std::set<std::string> named;
        for (const FedObservation &o : lines) {
            const bool declared = feeds.count(o.line) != 0;
            if (!named.insert(o.line + (o.treatment == Treatment::Adds ? "+" : "=")).second)
                continue;
            if (o.treatment == Treatment::Adds && !declared && !withEntries.count(o.line))
                faults += "  " + StepLabel(step, i) + " adds into " + o.line +
                          ", not among its feeds: " + o.where + "\n";
            else if (o.treatment == Treatment::Sets && declared)
                faults += "  " + StepLabel(step, i) + " feeds " + o.line + " but sets it: " + o.where + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

} // namespace
