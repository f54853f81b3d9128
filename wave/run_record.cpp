#include "wave/run_record.h"

#include <algorithm>

void RunRecord::Reserve(size_t nMostCells) {
    // Written only as the waves reach the cells: the room is not filled first.
    m_pCells.reset(new int[nMostCells]);
    m_counts.reserve(MAX_WAVE);
    Clear();
}

void RunRecord::Clear() {
    m_nCells = 0;
    m_nWaves = 0;
    m_counts.clear();
}

const std::vector<int>& RunRecord::Counts() const {
    // Waves are only added after a Clear, so the counts known are those of the first waves.
    for (size_t k = m_counts.size(); k < size_t(m_nWaves); ++k) {
        m_counts.push_back(m_ends[k] - (k > 0 ? m_ends[k - 1] : 0));
    }
    return m_counts;
}

int RunRecord::CellsUpToWave(int k) const {
    k = std::clamp(k, 0, WaveCount());
    return k > 0 ? m_ends[size_t(k - 1)] : 0;
}

std::span<const int> RunRecord::WaveCells(int k) const {
    if (k < 1 || k > WaveCount()) {
        return {};
    }
    const int first = CellsUpToWave(k - 1);
    return std::span<const int>(m_pCells.get() + first, size_t(m_ends[size_t(k - 1)] - first));
}
