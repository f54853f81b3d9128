// The step of a studied run (map/run_study.h) in a view of the map (map/map_view.h): what the
// window shows while a run is studied at any zoom, with wave numbers and readable colours, and
// what the frames of an animation in a view start from.
#pragma once

#include <vector>

#include "map/map_view.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class CGridMap;
class RunStudy;

// The codes the map's cells show at the step, cols × rows: the waves beyond the step free. Only
// the cells within range (columns left to right - 1, rows top to bottom - 1) are filled in, the
// others left 0, when a range is given.
std::vector<BYTE> StepCells(const CGridMap& map, const RunStudy& study, int nStep);
std::vector<BYTE> StepCells(const CGridMap& map, const RunStudy& study, int nStep,
                            const RECT& range);

// The part area (picture pixels of the view) of the picture of the step, with the step's
// overlay: at the last step the view's picture of the map as the run left it.
RgbImage ComposeStepView(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                         const RECT& area);
