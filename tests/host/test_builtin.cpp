// The host's wiring of the library's forms: registry, members, copy table, file version, and a whole return
// calculated in the host's order.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1ks/taxdata_t1ks.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

TaxReturn Example(const char *name) {
    TaxReturn r =
        ReadDescription(ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + name), Config().registry);
    Recalculate(r, Config().calc);
    return r;
}

double Value(const TaxReturn &r, const char *form, const char *key) {
    const FormInstance *fi = r.Find(form);
    if (!fi)
        throw HostError(std::string("no form ") + form);
    const CField *f = fi->form->FindField(key);
    if (!f || f->GetKind() != FIELDKIND_FLOAT)
        throw HostError(std::string("no amount ") + key);
    return static_cast<const CFloatField *>(f)->m_dValue;
}

TEST(BuiltIn, CopyTableNamesRealFieldsAndMembersOfMatchingKinds) {
    EXPECT_NO_THROW(CheckCopyTable(Config().registry, Config().calc));
}

// The file's version is the newest of any field's and of the file's own records (the typed parts of
// the fed lines, from kTypedLinesFileVersion).
TEST(BuiltIn, FileVersionIsTheNewestVersionOfAnyFieldOrRecord) {
    unsigned newest = 0;
    for (const auto &def : Config().registry.Defs()) {
        auto form = def->create();
        EXPECT_EQ(form->m_wFormType, def->type) << def->name;
        for (const CField *f : form->GetFields()) {
            EXPECT_LE(f->m_nVersion, kReturnFileVersion) << def->name << " " << f->m_strName.str();
            newest = std::max(newest, unsigned{f->m_nVersion});
        }
    }
    EXPECT_EQ(std::max(newest, kTypedLinesFileVersion), kReturnFileVersion);
}

// What a start no longer checks, checked for every definition: each learns its class from an object
// of it, the class its factory was made for, with each field key at its place and each member placed
// where the member's own address lies.
TEST(BuiltIn, EveryDefinitionLearnsItsClass) {
    for (const auto &def : Config().registry.Defs()) {
        const CTaxData_Form *probe = def->Probe();
        ASSERT_NE(probe, nullptr) << def->name;
        EXPECT_EQ(def->MemberClass(), &typeid(*probe)) << def->name;
        EXPECT_NE(def->CreatedClass(), nullptr) << def->name << ": its factory makes another class";
        EXPECT_EQ(probe->m_wFormType, def->type) << def->name;
        const auto &fields = probe->GetFields();
        ASSERT_TRUE(def->IndexesFields() || fields.empty()) << def->name;
        std::set<std::string> keys;
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string &key = fields[i]->m_strName.str();
            EXPECT_TRUE(keys.insert(key).second) << def->name << ": field " << key << " registered twice";
            EXPECT_EQ(def->FieldIndex(key), static_cast<int>(i)) << def->name << " " << key;
        }
        EXPECT_EQ(def->FieldIndex("fld_no_such_key"), -1) << def->name;
        std::set<std::string> names;
        auto &object = const_cast<CTaxData_Form &>(*probe);
        for (const MemberDef &m : def->Members()) {
            EXPECT_TRUE(names.insert(m.name).second) << def->name << ": member " << m.name << " twice";
            EXPECT_EQ(def->FindMember(m.name), &m) << def->name << " " << m.name;
            if (!m.address || !m.write)
                continue;
            EXPECT_TRUE(m.hasOffset) << def->name << " " << m.name;
            EXPECT_EQ(static_cast<char *>(m.address(object)), reinterpret_cast<char *>(&object) + m.offset)
                << def->name << " " << m.name;
        }
    }
}

TEST(BuiltIn, EveryMemberSetsAndReadsBack) {
    for (const auto &def : Config().registry.Defs()) {
        auto form = def->create();
        for (const MemberDef &m : def->Members()) {
            double v = m.kind == MemberKind::Bool ? 1.0 : std::min(std::max(3.0, m.minValue), m.maxValue);
            for (int i = 0; i < m.count; ++i) {
                m.set(*form, i, v);
                EXPECT_DOUBLE_EQ(m.get(*form, i), v) << def->name << " " << m.name << "[" << i << "]";
            }
        }
    }
}

