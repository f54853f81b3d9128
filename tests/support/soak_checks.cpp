/*
 * Checks a map window in layers, each compared with the one below it. MapRuleViolation tests the
 * cells, sizes, scroll state and path; BitmapMismatch derives each bitmap byte from the cells;
 * ScreenMismatch derives each client pixel from the bitmap, the palette and the path. The last two
 * index memory by the grid's own sizes without testing them, so they should run only after
 * MapRuleViolation has returned an empty string.
 */
#include "tests/support/soak_checks.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/core/dib.h"
#include "platform/ui/internal/window_scroll_bar.h"
#include "platform/ui/internal/window_widget.h"

namespace {

constexpr QRgb PATH_COLOUR = qRgb(255, 0, 255);
constexpr QRgb BACKGROUND_COLOUR = qRgb(255, 255, 255);

// The interior leaves out the outer ring: with 5 columns, x runs from 1 to 3.
bool IsInterior(const CGrid& grid, POINT p) {
    return p.x >= 1 && p.x <= grid.m_nCols - 2 && p.y >= 1 && p.y <= grid.m_nRows - 2;
}

std::string Cell(POINT p) {
    std::ostringstream out;
    out << "(" << p.x << "," << p.y << ")";
    return out.str();
}

// One bar against the bitmap side and the client side it shows: range 0 to side - 1 when the
// bitmap does not fit, else 0 to 0 and disabled; the page the client side, as far as the range
// allows; the position the scroll position.
std::string BarViolation(CGrid& grid, int nBar, int bitmapSide, int clientSide, int position) {
    const char* name = nBar == SB_HORZ ? "horizontal bar" : "vertical bar";
    std::ostringstream out;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    grid.GetScrollInfo(nBar, &si, SIF_ALL);
    const int nMax = bitmapSide > clientSide ? bitmapSide - 1 : 0;
    // A bitmap side of 500 in a client side of 200 gives range 0..499 and page 200. A side of 100
    // in the same client gives range 0..0, and the page is cut to 1.
    const UINT page = static_cast<UINT>(std::min(clientSide, nMax + 1));
    if (si.nMin != 0 || si.nMax != nMax || si.nPage != page || si.nPos != position) {
        out << name << " holds range " << si.nMin << ".." << si.nMax << ", page " << si.nPage
            << ", position " << si.nPos << "; expected 0.." << nMax << ", " << page << ", "
            << position;
        return out.str();
    }
    const WindowScrollBar* bar = grid.m_hWnd->scrollBar(nBar);
    if (!bar->isShown()) {
        return std::string(name) + " is not shown";
    }
    if (bar->isEnabled() != (bitmapSide > clientSide)) {
        out << name << (bar->isEnabled() ? " is enabled" : " is disabled") << " for a bitmap side "
            << bitmapSide << " in a client side " << clientSide;
        return out.str();
    }
    return {};
}

}  // namespace

