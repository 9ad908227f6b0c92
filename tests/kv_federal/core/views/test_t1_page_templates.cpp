/*
 * Reads the dialog templates of T1 pages 1 to 4 as plain tables, without opening a window.
 * AfxFindDialogTemplate looks a template up by number, and the tests walk its control array to
 * check sizes, texts, kinds and line numbers. Controls with the ID 65535 may repeat and are left
 * out of the duplicate checks. The page tests address controls by these same IDs, so a renumbered
 * control affects both.
 */
#include "afx/afx.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Scans the controls in template order and returns the first one with the ID, or null when there
// is none, so a caller has to allow for null. For the shared ID 65535 it would give just the first
// such control.
const AFX_DLGCONTROL *Find(const AFX_DLGTEMPLATE *t, int nID) {
    for (int i = 0; i < t->nControls; ++i)
        if (t->controls[i].nID == nID)
            return &t->controls[i];
    return nullptr;
}

} // namespace

TEST(T1PageTemplates, Page1TemplatesHaveTheirSizesAndHeadings) {
    // Heading IDs shift between the templates. In 322 and 327, 11389 is the "Elections Canada"
    // heading; in the ones with residency set it is the residency heading, and the elections
    // heading lies further on, at 11393 in 328.
    struct Case {
        UINT nID;
        int cy;
        int nElectionsHeading;
        int nQuestionsHeading;
        bool residency;
    } cases[] = {{322, 940, 11389, 11396, false}, {327, 930, 11389, 11396, false},
                 {328, 970, 11393, 11400, true},  {329, 980, 11397, 11404, true},
                 {330, 970, 11398, 11405, true},  {342, 980, 11395, 11402, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nID);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(c.nID);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->cx, 510);
        EXPECT_EQ(t->cy, c.cy);
        EXPECT_STREQ(t->caption, "");
        EXPECT_STREQ(t->font, "Tahoma");
        EXPECT_EQ(t->fontSize, 8);
        const std::pair<int, const char *> headings[] = {
            {11330, "Mailing Address"},
            {11344, "Identification and Status"},
            {11358, "Province Related Information"},
            {11368, "Spouse Information"},
            {11382, "For Deceased"},
            {11384, "For Bankrupted"},
            {c.nElectionsHeading, "Elections Canada"},
            {c.nQuestionsHeading, "Answer the following questions:"},
        };
        for (const auto &[id, text] : headings) {
            const AFX_DLGCONTROL *ctl = Find(t, id);
            ASSERT_NE(ctl, nullptr) << id;
            EXPECT_EQ(ctl->kind, CTRL_STATIC);
            EXPECT_STREQ(ctl->text, text);
        }
        if (c.residency) {
            ASSERT_NE(Find(t, 11389), nullptr);
            EXPECT_STREQ(Find(t, 11389)->text, "Residency information for tax administration agreements");
        }
        const AFX_DLGCONTROL *copy = Find(t, 11335);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->kind, CTRL_BUTTON);
        EXPECT_STREQ(copy->text, "Copy mailing addr. to spouse's return");
        // Every control of a template lies inside it and has its own ID.
        std::set<int> ids;
        for (int i = 0; i < t->nControls; ++i) {
            const AFX_DLGCONTROL &ctl = t->controls[i];
            EXPECT_LE(ctl.x + ctl.cx, t->cx) << ctl.nID;
            EXPECT_LE(ctl.y + ctl.cy, t->cy) << ctl.nID;
            // 65535 is shared by controls that have no ID of their own. For the others, insert
            // returns false in second when the ID was already met, which is how a duplicate is
            // caught.
            if (ctl.nID != 65535) {
                EXPECT_TRUE(ids.insert(ctl.nID).second) << ctl.nID;
            }
        }
    }
    // The Yukon template's First Nation list is a drop-down list.
    const AFX_DLGCONTROL *fn = Find(AfxFindDialogTemplate(329), 11393);
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn->kind, CTRL_COMBOBOX);
}

