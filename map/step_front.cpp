/*
 * Finds for a cell at a step whether it lies on the front and which move leads back from it, then
 * paints that as an outline and an arrow. MarkOf() hands runs with an active search record to
 * SearchMarkOf(), which reads stored moves; for other runs TraceMove() derives the move from the
 * numbers in the map's cells. PaintStepFront() turns the overlay into a path flag per cell and
 * calls PaintCellFront() across the range. StepFront keeps references, so the map and the study
 * must outlive it.
 */
#include "map/step_front.h"

#include "map/front_marks.h"
#include "map/map.h"
#include "map/map_colors.h"
#include "map/map_view.h"
#include "map/pixel_font.h"
#include "map/run_study.h"
#include "map/search_record.h"
#include "map/step_marker.h"
#include "search/search_grid.h"
#include "wave/move_rule.h"

namespace {

// The colour half-way between two.
COLORREF Halfway(COLORREF a, COLORREF b) {
    // The sums are made in int, so 255 + 255 does not overflow; halves round down, so 0 and 255
    // give 127.
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

StepFront::StepFront(const CGridMap& map, const RunStudy& study, int nStep)
    : m_map(map), m_study(study), m_nStep(nStep) {}

FrontMark StepFront::MarkOf(POINT cell) const {
    if (m_map.m_searchRecord.IsActive()) {
        return SearchMarkOf(cell);
    }
    FrontMark mark;
    // A wave beyond the step comes back as free here, so its cells get neither outline nor arrow.
    const BYTE code = m_study.ShownCode(m_nStep, cell.x, cell.y);
    const int nShown = m_study.ShownWave(m_nStep);
    // The end point is wave 0, the front before the first wave.
    mark.bFront = (IsWaveCode(code) || code == CELL_END) && code == nShown;
    if (IsWaveCode(code)) {
        mark.nMove = TraceMove(cell, code);
    } else if (code == CELL_START && m_study.WaveMetStart(nShown)) {
        // The wave that met the start point reached it from the wave before.
        mark.nMove = TraceMove(cell, nShown);
    }
    return mark;
}

FrontMark StepFront::SearchMarkOf(POINT cell) const {
    const SearchRecord& record = m_map.m_searchRecord;
    const int index = int(cell.y) * m_map.m_nCols + int(cell.x);
    const int nShown = m_study.ShownWave(m_nStep);
    FrontMark mark;
    // A cell labelled at a later step fails this test and, unless it is the start or end point,
    // ends with an empty mark.
    if (const int k = record.StepOf(index); k > 0 && k <= nShown) {
        mark.bFront = k == nShown;
        mark.nMove = record.MoveOf(index);
        return mark;
    }
    const bool bFromBoth = SearchesFromBothPoints(record.GetAlgorithm());
    const auto is = [&cell](POINT pt) { return cell.x == pt.x && cell.y == pt.y; };
    if (is(m_map.m_ptEnd) || (bFromBoth && is(m_map.m_ptStart))) {
        mark.bFront = nShown == 0;
    } else if (is(m_map.m_ptStart) && m_study.WaveMetStart(nShown)) {
        // The step that reached the start point reached it from the path's first cell.
        const POINT next = m_study.TraceCell(1);
        // WaveMetStart() holds only when there is a path, so TraceCell(1) exists. A start at (4,
        // 2) with the first path cell at (5, 2) gives the move (1, 0).
        mark.nMove = MoveOf(POINT{next.x - cell.x, next.y - cell.y});
    }
    return mark;
}

std::vector<int> StepFront::FrontCells() const {
    const int nShown = m_study.ShownWave(m_nStep);
    if (nShown > 0) {
        const std::span<const int> cells = m_study.WaveCells(nShown);
        return std::vector<int>(cells.begin(), cells.end());
    }
    const auto indexOf = [&](POINT pt) { return int(pt.y) * m_map.m_nCols + int(pt.x); };
    std::vector<int> cells{indexOf(m_map.m_ptEnd)};
    if (m_map.m_searchRecord.IsActive() &&
        SearchesFromBothPoints(m_map.m_searchRecord.GetAlgorithm())) {
        cells.push_back(indexOf(m_map.m_ptStart));
    }
    return cells;
}

int StepFront::TraceMove(POINT cell, int nMoves) const {
    const MoveRule rule = m_map.m_pWave->m_moveRule;
    const BYTE* cells = m_map.m_pCells;
    const int cols = m_map.m_nCols;
    for (int move = 0; move < MoveCount(rule); ++move) {
        const POINT d = NEIGHBOUR_MOVES[size_t(move)];
        const int x = int(cell.x + d.x);
        const int y = int(cell.y + d.y);
        // From a cell of wave 5 this looks for a neighbour holding 4. The legality test comes
        // first, so a number is read only where the rule allows the move; when several neighbours
        // fit, the lowest move wins.
        if (IsLegalMove(cells, cols, rule, int(cell.x), int(cell.y), int(d.x), int(d.y)) &&
            cells[size_t(y) * cols + x] == nMoves - 1) {
            return move;
        }
    }
    return -1;
}

void PaintCellFront(RgbImage& image, POINT origin, const CellLayout& layout, const MapView& view,
                    const StepFront& front, POINT cell, BYTE code, bool onPath) {
    const FrontMark mark = front.MarkOf(cell);
    if (!mark.bFront && mark.nMove < 0) {
        return;
    }
    const int s = view.scale;
    // The position in the scaled picture less the origin of this part: column 3 of 10-pixel cells
    // at scale 2 starts at 60, or at 20 in an image whose origin is 40.
    const int left = int(cell.x) * layout.cellWidth * s - int(origin.x);
    const int top = int(cell.y) * layout.cellHeight * s - int(origin.y);
    const int width = (layout.cellWidth - layout.borderX) * s;
    const int height = (layout.cellHeight - layout.borderY) * s;
    // The outline is painted before the arrow and label, and a front cell without a move still
    // gets it.
    if (mark.bFront) {
        OutlineBlock(image, left, top, width, height, StepMarkerThickness(width, height),
                     FRONT_COLOR);
    }
    const MapColors& colors = ColorsOf(view);
    // The ring's width is worked out in unscaled pixels and then scaled. The division is exact,
    // since width and height are multiples of s.
    const int ring = onPath ? PathOutlineWidth(colors, width / s, height / s) * s : 0;
    const int w = width - 2 * ring;
    const int h = height - 2 * ring;
    if (mark.nMove < 0 || ArrowSize(w, h) == 0) {
        return;
    }
    const COLORREF under = onPath ? colors.path : colors.code[code];
    const COLORREF ink = LabelColor(under);
    const bool label = ShowsNumbers(view, layout);
    DrawArrow(image, left + ring, top + ring, w, h, mark.nMove, label ? Halfway(under, ink) : ink);
    if (label) {
        DrawBlockLabel(image, left + ring, top + ring, w, h,
                       BlockLabelOf(layout, view, int(cell.x), int(cell.y), code), under);
    }
}

void PaintStepFront(RgbImage& image, POINT origin, const CellLayout& layout, const MapView& view,
                    const StepFront& front, const RECT& range, const std::vector<RECT>& overlay) {
    const int cols = int(range.right - range.left);
    const int rows = int(range.bottom - range.top);
    if (cols <= 0 || rows <= 0) {
        return;
    }
    // One flag per cell of the range saves searching the overlay for each cell painted.
    std::vector<bool> onPath(size_t(cols) * size_t(rows));
    for (const RECT& rc : overlay) {
        // Any pixel inside a cell divides down to its column: a left edge of 32 with 10-pixel
        // cells is column 3, which is flag column 1 when the range starts at column 2.
        const int x = int(rc.left) / layout.cellWidth - int(range.left);
        const int y = int(rc.top) / layout.cellHeight - int(range.top);
        // The overlay may reach beyond the range, and its blocks outside are dropped.
        if (x >= 0 && y >= 0 && x < cols && y < rows) {
            onPath[size_t(y) * cols + x] = true;
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // The layout's codes are indexed by map cell and the flags by place in the range, so
            // the range must lie within the map.
            const POINT cell{range.left + x, range.top + y};
            PaintCellFront(image, origin, layout, view, front, cell,
                           layout.cells[size_t(cell.y) * layout.cols + cell.x],
                           onPath[size_t(y) * cols + x]);
        }
    }
}
