/*
 * Puts one numbering of steps over a finished run, the waves first and then the cells of the
 * back-trace. Take() points the study at the map and, when the map's search record is active, at
 * that record; the queries then choose their source by whether m_pSearch is null. Only the trace
 * length and the current step are held here, so the map must outlive the study and stay unchanged.
 * Queries that take a step work from that argument, not from m_nStep.
 */
#include "map/run_study.h"

#include <algorithm>
#include <cstring>

#include "map/map.h"
#include "map/map_picture.h"
#include "platform/core/dib.h"
#include "platform/core/rect.h"
#include "search/lee_search.h"
#include "wave/cell_codes.h"

bool RunStudy::Take(const CGridMap& map) {
    Clear();
    if (map.m_pCells == nullptr) {
        return false;
    }
    // An active search record goes before the engine's record, even when the engine holds waves
    // too.
    const SearchRecord* pSearch = map.m_searchRecord.IsActive() ? &map.m_searchRecord : nullptr;
    if (pSearch == nullptr && map.m_pWave->m_record.WaveCount() == 0) {
        return false;
    }
    m_nTrace = int(map.PathCells().size());
    m_pMap = &map;
    m_pSearch = pSearch;
    // LastStep() reads the three members set above, and with m_pMap still null it would count no
    // waves. The study opens on the end of the run: 12 waves and 9 trace cells give step 21.
    m_nStep = LastStep();
    return true;
}

void RunStudy::Clear() {
    m_pMap = nullptr;
    m_pSearch = nullptr;
    m_nTrace = 0;
    m_nStep = 0;
}

Algorithm RunStudy::GetAlgorithm() const {
    return m_pSearch != nullptr ? m_pSearch->GetAlgorithm() : Algorithm::Lee;
}

SearchCosts RunStudy::Costs() const {
    if (!IsActive()) {
        return SearchCosts{};
    }
    return SearchCosts{m_pMap->m_nPathLength, CellsUpToWave(WaveCount()), WaveCount(),
                       PathBends(m_pMap->m_ptStart, m_pMap->PathCells()),
                       m_pSearch != nullptr ? m_pSearch->BitsPerCell() : LEE_BITS_PER_CELL};
}

bool RunStudy::GaveUp() const {
    return m_pSearch != nullptr && m_pSearch->GaveUp();
}

int RunStudy::WaveCount() const {
    if (!IsActive()) {
        return 0;
    }
    return m_pSearch != nullptr ? m_pSearch->StepCount() : Record().WaveCount();
}

int RunStudy::CellsOfWave(int k) const {
    return k >= 1 && k <= WaveCount() ? WaveCounts()[size_t(k - 1)] : 0;
}

const std::vector<int>& RunStudy::WaveCounts() const {
    // The result is a reference, so an idle study needs an empty vector that outlives the call.
    static const std::vector<int> NONE;
    if (!IsActive()) {
        return NONE;
    }
    return m_pSearch != nullptr ? m_pSearch->Counts() : Record().Counts();
}

int RunStudy::CellsUpToWave(int k) const {
    if (!IsActive()) {
        return 0;
    }
    return m_pSearch != nullptr ? m_pSearch->CellsUpToStep(k) : Record().CellsUpToWave(k);
}

std::span<const int> RunStudy::WaveCells(int k) const {
    if (!IsActive()) {
        return {};
    }
    return m_pSearch != nullptr ? m_pSearch->StepCells(k) : Record().WaveCells(k);
}

const RunRecord& RunStudy::Record() const {
    return m_pMap->m_pWave->m_record;
}

POINT RunStudy::TraceCell(int i) const {
    // Trace step 1 is element 0 of the path. std::clamp needs an upper bound not below the lower
    // one, hence the std::max; a path must still exist, since an empty one has no element 0.
    return m_pMap->PathCells()[size_t(std::clamp(i, 1, std::max(m_nTrace, 1)) - 1)];
}

void RunStudy::SetStep(int nStep) {
    // Without a run, step 0 is the one step there is.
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
    // With 12 waves and 9 trace cells, step 12 gives 0, step 15 gives 3, and step 30 is held to 21
    // and gives 9.
    return nStep > WaveCount() ? std::min(nStep, LastStep()) - WaveCount() : 0;
}

bool RunStudy::MarkedCell(int nStep, POINT& cell) const {
    if (!IsActive()) {
        return false;
    }
    // The last trace step is left out, as its cell is the end point; it fails the next test as
    // well and returns false.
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
        // Undoes y * columns + x: with 10 columns, index 23 is column 3 of row 2.
        cells.push_back(POINT{cell % m_pMap->m_nCols, cell / m_pMap->m_nCols});
    }
    if (WaveMetStart(nWave)) {
        cells.push_back(m_pMap->m_ptStart);
    }
    return cells;
}

