#include "afx/afx.h"

#include <gtest/gtest.h>

TEST(CoreStrings, PageLabelsAndMessagesByNumber) {
    const struct {
        UINT id;
        const char *text;
    } cases[] = {
        {10001, "Check if you want to claim spouse amount"},
        {10002, "Check if you want to claim eligible dependant amount"},
        {62041, "Tax payer's email address on page 1 is not valid."},
        {62644,
         "The sum of supporting fields for line 2 - \"Other Income\",  can NOT exceed the amount of line 2."},
        {62789,
         "Please answer the question \"Did you reside on the Settlement Land of a Self-Governing Yukon First "
         "Nation on December 31, 2014? \" on page 1 of T1."},
        {62986, "Spouse's taxable income can not be greater than his/her net income."},
    };
    for (const auto &c : cases) {
        CString s;
        EXPECT_TRUE(s.LoadString(c.id)) << c.id;
        EXPECT_EQ(s, c.text) << c.id;
    }
    EXPECT_EQ(AfxFindString(62001), nullptr);
}

TEST(CoreStrings, FormatFromTheTable) {
    CString s;
    s.Format(62774u, "date of birth");
    EXPECT_EQ(s, "The date of birth is not entered as in the tax year.");
}
