#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "bench/bench_map.h"
#include "bench/bench_window.h"
#include "bench/comparisons.h"
#include "bench/image_widget.h"
#include "grid/grid.h"
#include "platform/core/dib.h"
#include "platform/ui/client_dc.h"

namespace {

// The largest map the Sizes dialog offers, at its largest pitch: 2048 x 2048 pixels, seen
// through a client area of 1024 x 768.
constexpr int CELLS = 128;
constexpr int PITCH = 16;
constexpr int GAP = 1;
constexpr int CLIENT_WIDTH = 1024;
constexpr int CLIENT_HEIGHT = 768;
constexpr QRgb SMEAR = 0xFFC81E5A;
constexpr QRgb PATH_COLOUR = 0xFFFF00FF;
constexpr QRgb BACKGROUND = 0xFFFFFFFF;

struct PaintCase {
    std::string name;   // in benchmark names
    std::string title;  // in the table of ratios
    int cellsX = 0;     // the scroll position in cells
    int cellsY = 0;
    BenchWindow window;
    QImage picture;  // what the client area must show, converted beforehand
    std::unique_ptr<ImageWidget> widget;
};

std::string Name(const PaintCase& c, const char* side) {
    return "paint/" + c.name + "/" + side;
}

// The picture worked out apart from the window layer: each client pixel is the colour-table
// colour of the bitmap pixel under it at the scroll position, white beyond the bitmap, and the
// cells of the path between its two points are magenta.
QImage ExpectedPicture(const CGrid& grid, int cw, int ch) {
    QImage picture(cw, ch, QImage::Format_RGB32);
    const size_t stride = size_t(DibStride(grid.m_nBitmapWidth, 8));
    for (int y = 0; y < ch; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < cw; ++x) {
            const int bx = x + grid.m_nScrollX;
            const int by = y + grid.m_nScrollY;
            if (bx >= grid.m_nBitmapWidth || by >= grid.m_nBitmapHeight) {
                line[x] = BACKGROUND;
                continue;
            }
            const RGBQUAD c = grid.m_pPalette[grid.m_pBits[size_t(by) * stride + size_t(bx)]];
            line[x] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
        }
    }
    if (grid.m_bShowPath) {
        QPainter painter(&picture);
        for (int i = 0; i < grid.m_nPathLength - 1; ++i) {
            const int left = grid.m_path[i].x * grid.m_nCellWidth - grid.m_nScrollX;
            const int top = grid.m_path[i].y * grid.m_nCellHeight - grid.m_nScrollY;
            painter.fillRect(left, top, grid.m_nCellWidth - grid.m_nBorderX,
                             grid.m_nCellHeight - grid.m_nBorderY, QColor::fromRgb(PATH_COLOUR));
        }
    }
    return picture;
}

bool SamePixels(const QImage& shown, const QImage& expected, const std::string& what,
                std::string& why) {
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    if (a.size() != expected.size()) {
        why = what + " is " + std::to_string(a.width()) + "x" + std::to_string(a.height());
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* got = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if ((got[x] & 0xFFFFFF) != (want[x] & 0xFFFFFF)) {
                why = what + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") is wrong";
                return false;
            }
        }
    }
    return true;
}

// What the program does to have the whole window painted at once.
void PaintWhole(CGrid& grid) {
    grid.InvalidateRect(nullptr, TRUE);
    grid.UpdateWindow();
}

