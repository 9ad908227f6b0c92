// What a start leaves for later: a configuration learns a form's class (an object of it, its field
// index, its members' places) and compiles a copy row only when a return first uses them. A return
// learns the forms it holds and compiles the rows between them, nothing else, whichever thread asks
// first; the whole plan compiled at once gives the same rows.
#include "at_once.h"
#include "calculation_internal.h"
#include "checks.h"
#include "description.h"
#include "fake_forms.h"
#include "filing.h"
#include "host_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <vector>

using namespace kvtax;

namespace {

// A return of the configuration as `kvtax compute` makes it: read, recalculated, checked and filed.
TaxReturn Computed(const HostConfig &config, const Json &description) {
    TaxReturn ret = ReadDescription(description, config);
    Recalculate(ret, config.calc);
    RunChecks(ret, config, true);
    WriteFiling(ret, config);
    return ret;
}

Json Example(const char *name) {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + name);
}

std::set<const FormDef *> HeldDefs(const TaxReturn &ret) {
    std::set<const FormDef *> held;
    for (const auto &fi : ret.Forms())
        held.insert(fi->def);
    return held;
}

// Whether some return held both forms of the row.
bool RowBetween(const std::vector<std::set<const FormDef *>> &returns, const FormRegistry &registry,
                const CopyRow &row) {
    const FormDef *from = calc_internal::ResolveDef(registry, row.fromForm);
    const FormDef *to = calc_internal::ResolveDef(registry, row.toForm);
    for (const auto &held : returns)
        if (held.count(from) && held.count(to))
            return true;
    return false;
}

// After each return, the definitions learned are those of the forms some return held, and the rows
// compiled those between two forms one return held.
TEST(FirstUse, AConfigurationLearnsAndCompilesOnlyWhatItsReturnsHold) {
    std::unique_ptr<HostConfig> config = MakeBuiltInConfig();
    const FormRegistry &registry = config->registry;
    const Calculation &calc = config->calc;
    for (const auto &def : registry.Defs())
        EXPECT_FALSE(def->Learned()) << def->name;
    for (size_t i = 0; i < calc.copies.size(); ++i)
        EXPECT_EQ(CompiledRowIfMade(calc, i), nullptr) << i;
    for (size_t i = 0; i < calc.summaryCopies.size(); ++i)
        EXPECT_EQ(CompiledRowIfMade(calc, i, true), nullptr) << i;

    std::vector<std::set<const FormDef *>> returns;
    std::set<const FormDef *> learned;
    for (const char *example : {"single_employee.json", "two_employers.json", "efile_forms.json"}) {
        TaxReturn ret = Computed(*config, Example(example));
        returns.push_back(HeldDefs(ret));
        learned.insert(returns.back().begin(), returns.back().end());
        for (const auto &def : registry.Defs())
            EXPECT_EQ(def->Learned(), learned.count(def.get()) != 0) << example << ": " << def->name;
        size_t compiled = 0;
        for (size_t i = 0; i < calc.copies.size(); ++i) {
            const bool made = CompiledRowIfMade(calc, i) != nullptr;
            compiled += made;
            EXPECT_EQ(made, RowBetween(returns, registry, calc.copies[i]))
                << example << ": " << calc.copies[i].fromForm << " " << calc.copies[i].from << " -> "
                << calc.copies[i].toForm << " " << calc.copies[i].to;
        }
        for (size_t i = 0; i < calc.summaryCopies.size(); ++i)
            EXPECT_EQ(CompiledRowIfMade(calc, i, true) != nullptr,
                      RowBetween(returns, registry, calc.summaryCopies[i]))
                << example << ": summary " << calc.summaryCopies[i].fromForm << " "
                << calc.summaryCopies[i].from;
        // Each return needs some rows, none needs them all.
        EXPECT_GT(compiled, 0u) << example;
        EXPECT_LT(compiled, calc.copies.size()) << example;
    }
    EXPECT_LT(learned.size(), registry.Defs().size());
}

void ExpectSameRow(const CompiledRow &a, const CompiledRow &b, const std::string &what) {
    EXPECT_EQ(a.from, b.from) << what;
    EXPECT_EQ(a.to, b.to) << what;
    EXPECT_EQ(a.fromIndex, b.fromIndex) << what;
    EXPECT_EQ(a.toIndex, b.toIndex) << what;
    EXPECT_EQ(a.pattern, b.pattern) << what;
    EXPECT_EQ(a.fromField, b.fromField) << what;
    EXPECT_EQ(a.toField, b.toField) << what;
    EXPECT_EQ(a.fromKind, b.fromKind) << what;
    EXPECT_EQ(a.toKind, b.toKind) << what;
    EXPECT_EQ(a.fromMember, b.fromMember) << what;
    EXPECT_EQ(a.toMember, b.toMember) << what;
    ASSERT_EQ(a.pairs.size(), b.pairs.size()) << what;
    for (size_t k = 0; k < a.pairs.size(); ++k) {
        EXPECT_EQ(a.pairs[k].from, b.pairs[k].from) << what << " pair " << k;
        EXPECT_EQ(a.pairs[k].to, b.pairs[k].to) << what << " pair " << k;
    }
    EXPECT_EQ(a.amountPairs.size(), b.amountPairs.size()) << what;
    EXPECT_EQ(a.otherPairs.size(), b.otherPairs.size()) << what;
}

