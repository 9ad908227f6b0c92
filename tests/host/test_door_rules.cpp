// The rules a value keeps where it comes into a return (a description, a return file, an import),
// over every line and choice they cover: typed negatives only on lines that hold a loss,
// percentages from 0 to 100 even where the calculation replaces them, choices within their page's
// list, slip totals given without their parts, and a value given in two places.
#include "checks.h"
#include "field_rules.h"
#include "host_return_util.h"
#include "kv_control/pagerows.h"
#include "subsystems/capital_gains.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;
using namespace test_files;

namespace {

// The error a description meets at the door (the host's reading with its configuration), or ""
// when it is read.
std::string DoorError(const Json &d) {
    try {
        ReadDescription(d, Config());
    } catch (const HostError &e) {
        return e.what();
    }
    return "";
}

Json WithForm(const FormDef &def, const Json &fields) {
    const char *section = def.family == FormFamily::Slip ? "slips" : "forms";
    Json d = {{"province", "ON"}};
    d[section][def.name] = def.Repeats() ? Json::array({fields}) : fields;
    return d;
}

// Every numbered line of the T1 and every amount box of every slip, typed below zero: refused,
// naming the form (the slip by its number from 1) and the field, unless the line can hold a loss;
// a loss line takes it.
TEST(DoorRules, ATypedNegativeIsRefusedOnEveryLineAndBoxThatHoldsNoLoss) {
    int refused = 0, losses = 0;
    for (const auto &def : Config().registry.Defs()) {
        const bool slip = def->family == FormFamily::Slip;
        if (!slip && def->name != "T1")
            continue;
        const std::unique_ptr<CTaxData_Form> probe = def->create();
        for (const CField *f : probe->GetFields()) {
            if (f->GetKind() != FIELDKIND_FLOAT || !f->ExistsInVersion(kReturnFileVersion) ||
                (!slip && f->m_nLine <= 0) || IsPercentage(*def, *f))
                continue;
            const std::string key = f->m_strName.str();
            const std::string error = DoorError(WithForm(*def, {{key, -250.0}}));
            if (MayHoldLoss(*def, *f)) {
                ++losses;
                EXPECT_EQ(error, "") << def->name << " " << key;
                continue;
            }
            ++refused;
            const std::string name = slip ? def->name + " slip 1 " + key : def->name + " " + key;
            EXPECT_EQ(error.rfind(name + ": the amount may not be negative, got -250.00", 0), 0u)
                << def->name << " " << key << ": " << error;
        }
    }
    EXPECT_GT(refused, 100);
    // 7 lines of the T1 and 9 boxes of the slips hold losses.
    EXPECT_EQ(losses, 16);
}

// Whole returns: what a refused value would have done never reaches a line, and a loss counts.
TEST(DoorRules, TypedNegativesInWholeReturns) {
    const struct {
        const char *label;
        const char *json;
        const char *error; // the start of the refusal, "" when the return is read
    } cases[] = {
        {"a deduction typed below zero",
         R"({"province": "ON", "forms": {"T1": {"fld_101": 50000, "fld_208": -5000}}})",
         "T1 fld_208: the amount may not be negative, got -5000.00 (the line holds no loss)"},
        {"employment income typed below zero", R"({"province": "ON", "forms": {"T1": {"fld_101": -1}}})",
         "T1 fld_101: the amount may not be negative, got -1.00"},
        {"a T4 box that holds no loss",
         R"({"province": "ON", "slips": {"T4": [{"box_14": 100}, {"box_14": 50, "box_22": -5}]}})",
         "T4 slip 2 box_22: the amount may not be negative, got -5.00 (the box holds no loss)"},
        // The slip floors the box at zero: the typed amount would be lost in silence.
        {"a floored T4A(P) box", R"({"province": "ON", "slips": {"T4AP": [{"box_14": -5}]}})",
         "T4AP slip 1 box_14: the amount may not be negative, got -5.00 (the box holds no loss)"},
        {"a business loss", R"({"province": "ON", "forms": {"T1": {"fld_101": 50000, "fld_135": -2000}}})",
         ""},
        {"a partnership's rental loss", R"({"province": "ON", "forms": {"T1": {"fld_101": 50000}},
            "slips": {"T5013": [{"box_23": -1500}]}})",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string error = DoorError(Json::parse(c.json));
        if (*c.error)
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        else
            EXPECT_EQ(error, "");
    }
    // Employment income 50,000 less a business loss of 2,000: total income 48,000.
    TaxReturn loss = ReadDescription(Json::parse(cases[4].json), Config());
    Recalculate(loss, Config().calc);
    EXPECT_NEAR(Line(loss, "T1", "fld_150"), 48000.0, 0.005);
    // A limited partner's rental loss of 1,500 is line 126: 50,000 - 1,500 = 48,500.
    TaxReturn rental = ReadDescription(Json::parse(cases[5].json), Config());
    Recalculate(rental, Config().calc);
    EXPECT_NEAR(Line(rental, "T1", "fld_126"), -1500.0, 0.005);
    EXPECT_NEAR(Line(rental, "T1", "fld_150"), 48500.0, 0.005);
    ExpectSteady(rental);
}

