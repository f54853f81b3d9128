// A recorded run as an animated GIF that plays the way the map window shows the run.
#pragma once

#include <vector>

#include "map/map_view.h"
#include "map/run_pair.h"
#include "platform/core/types.h"

class RunComparison;
class RunRecorder;

// The GIF of the run recorded with frames: every frame but the last shows for delayMs (rounded up
// to hundredths of a second), the last for two seconds, and the animation loops. The bitmap's
// colour table is the global one; the last frame brings its own with the path's colour in an
// entry that no wave of the run uses. Frames after the first hold only the rectangle that
// changed, with the pixels that did not change transparent. FALSE, gif empty, when giflib fails.
//
// In any view but the bitmap's own, the frames are those of PlayRunView: the first brings a
// global colour table of its colours, each later one the rectangle that changed with a colour
// table of its own holding its new colours; FALSE also when a frame has more than 255 colours.
BOOL EncodeRunGif(const RunRecorder& run, int delayMs, const MapView& view, std::vector<BYTE>& gif);

// The GIF of a comparison's frames (PlayComparison, map/run_comparison.h), encoded as the frames
// of a view are, in any view: the bitmap's own too, since the pair's gap is no colour of its table.
BOOL EncodeComparisonGif(const RunComparison& comparison, int delayMs, const MapView& view,
                         PairLayout layout, std::vector<BYTE>& gif);
