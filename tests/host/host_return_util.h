// Small helpers of the host tests: a return read from a description and calculated, one of its
// amounts, a table of expected lines, the check that a calculated return is steady, and a test with a
// folder of its own that runs commands in the process.
#pragma once

#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "host_entries.h"
#include "netfile_capture.h"
#include "return_file.h"
#include "return_lookups.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace kvtax::test {

inline const HostConfig &Config() {
    return BuiltInConfig();
}

// The return a description gives, calculated.
inline TaxReturn Read(const std::string &json) {
    TaxReturn r = ReadDescription(Json::parse(json), Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    return r;
}

// The return a description gives, calculated.
inline TaxReturn FromDescription(const Json &d) {
    TaxReturn r = ReadDescription(d, Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    return r;
}

// The description of one of the examples.
inline Json ExampleJson(const std::string &name) {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + name);
}

// A return of many schedules (the one the plan's order check runs): a spouse, losses carried forward,
// and the schedules of credits, deductions and requests filled.
inline Json ManySchedulesReturn() {
    Json d = ExampleJson("donations_and_tuition.json");
    d["forms"]["T1"]["fld_nMaritalStatus"] = 0;
    d["forms"]["T1"]["fld_DOBSpouse"] = "1946-01-01";
    d["forms"]["T1"]["fld_SpouseIncomeLine236"] = 4000;
    d["forms"]["T1"]["fld_127"] = 4000;
    d["forms"]["T1"]["fld_NetCapitalLoss_LYA"] = 3000;
    d["forms"]["T1"]["fld_135"] = 12000;
    d["forms"]["SCH4"]["fld_interest_1"] = 1000;
    d["forms"]["SCH4"]["fld_charge_2"] = 400;
    d["forms"]["SCH5"]["fld_303_apply"] = 1;
    d["forms"]["SCH2"]["fld_355"] = 2000;
    d["forms"]["SCH2"]["fld_tax_inc"] = 12000;
    d["forms"]["SCH6"]["fld_381"] = 1;
    d["forms"]["SCH6"]["fld_382"] = 0;
    d["forms"]["SCH6"]["fld_391"] = 0;
    d["forms"]["SCH8_14"]["fld_5549"] = 60000;
    d["forms"]["SCH8_14"]["fld_CPPPaid"] = 2425.50;
    d["forms"]["SCH13"]["fld_5478"] = 40000;
    d["forms"]["SCH1A"]["fld_TaxInc_spouse"] = 4000;
    d["forms"]["SCH1A"]["fld_NonRefCredit_spouse"] = 1670.70;
    d["forms"]["SCH1A"]["fld_separate90"] = 1;
    d["forms"]["SCH1A"]["fld_prison90"] = 1;
    d["forms"]["SCH1A"]["fld_child18"] = 0;
    d["forms"]["SCH12"]["fld_Amount_1"] = 6000;
    d["forms"]["SCH10"]["fld_6"] = 1000;
    d["forms"]["T778"]["fld_idxDep1"] = 1;
    d["forms"]["T778"]["fld_kid1_exp"] = 3000;
    d["forms"]["T746"]["fld_line2"] = 2000;
    d["forms"]["T746"]["fld_line6"] = 500;
    d["forms"]["T929"]["fld_amount1"] = 800;
    d["forms"]["T929"]["fld_4"] = 20000;
    d["forms"]["T2222"]["fld_ZoneA_Days"] = 200;
    d["forms"]["T2205"]["fld_1"] = 400;
    d["forms"]["T2205"]["fld_10"] = 100;
    d["forms"]["T2017"]["fld_6680"] = 700;
    d["forms"]["T5004"]["fld_amount_1"] = 150;
    d["forms"]["T1DD"] = Json::object();
    d["forms"]["T1ADJ"] = Json::object();
    d["medical_expenses"]["taxpayer"]["other"] = 3000;
    return d;
}

// An amount of the first form of that name; a form the return lacks is an error.
inline double Line(TaxReturn &r, const char *form, const char *key) {
    const FormInstance *fi = r.Find(form);
    if (!fi)
        throw HostError(std::string("no ") + form);
    return Amount(*fi, key);
}

// An amount a whole return is expected to hold.
struct ExpectedLine {
    const char *form;
    const char *key;
    double value;
};

// Each amount within `tolerance` of the expected one.
inline void ExpectLines(TaxReturn &r, const std::vector<ExpectedLine> &lines, double tolerance) {
    for (const ExpectedLine &e : lines)
        EXPECT_NEAR(Line(r, e.form, e.key), e.value, tolerance) << e.form << " " << e.key;
}

// Adds the form to a calculated return with the fields of the description, as a page would, and
// the user's members when given.
inline void AddForm(TaxReturn &r, const std::string &name, const Json &fields,
                    const Json *members = nullptr) {
    const FormDef *def = Config().registry.FindForm(name);
    ASSERT_NE(def, nullptr) << name;
    FormInstance &fi = r.Add(*def);
    for (const auto &[key, value] : fields.items()) {
        CField *f = fi.Field(key);
        ASSERT_NE(f, nullptr) << name << " " << key;
        SetFieldFromJson(*f, value, name + " " + key);
    }
    if (members)
        for (const auto &[member, value] : members->items())
            SetUserMemberFromJson(fi, member, value);
}

// The summary fields the fixture lists as having no host source, each with the form that will supply
// it: a field gains a source when its form is built (and leaves the list).
inline std::map<std::string, std::string> SummaryFieldsWithoutSource() {
    std::ifstream in(std::string(KV_FIXTURES_DIR) + "/host/t1ks_without_host_source.txt");
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream ls(line);
        std::string key, form;
        ls >> key >> form;
        out[key] = form;
    }
    return out;
}

