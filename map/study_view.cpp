#include "map/study_view.h"

#include "map/map.h"
#include "map/run_study.h"

std::vector<BYTE> StepCells(const CGridMap& map, const RunStudy& study, int nStep,
                            const RECT& range) {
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

// Only the cells the area meets are worked out: a large map's step, seen in part, costs what the
// part shows.
RgbImage ComposeStepView(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                         const RECT& area) {
    CellLayout layout = LayoutOf(map);
    const std::vector<BYTE> cells = StepCells(map, study, nStep, CellsMeeting(layout, view, area));
    layout.cells = cells.data();
    return ComposeView(layout, view, area, study.Overlay(nStep));
}
