// RunComparison: a map run twice with no window, by its own algorithm and by a second one, each
// on a copy of its own (map/run_recorder.h), for the frames, the GIF and the end picture of the
// two runs side by side (map/run_pair.h). Frame i of the comparison is frame i of each run, as
// PlayRunView shows them; the run with fewer frames holds its last.
#pragma once

#include <functional>

#include "map/map_view.h"
#include "map/run_frames.h"
#include "map/run_pair.h"
#include "map/run_recorder.h"
#include "picture/rgb_image.h"

class RunComparison {
public:
    // Runs a copy of the map with its algorithm and moves, and another with the second
    // algorithm and the same moves. Throws as RunRecorder::RunCopyOf does.
    void RunCopiesOf(CGridMap& map, Algorithm second);

    const RunRecorder& First() const { return m_first; }
    const RunRecorder& Second() const { return m_second; }

private:
    RunRecorder m_first;
    RunRecorder m_second;
};

// The study step that frame i of a run shows: the map before the first wave, each wave, and from
// the frame after the last wave on, the run's last step.
int FrameStep(const RunStudy& study, int frame);

// The frames of the comparison: the more of the two runs' FrameCount.
size_t FrameCount(const RunComparison& comparison);

// Shows every frame of the comparison, in order: the two runs' frames in the view laid out
// together, the one with fewer frames holding its last. A frame's changed rectangle and its one
// part surround every pixel that changed since the frame before.
void PlayComparison(const RunComparison& comparison, const MapView& view, PairLayout layout,
                    const std::function<void(const ViewFrame&)>& show);

// The two runs' pictures as korvel-solve --png writes each (ComposeRunEnd), laid out together.
RgbImage ComposeComparisonEnd(const RunComparison& comparison, const MapView& view,
                              PairLayout layout);
