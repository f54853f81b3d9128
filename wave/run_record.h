// RunRecord: the waves of a search run as the engine spread them: the cells of each wave in the
// order of its front, and how many each reached. The engine spreads each wave from the one before
// it in the record and writes its cells straight into it (CWave::Run), so the record holds the
// run's fronts; the study of the run, its frames, the erase of its waves and every output that
// tells the waves read it, so that no wave is gathered again from the cells' codes.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/types.h"
#include "wave/cell_codes.h"

class RunRecord {
public:
    // Room for the waves of any run of an engine whose fronts hold nMostCells cells: no run
    // reaches more cells than that in all its waves, so recording one never allocates.
    void Reserve(size_t nMostCells);
    // Forgets the waves, keeping the room.
    void Clear();
    // Where the cells of the next wave go: the engine writes them there as it spreads the wave,
    // as map indices, and then ends the wave (EndWave); the wave before it is the last of
    // WaveCells. No check of the room: the engine's fronts never hold more than Reserve made.
    int* NextWave() { return m_pCells.get() + m_nCells; }
    // The nCount cells written at NextWave() are the next wave; a run spreads no more than
    // MAX_WAVE. Inline and with no list to grow: a run ends a wave after every wave, often of
    // a cell or two.
    void EndWave(int nCount) {
        m_nCells += size_t(nCount);
        m_ends[size_t(m_nWaves++)] = int(m_nCells);
    }

    // The waves recorded; the last one may have reached no cell (the waves ran out).
    int WaveCount() const { return m_nWaves; }
    // The cells each wave reached, wave 1 first.
    const std::vector<int>& Counts() const;
    // The cells that waves 1 to k reached together (k kept within 0 to WaveCount()).
    int CellsUpToWave(int k) const;
    // The map indices (y * columns + x) of the cells of wave k (1 to WaveCount()), in the order
    // the wave reached them; empty for any other k.
    std::span<const int> WaveCells(int k) const;
    // The cells of every wave, wave 1 first: all the cells the run gave a wave number.
    std::span<const int> ReachedCells() const {
        return std::span<const int>(m_pCells.get(), m_nCells);
    }

private:
    std::unique_ptr<int[]> m_pCells;  // the reached cells, wave by wave
    size_t m_nCells = 0;
    int m_nWaves = 0;
    std::array<int, MAX_WAVE> m_ends{};  // where wave k's cells end in m_pCells, at k - 1
    // The cells of wave k at k - 1, worked out from the ends when asked for: it holds the
    // counts of the waves before its size.
    mutable std::vector<int> m_counts;
};
