// CWaveBars: the narrow panel under the map window that charts a studied run: one bar per wave,
// as high as the cells that wave reached, the wave shown picked out with its count written over
// its bar, on an axis marked with 0 and the most cells of a wave; on the bar of the wave that
// reached the start point a mark in the start point's colour, however few cells it reached. A
// click on a bar asks the parent to show that wave (WBN_PICK). To a screen reader the bars are a
// list, each item saying its wave as the step pane would, the wave shown the selected one.
#pragma once

#include <string>

#include "platform/ui/accessible_cells.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/dc.h"
#include "platform/ui/wnd.h"

class RunStudy;

constexpr UINT WAVE_BARS_ID = 4097;
constexpr int WAVE_BARS_HEIGHT = 80;
// The height of the start point's mark, kept free above the highest bar.
constexpr int START_MARK_HEIGHT = 6;
// Sent to the parent with an NMWAVEBAR when a bar is clicked.
constexpr int WBN_PICK = 1;

struct NMWAVEBAR {
    NMHDR hdr;
    int nWave;  // 1 to the run's waves
};

class CWaveBars : public CWnd, public CAccessibleCells {
public:
    BOOL CreateBars(CWnd* pParent, const RECT& rect);
    // The run to chart, or null for none; the panel repaints.
    void SetStudy(const RunStudy* pStudy);
    // The part of the client area the bars share, right of the axis and above it.
    RECT GetPlotRect() const;
    // The bar of wave k (1 to the waves) in client coordinates; empty without a run.
    RECT GetBarRect(int k) const;
    // The mark of the start point, as wide as the bar of the wave that reached it and standing
    // on it; empty when no wave did.
    RECT GetStartMarkRect() const;
    // Where the shown wave's count is written, over its bar (and its mark), as the window's font
    // measures it; empty when no wave is shown.
    RECT GetShownCountRect();
    // The wave whose bar is at client x, 0 for none.
    int WaveAt(int x) const;

    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

    // The list a screen reader reads: a row a wave.
    int GetCellRows() const override;
    int GetCellColumns() const override { return 1; }
    std::string GetCellText(int nRow, int nColumn) const override;
    RECT GetCellBounds(int nRow, int nColumn) const override;
    BOOL GetCellAtPoint(POINT point, int& nRow, int& nColumn) const override;
    BOOL GetCurrentCell(int& nRow, int& nColumn) const override;

private:
    // The most cells of a wave, at least 1, so that the scale has a height.
    int MostCells() const;
    void PaintAxis(CDC& dc, const RECT& plot);

    const RunStudy* m_pStudy = nullptr;
    // The size of the axis's highest mark as written: room for it left of the axis, and above
    // the highest bar for the shown wave's count.
    SIZE m_sizeMark{0, 0};
};
