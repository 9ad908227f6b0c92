// The slips in kvtax: one slip with one box set changes exactly the line it names; totals over
// several slips and types; a typed line replaced only when slips exist; save, load, dump and
// roll-over of the slips; the example return built from slips alone.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"
#include "subsystems/slips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <string>
#include <utility>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

double Line(TaxReturn &r, const std::string &form, const std::string &key) {
    FormInstance *fi = r.Find(form);
    if (!fi)
        return 0.0;
    if (key.rfind("m_", 0) == 0)
        return GetMember(*fi, key);
    const CField *f = fi->Field(key);
    EXPECT_NE(f, nullptr) << form << " " << key;
    return f ? static_cast<const CFloatField *>(f)->m_dValue : 0.0;
}

// A return with a T1, Schedule 1, Schedule 3 and Schedule 9 (and Schedule 4 when asked), a form
// the filer adds by choice that a slip feeds when named, and the slips given; a taxpayer of 65
// when asked.
TaxReturn Build(const Json &slips, bool withSch4 = false, bool senior = false, const char *form = nullptr) {
    Json d = Json::object();
    d["province"] = "ON";
    d["forms"] = Json::object();
    d["forms"]["SCH9"] = Json::object();
    d["forms"]["SCH3"] = Json::object();
    if (form && std::string(form) == "T2209_2036")
        d["forms"][form] = Json::array({Json::object()}); // a form of up to three copies
    else if (form)
        d["forms"][form] = Json::object();
    if (senior)
        d["forms"]["T1"]["fld_DOB"] = "1949-06-01";
    if (withSch4)
        d["forms"]["SCH4"] = Json::object();
    if (!slips.is_null())
        d["slips"] = slips;
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    return r;
}

// Every line the slip rows name, once.
std::vector<std::pair<std::string, std::string>> Lines() {
    std::vector<std::pair<std::string, std::string>> v;
    std::set<std::pair<std::string, std::string>> seen;
    for (const SlipLineRow &row : SlipLineRows())
        if (seen.emplace(row.toForm, row.toField).second)
            v.emplace_back(row.toForm, row.toField);
    return v;
}

// The box a test types for a row: the row's box, or the box its value comes from where the slip
// computes the row's box (a claimed share, a total).
std::string TypedBoxOfRow(const SlipLineRow &row) {
    std::string box = row.box;
    if (box.rfind("m_claimedBox", 0) == 0)
        return box == "m_claimedBox13" ? "box_9909" : "box_" + box.substr(12);
    const std::string suffix = "_percent";
    if (box.size() > suffix.size() && box.compare(box.size() - suffix.size(), suffix.size(), suffix) == 0)
        return box.substr(0, box.size() - suffix.size());
    if (std::string(row.slip) == "T4AP" && box == "box_20")
        return "box_14";
    if (std::string(row.slip) == "T4E" && box == "box_14")
        return "box_15";
    return box;
}

// The other boxes a slip needs for the row's box to keep its value through the slip's own
// corrections, and for the row to apply: T4 contributions and premiums are capped by earnings from
// box 14, and QPP, parental insurance premiums and Quebec tax are kept only on a Quebec slip; an
// annuity is pension income when received on a spouse's death; royalties are employment income
// from the taxpayer's own work; a spousal RRSP's withdrawals go to form T2205; the income on which
// Quebec tax was withheld is filed from a slip that shows Quebec tax; a box that gives a deduction
// when negative is typed negative.
Json ContextOf(const SlipLineRow &row) {
    const std::string slipType = row.slip, box = row.box, field = row.toField;
    Json slip = Json::object();
    const bool quebecIncome = field == "fld_ws_5350";
    if (slipType == "T4") {
        slip["box_14"] = 60000.0;
        slip["prov"] =
            box == "box_17" || box == "box_55" || box == "box_tax_quebec" || quebecIncome ? PROV_QC : PROV_ON;
        if (quebecIncome)
            slip["box_tax_quebec"] = 100.0;
    }
    if ((slipType == "T4AOAS" || slipType == "T4E") && quebecIncome)
        slip["box_23"] = 100.0;
    const bool pension = field == "fld_ws_9907";
    if (slipType == "T4RIF" && pension)
        slip["box_spousedeath"] = 1;
    if (slipType == "T4A" && pension)
        slip["box_spouseofdeath"] = 1;
    if (slipType == "T5" && pension)
        slip["box_spousedeceased"] = 1;
    if (slipType == "T5" && box == "m_claimedBox17" && field == "fld_ws_104_fromslip_other")
        slip["box_17_workorinvention"] = 1;
    if (slipType == "T4RSP" && std::string(row.toForm) == "T2205")
        slip["box_bSpouseRRSP"] = 1;
    return slip;
}