TEST(BuiltIn, SingleEmployeeThroughTheHostsOrder) {
    TaxReturn r = Example("single_employee.json");
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_150"), 50000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_236"), 50000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_260"), 50000.0);
    // Taxable income reached Schedule 1; the basic amount, CPP, EI and the employment amount.
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_T1F260"), 50000.0);
    EXPECT_NEAR(Value(r, "SCH1", "fld_335"), 11138 + 2425.50 + 913.29 + 1127, 1e-6);
    // 6593 + 22% of (50000 - 43953), less 15% of the credits.
    const double fedTax = 6593 + 0.22 * (50000 - 43953) - 0.15 * 15603.79;
    EXPECT_NEAR(Value(r, "SCH1", "fld_429"), fedTax, 1e-6);
    // Schedule 1's net federal tax came back to line 420; the refund takes the provincial tax too.
    EXPECT_NEAR(Value(r, "T1", "fld_420"), fedTax, 1e-6);
    EXPECT_NEAR(Value(r, "T1", "fld_484"), 9000 - 2400 - fedTax, 1e-6);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_485"), 0.0);
    auto *t1 = r.Get<CTaxData_T1>("T1");
    EXPECT_EQ(t1->m_eProvince, PROV_ON);
    EXPECT_NEAR(t1->m_dBasicFederalTax, fedTax, 1e-6);
    auto *s1 = r.Get<TaxData_Sch1>("SCH1");
    EXPECT_EQ(s1->m_nProvince, PROV_ON);
    EXPECT_FALSE(s1->m_bAgeAmountEligible);
    // The summary record holds the figures under its own keys.
    EXPECT_DOUBLE_EQ(Value(r, "T1KS", "field_150"), 50000.0);
    EXPECT_NEAR(Value(r, "T1KS", "TaxRefund"), 9000 - 2400 - fedTax, 1e-6);
    const auto *ks = r.Get<CTaxData_T1KS>("T1KS");
    EXPECT_EQ(ks->FindField("FirstName")->ToText(), "Ann");
}

TEST(BuiltIn, PensionerGetsTheAgeAndPensionAmounts) {
    TaxReturn r = Example("pensioner.json");
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_150"), 38765.0);
    EXPECT_TRUE(r.Get<TaxData_Sch1>("SCH1")->m_bAgeAmountEligible);
    // 6916 less 15% of the net income above 34873.
    EXPECT_NEAR(Value(r, "SCH1", "fld_301"), 6916 - 0.15 * (38765 - 34873), 1e-6);
    EXPECT_NEAR(Value(r, "SCH1", "fld_314"), 2000.0, 1e-9);
    const double fedTax = 0.15 * 38765 - 0.15 * (11138 + 6332.2 + 2000);
    EXPECT_NEAR(Value(r, "T1", "fld_420"), fedTax, 1e-6);
    EXPECT_NEAR(Value(r, "T1", "fld_484"), 5000 - 1500 - fedTax, 1e-6);
}

TEST(BuiltIn, SeveralScheduleOneCredits) {
    TaxReturn r = Example("several_credits.json");
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_362"), 3000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_313"),
                     15000.0); // adoption capped per child
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_transit_amt"), 1200.0);
    const double credits = 11138 + 2425.50 + 913.29 + 3000 + 1127 + 1200 + 15000 + 600 + 5000;
    EXPECT_NEAR(Value(r, "SCH1", "fld_335"), credits, 1e-6);
    EXPECT_NEAR(Value(r, "SCH1", "fld_350"), 0.15 * credits + 350, 1e-6);
    const double fedTax = 6593 + 0.22 * (72000 - 43953) - (0.15 * credits + 350);
    EXPECT_NEAR(Value(r, "T1", "fld_420"), fedTax, 1e-6);
}

