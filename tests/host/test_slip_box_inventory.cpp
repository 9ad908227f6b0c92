// The inventory of every slip box: the fixture lists every registered field of every slip, each
// with the line of the 2014 return it goes on or the reason none takes it, and for each slip the
// published pages that give those lines. The host's slip rows, and the copy rows of its other
// parts, must agree with it both ways, and its field lists must be the slips' own.
#include "host_return_util.h"
#include "subsystems/slips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace kvtax;
using namespace kvtax::test;

namespace {

struct Entry {
    std::string slip, box, kind;
    std::string form, field; // line and form entries
    std::string via;         // the row's own box, when it reads the slip's share of the box
    bool less = false, exemption = false;
    std::string text; // the reason, or what the field is
    int lineNo = 0;
};

// Every row of the fixture: the fields' entries and the slips' source rows.
std::vector<Entry> AllRows() {
    std::ifstream in(std::string(KV_FIXTURES_DIR) + "/host/slip_boxes.txt");
    EXPECT_TRUE(in.good()) << "the slip box inventory is missing";
    std::vector<Entry> entries;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t'))
            cols.push_back(col);
        EXPECT_EQ(cols.size(), 4u) << "line " << n << ": " << line;
        if (cols.size() != 4)
            continue;
        Entry e{cols[0], cols[1], cols[2], "", "", "", false, false, cols[3], n};
        if (e.kind == "line" || e.kind == "form") {
            std::stringstream words(cols[3]);
            words >> e.form >> e.field;
            std::string w;
            while (words >> w) {
                if (w == "via")
                    words >> e.via;
                else if (w == "less")
                    e.less = true;
                else if (w == "exemption")
                    e.exemption = true;
                else
                    ADD_FAILURE() << "line " << n << ": unknown word " << w;
            }
        }
        entries.push_back(e);
    }
    return entries;
}

// The entries of the slips' fields.
std::vector<Entry> Inventory() {
    std::vector<Entry> entries;
    for (Entry &e : AllRows())
        if (e.kind != "source")
            entries.push_back(std::move(e));
    return entries;
}

bool IsAmount(const CField &f) {
    return f.GetKind() == FIELDKIND_FLOAT || f.GetKind() == FIELDKIND_PERCENT;
}

// The box a row reads its amount from (its share member or field), by the box of the inventory.
std::string RowBox(const Entry &e) {
    return e.via.empty() ? e.box : e.via;
}

bool RowMatches(const SlipLineRow &row, const Entry &e) {
    if (row.slip != e.slip || row.toForm != e.form || row.toField != e.field)
        return false;
    if (e.less)
        return row.other && row.other == RowBox(e);
    return row.box == RowBox(e) && (row.amount == SlipAmount::ExemptionBase) == e.exemption;
}

// The row a Schedule 4 row stands in for in a return without Schedule 4: the T1 row of the same box
// just before it (the inventory names the T1 lines).
const SlipLineRow *RowOfTheInventory(const SlipLineRow &row) {
    if (row.returns != SlipReturns::WithSchedule4)
        return &row;
    const SlipLineRow *before = nullptr;
    for (const SlipLineRow &r : SlipLineRows()) {
        if (&r == &row)
            break;
        before = &r;
    }
    if (before && before->returns == SlipReturns::WithoutSchedule4 && std::string(before->slip) == row.slip &&
        std::string(before->box) == row.box)
        return before;
    return nullptr;
}

bool CopyRowTakes(const std::string &slip, const std::string &box, const std::string &form = "",
                  const std::string &field = "") {
    for (const CopyRow &row : Config().calc.copies) {
        const std::string from = row.fromForm;
        if ((from == slip || from == "slip:" + slip) && row.from == box &&
            (form.empty() || (row.toForm == form && row.to == field)))
            return true;
    }
    return false;
}

} // namespace

// The inventory names exactly the fields each slip registers, in the slip's own order.
TEST(SlipBoxInventory, ListsEverySlipFieldInRecordOrder) {
    const std::vector<Entry> entries = Inventory();
    std::map<std::string, std::vector<std::string>> listed;
    for (const Entry &e : entries) {
        std::vector<std::string> &boxes = listed[e.slip];
        if (boxes.empty() || boxes.back() != e.box)
            boxes.push_back(e.box);
    }
    std::set<std::string> slips;
    for (const auto &def : Config().registry.Defs()) {
        if (def->family != FormFamily::Slip)
            continue;
        slips.insert(def->name);
        std::vector<std::string> fields;
        const std::unique_ptr<CTaxData_Form> slip = def->create();
        for (const CField *f : slip->GetFields())
            fields.push_back(f->m_strName.str());
        EXPECT_EQ(listed[def->name], fields) << def->name;
    }
    for (const auto &[slip, boxes] : listed)
        EXPECT_TRUE(slips.count(slip)) << "the inventory names a slip the host does not know: " << slip;
}