// The value a test types in the row's box.
double TypedValueOfRow(const SlipLineRow &row) {
    const std::string field = row.toField;
    if (field == "fld_ws_5555" || field == "fld_ws_5540")
        return 6.0; // months of benefits
    // Within the year's maximum EI premium, so that Schedule 1 credits all of it (with the parental
    // insurance premiums outside Quebec).
    if (std::string(row.slip) == "T4" &&
        (std::string(row.box) == "box_18" || std::string(row.box) == "box_55"))
        return 456.78;
    return row.amount == SlipAmount::NegativePart ? -1234.56 : 1234.56;
}

// The rows whose line moves by exactly what their box moves: the box itself, without an
// exemption that the line takes off.
bool MovesItsLineByItsBox(const SlipLineRow &row) {
    return row.exemption == SlipExemption::None &&
           (row.amount == SlipAmount::Box || row.amount == SlipAmount::LessOther);
}

double Source(TaxReturn &r, const SlipLineRow &row) {
    FormInstance *fi = r.Find(row.slip, 0, FormFamily::Slip);
    if (!fi)
        return 0.0;
    if (row.box[0] == 'm')
        return fi->def->FindMember(row.box)->get(*fi->form, 0);
    return static_cast<const CFloatField *>(fi->Field(row.box))->m_dValue;
}

TaxReturn WithSlip(const SlipLineRow &row, const Json &slip, bool withSch4 = false) {
    Json slips = Json::object();
    slips[row.slip] = Json::array({slip});
    // The forms only a filer adds (the excess profit sharing amounts, the cumulative net investment
    // loss) are in the return when the row feeds one.
    // The foreign tax credit form comes with foreign tax; foreign income alone feeds a form the
    // filer holds. The kinds of interest are Schedule 4's own, in a return that holds it.
    const std::string form = row.toForm;
    return Build(slips, withSch4 || form == "SCH4", std::string(row.toField) == "fld_ws314_2_FromBox16T4RSP",
                 form == "RC359" || form == "T936" || form == "T2209_2036" ? row.toForm : nullptr);
}

} // namespace

TEST(SlipsInTheHost, EveryTypeIsARepeatingSlipOfTheRegistry) {
    for (const char *name : {"T4", "T4A", "T4AP", "T4RSP", "T4E", "T4AOAS", "T4RIF", "T5", "T3", "T5003",
                             "T5007", "T5013", "T4PS", "T4ARCA", "T5006", "RC62", "RC210"}) {
        const FormDef *def = Config().registry.FindSlip(name);
        ASSERT_NE(def, nullptr) << name;
        EXPECT_TRUE(def->Repeats()) << name;
        EXPECT_TRUE(IsKnownSlipTypeName(name)) << name;
        EXPECT_EQ(def->create()->m_wFormType, def->type) << name;
    }
}