TEST(BuiltIn, QuebecAbatementIsSixteenAndAHalfPercentOfBasicFederalTax) {
    Json d = ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/single_employee.json");
    d["province"] = "QC";
    d["forms"]["T1"]["fld_440_qc_nobusioutsideqc"] = 1;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    const double basic = Value(r, "SCH1", "fld_429");
    EXPECT_GT(basic, 1000.0);
    EXPECT_NEAR(Value(r, "T1", "fld_440"), basic * 0.165, 1e-6);
    // Outside Quebec a typed line 440 is capped at basic federal tax.
    d["province"] = "ON";
    d["forms"]["T1"]["fld_440"] = 999999;
    TaxReturn on = ReadDescription(d, Config().registry);
    Recalculate(on, Config().calc);
    EXPECT_NEAR(Value(on, "T1", "fld_440"), Value(on, "SCH1", "fld_429"), 1e-6);
}

TEST(BuiltIn, CarriedForwardLossesReachTaxableIncomeAndScheduleOneInOneCompute) {
    // The loss claim raised by one run shows in taxable income only at the next: the host runs until nothing
    // changes.
    Json d = ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/single_employee.json");
    d["forms"]["T1"]["fld_127"] = 4000;
    d["forms"]["T1"]["fld_NetCapitalLoss_LYA"] = 3000;
    TaxReturn r = ReadDescription(d, Config().registry);
    EXPECT_GE(Recalculate(r, Config().calc), 2);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_253"), 3000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_260"), 51000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_T1F260"), 51000.0);
}

TEST(BuiltIn, AMemberTheUserSetsHoldsOverTheHostsCopy) {
    Json d = ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/single_employee.json");
    d["members"]["T1"]["m_dBasicFederalTax"] = 100.0;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(r.Get<CTaxData_T1>("T1")->m_dBasicFederalTax, 100.0);
}

TEST(BuiltIn, ATypedLineIsNotWipedByAnEmptyWorksheet) {
    TaxReturn r = Example("single_employee.json");
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_101"), 50000.0);
    // The typed line became the worksheet's entry, so the next run keeps it.
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_ws_101"), 50000.0);
    // With the worksheet filled, the worksheet's total is the line.
    Json d = ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/single_employee.json");
    d["forms"]["T1"]["fld_ws_101"] = 41000;
    TaxReturn w = ReadDescription(d, Config().registry);
    Recalculate(w, Config().calc);
    EXPECT_DOUBLE_EQ(Value(w, "T1", "fld_101"), 41000.0);
}

TEST(BuiltIn, RecalculationSettles) {
    TaxReturn r = Example("several_credits.json");
    EXPECT_EQ(Recalculate(r, Config().calc),
              1); // already settled: one more run changes nothing
}

TEST(BuiltIn, SaveLoadKeepsEveryFieldAndRollOverStartsNextYear) {
    TaxReturn r = Example("single_employee.json");
    std::vector<BYTE> bytes = StoreReturn(r);
    TaxReturn back = LoadReturn(bytes, Config().registry);
    Recalculate(back, Config().calc);
    EXPECT_EQ(DumpReturn(back), DumpReturn(r));

    std::vector<std::string> carried = RollOver(back);
    (void)carried;
    EXPECT_DOUBLE_EQ(Value(back, "T1", "fld_101"), 0.0);
    EXPECT_EQ(back.Find("T1")->form->FindField("fld_iLastnameChanged")->ToText(), "-1");
    TaxReturn next = LoadReturn(StoreReturn(back), Config().registry);
    EXPECT_EQ(DumpReturn(next), DumpReturn(back));
}

Json DonationsAndTuition() {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/donations_and_tuition.json");
}

TEST(BuiltIn, SchedulesFeedTheirLinesIntoTheT1AndScheduleOne) {
    TaxReturn r = Example("donations_and_tuition.json");
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_208"), 5000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH9", "fld_236fromT1"), 55000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_349"), 320.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_323"), 4860.0);
    // Above the first bracket the tuition limit is the tax on taxable income over 15%.
    EXPECT_NEAR(Value(r, "SCH11", "fld_7"), Value(r, "SCH1", "fld_after_basetax") / 0.15, 1e-6);
    EXPECT_NEAR(Value(r, "SCH11", "fld_8"), 15603.79, 1e-6);
    EXPECT_EQ(Recalculate(r, Config().calc), 1);
}

