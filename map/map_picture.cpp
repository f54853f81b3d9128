#include "map_picture.h"

#include <algorithm>

#include "dib.h"
#include "grid_map.h"

std::vector<RECT> PathOverlay(const CGridMap& map) {
    std::vector<RECT> overlay;
    if (!map.m_bShowPath) {
        return overlay;
    }
    for (int i = 0; i < map.m_nPathLength - 1; ++i) {
        RECT rc;
        map.GetCellBlock(map.m_path[i].x, map.m_path[i].y, &rc);
        overlay.push_back(rc);
    }
    return overlay;
}

namespace {

void FillRect(RgbImage& picture, const RECT& rc, COLORREF color) {
    // A block is empty when a gap is as large as its pitch: nothing is drawn there.
    const LONG left = std::max<LONG>(rc.left, 0);
    const LONG top = std::max<LONG>(rc.top, 0);
    const LONG right = std::min<LONG>(rc.right, picture.width);
    const LONG bottom = std::min<LONG>(rc.bottom, picture.height);
    for (LONG y = top; y < bottom; ++y) {
        BYTE* p = picture.rgb.data() + (size_t(y) * picture.width + left) * 3;
        for (LONG x = left; x < right; ++x, p += 3) {
            p[0] = GetRValue(color);
            p[1] = GetGValue(color);
            p[2] = GetBValue(color);
        }
    }
}

}  // namespace

RgbImage ComposePicture(const CGridMap& map) {
    RgbImage picture;
    if (map.m_pBits == nullptr) {
        return picture;
    }
    picture.width = map.m_nBitmapWidth;
    picture.height = map.m_nBitmapHeight;
    picture.rgb.resize(size_t(picture.width) * picture.height * 3);

    // The colour table as three bytes an index, so each pixel is one look-up and one copy.
    BYTE colors[256][3];
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = map.m_pPalette[i];
        colors[i][0] = c.rgbRed;
        colors[i][1] = c.rgbGreen;
        colors[i][2] = c.rgbBlue;
    }
    const size_t stride = DibStride(picture.width, 8);
    BYTE* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        const BYTE* row = map.m_pBits + size_t(y) * stride;
        for (int x = 0; x < picture.width; ++x, out += 3) {
            const BYTE* c = colors[row[x]];
            out[0] = c[0];
            out[1] = c[1];
            out[2] = c[2];
        }
    }
    for (const RECT& rc : PathOverlay(map)) {
        FillRect(picture, rc, PATH_COLOR);
    }
    return picture;
}
