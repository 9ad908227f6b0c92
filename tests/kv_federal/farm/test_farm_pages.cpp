// The farming and fishing statements' pages: each opens on its statement, registers the number
// of controls of each binding kind that its template holds, and moves values both ways.
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_federal/core/dllmain.h"
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Initialized by a call into the library, ahead of its first use in this file. The test below
// casts it to void so that the constant counts as used.
const AFX_EXTENSION_MODULE &kLibraryModule = KvFederalExtensionModule();

// The bindings member is the total and includes the four counts after it; what remains are the
// typed and the shown number fields together. For the first farming page that is 58 - 2 - 2 - 3 -
// 1 = 50. A control added to a template changes the total and, if it is one of the four kinds,
// that count too.
struct PageCase {
    const char *page;
    bool fishing;
    size_t bindings, texts, dates, checks, radios;
};

// The bindings of each page: all of them, then the name and SIN texts, the period dates, the check
// boxes and the radio groups among them.
const PageCase kPages[] = {
    {"CTaxForm_T2042_Part1", false, 58, 2, 2, 3, 1},  {"CTaxForm_T2042_Part2", false, 74, 0, 0, 0, 0},
    {"CTaxForm_T2042_Part3", false, 195, 0, 0, 1, 0}, {"CTaxForm_T2042_Part4", false, 56, 0, 0, 1, 0},
    {"CTaxForm_T2042_Part5", false, 31, 0, 0, 0, 0},  {"CTaxForm_T2121_Part1", true, 68, 2, 2, 3, 1},
    {"CTaxForm_T2121_Part2", true, 131, 0, 0, 2, 0},  {"CTaxForm_T2121_Part3", true, 106, 0, 0, 0, 0},
    {"CTaxForm_T2121_Part4", true, 31, 0, 0, 0, 0},
};

// Gives the caller a new, empty statement to own, so no case sees values left by another.
std::unique_ptr<CTaxData_Form> NewStatement(bool fishing) {
    if (fishing)
        return std::make_unique<CTaxData_T2121>();
    return std::make_unique<CTaxData_T2042>();
}

} // namespace

TEST(FarmPages, EachPageBindsItsControls) {
    (void)kLibraryModule;
    for (const PageCase &c : kPages) {
        SCOPED_TRACE(c.page);
        // Declared before the driver, which gets a plain pointer to it. Locals are destroyed in
        // reverse order, so the statement outlives the page that is bound to it.
        std::unique_ptr<CTaxData_Form> form = NewStatement(c.fishing);
        CScriptedHostUI host;
        CPageDriver drv(c.page, form.get());
        // Stops the test if the page is not open, because the checks below go through its page
        // pointer.
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError().GetString();
        CTaxFormView *page = drv.GetPage();
        EXPECT_TRUE(page->GetBindingErrors().empty());
        // One typed edit per field.
        EXPECT_EQ(page->m_mapFieldToEdit.size(), page->m_mapIDToEdit.size());
        // Adds up the six maps that hold the controls by ID. The checks after it fix four of them
        // one by one, so number edits of the two sorts are checked by their sum alone.
        EXPECT_EQ(page->m_mapIDToEdit.size() + page->m_mapIDToFloatEdit.size() +
                      page->m_mapIDToStringEdit.size() + page->m_mapIDToDateEdit.size() +
                      page->m_mapIDToCheck.size() + page->m_mapIDToRadio.size(),
                  c.bindings);
        EXPECT_EQ(page->m_mapIDToStringEdit.size(), c.texts);
        EXPECT_EQ(page->m_mapIDToDateEdit.size(), c.dates);
        EXPECT_EQ(page->m_mapIDToCheck.size(), c.checks);
        EXPECT_EQ(page->m_mapIDToRadio.size(), c.radios);
        EXPECT_TRUE(page->m_mapInfoMsgID.empty());
        EXPECT_TRUE(page->m_mapForwardEdit.empty());
        // A page shown on the other statement binds nothing.
        std::unique_ptr<CTaxData_Form> other = NewStatement(!c.fishing);
        CPageDriver wrong(c.page, other.get());
        // Not opening is accepted too; what counts is that an opened page has no typed edits. The
        // two vehicle chart pages are left out because their keys exist on both statements, as a
        // test below shows.
        if (wrong.IsOpen() && std::string(c.page).find("Part5") == std::string::npos &&
            std::string(c.page).find("T2121_Part4") == std::string::npos) {
            EXPECT_TRUE(wrong.GetPage()->m_mapIDToEdit.empty());
        }
    }
}