// A percentage given outside 0 to 100 is refused, also where the calculation would replace it (a
// sole owner's share); one that the calculation gives itself passes.
TEST(DoorRules, PercentagesStayFrom0To100) {
    const struct {
        const char *label;
        const char *json;
        const char *error;
    } cases[] = {
        {"a sole owner's share below zero",
         R"({"province": "ON", "forms": {"T776": [{"fld_ownership_percent": -50}]}})",
         "T776 copy 1 fld_ownership_percent: the percentage -50.00 is out of range (0 to 100); the "
         "calculation "
         "would "
         "replace it with 100.00"},
        {"a co-owner's share below zero",
         R"({"province": "ON", "forms": {"T776": [{"fld_ownership_percent": -50, "fld_coowner_name_1": "Pat",
             "fld_coowner_percent_1": 50}]}})",
         "T776 copy 1 fld_ownership_percent: the percentage -50.00 is out of range (0 to 100)"},
        {"a share above 100", R"({"province": "ON", "forms": {"T776": [{"fld_ownership_percent": 150}]}})",
         "T776 copy 1 fld_ownership_percent: the percentage 150.00 is out of range (0 to 100)"},
        {"a slip's claim above 100",
         R"({"province": "ON", "slips": {"T5": [{"box_10": 100, "fld_percent": 150}]}})",
         "T5 slip 1 fld_percent: the percentage 150.00 is out of range (0 to 100)"},
        {"a slip's claim below 0",
         R"({"province": "ON", "slips": {"T3": [{"box_21": 100, "fld_percent": -1}]}})",
         "T3 slip 1 fld_percent: the percentage -1.00 is out of range (0 to 100)"},
        {"a claim of half", R"({"province": "ON", "slips": {"T5": [{"box_10": 100, "fld_percent": 50}]}})",
         ""},
        {"a sole owner's share of 100",
         R"({"province": "ON", "forms": {"T776": [{"fld_ownership_percent": 100}]}})", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string error = DoorError(Json::parse(c.json));
        if (*c.error)
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        else
            EXPECT_EQ(error, "");
    }
}

