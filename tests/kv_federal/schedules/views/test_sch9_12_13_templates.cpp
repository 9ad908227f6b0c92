// The templates of the Schedule 9, 12 and 13 pages and worksheets: the captions and the texts
// the pages rely on.
#include "afx/afx.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const AFX_DLGCONTROL *FindControl(const AFX_DLGTEMPLATE &t, int nID) {
    for (int i = 0; i < t.nControls; ++i)
        if (t.controls[i].nID == nID)
            return &t.controls[i];
    return nullptr;
}

bool HasStaticText(const AFX_DLGTEMPLATE &t, const char *text) {
    for (int i = 0; i < t.nControls; ++i)
        if (t.controls[i].kind == CTRL_STATIC && t.controls[i].text &&
            std::string(t.controls[i].text) == text)
            return true;
    return false;
}

} // namespace

TEST(Sch9Sch12Sch13Templates, CaptionsOfTheWorksheets) {
    struct Case {
        UINT id;
        const char *caption;
    } cases[] = {
        {428, "Donation"},
        {476, "Gifts of depreciable property - Field 337 of Schedule 9"},
        {475, "Gifts of capital property - Field 339 of Schedule 9"},
    };
    for (const Case &c : cases) {
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_STREQ(t->caption, c.caption);
        EXPECT_NE(FindControl(*t, IDOK), nullptr);
        EXPECT_NE(FindControl(*t, IDCANCEL), nullptr);
    }
}

TEST(Sch9Sch12Sch13Templates, HeadingTexts) {
    struct Case {
        UINT tmpl;
        int id;
        const char *text;
    } cases[] = {
        {341, 11330, "Donations and Gifts"},
        {341, 11333, "Enter donation amount claiming for this tax year"},
        {341, 11338, "Total eligible amount of charitable donations and government gifts"},
        {341, 11342,
         "Note: If the amount on line 5 is less than the amount on line 6, enter the amount from line 5 "
         "on line 340 below, and continue"},
        {341, 11343, "completing the schedule from that line."},
        {341, 11348, "Total donations limit"},
        {341, 11357, "First-time donor super credit (FDSC)"},
        {341, 11358, "(max $1,000)"},
        {341, 11361, "Donations and gifts"},
        {304, 5890, "Home renovation expenses"},
        {304, 5899, "Total eligible expenses"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tmpl << " " << c.id);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(c.tmpl);
        ASSERT_NE(t, nullptr);
        const AFX_DLGCONTROL *ctl = FindControl(*t, c.id);
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(ctl->kind, CTRL_STATIC);
        EXPECT_STREQ(ctl->text, c.text);
    }
    const AFX_DLGTEMPLATE *part1 = AfxFindDialogTemplate(294);
    ASSERT_NE(part1, nullptr);
    EXPECT_TRUE(HasStaticText(*part1, "(Continue to 2nd page ...)"));
    const AFX_DLGTEMPLATE *s13 = AfxFindDialogTemplate(362);
    ASSERT_NE(s13, nullptr);
    EXPECT_EQ(FindControl(*s13, 11345)->kind, CTRL_CHECKBOX);
}
