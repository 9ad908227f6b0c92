// What kvtax tells a user: messages that name their form, copy and key, the question that stops a
// run, the summary's lines and what is to be fixed before filing, and the commands' outputs.
#include "checks.h"
#include "host_return_util.h"
#include "kvtax_process_util.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace kvtax;
using namespace kvtax::test;
using namespace test_files;

namespace {

// A T1 with its identification, so that its page-1 checks say nothing.
const char kIdentified[] = R"("fld_FirstName": "Ann", "fld_LastName": "Example", "fld_SinNum": "123456782",
    "fld_iLastnameChanged": "no", "fld_Addr": "100 Main Street", "fld_LargerCity": "Ottawa",
    "fld_PostCode": "K1A 0B1", "fld_iProvResidence": "ON", "fld_nLanguage": "English",
    "fld_nMaritalStatus": "single", "fld_DOB": "1985-06-15", "fld_nForeignProperty": "no",
    "fld_m_iSameNameAddrAsLastYear": "yes")";

std::string Identified(const std::string &t1, const std::string &rest = "") {
    return R"({"province": "ON", "forms": {"T1": {)" + std::string(kIdentified) +
           (t1.empty() ? "" : ", " + t1) + "}" + rest + "}}";
}

std::vector<std::string> ErrorsOf(const std::string &json) {
    TaxReturn r = Read(json);
    return RunChecks(r, Config(), true).errors;
}

// Runs of blanks as one (the summary aligns its amounts).
std::string Squeeze(const std::string &s) {
    std::string out;
    for (char c : s)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

bool Holds(const std::vector<std::string> &list, const std::string &text) {
    for (const std::string &s : list)
        if (s == text)
            return true;
    return false;
}

TEST(UserMessages, EachMessageNamesItsFormAndKey) {
    // The T1's page-1 questions name the answer that holds them.
    const std::vector<std::string> bare =
        ErrorsOf(R"({"province": "ON", "forms": {"T1": {"fld_101": 100}}})");
    for (const char *m : {"T1 fld_nLanguage: Select your language preference on page 1.",
                          "T1 fld_FirstName, fld_LastName: Please enter the firstname and lastname.",
                          "T1 fld_iProvResidence: Enter the province of your residence on page 1.",
                          "T1 fld_SinNum: The SIN (Social Insurance Number) is NOT valid."})
        EXPECT_TRUE(Holds(bare, m)) << m;
    // A message that names lines by number names their keys.
    const std::vector<std::string> lines = ErrorsOf(Identified(R"("fld_101": 1000, "fld_103": 2000)"));
    EXPECT_TRUE(Holds(lines, "T1 fld_103, fld_101: Field 103 cannot be greater than field 101."))
        << lines.size();
    for (const std::string &m : lines)
        EXPECT_EQ(m.rfind("T1 ", 0), 0u) << m;
}

TEST(UserMessages, NumbersInAMessageAreTheFormsLines) {
    TaxReturn r = Read(R"({"province": "ON", "forms": {"T1": {}}})");
    const FormInstance &t1 = *r.Find("T1");
    const struct {
        const char *text;
        const char *named;
    } cases[] = {
        {"Field 250 in T1 cannot be greater than the total of fields 144, 145, and 146 of T1.",
         "T1 fld_250, fld_144, fld_145, fld_146: "},
        {"An entry on line 244 of form T1 requires an entry on line 101 of form T1.",
         "T1 fld_244, fld_101: "},
        // A number no line of the form has names nothing.
        {"Field 9 is wrong.", "T1: "},
        {"Your birthdate is invalid.", "T1 fld_DOB: "},
        // The words in any case, but not the end of a longer word; a box only on a slip.
        {"LINE 101 is wrong.", "T1 fld_101: "},
        {"The baseline 101 is wrong.", "T1: "},
        {"Box 101 is wrong.", "T1: "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NamedMessage(t1, c.text), std::string(c.named) + c.text);
    // A slip's boxes, and its number counted from 1.
    TaxReturn slips = Read(R"({"province": "ON", "slips": {"T4": [{"box_14": 1}, {"box_14": 2}]}})");
    EXPECT_EQ(NamedMessage(*slips.Find("T4", 1, FormFamily::Slip), "Box 14 is wrong."),
              "T4 slip 2 box_14: Box 14 is wrong.");
}

// Every answer the page-1 table names is a field of the T1, and every message it names has its text.
TEST(UserMessages, ThePageOneAnswersAreTheT1s) {
    TaxReturn r = Read(R"({"province": "ON"})");
    const FormInstance &t1 = *r.Find("T1");
    for (UINT id : {62614u, 62695u, 62813u, 62776u, 62603u, 62580u, 62610u, 62738u, 62465u, 62468u, 62481u}) {
        CString text;
        ASSERT_TRUE(text.LoadString(id)) << id;
        const std::string named = NamedMessage(t1, text.str());
        const std::string keys = named.substr(3, named.size() - 3 - text.str().size() - 2);
        ASSERT_FALSE(keys.empty()) << named;
        std::stringstream list(keys);
        for (std::string key; std::getline(list, key, ',');) {
            if (key[0] == ' ')
                key.erase(0, 1);
            EXPECT_NE(t1.Field(key), nullptr) << key << " of " << named;
        }
        // A message that only begins with the question's text is not the question.
        EXPECT_EQ(NamedMessage(t1, text.str() + " again"), "T1: " + text.str() + " again");
    }
}

// RRSP contributions without last year's deduction limit deduct nothing: a note names the answer.
TEST(UserMessages, AnRrspContributionWithoutItsLimitIsNamed) {
    TaxReturn without =
        Read(Identified(R"("fld_101": 50000)", R"(}, "interview": {"RRSPCONTRIB": {"fld_2": 3000})"));
    const CheckResult c = RunChecks(without, Config(), true);
    ASSERT_EQ(c.warnings.size(), 1u);
    EXPECT_EQ(c.warnings[0].rfind("SCH7 fld_10: RRSP contributions of 3000.00 are given (line 245)", 0), 0u)
        << c.warnings[0];
    EXPECT_NE(c.warnings[0].find("LASTYEARAMOUNTS fld_RRSP_limit"), std::string::npos);
    EXPECT_DOUBLE_EQ(Line(without, "T1", "fld_208"), 0.0);
    TaxReturn with =
        Read(Identified(R"("fld_101": 50000)", R"(}, "interview": {"RRSPCONTRIB": {"fld_2": 3000},
        "LASTYEARAMOUNTS": {"fld_RRSP_limit": 9000})"));
    EXPECT_TRUE(RunChecks(with, Config(), true).warnings.empty());
    EXPECT_DOUBLE_EQ(Line(with, "T1", "fld_208"), 3000.0);
}

class KvtaxForUsers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MakeTempDir("kvtax-users", dir)); }
    void TearDown() override { RemoveTree(dir); }
    Result Kvtax(const std::string &args) { return RunKvtax(dir, args); }
    std::string dir;
};

