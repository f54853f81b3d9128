#include "tools/run_frames.h"

#include <algorithm>

#include "map/map_picture.h"
#include "platform/core/rect.h"
#include "tools/run_recorder.h"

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
