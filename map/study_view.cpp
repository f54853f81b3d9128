/*
 * Turns a step number of a studied run into pixels. StepCells asks the study for the cells' codes,
 * StepLayout joins them to the map's geometry, and ComposeStepView paints that with the step's
 * overlay. ComposeStudiedStep adds the marker on top, while ComposeRunEnd chooses between the last
 * step and the plain map picture. ScrollForStep paints nothing and only works out a scroll
 * position. Areas and blocks are in the view's picture pixels, but an image starts at its area's
 * corner.
 */
#include "map/study_view.h"

#include "map/map.h"
#include "map/map_picture.h"
#include "map/run_study.h"
#include "map/step_front.h"
#include "map/step_marker.h"
#include "platform/core/rect.h"

std::vector<BYTE> StepCells(const CGridMap& map, const RunStudy& study, int nStep,
                            const RECT& range) {
    // Sized for the whole map even when the range is small, so that the index stays y * m_nCols +
    // x: with 10 columns, cell (3, 2) is at 23.
    std::vector<BYTE> cells(size_t(map.m_nCols) * map.m_nRows);
    for (int y = range.top; y < range.bottom; ++y) {
        for (int x = range.left; x < range.right; ++x) {
            cells[size_t(y) * map.m_nCols + x] = study.ShownCode(nStep, x, y);
        }
    }
    return cells;
}

std::vector<BYTE> StepCells(const CGridMap& map, const RunStudy& study, int nStep) {
    return StepCells(map, study, nStep, RECT{0, 0, map.m_nCols, map.m_nRows});
}

CellLayout StepLayout(const CGridMap& map, const RunStudy& study, const std::vector<BYTE>& cells) {
    CellLayout layout = LayoutOf(map);
    // The layout only borrows the codes, so the vector must outlive it and keep its size
    // meanwhile.
    layout.cells = cells.data();
    layout.search = study.SearchRun();
    return layout;
}

// Only the cells the area meets are worked out: a large map's step, seen in part, costs what the
// part shows.
RgbImage ComposeStepView(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                         const RECT& area) {
    const RECT range = CellsMeeting(LayoutOf(map), view, area);
    const std::vector<BYTE> cells = StepCells(map, study, nStep, range);
    const CellLayout layout = StepLayout(map, study, cells);
    const std::vector<RECT> overlay = study.Overlay(nStep);
    RgbImage image = ComposeView(layout, view, area, overlay);
    if (view.front) {
        PaintStepFront(image, POINT{area.left, area.top}, layout, view,
                       StepFront(map, study, nStep), range, overlay);
    }
    return image;
}

RgbImage ComposeRunEnd(const CGridMap& map, const RunStudy& study, const MapView& view) {
    // IsActive is tested first, so an inactive study is never asked for its last step.
    if (!study.IsActive() || (!view.front && study.ShowsTheMap(study.LastStep()))) {
        return ComposePicture(map, view);
    }
    const SIZE size = ViewSize(view, LayoutOf(map));
    return ComposeStepView(map, study, study.LastStep(), view, RECT{0, 0, size.cx, size.cy});
}

RgbImage ComposeStudiedStep(const CGridMap& map, const RunStudy& study, int nStep,
                            const MapView& view, const RECT& area) {
    RgbImage image = ComposeStepView(map, study, nStep, view, area);
    POINT cell;
    if (!study.MarkedCell(nStep, cell)) {
        return image;
    }
    const CellLayout layout = LayoutOf(map);
    RECT block = BlockInView(layout, view, cell);
    // The marker is at least one pixel thick, so on a block without width or height its strips
    // would still paint outside the block.
    if (IsRectEmpty(&block)) {
        return image;
    }
    // The marker stands out against the block's edge: a trace cell's is the path's outline
    // where the colours draw one round a block of its size, else the path; the start point shows
    // its own colour.
    const MapColors& colors = ColorsOf(view);
    COLORREF under = colors.code[study.ShownCode(nStep, cell.x, cell.y)];
    if (study.ShownTrace(nStep) > 0) {
        const bool bOutlined = PathOutlineWidth(colors, layout.cellWidth - layout.borderX,
                                                layout.cellHeight - layout.borderY) > 0;
        under = bOutlined ? colors.pathOutline : colors.path;
    }
    // From the view's pixels to the image's: with area.left at 100, a block starting at 130 starts
    // at 30. A block that begins before the area gets negative coordinates.
    OffsetRect(&block, -area.left, -area.top);
    DrawStepMarker(image, block, under);
    return image;
}

POINT ScrollForStep(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                    const RECT& sight) {
    const POINT now{sight.left, sight.top};
    const std::vector<POINT> cells = study.NewCells(nStep);
    if (cells.empty()) {
        return now;
    }
    const CellLayout layout = LayoutOf(map);
    for (const POINT& cell : cells) {
        const RECT block = BlockInView(layout, view, cell);
        RECT shown;
        // One cell partly in sight is enough to stay put; a block that merely touches the edge of
        // the sight does not count.
        if (IntersectRect(&shown, &block, &sight)) {
            return now;
        }
    }
    return ScrollToShow(BlockInView(layout, view, cells.front()), sight, ViewSize(view, layout));
}