namespace {

// One slip with one box set changes exactly the line its row names. With Schedule 4 in the return
// the slips' dividends and interest reach the T1 lines through Schedule 4's own lines.
void CheckOneSlipOneBox(bool withSch4) {
    const auto lines = Lines();
    for (const SlipLineRow &row : SlipLineRows()) {
        SCOPED_TRACE(std::string(row.slip) + " " + row.box + " -> " + row.toForm + " " + row.toField);
        const std::string typed = TypedBoxOfRow(row);
        Json context = ContextOf(row);
        TaxReturn base = WithSlip(row, context, withSch4);
        Json slip = context;
        slip[typed] = TypedValueOfRow(row);
        TaxReturn r = WithSlip(row, slip, withSch4);
        const double moved = Source(r, row) - Source(base, row);
        ASSERT_GT(std::fabs(moved), 1.0) << "the box kept no value of its own";
        const double lineMoved = Line(r, row.toForm, row.toField) - Line(base, row.toForm, row.toField);
        if (MovesItsLineByItsBox(row)) {
            EXPECT_NEAR(lineMoved, moved, 1e-6);
        } else if (row.amount == SlipAmount::Negated || row.amount == SlipAmount::NegativePart) {
            EXPECT_NEAR(lineMoved, -moved, 1e-6);
        }
        // The excess profit sharing amounts form takes its part of line 229 from what the slip gives it.
        if (std::string(row.toForm) == "RC359")
            continue;
        for (const auto &line : lines) {
            if (line.first == row.toForm && line.second == row.toField)
                continue;
            // A box that its slip prints beside two lines (eligible dividends) feeds both, and a
            // total the slip works out from its boxes (T4A(P) box 20 from boxes 14 to 19) moves
            // with them.
            const bool partOfT4apTotal =
                std::string(row.slip) == "T4AP" && typed >= "box_14" && typed <= "box_19";
            // T5 box 13 is the sum of the four kinds of interest.
            const bool partOfT5Interest =
                std::string(row.slip) == "T5" && typed >= "box_9909" && typed <= "box_9912";
            // The income on which Quebec tax was withheld is filed once the slip shows that tax.
            const bool incomeOfQuebecTax =
                line.second == "fld_ws_5350" &&
                (typed == "box_tax_quebec" || (std::string(row.slip) != "T4" && typed == "box_23"));
            if (incomeOfQuebecTax)
                continue;
            bool alsoNamed = false;
            for (const SlipLineRow &other : SlipLineRows())
                alsoNamed =
                    alsoNamed || (std::string(other.slip) == row.slip &&
                                  (TypedBoxOfRow(other) == typed ||
                                   (partOfT4apTotal && std::string(other.box) == "box_20") ||
                                   (partOfT5Interest && std::string(other.box) == "m_claimedBox13")) &&
                                  other.toForm == line.first && other.toField == line.second);
            if (alsoNamed)
                continue;
            EXPECT_DOUBLE_EQ(Line(r, line.first, line.second), Line(base, line.first, line.second))
                << line.first << " " << line.second;
        }
    }
}

} // namespace

TEST(SlipsInTheHost, OneSlipWithOneBoxChangesExactlyTheLineItNames) {
    CheckOneSlipOneBox(false);
}

TEST(SlipsInTheHost, OneSlipWithOneBoxChangesExactlyTheLineItNamesWithSchedule4) {
    CheckOneSlipOneBox(true);
}

TEST(SlipsInTheHost, WithSchedule4TheSlipsFeedItsLinesAndItAgreesWithTheReturn) {
    Json t5 = Json::object();
    t5["box_9909"] = 500.0; // interest
    t5["box_10"] = 100.0;   // actual amount of dividends, grossed up by the slip
    t5["box_11"] = 138.0;
    t5["box_24"] = 200.0;
    t5["box_25"] = 276.0;
    Json t3 = Json::object();
    t3["box_25"] = 40.0;
    Json slips = Json::object();
    slips["T5"] = Json::array({t5});
    slips["T3"] = Json::array({t3});
    TaxReturn plain = Build(slips);
    TaxReturn with4 = Build(slips, true);
    for (const char *line : {"fld_120", "fld_121", "fld_180"})
        EXPECT_NEAR(Line(with4, "T1", line), Line(plain, "T1", line), 1e-6) << line;
    EXPECT_GT(Line(plain, "T1", "fld_120"), Line(plain, "T1", "fld_180"));
    EXPECT_GT(Line(plain, "T1", "fld_180"), 0.0);
    EXPECT_NEAR(Line(plain, "T1", "fld_121"), 540.0, 1e-6);
    EXPECT_NEAR(Line(with4, "SCH4", "fld_interest"), 540.0, 1e-6);
    EXPECT_NEAR(Line(with4, "SCH4", "fld_interest_1"), 500.0, 1e-6);
    // The T3's foreign non-business income is Schedule 4's income from foreign sources.
    EXPECT_NEAR(Line(with4, "SCH4", "fld_foreginsource_fromslip"), 40.0, 1e-6);
    EXPECT_NEAR(Line(with4, "SCH4", "fld_interest_otherslip"), 0.0, 1e-6);
    EXPECT_NEAR(Line(with4, "SCH4", "fld_Line180"), Line(plain, "T1", "fld_180"), 1e-6);
    EXPECT_NEAR(Line(with4, "SCH4", "fld_dividend"), Line(plain, "T1", "fld_120"), 1e-6);
}

