#include "map/run_recorder.h"

#include <cstring>

#include "platform/core/archive.h"
#include "platform/core/dib.h"
#include "platform/core/file.h"

void RunRecorder::RunCopyOf(CGridMap& map) {
    CMemFile stored;
    {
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
    m_waveCells.clear();
    m_waveStarts.clear();
    if (!m_bRecordFrames) {
        return;
    }
    // The erase marked the bitmap behind the cells: brought up to date it shows the erased map,
    // from which the frames start.
    EnsureBitmap();
    const size_t width = size_t(m_nBitmapWidth);
    const size_t stride = size_t(DibStride(m_nBitmapWidth, 8));
    m_firstCells.assign(m_pCells, m_pCells + size_t(m_nCols) * m_nRows);
    m_firstPicture.resize(width * size_t(m_nBitmapHeight));
    for (int y = 0; y < m_nBitmapHeight; ++y) {
        std::memcpy(m_firstPicture.data() + y * width, m_pBits + y * stride, width);
    }
}

int RunRecorder::OnWave() {
    m_waveCounts.push_back(m_pWave->m_nCount);
    if (m_bRecordFrames) {
        m_waveStarts.push_back(m_waveCells.size());
        for (int i = 0; i < m_pWave->m_nCount; ++i) {
            m_waveCells.push_back(int(m_pWave->m_pFront[i] - m_pWave->m_pMap));
        }
    }
    return 0;
}