TEST(BuiltIn, LimitsOfTheSchedulesReachTheLinesTheyFeed) {
    // RRSP contributions above the deduction limit: the limit is deducted. A low income limits the tuition
    // claim to taxable income less the other credits, and the rest is carried forward.
    Json d = DonationsAndTuition();
    d["forms"]["T1"]["fld_101"] = 20000;
    d["forms"]["SCH7"]["fld_2"] = 8000;
    d["forms"]["SCH7"]["fld_10"] = 3000;
    d["forms"]["SCH11"]["fld_2"] = 12000;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_208"), 3000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_260"), 17000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH11", "fld_7"), 17000.0);
    const double claim = 17000.0 - 15603.79;
    EXPECT_NEAR(Value(r, "SCH1", "fld_323"), claim, 1e-6);
    EXPECT_NEAR(Value(r, "SCH11", "fld_total_unused"), 12000.0 + 1860.0 - claim, 1e-6);

    // Next year's return opens with the unused tuition and RRSP amounts.
    std::vector<std::string> carried = RollOver(r);
    (void)carried;
    EXPECT_NEAR(Value(r, "SCH11", "fld_1"), 12000.0 + 1860.0 - claim, 1e-6);
    EXPECT_DOUBLE_EQ(Value(r, "SCH7", "fld_1"), 5000.0);
}

TEST(BuiltIn, DonationsAreLimitedByNetIncome) {
    Json d = DonationsAndTuition();
    d["forms"]["T1"]["fld_101"] = 4000;
    d["forms"]["SCH7"]["fld_2"] = 0;
    d["forms"]["SCH9"]["fld_1_fromother"] = 5000;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    // 75% of net income 4,000: 200 at 15% and 2,800 at 29%.
    EXPECT_DOUBLE_EQ(Value(r, "SCH9", "fld_340"), 3000.0);
    EXPECT_NEAR(Value(r, "SCH1", "fld_349"), 30.0 + 812.0, 1e-6);
}

TEST(BuiltIn, SaveLoadKeepsTheSchedules) {
    TaxReturn r = Example("donations_and_tuition.json");
    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    ASSERT_NE(back.Find("SCH9"), nullptr);
    ASSERT_NE(back.Find("SCH11"), nullptr);
    ASSERT_NE(back.Find("SCH7"), nullptr);
    Recalculate(back, Config().calc);
    EXPECT_EQ(DumpReturn(back), DumpReturn(r));
}

Json SingleEmployee() {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/single_employee.json");
}

TEST(BuiltIn, InvestmentIncomeAndCarryingChargesReachTheT1) {
    Json d = SingleEmployee();
    d["forms"]["SCH4"]["fld_interest_1"] = 1000;
    d["forms"]["SCH4"]["fld_dividend_1"] = 500;
    d["forms"]["SCH4"]["fld_charge_2"] = 400;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_121"), 1000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_120"), 500.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_221"), 400.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_150"), 51500.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_236"), 51100.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_Line120T1"), 500.0);
}

