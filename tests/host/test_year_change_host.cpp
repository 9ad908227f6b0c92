// Rolling a whole return into next year: a 2014 return entered as a filer does (a slip, Schedule 3
// with an extra entry and a net capital loss, donations above the limit, a rental with its capital
// cost allowance limited by the income, moving expenses above the eligible income, an
// investment tax credit and a minimum tax carryover it cannot use) is saved, rolled over by the
// rollover command, loaded back, given next year's entries and computed. Each carried amount
// lands in next year's opening line and changes next year's result; nothing of the slips and none
// of this year's dispositions come along.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

const char kYear2014[] = R"({
  "province": "ON",
  "forms": {
    "T1": {
      "fld_FirstName": "Dana", "fld_LastName": "Example", "fld_SinNum": "046454286",
      "fld_iLastnameChanged": 1, "fld_Addr": "12 New Road", "fld_LargerCity": "Sudbury",
      "fld_Province": "ON", "fld_PostCode": "P3A 1A1", "fld_Phone": "(705)-5550100",
      "fld_iProvResidence": 9, "fld_nLanguage": 0, "fld_nMaritalStatus": 5, "fld_DOB": "1975-04-02",
      "fld_nForeignProperty": 1, "fld_m_iSameNameAddrAsLastYear": 0
    },
    "SCH3": {
      "fld_moreentry": 0,
      "entries": [{"shares": 100, "name": "Northern Fund units", "year": "2010",
                   "proceeds": 4000, "costbase": 10000, "outlays": 0}]
    },
    "SCH9": {"fld_1_fromother": 30000},
    "T776": [{
      "fld_name": "Dana Example", "fld_begindate": "2014-01-01", "fld_enddate": "2014-12-31",
      "fld_businessname": "Birch Duplex", "fld_ownership": 0,
      "fld_property_income_1": 10000, "fld_expense_3": 8000,
      "fld_a_1_1": 1, "fld_a_2_1": 100000
    }],
    "T1M": {"fld_1": 450, "fld_2": 5, "fld_date_move": "2014-09-01", "fld_move_reason": 0,
            "fld_newaddr_line_1": "12 New Road", "fld_exp_storage": 6000, "fld_eligible_income": 4000},
    "T2038": {"fld_6718_TradeName_1": "Electrician", "fld_6718_salary_1": 30000},
    "T691": {"fld_118": 1200}
  },
  "interview": {"LASTYEARAMOUNTS": {"fld_NetCapitalLoss": 1500}},
  "slips": {"T4": [{"box_name": "Northern Works Ltd.", "prov": 9, "box_14": 40000}]}
})";

FormInstance &FormOf(TaxReturn &r, const char *name, FormFamily family = FormFamily::Form) {
    FormInstance *fi = r.Find(name, 0, family);
    if (!fi)
        throw std::runtime_error(std::string("the return holds no ") + name);
    return *fi;
}

double Line(TaxReturn &r, const char *form, const char *key, FormFamily family = FormFamily::Form) {
    const CField *f = FormOf(r, form, family).Field(key);
    if (!f || f->GetKind() != FIELDKIND_FLOAT)
        throw std::runtime_error(std::string(form) + " has no amount " + key);
    return static_cast<const CFloatField *>(f)->m_dValue;
}

std::string Text(TaxReturn &r, const char *form, const char *key) {
    const CField *f = FormOf(r, form).Field(key);
    if (!f || f->GetKind() != FIELDKIND_STRING)
        throw std::runtime_error(std::string(form) + " has no text " + key);
    return static_cast<const CStringField *>(f)->m_strValue.str();
}

// An amount the filer types on a form of next year's return.
void Type(FormInstance &fi, const char *key, double value) {
    CField *f = fi.Field(key);
    if (!f || f->GetKind() != FIELDKIND_FLOAT)
        throw std::runtime_error(fi.Label() + " has no amount " + key);
    static_cast<CFloatField *>(f)->m_dValue = value;
}
void Type(FormInstance &fi, const char *key, const char *text) {
    CField *f = fi.Field(key);
    if (!f || f->GetKind() != FIELDKIND_STRING)
        throw std::runtime_error(fi.Label() + " has no text " + key);
    static_cast<CStringField *>(f)->m_strValue = text;
}

