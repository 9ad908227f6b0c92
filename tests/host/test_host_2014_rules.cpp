// Returns computed through the host against the 2014 federal rules where the order of the host's runs,
// the answers of a schedule or an amount only the host can derive decides the result.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

Json Example(const char *name) {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + name);
}

TaxReturn Computed(const Json &d) {
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    return r;
}

double Value(const TaxReturn &r, const char *form, const char *key) {
    const FormInstance *fi = r.Find(form);
    if (!fi)
        throw HostError(std::string("no form ") + form);
    const CField *f = fi->Field(key);
    if (!f || f->GetKind() != FIELDKIND_FLOAT)
        throw HostError(std::string("no amount ") + key);
    return static_cast<const CFloatField *>(f)->m_dValue;
}

std::vector<std::string> Messages(TaxReturn &r) {
    CStringList messages;
    Config().onValidate(r, messages);
    std::vector<std::string> out;
    for (const CString &m : messages)
        out.push_back(m.str());
    return out;
}

bool AnyContains(const std::vector<std::string> &texts, const std::string &part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string &t) { return t.find(part) != std::string::npos; });
}

// The single employee's Schedule 1 credits before tuition: basic amount, CPP, EI, employment amount.
constexpr double kCreditsBeforeTuition = 11138 + 2425.50 + 913.29 + 1127;

TEST(Rules2014, ATuitionAmountTransferredWithinItsLimitIsKept) {
    // Income below the credits: nothing is claimed, so up to 5,000 may go to a parent.
    Json d = Example("single_employee.json");
    d["forms"]["T1"]["fld_101"] = 12000;
    d["forms"]["SCH11"]["fld_2"] = 9000;
    d["forms"]["SCH11"]["fld_transferamt"] = 5000;
    TaxReturn r = Computed(d);
    EXPECT_DOUBLE_EQ(Value(r, "SCH11", "fld_educlaim_amt"), 0.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH11", "fld_19"), 5000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH11", "fld_transferamt"), 5000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH11", "fld_carryforward"), 4000.0);
    // Saved and loaded, the transfer stays.
    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(back, Config().calc);
    EXPECT_DOUBLE_EQ(Value(back, "SCH11", "fld_transferamt"), 5000.0);

    // Above the final limit the typed amount is cut to it, not to a limit of an earlier run.
    d["forms"]["T1"]["fld_101"] = 20000;
    TaxReturn capped = Computed(d);
    const double claimed = 20000 - kCreditsBeforeTuition;
    EXPECT_NEAR(Value(capped, "SCH11", "fld_educlaim_amt"), claimed, 1e-6);
    EXPECT_NEAR(Value(capped, "SCH11", "fld_transferamt"), 5000 - claimed, 1e-6);
}

TEST(Rules2014, StudentLoanInterestDoesNotLowerTheTuitionClaim) {
    Json d = Example("single_employee.json");
    d["forms"]["T1"]["fld_101"] = 20000;
    d["forms"]["SCH11"]["fld_2"] = 9000;
    d["forms"]["SCH1"]["fld_319"] = 500;
    TaxReturn r = Computed(d);
    EXPECT_NEAR(Value(r, "SCH11", "fld_8"), kCreditsBeforeTuition, 1e-6);
    EXPECT_NEAR(Value(r, "SCH1", "fld_323"), 20000 - kCreditsBeforeTuition, 1e-6);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_319"), 500.0);
}

