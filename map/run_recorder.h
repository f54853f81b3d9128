// RunRecorder: a map with no window that records what a search run shows. It keeps the number
// of cells each wave labelled, as the per-wave callback sees them, and after the run gives the
// run to study (map/run_study.h), from which its frames are played.
#pragma once

#include <vector>

#include "map/map.h"
#include "map/run_study.h"

class RunRecorder : public CGridMap {
public:
    // Reads the map as its file holds it (so the copy is what korvel-solve reads from a stored
    // map) and runs the search on it. Throws CMemoryException when the copy does not fit.
    void RunCopyOf(CGridMap& map);

    // The cells each wave of the last run labelled, in order (the last one partial when the
    // start was met, 0 when the waves ran out).
    const std::vector<int>& WaveCounts() const { return m_waveCounts; }
    // The last run taken apart, step by step; the map must not change after the run.
    const RunStudy& Study() const;

protected:
    void OnRunStarting() override;
    int OnWave() override;

private:
    std::vector<int> m_waveCounts;
    mutable RunStudy m_study;
};