// Schedule 4 works out T1 lines 120, 121, 180 and 221 from its own input lines, so a box for one
// of them has a T1 row for returns without Schedule 4 and, just after it, a Schedule 4 row for
// returns with it that takes the same box on the same terms: the box counts once either way. The
// one T1 row without a Schedule 4 row is the line-120 row of a box whose line-180 row feeds
// Schedule 4 (its line 180 counts into line 120). No row reaches those T1 lines in a return with
// Schedule 4, whose calculation would replace what the row put there.
TEST(SlipsInTheHost, EachScheduleFourRowStandsInForTheT1RowBeforeIt) {
    const auto str = [](const char *s) { return std::string(s ? s : ""); };
    const std::set<std::string> schedule4Lines = {"fld_120", "fld_121", "fld_180", "fld_221"};
    const std::span<const SlipLineRow> rows = SlipLineRows();
    size_t pairs = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SlipLineRow &row = rows[i];
        SCOPED_TRACE(std::string(row.slip) + " " + row.box + " -> " + row.toForm + " " + row.toField);
        if (str(row.toForm) == "T1" && schedule4Lines.count(row.toField)) {
            EXPECT_EQ(row.returns, SlipReturns::WithoutSchedule4);
        }
        if (row.returns == SlipReturns::WithSchedule4) {
            EXPECT_EQ(str(row.toForm), "SCH4");
            ASSERT_GT(i, 0u);
            const SlipLineRow &t1 = rows[i - 1];
            EXPECT_EQ(t1.returns, SlipReturns::WithoutSchedule4);
            EXPECT_EQ(str(t1.slip), row.slip);
            EXPECT_EQ(str(t1.box), row.box);
            EXPECT_EQ(t1.when, row.when);
            EXPECT_EQ(t1.amount, row.amount);
            EXPECT_EQ(str(t1.other), str(row.other));
            EXPECT_EQ(t1.exemption, row.exemption);
            ++pairs;
        } else if (row.returns == SlipReturns::WithoutSchedule4) {
            EXPECT_EQ(str(row.toForm), "T1");
            EXPECT_TRUE(schedule4Lines.count(row.toField));
            if (i + 1 < rows.size() && rows[i + 1].returns == SlipReturns::WithSchedule4)
                continue;
            EXPECT_EQ(str(row.toField), "fld_120");
            bool line180 = false;
            for (const SlipLineRow &other : rows)
                line180 = line180 || (str(other.slip) == row.slip && str(other.box) == row.box &&
                                      str(other.toForm) == "T1" && str(other.toField) == "fld_180");
            EXPECT_TRUE(line180) << "a box of line 120 that reaches no line of Schedule 4";
        }
    }
    EXPECT_GT(pairs, 0u);
}

TEST(SlipsInTheHost, ARrifPaymentIsPensionIncomeFrom65OrOnASpousesDeath) {
    Json rrif = Json::object();
    rrif["box_16"] = 1000.0;
    rrif["box_18"] = 50.0;
    Json slips = Json::object();
    slips["T4RIF"] = Json::array({rrif});
    TaxReturn young = Build(slips);
    EXPECT_DOUBLE_EQ(Line(young, "T1", "fld_115"), 0.0);
    EXPECT_DOUBLE_EQ(Line(young, "T1", "fld_130"), 1050.0);
    rrif["box_spousedeath"] = 1;
    slips["T4RIF"] = Json::array({rrif});
    TaxReturn widowed = Build(slips);
    EXPECT_DOUBLE_EQ(Line(widowed, "T1", "fld_115"), 1000.0);
    EXPECT_DOUBLE_EQ(Line(widowed, "T1", "fld_130"), 50.0);
}

// Line 120 takes the taxable amount of every dividend; line 180 only that of dividends other than
// eligible dividends (T5 box 11, T3 box 32), never the eligible ones (T5 box 25, T3 box 50).
TEST(SlipsInTheHost, OnlyDividendsOtherThanEligibleReachLine180) {
    Json t5 = Json::object();
    t5["box_11"] = 138.0;
    t5["box_25"] = 145.0;
    Json t3 = Json::object();
    t3["box_32"] = 115.0;
    t3["box_50"] = 69.0;
    Json slips = Json::object();
    slips["T5"] = Json::array({t5});
    slips["T3"] = Json::array({t3});
    for (bool withSch4 : {false, true}) {
        SCOPED_TRACE(withSch4 ? "with Schedule 4" : "without Schedule 4");
        TaxReturn r = Build(slips, withSch4);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_120"), 138.0 + 145.0 + 115.0 + 69.0);
        EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_180"), 138.0 + 115.0);
    }
}