TEST(T1PageTemplates, Page4TemplatesHaveTheirBoxesAndButtons) {
    for (UINT id : {203u, 275u, 261u}) {
        SCOPED_TRACE(id);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(id);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(Find(t, 4944), nullptr);
        EXPECT_STREQ(Find(t, 4944)->text, "Refund or Balance owing");
        ASSERT_NE(Find(t, 5823), nullptr);
        EXPECT_EQ(Find(t, 5823)->kind, CTRL_GROUPBOX);
        EXPECT_STREQ(Find(t, 5823)->text, "For tax professional only");
        ASSERT_NE(Find(t, 5806), nullptr);
        EXPECT_STREQ(Find(t, 5806)->text,
                     "Direct Deposit - to start or change direct deposit account information, "
                     "add Form T1DD to your tax return.");
        const bool quebec = id == 261;
        // Each comparison fixes both directions: the Quebec template must lack the control, and
        // the other two must have it.
        EXPECT_EQ(Find(t, 5822) != nullptr, !quebec);
        EXPECT_EQ(Find(t, 11320) != nullptr, !quebec);
        EXPECT_EQ(Find(t, 11321) != nullptr, !quebec);
        if (!quebec) {
            EXPECT_STREQ(Find(t, 5822)->text, "Ontario Opportunities Fund");
            EXPECT_STREQ(Find(t, 5081)->text, "Your donation 465");
            EXPECT_STREQ(Find(t, 5082)->text, "Net refund 466");
            EXPECT_STREQ(Find(t, 11320)->text, "Copy Tax Preparer Information From Preference");
            EXPECT_STREQ(Find(t, 11321)->text, "Not Filed");
            EXPECT_STREQ(Find(t, 11322)->text, "Filed Successfully");
            // The group style marks where a radio group begins. The page 4 tests read the choice
            // through the first button, 11321, so the style has to stay on it.
            EXPECT_TRUE(Find(t, 11321)->style & AFX_WS_GROUP);
        }
    }
    for (UINT id : {323u, 324u})
        EXPECT_NE(AfxFindDialogTemplate(id), nullptr) << id;
}

// Page 4 shows beside each amount of lines 420 to 483 its line number and the form's operator:
// "+" for a line added into the total below it, "-" for one taken off, "=" for a result, and the
// number alone where a calculation starts. The refund, balance-owing and Ontario rows keep the
// number alone.
TEST(T1PageTemplates, Page4LineNumbersCarryTheFormsOperators) {
    struct Case {
        UINT tmpl;
        std::vector<std::string> lines;
    } cases[] = {
        {203u,
         {"420=", "421+", "430+", "422+", "428+", "435=", "437",  "440+", "448+", "450+", "452+", "453+",
          "454+", "456+", "457+", "476+", "479+", "482=", "482-", "483=", "484",  "485",  "465",  "466"}},
        {275u, {"420=", "421+", "430+", "422+", "428+", "432+", "435=", "437",  "440+",
                "441+", "448+", "450+", "452+", "453+", "454+", "456+", "457+", "476+",
                "479+", "482=", "482-", "483=", "484",  "485",  "465",  "466"}},
        {261u, {"420=", "421+", "430+", "422+", "428+", "435=", "437",  "438-", "439=", "439", "440+",
                "450+", "452+", "454+", "456+", "457+", "476+", "482=", "482-", "483=", "484", "485"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tmpl);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(c.tmpl);
        ASSERT_NE(t, nullptr);
        std::vector<std::string> shown;
        for (int i = 0; i < t->nControls; ++i) {
            const AFX_DLGCONTROL &ctl = t->controls[i];
            // text may be null in the table, and a std::string must not be built from null.
            const std::string text = ctl.text ? ctl.text : "";
            // Picks texts of three or four characters that begin with 4 and two digits. The fourth
            // character is not examined, so an unexpected operator still gets into shown and makes
            // the comparison fail, whereas a caption such as "Net refund 466" is passed over.
            const bool number = text.size() >= 3 && text.size() <= 4 && text[0] == '4' && text[1] >= '0' &&
                                text[1] <= '9' && text[2] >= '0' && text[2] <= '9';
            if (ctl.kind == CTRL_STATIC && ctl.nID == 65535 && number)
                shown.push_back(text);
        }
        EXPECT_EQ(shown, c.lines);
    }
}

TEST(T1PageTemplates, PagesTwoToFourKeepTheirControlsInside) {
    // The page 1 templates get the same checks in the first test.
    for (UINT id : {323u, 324u, 203u, 275u, 261u}) {
        SCOPED_TRACE(id);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(id);
        ASSERT_NE(t, nullptr);
        std::set<int> ids;
        for (int i = 0; i < t->nControls; ++i) {
            const AFX_DLGCONTROL &ctl = t->controls[i];
            EXPECT_LE(ctl.x + ctl.cx, t->cx) << ctl.nID;
            EXPECT_LE(ctl.y + ctl.cy, t->cy) << ctl.nID;
            if (ctl.nID != 65535) {
                EXPECT_TRUE(ids.insert(ctl.nID).second) << ctl.nID;
            }
        }
    }
}
