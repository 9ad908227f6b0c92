// The host's side of the interview: the description's dependant list through the dependant
// interview into the shared list, the interview answers and last-year amounts in the T1, the list
// in the return file, and next year's last-year amounts on rollover.
#include "commands.h"
#include "dependants.h"
#include "description.h"
#include "host_config.h"
#include "host_return_util.h"
#include "return_file.h"
#include "return_lookups.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/interview/dependant/taxdata_wizdata_dependant.h"
#include "kv_federal/interview/lastyearamounts/taxdata_lastyearamounts.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kvtax;
using namespace kvtax::test;

namespace {

std::string ErrorOf(const std::string &json) {
    try {
        Read(json);
    } catch (const HostError &e) {
        return e.what();
    }
    return "";
}

const char kTwo[] = R"({"province": "ON", "dependants": [
    {"first_name": "Lucy", "last_name": "Lee", "birth_date": "2008-03-01", "relationship": "daughter",
     "net_income": 200, "address": "12 Elm", "medical_expenses": {"other": 2500}},
    {"first_name": "Walter", "birth_date": "1940-01-02", "relationship": 2, "infirmity": "disabled",
     "infirmity_nature": "sight", "net_income": 9000}]})";

} // namespace

TEST(InterviewHost, DependantsFillTheSharedListWithTheirCodes) {
    TaxReturn r = Read(kTwo);
    const _DependantInfoStruct &list = r.Dependants();
    ASSERT_EQ(list.nCount, 2);
    const _OneDependantInfoStru &lucy = list.aDependants[0], &walter = list.aDependants[1];
    EXPECT_STREQ(lucy.szFirstName, "Lucy");
    EXPECT_STREQ(lucy.szLastName, "Lee");
    EXPECT_STREQ(lucy.szAddress, "12 Elm");
    EXPECT_EQ(lucy.nRelationship, 1); // Daughter
    EXPECT_STREQ(globalRelationships[lucy.nRelationship].szName, "Daughter");
    EXPECT_EQ(lucy.nInfirm, 0);
    EXPECT_EQ(lucy.GetAge(), 6);
    EXPECT_DOUBLE_EQ(lucy.dNetIncome, 200.0);
    EXPECT_EQ(walter.nRelationship, 2); // Father
    EXPECT_EQ(walter.nInfirm, 2);
    EXPECT_STREQ(walter.szInfirmNature, "sight");
    // The child's medical expenses are Schedule 1's record of dependant 1.
    auto *s1 = r.Get<TaxData_Sch1>("SCH1");
    ASSERT_NE(s1, nullptr);
    ASSERT_GE(s1->m_medExp.GetCount(), 1);
    EXPECT_DOUBLE_EQ(s1->m_medExp.GetDependant(0)->dOtherExp, 2500.0);
    EXPECT_DOUBLE_EQ(s1->fld_330.m_dValue, 2500.0);
    EXPECT_DOUBLE_EQ(s1->fld_331.m_dValue, 0.0);

    // The dump reads back to the same list.
    TaxReturn back = Read(DumpReturn(r).dump());
    EXPECT_EQ(DumpReturn(back), DumpReturn(r));
}

TEST(InterviewHost, InterviewAndListCopyEachOther) {
    CWizData_Dependant interview;
    interview.Row(2)->m_fldFirstName = CString("Ann"); // row 1 empty: the list is compacted
    interview.Row(2)->m_nRelationship = 9;
    interview.Row(2)->m_nHealthStatus = 1;
    interview.Row(3)->m_fldFirstName = CString("Ben");
    interview.Row(3)->m_nRelationship = -1; // no choice
    interview.Row(3)->m_nHealthStatus = 7;  // no item: not infirm
    _DependantInfoStruct list;
    CopyInterviewToDependants(interview, list);
    ASSERT_EQ(list.nCount, 2);
    EXPECT_STREQ(list.aDependants[0].szFirstName, "Ann");
    EXPECT_EQ(list.aDependants[0].nRelationship, 9);
    EXPECT_EQ(list.aDependants[0].nInfirm, 1);
    EXPECT_EQ(list.aDependants[1].nRelationship, -1);
    EXPECT_EQ(list.aDependants[1].nInfirm, 0);
    CWizData_Dependant again;
    CopyDependantsToInterview(list, again);
    EXPECT_EQ(again.Row(1)->m_fldFirstName.m_strValue, CString("Ann"));
    EXPECT_EQ(again.Row(1)->m_nRelationship, 9);
    EXPECT_TRUE(again.Row(3)->m_fldFirstName.m_strValue.IsEmpty());
}