// The least a paint of the whole window does, since the window draws on a surface of its own:
// every pixel of the surface in view written once (one colour, from no bitmap) and the surface
// put on the screen, as a device context of the window does when it goes.
void FillWhole(CGrid& grid) {
    CClientDC dc(&grid);
    CBrush smear(RGB(qRed(SMEAR), qGreen(SMEAR), qBlue(SMEAR)));
    const RECT all{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
    dc.FillRect(&all, &smear);
}

// Sets up the map window with a run's waves and path at the case's scroll position and the
// Qt widget with the picture it must show. Both sides paint over a smeared client area once,
// and what reaches the screen is compared with the picture.
bool Prepare(PaintCase& c, const BenchMap& map, std::string& why) {
    if (!c.window.Create(map.cols, map.rows, PITCH, GAP, CLIENT_WIDTH, CLIENT_HEIGHT, why)) {
        return false;
    }
    CGrid& grid = c.window.Grid();
    std::memcpy(grid.m_pCells, map.cells.data(), map.Size());
    grid.m_ptStart = map.start;
    grid.m_ptEnd = map.end;
    grid.m_nDelay = 0;
    grid.FindPath();
    if (grid.m_nPathLength < 2 || !grid.m_bShowPath) {
        why = "the run gives no path to show";
        return false;
    }
    c.window.ScrollBy(c.cellsX, c.cellsY);
    if (grid.m_nScrollX != c.cellsX * PITCH || grid.m_nScrollY != c.cellsY * PITCH) {
        why = "the window does not scroll to the position";
        return false;
    }
    c.picture = ExpectedPicture(grid, CLIENT_WIDTH, CLIENT_HEIGHT);
    int pathPixels = 0;
    for (int y = 0; y < CLIENT_HEIGHT; ++y) {
        for (int x = 0; x < CLIENT_WIDTH; ++x) {
            pathPixels += c.picture.pixel(x, y) == PATH_COLOUR;
        }
    }
    if (pathPixels == 0) {
        why = "no cell of the path is in view";
        return false;
    }
    FillWhole(grid);
    // The floor's fill reaches the screen as it is drawn.
    QImage smear(CLIENT_WIDTH, CLIENT_HEIGHT, QImage::Format_RGB32);
    smear.fill(SMEAR);
    if (!SamePixels(c.window.Screen(), smear, "the filled map window on the screen", why)) {
        return false;
    }
    PaintWhole(grid);
    if (!SamePixels(c.window.Surface(), c.picture, "the surface", why) ||
        !SamePixels(c.window.Screen(), c.picture, "the map window on the screen", why)) {
        return false;
    }

    c.widget = std::make_unique<ImageWidget>(c.picture);
    c.widget->show();
    if (!QTest::qWaitForWindowExposed(c.widget.get())) {
        why = "the Qt widget is not shown";
        return false;
    }
    c.widget->repaint();
    return SamePixels(GrabScreen(c.widget.get()), c.picture, "the Qt widget on the screen", why);
}

void RegisterCase(const std::shared_ptr<PaintCase>& c) {
    benchmark::RegisterBenchmark(Name(*c, "OnPaint").c_str(), [c](benchmark::State& st) {
        QApplication::processEvents();
        for (auto _ : st) {
            PaintWhole(c->window.Grid());
        }
    });
    benchmark::RegisterBenchmark(Name(*c, "fill").c_str(), [c](benchmark::State& st) {
        QApplication::processEvents();
        for (auto _ : st) {
            FillWhole(c->window.Grid());
        }
    });
    benchmark::RegisterBenchmark(Name(*c, "Qt").c_str(), [c](benchmark::State& st) {
        QApplication::processEvents();
        for (auto _ : st) {
            c->widget->repaint();
        }
    });
    // For information, the two halves of OnPaint alone: the surface put on the screen again,
    // and the copy of the bitmap onto the surface with the window hidden, so that nothing
    // reaches the screen.
    benchmark::RegisterBenchmark(Name(*c, "repaint").c_str(), [c](benchmark::State& st) {
        QApplication::processEvents();
        for (auto _ : st) {
            c->window.RepaintSurface();
        }
    });
    benchmark::RegisterBenchmark(Name(*c, "SetDIBitsToDevice").c_str(), [c](benchmark::State& st) {
        CGrid& grid = c->window.Grid();
        grid.ShowWindow(SW_HIDE);
        for (auto _ : st) {
            CClientDC dc(&grid);
            dc.SetWindowOrg(grid.m_nScrollX, grid.m_nScrollY);
            SetDIBitsToDevice(dc.GetSafeHdc(), 0, 0, grid.m_nBitmapWidth, grid.m_nBitmapHeight, 0,
                              0, 0, grid.m_nBitmapHeight, grid.m_pBits, grid.m_pBitmapInfo,
                              DIB_RGB_COLORS);
            dc.SetWindowOrg(0, 0);
        }
        grid.ShowWindow(SW_SHOW);
        QApplication::processEvents();
    });
}

}  // namespace

