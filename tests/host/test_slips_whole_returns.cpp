// Whole returns entered as a filer enters them (slips, forms and the interview, no member set by
// hand): each slip box reaches the line the 2014 return puts it on, spousal plans count once, the
// interview's amounts reach their lines, the host adds the forms the amounts need, and a typed slip
// total the slip replaces is named. The expected lines are worked out by hand from the 2014 rules.
#include "host_return_util.h"

#include "checks.h"
#include "host_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

TEST(SlipsWholeReturns, SlipBoxesReachTheirLines) {
    CheckWholeReturns({
        // A trust's capital gain is Schedule 3 line 176, not line 174; the host adds Schedule 3.
        // Taxable capital gains (line 127) are half of it.
        {"T3 box 21",
         R"({"province": "ON", "slips": {"T3": [{"box_21": 1000}]}})",
         {{"SCH3", "fld_176", 1000.0}, {"SCH3", "fld_174", 0.0}, {"T1", "fld_127", 500.0}}},
        // Profit sharing and T5 capital gains are line 174: 800 + 200 = 1,000, half taxable.
        {"T4PS box 34 and T5 box 18",
         R"({"province": "ON", "slips": {"T4PS": [{"box_34": 800}], "T5": [{"box_18": 200}]}})",
         {{"SCH3", "fld_174", 1000.0}, {"SCH3", "fld_176", 0.0}, {"T1", "fld_127", 500.0}}},
        // A segregated fund's capital loss comes off line 176: 1,000 - 400 = 600, half taxable 300.
        {"T3 box 37",
         R"({"province": "ON", "slips": {"T3": [{"box_21": 1000, "box_37": 400}]}})",
         {{"SCH3", "fld_176", 600.0}, {"T1", "fld_127", 300.0}}},
        // A gain and a loss that cancel leave line 176 at 0, and the slips' line is filed all the
        // same.
        {"T3 gains and losses that cancel",
         R"({"province": "ON", "slips": {"T3": [{"box_21": 400, "box_37": 400}]}})",
         {{"SCH3", "fld_176", 0.0}, {"SCH3", "m_bFile176IfZero", 1.0}}},
        // Deferred security option benefits: line 2 of T1212 (added by the host), closing balance
        // 0 + 5,000 - 0 = 5,000.
        {"T4 box 53",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 50000, "box_53": 5000}]}})",
         {{"T1212", "fld_2", 5000.0}, {"T1212", "fld_5", 5000.0}, {"T1", "fld_101", 50000.0}}},
        // Retiring allowances, eligible and not, are other income: 10,000 + 5,000.
        {"T4 boxes 66 and 67",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 30000, "box_66": 10000, "box_67": 5000}]}})",
         {{"T1", "fld_130", 15000.0}}},
        // The T4's deductions: home relocation loan (248), Canadian Forces and police (244),
        // workers' compensation repaid (229) and the public transit amount (Schedule 1 line 364).
        {"T4 deductions",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 40000, "box_37": 250, "box_43": 1000,
             "box_77": 900, "box_84": 600}]}})",
         {{"T1", "fld_248", 250.0},
          {"T1", "fld_244", 1000.0},
          {"T1", "fld_229", 900.0},
          {"SCH1", "fld_transit_amt", 600.0}}},
        // Line 104: the research grant less its expenses (8,000 - 3,000) and the wage-loss
        // benefits less the premiums paid (4,000 - 500): 5,000 + 3,500 = 8,500.
        {"T4A boxes 104 and 107",
         R"({"province": "ON", "slips": {"T4A": [{"box_104": 8000, "box_28_code04_researchexp": 3000,
             "box_107": 4000, "box_wageloss_premium_9916": 500}]}})",
         {{"T1", "fld_104", 8500.0}}},
        // Scholarships that give no education amount: 300 + 400 less the basic exemption of 500
        // taken once over both slips; one that does is exempt in full.
        {"T4A box 105",
         R"({"province": "ON", "slips": {"T4A": [{"box_105": 300}, {"box_105": 400},
             {"box_105": 5000, "box_105_edueligible": 1}]}})",
         {{"T1", "fld_130", 200.0}}},
        // Death benefits: 12,000 on a T4A and 4,000 of a trust's other income that box 35 makes
        // eligible; the exemption of 10,000 covers both: 16,000 - 10,000 = 6,000.
        {"T4A box 106 and T3 box 35",
         R"({"province": "ON", "slips": {"T4A": [{"box_106": 12000}],
             "T3": [{"box_26": 4000, "box_35": 4000}]}})",
         {{"T1", "fld_130", 6000.0}}},
        // A trust's other income includes its qualifying pension income: 5,000 - 2,000 on line 130,
        // 2,000 on line 115.
        {"T3 boxes 26 and 31",
         R"({"province": "ON", "slips": {"T3": [{"box_26": 5000, "box_31": 2000}]}})",
         {{"T1", "fld_130", 3000.0}, {"T1", "fld_115", 2000.0}}},
        // A RRIF at 66: boxes 16 and 20 are pension income (10,000 + 1,000); box 24 is a part of
        // box 16 and counts no more.
        {"T4RIF at 66",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1948-03-01"}},
             "slips": {"T4RIF": [{"box_16": 10000, "box_20": 1000, "box_24": 2000}]}})",
         {{"T1", "fld_115", 11000.0}, {"T1", "fld_130", 0.0}}},
        // The same before 65 is other income.
        {"T4RIF at 34",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-03-01"}},
             "slips": {"T4RIF": [{"box_16": 10000, "box_20": 1000, "box_24": 2000}]}})",
         {{"T1", "fld_115", 0.0}, {"T1", "fld_130", 11000.0}}},
        // A negative box 22 is a deduction on line 232, not less income on line 130.
        {"T4RIF box 22 negative",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-03-01"}},
             "slips": {"T4RIF": [{"box_16": 5000, "box_22": -500}]}})",
         {{"T1", "fld_130", 5000.0}, {"T1", "fld_232", 500.0}}},
        // Home buyers' and lifelong learning plan withdrawals are Schedule 7 lines 247 and 263,
        // not income.
        {"T4RSP boxes 25 and 27",
         R"({"province": "ON", "slips": {"T4RSP": [{"box_25": 3000, "box_27": 10000}]}})",
         {{"SCH7", "fld_263", 3000.0}, {"SCH7", "fld_247", 10000.0}, {"T1", "fld_129", 0.0}}},
        // An RRSP annuity at 66 is line 129 and qualifies for the pension income amount (2,000).
        {"T4RSP box 16 at 66",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1948-03-01"}},
             "slips": {"T4RSP": [{"box_16": 2000}]}})",
         {{"T1", "fld_129", 2000.0}, {"SCH1", "fld_314", 2000.0}}},
        // Foreign income and tax on a T5 give a foreign tax credit (T2209, added by the host).
        // Interest 50,000 + foreign income 1,000 = 51,000 on line 121 (taxable income too). Tax
        // 6,593 + 22% of (51,000 - 43,953) = 8,143.34; credits 15% of 11,138 = 1,670.70; basic
        // federal tax 6,472.64. The credit is the lesser of the 150 paid (15% of the income, none
        // above it) and 1,000 / 51,000 of 6,472.64 = 126.91.
        {"T5 boxes 15 and 16",
         R"({"province": "ON", "slips": {"T5": [{"box_9909": 50000, "box_15": 1000, "box_16": 150}]}})",
         {{"T1", "fld_121", 51000.0},
          {"T2209_2036", "fld_1", 150.0},
          {"T2209_2036", "fld_2a", 1000.0},
          {"SCH1", "fld_429", 6472.64},
          {"SCH1", "fld_405", 126.91}}},
        // A trust's foreign non-business income and tax, and its foreign business income (line 135)
        // and tax.
        {"T3 boxes 24, 25, 33 and 34",
         R"({"province": "ON", "slips": {"T3": [{"box_24": 800, "box_25": 500, "box_33": 120, "box_34": 75}]}})",
         {{"T1", "fld_121", 500.0},
          {"T1", "fld_135", 800.0},
          {"T2209_2036", "fld_1_fromslip", 75.0},
          {"T2209_2036", "fld_nbincome_fromslip", 500.0},
          {"T2209_2036", "fld_4_fromslip", 120.0}}},
        // CPP benefits: box 20 is 6,000 + 2,000 (line 114); the disability benefit is line 152;
        // the retirement benefit and the months of each go to the line-114 worksheet.
        {"T4A(P)",
         R"({"province": "ON", "slips": {"T4AP": [{"box_14": 6000, "box_16": 2000, "box_21": 4, "box_23": 8}]}})",
         {{"T1", "fld_114", 8000.0},
          {"T1", "fld_152", 2000.0},
          {"T1", "fld_ws_5566", 6000.0},
          {"T1", "fld_ws_5555", 4.0},
          {"T1", "fld_ws_5540", 8.0}}},
        // EI benefits: box 14 (5,000, the total of box 15) less the tax-exempt 1,000 of box 18;
        // the non-taxable tuition assistance of box 21 is line 256.
        {"T4E",
         R"({"province": "ON", "slips": {"T4E": [{"box_15": 5000, "box_18": 1000, "box_21": 700}]}})",
         {{"T1", "fld_119", 4000.0}, {"T1", "fld_256", 700.0}}},
        // A limited partner: business income on line 122, a rental loss on line 126, last years'
        // losses on line 251, the loss carried forward (code 5354), a business investment loss
        // (228, half allowed on 217), carrying charges (221) and interest (121).
        {"T5013",
         R"({"province": "ON", "slips": {"T5013": [{"box_22": 2000, "box_23": -1500, "box_109": 700,
             "box_108": 300, "box_56": 4000, "box_210": 250, "box_50": 120}]}})",
         {{"T1", "fld_122", 2000.0},
          {"T1", "fld_126", -1500.0},
          {"T1", "fld_251", 700.0},
          {"T1", "m_dLPLossCarryForward", 300.0},
          {"T1", "fld_228", 4000.0},
          {"T1", "fld_217", 2000.0},
          {"T1", "fld_221", 250.0},
          {"T1", "fld_121", 120.0}}},
        // Working income tax benefit advance payments (Schedule 1 line 415), and labour-sponsored
        // shares: net cost 5,000 - 1,000 = 4,000 (line 413), credit 15% = 600 (line 414).
        {"RC210 and T5006",
         R"({"province": "ON", "slips": {"RC210": [{"box_10": 400}],
             "T5006": [{"box_10": 5000, "box_10_assis": 1000}]}})",
         {{"SCH1", "fld_WITB_advpayment", 400.0}, {"SCH1", "fld_413", 4000.0}, {"SCH1", "fld_414", 600.0}}},
        // The universal child care benefit (line 117) and its repayment (line 213).
        {"RC62",
         R"({"province": "ON", "slips": {"RC62": [{"box_10": 1200, "box_12": 300}]}})",
         {{"T1", "fld_UUCB", 1200.0}, {"T1", "fld_213", 300.0}}},
        // Exempt employment income of an Indian is no income, filed under code 5363.
        {"T4 box 71",
         R"({"province": "ON", "slips": {"T4": [{"box_71": 20000}]}})",
         {{"T1", "m_d5363", 20000.0}, {"T1", "fld_101", 0.0}}},
        // An OAS overpayment recovered is deducted on line 232.
        {"T4A(OAS) box 20",
         R"({"province": "ON", "slips": {"T4AOAS": [{"box_18": 6600, "box_20": 1200}]}})",
         {{"T1", "fld_113", 6600.0}, {"T1", "fld_232", 1200.0}}},
        // Royalties from one's own work are line 104; an annuity's accrued income before 65 is
        // interest.
        {"T5 boxes 17 and 19",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-03-01"}},
             "slips": {"T5": [{"box_17": 500, "box_17_workorinvention": 1, "box_19": 300}]}})",
         {{"T1", "fld_104", 500.0}, {"T1", "fld_121", 300.0}}},
        // Quebec tax withheld from a resident of Ontario counts on line 437 with the federal tax.
        {"T4 Quebec tax outside Quebec",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 30000, "prov": 11, "box_tax_quebec": 2000,
             "box_22": 1000}]}})",
         {{"T1", "fld_437", 3000.0}}},
    });
}

