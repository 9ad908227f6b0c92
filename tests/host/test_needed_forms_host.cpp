// The forms a return's amounts need (Schedule 9 for a slip's gift, T2204 for CPP withheld beyond the
// year, ...): each question is asked again only once the return's forms or a value it reads has
// changed, and then adds its form exactly as asking at every recalculation does.
#include "calculation_internal.h"
#include "host_entries.h"
#include "host_return_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

bool Holds(const TaxReturn &r, const char *form) {
    return r.Find(form) != nullptr;
}

// The field of the first form, slip or interview form of that name.
CField &FieldOf(TaxReturn &r, const char *form, FormFamily family, const char *key, int copy = 0) {
    FormInstance *fi = r.Find(form, copy, family);
    if (!fi)
        throw HostError(std::string("no ") + form);
    CField *f = fi->Field(key);
    if (!f)
        throw HostError(std::string("no ") + form + "." + key);
    return *f;
}

void Set(TaxReturn &r, const char *form, FormFamily family, const char *key, const Json &value,
         int copy = 0) {
    SetFieldFromJson(FieldOf(r, form, family, key, copy), value, std::string(form) + " " + key);
}

// Adds the form of the return's registry with the fields of the description, as a page would.
void AddTo(TaxReturn &r, const char *name, const char *fields) {
    const FormDef *def = r.Registry().FindForm(name);
    if (!def)
        throw HostError(std::string("no form ") + name);
    FormInstance &fi = r.Add(*def);
    const Json values = Json::parse(fields);
    for (const auto &[key, value] : values.items())
        SetFieldFromJson(*fi.Field(key), value, std::string(name) + " " + key);
}

// The calculation as it asks every question at every recalculation: each one a hook of its own before
// the plan is bound.
Calculation AskingEveryRun() {
    Calculation calc = Config().calc;
    for (const NeededForm &q : calc.neededForms)
        calc.beforeBind.push_back([q](TaxReturn &ret) {
            if (ret.Find(q.form) || !q.needed(ret))
                return;
            if (const FormDef *def = ret.Registry().FindForm(q.form))
                ret.Add(*def);
        });
    calc.neededForms.clear();
    return calc;
}

// A change made to a calculated return between two recalculations.
using Edit = std::function<void(TaxReturn &)>;

struct ChangedValue {
    const char *name;
    const char *json;
    const char *form; // the form the changed value needs
    Edit edit;
};

const char kT4[] = R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-05-01"}},
                       "slips": {"T4": [{"box_14": 30000, "box_16": 1311.75}]}})";
const char kWithInterview[] = R"({"province": "ON", "slips": {"T4": [{"box_14": 40000}]},
                                  "interview": {"GENERAL": {"fld_language": 0},
                                                "LASTYEARAMOUNTS": {"fld_RRSP_limit": 0}}})";

std::vector<ChangedValue> ChangedValues() {
    constexpr FormFamily slip = FormFamily::Slip, interview = FormFamily::Interview, form = FormFamily::Form;
    return {
        {"a gift typed on a T4 slip", kT4, "SCH9", [=](TaxReturn &r) { Set(r, "T4", slip, "box_46", 300); }},
        // 30,000 of earnings require 4.95% of (30,000 - 3,500) = 1,311.75, what was withheld: no
        // overpayment until the taxpayer turned 70 in the year and contributes for part of it only.
        {"a birth date that makes the year one of part contributions", kT4, "T2204",
         [=](TaxReturn &r) { Set(r, "T1", form, "fld_DOB", "1944-05-01"); }},
        {"more CPP withheld than the earnings require", kT4, "T2204",
         [=](TaxReturn &r) { Set(r, "T4", slip, "box_16", 1400); }},
        {"a donation answered in the interview", kWithInterview, "SCH9",
         [=](TaxReturn &r) { Set(r, "GENERAL", interview, "fld_otherdonation", 150); }},
        {"last year's unused tuition", kWithInterview, "SCH11",
         [=](TaxReturn &r) { Set(r, "LASTYEARAMOUNTS", interview, "fld_TuitionUnusedAmtFed", 2000); }},
        {"a withdrawal from a spousal plan checked on its slip",
         R"({"province": "ON", "slips": {"T4RSP": [{"box_22": 1000}]}})", "T2205",
         [=](TaxReturn &r) { Set(r, "T4RSP", slip, "box_bSpouseRRSP", 1); }},
        {"a slip added with a gift", kT4, "SCH9",
         [=](TaxReturn &r) {
             FormInstance &fi = r.Add(*r.Registry().FindSlip("T4A"));
             SetFieldFromJson(*fi.Field("box_46"), 80, "T4A box_46");
         }},
        {"a business moved out of Quebec",
         R"({"province": "QC", "forms": {"T2125": [{"fld_businessname": "Repairs", "fld_ws_a": 20000}]}})",
         "SCH8_14", [](TaxReturn &r) { r.province = PROV_ON; }},
    };
}