TEST(FarmPages, FarmingFirstPageMovesValuesBothWays) {
    CTaxData_T2042 farm;
    CScriptedHostUI host;
    CPageDriver drv("CTaxForm_T2042_Part1", &farm);
    ASSERT_TRUE(drv.IsOpen());
    // A new statement has no button chosen, which reads as -1. The two buttons then store 0 and 1
    // in one field.
    EXPECT_EQ(drv.ReadRadio(1559), -1);
    ASSERT_TRUE(drv.Click(1559));
    EXPECT_EQ(farm.fld_account.m_nValue, 0);
    ASSERT_TRUE(drv.Click(1560));
    EXPECT_EQ(farm.fld_account.m_nValue, 1);
    ASSERT_TRUE(drv.Check(9578, true));
    EXPECT_EQ(farm.fld_bOverwritePercent.m_nValue, 1);
    ASSERT_TRUE(drv.Check(9578, false));
    EXPECT_EQ(farm.fld_bOverwritePercent.m_nValue, 0);
    ASSERT_TRUE(drv.Type(8226, "1200"));
    EXPECT_EQ(farm.fld_inc_1.m_dValue, 1200.0);
    ASSERT_TRUE(drv.Type(1591, "123456789"));
    EXPECT_STREQ(farm.fld_partnerID.m_strValue.GetString(), "123456789");
    ASSERT_TRUE(drv.Type(1586, "Prairie Acres"));
    EXPECT_STREQ(farm.fld_farmname.m_strValue.GetString(), "Prairie Acres");
    // The total is calculated and the page refreshed before it is read; the typed 1200 then shows
    // as "1,200.00", with a separator and two decimals.
    farm.Calculate01();
    drv.Refresh();
    EXPECT_STREQ(drv.ReadText(1216).GetString(), "1,200.00");

    // Opened on the same statement after the calculation, so it shows the current total without a
    // refresh. The two control IDs differ but must show the same text.
    CPageDriver page2("CTaxForm_T2042_Part2", &farm);
    ASSERT_TRUE(page2.IsOpen());
    EXPECT_EQ(page2.ReadText(1225), drv.ReadText(1216));
    CPageDriver page3("CTaxForm_T2042_Part3", &farm);
    ASSERT_TRUE(page3.Type(1516, "10.1"));
    // 10.1 has no exact binary form, so the comparison allows for a tiny difference in the last
    // digits.
    EXPECT_DOUBLE_EQ(farm.fld_e_1_1.m_dValue, 10.1);
}

TEST(FarmPages, FishingFirstPageShowsRepairsTwice) {
    CTaxData_T2121 fish;
    fish.fld_exp_14_a.m_dValue = 300;
    fish.fld_exp_2.m_dValue = 100;
    // Calculated before the page opens, so no refresh is needed. The total is 300 + 100 = 400 and
    // is read below from two controls.
    fish.Calculate01();
    CScriptedHostUI host;
    CPageDriver drv("CTaxForm_T2121_Part1", &fish);
    ASSERT_TRUE(drv.IsOpen());
    EXPECT_EQ(drv.ReadText(8461), drv.ReadText(1214));
    EXPECT_EQ(drv.ReadText(8465), drv.ReadText(1224));
    EXPECT_STREQ(drv.ReadText(8465).GetString(), "400.00");
    ASSERT_TRUE(drv.Click(1560));
    EXPECT_EQ(fish.fld_account.m_nValue, 1);
    CPageDriver charts("CTaxForm_T2121_Part4", &fish);
    ASSERT_TRUE(charts.Type(8675, "20000"));
    EXPECT_EQ(fish.fld_chartA_2.m_dValue, 20000.0);
}