void RegisterPaintBenchmarks(BenchSummary& summary) {
    const BenchMap map =
        MakeOpenMap("open128", CELLS, CELLS, POINT{CELLS - 2, CELLS - 2}, POINT{1, 1});
    std::vector<std::shared_ptr<PaintCase>> cases;
    // The top-left corner, and the middle of the scroll range in whole cells.
    const int middleX = (CELLS * PITCH - CLIENT_WIDTH) / 2 / PITCH;
    const int middleY = (CELLS * PITCH - CLIENT_HEIGHT) / 2 / PITCH;
    for (const auto& [cx, cy] : std::vector<std::pair<int, int>>{{0, 0}, {middleX, middleY}}) {
        auto c = std::make_shared<PaintCase>();
        char text[32];
        std::snprintf(text, sizeof text, "scroll-%d-%d", cx * PITCH, cy * PITCH);
        c->name = text;
        std::snprintf(text, sizeof text, "(%d,%d)", cx * PITCH, cy * PITCH);
        c->title = text;
        c->cellsX = cx;
        c->cellsY = cy;
        std::string why;
        if (!Prepare(*c, map, why)) {
            summary.AddFailure("paint/" + c->name + ": " + why);
            continue;
        }
        RegisterCase(c);
        summary.AddRatio("paint " + c->title + " OnPaint / surface fill", Name(*c, "OnPaint"),
                         Name(*c, "fill"), BenchSummary::Goal::atMost, 1.5);
        summary.AddRatio("paint " + c->title + " OnPaint / Qt drawImage", Name(*c, "OnPaint"),
                         Name(*c, "Qt"), BenchSummary::Goal::none, 0);
        cases.push_back(c);
    }

    // A QPainter on a plain image, for information: the drawing alone, with no widget.
    auto target = std::make_shared<QImage>(CLIENT_WIDTH, CLIENT_HEIGHT, QImage::Format_RGB32);
    if (!cases.empty()) {
        const QImage picture = cases.front()->picture;
        benchmark::RegisterBenchmark("paint/QImage-drawImage",
                                     [target, picture](benchmark::State& st) {
                                         for (auto _ : st) {
                                             QPainter painter(target.get());
                                             painter.drawImage(0, 0, picture);
                                         }
                                     });
    }
    summary.AddTable([cases](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out,
                     "Full paint of the map window, client area %dx%d, map %dx%d cells of %d "
                     "pixels (%dx%d), path shown (us)\n",
                     CLIENT_WIDTH, CLIENT_HEIGHT, CELLS, CELLS, PITCH, CELLS * PITCH,
                     CELLS * PITCH);
        std::fprintf(out, "  %-16s %9s %9s %9s   %18s %15s\n", "scroll", "OnPaint", "fill", "Qt",
                     "SetDIBitsToDevice", "surface repaint");
        for (const auto& c : cases) {
            if (!s.Ran({Name(*c, "OnPaint"), Name(*c, "fill"), Name(*c, "Qt"),
                        Name(*c, "SetDIBitsToDevice"), Name(*c, "repaint")})) {
                std::fprintf(out, "  %s: not run\n", c->name.c_str());
                continue;
            }
            std::fprintf(out, "  %-16s %9.1f %9.1f %9.1f   %18.1f %15.1f\n", c->name.c_str(),
                         s.Nanoseconds(Name(*c, "OnPaint")) * 1e-3,
                         s.Nanoseconds(Name(*c, "fill")) * 1e-3,
                         s.Nanoseconds(Name(*c, "Qt")) * 1e-3,
                         s.Nanoseconds(Name(*c, "SetDIBitsToDevice")) * 1e-3,
                         s.Nanoseconds(Name(*c, "repaint")) * 1e-3);
        }
        if (s.Ran({"paint/QImage-drawImage"})) {
            std::fprintf(out, "  drawImage onto a QImage, no widget: %.1f\n",
                         s.Nanoseconds("paint/QImage-drawImage") * 1e-3);
        }
    });
}