// A value changed after a first calculation needs its form at the next recalculation, as it does when
// every question is asked at every recalculation; the calculated return asks nothing new before.
TEST(NeededFormsHost, AValueChangedAfterACalculationAddsItsFormAtTheNextRecalculation) {
    const Calculation everyRun = AskingEveryRun();
    for (const ChangedValue &c : ChangedValues()) {
        SCOPED_TRACE(c.name);
        TaxReturn r = Read(c.json);
        TaxReturn reference = ReadDescription(Json::parse(c.json), Config().registry, Config().onNewReturn);
        Recalculate(reference, everyRun);
        ASSERT_FALSE(Holds(r, c.form));
        Recalculate(r, Config().calc);
        EXPECT_FALSE(Holds(r, c.form));
        c.edit(r);
        c.edit(reference);
        Recalculate(r, Config().calc);
        Recalculate(reference, everyRun);
        EXPECT_TRUE(Holds(r, c.form));
        EXPECT_EQ(DumpReturn(r), DumpReturn(reference));
        // Once the form is held, nothing more is asked of it.
        Recalculate(r, Config().calc);
        EXPECT_EQ(DumpReturn(r), DumpReturn(reference));
    }
}

// A value put back before the next recalculation, or one the question does not need, adds nothing; a
// province changed to Quebec before a business statement is added needs no Schedule 8.
TEST(NeededFormsHost, AValueThatNeedsNothingAddsNothing) {
    TaxReturn r = Read(kT4);
    Set(r, "T4", FormFamily::Slip, "box_46", 300);
    Set(r, "T4", FormFamily::Slip, "box_46", 0);
    Recalculate(r, Config().calc);
    EXPECT_FALSE(Holds(r, "SCH9"));
    // A birth date that keeps the year one of whole contributions.
    Set(r, "T1", FormFamily::Form, "fld_DOB", "1981-05-01");
    Recalculate(r, Config().calc);
    EXPECT_FALSE(Holds(r, "T2204"));

    r.province = PROV_QC;
    Recalculate(r, Config().calc);
    AddTo(r, "T2125", R"({"fld_businessname": "Repairs", "fld_ws_a": 20000})");
    Recalculate(r, Config().calc);
    EXPECT_FALSE(Holds(r, "SCH8_14"));
    r.province = PROV_ON;
    Recalculate(r, Config().calc);
    EXPECT_TRUE(Holds(r, "SCH8_14"));
}

