// Schedule 3 in the host: the example return against a hand calculation, the extra entries in the
// description and the dump, a net capital loss, and the schedule saved and loaded with the return.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include "kv_federal/capital_gains/sch3/taxdata_sch3.h"
#include "kv_federal/core/t1/taxdata_t1.h"

#include <gtest/gtest.h>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

TaxReturn FromJson(const Json &d) {
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    return r;
}

Json ExampleJson() {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/capital_gains.json");
}

TEST(CapitalGainsHost, ExampleMatchesTheHandCalculation) {
    TaxReturn r = FromJson(ExampleJson());
    auto *s3 = r.Get<CTaxData_Schedule_3>("SCH3");
    auto *t1 = r.Get<CTaxData_T1>("T1");
    ASSERT_NE(s3, nullptr);
    // Shares: 15000 - 9000 - 100 = 5900, and the extra entry 4000 - 5000 - 50 = -1050.
    EXPECT_DOUBLE_EQ(s3->fld_131.m_dValue, 19000.0);
    EXPECT_DOUBLE_EQ(s3->fld_132.m_dValue, 4850.0);
    // Real estate: 120000 - 90000 - 6000.
    EXPECT_DOUBLE_EQ(s3->fld_138.m_dValue, 24000.0);
    EXPECT_DOUBLE_EQ(s3->fld_197.m_dValue, 28850.0);
    EXPECT_DOUBLE_EQ(s3->fld_199.m_dValue, 14425.0);
    // Line 127, and last year's net capital loss of 3000 claimed against it on line 253.
    EXPECT_DOUBLE_EQ(t1->fld_127.m_dValue, 14425.0);
    EXPECT_DOUBLE_EQ(t1->fld_150.m_dValue, 60000.0 + 14425.0);
    EXPECT_DOUBLE_EQ(t1->fld_253.m_dValue, 3000.0);
    EXPECT_DOUBLE_EQ(t1->fld_260.m_dValue, 74425.0 - 3000.0);
}

TEST(CapitalGainsHost, EntriesReadDumpAndReadBack) {
    TaxReturn r = FromJson(ExampleJson());
    Json dump = DumpReturn(r);
    const Json &entries = dump["forms"]["SCH3"]["entries"];
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["name"], "Northern Fund units");
    EXPECT_DOUBLE_EQ(entries[0]["gain_applied"].get<double>(), -1050.0);
    TaxReturn back = FromJson(dump);
    EXPECT_FALSE(*back.Get<CTaxData_Schedule_3>("SCH3") != *r.Get<CTaxData_Schedule_3>("SCH3"));
}

TEST(CapitalGainsHost, BadEntriesAreRefusedWithAClearError) {
    struct Case {
        Json entries;
        const char *message;
    } cases[] = {
        {Json::parse(R"([{"colour": 1}])"), "has no column 'colour'"},
        {Json::parse(R"({"name": "x"})"), "a list of objects"},
        {Json::parse(R"([{"proceeds": "lots"}])"), "proceeds"},
        {Json::parse(R"([3])"), "entries[0]"},
    };
    for (const Case &c : cases) {
        Json d = ExampleJson();
        d["forms"]["SCH3"]["entries"] = c.entries;
        try {
            ReadDescription(d, Config().registry);
            ADD_FAILURE() << "accepted " << c.entries.dump();
        } catch (const HostError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    Json d = ExampleJson();
    Json many = Json::array();
    for (int i = 0; i <= CTaxData_Schedule_3::MAX_MORE_EQUITY_ENTRIES; ++i)
        many.push_back(Json::object());
    d["forms"]["SCH3"]["entries"] = many;
    EXPECT_THROW(ReadDescription(d, Config().registry), HostError);
}

TEST(CapitalGainsHost, ANetCapitalLossLeavesLine127AtZero) {
    Json d = ExampleJson();
    d["forms"]["SCH3"]["fld_138_costbase_1"] = 130000; // real estate loss of 16000
    d["forms"]["SCH3"].erase("entries");
    d["forms"]["SCH3"]["fld_moreentry"] = 1;
    TaxReturn r = FromJson(d);
    auto *s3 = r.Get<CTaxData_Schedule_3>("SCH3");
    EXPECT_DOUBLE_EQ(s3->fld_199.m_dValue, (5900.0 - 16000.0) * 0.5);
    EXPECT_DOUBLE_EQ(r.Get<CTaxData_T1>("T1")->fld_127.m_dValue, 0.0);
}

} // namespace

namespace {

TEST(CapitalGainsHost, SavedAndLoadedWithTheReturnEntriesIncluded) {
    TaxReturn r = FromJson(ExampleJson());
    std::vector<BYTE> bytes = StoreReturn(r);
    TaxReturn back = LoadReturn(bytes, Config().registry);
    auto *s3 = back.Get<CTaxData_Schedule_3>("SCH3");
    ASSERT_NE(s3, nullptr);
    EXPECT_FALSE(*s3 != *r.Get<CTaxData_Schedule_3>("SCH3"));
    ASSERT_EQ(s3->GetMoreEquityEntryCount(), 1);
    EXPECT_EQ(s3->GetMoreEquityEntry(0)->m_fldName.m_strValue, CString("Northern Fund units"));
    // A file cut inside the schedule's record is refused, not half loaded.
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    EXPECT_THROW(LoadReturn(cut, Config().registry), HostError);
}

TEST(CapitalGainsHost, RollOverKeepsTheClaimPercentagesAndClearsTheAmounts) {
    Json d = ExampleJson();
    d["forms"]["SCH3"]["fld_138_percent"] = 50;
    TaxReturn r = FromJson(d);
    RollOver(r);
    auto *s3 = r.Get<CTaxData_Schedule_3>("SCH3");
    ASSERT_NE(s3, nullptr);
    EXPECT_DOUBLE_EQ(s3->fld_138_percent.m_dValue, 50.0);
    EXPECT_DOUBLE_EQ(s3->fld_138_disposition_1.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(s3->fld_199.m_dValue, 0.0);
}

} // namespace
