// The map window for the tests: a CGrid created in a shown top-level host on the offscreen
// screen, with the default map painted, and the means to drive it with real mouse events and
// to read back what its surface and the screen show.
#pragma once

#include <ostream>

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include "grid/grid.h"

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
void PrintTo(const Rgb& c, std::ostream* os);

Rgb ToRgb(COLORREF c);
// The colour of a cell code in the map's colour table, written out apart from the program.
Rgb CodeColour(BYTE code);

inline const Rgb START_COLOUR{0, 255, 255};
inline const Rgb END_COLOUR{1, 1, 1};
inline const Rgb FREE_COLOUR{128, 255, 128};
inline const Rgb WALL_COLOUR{255, 128, 128};
inline const Rgb GAP_COLOUR{129, 129, 129};
inline const Rgb PATH_COLOUR{255, 0, 255};
inline const Rgb LINE_COLOUR{0, 0, 255};
inline const Rgb LINE_END_COLOUR{128, 192, 255};
inline const Rgb BACKGROUND_COLOUR{255, 255, 255};
// A colour that no painting of the map uses, laid over the window to see what a paint reaches.
inline const Rgb SMEAR_COLOUR{200, 30, 90};

class GridWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sizes the map window so that its client area is cw x ch pixels.
    void SetClientSize(int cw, int ch);
    SIZE ClientSize() const;
    // Invalidates the whole window and paints it at once.
    void PaintAll();
    // Covers the client area with SMEAR_COLOUR through a client device context.
    void Smear();

    // Client pixel (x, y) of the surface.
    Rgb Pixel(int x, int y) const;
    // The client area as the screen shows it now.
    QImage GrabScreen() const;
    // The colour of the cell's visible block on the surface at the current scroll position;
    // a block that is not all one colour fails the test.
    Rgb CellColour(int x, int y) const;
    Rgb CellColourOn(const QImage& screen, int x, int y) const;
    // A client point inside the cell's visible block, (dx, dy) from its top-left.
    QPoint CellPoint(int x, int y, int dx = 3, int dy = 3) const;

    void Press(QPoint at);
    void Move(QPoint at);
    void Release(QPoint at);

    CWnd m_host;
    CGrid m_grid;
};
