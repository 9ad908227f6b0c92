// A pie chart control: a custom window class ("PIE_CHART_CTRL") that dialog templates name.
// Headless: the chart keeps its pieces (colour, label colour, angle in degrees and label) in the
// order they were added, so a page's charts can be read back; it draws nothing.
#pragma once

#include "afx/afxwin.h"

#include <vector>

// The window class of the control, registered with the framework when the control library
// loads, before any page that holds a chart is created.
constexpr const char PIECHART_WINDOW_CLASS[] = "PIE_CHART_CTRL";

struct CPieChartPiece {
    COLORREF clrPiece = 0; // fill colour
    COLORREF clrLabel = 0; // colour of the label text
    int nDegrees = 0;      // angle of the piece, as given (not clamped or rescaled)
    CString strLabel;
};

class CPieChartCtrl : public CWnd {
public:
    DECLARE_DYNCREATE(CPieChartCtrl)
    CPieChartCtrl();
    ~CPieChartCtrl() override;

    // Background colour behind the pie; set before the control is attached.
    COLORREF m_clrChartBackground;

    // Adds a piece after the ones already there and returns its position. The angle is kept as
    // given: shares that add up to more than a full turn stay visible to the caller.
    int AddPiece(COLORREF clrPiece, COLORREF clrLabel, int nDegrees, const char *label);

    int GetPieceCount() const { return static_cast<int>(m_pieces.size()); }
    // The piece at that position, or nullptr outside 0 to GetPieceCount() - 1.
    const CPieChartPiece *GetPiece(int index) const;
    const std::vector<CPieChartPiece> &GetPieces() const { return m_pieces; }

private:
    std::vector<CPieChartPiece> m_pieces;
};

// Registers the window class (done once when the library loads; later calls do nothing).
void RegisterPieChartWindowClass();
