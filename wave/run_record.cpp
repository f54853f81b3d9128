#include "wave/run_record.h"

#include <algorithm>

#include "wave/cell_codes.h"

void RunRecord::Reserve(size_t nMostCells) {
    // Written only as the waves reach the cells: the room is not filled first.
    m_pCells.reset(new int[nMostCells]);
    m_counts.reserve(MAX_WAVE);
    m_ends.reserve(MAX_WAVE);
    Clear();
}

void RunRecord::Clear() {
    m_nCells = 0;
    m_counts.clear();
    m_ends.clear();
}

int RunRecord::CellsUpToWave(int k) const {
    k = std::clamp(k, 0, WaveCount());
    return k > 0 ? m_ends[size_t(k - 1)] : 0;
}

std::span<const int> RunRecord::WaveCells(int k) const {
    if (k < 1 || k > WaveCount()) {
        return {};
    }
    return std::span<const int>(m_pCells.get() + CellsUpToWave(k - 1),
                                size_t(m_counts[size_t(k - 1)]));
}