Json FamilyTaxCut() {
    Json d = Example("single_employee.json");
    d["forms"]["T1"]["fld_101"] = 90000;
    d["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    d["forms"]["SCH1A"]["fld_TaxInc_spouse"] = 0;
    d["forms"]["SCH1A"]["fld_Tax46_spouse"] = 0;
    d["forms"]["SCH1A"]["fld_NonRefCredit_spouse"] = 1670.70;
    d["forms"]["SCH1A"]["fld_separate90"] = 1;
    d["forms"]["SCH1A"]["fld_prison90"] = 1;
    d["forms"]["SCH1A"]["fld_child18"] = 0;
    return d;
}

TEST(Rules2014, TheFamilyTaxCutReachesLine423OnlyWhenTheReturnQualifies) {
    TaxReturn qualifies = Computed(FamilyTaxCut());
    const double cut = Value(qualifies, "SCH1A", "fld_TaxCut");
    ASSERT_GT(cut, 0.0);
    EXPECT_DOUBLE_EQ(Value(qualifies, "SCH1", "fld_423"), cut);
    EXPECT_FALSE(AnyContains(Messages(qualifies), "family tax cut"));

    struct Case {
        const char *name;
        const char *form;
        const char *key;
        int value;
        const char *why;
    };
    const Case cases[] = {
        {"single", "T1", "fld_nMaritalStatus", 5, "no spouse"},
        {"separated", "T1", "fld_nMaritalStatus", 4, "no spouse"},
        {"apart 90 days", "SCH1A", "fld_separate90", 0, "lived apart"},
        {"in prison", "SCH1A", "fld_prison90", 0, "prison"},
        {"no child under 18", "SCH1A", "fld_child18", 1, "no child under 18"},
        {"child question unanswered", "SCH1A", "fld_child18", -1, "not answered"},
        {"separation question unanswered", "SCH1A", "fld_separate90", -1, "not answered"},
    };
    for (const Case &c : cases) {
        Json d = FamilyTaxCut();
        d["forms"][c.form][c.key] = c.value;
        TaxReturn r = Computed(d);
        // The schedule still shows the cut; the return does not claim it, and says why.
        EXPECT_GT(Value(r, "SCH1A", "fld_TaxCut"), 0.0) << c.name;
        EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_423"), 0.0) << c.name;
        EXPECT_NEAR(Value(r, "SCH1", "fld_429"), Value(r, "SCH1", "fld_404") - Value(r, "SCH1", "fld_350"),
                    1e-6)
            << c.name;
        EXPECT_TRUE(AnyContains(Messages(r), c.why)) << c.name;
    }
}

Json WorkingIncome(const char *birthDate) {
    Json d = Example("single_employee.json");
    d["forms"]["T1"]["fld_101"] = 9000;
    d["forms"]["T1"]["fld_DOB"] = birthDate;
    d["forms"]["SCH6"]["fld_381"] = 1;
    d["forms"]["SCH6"]["fld_382"] = 1;
    d["forms"]["SCH6"]["fld_391"] = 0;
    return d;
}

TEST(Rules2014, TheWorkingIncomeTaxBenefitNeedsAge19OrASpouseOrDependant) {
    // 18 at the end of 2014, alone: no benefit.
    TaxReturn young = Computed(WorkingIncome("1996-02-01"));
    EXPECT_DOUBLE_EQ(Value(young, "SCH6", "fld_WITB"), 0.0);
    EXPECT_DOUBLE_EQ(Value(young, "T1", "fld_453"), 0.0);
    // 19 at the end of 2014 (even with a birthday on 31 December).
    TaxReturn nineteen = Computed(WorkingIncome("1995-12-31"));
    EXPECT_GT(Value(nineteen, "SCH6", "fld_WITB"), 0.0);
    // 18 with an eligible dependant.
    Json d = WorkingIncome("1996-02-01");
    d["forms"]["SCH6"]["fld_381"] = 0;
    TaxReturn withDependant = Computed(d);
    EXPECT_GT(Value(withDependant, "SCH6", "fld_WITB"), 0.0);
    EXPECT_DOUBLE_EQ(Value(withDependant, "T1", "fld_453"), Value(withDependant, "SCH6", "fld_WITB"));
}

TEST(Rules2014, RolloverSaysWhatItCarriesForward) {
    // Unused RRSP contributions and unused tuition both go to next year.
    Json d = Example("donations_and_tuition.json");
    d["forms"]["T1"]["fld_101"] = 20000;
    d["forms"]["SCH7"]["fld_2"] = 8000;
    d["forms"]["SCH7"]["fld_10"] = 3000;
    d["forms"]["SCH11"]["fld_2"] = 12000;
    TaxReturn r = Computed(d);
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "/rollover_in.kvr", out = dir + "/rollover_out.kvr";
    SaveReturnFile(r, in);
    std::ostringstream o, e;
    ASSERT_EQ(RunCommand({"rollover", in, out}, o, e, Config()), EXIT_OK) << e.str();
    EXPECT_EQ(o.str().find("Carried forward: nothing"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("SCH7"), std::string::npos) << o.str();
    EXPECT_NE(o.str().find("SCH11"), std::string::npos) << o.str();

    // A return that carries nothing still says so.
    TaxReturn plain = Computed(Example("single_employee.json"));
    SaveReturnFile(plain, in);
    std::ostringstream o2, e2;
    ASSERT_EQ(RunCommand({"rollover", in, out}, o2, e2, Config()), EXIT_OK) << e2.str();
    EXPECT_NE(o2.str().find("Carried forward: nothing"), std::string::npos) << o2.str();
}

TEST(Rules2014, MedicalExpensesFromTheDescriptionReachLine330) {
    Json d = Example("single_employee.json");
    d["medical_expenses"]["taxpayer"]["other"] = 3000;
    d["medical_expenses"]["spouse"]["other"] = 500;
    TaxReturn r = Computed(d);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_330"), 3500.0);
    // The return file and the dump keep them.
    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(back, Config().calc);
    EXPECT_DOUBLE_EQ(Value(back, "SCH1", "fld_330"), 3500.0);
    Json dump = DumpReturn(back);
    EXPECT_DOUBLE_EQ(dump["medical_expenses"]["taxpayer"]["other"].get<double>(), 3000.0);
    TaxReturn again = Computed(dump);
    EXPECT_DOUBLE_EQ(Value(again, "SCH1", "fld_330"), 3500.0);
    // A return without medical expenses dumps no entry for them.
    EXPECT_FALSE(DumpReturn(Computed(Example("single_employee.json"))).contains("medical_expenses"));
}

TEST(Rules2014, BadMedicalExpensesAreRefusedByName) {
    const struct {
        Json entry;
        const char *says;
    } cases[] = {
        {Json::parse(R"({"taxpayer": {"other": -5}})"), "taxpayer other"},
        {Json::parse(R"({"taxpayer": {"dental": 5}})"), "unknown amount 'dental'"},
        {Json::parse(R"({"taxpayer": {"other": "5"}})"), "expected an amount"},
        {Json::parse(R"({"cousin": {}})"), "unknown entry 'cousin'"},
        {Json::parse(R"({"dependants": [{"other": 800}]})"), "no dependant 1"},
        {Json::parse(R"({"no_limit": 2})"), "no_limit"},
    };
    for (const auto &c : cases) {
        Json d = Example("single_employee.json");
        d["medical_expenses"] = c.entry;
        try {
            ReadDescription(d, Config().registry);
            ADD_FAILURE() << "accepted " << c.entry.dump();
        } catch (const HostError &e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Rules2014, SelfEmploymentComesFromTheT1Lines) {
    // Employment with CPP deducted and 20,000 of business income: Schedule 8 credits the employee
    // contributions (Part 5), so line 308 keeps them and line 421 is 9.9% of the self-employment earnings.
    Json d = Example("single_employee.json");
    d["forms"]["T1"]["fld_101"] = 30000;
    d["forms"]["T1"]["fld_135"] = 20000;
    d["forms"]["SCH1"]["fld_308"] = 1300;
    d["forms"]["SCH8_14"]["fld_5549"] = 30000;
    d["forms"]["SCH8_14"]["fld_CPPPaid"] = 1300;
    TaxReturn r = Computed(d);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_308"), 1300.0);
    EXPECT_NEAR(Value(r, "T1", "fld_421"), 0.099 * 20000, 1e-6);
    EXPECT_NEAR(Value(r, "T1", "fld_222"), 0.099 * 20000 / 2, 1e-6);

    // Schedule 13 takes the self-employment lines as its total.
    Json e = Example("single_employee.json");
    e["forms"]["T1"]["fld_135"] = 10000;
    e["forms"]["T1"]["fld_137"] = 5000;
    e["forms"]["SCH13"]["fld_5478"] = 40000;
    TaxReturn s = Computed(e);
    EXPECT_NEAR(Value(s, "SCH13", "fld_1"), 15000.0, 1e-6);
    EXPECT_NEAR(Value(s, "SCH13", "fld_10"), 8600 * 0.0188, 1e-6);
    EXPECT_NEAR(Value(s, "T1", "fld_430"), 8600 * 0.0188, 1e-6);
}

TEST(Rules2014, TheSpousesAgeAmountComesFromTheSpousesBirthDateAndNetIncome) {
    Json d = Example("single_employee.json");
    d["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    d["forms"]["T1"]["fld_DOBSpouse"] = "1944-05-01";
    d["forms"]["T1"]["fld_SpouseIncomeLine236"] = 10000;
    d["forms"]["SCH2"]["fld_tax_inc"] = 10000;
    d["forms"]["SCH2"]["fld_before_351"] = 11138;
    TaxReturn r = Computed(d);
    EXPECT_DOUBLE_EQ(Value(r, "SCH2", "fld_353"), 6916.0);
    EXPECT_GT(Value(r, "SCH1", "fld_326"), 0.0);

    // Above the threshold the amount falls by 15% of the excess; under 65 there is none.
    d["forms"]["T1"]["fld_SpouseIncomeLine236"] = 40000;
    EXPECT_NEAR(Value(Computed(d), "SCH2", "fld_353"), 6916 - 0.15 * (40000 - 34873), 1e-6);
    d["forms"]["T1"]["fld_DOBSpouse"] = "1950-05-01";
    EXPECT_DOUBLE_EQ(Value(Computed(d), "SCH2", "fld_353"), 0.0);
}

} // namespace