std::string Rollover(const std::string &in, const std::string &out) {
    std::ostringstream o, e;
    EXPECT_EQ(RunCommand({"rollover", in, out}, o, e, Config()), EXIT_OK) << e.str();
    return o.str();
}

TEST(YearChangeHost, WhatTheYearLeavesCarriesIntoNextYearsReturnAndChangesItsResult) {
    TaxReturn y14 = ReadDescription(Json::parse(kYear2014), Config().registry, Config().onNewReturn);
    Recalculate(y14, Config().calc);

    // 2014, the amounts that carry.
    // Schedule 3: the extra entry 4000 - 10000 = -6000, half of it on line 199: a net capital loss
    // of 3000 this year, beside last year's 1500 (line 253 takes none of it: no gain).
    EXPECT_DOUBLE_EQ(Line(y14, "SCH3", "fld_199"), -3000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_253"), 0.0);
    // Moving: 6000 of expenses, 4000 of eligible income: 4000 on line 219, 2000 unused.
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_219"), 4000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1M", "fld_unused_amt"), 2000.0);
    // Net income 40000 - 4000 = 36000; donations of 30000 against a limit of 75 % of it, 27000:
    // 3000 carry forward.
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_236"), 36000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "SCH9", "fld_340"), 27000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "SCH9", "fld_UnusedDonation"), 3000.0);
    // Rental: 10000 - 8000 = 2000 before the allowance; class 1 at 4 % of 100000 allows 4000, of
    // which 2000 is claimed (no loss may be made): the balance closes at 100000 - 2000 = 98000.
    EXPECT_DOUBLE_EQ(Line(y14, "T776", "fld_9936"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T776", "fld_a_10_1"), 98000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_126"), 0.0);
    // The donations credit (200 x 15 % + 26800 x 29 % = 7802) leaves no federal tax: the
    // apprenticeship credit (10 % of 30000, at most 2000) is all carried, and so is the minimum
    // tax carryover of 1200 (no tax to apply it against, no minimum tax owed).
    EXPECT_DOUBLE_EQ(Line(y14, "SCH1", "fld_406"), 0.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T2038", "fld_col_9"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T691", "fld_129"), 1200.0);

    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "/year_change_2014.kvr", out = dir + "/year_change_2015.kvr";
    SaveReturnFile(y14, in);
    const std::string said = Rollover(in, out);
    EXPECT_EQ(said.find("Carried forward: nothing"), std::string::npos) << said;
    for (const char *form : {" T1", " SCH9", " T691", " T2038", " T776 copy 1", " LASTYEARAMOUNTS"})
        EXPECT_NE(said.find(form), std::string::npos) << form << " in " << said;

    // Next year's return, loaded back.
    TaxReturn y15 = LoadReturnFile(out, Config().registry, Config().onLoaded);
    for (const auto &fi : y15.Forms())
        EXPECT_NE(fi->def->family, FormFamily::Slip) << fi->Label() << ": a slip carries nothing";
    EXPECT_FALSE(DumpReturn(y15).contains("slips"));
    EXPECT_EQ(DumpReturn(y15)["forms"]["SCH3"].count("entries"), 0u);
    EXPECT_EQ(Text(y15, "T1M", "fld_year"), "2015");
    EXPECT_EQ(Text(y15, "T1M", "fld_newaddr_line_1"), "12 New Road"); // the same move
    EXPECT_DOUBLE_EQ(Line(y15, "LASTYEARAMOUNTS", "fld_NetCapitalLoss", FormFamily::Interview),
                     1500.0 + 3000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_MovingUnused_LYA"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "SCH9", "fld_LastYearAmount"), 3000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T776", "fld_a_2_1"), 98000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T2038", "fld_col_1"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T691", "fld_118"), 1200.0);

    // Nothing entered yet: no income, and this year's disposition is not counted again.
    Recalculate(y15, Config().calc);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_101"), 0.0);
    EXPECT_DOUBLE_EQ(Line(y15, "SCH3", "fld_199"), 0.0);
    EXPECT_DOUBLE_EQ(Line(y15, "SCH9", "fld_UnusedDonation"), 3000.0); // unclaimed, still carried
    EXPECT_EQ(Text(y15, "T1M", "fld_year"), "2015");

    // The filer's entries of next year: a new T4 slip, a share sold at a gain, this year's rents,
    // the eligible income at the new location, 1000 of the carried donations and a claim of the
    // whole minimum tax carryover.
    FormInstance &t4 = y15.Add(*Config().registry.FindSlip("T4"));
    Type(t4, "box_name", "Lakeside Mining");
    Type(t4, "box_14", 60000.0);
    FormInstance &s3 = FormOf(y15, "SCH3");
    Type(s3, "fld_132_disposition_1", 20000.0);
    Type(s3, "fld_132_costbase_1", 10000.0);
    FormInstance &t776 = FormOf(y15, "T776");
    Type(t776, "fld_property_income_1", 20000.0);
    Type(t776, "fld_expense_3", 8000.0);
    Type(FormOf(y15, "T1M"), "fld_eligible_income", 60000.0);
    Type(FormOf(y15, "SCH9"), "fld_1_fromother", 1000.0);
    Type(FormOf(y15, "T691"), "fld_124", 1200.0);
    Recalculate(y15, Config().calc);

    // Schedule 3: 20000 - 10000 = 10000, half of it 5000 on line 127 (counting last year's entry
    // again would have given (10000 - 6000) / 2 = 2000).
    EXPECT_DOUBLE_EQ(Line(y15, "SCH3", "fld_199"), 5000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_127"), 5000.0);
    // Net capital losses of other years, 4500, claimed against it in full (1500 without this
    // year's loss).
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_253"), 4500.0);
    // Rental: 20000 - 8000 = 12000, and 4 % of the opening 98000 = 3920 (3840 from 96000 had the
    // whole allowance been taken off): 12000 - 3920 = 8080 on line 126.
    EXPECT_DOUBLE_EQ(Line(y15, "T776", "fld_9936"), 3920.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_126"), 8080.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T776", "fld_a_10_1"), 98000.0 - 3920.0);
    // Moving: no new expense; last year's unused 2000 is deducted against the eligible income.
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_219"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1M", "fld_unused_amt"), 0.0);
    // Total income 60000 + 8080 + 5000 = 73080; net income 73080 - 2000 = 71080; taxable income
    // 71080 - 4500 = 66580.
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_150"), 73080.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_236"), 71080.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_260"), 66580.0);
    // Donations: 1000 of the 3000 carried are claimed, 2000 carry on. Credit 200 x 15 % + 800 x
    // 29 % = 262.
    EXPECT_DOUBLE_EQ(Line(y15, "SCH9", "fld_UnusedDonation"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "SCH1", "fld_349"), 262.0);
    // Federal tax: 6593 + 22 % x (66580 - 43953) = 11570.94; non-refundable credits (11138 + the
    // Canada employment amount 1127) x 15 % + 262 = 2101.75; the minimum tax carryover of 1200
    // applies (regular tax is well above the minimum amount): 11570.94 - 2101.75 - 1200 = 8269.19 on
    // line 406.
    EXPECT_DOUBLE_EQ(Line(y15, "SCH1", "fld_427"), 1200.0);
    EXPECT_NEAR(Line(y15, "SCH1", "fld_406"), 8269.19, 0.005);
    EXPECT_DOUBLE_EQ(Line(y15, "T691", "fld_129"), 0.0);
    // The carried investment tax credit of 2000 is claimed against it in full (line 412), and the
    // net federal tax is 8269.19 - 2000 = 6269.19.
    EXPECT_DOUBLE_EQ(Line(y15, "SCH1", "fld_412"), 2000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T2038", "fld_col_9"), 0.0);
    EXPECT_NEAR(Line(y15, "T1", "fld_420"), 6269.19, 0.005);
}