// Each slip names the pages its lines come from, once, before its fields.
TEST(SlipBoxInventory, EachSlipNamesItsSources) {
    std::map<std::string, int> sources;
    std::set<std::string> fieldsSeen;
    for (const Entry &e : AllRows()) {
        if (e.kind == "source") {
            EXPECT_EQ(e.box, "-") << "line " << e.lineNo;
            EXPECT_GT(e.text.size(), 20u) << "line " << e.lineNo << ": a source names its pages";
            EXPECT_FALSE(fieldsSeen.count(e.slip)) << "line " << e.lineNo << ": the source comes first";
            ++sources[e.slip];
        } else {
            fieldsSeen.insert(e.slip);
        }
    }
    for (const std::string &slip : fieldsSeen)
        EXPECT_EQ(sources[slip], 1) << slip;
}

// Every field is an amount or not as the inventory says, and every amount has its place.
TEST(SlipBoxInventory, EachKindFitsItsField) {
    for (const Entry &e : Inventory()) {
        SCOPED_TRACE(e.slip + " " + e.box + " (inventory line " + std::to_string(e.lineNo) + ")");
        const FormDef *def = Config().registry.FindSlip(e.slip);
        ASSERT_NE(def, nullptr);
        std::unique_ptr<CTaxData_Form> slip = def->create();
        const CField *f = slip->FindField(e.box.c_str());
        ASSERT_NE(f, nullptr);
        if (e.kind == "info") {
            const bool shareOfSlip = e.box == "fld_percent";
            EXPECT_TRUE(!IsAmount(*f) || shareOfSlip) << "an amount needs a line or a reason";
        } else if (e.kind == "share") {
            EXPECT_TRUE(IsAmount(*f));
        } else if (e.kind == "none") {
            EXPECT_TRUE(IsAmount(*f));
            EXPECT_GT(e.text.size(), 10u) << "a box that no line takes needs its reason";
        } else {
            EXPECT_TRUE(e.kind == "line" || e.kind == "form") << "unknown kind " << e.kind;
            EXPECT_TRUE(IsAmount(*f));
        }
    }
}

// Every line entry is a slip row of the host, and every slip row is in the inventory (a Schedule 4
// row by the T1 row it stands in for).
TEST(SlipBoxInventory, TheSlipRowsAreTheInventorysLines) {
    const std::vector<Entry> entries = Inventory();
    for (const Entry &e : entries) {
        if (e.kind != "line")
            continue;
        bool found = false;
        for (const SlipLineRow &row : SlipLineRows())
            found = found || RowMatches(row, e);
        EXPECT_TRUE(found) << "no slip row puts " << e.slip << " " << e.box << " on " << e.form << " "
                           << e.field;
    }
    for (const SlipLineRow &row : SlipLineRows()) {
        const SlipLineRow *listed = RowOfTheInventory(row);
        bool found = false;
        for (const Entry &e : entries)
            found = found || (listed && e.kind == "line" && RowMatches(*listed, e));
        EXPECT_TRUE(found) << "the slip row " << row.slip << " " << row.box << " -> " << row.toForm << " "
                           << row.toField << " is not in the inventory";
    }
}

// A box another part of the host takes is taken by its copy row; a box no line takes is read by no
// slip row and no copy row; a share is the box its row reads.
TEST(SlipBoxInventory, FormsNoneAndSharesAgreeWithTheHost) {
    const std::vector<Entry> entries = Inventory();
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.slip + " " + e.box);
        if (e.kind == "form") {
            EXPECT_TRUE(CopyRowTakes(e.slip, e.box, e.form, e.field));
        } else if (e.kind == "none") {
            for (const SlipLineRow &row : SlipLineRows())
                EXPECT_FALSE(row.slip == e.slip && (row.box == e.box || (row.other && row.other == e.box)))
                    << "a slip row reads it: " << row.toForm << " " << row.toField;
            EXPECT_FALSE(CopyRowTakes(e.slip, e.box));
        } else if (e.kind == "share") {
            // The share of a box that no line takes is read by nothing either.
            bool read = false, boxTaken = false;
            for (const Entry &other : entries) {
                read = read || (other.slip == e.slip && other.via == e.box);
                boxTaken = boxTaken || (other.slip == e.slip && other.box + "_percent" == e.box &&
                                        (other.kind == "line" || other.kind == "form"));
            }
            EXPECT_EQ(read, boxTaken) << "a share is read exactly when its box has a line";
        }
    }
}
