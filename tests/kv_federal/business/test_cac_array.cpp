#include "kv_federal/business/cca/cac_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Stand-ins for the three statement classes that own an array each.
struct T2124Owner {};
struct T2032Owner {};
struct CommissionOwner {};

struct R {
    double c, first, second;
};

std::vector<R> Rows(const CCACArray &a) {
    std::vector<R> out;
    for (int i = 0; i < CCACArray::ROWS; ++i) {
        CCACArray::Row r = a.GetRow(i);
        out.push_back({r.dClass, r.dFirst, r.dSecond});
    }
    return out;
}

void ExpectRows(const CCACArray &a, const std::vector<R> &expected) {
    std::vector<R> got = Rows(a);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(got[i].c, expected[i].c);
        EXPECT_EQ(got[i].first, expected[i].first);
        EXPECT_EQ(got[i].second, expected[i].second);
    }
}

const R E{0, 0, 0};

} // namespace

TEST(CACArray, AddsFromTheLastRowUpAndSorts) {
    CCACArray a;
    a.InitCACArray();
    a.AddCACValue(true, 8, 100);
    a.AddCACValue(false, 10, 50);
    a.AddCACValue(true, 8, 25);
    ExpectRows(a, {E, E, E, E, {10, 0, 50}, {8, 125, 0}});
    a.SortCACArray();
    ExpectRows(a, {{8, 125, 0}, {10, 0, 50}, E, E, E, E});

    // Classes 8 and 10 in rows 1 and 2: new classes fill from row 6 up; a seventh is dropped.
    for (int c : {3, 5, 1, 7, 2, 9})
        a.AddCACValue(true, c, 1);
    ExpectRows(a, {{8, 125, 0}, {10, 0, 50}, {7, 1, 0}, {1, 1, 0}, {5, 1, 0}, {3, 1, 0}});
    a.AddCACValue(false, 3, 4); // one of the six still adds
    a.SortCACArray();
    ExpectRows(a, {{1, 1, 0}, {3, 1, 4}, {5, 1, 0}, {7, 1, 0}, {8, 125, 0}, {10, 0, 50}});
    // Sorting a sorted array changes nothing.
    a.SortCACArray();
    ExpectRows(a, {{1, 1, 0}, {3, 1, 4}, {5, 1, 0}, {7, 1, 0}, {8, 125, 0}, {10, 0, 50}});
}

TEST(CACArray, IgnoresAmountsAndClassesOutOfRange) {
    CCACArray a;
    a.AddCACValue(true, 8, 0);
    a.AddCACValue(true, 8, -5);
    a.AddCACValue(true, 0, 10);
    a.AddCACValue(false, -3, 10);
    a.AddCACValue(true, 8, std::numeric_limits<double>::quiet_NaN());
    ExpectRows(a, {E, E, E, E, E, E});
    a.SortCACArray();
    ExpectRows(a, {E, E, E, E, E, E});
    EXPECT_EQ(a.GetRow(-1).dClass, 0.0);
    EXPECT_EQ(a.GetRow(6).dClass, 0.0);
}

TEST(CACArray, InitEmptiesAndEachStatementClassHasItsOwn) {
    CCACArray &t2124 = CACArrayOf<T2124Owner>();
    CCACArray &t2032 = CACArrayOf<T2032Owner>();
    CCACArray &commission = CACArrayOf<CommissionOwner>();
    EXPECT_NE(&t2124, &t2032);
    EXPECT_NE(&t2124, &commission);
    EXPECT_EQ(&t2124, &CACArrayOf<T2124Owner>());
    for (CCACArray *a : {&t2124, &t2032, &commission})
        a->InitCACArray();
    t2124.AddCACValue(true, 8, 100);
    ExpectRows(t2032, {E, E, E, E, E, E});
    ExpectRows(commission, {E, E, E, E, E, E});
    ExpectRows(t2124, {E, E, E, E, E, {8, 100, 0}});
    t2124.InitCACArray();
    ExpectRows(t2124, {E, E, E, E, E, E});
}