TEST(InterviewHost, BadDependantEntriesAreRefusedByName) {
    struct Case {
        const char *json;
        const char *error;
    } cases[] = {
        {R"({"dependants": {}})", "dependants: expected a list"},
        // Each entry is named by its position and by the person it gives, whatever the order of its keys.
        {R"({"dependants": [{"first_name": "Ann", "last_name": "Lee", "relationship": "Cousin"}]})",
         "dependants[0] (Ann Lee) relationship: unknown relationship 'Cousin'"},
        {R"({"dependants": [{"first_name": "Ann", "relationship": "Son"},
                            {"relationship": 15, "last_name": "Lee", "first_name": "Bo"}]})",
         "dependants[1] (Bo Lee) relationship: expected a relationship name"},
        {R"({"dependants": [{"relationship": "Son", "last_name": "Lee"}]})",
         "dependants[0] (Lee): a dependant needs a first_name"},
        {R"({"dependants": [{"relationship": "Son"}]})", "dependants[0]: a dependant needs a first_name"},
        {R"({"dependants": [{"first_name": "A"}]})", "dependants[0] (A): a dependant needs a relationship"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "net_income": -5}]})", "out of range"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "own_credits": -5}]})",
         "dependants[0] (A) own_credits: the amount may not be negative, got -5.00"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "own_credits": "all"}]})",
         "dependants[0] (A) own_credits: expected a number"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "disability_transfer": 2}]})",
         "dependants[0] (A) disability_transfer: a check box takes 0 or 1, got 2"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "infirmity": "sick"}]})",
         "\"infirm\""},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "age": 3}]})", "unknown entry 'age'"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "medical_expenses": {"other": 1}}],
             "medical_expenses": {"dependants": [{"other": 2}]}})",
         "give them in one place"},
        {R"({"dependants": [{"first_name": "A", "relationship": "Son", "birth_date": "2014-02-30"}]})",
         "is not a date"},
    };
    for (const Case &c : cases)
        EXPECT_NE(ErrorOf(c.json).find(c.error), std::string::npos) << c.json << " -> " << ErrorOf(c.json);
    std::string many = R"({"dependants": [)";
    for (int i = 0; i < 13; ++i)
        many += std::string(i ? "," : "") + R"({"first_name": "K", "relationship": "Son"})";
    many += "]}";
    EXPECT_NE(ErrorOf(many).find("at most 12"), std::string::npos);
    // A text longer than the interview keeps.
    EXPECT_NE(ErrorOf(R"({"dependants": [{"first_name": ")" + std::string(81, 'x') +
                      R"(", "relationship": "Son"}]})")
                  .find("first_name"),
              std::string::npos);
}

