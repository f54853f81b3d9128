#include "map/run_study.h"

#include <algorithm>
#include <cstring>

#include "map/map.h"
#include "map/map_picture.h"
#include "platform/core/dib.h"
#include "platform/core/rect.h"
#include "wave/cell_codes.h"

bool RunStudy::Take(const CGridMap& map) {
    Clear();
    if (map.m_pCells == nullptr || map.m_pWave->m_record.WaveCount() == 0) {
        return false;
    }
    m_nTrace = std::max(map.m_nPathLength, 0);
    m_pMap = &map;
    m_nStep = LastStep();
    return true;
}

void RunStudy::Clear() {
    m_pMap = nullptr;
    m_nTrace = 0;
    m_nStep = 0;
}

int RunStudy::CellsOfWave(int k) const {
    return k >= 1 && k <= WaveCount() ? WaveCounts()[size_t(k - 1)] : 0;
}

const std::vector<int>& RunStudy::WaveCounts() const {
    static const std::vector<int> NONE;
    return IsActive() ? Record().Counts() : NONE;
}

int RunStudy::CellsUpToWave(int k) const {
    return IsActive() ? Record().CellsUpToWave(k) : 0;
}

std::span<const int> RunStudy::WaveCells(int k) const {
    return IsActive() ? Record().WaveCells(k) : std::span<const int>();
}

const RunRecord& RunStudy::Record() const {
    return m_pMap->m_pWave->m_record;
}

POINT RunStudy::TraceCell(int i) const {
    return m_pMap->m_path[std::clamp(i, 1, std::max(m_nTrace, 1)) - 1];
}

void RunStudy::SetStep(int nStep) {
    m_nStep = std::clamp(nStep, 0, IsActive() ? LastStep() : 0);
}

bool RunStudy::Forward() {
    if (!IsActive() || m_nStep >= LastStep()) {
        return false;
    }
    ++m_nStep;
    return true;
}

bool RunStudy::Back() {
    if (!IsActive() || m_nStep <= 0) {
        return false;
    }
    --m_nStep;
    return true;
}

int RunStudy::ShownWave(int nStep) const {
    return std::clamp(nStep, 0, WaveCount());
}

int RunStudy::ShownTrace(int nStep) const {
    return nStep > WaveCount() ? std::min(nStep, LastStep()) - WaveCount() : 0;
}

bool RunStudy::MarkedCell(int nStep, POINT& cell) const {
    if (!IsActive()) {
        return false;
    }
    if (const int nTrace = ShownTrace(nStep); nTrace > 0 && nTrace < m_nTrace) {
        cell = TraceCell(nTrace);
        return true;
    }
    if (nStep == WaveCount() && WaveMetStart(nStep)) {
        cell = m_pMap->m_ptStart;
        return true;
    }
    return false;
}

std::vector<POINT> RunStudy::NewCells(int nStep) const {
    std::vector<POINT> cells;
    if (!IsActive()) {
        return cells;
    }
    if (const int nTrace = ShownTrace(nStep)) {
        cells.push_back(TraceCell(nTrace));
        return cells;
    }
    const int nWave = ShownWave(nStep);
    for (const int cell : WaveCells(nWave)) {
        cells.push_back(POINT{cell % m_pMap->m_nCols, cell / m_pMap->m_nCols});
    }
    if (WaveMetStart(nWave)) {
        cells.push_back(m_pMap->m_ptStart);
    }
    return cells;
}

int RunStudy::LastWaveJump(int nStep) const {
    return m_nTrace > 0 && nStep > WaveCount() ? WaveCount() : -1;
}

int RunStudy::TraceEndJump(int nStep) const {
    return m_nTrace > 0 && nStep >= WaveCount() && nStep < LastStep() ? LastStep() : -1;
}

BYTE RunStudy::ShownCode(int nStep, int x, int y) const {
    const BYTE code = m_pMap->m_pCells[size_t(y) * m_pMap->m_nCols + x];
    return IsWaveCode(code) && code > ShownWave(nStep) ? CELL_FREE : code;
}

void RunStudy::ComposeBits(int nStep, std::vector<BYTE>& bits) const {
    const CGridMap& map = *m_pMap;
    map.EnsureBitmap();
    const size_t stride = size_t(DibStride(map.m_nBitmapWidth, 8));
    bits.assign(map.m_pBits, map.m_pBits + stride * size_t(map.m_nBitmapHeight));
    const int nBlockWidth = map.m_nCellWidth - map.m_nBorderX;
    const int nBlockHeight = map.m_nCellHeight - map.m_nBorderY;
    if (nBlockWidth <= 0 || nBlockHeight <= 0) {
        return;
    }
    // The cells of the waves not yet shown go back to free.
    for (int k = ShownWave(nStep) + 1; k <= WaveCount(); ++k) {
        for (const int cell : WaveCells(k)) {
            RECT rc;
            map.GetCellBlock(cell % map.m_nCols, cell / map.m_nCols, &rc);
            BYTE* row = bits.data() + size_t(rc.top) * stride + size_t(rc.left);
            for (int y = 0; y < nBlockHeight; ++y, row += stride) {
                std::memset(row, CELL_FREE, size_t(nBlockWidth));
            }
        }
    }
}

std::vector<RECT> RunStudy::Overlay(int nStep) const {
    if (nStep >= LastStep()) {
        return PathOverlay(*m_pMap);
    }
    // The trace's cells so far, less the end point, which keeps its own colour.
    std::vector<RECT> overlay;
    const int nShown = std::min(ShownTrace(nStep), m_nTrace - 1);
    for (int i = 1; i <= nShown; ++i) {
        const POINT pt = TraceCell(i);
        RECT rc;
        m_pMap->GetCellBlock(pt.x, pt.y, &rc);
        if (!IsRectEmpty(&rc)) {
            overlay.push_back(rc);
        }
    }
    return overlay;
}
