// Whole returns of the same forms bound in turn in one configuration each give what the same return
// gives alone in a configuration of its own: what the derivations work out from which forms a return
// holds, made on the first return, holds for the later ones whatever their forms hold; and a form
// added between runs is taken. The expected lines are worked out by hand from the 2014 rules.
#include "host_return_util.h"

#include "host_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

// The description with every amount of 100 or more on its forms, its interview pages and its
// dependants' entries multiplied by `factor` (codes, answers and flags, all small, kept): a return
// of the same forms with other amounts.
Json Scaled(Json d, double factor) {
    const auto scale = [factor](Json &fields) {
        for (auto &[key, value] : fields.items())
            if (value.is_number() && std::abs(value.get<double>()) >= 100.0)
                value = value.get<double>() * factor;
    };
    for (const char *part : {"forms", "interview"})
        if (d.contains(part))
            for (auto &[name, fields] : d[part].items())
                scale(fields);
    if (d.contains("dependants"))
        for (Json &dependant : d["dependants"])
            scale(dependant);
    return d;
}

CFloatField &AmountField(FormInstance &fi, const char *key) {
    auto *f = dynamic_cast<CFloatField *>(fi.Field(key));
    if (!f)
        throw std::runtime_error(std::string("no amount field ") + key);
    return *f;
}

} // namespace

// The CPP and EI overpayment form: the host's own for T4 slips without a T2204 (with Schedule 13's
// premiums or without), and the filer's T2204.
TEST(FormsWholeReturns, OverpaymentFormsOfTheSameFormsGiveWhatEachGivesAlone) {
    const auto parse = [](std::initializer_list<const char *> jsons) {
        std::vector<Json> out;
        for (const char *json : jsons)
            out.push_back(Json::parse(json));
        return out;
    };
    ExpectEachGivesWhatItGivesAlone(
        {
            parse({
                R"({"province": "ON", "slips": {"T4": [{"prov": 9, "box_14": 40000, "box_26": 40000,
                                                    "box_16": 1806.75, "box_18": 752},
                                                   {"prov": 9, "box_14": 30000, "box_26": 30000,
                                                    "box_16": 1311.75, "box_18": 564}]}})",
                R"({"province": "ON", "slips": {"T4": [{"prov": 9, "box_14": 10000, "box_26": 10000,
                                                    "box_16": 400},
                                                   {"prov": 9, "box_14": 0}]}})",
            }),
            parse({
                R"({"province": "ON", "forms": {"SCH13": {"fld_5478": 40000}},
                "slips": {"T4": [{"prov": 9, "box_14": 50000, "box_26": 50000, "box_16": 2301.75,
                                  "box_18": 940, "box_24": 48600}]}})",
                R"({"province": "ON", "forms": {"SCH13": {"fld_5478": 0}},
                "slips": {"T4": [{"prov": 9, "box_14": 20000, "box_26": 20000, "box_16": 900,
                                  "box_18": 376, "box_24": 20000}]}})",
            }),
            parse({
                R"({"province": "ON", "forms": {"T2204": {"fld_ws_5554": 60000}},
                "slips": {"T4": [{"prov": 9, "box_14": 60000, "box_26": 60000, "box_16": 2600,
                                  "box_18": 1000, "box_24": 60000}]}})",
                R"({"province": "ON", "forms": {"T2204": {}},
                "slips": {"T4": [{"prov": 9, "box_14": 5000, "box_26": 5000, "box_16": 74.25}]}})",
            }),
        },
        *MakeBuiltInConfig());
}

