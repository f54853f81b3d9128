/*
 * Stores a map to memory and loads it back as a copy, runs the search on that copy, and takes the
 * study of the run when first asked.
 */
#include "map/run_recorder.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"

void RunRecorder::RunCopyOf(CGridMap& map) {
    RunCopyOf(map, map.m_algorithm);
}

void CopyMapAsStored(CGridMap& map, CGridMap& into) {
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        map.Serialize(ar);
    }
    CMemFile file(stored.Data());
    CArchive ar(&file, CArchive::load);
    into.Serialize(ar);
}

void RunRecorder::RunCopyOf(CGridMap& map, Algorithm algorithm) {
    CopyMapAsStored(map, *this);
    m_moveRule = map.m_moveRule;
    m_algorithm = algorithm;
    FindPath();
}

void RunRecorder::OnRunStarting() {
    // Drops the last run's study, so the next Study() takes the new run.
    m_study.Clear();
}

const RunStudy& RunRecorder::Study() const {
    if (!m_study.IsActive()) {
        m_study.Take(*this);
    }
    return m_study;
}
