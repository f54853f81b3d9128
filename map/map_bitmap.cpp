#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "map/map.h"
#include "map/map_colors.h"
#include "platform/core/dib.h"

namespace {

constexpr int COLORS = 256;

// Writes n bytes of value with a few wide stores; for lengths that are not a multiple of the
// store width the last store overlaps the one before. Nothing outside the n bytes is touched.
inline void FillRun(BYTE* dst, BYTE value, int n) {
    if (n >= 8) {
        const std::uint64_t v = 0x0101010101010101ull * value;
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            std::memcpy(dst + i, &v, 8);
        }
        if (i < n) {
            std::memcpy(dst + n - 8, &v, 8);
        }
    } else if (n >= 4) {
        const std::uint32_t v = 0x01010101u * value;
        std::memcpy(dst, &v, 4);
        std::memcpy(dst + n - 4, &v, 4);
    } else if (n >= 2) {
        const auto v = static_cast<std::uint16_t>(0x0101u * value);
        std::memcpy(dst, &v, 2);
        std::memcpy(dst + n - 2, &v, 2);
    } else if (n == 1) {
        *dst = value;
    }
}

}  // namespace

BITMAPINFO* CGridMap::NewBitmapInfo(int nWidth, int nHeight) {
    BYTE* block = new (std::nothrow) BYTE[sizeof(BITMAPINFOHEADER) + COLORS * sizeof(RGBQUAD)];
    if (block == nullptr) {
        return nullptr;
    }
    auto* info = reinterpret_cast<BITMAPINFO*>(block);
    BITMAPINFOHEADER& h = info->bmiHeader;
    h = BITMAPINFOHEADER{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = nWidth;
    h.biHeight = -nHeight;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biClrUsed = COLORS;
    h.biClrImportant = COLORS;

    auto* palette = reinterpret_cast<RGBQUAD*>(block + sizeof(BITMAPINFOHEADER));
    const MapColors& colors = BitmapColors();
    for (int i = 0; i < COLORS; ++i) {
        const COLORREF c = colors.code[i];
        palette[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
    }
    return info;
}

void CGridMap::FillBlock(int x, int y, BYTE code) {
    if (m_pBits == nullptr) {
        return;
    }
    const int width = m_nCellWidth - m_nBorderX;
    const int height = m_nCellHeight - m_nBorderY;
    if (width <= 0 || height <= 0) {
        return;
    }
    const size_t stride = DibStride(m_nBitmapWidth, 8);
    BYTE* row = m_pBits + size_t(y) * m_nCellHeight * stride + size_t(x) * m_nCellWidth;
    for (int i = 0; i < height; ++i, row += stride) {
        std::memset(row, code, width);
    }
}

void CGridMap::UpdateBitmap() {
    RebuildBitmap();
}

void CGridMap::EnsureBitmap() const {
    if (m_bBitmapStale) {
        RebuildBitmap();
    }
}

void CGridMap::RebuildBitmap() const {
    m_bBitmapStale = FALSE;
    if (m_pBits == nullptr) {
        return;
    }
    const size_t stride = DibStride(m_nBitmapWidth, 8);
    const int width = m_nCellWidth - m_nBorderX;
    const int height = m_nCellHeight - m_nBorderY;
    if (width <= 0 || height <= 0) {
        std::memset(m_pBits, GAP_INDEX, stride * m_nBitmapHeight);
        return;
    }
    // Every byte of the pixel memory is written once. For each row of cells the top pixel row
    // is built (blocks, gap columns, the padding at the end of the row), copied down the block
    // height, and the gap rows below the blocks are filled.
    for (int y = 0; y < m_nRows; ++y) {
        BYTE* top = m_pBits + size_t(y) * m_nCellHeight * stride;
        const BYTE* codes = m_pCells + size_t(y) * m_nCols;
        if (m_nCellWidth == 1) {
            std::memcpy(top, codes, m_nCols);
        } else {
            for (int x = 0; x < m_nCols; ++x) {
                BYTE* block = top + size_t(x) * m_nCellWidth;
                FillRun(block, codes[x], width);
                FillRun(block + width, GAP_INDEX, m_nBorderX);
            }
        }
        std::memset(top + m_nBitmapWidth, GAP_INDEX, stride - m_nBitmapWidth);
        for (int i = 1; i < height; ++i) {
            std::memcpy(top + i * stride, top, stride);
        }
        for (int i = height; i < m_nCellHeight; ++i) {
            std::memset(top + i * stride, GAP_INDEX, stride);
        }
    }
}

COLORREF CGridMap::GetCodeColor(BYTE code) const {
    const RGBQUAD& c = m_pPalette[code];
    return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
}

void CGridMap::GetCellBlock(int x, int y, RECT* rect) const {
    rect->left = x * m_nCellWidth;
    rect->top = y * m_nCellHeight;
    rect->right = rect->left + m_nCellWidth - m_nBorderX;
    rect->bottom = rect->top + m_nCellHeight - m_nBorderY;
}
