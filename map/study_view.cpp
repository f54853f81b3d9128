/*
 * Draws one step of a study by putting the study's cell codes for that step into the map's layout
 * before ComposeView runs.
 */
#include "map/study_view.h"

#include "map/grid_map.h"
#include "map/run_study.h"

std::vector<BYTE> StepCells(const CGridMap& map, const RunStudy& study, int nStep) {
    std::vector<BYTE> cells(size_t(map.m_nCols) * map.m_nRows);
    for (int y = 0; y < map.m_nRows; ++y) {
        for (int x = 0; x < map.m_nCols; ++x) {
            cells[size_t(y) * map.m_nCols + x] = study.ShownCode(nStep, x, y);
        }
    }
    return cells;
}

RgbImage ComposeStepView(const CGridMap& map, const RunStudy& study, int nStep, const MapView& view,
                         const RECT& area) {
    const std::vector<BYTE> cells = StepCells(map, study, nStep);
    CellLayout layout = LayoutOf(map);
    // Only a pointer is handed over here, so the vector must stay alive until ComposeView returns.
    layout.cells = cells.data();
    return ComposeView(layout, view, area, study.Overlay(nStep));
}
