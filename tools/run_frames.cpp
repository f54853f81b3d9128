/*
 * Plays a recorded run as pictures handed one by one to a callback. PlayRun composes the starting
 * map once and paints each wave over the same buffer, so a frame's pixels hold only until show
 * returns and a caller must copy what it keeps. The path is handed over as rectangles and not
 * painted into the pixels.
 */
#include "tools/run_frames.h"

#include <algorithm>

#include "map/run_study.h"
#include "platform/core/dib.h"
#include "platform/core/rect.h"
#include "tools/run_recorder.h"

namespace {

void AddToBounds(RECT& bounds, const RECT& rc) {
    // An empty rectangle means nothing added yet; taking minimums with its zeros would stretch the
    // bounds to the corner.
    if (IsRectEmpty(&bounds)) {
        bounds = rc;
        return;
    }
    bounds.left = std::min(bounds.left, rc.left);
    bounds.top = std::min(bounds.top, rc.top);
    bounds.right = std::max(bounds.right, rc.right);
    bounds.bottom = std::max(bounds.bottom, rc.bottom);
}

}  // namespace

size_t FrameCount(const RunRecorder& run) {
    return size_t(run.Study().WaveCount()) + 2;
}

void PlayRun(const RunRecorder& run, const std::function<void(const RunFrame&)>& show) {
    const RunStudy& study = run.Study();
    const int width = run.m_nBitmapWidth;
    // The map before the first wave, its rows packed without the bitmap's padding.
    std::vector<BYTE> bits;
    study.ComposeBits(0, bits);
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
            // Cells are numbered row by row: with 10 columns, cell 23 is column 3, row 2.
            run.GetCellBlock(cell % run.m_nCols, cell / run.m_nCols, &rc);
            if (IsRectEmpty(&rc)) {
                continue;
            }
            for (LONG y = rc.top; y < rc.bottom; ++y) {
                BYTE* row = picture.data() + size_t(y) * width;
                std::fill(row + rc.left, row + rc.right, code);
            }
            AddToBounds(changed, rc);
        }
        // Shown even when no cell was painted, or the number of frames would fall short of
        // FrameCount.
        show(RunFrame{RunFrame::wave, picture.data(), changed, code, nullptr});
    }

    const std::vector<RECT> path = study.Overlay(study.LastStep());
    RECT changed{};
    for (const RECT& rc : path) {
        AddToBounds(changed, rc);
    }
    show(RunFrame{RunFrame::last, picture.data(), changed, 0, &path});
}
