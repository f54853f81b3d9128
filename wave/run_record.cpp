#include "wave/run_record.h"

#include <algorithm>

#include "wave/cell_codes.h"

void RunRecord::Reserve(size_t nMostCells) {
    m_cells.reserve(nMostCells);
    m_counts.reserve(MAX_WAVE);
    m_ends.reserve(MAX_WAVE);
}

void RunRecord::Clear() {
    m_cells.clear();
    m_counts.clear();
    m_ends.clear();
}

void RunRecord::AddWave(const BYTE* const* front, int nCount, const BYTE* base) {
    const size_t begin = m_cells.size();
    m_cells.resize(begin + size_t(nCount));
    int* out = m_cells.data() + begin;
    for (int i = 0; i < nCount; ++i) {
        out[i] = int(front[i] - base);
    }
    m_counts.push_back(nCount);
    m_ends.push_back(int(m_cells.size()));
}

int RunRecord::CellsUpToWave(int k) const {
    k = std::clamp(k, 0, WaveCount());
    return k > 0 ? m_ends[size_t(k - 1)] : 0;
}

std::span<const int> RunRecord::WaveCells(int k) const {
    if (k < 1 || k > WaveCount()) {
        return {};
    }
    return std::span<const int>(m_cells).subspan(size_t(CellsUpToWave(k - 1)),
                                                 size_t(m_counts[size_t(k - 1)]));
}