// Returns of the same slips bound in turn each give what the same return gives alone, in a
// configuration of its own: what binding the slips' lines takes from the forms of the first return
// holds for the others whatever their slips hold, and a slip added between runs is bound with the
// return's new forms.
TEST(SlipsWholeReturns, ReturnsOfTheSameSlipsGiveWhatEachGivesAlone) {
    // Two groups of returns, each of the same forms.
    const std::vector<std::vector<const char *>> groups = {
        {
            R"({"province": "ON", "slips": {"T4": [{"box_14": 50000, "box_22": 8000, "box_16": 2400},
                                                   {"box_14": 12000, "box_22": 1500, "box_18": 200}],
                                            "T5": [{"box_9909": 300}], "T4AOAS": [{"box_18": 6700}]}})",
            R"({"province": "ON", "slips": {"T4": [{"box_14": 1000}, {"box_14": 0, "box_22": 90}],
                                            "T5": [{"box_9909": 0}], "T4AOAS": [{"box_18": 0}]}})",
            R"({"province": "ON", "slips": {"T4": [{"box_14": 30000, "box_66": 10000},
                                                   {"box_14": 5000, "box_67": 5000}],
                                            "T5": [{"box_9909": 1200}], "T4AOAS": [{"box_18": 100}]}})",
        },
        {
            R"({"province": "ON", "slips": {"T4RSP": [{"box_22": 4000}, {"box_26": 700}],
                                            "T4": [{"box_14": 20000}]}})",
            R"({"province": "ON", "slips": {"T4RSP": [{"box_22": 900}, {"box_22": 100}],
                                            "T4": [{"box_14": 0}]}})",
        },
    };
    std::vector<std::vector<Json>> descriptions;
    for (const auto &group : groups) {
        std::vector<Json> &ds = descriptions.emplace_back();
        for (const char *json : group)
            ds.push_back(Json::parse(json));
    }
    std::unique_ptr<HostConfig> inTurn = MakeBuiltInConfig();
    const std::vector<std::vector<std::string>> formsOfGroup =
        ExpectEachGivesWhatItGivesAlone(descriptions, *inTurn);
    // A second T4 added to a return of the first group's other slips: the return's forms are now
    // the first group's. Line 101 is the two T4s' box 14: 50,000 + 12,000 = 62,000.
    TaxReturn added = ReadDescription(Json::parse(R"({"province": "ON", "slips": {"T4": [{"box_14": 50000}],
        "T5": [{"box_9909": 300}], "T4AOAS": [{"box_18": 6700}]}})"),
                                      *inTurn);
    Recalculate(added, inTurn->calc);
    EXPECT_DOUBLE_EQ(Amount(*added.Find("T1"), "fld_101"), 50000.0);
    FormInstance &t4 = added.Add(*inTurn->registry.FindSlip("T4"));
    auto *box14 = dynamic_cast<CFloatField *>(t4.Field("box_14"));
    ASSERT_NE(box14, nullptr);
    box14->m_dValue = 12000.0;
    Recalculate(added, inTurn->calc);
    EXPECT_EQ(FormsHeld(added), formsOfGroup[0]);
    EXPECT_DOUBLE_EQ(Amount(*added.Find("T1"), "fld_101"), 62000.0);
}