TEST(InterviewHost, AnswersAndLastYearAmountsGoWhereTheT1KeepsThem) {
    TaxReturn r = Read(R"({"interview": {
        "GENERAL": {"fld_language": 1, "fld_citizen": 0, "fld_elector": 1, "fld_foreignprop": 1,
                    "fld_samename": 0, "fld_uniondue": -20},
        "LASTYEARAMOUNTS": {"fld_RRSP_limit": 8640, "fld_RRSP_Unused": 100, "fld_CloseDeferSecOptAmt": 7},
        "RRSPCONTRIB": {"fld_2": 1000, "fld_3": 250.5},
        "NOTE": [{"box_name": "Receipts", "box_1": 10.5, "box_2": -3.25}]}})");
    auto *t1 = r.Get<CTaxData_T1>("T1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_nLanguage.m_nValue, 1);
    EXPECT_EQ(t1->fld_nCitizen.m_nValue, 0);
    EXPECT_EQ(t1->fld_nElectoral.m_nValue, 1);
    EXPECT_EQ(t1->fld_nForeignProperty.m_nValue, 1);
    EXPECT_EQ(t1->fld_m_iSameNameAddrAsLastYear.m_nValue, 0);
    EXPECT_DOUBLE_EQ(t1->fld_RRSP_limit_LYA.m_dValue, 8640.0);
    EXPECT_DOUBLE_EQ(t1->fld_RRSP_Unused_LYA.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(t1->fld_CloseDeferSecOptAmt_LYA.m_dValue, 7.0);
    const Json dump = DumpReturn(r);
    EXPECT_EQ(dump["interview"]["RRSPCONTRIB"]["fld_245"], 1250.5);
    EXPECT_EQ(dump["interview"]["NOTE"][0]["box_16"], 7.25);
    EXPECT_EQ(dump["interview"]["GENERAL"]["fld_uniondue"], 0.0);
    EXPECT_NE(ErrorOf(R"({"interview": {"DEPENDANT": {}}})").find("unknown interview form 'DEPENDANT'"),
              std::string::npos);
}

TEST(InterviewHost, ReturnFileKeepsTheDependantList) {
    TaxReturn r = Read(kTwo);
    std::vector<BYTE> bytes = StoreReturn(r);
    TaxReturn back = LoadReturn(bytes, Config().registry, Config().onLoaded);
    Recalculate(back, Config().calc);
    EXPECT_EQ(DumpReturn(back), DumpReturn(r));
    ASSERT_EQ(back.Dependants().nCount, 2);
    EXPECT_EQ(back.Dependants().aDependants[1].nInfirm, 2);

    // A return without dependants ends after its records, as before.
    TaxReturn none = Read(R"({"province": "ON"})");
    std::vector<BYTE> plain = StoreReturn(none);
    EXPECT_EQ(LoadReturn(plain, Config().registry).Dependants().nCount, 0);
    EXPECT_LT(plain.size(), bytes.size());
}

TEST(InterviewHost, CorruptDependantListIsRefused) {
    _DependantInfoStruct list;
    list.nCount = 1;
    std::strcpy(list.aDependants[0].szFirstName, "Ann");
    list.aDependants[0].nRelationship = 1;
    auto reload = [](std::vector<BYTE> buf) {
        _DependantInfoStruct out;
        CArchive ar(&buf, CArchive::load);
        LoadDependants(out, ar);
        return out;
    };
    std::vector<BYTE> good;
    {
        CArchive ar(&good, CArchive::store);
        StoreDependants(list, ar);
    }
    EXPECT_STREQ(reload(good).aDependants[0].szFirstName, "Ann");
    std::vector<BYTE> count = good;
    count[0] = 13; // thirteen dependants
    EXPECT_THROW(reload(count), HostError);
    std::vector<BYTE> cut(good.begin(), good.end() - 3);
    EXPECT_THROW(reload(cut), CArchiveException);
    list.aDependants[0].nRelationship = 99;
    std::vector<BYTE> rel;
    {
        CArchive ar(&rel, CArchive::store);
        StoreDependants(list, ar);
    }
    EXPECT_THROW(reload(rel), HostError);
}

TEST(InterviewHost, RolloverFillsNextYearsLastYearAmounts) {
    // The last-year RRSP limit reaches Schedule 7's line 10; the filer keeps line 13 at 0 and so
    // deducts none of the 3,000 unused contributions this year.
    TaxReturn r = Read(R"({"province": "ON",
        "forms": {"T1": {"fld_101": 40000}, "SCH7": {"fld_1": 3000, "fld_overwrite_13": 1, "fld_b4_240": 0}},
        "interview": {"LASTYEARAMOUNTS": {"fld_NetCapitalLoss": 1500, "fld_RRSP_limit": 8640}}})");
    EXPECT_DOUBLE_EQ(Amount(*r.Find("SCH7"), "fld_10"), 8640.0);
    const double unused =
        r.Find("SCH7")->form->FindField("fld_14") != nullptr
            ? static_cast<CFloatField *>(r.Find("SCH7")->form->FindField("fld_14"))->m_dValue
            : 0.0;
    ASSERT_DOUBLE_EQ(unused, 3000.0); // nothing deducted: all of it is carried
    RollOver(r, &Config());
    auto *lya = dynamic_cast<TaxData_LastYearAmounts *>(
        r.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview)->form.get());
    ASSERT_NE(lya, nullptr);
    EXPECT_DOUBLE_EQ(lya->fld_NetCapitalLoss.m_dValue, 1500.0); // none claimed on line 253
    EXPECT_DOUBLE_EQ(lya->fld_RRSP_Unused.m_dValue, unused);
    EXPECT_EQ(lya->fld_RRSP_limit.m_dValue, 0.0); // next year's limit comes from next year's notice

    // A return without the interview form gets one when it carries something.
    TaxReturn s7only =
        Read(R"({"province": "ON", "forms": {"T1": {"fld_101": 40000}, "SCH7": {"fld_1": 3000}}})");
    RollOver(s7only, &Config());
    const FormInstance *added = s7only.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview);
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(Amount(*added, "fld_RRSP_Unused"), 3000.0);
    // The dependants stay, their net incomes start again at 0.
    TaxReturn family = Read(kTwo);
    RollOver(family, &Config());
    ASSERT_EQ(family.Dependants().nCount, 2);
    EXPECT_STREQ(family.Dependants().aDependants[1].szFirstName, "Walter");
    EXPECT_EQ(family.Dependants().aDependants[1].dNetIncome, 0.0);

    // Without a configuration the hooks do not run.
    TaxReturn plain =
        Read(R"({"province": "ON", "interview": {"LASTYEARAMOUNTS": {"fld_NetCapitalLoss": 1500}}})");
    RollOver(plain);
    EXPECT_EQ(Amount(*plain.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview), "fld_NetCapitalLoss"), 0.0);
}

