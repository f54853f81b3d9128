// Two runs of the same map stepped together, as a comparison of two algorithms shows them: step
// i of the pair is step i of each run, a run that has finished holding its last step; and the
// picture of the two side by side (left and right, or top and bottom) with a gap between them
// and no caption, as the window lays its two copies out and as exports write them.
#pragma once

#include "map/map_view.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class CGridMap;
class RunStudy;

// The picture pixels between the two pictures, and their colour.
constexpr int PAIR_GAP = 8;
constexpr COLORREF PAIR_GAP_COLOR = RGB(255, 255, 255);

// Where the second picture stands: right of the first, or below it.
enum class PairLayout { sideBySide, stacked };

// The side's own step at step nStep of the pair: the same, held at the side's last.
int SideStep(const RunStudy& side, int nStep);
// The last step of the pair: the later of the two runs' last steps.
int PairLastStep(const RunStudy& first, const RunStudy& second);

// The top-left corner of the second picture when the first is first × its size, the first
// standing at (0, 0).
POINT SecondOrigin(SIZE first, PairLayout layout);
// The size of the pair's picture of two pictures of these sizes.
SIZE PairSize(SIZE first, SIZE second, PairLayout layout);

// The largest scale (MIN_VIEW_SCALE at least) at which the pair's picture of the map twice, side
// by side, keeps within a picture's limits (PictureFits, map/map_view.h); and whether it does at
// the scale.
bool PairFits(const CellLayout& layout, int scale);
int LargestFittingPairScale(const CellLayout& layout);
// The size of that picture at the scale.
SIZE PairedViewSize(const CellLayout& layout, int scale);

// The two pictures in one, the first at (0, 0), the second at SecondOrigin; the gap and what
// neither covers in PAIR_GAP_COLOR.
RgbImage ComposePair(const RgbImage& first, const RgbImage& second, PairLayout layout);

// The whole picture of the pair's step in the view: each map's ComposeStepView of its side's
// step (map/study_view.h), with no marker, side by side.
RgbImage ComposePairedStep(const CGridMap& firstMap, const RunStudy& first,
                           const CGridMap& secondMap, const RunStudy& second, int nStep,
                           const MapView& view, PairLayout layout);
