#include <utility>

#include "map/map.h"

void CGridMap::FindPath() {
    m_bShowPath = FALSE;
    // The old waves go as Clear(FALSE) erases them, but by the cells the last run reached.
    EraseRunWaves();
    MarkBitmapStale();
    OnMapChanged();
    OnRunStarting();

    // The engine runs on the map's own cells, lent to it for the run: its working copy and the
    // cells trade places and trade back after it, so no cell is copied. While the run lasts the
    // window shows the waves from the engine's front and reads no cells.
    std::swap(m_pWave->m_pMap, m_pCells);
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
