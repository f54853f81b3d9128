#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "bench/bench_map.h"
#include "bench/bench_window.h"
#include "bench/comparisons.h"
#include "grid/grid.h"

namespace {

// The largest map the Sizes dialog offers at the pitch that shows all of it in a client area of
// 1024 x 768 (768 x 768 pixels), so that every cell of a wave is painted and reaches the screen.
constexpr int CELLS = 128;
constexpr int PITCH = 6;
constexpr int GAP = 1;
constexpr int CLIENT_WIDTH = 1024;
constexpr int CLIENT_HEIGHT = 768;

struct WavePaintCase {
    BenchMap map;
    BenchWindow window;
    int wave = 0;   // the widest wave of the run, where the run is stopped
    int cells = 0;  // its cells
    int defaultDelay = 0;
};

std::string Name(const WavePaintCase& c) {
    return "wavepaint/" + c.map.name + "/WaveCallback";
}

// The number of cells of every wave of a run.
struct WaveWidths {
    const CWave* wave;
    std::vector<int> widths;
};

int RecordWidth(void* context) {
    auto* record = static_cast<WaveWidths*>(context);
    record->widths.push_back(record->wave->m_nCount);
    return 0;
}

bool SameColour(QRgb pixel, COLORREF colour) {
    return qRed(pixel) == GetRValue(colour) && qGreen(pixel) == GetGValue(colour) &&
           qBlue(pixel) == GetBValue(colour);
}

// Stops a real run at its widest wave, so that the engine holds that wave as its front and its
// number, and paints it once with no delay: every pixel of every cell of the wave must show
// the wave's grey, the caption must be in the corner and the screen must show the surface.
bool Prepare(WavePaintCase& c, std::string& why) {
    if (!c.window.Create(CELLS, CELLS, PITCH, GAP, CLIENT_WIDTH, CLIENT_HEIGHT, why)) {
        return false;
    }
    CGrid& grid = c.window.Grid();
    CWave& wave = *grid.m_pWave;
    std::memcpy(grid.m_pCells, c.map.cells.data(), c.map.Size());
    grid.m_ptStart = c.map.start;
    grid.m_ptEnd = c.map.end;
    grid.UpdateBitmap();
    grid.InvalidateRect(nullptr, TRUE);
    grid.UpdateWindow();
    c.defaultDelay = grid.m_nDelay;
    grid.m_nDelay = 0;

    auto run = [&](BYTE limit, WAVEPROC callback, void* context) {
        std::memcpy(wave.m_pMap, grid.m_pCells, c.map.Size());
        return wave.Run(grid.m_path, limit, c.map.start.x, c.map.start.y, c.map.end.x, c.map.end.y,
                        callback, context);
    };
    WaveWidths record{&wave, {}};
    run(MAX_WAVE, &RecordWidth, &record);
    const auto widest = std::max_element(record.widths.begin(), record.widths.end());
    c.wave = int(widest - record.widths.begin()) + 1;
    c.cells = *widest;
    if (run(BYTE(c.wave), nullptr, nullptr) != -1 || wave.m_nCount != c.cells) {
        why = "the run stopped at wave " + std::to_string(c.wave) + " does not hold its cells";
        return false;
    }
    // Run leaves m_nWave one past the last wave it spread.
    wave.m_nWave = BYTE(c.wave);

    CGrid::WaveCallback(static_cast<CGridMap*>(&grid));
    const QImage& surface = c.window.Surface();
    const QImage screen = c.window.Screen().convertToFormat(QImage::Format_RGB32);
    if (screen != surface.convertToFormat(QImage::Format_RGB32)) {
        why = "the screen does not show the surface";
        return false;
    }
    // The caption is black on a white box at the corner, over the cells there; no colour of
    // the map is black or white.
    auto inCaption = [&](int x, int y) {
        return SameColour(surface.pixel(x, y), RGB(0, 0, 0)) ||
               SameColour(surface.pixel(x, y), RGB(255, 255, 255));
    };
    int captionWidth = 0;
    int captionHeight = 0;
    while (captionWidth < CLIENT_WIDTH && inCaption(captionWidth, 0)) {
        ++captionWidth;
    }
    while (captionHeight < CLIENT_HEIGHT && inCaption(0, captionHeight)) {
        ++captionHeight;
    }
    bool black = false;
    for (int y = 0; y < captionHeight; ++y) {
        for (int x = 0; x < captionWidth; ++x) {
            black = black || SameColour(surface.pixel(x, y), RGB(0, 0, 0));
        }
    }
    if (!black) {
        why = "no caption in the corner";
        return false;
    }

    const COLORREF grey = grid.GetCodeColor(wave.m_nWave);
    for (int i = 0; i < wave.m_nCount; ++i) {
        const auto d = static_cast<int>(wave.m_pFront[i] - wave.m_pMap);
        RECT rc;
        grid.GetCellRect(d % grid.m_nCols, d / grid.m_nCols, &rc);
        if (rc.left < captionWidth && rc.top < captionHeight) {
            continue;
        }
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x) {
                if (!SameColour(surface.pixel(x, y), grey)) {
                    why = "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") of the wave is not its grey";
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

void RegisterWavePaintBenchmarks(BenchSummary& summary) {
    std::vector<std::shared_ptr<WavePaintCase>> cases;
    for (BenchMap& map : std::vector<BenchMap>{
             MakeOpenMap("open128", CELLS, CELLS, POINT{CELLS - 2, CELLS - 2},
                         POINT{CELLS / 2 - 1, CELLS / 2 - 1}),
             MakeHTree("htree128", CELLS, CELLS),
         }) {
        auto c = std::make_shared<WavePaintCase>();
        c->map = std::move(map);
        std::string why;
        if (!Prepare(*c, why)) {
            summary.AddFailure("wavepaint/" + c->map.name + ": " + why);
            continue;
        }
        benchmark::RegisterBenchmark(Name(*c).c_str(), [c](benchmark::State& st) {
            QApplication::processEvents();
            CGrid* grid = &c->window.Grid();
            for (auto _ : st) {
                CGrid::WaveCallback(static_cast<CGridMap*>(grid));
            }
        });
        cases.push_back(c);
    }
    if (!cases.empty()) {
        const WavePaintCase& c = *cases.front();
        summary.AddShare("wave paint " + std::to_string(c.cells) + " cells / " +
                             std::to_string(c.defaultDelay) + " ms delay",
                         Name(c), c.defaultDelay * 1e6, BenchSummary::Goal::atMost, 5);
    }
    summary.AddTable([cases](const BenchSummary& s, std::FILE* out) {
        std::fprintf(out,
                     "Per-wave painting, WaveCallback with no delay, map %dx%d cells of %d pixels "
                     "in a client area of %dx%d\n",
                     CELLS, CELLS, PITCH, CLIENT_WIDTH, CLIENT_HEIGHT);
        for (const auto& c : cases) {
            if (!s.Ran({Name(*c)})) {
                std::fprintf(out, "  %s: not run\n", c->map.name.c_str());
                continue;
            }
            const double ns = s.Nanoseconds(Name(*c));
            std::fprintf(out,
                         "  %-10s wave %3d, %4d cells  %8.1f us  %5.2f %% of %d ms  %6.1f ns a "
                         "cell\n",
                         c->map.name.c_str(), c->wave, c->cells, ns * 1e-3,
                         100.0 * ns / (c->defaultDelay * 1e6), c->defaultDelay, ns / c->cells);
        }
    });
}
