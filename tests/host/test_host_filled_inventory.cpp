// Every input the host fills on a form has a source in the host: a copy row, a slip row or a
// derivation that declares it among its writes. The inputs come from a fixture made apart from the
// host's tables; those without a source yet stand, with their reasons, in an exact allow-list.
#include "description.h"
#include "host_config.h"
#include "subsystems/slips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

using Entry = std::pair<std::string, std::string>; // form, field key or member

std::string Text(const Entry &e) {
    return e.first + " " + e.second;
}

// The "FORM name" lines of a fixture, in order, with the rest of each line (an allow-list's reason).
std::vector<std::pair<Entry, std::string>> ReadFixture(const char *file) {
    std::ifstream in(std::string(KV_FIXTURES_DIR) + "/host/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::vector<std::pair<Entry, std::string>> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream ls(line);
        std::string form, name, rest;
        ls >> form >> name;
        std::getline(ls, rest);
        const size_t start = rest.find_first_not_of(' ');
        out.push_back({{form, name}, start == std::string::npos ? "" : rest.substr(start)});
    }
    return out;
}

// Every field and member some part of the host fills: copy-row targets (patterns expanded), slip-row
// lines (Schedule 4's own lines where the return holds it) and the declared writes of derivations.
std::set<Entry> HostSources() {
    std::set<Entry> sourced;
    for (const auto *rows : {&Config().calc.copies, &Config().calc.summaryCopies})
        for (const ExpandedCopy &c : ExpandCopyRows(Config().registry, *rows))
            sourced.insert({c.to.form, c.to.key});
    for (const SlipLineRow &row : SlipLineRows())
        sourced.insert({row.toForm, row.toField});
    for (const CalcStep &step : Config().calc.plan)
        for (const std::string &w : step.writes) {
            const size_t dot = w.find('.');
            if (dot != std::string::npos)
                sourced.insert({w.substr(0, dot), w.substr(dot + 1)});
        }
    return sourced;
}

TEST(HostFilledInventory, EveryInputTheHostFillsHasASourceOrStandsInTheAllowList) {
    const auto inventory = ReadFixture("host_filled_inputs.txt");
    const auto allowed = ReadFixture("host_filled_without_source.txt");
    ASSERT_FALSE(inventory.empty()) << "the inventory fixture is missing";
    const std::set<Entry> sourced = HostSources();

    std::set<Entry> listed;
    for (const auto &[entry, reason] : inventory)
        EXPECT_TRUE(listed.insert(entry).second) << "listed twice in the inventory: " << Text(entry);
    std::map<Entry, std::string> allow;
    for (const auto &[entry, reason] : allowed) {
        EXPECT_FALSE(reason.empty()) << "no reason given for " << Text(entry);
        EXPECT_TRUE(allow.emplace(entry, reason).second) << "listed twice in the allow-list: " << Text(entry);
        EXPECT_TRUE(listed.count(entry))
            << "in the allow-list but not an input of the inventory: " << Text(entry);
    }

    // Exact both ways, so that the allow-list can be brought up to date from the message alone.
    std::string newlySourced, newlyMissing;
    for (const auto &[entry, reason] : inventory) {
        const bool hasSource = sourced.count(entry) != 0;
        const bool isAllowed = allow.count(entry) != 0;
        if (hasSource && isAllowed)
            newlySourced += "  " + Text(entry) + "\n";
        else if (!hasSource && !isAllowed)
            newlyMissing += "  " + Text(entry) + "\n";
    }
    EXPECT_TRUE(newlySourced.empty())
        << "these inputs have a host source now; remove them from host_filled_without_source.txt:\n"
        << newlySourced;
    EXPECT_TRUE(newlyMissing.empty())
        << "these inputs have no host source; give them one, or add them with a reason to "
           "host_filled_without_source.txt:\n"
        << newlyMissing;
}

// Plain members a derivation reaches in the form object itself, which the form's table of settable
// members leaves out: the T1's province (a description gives it once, for the whole return), the
// T778's earned income (a working field of its worksheet), Schedule 1's disability-transfer
// objects (the data of the line-318 worksheet, filled from the dependant list, never saved) and the
// T1013's software code (the host's own, which its barcode and document carry).
const std::set<std::string> kMembersOutsideTheTables = {
    "T1.m_eProvince", "T778.m_fldActualEarnedIncome", "SCH1.m_disabilityTransfer", "T1013.m_strSoftwareCode"};

// A declared write names a field or a settable member of a form the host builds, so that a typing
// slip in a declaration cannot pass for a source.
TEST(HostFilledInventory, DeclaredWritesNameFieldsOrMembersThatExist) {
    TaxReturn probe(Config().registry);
    std::map<std::string, FormInstance *> made;
    for (const CalcStep &step : Config().calc.plan)
        for (const std::string &w : step.writes) {
            const size_t dot = w.find('.');
            ASSERT_NE(dot, std::string::npos) << step.name << ": " << w;
            const std::string form = w.substr(0, dot), key = w.substr(dot + 1);
            const FormDef *def = Config().registry.FindForm(form);
            if (!def)
                def = Config().registry.FindSlip(form);
            ASSERT_NE(def, nullptr) << step.name << " writes " << w << " of a form the host does not build";
            auto [it, added] = made.try_emplace(form, nullptr);
            if (added)
                it->second = &probe.Add(*def);
            const bool isMember = key.compare(0, 2, "m_") == 0 &&
                                  (def->FindMember(key) != nullptr || kMembersOutsideTheTables.count(w) != 0);
            EXPECT_TRUE(isMember || it->second->Field(key) != nullptr)
                << step.name << " writes " << w << ", which its form does not have";
        }
}

} // namespace
