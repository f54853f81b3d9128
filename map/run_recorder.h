// RunRecorder: a map with no window that records what a search run shows. It keeps the number
// of cells each wave labelled, as the per-wave callback sees them, and when asked the picture as
// the run begins and the cells of every wave, so that the run can be played again frame by frame.
#pragma once

#include <cstddef>
#include <vector>

#include "map/grid_map.h"

class RunRecorder : public CGridMap {
public:
    // With frames, the run also keeps its first picture and the cells of each wave.
    explicit RunRecorder(bool recordFrames) : m_bRecordFrames(recordFrames) {}

    // Reads the map as its file holds it (so the copy is what korvel-solve reads from a stored
    // map) and runs the search on it. Throws CMemoryException when the copy does not fit.
    void RunCopyOf(CGridMap& map);

    // The cells each wave of the last run labelled, in order (the last one partial when the
    // start was met, 0 when the waves ran out).
    const std::vector<int>& WaveCounts() const { return m_waveCounts; }
    // Recording frames: the picture as the run began, one palette index a pixel, rows of
    // m_nBitmapWidth bytes with no padding.
    const std::vector<BYTE>& FirstPicture() const { return m_firstPicture; }
    // Recording frames: the cell codes as the run began, cols × rows.
    const std::vector<BYTE>& FirstCells() const { return m_firstCells; }
    // Recording frames: the map indices (y * m_nCols + x) of the cells that wave i labelled.
    const int* WaveCells(size_t i) const { return m_waveCells.data() + m_waveStarts[i]; }

protected:
    void OnRunStarting() override;
    int OnWave() override;

private:
    bool m_bRecordFrames;
    std::vector<int> m_waveCounts;
    std::vector<BYTE> m_firstPicture;
    std::vector<BYTE> m_firstCells;
    std::vector<int> m_waveCells;
    std::vector<size_t> m_waveStarts;
};