// A loss year of a return that had no loss before: next year's last-year amounts are made to hold
// it, and next year's gain takes it up to the gain, leaving the rest for the year after.
TEST(YearChangeHost, ALossYearOpensTheNetCapitalLossOfNextYear) {
    Json d = Json::parse(kYear2014);
    d["forms"] =
        Json::object({{"T1", d["forms"]["T1"]}, {"SCH3", Json::parse(R"({"fld_138_disposition_1": 50000,
                                                        "fld_138_costbase_1": 60000})")}});
    d.erase("interview");
    TaxReturn y14 = ReadDescription(d, Config().registry, Config().onNewReturn);
    Recalculate(y14, Config().calc);
    // 50000 - 60000 = -10000, half of it -5000 on line 199.
    ASSERT_DOUBLE_EQ(Line(y14, "SCH3", "fld_199"), -5000.0);
    ASSERT_EQ(y14.Find("LASTYEARAMOUNTS", 0, FormFamily::Interview), nullptr);
    const std::vector<std::string> carried = RollOver(y14, &Config());
    EXPECT_NE(std::find(carried.begin(), carried.end(), "LASTYEARAMOUNTS"), carried.end());
    TaxReturn y15 = LoadReturn(StoreReturn(y14), Config().registry, Config().onLoaded);
    EXPECT_DOUBLE_EQ(Line(y15, "LASTYEARAMOUNTS", "fld_NetCapitalLoss", FormFamily::Interview), 5000.0);

    // Next year: 40000 of employment income and a gain of 8000, 4000 taxable. Line 253 takes 4000
    // of the 5000 (no more than the taxable gain); 1000 is left for the year after.
    Type(FormOf(y15, "T1"), "fld_101", 40000.0);
    FormInstance &s3 = FormOf(y15, "SCH3");
    Type(s3, "fld_138_disposition_1", 58000.0);
    Type(s3, "fld_138_costbase_1", 50000.0);
    Recalculate(y15, Config().calc);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_127"), 4000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_253"), 4000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_260"), 40000.0 + 4000.0 - 4000.0);
    RollOver(y15, &Config());
    EXPECT_DOUBLE_EQ(Line(y15, "LASTYEARAMOUNTS", "fld_NetCapitalLoss", FormFamily::Interview), 1000.0);
}

// A business loss above the year's other income is a non-capital loss, carried forward with the
// unused balance of earlier years into next year's last-year amounts, where line 252 claims it.
const char kBusinessLoss2014[] = R"({
  "province": "ON",
  "forms": {
    "T1": {"fld_FirstName": "Dana", "fld_LastName": "Example", "fld_DOB": "1975-04-02"},
    "T2125": [{"fld_businessname": "Example Repairs", "fld_IsBusiOrProf": 0,
               "fld_beginperiod": "2014-01-01", "fld_endperiod": "2014-12-31",
               "fld_ws_a": 10000, "fld_exp_8810": 40000}]
  },
  "interview": {"LASTYEARAMOUNTS": {"fld_NonCapitalLoss": 4000}},
  "slips": {"T4": [{"box_name": "Northern Works Ltd.", "prov": 9, "box_14": 5000}]}
})";

