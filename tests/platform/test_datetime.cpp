#include "afx/afx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>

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

namespace {

// The date as Format gives it from every part of the date-time, or -1 for each part when Format
// gives none: the reference for GetYear, GetMonth and GetDay.
void DateByFormat(const COleDateTime &t, int &y, int &m, int &d) {
    const CString text = t.Format("%Y %m %d");
    y = m = d = -1;
    if (!text.IsEmpty()) {
        ASSERT_EQ(std::sscanf(text.GetString(), "%d %d %d", &y, &m, &d), 3) << text.GetString();
    }
}

void ExpectSameDate(const COleDateTime &t) {
    int y, m, d;
    DateByFormat(t, y, m, d);
    EXPECT_EQ(t.GetYear(), y) << std::setprecision(17) << t.m_dt;
    EXPECT_EQ(t.GetMonth(), m) << std::setprecision(17) << t.m_dt;
    EXPECT_EQ(t.GetDay(), d) << std::setprecision(17) << t.m_dt;
}

} // namespace

TEST(COleDateTime, DatePartsAgreeWithTheFullSplitEverywhere) {
    // Fractions of a day on both sides of the one that rounds to the next midnight (86399.5
    // seconds), and ordinary times of day.
    const double edge = 1.0 - 0.5 / 86400.0;
    const double fractions[] = {0.0,        1e-12,
                                0.25,       0.5,
                                0.75,       std::nextafter(edge, 0.0),
                                edge,       std::nextafter(edge, 1.0),
                                1.0 - 1e-9, std::nextafter(1.0, 0.0)};
    auto both = [&](double whole) {
        for (double f : fractions) {
            ExpectSameDate(COleDateTime(whole + f));
            ExpectSameDate(COleDateTime(-(whole + f)));
        }
    };
    // Every day around the zero date, around the first and last days of the range, and a wide
    // sweep of day numbers in between and beyond.
    for (int day = -800; day <= 800; ++day)
        both(day);
    for (double day = 657300; day <= 657600; ++day)
        both(day);
    for (double day = 2958300; day <= 2958600; ++day)
        both(day);
    for (double day = 0; day <= 4e6; day += 997)
        both(day);
    // Not finite, far out of range, and statuses other than valid.
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 9.3e18, -9.3e18})
        ExpectSameDate(COleDateTime(v));
    for (auto status : {COleDateTime::invalid, COleDateTime::null}) {
        COleDateTime t(41640.5);
        t.SetStatus(status);
        ExpectSameDate(t);
        EXPECT_EQ(t.GetYear(), -1);
    }
    // The last instant of 31 December 9999 that does not round into year 10000, and the first one
    // that does; the first day of year 100 and the day before it.
    EXPECT_EQ(COleDateTime(2958465.99999).GetYear(), 9999);
    EXPECT_EQ(COleDateTime(2958465.9999999).GetYear(), -1);
    EXPECT_EQ(COleDateTime(-657434.0).GetYear(), 100);
    EXPECT_EQ(COleDateTime(-657434.0 - edge).GetDay(), -1);
}

TEST(COleDateTime, EveryDayFromYear100To9999ReadsItsOwnDate) {
    // The calendar counted day by day from 1 January 100, day number -657434.
    auto daysIn = [](int y, int m) {
        static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        return m == 2 && leap ? 29 : kDays[m - 1];
    };
    double day = -657434.0;
    int wrong = 0;
    for (int y = 100; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= daysIn(y, m); ++d, ++day) {
                // Midnight before the zero date (the range starts at midnight of 1 January 100), midday
                // after it.
                const COleDateTime t(day < 0 ? day : day + 0.5);
                if (t.GetYear() != y || t.GetMonth() != m || t.GetDay() != d) {
                    if (++wrong <= 5)
                        ADD_FAILURE() << y << "-" << m << "-" << d << " read as " << t.GetYear() << "-"
                                      << t.GetMonth() << "-" << t.GetDay();
                }
            }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(day, 2958466.0);
}
