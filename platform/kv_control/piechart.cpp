#include "kv_control/piechart.h"

IMPLEMENT_DYNCREATE(CPieChartCtrl, CWnd)

namespace {
// A light grey, the background of a chart whose page sets none.
constexpr COLORREF kDefaultBackground = RGB(240, 240, 240);
} // namespace

CPieChartCtrl::CPieChartCtrl() : m_clrChartBackground(kDefaultBackground) {}

CPieChartCtrl::~CPieChartCtrl() = default;

int CPieChartCtrl::AddPiece(COLORREF clrPiece, COLORREF clrLabel, int nDegrees, const char *label) {
    CPieChartPiece piece;
    piece.clrPiece = clrPiece;
    piece.clrLabel = clrLabel;
    piece.nDegrees = nDegrees;
    piece.strLabel = label;
    m_pieces.push_back(piece);
    return GetPieceCount() - 1;
}

const CPieChartPiece *CPieChartCtrl::GetPiece(int index) const {
    if (index < 0 || index >= GetPieceCount())
        return nullptr;
    return &m_pieces[static_cast<size_t>(index)];
}

void RegisterPieChartWindowClass() {
    if (!AfxIsWindowClassRegistered(PIECHART_WINDOW_CLASS))
        AfxRegisterWindowClass(PIECHART_WINDOW_CLASS);
}

namespace {
// The class is on the registry for as long as the library is loaded.
struct PieChartClassRegistration {
    PieChartClassRegistration() { RegisterPieChartWindowClass(); }
} gPieChartClassRegistration;
} // namespace