std::string MapRuleViolation(const CGrid& grid) {
    std::ostringstream out;
    // The pointers come first, because the checks below read through them.
    if (grid.m_pCells == nullptr || grid.m_pWave == nullptr || grid.m_hBitmap == nullptr ||
        grid.m_pBits == nullptr || grid.m_pBitmapInfo == nullptr) {
        return "the map, the engine or the bitmap is missing";
    }
    const int cols = grid.m_nCols;
    const int rows = grid.m_nRows;
    // Three is the smallest side that leaves an interior cell inside the ring.
    if (cols < 3 || rows < 3) {
        out << "a map of " << cols << " x " << rows << " cells";
        return out.str();
    }
    for (int x = 0; x < cols; ++x) {
        // The top and bottom rows include the corners, so the loop over the side columns starts at
        // row 1 and ends before the last row.
        for (const int y : {0, rows - 1}) {
            if (grid.m_pCells[y * cols + x] != CELL_WALL) {
                return "ring cell " + Cell(POINT{x, y}) + " is not a wall";
            }
        }
    }
    for (int y = 1; y < rows - 1; ++y) {
        for (const int x : {0, cols - 1}) {
            if (grid.m_pCells[y * cols + x] != CELL_WALL) {
                return "ring cell " + Cell(POINT{x, y}) + " is not a wall";
            }
        }
    }
    if (!IsInterior(grid, grid.m_ptStart) || !IsInterior(grid, grid.m_ptEnd)) {
        return "start " + Cell(grid.m_ptStart) + " or end " + Cell(grid.m_ptEnd) +
               " lies outside the interior";
    }
    if (grid.m_pWave->m_nCols != cols || grid.m_pWave->m_nRows != rows) {
        out << "the engine is " << grid.m_pWave->m_nCols << " x " << grid.m_pWave->m_nRows
            << " for a map of " << cols << " x " << rows;
        return out.str();
    }
    const BITMAPINFOHEADER& h = grid.m_pBitmapInfo->bmiHeader;
    // The header's height is the negative of the bitmap's, which in a DIB means that the top row
    // comes first in memory. BitmapMismatch relies on this when it takes pixel row 0 for the top
    // of cell row 0.
    if (grid.m_nBitmapWidth != cols * grid.m_nCellWidth ||
        grid.m_nBitmapHeight != rows * grid.m_nCellHeight || h.biWidth != grid.m_nBitmapWidth ||
        h.biHeight != -grid.m_nBitmapHeight) {
        out << "bitmap " << grid.m_nBitmapWidth << " x " << grid.m_nBitmapHeight << " (header "
            << h.biWidth << " x " << h.biHeight << ") for " << cols << " x " << rows << " cells of "
            << grid.m_nCellWidth << " x " << grid.m_nCellHeight;
        return out.str();
    }

    RECT client;
    grid.GetClientRect(&client);
    const int cw = client.right;
    const int ch = client.bottom;
    if (cw < 0 || ch < 0) {
        out << "client area " << cw << " x " << ch;
        return out.str();
    }
    // A bitmap 500 wide in a client 200 wide can scroll to 300; one that fits allows only 0.
    const int maxX = std::max(0, grid.m_nBitmapWidth - cw);
    const int maxY = std::max(0, grid.m_nBitmapHeight - ch);
    if (grid.m_nScrollX < 0 || grid.m_nScrollX > maxX || grid.m_nScrollY < 0 ||
        grid.m_nScrollY > maxY) {
        out << "scroll position (" << grid.m_nScrollX << "," << grid.m_nScrollY << ") outside 0.."
            << maxX << ", 0.." << maxY;
        return out.str();
    }
    // BarViolation takes a grid that is not const, hence the cast. Both bars are examined before
    // either result is looked at, and the horizontal one is reported first.
    auto& window = const_cast<CGrid&>(grid);
    for (const std::string& bar :
         {BarViolation(window, SB_HORZ, grid.m_nBitmapWidth, cw, grid.m_nScrollX),
          BarViolation(window, SB_VERT, grid.m_nBitmapHeight, ch, grid.m_nScrollY)}) {
        if (!bar.empty()) {
            return bar;
        }
    }

    if (grid.m_bDragging) {
        return "a drag is still on";
    }
    if (CWnd::GetCapture() != nullptr) {
        return "a window still holds the mouse capture";
    }
    // A length of -1 is accepted and makes the loop below run zero times. The upper bound is
    // tested before the length is used to index the path.
    if (grid.m_nPathLength < -1 || grid.m_nPathLength > MAX_WAVE) {
        out << "path length " << grid.m_nPathLength;
        return out.str();
    }
    for (int i = 0; i < grid.m_nPathLength; ++i) {
        if (!IsInterior(grid, grid.m_path[i])) {
            out << "path cell " << i << " " << Cell(grid.m_path[i]) << " lies outside the interior";
            return out.str();
        }
    }
    return {};
}

