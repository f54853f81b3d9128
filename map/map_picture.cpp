#include "map/map_picture.h"

#include "map/map.h"
#include "platform/core/dib.h"
#include "platform/core/rect.h"

std::vector<RECT> PathOverlay(const CGridMap& map) {
    std::vector<RECT> overlay;
    if (!map.m_bShowPath) {
        return overlay;
    }
    // The end point, the last cell, keeps its own colour.
    const std::span<const POINT> path = map.PathCells();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        RECT rc;
        map.GetCellBlock(path[i].x, path[i].y, &rc);
        // A gap as large as its pitch or larger leaves the block empty: nothing is drawn.
        if (!IsRectEmpty(&rc)) {
            overlay.push_back(rc);
        }
    }
    return overlay;
}

RgbImage ComposePixels(const BYTE* pixels, size_t stride, int width, int height,
                       const RGBQUAD* palette, const std::vector<RECT>& overlay) {
    RgbImage picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.resize(size_t(width) * height * 3);

    // The colour table as three bytes an index, so each pixel is one look-up and one copy.
    BYTE colors[256][3];
    // All 256 entries are read whatever the pixels use, so the palette must be a full one.
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = palette[i];
        colors[i][0] = c.rgbRed;
        colors[i][1] = c.rgbGreen;
        colors[i][2] = c.rgbBlue;
    }
    BYTE* out = picture.rgb.data();
    for (int y = 0; y < height; ++y) {
        const BYTE* row = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, out += 3) {
            const BYTE* c = colors[row[x]];
            out[0] = c[0];
            out[1] = c[1];
            out[2] = c[2];
        }
    }
    for (const RECT& rc : overlay) {
        FillImageRect(picture, rc, PATH_COLOR);
    }
    return picture;
}

RgbImage ComposePicture(const CGridMap& map, const MapView& view) {
    if (map.m_pBits == nullptr) {
        return RgbImage{};
    }
    const CellLayout layout = LayoutOf(map);
    if (!IsBitmapView(view, layout)) {
        const SIZE size = ViewSize(view, layout);
        return ComposeView(layout, view, RECT{0, 0, size.cx, size.cy}, PathOverlay(map));
    }
    // A run only marks the bitmap stale, so it is brought up to date before its pixels are read.
    map.EnsureBitmap();
    // DIB rows are padded to 4 bytes: a bitmap 10 pixels wide has a stride of 12.
    return ComposePixels(map.m_pBits, size_t(DibStride(map.m_nBitmapWidth, 8)), map.m_nBitmapWidth,
                         map.m_nBitmapHeight, map.m_pPalette, PathOverlay(map));
}