TEST(BuiltIn, AmountsTransferredFromTheSpouseOnlyWithASpouse) {
    Json d = SingleEmployee();
    d["forms"]["SCH2"]["fld_355"] = 2000;
    d["forms"]["SCH2"]["fld_360"] = 1000;
    d["forms"]["SCH2"]["fld_tax_inc"] = 12000;
    d["forms"]["SCH2"]["fld_before_351"] = 11500;
    TaxReturn single = ReadDescription(d, Config().registry);
    Recalculate(single, Config().calc);
    EXPECT_DOUBLE_EQ(Value(single, "SCH1", "fld_326"), 0.0);

    d["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    TaxReturn married = ReadDescription(d, Config().registry);
    Recalculate(married, Config().calc);
    // 2,000 + 1,000 less the 500 of line 351 the spouse keeps.
    EXPECT_DOUBLE_EQ(Value(married, "SCH2", "fld_after_351"), 2500.0);
    EXPECT_DOUBLE_EQ(Value(married, "SCH1", "fld_326"), 2500.0);
    EXPECT_NEAR(Value(married, "SCH1", "fld_338"), Value(single, "SCH1", "fld_338") + 0.15 * 2500.0, 1e-6);
}

TEST(BuiltIn, WorkingIncomeTaxBenefitReachesLine453) {
    Json d = SingleEmployee();
    d["forms"]["T1"]["fld_101"] = 9000;
    d["forms"]["T1"]["fld_104"] = 500;
    d["forms"]["SCH6"]["fld_381"] = 1;
    d["forms"]["SCH6"]["fld_382"] = 1;
    d["forms"]["SCH6"]["fld_391"] = 0;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "SCH6", "fld_101and104"), 9500.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH6", "fld_236"), 9500.0);
    EXPECT_GT(Value(r, "SCH6", "fld_WITB"), 0.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_453"), Value(r, "SCH6", "fld_WITB"));
    EXPECT_EQ(r.Find("SCH6")->form->FindField("fld_381")->ToText(), "1");
}

TEST(BuiltIn, CppContributionsReachScheduleOneAndTheT1) {
    // Employment only: the contributions deducted, within those payable, are claimed on line 308.
    Json d = SingleEmployee();
    d["forms"]["T1"]["fld_101"] = 30000;
    d["forms"]["SCH8_14"]["fld_5549"] = 30000;
    d["forms"]["SCH8_14"]["fld_CPPPaid"] = 1300;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_308"), 1300.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_448"), 0.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_222"), 0.0);

    // Self-employment only: 9.9% of 20,000 less the 3,500 exemption is payable (line 421), half of it is
    // deducted (line 222) and half is a credit (line 310).
    Json e = SingleEmployee();
    e["forms"]["T1"]["fld_101"] = 0;
    e["forms"]["SCH1"]["fld_308"] = 0;
    e["forms"]["SCH8_14"]["fld_5549"] = 0;
    e["members"]["SCH8_14"]["m_dSelfEmpIncome"] = 20000;
    TaxReturn s = ReadDescription(e, Config().registry);
    Recalculate(s, Config().calc);
    EXPECT_NEAR(Value(s, "T1", "fld_421"), 1633.5, 1e-6);
    EXPECT_NEAR(Value(s, "T1", "fld_222"), 816.75, 1e-6);
    EXPECT_NEAR(Value(s, "SCH1", "fld_310"), 816.75, 1e-6);
}

TEST(BuiltIn, EmploymentInsuranceOnSelfEmploymentIsACreditAndATax) {
    // 1.88% of what remains of the 48,600 maximum after 40,000 of insured employment earnings.
    Json d = SingleEmployee();
    d["forms"]["SCH13"]["fld_5478"] = 40000;
    d["members"]["SCH13"]["m_dTotalSelfEmploymentIncome"] = 15000;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_NEAR(Value(r, "SCH13", "fld_10"), 8600 * 0.0188, 1e-6);
    EXPECT_NEAR(Value(r, "SCH1", "fld_317"), 8600 * 0.0188, 1e-6);
    EXPECT_NEAR(Value(r, "T1", "fld_430"), 8600 * 0.0188, 1e-6);
}

TEST(BuiltIn, FamilyTaxCutReachesLine423) {
    Json d = SingleEmployee();
    d["forms"]["T1"]["fld_101"] = 90000;
    d["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    d["forms"]["SCH1A"]["fld_TaxInc_spouse"] = 0;
    d["forms"]["SCH1A"]["fld_Tax46_spouse"] = 0;
    d["forms"]["SCH1A"]["fld_NonRefCredit_spouse"] = 1670.70;
    // The return qualifies: living together, not in prison, a child under 18.
    d["forms"]["SCH1A"]["fld_separate90"] = 1;
    d["forms"]["SCH1A"]["fld_prison90"] = 1;
    d["forms"]["SCH1A"]["fld_child18"] = 0;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1A", "fld_TaxInc"), 90000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1A", "fld_Tax46"), Value(r, "SCH1", "fld_after_basetax"));
    EXPECT_DOUBLE_EQ(Value(r, "SCH1A", "fld_NonRefCredit"), Value(r, "SCH1", "fld_350"));
    const double cut = Value(r, "SCH1A", "fld_TaxCut");
    EXPECT_GT(cut, 0.0);
    EXPECT_LE(cut, 2000.0);
    EXPECT_DOUBLE_EQ(Value(r, "SCH1", "fld_423"), cut);
    EXPECT_NEAR(Value(r, "SCH1", "fld_429"), Value(r, "SCH1", "fld_404") - Value(r, "SCH1", "fld_350") - cut,
                1e-6);
}