// With the rental statement's 3,750 on line 126 and the partnership form's 10,000 on line 122, a
// limited partner's slip adds its rental income (1,000) and business income (2,000).
TEST(SlipsWholeReturns, LimitedPartnersSlipJoinsTheStatementsLines) {
    Json d = ExampleJson("rental_coowned.json");
    TaxReturn without = FromDescription(d);
    // Line 126: 3,750 from the statement (the example's arithmetic); line 122: 10,000.
    EXPECT_NEAR(Line(without, "T1", "fld_126"), 3750.0, 0.005);
    EXPECT_NEAR(Line(without, "T1", "fld_122"), 10000.0, 0.005);
    d["slips"]["T5013"] = Json::parse(R"([{"box_23": 1000, "box_22": 2000}])");
    TaxReturn r = FromDescription(d);
    EXPECT_NEAR(Line(r, "T1", "fld_126"), 3750.0 + 1000.0, 0.005);
    EXPECT_NEAR(Line(r, "T1", "fld_122"), 10000.0 + 2000.0, 0.005);
    // Total income: 3,750 + 10,000 + 1,000 + 2,000.
    EXPECT_NEAR(Line(r, "T1", "fld_150"), 16750.0, 0.005);
    ExpectSteady(r);
}

TEST(SlipsWholeReturns, SpousalPlansCountOnce) {
    CheckWholeReturns({
        // A spousal RRSP withdrawal of 10,000 with 6,000 contributed by the spouse in the last
        // three years: T2205 line 1 is the slip's 10,000, line 8 (the spouse's) 6,000, line 9 (the
        // annuitant's) 4,000, which is all of line 129.
        {"spousal RRSP with T2205",
         R"({"province": "ON", "forms": {"T2205": {"fld_4": 6000}},
             "slips": {"T4RSP": [{"box_22": 10000, "box_bSpouseRRSP": 1}]}})",
         {{"T2205", "fld_1", 10000.0},
          {"T2205", "fld_8", 6000.0},
          {"T2205", "fld_9", 4000.0},
          {"T1", "fld_129", 4000.0}}},
        // Without a T2205 the host adds one; with no contributions the annuitant reports it all.
        {"spousal RRSP, T2205 added",
         R"({"province": "ON", "slips": {"T4RSP": [{"box_22": 10000, "box_bSpouseRRSP": 1}]}})",
         {{"T2205", "fld_1", 10000.0}, {"T2205", "fld_9", 10000.0}, {"T1", "fld_129", 10000.0}}},
        // A slip not marked spousal while T2205 line 1 is typed: the typed withdrawals go through
        // T2205 only, 10,000 - 6,000 = 4,000.
        {"T2205 line 1 typed",
         R"({"province": "ON", "forms": {"T2205": {"fld_1": 10000, "fld_4": 6000}},
             "slips": {"T4RSP": [{"box_22": 10000}]}})",
         {{"T2205", "fld_1", 10000.0}, {"T1", "fld_129", 4000.0}}},
        // A spousal plan beside one's own: 3,000 straight from the own plan, 4,000 through T2205.
        {"spousal and own RRSPs",
         R"({"province": "ON", "forms": {"T2205": {"fld_4": 6000}},
             "slips": {"T4RSP": [{"box_22": 10000, "box_bSpouseRRSP": 1}, {"box_22": 3000}]}})",
         {{"T2205", "fld_1", 10000.0}, {"T1", "fld_129", 7000.0}}},
        // A spousal RRIF before 65: T2205 line 18 holds the slip's 8,000 of box 16, line 11 the
        // excess amount of 3,000; contributions of 2,000 (line 4) make the spouse's part (line 19)
        // the lesser of 3,000 and 2,000; the annuitant's 6,000 (line 20) is line 130, in place of
        // the slip's 8,000.
        {"spousal RRIF",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-03-01"},
             "T2205": {"fld_4": 2000, "fld_11": 3000, "fld_18": 8000}},
             "slips": {"T4RIF": [{"box_16": 8000, "box_24": 3000}]}})",
         {{"T2205", "fld_19", 2000.0}, {"T2205", "fld_20", 6000.0}, {"T1", "fld_130", 6000.0}}},
    });
}