// Every choice its pages offer as a list (a group of radio buttons), on every form: a value past
// the list is refused naming the list, from a description and from a return file; the last choice,
// none (-1) and the default are taken.
TEST(DoorRules, EveryChoiceWithAListTakesOnlyItsChoices) {
    int lists = 0;
    for (const auto &def : Config().registry.Defs()) {
        if (def->family == FormFamily::Interview && def->Repeats())
            continue;
        const std::unique_ptr<CTaxData_Form> probe = def->create();
        for (const CField *f : probe->GetFields()) {
            if (f->GetKind() != FIELDKIND_INT || !f->ExistsInVersion(kReturnFileVersion))
                continue;
            const ChoiceList *list = ChoiceListOf(*def, f->m_strName.str());
            if (!list)
                continue;
            ++lists;
            const std::string key = f->m_strName.str();
            const int n = static_cast<int>(list->choices.size());
            const std::string label = def->name + " " + key;
            const char *section = def->family == FormFamily::Slip        ? "slips"
                                  : def->family == FormFamily::Interview ? "interview"
                                                                         : "forms";
            auto given = [&](int v) {
                Json d = {{"province", "ON"}};
                d[section][def->name] = def->Repeats() ? Json::array({{{key, v}}}) : Json{{key, v}};
                try {
                    ReadDescription(d, Config().registry, Config().onNewReturn);
                } catch (const HostError &e) {
                    return std::string(e.what());
                }
                return std::string();
            };
            const std::string past = given(n);
            EXPECT_NE(past.find(": " + std::to_string(n) + " is not a choice of its list (0 \"" +
                                std::string(list->choices[0])),
                      std::string::npos)
                << label << ": " << past;
            EXPECT_NE(given(-7).find("-7 is not a choice of its list"), std::string::npos) << label;
            EXPECT_EQ(given(n - 1), "") << label;
            EXPECT_EQ(given(-1), "") << label;
        }
    }
    EXPECT_GT(lists, 50);

    // The marital status, as the T1's page lists it.
    const FormDef &t1 = *Config().registry.FindForm("T1");
    const ChoiceList *marital = ChoiceListOf(t1, "fld_nMaritalStatus");
    ASSERT_NE(marital, nullptr);
    EXPECT_EQ(std::vector<std::string>(marital->choices.begin(), marital->choices.end()),
              (std::vector<std::string>{"1-Married", "2-Living Common Law", "3-Widowed", "4-Divorced",
                                        "5-Separated", "6-Single"}));
    for (int v : {99, -5})
        EXPECT_EQ(DoorError(Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_nMaritalStatus": )" +
                                        std::to_string(v) + "}}}")),
                  "T1 fld_nMaritalStatus: " + std::to_string(v) +
                      " is not a choice of its list (0 \"1-Married\", 1 \"2-Living Common Law\", 2 "
                      "\"3-Widowed\", 3 "
                      "\"4-Divorced\", 4 \"5-Separated\", 5 \"6-Single\"; -1 for none)");
    // A number typed in an edit has no list.
    EXPECT_EQ(ChoiceListOf(t1, "fld_101"), nullptr);
}

// A form of its own for the lists its templates' rows offer: the templates below are keyed to it.
class ChoiceRowsForm : public CTaxData_Form {
public:
    ChoiceRowsForm() : CTaxData_Form(FORMTYPE_T1) {
        RegisterField(fld_pick, "fld_pick");
        RegisterField(fld_twice, "fld_twice");
        RegisterField(fld_typed, "fld_typed");
        RegisterField(fld_kept, "fld_kept");
        RegisterField(fld_ended, "fld_ended");
    }
    CIntField fld_pick{-1, FIELD_ATTR_NORMAL};
    CIntField fld_twice{-1, FIELD_ATTR_NORMAL};
    CIntField fld_typed{-1, FIELD_ATTR_NORMAL};
    CIntField fld_kept{-1, FIELD_ATTR_NORMAL};
    CIntField fld_ended{-1, FIELD_ATTR_NORMAL};
};

constexpr UINT IDT_CHOICE_ROWS_FIRST = 930001;
constexpr UINT IDT_CHOICE_ROWS_SECOND = 930002;
constexpr UINT IDT_CHOICE_ROWS_KEPT = 930003;
constexpr DWORD kFirstRadio = AFX_WS_VISIBLE | AFX_WS_GROUP;