namespace {

// The key of every field a page binds, by control ID.
std::map<UINT, std::string> BoundKeys(CTaxFormView &page) {
    std::map<UINT, std::string> keys;
    // These maps lead from field to edit, so the field is found by searching for the same edit.
    // Dates, check boxes and radio groups below are searched in the same way.
    for (const auto &[id, edit] : page.m_mapIDToEdit)
        for (const auto &[field, e] : page.m_mapFieldToEdit)
            if (e == edit)
                keys[id] = field->m_strName.GetString();
    // Number and string edits have a map from edit to field, so a lookup is enough; at() throws if
    // an edit has no field.
    for (const auto &[id, edit] : page.m_mapIDToFloatEdit)
        keys[id] = page.m_mapFloatEditToField.at(edit)->m_strName.GetString();
    for (const auto &[id, edit] : page.m_mapIDToStringEdit)
        keys[id] = page.m_mapStringEditToField.at(edit)->m_strName.GetString();
    for (const auto &[id, edit] : page.m_mapIDToDateEdit)
        for (const auto &[field, e] : page.m_mapDateFieldToDateEdit)
            if (e == edit)
                keys[id] = field->m_strName.GetString();
    for (const auto &[id, state] : page.m_mapIDToCheck)
        for (const auto &[field, s] : page.m_mapBoolFieldToCheck)
            if (s == state)
                keys[id] = field->m_strName.GetString();
    for (const auto &[id, state] : page.m_mapIDToRadio)
        for (const auto &[field, s] : page.m_mapIntFieldToRadio)
            if (s == state)
                keys[id] = field->m_strName.GetString();
    return keys;
}

} // namespace

TEST(FarmPages, VehicleChartTemplateBindsTheSameKeysOnBothStatements) {
    CTaxData_T2042 farm;
    CTaxData_T2121 fish;
    CScriptedHostUI host;
    CPageDriver farmPage("CTaxForm_T2042_Part5", &farm);
    CPageDriver fishPage("CTaxForm_T2121_Part4", &fish);
    ASSERT_TRUE(farmPage.IsOpen() && fishPage.IsOpen());
    EXPECT_EQ(farmPage.GetPage()->GetTemplateID(), 122u);
    EXPECT_EQ(fishPage.GetPage()->GetTemplateID(), 122u);
    const auto farmKeys = BoundKeys(*farmPage.GetPage());
    // Equals the 31 bindings in the table above, so no control was lost on the way to its key.
    EXPECT_EQ(farmKeys.size(), 31u);
    // Compares control IDs as well as keys: the shared template needs each ID to lead to a field
    // of the same name on both statements. Renaming a chart field on one of them breaks this.
    EXPECT_EQ(farmKeys, BoundKeys(*fishPage.GetPage()));
    EXPECT_EQ(farmKeys.at(9585), "fld_chartB_a_2");
    EXPECT_EQ(farmKeys.at(9588), "fld_chartB_b_2");
    // Lines 4 and 8 come from charts B and C: shown, not typed.
    EXPECT_EQ(farmPage.GetPage()->m_mapIDToFloatEdit.count(8677), 1u);
    EXPECT_EQ(farmPage.GetPage()->m_mapIDToFloatEdit.count(1212), 1u);
}

