/*
 * Replays a recorded run as a sequence of frames handed to a callback: the map before the first
 * wave, one frame per wave, then the finished run with its path. PlayRun delivers palette indices
 * at bitmap size, PlayRunView the composed RGB picture of a view. Both take the waves from the
 * run's study, update a single working picture in place and report the rectangle that changed. A
 * frame points into that working data, so a callback must copy what it needs after it returns.
 */
#include "map/run_frames.h"

#include <algorithm>

#include "map/map_picture.h"
#include "map/run_recorder.h"
#include "map/run_study.h"
#include "map/study_view.h"
#include "platform/core/dib.h"
#include "platform/core/rect.h"

namespace {

void AddToBounds(RECT& bounds, const RECT& rc) {
    // An empty bounds is replaced, not merged: taking the minimum with a zeroed RECT would stretch
    // the result to the picture's top-left corner.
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
    // The part must lie inside the screen, because the rows are copied to its offset with no
    // clipping. Offsets are in bytes, three to a pixel.
    const RgbImage piece = ComposeView(layout, view, part, overlay);
    for (int y = 0; y < piece.height; ++y) {
        std::copy_n(piece.rgb.data() + size_t(y) * piece.width * 3, size_t(piece.width) * 3,
                    screen.rgb.data() + ((size_t(part.top) + y) * screen.width + part.left) * 3);
    }
}

}  // namespace

size_t FrameCount(const RunRecorder& run) {
    // One frame for each wave plus the first and the last: 5 waves give 7 frames.
    return size_t(run.Study().WaveCount()) + 2;
}

void PlayRun(const RunRecorder& run, const std::function<void(const RunFrame&)>& show) {
    const RunStudy& study = run.Study();
    const int width = run.m_nBitmapWidth;
    // The map before the first wave, its rows packed without the bitmap's padding.
    std::vector<BYTE> bits;
    study.ComposeBits(0, bits);
    // DIB rows are padded to a multiple of four bytes: a row 10 pixels wide takes 12 bytes in bits
    // and 10 in picture.
    const size_t stride = size_t(DibStride(width, 8));
    std::vector<BYTE> picture(size_t(width) * size_t(run.m_nBitmapHeight));
    for (int y = 0; y < run.m_nBitmapHeight; ++y) {
        std::copy_n(bits.data() + size_t(y) * stride, width, picture.data() + size_t(y) * width);
    }
    show(RunFrame{RunFrame::first, picture.data(), RECT{0, 0, width, run.m_nBitmapHeight}, 0,
                  nullptr});

    for (int k = 1; k <= study.WaveCount(); ++k) {
        const BYTE code = BYTE(k);
        RECT changed{};
        for (const int cell : study.WaveCells(k)) {
            RECT rc;
            run.GetCellBlock(cell % run.m_nCols, cell / run.m_nCols, &rc);
            // A cell with no visible block must not reach the fill or the bounds.
            if (IsRectEmpty(&rc)) {
                continue;
            }
            for (LONG y = rc.top; y < rc.bottom; ++y) {
                BYTE* row = picture.data() + size_t(y) * width;
                std::fill(row + rc.left, row + rc.right, code);
            }
            AddToBounds(changed, rc);
        }
        // A wave that changed no pixel is still shown, with an empty rectangle, so that the number
        // of frames agrees with FrameCount.
        show(RunFrame{RunFrame::wave, picture.data(), changed, code, nullptr});
    }

    const std::vector<RECT> path = study.Overlay(study.LastStep());
    RECT changed{};
    for (const RECT& rc : path) {
        AddToBounds(changed, rc);
    }
    // The path is not painted into the pixels; it goes along as rectangles, and the callback
    // decides how to colour them. The vector lives only until this function returns.
    show(RunFrame{RunFrame::last, picture.data(), changed, 0, &path});
}

void PlayRunView(const RunRecorder& run, const MapView& view,
                 const std::function<void(const ViewFrame&)>& show) {
    static const std::vector<RECT> NO_PATH;
    const RunStudy& study = run.Study();
    // The cells before the first wave, to which each wave then adds its own.
    std::vector<BYTE> cells = StepCells(run, study, 0);
    CellLayout layout = LayoutOf(run);
    // The layout reads the working copy, so a code written to cells below appears at the next
    // Recompose. The vector must not be resized while the layout points to it.
    layout.cells = cells.data();
    const SIZE size = ViewSize(view, layout);
    const RECT whole{0, 0, size.cx, size.cy};
    RgbImage screen = ComposeView(layout, view, whole, NO_PATH);
    show(ViewFrame{RunFrame::first, &screen, whole});

    for (int k = 1; k <= study.WaveCount(); ++k) {
        RECT changed{};
        for (const int cell : study.WaveCells(k)) {
            cells[size_t(cell)] = BYTE(k);
            RECT rc;
            run.GetCellBlock(cell % run.m_nCols, cell / run.m_nCols, &rc);
            if (!IsRectEmpty(&rc)) {
                AddToBounds(changed, rc);
            }
        }
        // The blocks are gathered in bitmap pixels and scaled once: at scale 3, (10, 4, 20, 14)
        // becomes (30, 12, 60, 42).
        changed = Scaled(changed, view.scale);
        if (!IsRectEmpty(&changed)) {
            Recompose(screen, layout, view, changed, NO_PATH);
        }
        show(ViewFrame{RunFrame::wave, &screen, changed});
    }

    const std::vector<RECT> path = study.Overlay(study.LastStep());
    RECT changed{};
    for (const RECT& rc : path) {
        AddToBounds(changed, rc);
    }
    changed = Scaled(changed, view.scale);
    // Here the path does become part of the screen, since ComposeView draws the overlay. Without a
    // path nothing is recomposed and the last frame shows the same screen as the one before.
    if (!IsRectEmpty(&changed)) {
        Recompose(screen, layout, view, changed, path);
    }
    show(ViewFrame{RunFrame::last, &screen, changed});
}