const KV_CTRLROW kChoiceRowsFirst[] = {
    KvRow(1, CTRL_RADIO, "Yes", kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_pick"),
    KvRow(2, CTRL_RADIO, "No", AFX_WS_VISIBLE),
    KvRow(3, CTRL_RADIO, "One", kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_twice"),
    KvRow(4, CTRL_RADIO, "Two", AFX_WS_VISIBLE),
    KvRow(5, CTRL_RADIO, "Alone", kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_typed"),
    KvRow(6, CTRL_RADIO, "Together", AFX_WS_VISIBLE),
    // A group ends at a control that is no radio button.
    KvRow(7, CTRL_RADIO, "Before", kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_ended"),
    KvRow(8, CTRL_STATIC, "A label", kKvStaticStyle),
    KvRow(9, CTRL_RADIO, "After", AFX_WS_VISIBLE),
};
const KV_TEMPLATE_INIT kChoiceRowsFirstInit(IDT_CHOICE_ROWS_FIRST, "", 50, 50, "Tahoma", 8, kChoiceRowsFirst);
KV_TEMPLATE_FORM(IDT_CHOICE_ROWS_FIRST, ChoiceRowsForm);

const KV_CTRLROW kChoiceRowsSecond[] = {
    // As many choices as the first template's group of the key: the first read stays.
    KvRow(11, CTRL_RADIO, "Oui", kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_pick"),
    KvRow(12, CTRL_RADIO, "Non", AFX_WS_VISIBLE),
    // More choices than the first template's group of the key: this one is the list.
    KvRow(13, CTRL_RADIO, "First", kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_twice"),
    KvRow(14, CTRL_RADIO, "Second", AFX_WS_VISIBLE),
    KvRow(15, CTRL_RADIO, "Third", AFX_WS_VISIBLE),
    // A number typed in an edit of a key that a group binds elsewhere: the key has no list.
    KvRow(16, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Int, KvBind::Edit, "fld_typed"),
};
const KV_TEMPLATE_INIT kChoiceRowsSecondInit(IDT_CHOICE_ROWS_SECOND, "", 50, 50, "Tahoma", 8,
                                             kChoiceRowsSecond);
KV_TEMPLATE_FORM(IDT_CHOICE_ROWS_SECOND, ChoiceRowsForm);

// A template not built from rows, whose rows are remembered for it at run time.
const AFX_DLGTEMPLATE kChoiceRowsKept{IDT_CHOICE_ROWS_KEPT, "", 50, 50, "Tahoma", 8, nullptr, 0};
const AFX_RESOURCE_INIT kChoiceRowsKeptInit(&kChoiceRowsKept);
KV_TEMPLATE_FORM(IDT_CHOICE_ROWS_KEPT, ChoiceRowsForm);

std::string ChoicesOfList(const ChoiceList *list) {
    if (!list)
        return "(no list)";
    std::string out;
    for (std::string_view c : list->choices)
        out += (out.empty() ? "" : "|") + std::string(c);
    return out;
}

// The list of a key is the first of its longest radio groups over the form's templates, read
// from the rows alone; a key some template binds otherwise has none. The texts of rows that a
// template remembers (rather than rows it is built from) are the host's own copies: what the
// rememberer does with its texts afterwards changes no list.
TEST(DoorRules, AChoicesListIsTheFirstOfItsLongestGroups) {
    // The test program's templates are found while its module is on the chain.
    AFX_EXTENSION_MODULE module;
    ASSERT_TRUE(AfxInitExtensionModule(module, &module));
    ASSERT_NE(AfxNewDynLinkLibrary(module, FALSE), nullptr);
    struct OffTheChain {
        AFX_EXTENSION_MODULE &module;
        ~OffTheChain() { AfxTermExtensionModule(module); }
    } offTheChain{module};

    // The remembered rows and their texts stay for the registry, which keeps the rows it is given.
    auto *kept = new std::string[2]{"Kept yes", "Kept no"};
    auto *rows = new KV_CTRLROW[2]{
        KvRow(21, CTRL_RADIO, kept[0].c_str(), kFirstRadio).Bound(KvCtrl::None, KvBind::Radio, "fld_kept"),
        KvRow(22, CTRL_RADIO, kept[1].c_str(), AFX_WS_VISIBLE),
    };
    KvRememberTemplateRows(&kChoiceRowsKept, rows, 2);

    const FormDef def = MakeFormDef<ChoiceRowsForm>("CHOICEROWS", FormFamily::Form, FORMTYPE_T1, false);
    const struct {
        const char *key;
        const char *list;
    } cases[] = {
        {"fld_pick", "Yes|No"},  {"fld_twice", "First|Second|Third"}, {"fld_typed", "(no list)"},
        {"fld_ended", "Before"}, {"fld_kept", "Kept yes|Kept no"},    {"fld_none", "(no list)"},
        {"", "(no list)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChoicesOfList(ChoiceListOf(def, c.key)), c.list) << c.key;

    kept[0].assign("Changed");
    kept[1].assign("Changed too");
    EXPECT_EQ(ChoicesOfList(ChoiceListOf(def, "fld_kept")), "Kept yes|Kept no");
    // A second definition of the class reads the same lists.
    const FormDef again = MakeFormDef<ChoiceRowsForm>("CHOICEROWS", FormFamily::Form, FORMTYPE_T1, false);
    EXPECT_EQ(ChoiceListOf(again, "fld_twice"), ChoiceListOf(def, "fld_twice"));

    // A value past the list names the list's choices, each in quotes.
    ChoiceRowsForm form;
    form.fld_twice.m_nValue = 3;
    EXPECT_EQ(BrokenChoice(def, form.fld_twice),
              "3 is not a choice of its list (0 \"First\", 1 \"Second\", 2 \"Third\"; -1 for none)");
    form.fld_twice.m_nValue = 2;
    EXPECT_EQ(BrokenChoice(def, form.fld_twice), "");
}

// A slip copied from paper with a total and none of the parts the slip adds it up from: the total
// is the slip's amount. With parts that disagree, the parts hold and the checks say so.
TEST(DoorRules, ASlipTotalGivenWithoutItsParts) {
    const struct {
        const char *label;
        const char *slips;
        const char *line;
        double amount;
        const char *message; // a validation message expected, or ""
    } cases[] = {
        // Interest of 900 (box 13 alone) is line 121.
        {"T5 box 13 alone", R"({"T5": [{"box_13": 900}]})", "fld_121", 900.0, ""},
        // Box 13 typed as 900 beside a bond interest of 500: the slip's parts give 500.
        {"T5 box 13 beside a part", R"({"T5": [{"box_13": 900, "box_9910": 500}]})", "fld_121", 500.0,
         "T5 slip 1 box_13: box 13 was typed as 900.00, but the slip's boxes give 500.00; the return uses "
         "500.00."},
        // CPP benefits of 6,000 (box 20 alone) are line 114.
        {"T4A(P) box 20 alone", R"({"T4AP": [{"box_20": 6000}]})", "fld_114", 6000.0, ""},
        {"T4A(P) box 20 beside a part", R"({"T4AP": [{"box_20": 6000, "box_16": 2000}]})", "fld_114", 2000.0,
         "T4AP slip 1 box_20: box 20 was typed as 6000.00, but the slip's boxes give 2000.00; the return "
         "uses "
         "2000.00."},
        // EI benefits of 5,000 (box 14 alone) are line 119.
        {"T4E box 14 alone", R"({"T4E": [{"box_14": 5000}]})", "fld_119", 5000.0, ""},
        {"T4E box 14 beside a part", R"({"T4E": [{"box_14": 5000, "box_15": 3000}]})", "fld_119", 3000.0,
         "T4E slip 1 box_14: box 14 was typed as 5000.00, but the slip's boxes give 3000.00; the return uses "
         "3000.00."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Json d = Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_428": 100}}})");
        d["slips"] = Json::parse(c.slips);
        TaxReturn r = ReadDescription(d, Config());
        Recalculate(r, Config().calc);
        EXPECT_NEAR(Line(r, "T1", c.line), c.amount, 0.005);
        std::vector<std::string> typed;
        for (const std::string &m : RunChecks(r, Config(), true).messages)
            if (m.find("was typed as") != std::string::npos)
                typed.push_back(m);
        EXPECT_EQ(typed, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        ExpectSteady(r);
        // Its dump reads back as the same return.
        TaxReturn back = ReadDescription(DumpReturn(r), Config());
        Recalculate(back, Config().calc);
        EXPECT_EQ(DumpReturn(back), DumpReturn(r));
    }
}

// An answer given both on the form and in the interview that fills it: one value when the two
// agree (what a dump of a return gives), refused when they differ.
TEST(DoorRules, AValueGivenInTwoPlacesIsRefusedOnlyWhenTheTwoDiffer) {
    EXPECT_EQ(DoorError(Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_nLanguage": 1}},
        "interview": {"GENERAL": {"fld_language": 1}}})")),
              "");
    EXPECT_EQ(DoorError(Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_RRSP_limit_LYA": 8640}},
        "interview": {"LASTYEARAMOUNTS": {"fld_RRSP_limit": 8640.0}}})")),
              "");
    EXPECT_EQ(
        DoorError(Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_nLanguage": 0}},
        "interview": {"GENERAL": {"fld_language": 1}}})")),
        "forms T1 fld_nLanguage and interview GENERAL fld_language: two values are given for one answer (0 "
        "and 1; the interview's goes to the form); give it in one place");

    // A return with interview answers: its dump computes again to the same lines.
    TaxReturn r = ReadDescription(ExampleJson("two_dependants.json"), Config());
    Recalculate(r, Config().calc);
    TaxReturn again = ReadDescription(DumpReturn(r), Config());
    Recalculate(again, Config().calc);
    EXPECT_EQ(DumpReturn(again), DumpReturn(r));
}

// Values of a return file keep the rules of the door: a choice past its list, a whole-number
// member holding a fraction, a slip box below zero.
TEST(DoorRules, AReturnFileKeepsTheRulesOfTheDoor) {
    const struct {
        const char *label;
        const char *json;
        std::function<void(TaxReturn &)> spoil;
        const char *error;
    } cases[] = {
        {"a choice past its list", R"({"province": "ON", "forms": {"T1": {"fld_101": 100}}})",
         [](TaxReturn &r) {
             static_cast<CIntField &>(*r.Find("T1")->Field("fld_nMaritalStatus")).m_nValue = 99;
         },
         "the file holds a value no return can hold: T1 fld_nMaritalStatus: 99 is not a choice of its list"},
        {"a fraction in a whole-number member",
         R"({"province": "ON", "forms": {"T1032": {}}, "members": {"T1032": {"m_nTaxpayerAge": 65}}})",
         [](TaxReturn &r) { r.Find("T1032")->userMembers["m_nTaxpayerAge"] = {7.001}; },
         "the file holds a value no return can hold: member m_nTaxpayerAge of T1032 takes a whole number, "
         "got "
         "7.001"},
        {"a slip box below zero", R"({"province": "ON", "slips": {"T4": [{"box_14": 100}]}})",
         [](TaxReturn &r) {
             static_cast<CFloatField &>(*r.Find("T4", 0, FormFamily::Slip)->Field("box_22")) = -5.0;
         },
         "the file holds a value no return can hold: T4 slip 1 box_22: the amount may not be negative, got "
         "-5.00"},
    };
    std::string dir;
    ASSERT_TRUE(MakeTempDir("kvtax-door", dir));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TaxReturn r = ReadDescription(Json::parse(c.json), Config().registry, Config().onNewReturn);
        c.spoil(r);
        const std::vector<BYTE> bytes = StoreReturn(r);
        WriteAll(dir + "/in.kvr", std::string(bytes.begin(), bytes.end()));
        try {
            LoadReturnFile(dir + "/in.kvr", Config());
            ADD_FAILURE() << "loaded";
        } catch (const HostError &e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // A description gives a whole-number member a whole number too.
    EXPECT_NE(DoorError(Json::parse(R"({"province": "ON", "forms": {"T1032": {}},
        "members": {"T1032": {"m_nTaxpayerAge": 7.001}}})"))
                  .find("T1032 m_nTaxpayerAge: expected a whole number, got 7.001"),
              std::string::npos);
    RemoveTree(dir);
}

// A spreadsheet's "CSV UTF-8" export starts with a byte-order mark: the first cell is still read.
TEST(DoorRules, AnImportReadsTheFirstCellAfterAByteOrderMark) {
    std::string dir;
    ASSERT_TRUE(MakeTempDir("kvtax-door", dir));
    TaxReturn r = ReadDescription(ExampleJson("capital_gains.json"), Config());
    Recalculate(r, Config().calc);
    const double before = Line(r, "SCH3", "fld_199");
    WriteAll(dir + "/bom.csv", "\xEF\xBB\xBF"
                               "5000,Maple Corp,0\r\n");
    const Sch3ImportOutcome o =
        ImportIntoSchedule3(r, dir + "/bom.csv", true, Sch3ImportColumns{0, 2, 1, 3, 0});
    ASSERT_TRUE(o.bOK) << o.strError;
    Recalculate(r, Config().calc);
    // Proceeds of 5,000 at no cost: a gain of 5,000, half of it taxable.
    EXPECT_NEAR(Line(r, "SCH3", "fld_199"), before + 2500.0, 0.005);
    RemoveTree(dir);
}

} // namespace
