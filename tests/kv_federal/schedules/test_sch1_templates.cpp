// The dialog templates of the Schedule 1 pages and worksheets: registered, with distinct control
// IDs, every control inside the dialog, and OK and Cancel on the modal dialogs.
#include "afx/afx.h"

#include <gtest/gtest.h>

#include <set>

TEST(Sch1Templates, LaidOutInsideTheDialogWithDistinctIDs) {
    struct Case {
        UINT nID;
        bool modal;
    } cases[] = {{311, false}, {312, false}, {460, true}, {461, true}, {477, true},  {462, true},
                 {464, true},  {472, true},  {445, true}, {481, true}, {5007, true}, {5008, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nID);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(c.nID);
        ASSERT_NE(t, nullptr);
        std::set<int> ids;
        for (int i = 0; i < t->nControls; ++i) {
            const AFX_DLGCONTROL &ctl = t->controls[i];
            SCOPED_TRACE(ctl.nID);
            if (ctl.nID != 65535) {
                EXPECT_TRUE(ids.insert(ctl.nID).second);
            }
            EXPECT_GE(ctl.x, 0);
            EXPECT_GE(ctl.y, 0);
            EXPECT_LE(ctl.x + ctl.cx, t->cx);
            EXPECT_LE(ctl.y + ctl.cy, t->cy);
        }
        EXPECT_EQ(ids.count(IDOK) + ids.count(IDCANCEL), c.modal ? 2u : 0u);
    }
}

// The label in front of each line's amount on the second page: line 423 is the family tax cut.
TEST(Sch1Templates, Line423IsLabelledAsTheFamilyTaxCut) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(312);
    ASSERT_NE(t, nullptr);
    const char *label = nullptr;
    for (int i = 0; i < t->nControls; ++i) {
        const AFX_DLGCONTROL &ctl = t->controls[i];
        if (ctl.nID == 11419)
            break;
        if (ctl.kind == CTRL_STATIC)
            label = ctl.text;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label, "Family tax cut (from Schedule 1-A)");
}