std::string BitmapMismatch(const CGrid& grid) {
    const int width = grid.m_nBitmapWidth;
    const int height = grid.m_nBitmapHeight;
    // The stride is the length of a row in memory at 8 bits a pixel, which can exceed the width
    // because DIB rows are padded to four bytes.
    const size_t stride = DibStride(width, 8);
    const int blockWidth = grid.m_nCellWidth - grid.m_nBorderX;
    const int blockHeight = grid.m_nCellHeight - grid.m_nBorderY;
    // For each pixel column, the cell column whose block covers it, or -1 for a gap.
    std::vector<int> column(stride, -1);
    for (int px = 0; px < width; ++px) {
        // With cells 10 wide and a border of 1, pixel 12 belongs to column 1 and pixel 19 is a
        // gap. Padding bytes beyond the width keep -1, so they too are expected to hold GAP_INDEX.
        if (px % grid.m_nCellWidth < blockWidth) {
            column[px] = px / grid.m_nCellWidth;
        }
    }
    for (int py = 0; py < height; ++py) {
        const BYTE* pixels = grid.m_pBits + size_t(py) * stride;
        const bool blockRow = py % grid.m_nCellHeight < blockHeight;
        const BYTE* codes = grid.m_pCells + size_t(py / grid.m_nCellHeight) * grid.m_nCols;
        for (size_t px = 0; px < stride; ++px) {
            const BYTE expected = blockRow && column[px] >= 0 ? codes[column[px]] : GAP_INDEX;
            if (pixels[px] != expected) {
                std::ostringstream out;
                out << "bitmap byte (" << px << "," << py << ") holds " << int(pixels[px])
                    << ", expected " << int(expected);
                return out.str();
            }
        }
    }
    return {};
}

std::string ScreenMismatch(const CGrid& grid, const QImage& surface) {
    RECT client;
    grid.GetClientRect(&client);
    // An empty client area shows no pixels, so the surface's size is not examined either.
    if (client.right == 0 || client.bottom == 0) {
        return {};
    }
    if (surface.width() != client.right || surface.height() != client.bottom) {
        std::ostringstream out;
        out << "the surface is " << surface.width() << " x " << surface.height()
            << " for a client area of " << client.right << " x " << client.bottom;
        return out.str();
    }
    const size_t stride = DibStride(grid.m_nBitmapWidth, 8);
    const int blockWidth = grid.m_nCellWidth - grid.m_nBorderX;
    const int blockHeight = grid.m_nCellHeight - grid.m_nBorderY;
    std::vector<bool> onPath(size_t(grid.m_nCols) * grid.m_nRows, false);
    if (grid.m_bShowPath) {
        // The last cell of the path is left out and is expected in its bitmap colour: a length of
        // 5 marks cells 0 to 3. Lengths of 0 and -1 mark none.
        for (int i = 0; i < grid.m_nPathLength - 1; ++i) {
            onPath[size_t(grid.m_path[i].y) * grid.m_nCols + grid.m_path[i].x] = true;
        }
    }
    QRgb palette[256];
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = grid.m_pPalette[i];
        palette[i] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
    }
    for (int y = 0; y < surface.height(); ++y) {
        // The cast reads the surface as 32 bits a pixel, so the image must have such a format.
        const auto* line = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
        const int by = y + grid.m_nScrollY;
        for (int x = 0; x < surface.width(); ++x) {
            // With a scroll position of 25 and cells 10 wide, client pixel 10 is bitmap pixel 35,
            // at offset 5 in column 3.
            const int bx = x + grid.m_nScrollX;
            QRgb expected = BACKGROUND_COLOUR;
            if (bx < grid.m_nBitmapWidth && by < grid.m_nBitmapHeight) {
                const int cx = bx / grid.m_nCellWidth;
                const int cy = by / grid.m_nCellHeight;
                const bool block =
                    bx % grid.m_nCellWidth < blockWidth && by % grid.m_nCellHeight < blockHeight;
                // The path colour covers only the block of a cell; the gaps between path cells
                // keep their bitmap colour.
                expected = block && onPath[size_t(cy) * grid.m_nCols + cx]
                               ? PATH_COLOUR
                               : palette[grid.m_pBits[size_t(by) * stride + bx]];
            }
            // The mask drops the alpha byte, so only red, green and blue are compared.
            if ((line[x] & 0xFFFFFF) != (expected & 0xFFFFFF)) {
                std::ostringstream out;
                out << "client pixel (" << x << "," << y << ") shows #" << std::hex
                    << (line[x] & 0xFFFFFF) << ", expected #" << (expected & 0xFFFFFF);
                return out.str();
            }
        }
    }
    return {};
}