TEST(SlipsInTheHost, BoxesAddUpOverSlipsAndTypesBesideTheTypedPartOfTheLine) {
    Json d = Json::object();
    d["province"] = "ON";
    d["forms"] = Json::object();
    d["forms"]["T1"] = Json::object();
    d["forms"]["T1"]["fld_ws_437_otherthan_quebec"] = 99.0;
    d["forms"]["T1"]["fld_130"] = 55.0;
    d["slips"] = Json::object();
    Json a = Json::object(), b = Json::object(), oas = Json::object();
    a["box_22"] = 100.0;
    b["box_22"] = 250.0;
    oas["box_22"] = 7.0;
    d["slips"]["T4"] = Json::array({a, b});
    d["slips"]["T4AOAS"] = Json::array({oas});
    TaxReturn r = ReadDescription(d, Config().registry);
    Recalculate(r, Config().calc);
    // The typed 99 is the filer's own part; the slips' 100 + 250 + 7 join it.
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_ws_437_otherthan_quebec"), 456.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_437"), 456.0);
    // No slip feeds line 130 here: the typed amount stays.
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_130"), 55.0);
    // A T5 claims its share only.
    Json t5 = Json::object();
    t5["box_9909"] = 1000.0;
    t5["fld_percent"] = 40.0;
    Json slips = Json::object();
    slips["T5"] = Json::array({t5});
    TaxReturn shared = Build(slips);
    EXPECT_DOUBLE_EQ(Line(shared, "T1", "fld_121"), 400.0);
}

TEST(SlipsInTheHost, TheExampleFromSlipsAloneFillsTheReturn) {
    TaxReturn r = ReadDescription(ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/from_slips.json"),
                                  Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_101"), 52000.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_121"), 640.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_113"), 6600.0);
    EXPECT_DOUBLE_EQ(Line(r, "T1", "fld_437"), 9000.0 + 400.0);
    EXPECT_GT(Line(r, "T1", "fld_150"), 52000.0 + 640.0 + 6600.0 - 0.01);
    // The slips are saved and loaded with the return, and dumped under "slips".
    const Json dump = DumpReturn(r);
    ASSERT_TRUE(dump.contains("slips"));
    EXPECT_EQ(dump["slips"]["T4"].size(), 1u);
    EXPECT_EQ(dump["slips"]["T5"][0]["box_name"], "First Bank");
}

TEST(SlipsInTheHost, SlipsAreSavedLoadedAndRolledOver) {
    TaxReturn r = ReadDescription(ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/from_slips.json"),
                                  Config().registry);
    Recalculate(r, Config().calc);
    TaxReturn loaded = LoadReturn(StoreReturn(r), Config().registry);
    ASSERT_EQ(loaded.FindAll("T4", FormFamily::Slip).size(), 1u);
    FormInstance *t4 = loaded.Find("T4", 0, FormFamily::Slip);
    ASSERT_NE(t4, nullptr);
    EXPECT_FALSE(*t4->form != *r.Find("T4", 0, FormFamily::Slip)->form);
    EXPECT_STREQ(t4->form->GetDisplayName().GetString(), "Northern Works Ltd.");
    // No slip carries anything into next year's return, not even its name: next year's return
    // holds no slip, and says no slip carried an amount.
    std::set<std::string> slips;
    for (const auto &fi : loaded.Forms())
        if (fi->def->family == FormFamily::Slip)
            slips.insert(fi->Label());
    ASSERT_FALSE(slips.empty());
    const std::vector<std::string> carried = RollOver(loaded);
    for (const std::string &label : carried)
        EXPECT_EQ(slips.count(label), 0u) << label;
    for (const auto &fi : loaded.Forms())
        EXPECT_NE(fi->def->family, FormFamily::Slip) << fi->Label();
    Recalculate(loaded, Config().calc);
    EXPECT_DOUBLE_EQ(static_cast<CFloatField *>(loaded.Find("T1")->Field("fld_101"))->m_dValue, 0.0);
}
