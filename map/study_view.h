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

// The layout of the map with the cells of a step (StepCells), which it points at: for a run of
// another algorithm than Lee's with its record, so that the labelled cells show its numbers.
CellLayout StepLayout(const CGridMap& map, const RunStudy& study, const std::vector<BYTE>& cells);

// The part area (picture pixels of the view) of the picture of the step, with the step's
// overlay and, when the view asks for them, the front view's marks (map/step_front.h): at the last
// step the view's picture of the map as the run left it. What frames and exports of a step show.
RgbImage ComposeStepView(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                         const RECT& area);
// The whole picture of the map as its run left it, as korvel-solve --png writes it: the study's
// last step where the view asks for the front view's marks or the run's labels are not in the
// map's cells (another algorithm than Lee's), else ComposePicture (map/map_picture.h).
RgbImage ComposeRunEnd(const CGridMap& map, const RunStudy& study, const MapView& view);
// ComposeStepView with the marker (map/step_marker.h) on the cell the step picks out: what the
// window and the page show while a run is studied.
RgbImage ComposeStudiedStep(const CGridMap& map, const RunStudy& study, int nStep,
                            const MapView& view, const RECT& area);

// Where the part in sight (picture pixels of the view) is to be once the step is shown: where
// it is when one of the cells the step brings (RunStudy::NewCells) shows in it, at least in
// part, or when it brings none; else moved the least distance that brings the first of them
// into sight whole, within the picture. Its new top-left corner.
POINT ScrollForStep(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                    const RECT& sight);