TEST(FarmPages, FieldsNoFarmingPageShows) {
    CTaxData_T2042 farm;
    CScriptedHostUI host;
    // Holds the keys of the five pages together. A key found on two pages is stored once, so a
    // count of 1 below means shown on at least one page.
    std::set<std::string> shown;
    for (const char *page : {"CTaxForm_T2042_Part1", "CTaxForm_T2042_Part2", "CTaxForm_T2042_Part3",
                             "CTaxForm_T2042_Part4", "CTaxForm_T2042_Part5"}) {
        CPageDriver drv(page, &farm);
        ASSERT_TRUE(drv.IsOpen()) << page;
        for (const auto &[id, key] : BoundKeys(*drv.GetPage()))
            shown.insert(key);
    }
    for (const char *key : {"fld_fromperiod",
                            "fld_toperiod",
                            "fld_acresowned_notused",
                            "fld_acresfarmed_notused",
                            "fld_prov",
                            "fld_businessnum_notused",
                            "fld_websites",
                            "fld_http_1",
                            "fld_http_5",
                            "fld_webincome_percent",
                            "fld_inc_10_notused",
                            "fld_9659",
                            "fld_usehome_12",
                            "fld_chartC_baseamt5_1",
                            "fld_chartC_baseamt7_3",
                            "fld_chartC_1_1",
                            "fld_leaseExp_final",
                            "fld_GSTPSTHSTpercent_2",
                            "fld_chartA_9_desc",
                            "fld_chartA_10_desc"})
        EXPECT_EQ(shown.count(key), 0u) << key;
    // Gross income on two pages, and the other expense lines each with their description.
    for (const char *key :
         {"fld_inc_34", "fld_expense_spec_29", "fld_expense_30", "fld_e_10_10", "fld_totalallowance_4",
          "fld_coowner_netincome_4", "fld_interestExp_final", "fld_bOverwritePercent"})
        EXPECT_EQ(shown.count(key), 1u) << key;
}

// Each fishing page shows exactly the statement's fields at the positions the statement's field
// list gives it (positions counted from 1 after the sharable base's box).
TEST(FarmPages, FishingPagesShowTheirPositions) {
    CTaxData_T2121 fish;
    CScriptedHostUI host;
    const auto &fields = fish.GetFields();
    // Turns runs of positions, both ends included, into field keys, leaving out the positions in
    // the second argument. The runs must lie inside the field list, as the index is not checked. A
    // field inserted into that list shifts the later positions, and the runs below have to move
    // with it.
    auto positions = [&](std::initializer_list<std::pair<int, int>> runs, std::set<int> without = {}) {
        std::set<std::string> keys;
        for (const auto &[from, to] : runs)
            for (int p = from; p <= to; ++p)
                if (!without.count(p))
                    keys.insert(fields[static_cast<size_t>(p)]->m_strName.GetString());
        return keys;
    };
    // The runs agree with the binding counts above. The last page has 345 to 377, which is 33
    // positions, less 2 gives 31. The first has 15 + 2 + 7 + 41 = 65, plus the key added below
    // makes 66 keys for 68 controls, since two of its values are shown twice.
    struct {
        const char *page;
        std::set<std::string> keys;
    } pages[] = {
        {"CTaxForm_T2121_Part1", positions({{1, 15}, {17, 18}, {26, 32}, {34, 74}})},
        {"CTaxForm_T2121_Part2", positions({{75, 80}, {85, 209}})},
        {"CTaxForm_T2121_Part3", positions({{239, 344}})},
        {"CTaxForm_T2121_Part4", positions({{345, 377}}, {354, 356})},
    };
    // Added by name, because the runs start at position 1 and do not reach it.
    pages[0].keys.insert("fld_bOverwritePercent");
    for (auto &p : pages) {
        SCOPED_TRACE(p.page);
        CPageDriver drv(p.page, &fish);
        ASSERT_TRUE(drv.IsOpen());
        std::set<std::string> shown;
        for (const auto &[id, key] : BoundKeys(*drv.GetPage()))
            shown.insert(key);
        // Equality works both ways: a field missing from the page fails, and so does one shown
        // outside its positions.
        EXPECT_EQ(shown, p.keys);
    }
}
