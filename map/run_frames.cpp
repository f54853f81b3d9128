#include "map/run_frames.h"

#include <algorithm>

#include "map/map_picture.h"
#include "map/run_recorder.h"
#include "platform/core/rect.h"

namespace {

void AddToBounds(RECT& bounds, const RECT& rc) {
    if (IsRectEmpty(&bounds)) {
        bounds = rc;
        return;
    }
    bounds.left = std::min(bounds.left, rc.left);
    bounds.top = std::min(bounds.top, rc.top);
    bounds.right = std::max(bounds.right, rc.right);
    bounds.bottom = std::max(bounds.bottom, rc.bottom);
}

// Bounds in bitmap pixels to the screen pixels of the view.
RECT Scaled(const RECT& rc, int scale) {
    return RECT{rc.left * scale, rc.top * scale, rc.right * scale, rc.bottom * scale};
}

// Recomposes the part of the screen from the cells and the overlay.
void Recompose(RgbImage& screen, const CellLayout& layout, const MapView& view, const RECT& part,
               const std::vector<RECT>& overlay) {
    const RgbImage piece = ComposeView(layout, view, part, overlay);
    for (int y = 0; y < piece.height; ++y) {
        std::copy_n(piece.rgb.data() + size_t(y) * piece.width * 3, size_t(piece.width) * 3,
                    screen.rgb.data() + ((size_t(part.top) + y) * screen.width + part.left) * 3);
    }
}

}  // namespace

size_t FrameCount(const RunRecorder& run) {
    return run.WaveCounts().size() + 2;
}

void PlayRun(const RunRecorder& run, const std::function<void(const RunFrame&)>& show) {
    const int width = run.m_nBitmapWidth;
    std::vector<BYTE> picture = run.FirstPicture();
    show(RunFrame{RunFrame::first, picture.data(), RECT{0, 0, width, run.m_nBitmapHeight}, 0,
                  nullptr});

    const std::vector<int>& counts = run.WaveCounts();
    for (size_t i = 0; i < counts.size(); ++i) {
        const BYTE code = BYTE(i + 1);
        const int* cells = run.WaveCells(i);
        RECT changed{};
        for (int j = 0; j < counts[i]; ++j) {
            RECT rc;
            run.GetCellBlock(cells[j] % run.m_nCols, cells[j] / run.m_nCols, &rc);
            if (IsRectEmpty(&rc)) {
                continue;
            }
            for (LONG y = rc.top; y < rc.bottom; ++y) {
                BYTE* row = picture.data() + size_t(y) * width;
                std::fill(row + rc.left, row + rc.right, code);
            }
            AddToBounds(changed, rc);
        }
        show(RunFrame{RunFrame::wave, picture.data(), changed, code, nullptr});
    }

    const std::vector<RECT> path = PathOverlay(run);
    RECT changed{};
    for (const RECT& rc : path) {
        AddToBounds(changed, rc);
    }
    show(RunFrame{RunFrame::last, picture.data(), changed, 0, &path});
}

void PlayRunView(const RunRecorder& run, const MapView& view,
                 const std::function<void(const ViewFrame&)>& show) {
    static const std::vector<RECT> NO_PATH;
    std::vector<BYTE> cells = run.FirstCells();
    CellLayout layout = LayoutOf(run);
    layout.cells = cells.data();
    const SIZE size = ViewSize(view, layout);
    const RECT whole{0, 0, size.cx, size.cy};
    RgbImage screen = ComposeView(layout, view, whole, NO_PATH);
    show(ViewFrame{RunFrame::first, &screen, whole});

    const std::vector<int>& counts = run.WaveCounts();
    for (size_t i = 0; i < counts.size(); ++i) {
        const int* waveCells = run.WaveCells(i);
        RECT changed{};
        for (int j = 0; j < counts[i]; ++j) {
            cells[size_t(waveCells[j])] = BYTE(i + 1);
            RECT rc;
            run.GetCellBlock(waveCells[j] % run.m_nCols, waveCells[j] / run.m_nCols, &rc);
            if (!IsRectEmpty(&rc)) {
                AddToBounds(changed, rc);
            }
        }
        changed = Scaled(changed, view.scale);
        if (!IsRectEmpty(&changed)) {
            Recompose(screen, layout, view, changed, NO_PATH);
        }
        show(ViewFrame{RunFrame::wave, &screen, changed});
    }

    const std::vector<RECT> path = PathOverlay(run);
    RECT changed{};
    for (const RECT& rc : path) {
        AddToBounds(changed, rc);
    }
    changed = Scaled(changed, view.scale);
    if (!IsRectEmpty(&changed)) {
        Recompose(screen, layout, view, changed, path);
    }
    show(ViewFrame{RunFrame::last, &screen, changed});
}