TEST(YearChangeHost, ANonCapitalLossCarriesIntoNextYearsLine252) {
    TaxReturn y14 = ReadDescription(Json::parse(kBusinessLoss2014), Config().registry, Config().onNewReturn);
    Recalculate(y14, Config().calc);
    // Sales of 10,000 less 40,000 of expenses: a business loss of 30,000 on line 135 beside 5,000 of
    // employment income. Line 150 = 5,000 - 30,000 = -25,000, so line 236 would be -25,000 (the T1
    // enters 0) and there is no taxable income to claim last year's 4,000 against.
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_135"), -30000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_150"), -25000.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_236"), 0.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_252"), 0.0);
    EXPECT_DOUBLE_EQ(Line(y14, "T1", "fld_260"), 0.0);

    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "/non_capital_loss_2014.kvr", out = dir + "/non_capital_loss_2015.kvr";
    SaveReturnFile(y14, in);
    const std::string said = Rollover(in, out);
    EXPECT_EQ(said.find("Carried forward: nothing"), std::string::npos) << said;
    EXPECT_NE(said.find(" LASTYEARAMOUNTS"), std::string::npos) << said;

    // The year's non-capital loss (form T1A, area I): the business loss of 30,000 less the 5,000 of
    // other income, 25,000; with the 4,000 of earlier years not claimed, 29,000 carried.
    TaxReturn y15 = LoadReturnFile(out, Config().registry, Config().onLoaded);
    EXPECT_DOUBLE_EQ(Line(y15, "LASTYEARAMOUNTS", "fld_NonCapitalLoss", FormFamily::Interview), 29000.0);

    // Next year: 20,000 of employment income and nothing else. Line 252 claims 20,000 of the 29,000
    // (up to the income): taxable income 0, and 9,000 left for the year after.
    FormInstance &t4 = y15.Add(*Config().registry.FindSlip("T4"));
    Type(t4, "box_name", "Lakeside Mining");
    Type(t4, "box_14", 20000.0);
    Recalculate(y15, Config().calc);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_236"), 20000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_252"), 20000.0);
    EXPECT_DOUBLE_EQ(Line(y15, "T1", "fld_260"), 0.0);
    EXPECT_DOUBLE_EQ(Line(y15, "SCH1", "fld_406"), 0.0);
    RollOver(y15, &Config());
    EXPECT_DOUBLE_EQ(Line(y15, "LASTYEARAMOUNTS", "fld_NonCapitalLoss", FormFamily::Interview), 9000.0);
}