// A question that stops the run is printed first, as a question, with the answer --yes gives.
TEST_F(KvtaxForUsers, AStoppingQuestionComesFirst) {
    WriteAll(dir + "/r.json", R"({"province": "ON", "forms": {"T1": {"fld_101": 50000}}})");
    const Result r = Kvtax("compute '" + dir + "/r.json'");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.out.rfind("Question of T1 (not answered, so nothing is filed; exit code 3):\n"
                          "  \"Please confirm that tax payer has no first name.\": do you confirm it?\n"
                          "  --yes answers: yes (confirmed)\n",
                          0),
              0u)
        << r.out;
    EXPECT_LT(r.out.find("Question of T1"), r.out.find("Total income (line 150)"));
    EXPECT_NE(r.err.find("stopped at a confirmation of T1"), std::string::npos) << r.err;
}

// The summary: the tax deducted and the provincial tax typed, and the messages to fix before filing
// apart from the notes.
TEST_F(KvtaxForUsers, TheSummarySaysWhatToFixBeforeFiling) {
    WriteAll(dir + "/r.json", R"({"province": "ON", "forms": {"T1": {"fld_101": 50000, "fld_428": 2400}},
        "slips": {"T4AP": [{"box_14": 100, "box_20": 150, "box_22": 9000}]}})");
    const Result r = Kvtax("compute '" + dir + "/r.json' --yes");
    ASSERT_EQ(r.code, EXIT_CHECKS) << r.err; // the checks report what is to fix
    const std::string out = Squeeze(r.out);
    EXPECT_NE(out.find("Provincial tax as typed (line 428): 2400.00\n"), std::string::npos) << r.out;
    EXPECT_NE(out.find("Total income tax deducted (line 437): 9000.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  To fix before filing (11):\n    T1 fld_FirstName, fld_LastName: "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  Notes (1):\n    T4AP slip 1 box_20: box 20 was typed as 150.00"),
              std::string::npos)
        << r.out;
}