// The rows a return compiles are the rows the whole plan compiled at once gives, copy rows and
// summary rows alike (each compiled from its own row of the table).
TEST(FirstUse, RowsCompiledForAReturnAreThoseTheWholePlanGives) {
    std::unique_ptr<HostConfig> config = MakeBuiltInConfig();
    Computed(*config, Example("rc_forms.json"));
    Computed(*config, Example("capital_gains.json"));
    Calculation whole = config->calc;
    ASSERT_NO_THROW(CompileCopyRows(config->registry, whole));
    size_t compared = 0;
    for (bool summary : {false, true}) {
        const auto &rows = summary ? config->calc.summaryCopies : config->calc.copies;
        for (size_t i = 0; i < rows.size(); ++i) {
            const CompiledRow *all = CompiledRowIfMade(whole, i, summary);
            ASSERT_NE(all, nullptr) << i;
            if (const CompiledRow *made = CompiledRowIfMade(config->calc, i, summary)) {
                ExpectSameRow(*made, *all,
                              std::string(summary ? "summary " : "") + rows[i].fromForm + " " + rows[i].from);
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0u);
}

// A row naming a field its form lacks fails the returns that hold both its forms, each time (it is
// never left half made), and the whole plan compiled at once; the other returns compute.
TEST(FirstUse, ARowThatNamesWhatItsFormLacksFailsTheReturnsThatHoldItsForms) {
    HostConfig config = MakeFakeConfig();
    config.calc.copies.push_back({"after", "COPY", "fld_typo", "MAIN", "fld_amount"});
    CompileCopyRowsOnUse(config.registry, config.calc);
    TaxReturn alone =
        ReadDescription(Json::parse(R"({"forms": {"MAIN": {"fld_amount": 100}}})"), config.registry);
    EXPECT_NO_THROW(Recalculate(alone, config.calc));
    EXPECT_DOUBLE_EQ(dynamic_cast<FakeMainForm &>(*alone.Find("MAIN")->form).fld_total.m_dValue, 100.0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        TaxReturn withCopy = ReadDescription(
            Json::parse(R"({"forms": {"MAIN": {"fld_amount": 100}, "COPY": [{}]}})"), config.registry);
        try {
            Recalculate(withCopy, config.calc);
            ADD_FAILURE() << "no error at attempt " << attempt;
        } catch (const HostError &e) {
            EXPECT_NE(std::string(e.what()).find("COPY has no field 'fld_typo'"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(CompiledRowIfMade(config.calc, config.calc.copies.size() - 1), nullptr);
    }
    Calculation whole = config.calc;
    EXPECT_THROW(CompileCopyRows(config.registry, whole), HostError);
    EXPECT_THROW(CheckCopyTable(config.registry, config.calc), HostError);
}

// A definition whose factory counts the objects it makes.
FormDef CountedMainDef(std::atomic<int> &made) {
    FormDef def = MakeFormDef<FakeMainForm>("MAIN", FormFamily::Form, FORMTYPE_T1, true);
    def.create = [&made]() -> std::unique_ptr<CTaxData_Form> {
        ++made;
        return std::make_unique<FakeMainForm>();
    };
    def.members = {Member("m_dRate", &FakeMainForm::m_dRate)};
    return def;
}

// Threads asking a fresh definition at once learn its class from one object, and all see the same
// facts; a copy learns for itself unless what it copies was learned.
TEST(FirstUse, ADefinitionLearnsItsClassOnceWhicheverThreadAsksFirst) {
    std::atomic<int> made{0};
    FormRegistry registry;
    const FormDef &def = registry.Add(CountedMainDef(made));
    EXPECT_EQ(made.load(), 0);
    const FormDef copyBefore = def;

    constexpr int kThreads = 8;
    std::vector<int> positions(kThreads, -2);
    std::vector<const MemberDef *> members(kThreads, nullptr);
    std::vector<const CTaxData_Form *> probes(kThreads, nullptr);
    RunAtOnce(kThreads, [&](int t) {
        // Each asks through another accessor first.
        switch (t % 3) {
        case 0:
            positions[t] = def.FieldIndex("fld_total");
            break;
        case 1:
            members[t] = def.FindMember("m_dRate");
            break;
        default:
            probes[t] = def.Probe();
            break;
        }
        positions[t] = def.FieldIndex("fld_total");
        members[t] = def.FindMember("m_dRate");
        probes[t] = def.Probe();
    });
    EXPECT_EQ(made.load(), 1);
    ASSERT_TRUE(def.Learned());
    const int expected =
        static_cast<int>(std::find(def.Probe()->GetFields().begin(), def.Probe()->GetFields().end(),
                                   &static_cast<const FakeMainForm *>(def.Probe())->fld_total) -
                         def.Probe()->GetFields().begin());
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(positions[t], expected) << t;
        EXPECT_EQ(members[t], def.FindMember("m_dRate")) << t;
        EXPECT_EQ(probes[t], def.Probe()) << t;
    }
    EXPECT_TRUE(def.FindMember("m_dRate")->hasOffset);
    EXPECT_EQ(*def.MemberClass(), typeid(FakeMainForm));
    EXPECT_EQ(def.CreatedClass(), &typeid(FakeMainForm));

    // The copy made before learning learns from an object of its own.
    EXPECT_FALSE(copyBefore.Learned());
    EXPECT_EQ(copyBefore.FieldIndex("fld_total"), expected);
    EXPECT_EQ(made.load(), 2);
    EXPECT_NE(copyBefore.Probe(), def.Probe());
    // A copy of the learned definition makes none, and its members reach the form's own.
    const FormDef copyAfter = def;
    EXPECT_TRUE(copyAfter.Learned());
    EXPECT_EQ(copyAfter.FieldIndex("fld_total"), expected);
    EXPECT_EQ(copyAfter.FieldIndex("fld_missing"), -1);
    FakeMainForm form;
    copyAfter.FindMember("m_dRate")->set(form, 0, 7.5);
    EXPECT_DOUBLE_EQ(form.m_dRate, 7.5);
    EXPECT_EQ(made.load(), 2);
}

} // namespace
