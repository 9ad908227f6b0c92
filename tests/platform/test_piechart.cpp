#include "kv_control/piechart.h"

#include <gtest/gtest.h>

TEST(PieChart, WindowClassIsRegisteredWhenTheLibraryLoads) {
    EXPECT_TRUE(AfxIsWindowClassRegistered("PIE_CHART_CTRL"));
    // Registering again keeps the one registration.
    RegisterPieChartWindowClass();
    EXPECT_TRUE(AfxIsWindowClassRegistered(PIECHART_WINDOW_CLASS));
}

TEST(PieChart, KeepsItsPiecesInOrder) {
    CPieChartCtrl chart;
    EXPECT_EQ(chart.GetPieceCount(), 0);
    EXPECT_EQ(chart.GetPiece(0), nullptr);
    chart.m_clrChartBackground = RGB(1, 2, 3);
    EXPECT_EQ(chart.AddPiece(RGB(255, 0, 255), 0, 120, "first"), 0);
    EXPECT_EQ(chart.AddPiece(RGB(0, 255, 0), RGB(9, 9, 9), 400, "second"), 1);
    EXPECT_EQ(chart.AddPiece(RGB(0, 0, 255), 0, 0, nullptr), 2);
    ASSERT_EQ(chart.GetPieceCount(), 3);
    const CPieChartPiece *p = chart.GetPiece(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->clrPiece, RGB(0, 255, 0));
    EXPECT_EQ(p->clrLabel, RGB(9, 9, 9));
    EXPECT_EQ(p->nDegrees, 400); // kept as given, beyond a full turn
    EXPECT_STREQ(p->strLabel, "second");
    EXPECT_STREQ(chart.GetPiece(0)->strLabel, "first");
    EXPECT_STREQ(chart.GetPiece(2)->strLabel, "");
    EXPECT_EQ(chart.GetPiece(3), nullptr);
    EXPECT_EQ(chart.GetPiece(-1), nullptr);
    EXPECT_EQ(chart.m_clrChartBackground, RGB(1, 2, 3));
}
