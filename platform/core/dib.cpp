/*
 * Makes and frees 8-bit bitmaps whose handle is a small heap record pointing at a separately
 * allocated pixel block.
 */
#include "platform/core/dib.h"

#include <cstddef>
#include <new>

struct HBITMAP__ {
    BYTE* bits;
};

long long DibStride(LONG width, WORD bitCount) {
    // Rounds the row's bits up to whole 32-bit words: 5 pixels at 8 bits give (40 + 31) / 32 = 2
    // words, so 8 bytes.
    return ((static_cast<long long>(width) * bitCount + 31) / 32) * 4;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, void*, DWORD) {
    const BITMAPINFOHEADER& h = pbmi->bmiHeader;
    if (usage != DIB_RGB_COLORS || h.biBitCount != 8 || h.biCompression != BI_RGB ||
        h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) {
        return nullptr;
    }
    const long long stride = DibStride(h.biWidth, h.biBitCount);
    // A negative height only marks top-down rows, so its magnitude gives the size; widening comes
    // before the negation.
    const long long height = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
    const long long bytes = stride * height;
    // The pixels start uninitialised.
    BYTE* bits = new (std::nothrow) BYTE[static_cast<size_t>(bytes)];
    if (bits == nullptr) {
        return nullptr;
    }
    auto* bitmap = new (std::nothrow) HBITMAP__{bits};
    if (bitmap == nullptr) {
        delete[] bits;
        return nullptr;
    }
    *ppvBits = bits;
    return bitmap;
}

BOOL DeleteObject(HBITMAP hBitmap) {
    if (hBitmap == nullptr) {
        return FALSE;
    }
    delete[] hBitmap->bits;
    delete hBitmap;
    return TRUE;
}