// A second T4 slip added between runs joins the overpayment form. One slip of 40,000 with the
// contribution its earnings require, (40,000 - 3,500) x 4.95% = 1,806.75, overpays nothing; with a
// second such slip 3,613.50 was deducted against the year's maximum of (52,500 - 3,500) x 4.95% =
// 2,425.50: line 448 is 3,613.50 - 2,425.50 = 1,188.00.
TEST(FormsWholeReturns, ASlipAddedBetweenRunsJoinsTheOverpaymentForm) {
    std::unique_ptr<HostConfig> config = MakeBuiltInConfig();
    const char *json = R"({"province": "ON", "slips": {"T4": [{"prov": 9, "box_14": 40000,
                                                               "box_26": 40000, "box_16": 1806.75}]}})";
    // A return of the same forms first, so that the second binds with what the first worked out.
    TaxReturn first = ReadDescription(Json::parse(json), *config);
    Recalculate(first, config->calc);
    TaxReturn added = ReadDescription(Json::parse(json), *config);
    Recalculate(added, config->calc);
    EXPECT_NEAR(Amount(*added.Find("T1"), "fld_448"), 0.0, 0.005);
    FormInstance &t4 = added.Add(*config->registry.FindSlip("T4"));
    dynamic_cast<CIntField &>(*t4.Field("prov")).m_nValue = 9;
    AmountField(t4, "box_14").m_dValue = 40000.0;
    AmountField(t4, "box_26").m_dValue = 40000.0;
    AmountField(t4, "box_16").m_dValue = 1806.75;
    Recalculate(added, config->calc);
    EXPECT_NEAR(Amount(*added.Find("T1"), "fld_448"), 1188.0, 0.005);
}

// A return of many schedules (Schedules 1, 1-A, 2, 5 to 13, the tuition and disability transfers,
// the CPP and self-employment, other jurisdictions' taxes) with the interview's amounts: returns of
// the same forms with other amounts each give what they give alone.
TEST(FormsWholeReturns, SchedulesOfTheSameFormsGiveWhatEachGivesAlone) {
    Json d = ManySchedulesReturn();
    d["interview"]["GENERAL"] = Json::parse(R"({"fld_uniondue": 300, "fld_taxinstalment": 1200,
                                                "fld_otherdonation": 250, "fld_342": 400})");
    d["interview"]["LASTYEARAMOUNTS"] = Json::parse(R"({"fld_RRSP_limit": 8640, "fld_RRSP_Unused": 700,
                                                        "fld_TuitionUnusedAmtFed": 500})");
    d["interview"]["RRSPCONTRIB"] = Json::parse(R"({"fld_2": 1000, "fld_3": 2000})");
    d["forms"]["T691"] = Json::object();
    d["forms"]["T2209_2036"] = Json::parse(R"([{"fld_1_other": 300, "fld_nbincome_other": 2000}])");
    ExpectEachGivesWhatItGivesAlone({{d, Scaled(d, 0.5), Scaled(d, 1.75)}}, *MakeBuiltInConfig());
}

// A form added between runs is taken by the steps that find it: Schedule 11 by the tuition limits
// and Schedule 13 by the self-employment step. Taxable income is lines 101 and 135, 30,000 + 12,000 =
// 42,000 (the return deducts nothing), below the first bracket's top of 43,953: Schedule 11's limit
// (line 7) is 42,000. Schedule 13 line 1 is the self-employment income of line 135, 12,000.
TEST(FormsWholeReturns, AScheduleAddedBetweenRunsIsTaken) {
    std::unique_ptr<HostConfig> config = MakeBuiltInConfig();
    const char *json = R"({"province": "ON", "forms": {"T1": {"fld_101": 30000, "fld_135": 12000}}})";
    TaxReturn first = ReadDescription(Json::parse(json), *config);
    Recalculate(first, config->calc);
    TaxReturn added = ReadDescription(Json::parse(json), *config);
    Recalculate(added, config->calc);
    ASSERT_EQ(added.Find("SCH11"), nullptr);
    ASSERT_EQ(added.Find("SCH13"), nullptr);
    added.Add(*config->registry.FindForm("SCH11"));
    added.Add(*config->registry.FindForm("SCH13"));
    Recalculate(added, config->calc);
    EXPECT_NEAR(Amount(*added.Find("T1"), "fld_260"), 42000.0, 0.005);
    EXPECT_NEAR(Amount(*added.Find("SCH11"), "fld_7"), 42000.0, 0.005);
    EXPECT_NEAR(Amount(*added.Find("SCH13"), "fld_1"), 12000.0, 0.005);
}
