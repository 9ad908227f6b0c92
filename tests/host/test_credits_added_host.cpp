// The credit forms' host derivations on a form added to a return that was already calculated: the
// next recalculation works the new form out and feeds the return from it, exactly as when the
// return held the form from the start, and the members the host sets on the form are set.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "host_return_util.h"
#include "return_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

// A description given inline or as the name of an example.
Json Description(const std::string &text) {
    if (text.size() > 5 && text.compare(text.size() - 5, 5, ".json") == 0)
        return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + text);
    return ParseJsonText(text, "test description");
}

struct HostMember {
    const char *name;
    double value;
};

struct Case {
    const char *description; // holds the form that is added
    const char *form;
    // An amount the form's derivation gives, by hand.
    const char *amountForm;
    const char *key;
    double amount;
    std::vector<HostMember> members; // members the host sets on the added form
};

} // namespace

TEST(CreditsAddedHost, AFormAddedToACalculatedReturnIsWorkedOutAtTheNextRun) {
    const Case cases[] = {
        // The benefits no longer deferred join a typed line 101 (40,000 + 1,500) ...
        {R"({"province": "ON", "forms": {"T1": {"fld_101": 40000},
            "T1212": {"fld_1": 1000, "fld_2": 500, "fld_4": 2000}}})",
         "T1212",
         "T1",
         "fld_101",
         41500.0,
         {}},
        // ... or are line 101 alone.
        {R"({"province": "ON", "forms": {"T1": {"fld_130": 500},
            "T1212": {"fld_1": 1000, "fld_2": 500, "fld_4": 2000}}})",
         "T1212",
         "T1",
         "fld_101",
         1500.0,
         {}},
        // The total split income is deducted on line 232; the form takes the province.
        {R"({"province": "ON", "forms": {"T1": {"fld_101": 40000, "fld_130": 1000},
            "T1206": {"fld_6835": 600, "fld_6834": 400, "fld_other_split_income": 400}}})",
         "T1206",
         "T1",
         "fld_232",
         1000.0,
         {{"m_nProvince", PROV_ON}}},
        // Half of the 24,000 of pension income goes; the form takes the taxpayer's age (69).
        {"pension_split.json", "T1032", "T1", "fld_PensionSplitDeduction", 12000.0, {{"m_nTaxpayerAge", 69}}},
        // The EI premiums deducted above the year's 913.68 come back on line 450.
        {"two_employers.json",
         "T2204",
         "T1",
         "fld_450",
         402.32,
         {{"m_nProvince", PROV_ON}, {"m_nCPPMonths", 12}, {"m_dEIInsurableEarnings", 70000}}},
        // The investment tax credit claims all of federal tax (2,802.18) on line 412.
        {"investment_credits.json", "T2038", "SCH1", "fld_412", 2802.18, {}},
        // The additional tax on accumulated income payments: 20% of 8,000, its Quebec share 60% of it.
        {R"({"province": "ON", "forms": {"T1": {"fld_101": 40000},
            "T1172": {"fld_1": 8000, "fld_2": 3000, "fld_5": 60000}}})",
         "T1172",
         "SCH1",
         "fld_418",
         1600.0,
         {{"m_nProvince", PROV_ON}}},
        {R"({"province": "QC", "forms": {"T1": {"fld_101": 40000},
            "T1172": {"fld_1": 8000, "fld_2": 3000, "fld_5": 60000}}})",
         "T1172",
         "SCH1",
         "fld_418",
         960.0,
         {{"m_nProvince", PROV_QC}}},
        // Area I of the loss carryback repeats the return's lines, line K Schedule 3's net loss.
        {R"({"province": "ON", "forms": {"T1": {"fld_101": 28000, "fld_121": 500, "fld_221": 1500},
            "T1A": {"fld_6625": 100}}})",
         "T1A",
         "T1A",
         "fld_loss_2",
         1000.0,
         {}},
        {R"({"province": "ON", "forms": {"T1": {"fld_101": 40000},
            "SCH3": {"fld_132_disposition_1": 1000, "fld_132_costbase_1": 5000},
            "T1A": {"fld_l": 1500, "fld_m": 1500}}})",
         "T1A",
         "T1A",
         "fld_k",
         2000.0,
         {}},
        // The capital gains deduction takes Schedule 3's gains on qualified property and is line 254.
        {R"({"province": "ON", "forms": {"T1": {"fld_101": 40000, "fld_217": 1000},
            "SCH3": {"fld_107_disposition_1": 30000, "fld_107_costbase_1": 10000},
            "T657": {}}})",
         "T657",
         "T1",
         "fld_254",
         9000.0,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " in " + c.description);
        const Json with = Description(c.description);
        Json without = with;
        without["forms"].erase(c.form);
        const Json *members = nullptr;
        if (with.contains("members") && with["members"].contains(c.form)) {
            members = &with["members"][c.form];
            without["members"].erase(c.form);
        }

        TaxReturn fresh = Read(with.dump());
        TaxReturn added = Read(without.dump());
        // A return whose slips need the form (CPP or EI withheld above the year's maximum needs a
        // T2204) holds it already: the form the host added must then give what the filer's does.
        if (!added.Find(c.form))
            AddForm(added, c.form, with["forms"][c.form], members);
        Recalculate(added, Config().calc);

        EXPECT_NEAR(Line(added, c.amountForm, c.key), c.amount, 0.005);
        // Every field as in the return that held the form from the start (the differences as a patch).
        EXPECT_EQ(Json::diff(DumpReturn(fresh), DumpReturn(added)), Json::array());
        const FormInstance *fi = added.Find(c.form);
        ASSERT_NE(fi, nullptr);
        for (const HostMember &m : c.members)
            EXPECT_DOUBLE_EQ(GetMember(*fi, m.name), m.value) << m.name;
        ExpectSteady(added);
    }
}
