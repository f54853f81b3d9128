/*
 * Runs the search on a copy of a map made by storing and loading it in memory, counting each
 * wave's cells as it goes.
 */
#include "map/run_recorder.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"

void RunRecorder::RunCopyOf(CGridMap& map) {
    CMemFile stored;
    {
        // The inner block ends the storing archive before its data are read.
        CArchive ar(&stored, CArchive::store);
        map.Serialize(ar);
    }
    CMemFile file(stored.Data());
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
    FindPath();
}

void RunRecorder::OnRunStarting() {
    m_waveCounts.clear();
    m_study.Clear();
}

int RunRecorder::OnWave() {
    m_waveCounts.push_back(m_pWave->m_nCount);
    return 0;
}

const RunStudy& RunRecorder::Study() const {
    // Taken on first use and kept until OnRunStarting clears it.
    if (!m_study.IsActive()) {
        m_study.Take(*this);
    }
    return m_study;
}
