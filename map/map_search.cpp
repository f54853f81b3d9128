#include <utility>

#include "map/map.h"

void CGridMap::FindPath() {
    if (m_algorithm != Algorithm::Lee) {
        FindPathBySearch();
        return;
    }
    m_bShowPath = FALSE;
    // The old waves go as Clear(FALSE) erases them, but by the cells the last run reached.
    EraseRunWaves();
    MarkBitmapStale();
    OnMapChanged();
    m_searchRecord.Clear();
    m_searchPath.clear();
    OnRunStarting();

    // The engine runs on the map's own cells, lent to it for the run: its working copy and the
    // cells trade places and trade back after it, so no cell is copied. While the run lasts the
    // window shows the waves from the engine's front and reads no cells.
    std::swap(m_pWave->m_pMap, m_pCells);
    m_pWave->m_moveRule = m_moveRule;
    const WAVEPROC callback = WatchesWaves() ? &CGridMap::WaveCallback : nullptr;
    const int result = m_pWave->Run(m_path, MAX_WAVE, m_ptStart.x, m_ptStart.y, m_ptEnd.x,
                                    m_ptEnd.y, callback, this);
    std::swap(m_pWave->m_pMap, m_pCells);
    m_nPathLength = result;

    if (result > 0) {
        // The steps become positions: each entry is the cell reached after i + 1 steps.
        m_path[0].x += m_ptStart.x;
        m_path[0].y += m_ptStart.y;
        for (int i = 1; i < result; ++i) {
            m_path[i].x += m_path[i - 1].x;
            m_path[i].y += m_path[i - 1].y;
        }
        m_bShowPath = TRUE;
    }
    MarkBitmapStale();
    OnMapChanged();
}

void CGridMap::FindPathBySearch() {
    // The search reads a copy of the cells with the points stamped, as the engine stamps them
    // (the start first, so that the end wins when both share a cell); the waves of an earlier
    // run are free cells to it.
    const size_t nCells = size_t(m_nCols) * size_t(m_nRows);
    const size_t start = size_t(m_ptStart.y) * m_nCols + m_ptStart.x;
    const size_t end = size_t(m_ptEnd.y) * m_nCols + m_ptEnd.x;
    std::vector<BYTE> cells(m_pCells, m_pCells + nCells);
    cells[start] = CELL_START;
    cells[end] = CELL_END;
    const SearchGrid grid{cells.data(), m_nCols, m_nRows, m_ptEnd, m_ptStart, m_moveRule};
    SearchResult run = MakeRouteSearch(m_algorithm)->Run(grid);
    const int result = run.result;
    std::vector<POINT> path = std::move(run.path);
    SearchRecord record(m_algorithm, grid, std::move(run));

    m_bShowPath = FALSE;
    Clear(FALSE);
    SetCell(m_ptStart.x, m_ptStart.y, CELL_START);
    SetCell(m_ptEnd.x, m_ptEnd.y, CELL_END);
    OnRunStarting();
    m_searchRecord = std::move(record);
    m_searchPath = std::move(path);
    m_pWave->m_bStopped = FALSE;
    m_nPathLength = result;
    m_bShowPath = result > 0 ? TRUE : FALSE;
    OnMapChanged();
}

std::span<const POINT> CGridMap::PathCells() const {
    if (m_nPathLength <= 0) {
        return {};
    }
    // Only a run of another algorithm than Lee that found its path leaves one here.
    if (!m_searchPath.empty()) {
        return m_searchPath;
    }
    return std::span<const POINT>(m_path, size_t(m_nPathLength));
}

BOOL CGridMap::ShowPath(BOOL bShow) {
    const BOOL old = m_bShowPath;
    if (bShow != old) {
        m_bShowPath = bShow;
        OnMapChanged();
    }
    return old;
}

int CGridMap::WaveCallback(void* context) {
    return static_cast<CGridMap*>(context)->OnWave();
}