TEST(SlipsWholeReturns, InterviewAmountsReachTheirLines) {
    CheckWholeReturns({
        // Union dues other than the T4's join them on line 212 (400 + 150); the instalments are
        // line 476.
        {"dues and instalments",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 40000, "box_44": 400}]},
             "interview": {"GENERAL": {"fld_uniondue": 150, "fld_taxinstalment": 2500}}})",
         {{"T1", "fld_212", 550.0}, {"T1", "fld_476", 2500.0}}},
        // Donations of 500 (Schedule 9 added): 15% of 200 + 29% of 300 = 117 on line 349.
        {"donations",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]},
             "interview": {"GENERAL": {"fld_otherdonation": 500}}})",
         {{"SCH9", "fld_1", 500.0}, {"SCH1", "fld_349", 117.0}}},
        // Cultural and ecological gifts of 1,000: line 342; 15% of 200 + 29% of 800 = 262.
        {"cultural gifts",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]},
             "interview": {"GENERAL": {"fld_342": 1000}}})",
         {{"SCH9", "fld_342", 1000.0}, {"SCH1", "fld_349", 262.0}}},
        // RRSP contributions of 3,000 and 1,000 within a limit of 10,000 (Schedule 7 added):
        // 4,000 deducted on line 208.
        {"RRSP contributions",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]},
             "interview": {"RRSPCONTRIB": {"fld_2": 3000, "fld_3": 1000, "fld_RRSP_limit": 10000}}})",
         {{"SCH7", "fld_245", 4000.0}, {"SCH7", "fld_208", 4000.0}, {"T1", "fld_208", 4000.0}}},
        // The limit from last year's notice (2,000) caps 3,000 of contributions; 1,000 is carried.
        {"RRSP limit from last year",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]},
             "interview": {"RRSPCONTRIB": {"fld_2": 3000}, "LASTYEARAMOUNTS": {"fld_RRSP_limit": 2000}}})",
         {{"SCH7", "fld_10", 2000.0}, {"T1", "fld_208", 2000.0}, {"SCH7", "fld_14", 1000.0}}},
    });
}

