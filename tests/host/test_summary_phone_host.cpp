// The return summary's telephone: its ten-character field holds the digits of the T1's telephone,
// however the T1 writes the number, for a return entered as a filer enters it.
#include "host_return_util.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1ks/taxdata_t1ks.h"

#include <gtest/gtest.h>

#include <string>

using namespace kvtax;
using namespace kvtax::test;

namespace {

TEST(SummaryPhoneHost, TheSummaryHoldsTheDigitsOfTheT1Telephone) {
    const struct {
        const char *written, *summary;
    } cases[] = {
        {"(613)-5550100", "6135550100"}, // the T1's own layout, 13 characters
        {"613 555 0100", "6135550100"},  {"6135550100", "6135550100"},
        {"(000)-0000000", ""},  // the T1's empty number: nothing entered
        {"1-613-555-0100", ""}, // eleven digits do not fit the summary's ten
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        Json d = Json::parse(R"({"province": "ON",
          "forms": {"T1": {"fld_FirstName": "Dana", "fld_LastName": "Example", "fld_DOB": "1975-04-02"}},
          "slips": {"T4": [{"box_name": "Employer", "prov": 9, "box_14": 30000}]}})");
        d["forms"]["T1"]["fld_Phone"] = c.written;
        TaxReturn r = FromDescription(d);
        const auto *ks = r.Get<CTaxData_T1KS>("T1KS");
        ASSERT_NE(ks, nullptr);
        EXPECT_STREQ(ks->fld_Phone.m_strValue.GetString(), c.summary);
        // The 16-character telephone of the summary takes the number as the T1 writes it.
        EXPECT_STREQ(ks->Phone.m_strValue.GetString(), c.written);
        EXPECT_DOUBLE_EQ(ks->field_150.m_dValue, 30000.0);
        ExpectSteady(r);
    }
}

// The summary follows the T1 as it changes between calculations: each number and name typed anew
// reaches it at the next calculation, and a summary field changed meanwhile gets the T1's again.
TEST(SummaryPhoneHost, TheSummaryFollowsATelephoneAndNameTypedAfterACalculation) {
    TaxReturn r = Read(R"({"province": "ON",
          "forms": {"T1": {"fld_FirstName": "Dana", "fld_LastName": "Example", "fld_DOB": "1975-04-02",
                           "fld_Phone": "(613)-5550100"}},
          "slips": {"T4": [{"box_name": "Employer", "prov": 9, "box_14": 30000}]}})");
    auto *t1 = r.Get<CTaxData_T1>("T1");
    const auto *ks = r.Get<CTaxData_T1KS>("T1KS");
    ASSERT_NE(ks, nullptr);
    const struct {
        const char *written, *summary;
    } cases[] = {
        {"(000)-0000000", ""},
        {"(819)-5550199", "8195550199"},
        {"1-613-555-0100", ""},
        {"(819)-5550199", "8195550199"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        t1->fld_Phone = c.written;
        Recalculate(r, Config().calc);
        EXPECT_STREQ(ks->fld_Phone.m_strValue.GetString(), c.summary);
    }
    r.Get<CTaxData_T1KS>("T1KS")->fld_Phone = "1";
    t1->fld_FirstName = "Jo";
    Recalculate(r, Config().calc);
    EXPECT_STREQ(ks->fld_Phone.m_strValue.GetString(), "8195550199");
    EXPECT_STREQ(ks->FullName.m_strValue.GetString(), "Jo Example");
    // Ten other digits, as many as the T1's: the summary still gets the T1's.
    r.Get<CTaxData_T1KS>("T1KS")->fld_Phone = "8195550100";
    Recalculate(r, Config().calc);
    EXPECT_STREQ(ks->fld_Phone.m_strValue.GetString(), "8195550199");
}

} // namespace