// A loss carried back to earlier years (T1A) is not carried forward as well; the claim takes only
// what the balance leaves; a file of the version before the balance was kept loads without it.
TEST(YearChangeHost, TheNonCapitalLossCarriedLeavesWhatGoesBackOrIsClaimed) {
    // The 25,000 loss of the year, 10,000 of it applied to 2013 on T1A: 15,000 goes forward, with the
    // 4,000 of earlier years.
    Json d = Json::parse(kBusinessLoss2014);
    d["forms"]["T1A"] = Json::parse(R"({"fld_6627": 10000})");
    TaxReturn back = ReadDescription(d, Config().registry, Config().onNewReturn);
    Recalculate(back, Config().calc);
    EXPECT_DOUBLE_EQ(Line(back, "T1A", "fld_d"), 25000.0);
    RollOver(back, &Config());
    EXPECT_DOUBLE_EQ(Line(back, "LASTYEARAMOUNTS", "fld_NonCapitalLoss", FormFamily::Interview),
                     4000.0 + 15000.0);

    // A year with 40,000 of employment income and 4,000 carried: line 252 claims all 4,000 (taxable
    // income 36,000) and nothing is carried on. A typed claim of 1,000 on the line's other row is
    // raised to the 4,000, never beyond.
    for (double typed : {0.0, 1000.0}) {
        Json i = Json::parse(R"({"province": "ON",
          "forms": {"T1": {"fld_DOB": "1975-04-02"}},
          "interview": {"LASTYEARAMOUNTS": {"fld_NonCapitalLoss": 4000}},
          "slips": {"T4": [{"box_name": "Northern Works Ltd.", "prov": 9, "box_14": 40000}]}})");
        if (typed > 0.0)
            i["forms"]["T1"]["fld_ws_252_other"] = typed;
        TaxReturn income = ReadDescription(i, Config().registry, Config().onNewReturn);
        Recalculate(income, Config().calc);
        EXPECT_DOUBLE_EQ(Line(income, "T1", "fld_252"), 4000.0) << typed;
        EXPECT_DOUBLE_EQ(Line(income, "T1", "fld_260"), 36000.0) << typed;
        TaxReturn again = LoadReturn(StoreReturn(income), Config().registry, Config().onLoaded);
        Recalculate(again, Config().calc);
        EXPECT_DOUBLE_EQ(Line(again, "T1", "fld_252"), 4000.0) << typed;
        RollOver(income, &Config());
        EXPECT_DOUBLE_EQ(Line(income, "LASTYEARAMOUNTS", "fld_NonCapitalLoss", FormFamily::Interview), 0.0);
    }

    // The return file of the version before: the last-year amounts load, the balance is 0.
    TaxReturn y14 = ReadDescription(Json::parse(kYear2014), Config().registry, Config().onNewReturn);
    Recalculate(y14, Config().calc);
    TaxReturn older = LoadReturn(StoreReturn(y14, 0x101F3), Config().registry, Config().onLoaded);
    EXPECT_DOUBLE_EQ(Line(older, "LASTYEARAMOUNTS", "fld_NetCapitalLoss", FormFamily::Interview), 1500.0);
    EXPECT_DOUBLE_EQ(Line(older, "LASTYEARAMOUNTS", "fld_NonCapitalLoss", FormFamily::Interview), 0.0);
}