// Files the form alone into the capture, as its definition files it (the form's own writer when the
// definition names none).
inline void FileForm(const FormDef &def, CTaxData_Form &form, NetfileCapture &cap) {
    if (def.file)
        def.file(form, 0, cap.param);
    else
        form.WriteNetfile(0, cap.param);
}

// Runs the plan again, and stores, loads and runs the plan on the copy: both must keep every line.
inline void ExpectSteady(TaxReturn &r) {
    const Json once = DumpReturn(r);
    Recalculate(r, Config().calc);
    EXPECT_EQ(DumpReturn(r), once);
    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(back, Config().calc);
    EXPECT_EQ(DumpReturn(back), once);
}

// A return entered as a filer enters it (a description), and the amounts it must hold: fields, or
// "m_" members of the form.
struct WholeReturn {
    const char *name;
    const char *json;
    std::vector<ExpectedLine> lines;
};

// A field or an "m_" member of the first form of that name; a form the return lacks is an error.
inline double ValueOf(TaxReturn &r, const ExpectedLine &e) {
    const FormInstance *fi = r.Find(e.form);
    if (!fi)
        throw HostError(std::string("the return holds no ") + e.form);
    return std::string(e.key).rfind("m_", 0) == 0 ? GetMember(*fi, e.key) : Amount(*fi, e.key);
}

// Each return, read and calculated, holds its amounts to the half cent, and keeps every line when
// calculated again and when saved and loaded.
inline void CheckWholeReturns(const std::vector<WholeReturn> &cases) {
    for (const WholeReturn &c : cases) {
        SCOPED_TRACE(c.name);
        TaxReturn r = Read(c.json);
        for (const ExpectedLine &e : c.lines)
            EXPECT_NEAR(ValueOf(r, e), e.value, 0.005) << e.form << " " << e.key;
        ExpectSteady(r);
    }
}

// The form's amount fields ordered by key, each key once (a key registered twice keeps its first field).
inline std::vector<const CField *> AmountFieldsByKey(const CTaxData_Form &form) {
    std::vector<const CField *> fields;
    for (const CField *f : form.GetFields())
        if (f->GetKind() == FIELDKIND_FLOAT)
            fields.push_back(f);
    std::stable_sort(fields.begin(), fields.end(), [](const CField *a, const CField *b) {
        return a->m_strName.view() < b->m_strName.view();
    });
    fields.erase(std::unique(fields.begin(), fields.end(),
                             [](const CField *a, const CField *b) {
                                 return a->m_strName.view() == b->m_strName.view();
                             }),
                 fields.end());
    return fields;
}

// What a map of typed parts holds, in its order: each line's key, typed part and last value.
inline std::vector<std::tuple<std::string, double, double>> TypedLineContents(const TypedLineMap &m) {
    std::vector<std::tuple<std::string, double, double>> out;
    for (const auto &[key, line] : m)
        out.emplace_back(std::string(key), line.typed, line.last);
    return out;
}

// The forms a return holds, in order.
inline std::vector<std::string> FormsHeld(const TaxReturn &ret) {
    std::vector<std::string> names;
    for (const auto &fi : ret.Forms())
        names.push_back(fi->Label());
    return names;
}

// Each group's returns, of the same forms, read and calculated in turn in `inTurn`: each holds the
// group's forms and gives what it gives alone in a configuration of its own. The forms of each group.
inline std::vector<std::vector<std::string>>
ExpectEachGivesWhatItGivesAlone(const std::vector<std::vector<Json>> &groups, HostConfig &inTurn) {
    std::vector<std::vector<std::string>> formsOfGroup;
    for (const auto &group : groups) {
        std::vector<std::string> forms;
        for (const Json &d : group) {
            const std::string json = d.dump();
            TaxReturn r = ReadDescription(d, inTurn);
            Recalculate(r, inTurn.calc);
            if (forms.empty())
                forms = FormsHeld(r);
            EXPECT_EQ(FormsHeld(r), forms) << json;
            std::unique_ptr<HostConfig> own = MakeBuiltInConfig();
            TaxReturn alone = ReadDescription(d, *own);
            Recalculate(alone, own->calc);
            EXPECT_EQ(DumpReturn(r), DumpReturn(alone)) << json;
        }
        formsOfGroup.push_back(forms);
    }
    return formsOfGroup;
}

// A test with a temporary folder of its own (/tmp/<prefix>-XXXXXX) that runs commands in the process
// on the built-in configuration, keeping what they write.
class FolderCommandTest : public ::testing::Test {
protected:
    explicit FolderCommandTest(const char *prefix) : prefix_(prefix) {}
    void SetUp() override { ASSERT_TRUE(test_files::MakeTempDir(prefix_, dir)); }
    void TearDown() override { test_files::RemoveTree(dir); }

    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return RunCommand(args, out, err, Config());
    }

    std::string dir;
    std::ostringstream out, err;

private:
    const char *prefix_;
};

} // namespace kvtax::test