// import-sch3 saves and files the imported return as compute does.
TEST_F(KvtaxForUsers, ImportSch3WritesTheImportedReturn) {
    WriteAll(dir + "/two.csv", "100,ABC Corp,1500.00,1200.00,25.00\n");
    const std::string example = std::string(KV_SOURCE_DIR) + "/examples/capital_gains.json";
    Result r = Kvtax("import-sch3 '" + example + "' '" + dir +
                     "/two.csv' --append --columns 1,2,3,4,5 --out '" + dir + "/out' --yes");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Filed "), std::string::npos) << r.out;
    // By hand: the example's 14425.00 of taxable gains and half of (1500 - 1200 - 25).
    const Result dumped = Kvtax("dump '" + dir + "/out/return.kvr'");
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    const auto json = nlohmann::json::parse(dumped.out);
    EXPECT_DOUBLE_EQ(json["forms"]["SCH3"]["fld_199"].get<double>(), 14425.0 + 137.5);
    EXPECT_EQ(json["forms"]["SCH3"]["entries"].size(), 2u);
    EXPECT_TRUE(Exists(dir + "/out/return.tax"));
}

// Every command that writes a folder makes a missing one in a folder that exists, and refuses one
// whose folder is missing before it prints anything.
TEST_F(KvtaxForUsers, TheOutputFolderIsMadeAlike) {
    const std::string example = std::string(KV_SOURCE_DIR) + "/examples/efile_forms.json";
    const std::string templates = std::string(KV_SOURCE_DIR) + "/host/templates";
    const std::string commands[] = {
        "compute '" + example + "' --yes --out ",
        "t1013 '" + example + "' --templates '" + templates + "' --out ",
        "t1135 '" + example + "' --templates '" + templates + "' --out ",
    };
    int n = 0;
    for (const std::string &c : commands) {
        SCOPED_TRACE(c);
        const std::string made = dir + "/made" + std::to_string(++n);
        Result r = Kvtax(c + "'" + made + "'");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(Exists(made));
        r = Kvtax(c + "'" + dir + "/none/out'");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(
            r.err.find("cannot create " + dir + "/none/out: the folder " + dir + "/none does not exist"),
            std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Rolling over names the amounts carried and the year of the new return, and takes return files only.
TEST_F(KvtaxForUsers, RolloverNamesWhatItCarries) {
    // 5000 contributed against a limit of 3000: 3000 deducted, 2000 unused and carried to 2015.
    WriteAll(dir + "/r.json",
             Identified(R"("fld_101": 50000)", R"(}, "interview": {"RRSPCONTRIB": {"fld_2": 5000},
        "LASTYEARAMOUNTS": {"fld_RRSP_limit": 3000})"));
    ASSERT_EQ(Kvtax("compute '" + dir + "/r.json' --yes --out '" + dir + "/out'").code, 0);
    Result r = Kvtax("rollover '" + dir + "/out/return.kvr' '" + dir + "/next.kvr'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("into the 2015 return; saved " + dir + "/next.kvr\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Carried forward: SCH7 LASTYEARAMOUNTS\n"
                         "Amounts the 2015 return opens with:\n"
                         "  SCH7 fld_1 (line 1): 2000.00\n"
                         "  LASTYEARAMOUNTS fld_RRSP_Unused: 2000.00\n"),
              std::string::npos)
        << r.out;

    const std::string description = std::string(KV_SOURCE_DIR) + "/examples/single_employee.json";
    r = Kvtax("rollover '" + description + "' '" + dir + "/next2.kvr'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("is a return description: rollover takes a return file (.kvr)"), std::string::npos)
        << r.err;
    WriteAll(dir + "/text.txt", "not a return");
    r = Kvtax("rollover '" + dir + "/text.txt' '" + dir + "/next3.kvr'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("rollover takes a return file (.kvr), such as the return.kvr"), std::string::npos)
        << r.err;
    EXPECT_FALSE(Exists(dir + "/next2.kvr"));
}

// A folder holding another person's return: the summary says it is replaced.
TEST_F(KvtaxForUsers, ReplacingAnotherPersonsReturnIsSaid) {
    const std::string ann = std::string(KV_SOURCE_DIR) + "/examples/single_employee.json";
    const std::string marc = std::string(KV_SOURCE_DIR) + "/examples/donations_and_tuition.json";
    ASSERT_EQ(Kvtax("compute '" + ann + "' --yes --out '" + dir + "/out'").code, 0);
    Result r = Kvtax("compute '" + ann + "' --yes --out '" + dir + "/out'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find("another person"), std::string::npos) << r.out;
    r = Kvtax("compute '" + marc + "' --yes --out '" + dir + "/out'");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Replaced " + dir +
                         "/out/return.kvr: it held the return of another person (SIN "
                         "123456782; this return's is 046454286)"),
              std::string::npos)
        << r.out;
}

} // namespace
