// BenchWindow: the map window as the benchmarks paint it: a CGrid created as the child of a
// top-level window shown on the offscreen screen, with a client area of a given size, and the
// means to read back what its surface and the screen show.
#pragma once

#include <string>

#include <QImage>

#include "grid/grid.h"

class QWidget;

// The widget's area as the screen shows it now.
QImage GrabScreen(const QWidget* widget);

class BenchWindow {
public:
    // Creates the two windows and gives the grid the map geometry and a client area of
    // cw x ch pixels; false, with the reason, when the window or its size cannot be had.
    bool Create(int nCols, int nRows, int nPitch, int nGap, int cw, int ch, std::string& why);
    // Scrolls by whole cells, as the arrows of the scroll bars do, and paints.
    void ScrollBy(int nCellsX, int nCellsY);
    // Puts the whole surface on the screen again, with no paint message.
    void RepaintSurface();

    CGrid& Grid() { return m_grid; }
    // The surface that the grid's device contexts draw on.
    const QImage& Surface() const;
    // The client area as the screen shows it now.
    QImage Screen() const;

private:
    CWnd m_host;
    CGrid m_grid;
};