// A series of changes, each followed by a recalculation or a single run of the plan, leaves the return
// as asking every question at every recalculation leaves it, for a return of the built-in registry and
// for one of another registry (its forms found by name).
TEST(NeededFormsHost, AskingOnlyWhatChangedGivesWhatAskingEveryRunGives) {
    const Calculation everyRun = AskingEveryRun();
    constexpr FormFamily slip = FormFamily::Slip, interview = FormFamily::Interview, form = FormFamily::Form;
    const std::vector<Edit> edits = {
        [](TaxReturn &) {},
        [=](TaxReturn &r) { Set(r, "T4", slip, "box_53", 10); },
        [=](TaxReturn &r) { Set(r, "T4", slip, "box_16", 2000, 1); },
        [=](TaxReturn &r) { Set(r, "GENERAL", interview, "fld_342", 40); },
        [=](TaxReturn &r) { Set(r, "T1", form, "fld_DOD", "2014-06-30"); },
        [](TaxReturn &r) { r.province = PROV_QC; },
        [](TaxReturn &r) { AddTo(r, "T2125", R"({"fld_ws_a": 20000})"); },
        [](TaxReturn &r) { r.province = PROV_ON; },
        [=](TaxReturn &r) { Set(r, "LASTYEARAMOUNTS", interview, "fld_RRSP_Unused", 500); },
    };
    const char json[] = R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1975-01-01"}},
        "slips": {"T4": [{"box_14": 60000, "box_16": 2425.50, "box_18": 913.68}, {"box_14": 1000}]},
        "interview": {"GENERAL": {"fld_language": 0}, "LASTYEARAMOUNTS": {"fld_RRSP_limit": 0}}})";
    const std::unique_ptr<HostConfig> other = MakeBuiltInConfig();
    for (const FormRegistry *registry :
         {&Config().registry, static_cast<const FormRegistry *>(&other->registry)}) {
        SCOPED_TRACE(registry == &Config().registry ? "the built-in registry" : "another registry");
        TaxReturn r = ReadDescription(Json::parse(json), *registry, Config().onNewReturn);
        TaxReturn reference = ReadDescription(Json::parse(json), *registry, Config().onNewReturn);
        for (size_t i = 0; i < edits.size(); ++i) {
            SCOPED_TRACE(i);
            edits[i](r);
            edits[i](reference);
            if (i % 2) {
                RunPlanOnce(r, Config().calc);
                RunPlanOnce(reference, everyRun);
            } else {
                EXPECT_EQ(Recalculate(r, Config().calc), Recalculate(reference, everyRun));
            }
            EXPECT_EQ(DumpReturn(r), DumpReturn(reference));
        }
        EXPECT_TRUE(Holds(r, "T1212"));
        EXPECT_TRUE(Holds(r, "T2204"));
        EXPECT_TRUE(Holds(r, "SCH8_14"));
    }
}

// Returns of one set of forms share what their questions watch: a later return of the set asks only the
// questions that read its values or its province, and gets the forms that asking every question gives,
// whether a question that reads none of its values answers no or yes.
TEST(NeededFormsHost, AReturnOfASetOfFormsSeenBeforeAsksOnlyWhatItsValuesCanChange) {
    Calculation calc = Config().calc;
    auto asked = std::make_shared<std::vector<std::string>>();
    for (NeededForm &q : calc.neededForms)
        q.needed = [asked, form = q.form, needed = q.needed](const TaxReturn &ret) {
            asked->push_back(form);
            return needed(ret);
        };
    // A question that needs its form whatever the return holds, reading a box of slips the returns
    // below do not hold.
    NeededForm always;
    always.form = "SCH4";
    always.needed = [asked](const TaxReturn &) {
        asked->push_back("SCH4 always");
        return true;
    };
    always.reads = {"slip:T4A.box_42"};
    calc.neededForms.push_back(std::move(always));
    ResolveNeededForms(Config().registry, calc);
    const Calculation everyRun = AskingEveryRun();
    const char *returns[] = {
        R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1980-05-01", "fld_101": 30000}}})",
        R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1944-05-01", "fld_101": 50000}}})",
        R"({"province": "QC", "forms": {"T1": {"fld_DOB": "1990-05-01"}}})",
    };
    for (int round = 0; round < 2; ++round)
        for (const char *json : returns) {
            SCOPED_TRACE(json);
            asked->clear();
            TaxReturn r = ReadDescription(Json::parse(json), Config().registry, Config().onNewReturn);
            Recalculate(r, calc);
            // A question on the T4 slips reads the T1's dates, Schedule 8's the province: asked; those
            // that read slips and interview forms the return does not hold are asked on the first
            // return only, but for the one that needs its form.
            const bool first = round == 0 && json == returns[0];
            EXPECT_EQ(std::count(asked->begin(), asked->end(), "T2204"), 1);
            EXPECT_EQ(std::count(asked->begin(), asked->end(), "SCH8_14"), 1);
            EXPECT_EQ(std::count(asked->begin(), asked->end(), "SCH9"), first ? 1 : 0);
            EXPECT_EQ(std::count(asked->begin(), asked->end(), "SCH11"), first ? 1 : 0);
            EXPECT_EQ(std::count(asked->begin(), asked->end(), "SCH4 always"), 1);
            EXPECT_TRUE(Holds(r, "SCH4"));
            TaxReturn reference = ReadDescription(Json::parse(json), Config().registry, Config().onNewReturn);
            Calculation referenceCalc = everyRun;
            referenceCalc.beforeBind.push_back([](TaxReturn &ret) {
                if (!ret.Find("SCH4"))
                    ret.Add(*ret.Registry().FindForm("SCH4"));
            });
            Recalculate(reference, referenceCalc);
            EXPECT_EQ(DumpReturn(r), DumpReturn(reference));
        }
}

