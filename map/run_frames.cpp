#include "map/run_frames.h"

#include <algorithm>

#include "map/map_picture.h"
#include "map/run_recorder.h"
#include "map/run_study.h"
#include "map/step_front.h"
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

// Paints a cell's block (in bitmap pixels) on the screen of the view in its code's colour, or as
// a block of the path, with its label, and adds it to the frame's changes.
void Repaint(RgbImage& screen, const MapView& view, const RECT& block, BYTE code,
             const BlockLabel& label, bool onPath, std::vector<RECT>& parts, RECT& changed) {
    const RECT rc = Scaled(block, view.scale);
    const MapColors& colors = ColorsOf(view);
    if (onPath) {
        PaintPathBlock(screen, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, view.scale,
                       colors, label);
    } else {
        PaintBlock(screen, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                   colors.code[code], label);
    }
    parts.push_back(rc);
    AddToBounds(changed, rc);
}

// The steps of the back-trace that come as frames of their own: those before its end, when the
// run's end shows the path they lead to.
int TraceFrames(const RunStudy& study, bool trace) {
    return trace && !study.Overlay(study.LastStep()).empty() ? study.TraceLength() - 1 : 0;
}

}  // namespace

size_t FrameCount(const RunRecorder& run, bool trace) {
    return size_t(run.Study().WaveCount()) + 2 + size_t(TraceFrames(run.Study(), trace));
}

void PlayRun(const RunRecorder& run, const std::function<void(const RunFrame&)>& show, bool trace) {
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
    show(RunFrame{
        RunFrame::first, picture.data(), RECT{0, 0, width, run.m_nBitmapHeight}, {}, nullptr});

    for (int k = 1; k <= study.WaveCount(); ++k) {
        std::bitset<256> codes;
        RECT changed{};
        for (const int cell : study.WaveCells(k)) {
            RECT rc;
            run.GetCellBlock(cell % run.m_nCols, cell / run.m_nCols, &rc);
            if (IsRectEmpty(&rc)) {
                continue;
            }
            const BYTE code = study.WaveCellCode(cell);
            codes.set(code);
            for (LONG y = rc.top; y < rc.bottom; ++y) {
                BYTE* row = picture.data() + size_t(y) * width;
                std::fill(row + rc.left, row + rc.right, code);
            }
            AddToBounds(changed, rc);
        }
        show(RunFrame{RunFrame::wave, picture.data(), changed, codes, nullptr});
    }

    for (int i = 1; i <= TraceFrames(study, trace); ++i) {
        const POINT cell = study.TraceCell(i);
        RECT rc;
        run.GetCellBlock(cell.x, cell.y, &rc);
        const std::vector<RECT> block{rc};
        show(RunFrame{RunFrame::trace, picture.data(), rc, {}, &block});
    }

    const std::vector<RECT> path = study.Overlay(study.LastStep());
    RECT changed{};
    for (const RECT& rc : path) {
        AddToBounds(changed, rc);
    }
    show(RunFrame{RunFrame::last, picture.data(), changed, {}, &path});
}

void PlayRunView(const RunRecorder& run, const MapView& view,
                 const std::function<void(const ViewFrame&)>& show, bool trace) {
    static const std::vector<RECT> NO_PATH;
    const RunStudy& study = run.Study();
    // The cells before the first wave, to which each wave then adds its own.
    std::vector<BYTE> cells = StepCells(run, study, 0);
    const CellLayout layout = StepLayout(run, study, cells);
    const SIZE size = ViewSize(view, layout);
    const RECT whole{0, 0, size.cx, size.cy};
    RgbImage screen = ComposeView(layout, view, whole, NO_PATH);
    if (view.front) {
        PaintStepFront(screen, POINT{0, 0}, layout, view, StepFront(run, study, 0),
                       CellsMeeting(layout, view, whole), NO_PATH);
    }
    std::vector<RECT> parts{whole};
    show(ViewFrame{RunFrame::first, &screen, whole, &parts});

    // Each wave repaints its own cells, and the last frame the path's blocks, over the frame
    // before: the cells of a wave hold its code (or their labels') from then on, and the path's
    // cells keep theirs under the path. With the front view's marks a wave also repaints the front
    // before it (the end point before wave 1, or both points for a search from both), which loses
    // its outline, and the start point when it meets it, which takes its arrow; each repainted
    // cell takes its marks of the step. No other cell's marks change: a cell's arrow is the one
    // the run ends with from the step that reaches it on.
    const bool label = ShowsNumbers(view, layout);
    const auto repaintCell = [&](int cell, bool onPath, const StepFront* pFront,
                                 std::vector<RECT>& parts, RECT& changed) {
        const POINT pt{cell % run.m_nCols, cell / run.m_nCols};
        RECT rc;
        run.GetCellBlock(pt.x, pt.y, &rc);
        if (IsRectEmpty(&rc)) {
            return;
        }
        const BYTE code = cells[size_t(cell)];
        Repaint(screen, view, rc, code,
                label ? BlockLabelOf(layout, view, int(pt.x), int(pt.y), code) : BlockLabel{},
                onPath, parts, changed);
        if (pFront != nullptr) {
            PaintCellFront(screen, POINT{0, 0}, layout, view, *pFront, pt, code, onPath);
        }
    };
    const auto indexOf = [&](POINT pt) { return int(pt.y) * run.m_nCols + int(pt.x); };
    for (int k = 1; k <= study.WaveCount(); ++k) {
        const StepFront front(run, study, k);
        const StepFront* pFront = view.front ? &front : nullptr;
        RECT changed{};
        parts.clear();
        for (const int cell : study.WaveCells(k)) {
            cells[size_t(cell)] = study.WaveCellCode(cell);
            repaintCell(cell, false, pFront, parts, changed);
        }
        if (view.front) {
            for (const int cell : StepFront(run, study, k - 1).FrontCells()) {
                repaintCell(cell, false, pFront, parts, changed);
            }
            if (study.WaveMetStart(k)) {
                repaintCell(indexOf(run.m_ptStart), false, pFront, parts, changed);
            }
        }
        show(ViewFrame{RunFrame::wave, &screen, changed, &parts});
    }

    // A step of the back-trace paints the path's cell it adds; the front view's marks of the
    // step are those of the last wave, which the other cells keep.
    for (int i = 1; i <= TraceFrames(study, trace); ++i) {
        const StepFront front(run, study, study.WaveCount() + i);
        RECT changed{};
        parts.clear();
        repaintCell(indexOf(study.TraceCell(i)), true, view.front ? &front : nullptr, parts,
                    changed);
        show(ViewFrame{RunFrame::trace, &screen, changed, &parts});
    }

    const StepFront front(run, study, study.LastStep());
    RECT changed{};
    parts.clear();
    for (const RECT& rc : study.Overlay(study.LastStep())) {
        repaintCell(int(rc.top / run.m_nCellHeight) * run.m_nCols + rc.left / run.m_nCellWidth,
                    true, view.front ? &front : nullptr, parts, changed);
    }
    show(ViewFrame{RunFrame::last, &screen, changed, &parts});
}