namespace {
bool Holds(const TaxReturn &r, const char *form) {
    return r.Find(form) != nullptr;
}
} // namespace

// The forms the amounts need are added, calculated, dumped and saved; a return without such amounts
// gets none of them.
TEST(SlipsWholeReturns, TheHostAddsTheFormsTheAmountsNeed) {
    struct Case {
        const char *name;
        const char *json;
        const char *form;
        bool added;
    };
    const Case cases[] = {
        {"a T4 gift", R"({"province": "ON", "slips": {"T4": [{"box_14": 40000, "box_46": 300}]}})", "SCH9",
         true},
        {"a T4A gift", R"({"province": "ON", "slips": {"T4A": [{"box_16": 20000, "box_46": 300}]}})", "SCH9",
         true},
        {"slip capital gains", R"({"province": "ON", "slips": {"T5013": [{"box_70": 900}]}})", "SCH3", true},
        {"deferred options", R"({"province": "ON", "slips": {"T4": [{"box_14": 1000, "box_53": 10}]}})",
         "T1212", true},
        {"foreign tax", R"({"province": "ON", "slips": {"T5013": [{"box_171": 20}]}})", "T2209_2036", true},
        {"plan withdrawals", R"({"province": "ON", "slips": {"T4RSP": [{"box_27": 5000}]}})", "SCH7", true},
        // Two employers each withheld CPP and EI on their own earnings: 2,425.50 + 1,311.75 of CPP
        // is more than the 2,425.50 a year can require.
        {"two employers",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 60000, "box_16": 2425.50, "box_18": 913.68},
             {"box_14": 30000, "box_16": 1311.75, "box_18": 564}]}})",
         "T2204", true},
        // 52,000 of earnings require 4.95% of (52,000 - 3,500) = 2,400.75, less than the 2,425.50
        // withheld.
        {"CPP above the earnings",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 52000, "box_16": 2425.50}]}})", "T2204", true},
        // 60,000 of earnings require the year's most, 2,425.50 of CPP and 913.68 of EI: no
        // overpayment.
        {"one employer at the maximum",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 60000, "box_16": 2425.50, "box_18": 913.68}]}})",
         "T2204", false},
        // A taxpayer who turned 70 in the year contributes for part of it only.
        {"CPP at 70",
         R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1944-05-01"}},
             "slips": {"T4": [{"box_14": 30000, "box_16": 1311.75}]}})",
         "T2204", true},
        {"a plain T4", R"({"province": "ON", "slips": {"T4": [{"box_14": 40000, "box_22": 6000}]}})", "SCH9",
         false},
        {"a plain T4, no Schedule 3", R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]}})", "SCH3",
         false},
        {"a plain T4, no T1212", R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]}})", "T1212",
         false},
        {"foreign income without tax", R"({"province": "ON", "slips": {"T5": [{"box_15": 100}]}})",
         "T2209_2036", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxReturn r = Read(c.json);
        EXPECT_EQ(Holds(r, c.form), c.added);
        const Json dump = DumpReturn(r);
        EXPECT_EQ(dump["forms"].contains(c.form), c.added);
        TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
        EXPECT_EQ(Holds(loaded, c.form), c.added);
    }
    // The gift reaches the schedule added for it: 15% of 200 + 29% of 100 = 59 on line 349.
    TaxReturn gift = Read(cases[0].json);
    EXPECT_NEAR(Line(gift, "SCH9", "fld_1"), 300.0, 0.005);
    EXPECT_NEAR(Line(gift, "SCH1", "fld_349"), 59.0, 0.005);
    // A business statement brings Schedule 8: CPP on 50,300 of self-employment, 9.9% of (50,300
    // - 3,500) = 4,633.20 payable (line 421), half deducted (line 222).
    TaxReturn business = FromDescription(ExampleJson("sole_proprietor.json"));
    ASSERT_TRUE(Holds(business, "SCH8_14"));
    EXPECT_NEAR(Line(business, "T1", "fld_421"), 4633.20, 0.005);
    EXPECT_NEAR(Line(business, "T1", "fld_222"), 2316.60, 0.005);
    // A Quebec business pays its pension plan contributions on the province's return.
    Json quebec = ExampleJson("sole_proprietor.json");
    quebec["province"] = "QC";
    EXPECT_FALSE(Holds(FromDescription(quebec), "SCH8_14"));
}