// The forms that name their tax year in a text move it on with the return: the pension split
// (T1032), the GST/HST rebate (GST370) and the special relief election (RC310, whose year the filer
// types), as the moving expenses form does. Each example return is saved, rolled over by the
// rollover command and loaded back; next year's calculation keeps the year it was rolled into.
TEST(YearChangeHost, TheFormsYearTextsMoveOnToNextYear) {
    const struct {
        const char *example, *form, *key;
    } cases[] = {
        {"pension_split.json", "T1032", "fld_TaxYear"},
        {"rc_forms.json", "GST370", "fld_taxyear"},
        {"rc_forms_2.json", "RC310", "fld_year"},
    };
    const std::string dir = ::testing::TempDir();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        Json d = ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + c.example);
        d["forms"][c.form][c.key] = "2014";
        TaxReturn y14 = ReadDescription(d, Config().registry, Config().onNewReturn);
        Recalculate(y14, Config().calc);
        ASSERT_EQ(Text(y14, c.form, c.key), "2014");
        const std::string in = dir + "/year_text_" + c.form + "_2014.kvr",
                          out = dir + "/year_text_" + c.form + "_2015.kvr";
        SaveReturnFile(y14, in);
        Rollover(in, out);
        TaxReturn y15 = LoadReturnFile(out, Config().registry, Config().onLoaded);
        EXPECT_EQ(Text(y15, c.form, c.key), "2015");
        Recalculate(y15, Config().calc);
        EXPECT_EQ(Text(y15, c.form, c.key), "2015");
    }
}

// A return whose only carry would be its slips carries nothing, and says so.
// A return without slips rolled over in place and calculated again: its lines' typed parts are taken
// anew from what next year's return holds (the year change forgets this year's), so that an amount
// typed on next year's line is that line's.
TEST(YearChangeHost, AReturnRolledOverInPlaceTakesItsTypedPartsAnew) {
    TaxReturn r = ReadDescription(Json::parse(R"({"province": "ON",
        "forms": {"T1": {"fld_DOB": "1975-04-02", "fld_101": 50000, "fld_121": 300}}})"),
                                  Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    RollOver(r, &Config());
    FormInstance &t1 = FormOf(r, "T1");
    Type(t1, "fld_101", 42000);
    Type(t1, "fld_121", 700);
    Recalculate(r, Config().calc);
    EXPECT_TRUE(t1.typedLinesTaken);
    const auto part = t1.typedLines.find("fld_121");
    ASSERT_NE(part, t1.typedLines.end());
    EXPECT_DOUBLE_EQ(part->second.typed, 700.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_121"), 700.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_150"), 42700.0);
}

TEST(YearChangeHost, SlipsAloneCarryNothing) {
    TaxReturn r = ReadDescription(ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/from_slips.json"),
                                  Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "/slips_only_2014.kvr", out = dir + "/slips_only_2015.kvr";
    SaveReturnFile(r, in);
    const std::string said = Rollover(in, out);
    EXPECT_NE(said.find("Carried forward: nothing\n"), std::string::npos) << said;
    TaxReturn next = LoadReturnFile(out, Config().registry, Config().onLoaded);
    for (const auto &fi : next.Forms())
        EXPECT_NE(fi->def->family, FormFamily::Slip) << fi->Label();
    Recalculate(next, Config().calc);
    EXPECT_DOUBLE_EQ(Line(next, "T1", "fld_101"), 0.0);
    EXPECT_DOUBLE_EQ(Line(next, "T1", "fld_150"), 0.0);
}

} // namespace
