// Independent returns on independent threads from a cold start: eight threads each build their first
// Schedule 1 (the first in the process, which fills the shared bracket table), compute a return, check it
// with their own answers and file it, at the same time; and eight threads import workbooks into their
// returns' Schedule 3 at once, the first opening the .xls reader's library among them. Each test runs as
// its own process so that nothing was built or opened before; under ThreadSanitizer (KV_TSAN) it must
// give no report.
#include "at_once.h"
#include "checks.h"
#include "description.h"
#include "filing.h"
#include "host_config.h"
#include "subsystems/capital_gains.h"
#include "xls_workbooks.h"

#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace kvtax;

namespace {

// A married taxpayer whose family tax cut asks to confirm the spouse's zero income: a question each
// thread answers for itself.
const char kReturn[] = R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_FirstName": "Ann", "fld_LastName": "Example", "fld_DOB": "1980-01-01",
            "fld_nMaritalStatus": 0, "fld_101": 90000, "fld_428": 2400 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127 },
    "SCH1A": { "fld_separate90": 1, "fld_prison90": 1, "fld_child18": 0,
               "fld_NonRefCredit_spouse": 1670.70 }
  }
})";

struct Outcome {
    double basicTax = 0.0;
    double cut = 0.0;
    bool stopped = false;
    size_t filedRecords = 0;
};

TEST(ColdStart, EightThreadsBuildTheirFirstScheduleOneAndComputeIndependently) {
    ASSERT_TRUE(TaxData_Sch1::GetTaxStairs().IsEmpty()) << "a Schedule 1 was built before the threads";
    constexpr int kThreads = 8;
    const Json description = Json::parse(kReturn);
    std::vector<Outcome> outcomes(kThreads);
    RunAtOnce(kThreads, [&](int i) {
        const HostConfig &config = BuiltInConfig();
        TaxReturn ret = ReadDescription(description, config.registry, config.onNewReturn);
        Recalculate(ret, config.calc);
        // Even threads confirm every question, odd ones refuse: each return's own answers.
        CheckResult checks = RunChecks(ret, config, i % 2 == 0);
        FilingResult filing = WriteFiling(ret, config);
        auto *s1 = ret.Get<TaxData_Sch1>("SCH1");
        outcomes[i] = {s1->fld_429.m_dValue, s1->fld_423.m_dValue, checks.stopped, filing.text.size()};
    });

    // The same return computed alone, now that everything is warm.
    const HostConfig &config = BuiltInConfig();
    TaxReturn alone = ReadDescription(description, config.registry, config.onNewReturn);
    Recalculate(alone, config.calc);
    const double basicTax = alone.Get<TaxData_Sch1>("SCH1")->fld_429.m_dValue;
    ASSERT_GT(basicTax, 0.0);
    EXPECT_EQ(TaxData_Sch1::GetTaxStairs().GetLevelCount(), 4);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_DOUBLE_EQ(outcomes[i].basicTax, basicTax) << "thread " << i;
        EXPECT_GT(outcomes[i].cut, 0.0) << "thread " << i;
        EXPECT_EQ(outcomes[i].stopped, i % 2 != 0) << "thread " << i;
        EXPECT_EQ(outcomes[i].filedRecords, outcomes[0].filedRecords) << "thread " << i;
    }
}

// Eight threads import workbooks into their own returns at once, several times each, from a cold
// start: every import gives the answer the same workbook gives imported alone. Each import forks a
// child that starts the reader program: a child forked while another thread holds a lock (the
// allocator's, say) must never wait for it, the children of one thread must hold nothing of
// another's (its pipe above all), and the first opening of the reader's library is shared.
TEST(ColdStart, EightThreadsImportWorkbooksAtOnceAndEachGetsTheAnswerOfAnImportAlone) {
    char folder[] = "/tmp/kvcold_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_TRUE(kvtest::WriteTestWorkbooks(folder)) << "python3 with xlwt is needed to write the workbooks";
    // Workbooks of several sizes, and one that is refused, so the children end at different times.
    const std::vector<std::string> workbooks = {"rows_1000.xls", "three_cols.xls", "kinds.xls",
                                                "huge_sheet.xls"};
    constexpr int kThreads = 8;
    constexpr int kRounds = 6;
    const Json description =
        Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_101": 50000}, "SCH3": {}}})");
    const Sch3ImportColumns columns{1, 2, 3, 4, 5};
    auto import = [&](const std::string &workbook) {
        const HostConfig &config = BuiltInConfig();
        TaxReturn ret = ReadDescription(description, config.registry, config.onNewReturn);
        Sch3ImportOutcome r = ImportIntoSchedule3(ret, std::string(folder) + "/" + workbook, false, columns);
        return r.bOK ? "imported " + std::to_string(r.nRowsRead) + " rows\n" + r.entries
                     : "refused: " + r.strError;
    };
    std::vector<std::vector<std::string>> answers(kThreads, std::vector<std::string>(kRounds));
    RunAtOnce(kThreads, [&](int i) {
        for (int round = 0; round < kRounds; ++round)
            answers[i][round] = import(workbooks[(i + round) % workbooks.size()]);
    });

    // Each workbook imported alone, now that the library is open.
    std::vector<std::string> alone;
    for (const std::string &w : workbooks)
        alone.push_back(import(w));
    EXPECT_EQ(alone[0].rfind("imported 1000 rows\n", 0), 0u) << alone[0].substr(0, 200);
    EXPECT_EQ(alone[3].rfind("refused: ", 0), 0u) << alone[3].substr(0, 200);
    for (int i = 0; i < kThreads; ++i)
        for (int round = 0; round < kRounds; ++round)
            EXPECT_EQ(answers[i][round], alone[(i + round) % workbooks.size()])
                << "thread " << i << ", round " << round << ": " << answers[i][round].substr(0, 200);
    std::filesystem::remove_all(folder);
}

} // namespace