int RunStudy::LastWaveJump(int nStep) const {
    // With 12 waves and 9 trace cells, steps 13 to 21 jump back to 12, while step 12 is already
    // there and gives -1.
    return m_nTrace > 0 && nStep > WaveCount() ? WaveCount() : -1;
}

int RunStudy::TraceEndJump(int nStep) const {
    return m_nTrace > 0 && nStep >= WaveCount() && nStep < LastStep() ? LastStep() : -1;
}

BYTE RunStudy::ShownCode(int nStep, int x, int y) const {
    const int cell = y * m_pMap->m_nCols + x;
    const BYTE code = m_pMap->m_pCells[size_t(cell)];
    if (m_pSearch != nullptr) {
        // The cells hold no label: a labelled cell shows its label's code from its step on.
        const int k = m_pSearch->StepOf(cell);
        // The test for k > 0 comes first because CodeOf() looks up the cell's place, which an
        // unlabelled cell does not have.
        return k > 0 && k <= ShownWave(nStep) ? m_pSearch->CodeOf(cell) : code;
    }
    // The cells hold the numbers of the whole run, so later ones are hidden here: at wave 5 a cell
    // of wave 7 shows as free and one of wave 5 as itself. Codes that are no wave number pass
    // unchanged.
    return IsWaveCode(code) && code > ShownWave(nStep) ? CELL_FREE : code;
}

BYTE RunStudy::WaveCellCode(int cell) const {
    return m_pSearch != nullptr ? m_pSearch->CodeOf(cell) : m_pMap->m_pCells[size_t(cell)];
}

bool RunStudy::ShownLabel(int nStep, int x, int y, int& label) const {
    if (m_pSearch == nullptr) {
        return false;
    }
    const int cell = y * m_pMap->m_nCols + x;
    const int k = m_pSearch->StepOf(cell);
    if (k == 0 || k > ShownWave(nStep)) {
        return false;
    }
    label = m_pSearch->LabelOf(cell);
    return true;
}

bool RunStudy::ShowsTheMap(int nStep) const {
    return m_pSearch == nullptr && nStep >= LastStep();
}

bool RunStudy::ShowsWaveCaption(int nStep) const {
    // The last test matters for a run without a path, whose last wave is also its last step.
    return m_pSearch == nullptr && nStep > 0 && nStep <= WaveCount() && nStep < LastStep();
}

void RunStudy::FillBlock(std::vector<BYTE>& bits, int cell, BYTE code) const {
    const CGridMap& map = *m_pMap;
    // Rows of a DIB are padded to whole groups of four bytes, so going down a row takes the
    // stride, not the width: 10 pixels of 8 bits take 12 bytes.
    const size_t stride = size_t(DibStride(map.m_nBitmapWidth, 8));
    const int nBlockWidth = map.m_nCellWidth - map.m_nBorderX;
    const int nBlockHeight = map.m_nCellHeight - map.m_nBorderY;
    RECT rc;
    map.GetCellBlock(cell % map.m_nCols, cell / map.m_nCols, &rc);
    BYTE* row = bits.data() + size_t(rc.top) * stride + size_t(rc.left);
    for (int y = 0; y < nBlockHeight; ++y, row += stride) {
        std::memset(row, code, size_t(nBlockWidth));
    }
}

void RunStudy::ComposeBits(int nStep, std::vector<BYTE>& bits) const {
    const CGridMap& map = *m_pMap;
    // Comes before the copy, which reads m_pBits.
    map.EnsureBitmap();
    const size_t stride = size_t(DibStride(map.m_nBitmapWidth, 8));
    bits.assign(map.m_pBits, map.m_pBits + stride * size_t(map.m_nBitmapHeight));
    // Borders that fill the whole cell leave no block to paint. FillBlock() would turn a negative
    // width into a huge size_t length for memset.
    if (map.m_nCellWidth - map.m_nBorderX <= 0 || map.m_nCellHeight - map.m_nBorderY <= 0) {
        return;
    }
    if (m_pSearch != nullptr) {
        // The map's bitmap shows no label: the cells of the waves shown get theirs.
        for (int k = 1; k <= ShownWave(nStep); ++k) {
            for (const int cell : WaveCells(k)) {
                FillBlock(bits, cell, m_pSearch->CodeOf(cell));
            }
        }
        return;
    }
    // The cells of the waves not yet shown go back to free.
    for (int k = ShownWave(nStep) + 1; k <= WaveCount(); ++k) {
        for (const int cell : WaveCells(k)) {
            FillBlock(bits, cell, CELL_FREE);
        }
    }
}

std::vector<RECT> RunStudy::Overlay(int nStep) const {
    if (nStep >= LastStep()) {
        return PathOverlay(*m_pMap);
    }
    // The trace's cells so far, less the end point, which keeps its own colour.
    std::vector<RECT> overlay;
    // Taking one from the trace length leaves out the end point. Without a path the bound is -1
    // and the loop does not run.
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
