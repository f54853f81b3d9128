/*
 * Keeps the map's picture as an 8-bit bitmap whose pixel bytes are the cell codes, so the palette
 * alone decides the colours. CreateBitmap sets up header, palette and pixel memory; UpdateBitmap
 * then redraws everything from m_pCells, and FillBlock a single cell. Both leave early while
 * m_pBits is null.
 */
#include <algorithm>
#include <cstring>

#include "dib.h"
#include "grid.h"

namespace {

constexpr int kColors = 256;

}  // namespace

void CGrid::CreateBitmap() {
    // Header and palette share one block because the colours must directly follow the header;
    // m_pPalette points into it and is not an allocation of its own.
    BYTE* block = new BYTE[sizeof(BITMAPINFOHEADER) + kColors * sizeof(RGBQUAD)];
    m_pBitmapInfo = reinterpret_cast<BITMAPINFO*>(block);
    BITMAPINFOHEADER& h = m_pBitmapInfo->bmiHeader;
    h = BITMAPINFOHEADER{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = m_nBitmapWidth;
    // A negative height stores the top row first, which the offsets in FillBlock and UpdateBitmap
    // rely on.
    h.biHeight = -m_nBitmapHeight;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biClrUsed = kColors;
    h.biClrImportant = kColors;

    m_pPalette = reinterpret_cast<RGBQUAD*>(block + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < kColors; ++i) {
        // The cast wraps: code 0 gets grey 1, code 254 white and code 255 black.
        const BYTE grey = BYTE(i + 1);
        m_pPalette[i] = RGBQUAD{grey, grey, grey, 0};
    }
    // RGBQUAD lists blue first, so walls are light red and the start is cyan.
    m_pPalette[CELL_WALL] = RGBQUAD{128, 128, 255, 0};
    m_pPalette[CELL_FREE] = RGBQUAD{128, 255, 128, 0};
    m_pPalette[CELL_START] = RGBQUAD{255, 255, 0, 0};

    m_pBits = nullptr;
    void* bits = nullptr;
    // On failure bits stays null, and so does m_pBits.
    m_hBitmap = CreateDIBSection(nullptr, m_pBitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_pBits = static_cast<BYTE*>(bits);
}

void CGrid::FillBlock(int x, int y, BYTE code) {
    if (m_pBits == nullptr) {
        return;
    }
    const int width = m_nCellWidth - m_nBorderX;
    const int height = m_nCellHeight - m_nBorderY;
    if (width <= 0 || height <= 0) {
        return;
    }
    const size_t stride = DibStride(m_nBitmapWidth, 8);
    // With a pitch of 5, cell (2, 1) starts at pixel (10, 5).
    BYTE* row = m_pBits + size_t(y) * m_nCellHeight * stride + size_t(x) * m_nCellWidth;
    for (int i = 0; i < height; ++i, row += stride) {
        std::memset(row, code, width);
    }
}

void CGrid::UpdateBitmap() {
    if (m_pBits == nullptr) {
        return;
    }
    const size_t stride = DibStride(m_nBitmapWidth, 8);
    std::memset(m_pBits, GAP_INDEX, stride * m_nBitmapHeight);

    const int width = m_nCellWidth - m_nBorderX;
    const int height = m_nCellHeight - m_nBorderY;
    if (width <= 0 || height <= 0) {
        return;
    }
    // Each row of cells: fill the blocks' top pixel row, then copy it down the block height.
    for (int y = 0; y < m_nRows; ++y) {
        BYTE* top = m_pBits + size_t(y) * m_nCellHeight * stride;
        const BYTE* codes = m_pCells + size_t(y) * m_nCols;
        for (int x = 0; x < m_nCols; ++x) {
            std::memset(top + size_t(x) * m_nCellWidth, codes[x], width);
        }
        for (int i = 1; i < height; ++i) {
            // The whole stride is copied, so the gaps between blocks come along.
            std::memcpy(top + i * stride, top, stride);
        }
    }
}

COLORREF CGrid::GetCodeColor(BYTE code) const {
    // OnWave passes a wave number as the code and gets that wave's grey.
    const RGBQUAD& c = m_pPalette[code];
    return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
}