// A typed total that the slip works out again from its boxes is replaced, and the checks say so,
// naming the box.
TEST(SlipsWholeReturns, AReplacedTypedTotalIsNamed) {
    struct Case {
        const char *name;
        const char *json;
        const char *message; // nullptr: none
    };
    const Case cases[] = {
        {"T4A(P) box 20 typed apart from its boxes",
         R"({"province": "ON", "slips": {"T4AP": [{"box_14": 1000, "box_20": 1500, "box_23": 12}]}})",
         "T4AP slip 1 box_20: box 20 was typed as 1500.00, but the slip's boxes give 1000.00; the return "
         "uses "
         "1000.00."},
        {"T4A(P) box 20 typed as its boxes",
         R"({"province": "ON", "slips": {"T4AP": [{"box_14": 1000, "box_20": 1000, "box_23": 12}]}})",
         nullptr},
        {"T4E box 14 typed below its boxes",
         R"({"province": "ON", "slips": {"T4E": [{"box_15": 5000, "box_14": 4000}]}})",
         "T4E slip 1 box_14: box 14 was typed as 4000.00, but the slip's boxes give 5000.00; the return uses "
         "5000.00."},
        {"T4E box 14 kept as typed",
         R"({"province": "ON", "slips": {"T4E": [{"box_15": 5000, "box_14": 7000, "m_bOverwrite14": 1}]}})",
         nullptr},
        {"the second slip is named",
         R"({"province": "ON", "slips": {"T4AP": [{"box_14": 100, "box_23": 12}, {"box_14": 200, "box_20": 250,
             "box_23": 12}]}})",
         "T4AP slip 2 box_20: box 20 was typed as 250.00, but the slip's boxes give 200.00; the return uses "
         "200.00."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxReturn r = Read(c.json);
        const CheckResult checks = RunChecks(r, Config(), true);
        int named = 0;
        for (const std::string &m : checks.messages)
            if (m.find("was typed as") != std::string::npos) {
                ++named;
                if (c.message) {
                    EXPECT_EQ(m, c.message);
                }
            }
        EXPECT_EQ(named, c.message ? 1 : 0);
        // A return saved after the calculation holds the slip's own total and says nothing more.
        TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
        Recalculate(loaded, Config().calc);
        for (const std::string &m : RunChecks(loaded, Config(), true).messages)
            EXPECT_EQ(m.find("was typed as"), std::string::npos) << m;
    }
}
