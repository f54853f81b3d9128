// RunRecorder: a map with no window whose last search run, as its engine recorded it wave by
// wave, it gives to study (map/run_study.h), from which the run's frames are played.
#pragma once

#include <vector>

#include "map/map.h"
#include "map/run_study.h"

// Makes into a copy of the map as its file holds it: cells, points, geometry and the waves the
// cells hold. Throws CMemoryException when the copy does not fit.
void CopyMapAsStored(CGridMap& map, CGridMap& into);

class RunRecorder : public CGridMap {
public:
    // Reads the map as its file holds it (so the copy is what korvel-solve reads from a stored
    // map) and runs the search on it with the map's algorithm and moves. Throws CMemoryException
    // when the copy does not fit, std::bad_alloc when the search does not.
    void RunCopyOf(CGridMap& map);
    // The same with another algorithm than the map's.
    void RunCopyOf(CGridMap& map, Algorithm algorithm);

    // The cells each wave (each step of another algorithm than Lee's) of the last run labelled,
    // in order (the last one partial when the start was met, 0 when the waves ran out), as the
    // run recorded them.
    const std::vector<int>& WaveCounts() const { return Study().WaveCounts(); }
    // The last run taken apart, step by step; the map must not change after the run.
    const RunStudy& Study() const;

protected:
    void OnRunStarting() override;
    // The study reads the waves from the engine's record once the run has ended, so the run
    // calls nothing between waves, and no class below this one may expect a call.
    BOOL WatchesWaves() const final { return FALSE; }
    int OnWave() final { return 0; }

private:
    mutable RunStudy m_study;
};