TEST(InterviewHost, ScheduleOneLinesSeeTheDependants) {
    // Walter (father, infirm, net income 9,000) is claimed as caregiver dependant; being infirm, he
    // brings the family caregiver amount: 20,002 + 2,058 - 9,000 = 13,060, at most 6,588 on line 315. Lucy's
    // 2,500 is on line 330 (a child under 18), less 3% of 60,000 (1,800): 700. Walter's 4,000 is on line 331,
    // less 3% of his 9,000 (270): 3,730.
    TaxReturn r = Read(R"({"province": "ON",
        "forms": {"T1": {"fld_101": 60000, "fld_nMaritalStatus": 5, "fld_DOB": "1975-01-01"},
                  "SCH5": {"fld_idxCaregiverDep_1": 2}},
        "dependants": [
          {"first_name": "Lucy", "birth_date": "2008-03-01", "relationship": "daughter", "net_income": 200,
           "medical_expenses": {"other": 2500}},
          {"first_name": "Walter", "birth_date": "1940-01-02", "relationship": "Father", "infirmity": "infirm",
           "net_income": 9000, "medical_expenses": {"other": 4000}}]})");
    auto *s1 = r.Get<TaxData_Sch1>("SCH1");
    ASSERT_NE(s1, nullptr);
    EXPECT_DOUBLE_EQ(s1->fld_315.m_dValue, 6588.0);
    EXPECT_DOUBLE_EQ(s1->fld_330.m_dValue, 2500.0);
    EXPECT_DOUBLE_EQ(s1->fld_331.m_dValue, 3730.0);
    EXPECT_DOUBLE_EQ(s1->fld_332.m_dValue, 4430.0);
}

TEST(InterviewHost, ExampleClaimsLastYearsLossAndCarriesTheRest) {
    TaxReturn r = ReadDescription(ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/two_dependants.json"),
                                  Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Amount(*r.Find("T1"), "fld_NetCapitalLoss_LYA"), 1500.0);
    EXPECT_DOUBLE_EQ(Amount(*r.Find("T1"), "fld_253"), 1000.0);
    EXPECT_EQ(r.Dependants().nCount, 2);
    RollOver(r, &Config());
    EXPECT_DOUBLE_EQ(Amount(*r.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview), "fld_NetCapitalLoss"),
                     500.0);
}