TEST(BuiltIn, SchedulesThatFeedNoLineAreCalculatedAndSaved) {
    Json d = SingleEmployee();
    d["forms"]["SCH12"]["fld_Amount_1"] = 6000;
    d["forms"]["SCH10"]["fld_6"] = 1000;
    d["members"]["SCH10"]["m_fldLine1Base"] = 4000;
    d["members"]["SCH10"]["m_fldLine3"] = 2000;
    d["members"]["SCH10"]["m_fldLine4"] = 1000;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "SCH12", "fld_credit"), 5000.0);
    // 25% of 4,000 capped at 507, less 5% of the 2,000 by which 3,000 exceeds 1,000.
    EXPECT_NEAR(Value(r, "SCH10", "fld_8"), 507.0 - 100.0, 1e-6);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_420"), Value(Example("single_employee.json"), "T1", "fld_420"));
    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    EXPECT_DOUBLE_EQ(Value(back, "SCH12", "fld_credit"), 5000.0);
}

TEST(BuiltIn, SpouseAmountReachesLine303) {
    // 11,138 less the spouse's net income of 4,000.
    Json d = SingleEmployee();
    d["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    d["forms"]["T1"]["fld_SpouseIncomeLine236"] = 4000;
    d["forms"]["SCH5"]["fld_303_apply"] = 1;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Value(r, "SCH5", "fld_SpouseIncomeLine236"), 4000.0);
    EXPECT_NEAR(Value(r, "SCH1", "fld_303"), 11138.0 - 4000.0, 1e-6);

    d["forms"]["T1"]["fld_nMaritalStatus"] = 5;
    TaxReturn single = ReadDescription(d, Config().registry);
    Recalculate(single, Config().calc);
    EXPECT_DOUBLE_EQ(Value(single, "SCH1", "fld_303"), 0.0);
}

} // namespace

// Two employers each deducted CPP and EI on their share of 70000 of earnings: 3118.50 of CPP and
// 1316.00 of EI against the year's 2425.50 and 913.68. The excess comes back on lines 448 and 450.
TEST(BuiltIn, TwoEmployersGetTheirCPPAndEIOverpaymentBack) {
    TaxReturn r = Example("two_employers.json");
    EXPECT_NEAR(Value(r, "T2204", "fld_part1_5"), 2425.50, 1e-9);
    EXPECT_NEAR(Value(r, "T1", "fld_448"), 693.00, 1e-9);
    EXPECT_NEAR(Value(r, "T1", "fld_450"), 402.32, 1e-9);
    EXPECT_NEAR(Value(r, "T2204", "fld_part2_RequiredPremium"), 913.68, 1e-9);
    // The refund holds both overpayments.
    const double fedTax = 6593 + 0.22 * (70000 - 43953) - 0.15 * (11138 + 2425.50 + 913.68 + 1127);
    EXPECT_NEAR(Value(r, "T1", "fld_420"), fedTax, 1e-6);
    EXPECT_NEAR(Value(r, "T1", "fld_484"), 14000 + 693.00 + 402.32 - 3500 - fedTax, 1e-6);
}

// The pensioner elects half of 24000 of eligible pension income: line 210 takes 12000 and line 437
// gives up the share of the 3000 deducted that follows it (12000 / 24000 of 3000).
TEST(BuiltIn, PensionSplitMovesThePensionersLines) {
    TaxReturn r = Example("pension_split.json");
    EXPECT_DOUBLE_EQ(Value(r, "T1032", "fld_ElectedSplitAmt"), 12000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_PensionSplitDeduction"), 12000.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_PensionSplitInc"), 0.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_150"), 38765.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_236"), 26765.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1032", "fld_6805"), 1500.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_ws437_T1032"), -1500.0);
    EXPECT_DOUBLE_EQ(Value(r, "T1", "fld_437"), 3500.0);
}
