// A recorded run as an animated GIF that plays the way the map window shows the run.
#pragma once

#include <vector>

#include "map/map_view.h"
#include "map/run_pair.h"
#include "platform/core/types.h"

class RunComparison;
class RunRecorder;

// How long the last frame of an animation shows unless asked otherwise: two seconds.
inline constexpr int LAST_FRAME_HOLD_MS = 2000;
// The longest a frame can show: a GIF counts 65535 hundredths of a second at most.
inline constexpr int MAX_FRAME_MS = 655350;

// How the animation of a run plays.
struct RunAnimation {
    int delayMs;                      // each frame but the last
    bool trace = false;               // the back-trace cell by cell after the waves (PlayRun)
    int holdMs = LAST_FRAME_HOLD_MS;  // the last frame
};

// The GIF of the run recorded with frames (with the frames of the back-trace when the animation
// asks for them): every frame but the last shows for the animation's delay, the last for its
// hold (both rounded up to hundredths of a second), and the animation loops. The bitmap's
// colour table is the global one; the last frame brings its own with the path's colour in an
// entry that no wave of the run uses, as do the back-trace's. Frames after the first hold only the
// rectangle that changed, with the pixels that did not change transparent. FALSE, gif empty, when
// giflib fails.
//
// In any view but the bitmap's own, the frames are those of PlayRunView: the first brings a
// global colour table of its colours, each later one the rectangle that changed with a colour
// table of its own holding its new colours; FALSE also when a frame has more than 255 colours.
BOOL EncodeRunGif(const RunRecorder& run, const RunAnimation& animation, const MapView& view,
                  std::vector<BYTE>& gif);

// The GIF of a comparison's frames (PlayComparison, map/run_comparison.h), encoded as the frames
// of a view are, in any view: the bitmap's own too, since the pair's gap is no colour of its table.
// The comparison has no frames of the back-trace: the animation's trace is not asked of it.
BOOL EncodeComparisonGif(const RunComparison& comparison, const RunAnimation& animation,
                         const MapView& view, PairLayout layout, std::vector<BYTE>& gif);