TEST(InterviewHost, LastYearsTuitionIsClaimedFirstAndCarried) {
    // A student (single, born 1990) with a T4 of 16,000 (CPP 618.75 = 4.95% of 16,000 - 3,500; EI
    // 300.80 = 1.88% of 16,000), 2,000 of fees and 4 part-time months, and 3,000 of unused federal
    // tuition, education and textbook amounts on last year's notice of assessment.
    // Schedule 11: line 7 is the taxable income 16,000 (in the first bracket); line 8, the credits
    // before tuition: basic personal 11,138 + CPP 618.75 + EI 300.80 + Canada employment 1,127 =
    // 13,184.55; line 9 = 2,815.45. The earlier years' 3,000 come first: line 10 = 2,815.45, so none
    // of this year's 2,000 + 4 x (120 + 20) = 2,560 is claimed. Line 323 = 2,815.45; the credits,
    // 15% of 13,184.55 + 2,815.45 = 16,000, equal the tax of 15% of 16,000: no tax. Carried forward:
    // 3,000 + 2,560 - 2,815.45 = 2,744.55.
    const char *const kStudent = R"({"province": "ON",
        "forms": {"T1": {"fld_DOB": "1990-05-01", "fld_nMaritalStatus": 5},
                  "SCH11": {"fld_2": 2000, "fld_ColB_Edu_Month": 4}},
        "slips": {"T4": [{"box_14": 16000, "box_16": 618.75, "box_18": 300.80}]},
        "interview": {"LASTYEARAMOUNTS": {"fld_TuitionUnusedAmtFed": 3000}}})";
    const std::vector<ExpectedLine> lines = {
        {"SCH11", "fld_1", 3000.0},   {"SCH11", "fld_10", 2815.45},           {"SCH11", "fld_12", 0.0},
        {"SCH1", "fld_323", 2815.45}, {"SCH11", "fld_carryforward", 2744.55}, {"T1", "fld_420", 0.0},
        {"T1", "fld_435", 0.0},
    };
    CheckWholeReturns({{"last year's tuition on Schedule 11", kStudent, lines}});

    // A return that has no Schedule 11 gets one for last year's amounts: the same return without
    // this year's fees claims 2,815.45 of the 3,000 and carries 184.55.
    Json noSchedule = Json::parse(kStudent);
    noSchedule["forms"].erase("SCH11");
    TaxReturn added = FromDescription(noSchedule);
    ASSERT_NE(added.Find("SCH11"), nullptr);
    ExpectLines(added,
                {{"SCH1", "fld_323", 2815.45}, {"SCH11", "fld_carryforward", 184.55}, {"T1", "fld_420", 0.0}},
                0.005);

    // The notice's amount replaces a typed line 1; without it, the typed line stays.
    Json typed = Json::parse(kStudent);
    typed["forms"]["SCH11"]["fld_1"] = 500;
    TaxReturn replaced = FromDescription(typed);
    EXPECT_NEAR(Line(replaced, "SCH11", "fld_1"), 3000.0, 1e-9);
    typed["interview"]["LASTYEARAMOUNTS"].erase("fld_TuitionUnusedAmtFed");
    TaxReturn own = FromDescription(typed);
    EXPECT_NEAR(Line(own, "SCH11", "fld_1"), 500.0, 1e-9);
    EXPECT_NEAR(Line(own, "SCH1", "fld_323"), 2815.45, 0.005); // 500 + 2,315.45 of this year's

    // Next year's notice carries what this year leaves.
    TaxReturn r = Read(kStudent);
    RollOver(r, &Config());
    EXPECT_NEAR(Amount(*r.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview), "fld_TuitionUnusedAmtFed"),
                2744.55, 0.005);
    EXPECT_NEAR(Line(r, "SCH11", "fld_1"), 2744.55, 0.005);
}