// A calculated return recalculated unchanged asks no question again (its values are the same as when
// each was last asked, texts of slips included); a box typed anew asks the questions that read it.
TEST(NeededFormsHost, AnUnchangedReturnAsksNothingAgain) {
    Calculation calc = Config().calc;
    auto asked = std::make_shared<int>(0);
    for (NeededForm &q : calc.neededForms)
        q.needed = [asked, needed = q.needed](const TaxReturn &ret) {
            ++*asked;
            return needed(ret);
        };
    TaxReturn r =
        ReadDescription(Json::parse(R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1975-01-01"}},
        "slips": {"T4": [{"box_name": "Works", "box_14": 38000, "box_16": 1707.75, "box_18": 714.40}],
                  "T5": [{"box_name": "Bank", "box_13": 640}]},
        "interview": {"GENERAL": {"fld_language": 0}, "LASTYEARAMOUNTS": {"fld_RRSP_limit": 8640}}})"),
                        Config().registry, Config().onNewReturn);
    Recalculate(r, calc);
    Recalculate(r, calc);
    const int before = *asked;
    Recalculate(r, calc);
    RunPlanOnce(r, calc);
    EXPECT_EQ(*asked, before);
    Set(r, "T4", FormFamily::Slip, "box_46", 0.5);
    Set(r, "T4", FormFamily::Slip, "box_46", 0);
    Set(r, "T5", FormFamily::Slip, "box_18", 10);
    Recalculate(r, calc);
    EXPECT_GT(*asked, before);
    EXPECT_TRUE(Holds(r, "SCH3"));
}

// Whether the question names the field among what it reads.
bool Declared(const FormRegistry &registry, const NeededForm &q, const FormInstance &fi, const CField &f) {
    for (const std::string &read : q.reads) {
        const size_t dot = read.rfind('.');
        if (dot == std::string::npos)
            continue;
        const FormDef *def = calc_internal::ResolveDef(registry, read.substr(0, dot).c_str());
        const std::string key = read.substr(dot + 1);
        // "*" names every field but the texts.
        if (def == fi.def && ((key == "*" && f.GetKind() != FIELDKIND_STRING) || key == f.m_strName.str()))
            return true;
    }
    return false;
}

