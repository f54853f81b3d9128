/*
 * Runs two algorithms on the same map and plays their recorded steps together, frame by frame.
 * RunCopiesOf has to come first, as the playing and composing functions read the two runs it
 * leaves. PlayComparison pairs both runs' pictures at one frame number, finds what changed since
 * the previous pair and hands it to the callback; ComposeComparisonEnd gives just the closing
 * pair.
 */
#include "map/run_comparison.h"

#include <algorithm>
#include <vector>

#include "map/study_view.h"

void RunComparison::RunCopiesOf(CGridMap& map, Algorithm second) {
    m_first.RunCopyOf(map, map.m_algorithm);
    m_second.RunCopyOf(map, second);
}

int FrameStep(const RunStudy& study, int frame) {
    // With 10 waves, frame 4 is step 4 and frame 11 onwards is the last step, so a shorter run
    // holds its end while the longer plays on.
    return frame <= study.WaveCount() ? std::max(frame, 0) : study.LastStep();
}

size_t FrameCount(const RunComparison& comparison) {
    return std::max(FrameCount(comparison.First()), FrameCount(comparison.Second()));
}

namespace {

// The rectangle round every pixel in which the two pictures of one size differ; empty when none.
RECT ChangedBetween(const RgbImage& before, const RgbImage& now) {
    // Starts inside out, so the first differing row sets the edges, and left stays at or above
    // right when no row differs.
    RECT changed{now.width, now.height, 0, 0};
    const size_t row = size_t(now.width) * 3;
    for (int y = 0; y < now.height; ++y) {
        const BYTE* a = before.rgb.data() + size_t(y) * row;
        const BYTE* b = now.rgb.data() + size_t(y) * row;
        if (std::equal(a, a + row, b)) {
            continue;
        }
        int left = 0;
        // Needs no bound: the row is known to differ, so a differing pixel stops this scan and the
        // one from the right.
        while (std::equal(a + left * 3, a + left * 3 + 3, b + left * 3)) {
            ++left;
        }
        int right = now.width;
        while (std::equal(a + (right - 1) * 3, a + right * 3, b + (right - 1) * 3)) {
            --right;
        }
        changed.left = std::min<LONG>(changed.left, left);
        changed.right = std::max<LONG>(changed.right, right);
        changed.top = std::min<LONG>(changed.top, y);
        changed.bottom = y + 1;
    }
    return changed.left < changed.right ? changed : RECT{};
}

// A run's whole picture in the view at the study's step.
RgbImage WholeStep(const RunRecorder& run, int nStep, const MapView& view) {
    const SIZE size = ViewSize(view, LayoutOf(run));
    return ComposeStepView(run, run.Study(), nStep, view, RECT{0, 0, size.cx, size.cy});
}

}  // namespace

void PlayComparison(const RunComparison& comparison, const MapView& view, PairLayout layout,
                    const std::function<void(const ViewFrame&)>& show) {
    const RunStudy& first = comparison.First().Study();
    const RunStudy& second = comparison.Second().Study();
    const int nFrames = int(FrameCount(comparison));
    RgbImage previous;
    std::vector<RECT> parts;
    for (int i = 0; i < nFrames; ++i) {
        const RgbImage screen =
            ComposePair(WholeStep(comparison.First(), FrameStep(first, i), view),
                        WholeStep(comparison.Second(), FrameStep(second, i), view), layout);
        // previous is still empty at frame 0, so the whole screen counts as changed; comparing
        // would read pixels it does not have.
        const RECT changed =
            i == 0 ? RECT{0, 0, screen.width, screen.height} : ChangedBetween(previous, screen);
        parts.assign(1, changed);
        const RunFrame::Kind kind = i == 0             ? RunFrame::first
                                    : i == nFrames - 1 ? RunFrame::last
                                                       : RunFrame::wave;
        // The frame points at locals that change or end after the call, so the callback must copy
        // what it keeps. An unchanged frame is still shown, with an empty rectangle.
        show(ViewFrame{kind, &screen, changed, &parts});
        previous = screen;
    }
}

RgbImage ComposeComparisonEnd(const RunComparison& comparison, const MapView& view,
                              PairLayout layout) {
    const RunRecorder& first = comparison.First();
    const RunRecorder& second = comparison.Second();
    return ComposePair(ComposeRunEnd(first, first.Study(), view),
                       ComposeRunEnd(second, second.Study(), view), layout);
}
