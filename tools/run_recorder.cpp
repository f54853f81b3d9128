/*
 * Notes each wave's count as it comes, but takes the run apart only when first asked.
 */
#include "tools/run_recorder.h"

void RunRecorder::OnRunStarting() {
    m_waveCounts.clear();
    m_study.Clear();
}

int RunRecorder::OnWave() {
    m_waveCounts.push_back(m_pWave->m_nCount);
    return 0;
}

const RunStudy& RunRecorder::Study() const {
    if (!m_study.IsActive()) {
        m_study.Take(*this);
    }
    return m_study;
}