// Every value a question reads is among its reads: changing any other value of the return's forms (a
// text too, which "*" does not name), or the province where it reads none, never changes its answer
// (otherwise a return would keep a stale answer). The returns hold every slip and interview form the
// questions read, with amounts near what turns the answers.
TEST(NeededFormsHost, EveryQuestionNamesWhatItReads) {
    const char *returns[] = {
        R"({"province": "ON", "forms": {"T1": {"fld_DOB": "1975-01-01"},
                                        "T2125": [{"fld_ws_a": 20000}]},
            "slips": {"T4": [{"box_14": 60000, "box_16": 2425.50, "box_18": 913.68}],
                      "T4A": [{}], "T5": [{"box_13": 100}], "T3": [{}],
                      "T5013": [{}], "T4PS": [{}],
                      "T4RSP": [{"box_22": 1000}], "T4AP": [{}]},
            "interview": {"GENERAL": {"fld_language": 0}, "RRSPCONTRIB": {},
                          "LASTYEARAMOUNTS": {"fld_RRSP_limit": 0}}})",
        R"({"province": "QC", "forms": {"T1": {"fld_DOB": "1944-05-01"}},
            "slips": {"T4": [{"box_14": 30000, "box_17": 1311.75, "box_46": 20}],
                      "T4RSP": [{"box_20": 1000, "box_bSpouseRRSP": 1}]}})",
    };
    const FormRegistry &registry = Config().registry;
    int asked = 0;
    for (const char *json : returns) {
        TaxReturn r = Read(json);
        for (const NeededForm &q : Config().calc.neededForms) {
            SCOPED_TRACE(q.form);
            const bool answer = q.needed(r);
            const auto unchanged = [&](const std::string &what) {
                ++asked;
                EXPECT_EQ(q.needed(r), answer) << q.form << " reads " << what << ", which it does not name";
            };
            if (std::find(q.reads.begin(), q.reads.end(), "province") == q.reads.end()) {
                const int province = r.province;
                for (int p = -1; p <= 13; ++p) {
                    r.province = p;
                    unchanged("the province");
                }
                r.province = province;
            }
            for (const auto &fi : r.Forms())
                for (CField *f : fi->form->GetFields()) {
                    if (Declared(registry, q, *fi, *f))
                        continue;
                    const std::string what = fi->Label() + "." + f->m_strName.str();
                    // Each value in turn, then the value held again.
                    const auto tryEach = [&](auto &v, const auto &values) {
                        const auto held = v;
                        for (const auto &x : values) {
                            v = x;
                            unchanged(what);
                        }
                        v = held;
                    };
                    switch (f->GetKind()) {
                    case FIELDKIND_FLOAT:
                    case FIELDKIND_PERCENT:
                        tryEach(static_cast<CFloatField *>(f)->m_dValue,
                                std::vector<double>{0.0, 1.0, -1.0, 1e6});
                        break;
                    case FIELDKIND_INT:
                    case FIELDKIND_BOOL:
                        tryEach(static_cast<CIntField *>(f)->m_nValue, std::vector<int>{0, 1, 12, -1});
                        break;
                    case FIELDKIND_DATE:
                        tryEach(
                            static_cast<CDateField *>(f)->m_dtValue,
                            std::vector<COleDateTime>{COleDateTime(1944, 5, 1), COleDateTime(2014, 6, 30)});
                        break;
                    case FIELDKIND_STRING:
                        tryEach(static_cast<CStringField *>(f)->m_strValue,
                                std::vector<const char *>{"", "X"});
                        break;
                    default:
                        break;
                    }
                }
        }
    }
    EXPECT_GT(asked, 0);
}

// Every read names a form, slip or interview form of the registry and a field it has that is watched
// (no text), or the province.
TEST(NeededFormsHost, EveryReadNamesAValueOfTheRegistry) {
    const FormRegistry &registry = Config().registry;
    for (const NeededForm &q : Config().calc.neededForms) {
        EXPECT_NE(registry.FindForm(q.form), nullptr) << q.form;
        for (const std::string &read : q.reads) {
            if (read == "province")
                continue;
            const size_t dot = read.rfind('.');
            ASSERT_NE(dot, std::string::npos) << read;
            const FormDef *def = calc_internal::ResolveDef(registry, read.substr(0, dot).c_str());
            ASSERT_NE(def, nullptr) << read;
            const std::string key = read.substr(dot + 1);
            if (key == "*")
                continue;
            const std::unique_ptr<CTaxData_Form> form = def->create();
            const CField *f = form->FindField(key.c_str());
            ASSERT_NE(f, nullptr) << read;
            EXPECT_NE(f->GetKind(), FIELDKIND_STRING) << read;
        }
    }
}

} // namespace
