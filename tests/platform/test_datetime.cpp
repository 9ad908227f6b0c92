#include "afx/afx.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    int y, m, d;
    double day;
    int dayOfWeek; // 1 = Sunday
};

} // namespace

TEST(COleDateTime, KnownDayNumbers) {
    const DateCase cases[] = {
        {1899, 12, 30, 0.0, 7},       {1899, 12, 31, 1.0, 1},    {1900, 1, 1, 2.0, 2},
        {1900, 3, 1, 61.0, 5},        {2000, 2, 29, 36585.0, 3}, {2014, 1, 1, 41640.0, 4},
        {2014, 12, 31, 42004.0, 4},   {1899, 12, 29, -1.0, 6},   {100, 1, 1, -657434.0, 6},
        {9999, 12, 31, 2958465.0, 6},
    };
    for (const DateCase &c : cases) {
        COleDateTime t(c.y, c.m, c.d);
        ASSERT_EQ(t.GetStatus(), COleDateTime::valid) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_DOUBLE_EQ(t.m_dt, c.day) << c.y << "-" << c.m << "-" << c.d;
        COleDateTime back(c.day);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.m);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetDayOfWeek(), c.dayOfWeek) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(COleDateTime(2014, 12, 31).GetDayOfYear(), 365);
    EXPECT_EQ(COleDateTime(2012, 12, 31).GetDayOfYear(), 366);
}

TEST(COleDateTime, ImpossibleDatesAreInvalidAndReadMinusOne) {
    const int bad[][3] = {{2014, 13, 1}, {2014, 0, 1}, {2014, 2, 29}, {1900, 2, 29},
                          {2014, 4, 31}, {99, 1, 1},   {10000, 1, 1}, {2014, 1, 0}};
    for (const auto &b : bad) {
        COleDateTime t(b[0], b[1], b[2]);
        EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << b[0] << "-" << b[1] << "-" << b[2];
        EXPECT_EQ(t.GetYear(), -1);
        EXPECT_EQ(t.GetMonth(), -1);
        EXPECT_EQ(t.GetDay(), -1);
        EXPECT_EQ(t.GetDayOfWeek(), -1);
        EXPECT_EQ(t.Format("%Y"), "");
    }
    COleDateTime t;
    EXPECT_EQ(t.SetDate(2014, 2, 28), COleDateTime::valid);
    EXPECT_EQ(t.SetDate(2014, 2, 30), COleDateTime::invalid);
    // A status other than valid hides the parts even for a sensible day number.
    COleDateTime n(41640.0);
    n.SetStatus(COleDateTime::null);
    EXPECT_EQ(n.GetYear(), -1);
    // Day numbers beyond year 9999 or not finite are not dates.
    EXPECT_EQ(COleDateTime(1e12).GetYear(), -1);
    EXPECT_EQ(COleDateTime(-1e12).GetYear(), -1);
}

TEST(COleDateTime, TimeOfDayIncludingNegativeDays) {
    COleDateTime t(2014, 6, 15, 13, 45, 30);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 45);
    EXPECT_EQ(t.GetSecond(), 30);
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), "2014-06-15 13:45:30");
    // Before the zero date the fraction still counts forward from midnight.
    COleDateTime before(-1.25);
    EXPECT_EQ(before.GetDay(), 29);
    EXPECT_EQ(before.GetHour(), 6);
    COleDateTime built(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(built.m_dt, -1.25);
    // A fraction that rounds up to midnight moves to the next day.
    COleDateTime almost(1.0 - 1e-9);
    EXPECT_EQ(almost.GetDay(), 31);
    EXPECT_EQ(almost.GetHour(), 0);
    EXPECT_EQ(COleDateTime(0.0).Format("%d/%m/%Y %%"), "30/12/1899 %");
}

TEST(COleDateTime, ClockCanBeFixed) {
    COleDateTime::SetCurrentTimeForTesting(COleDateTime(2015, 3, 1));
    EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(2015, 3, 1));
    COleDateTime::ResetCurrentTime();
    COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
    EXPECT_GE(now.GetYear(), 2024);
}
