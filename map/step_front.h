// The front view of a studied run's step (View > Front): the cells of the step's front outlined,
// and on each cell the run has reached by the step an arrow toward the neighbour its back-trace
// takes from there, so that the arrows draw the tree the search grew from the end point (for a
// search from both points, the tree of each). The front of a wave's step is that wave (of
// another algorithm's step, the cells it labelled), of the map before the first wave the end
// point (wave 0; for a search from both points, both points), of a step of the back-trace the
// last wave. Lee's arrows are worked out from the wave numbers in the map's cells, those of
// another algorithm read from its record of the run (map/search_record.h). ComposeStepView
// (map/study_view.h) and the frames of a run (map/run_frames.h) paint the marks cell by cell with
// PaintCellFront, so that the window, the exports, korvel-solve and the page show the same pixels.
#pragma once

#include <vector>

#include "map/map_view.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class CGridMap;
class RunStudy;

// What the front view marks on one cell at a step.
struct FrontMark {
    bool bFront = false;  // the cell is on the step's front
    int nMove = -1;  // the back-trace's move from the cell (0 to 7, the engine's order); -1 none
};

class StepFront {
public:
    // The marks of step nStep of the run the study holds, read from the map the run left.
    StepFront(const CGridMap& map, const RunStudy& study, int nStep);

    FrontMark MarkOf(POINT cell) const;
    // The map indices of the cells on the step's front.
    std::vector<int> FrontCells() const;

private:
    // The marks of a run of another algorithm than Lee's, whose record holds its moves.
    FrontMark SearchMarkOf(POINT cell) const;
    // The move of Lee's back-trace from a cell that lies the number of moves from the end point:
    // to the first neighbour in the engine's order, open under the run's rule, whose wave is one
    // lower (the end point's is 0).
    int TraceMove(POINT cell, int nMoves) const;

    const CGridMap& m_map;
    const RunStudy& m_study;
    int m_nStep;
};

// Paints the step's mark of the cell over its block in the image, a part of the view's picture
// whose top-left corner is the picture's pixel origin, where ComposeView painted the cell with the
// code, as a block of the path's (PaintPathBlock) when onPath. The outline in FRONT_COLOR goes
// round the block on the front; the arrow inside the path's ring, where the block is large enough
// for one (ArrowSize). Without a label the arrow is black or white against the block's colour;
// under a label half-way to that, with the label written over it again, so that both read.
void PaintCellFront(RgbImage& image, POINT origin, const CellLayout& layout, const MapView& view,
                    const StepFront& front, POINT cell, BYTE code, bool onPath);
// The same on every cell within range (columns left to right - 1, rows top to bottom - 1), whose
// codes the layout holds as the step shows them, the overlay's blocks (in bitmap pixels, as
// RunStudy::Overlay gives them) those of the path.
void PaintStepFront(RgbImage& image, POINT origin, const CellLayout& layout, const MapView& view,
                    const StepFront& front, const RECT& range, const std::vector<RECT>& overlay);
