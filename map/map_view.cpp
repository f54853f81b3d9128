/*
 * Turns a grid of cell codes into pixels at a chosen scale and answers the geometry questions
 * around it. LayoutOf gathers a map's cells and pitches, MapView says how to show them, and the
 * functions work from these with no state of their own. ComposeView asks CellsMeeting which cells
 * to paint and BlockLabelOf what to write, then lays the path blocks on top. It allocates whatever
 * area it is given, so ViewFits has to be asked before it.
 */
#include "map/map_view.h"

#include <algorithm>
#include <iterator>

#include "map/map.h"
#include "map/map_picture.h"
#include "map/pixel_font.h"
#include "map/search_record.h"
#include "wave/cell_codes.h"

int ZoomedScale(int scale, int steps) {
    constexpr int COUNT = int(std::size(VIEW_SCALES));
    int index = 0;
    // Stops at the last listed scale not above the given one: 5 finds 4, so one step up gives 6
    // and one down gives 3.
    while (index + 1 < COUNT && VIEW_SCALES[index + 1] <= scale) {
        ++index;
    }
    return VIEW_SCALES[std::clamp(index + steps, 0, COUNT - 1)];
}

CellLayout LayoutOf(const CGridMap& map) {
    // Borrows the map's cell pointer and copies no cells. FindPath lends that array to the engine
    // during a Lee run, so a layout taken before the run would show cells still being written.
    return CellLayout{map.m_pCells,      map.m_nCols,    map.m_nRows,   map.m_nCellWidth,
                      map.m_nCellHeight, map.m_nBorderX, map.m_nBorderY};
}

const MapColors& ColorsOf(const MapView& view) {
    return view.readable ? ReadableColors() : BitmapColors();
}

bool ShowsNumbers(const MapView& view, const CellLayout& layout) {
    return view.numbers && (layout.cellWidth - layout.borderX) * view.scale >= NUMBERS_MIN_BLOCK &&
           (layout.cellHeight - layout.borderY) * view.scale >= NUMBERS_MIN_BLOCK;
}

bool IsBitmapView(const MapView& view, const CellLayout& layout) {
    return view.scale == 1 && !view.readable && !ShowsNumbers(view, layout) && !view.front;
}

SIZE ViewSize(const MapView& view, const CellLayout& layout) {
    return SIZE{LONG(layout.cols) * layout.cellWidth * view.scale,
                LONG(layout.rows) * layout.cellHeight * view.scale};
}

bool PictureFits(long long width, long long height) {
    // The side tests come first and cut the test short, so the product cannot overflow. A 16384 ×
    // 4096 picture is exactly at the pixel limit and fits.
    return width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE &&
           width * height <= MAX_PICTURE_PIXELS;
}

bool ViewFits(const MapView& view, const CellLayout& layout) {
    return PictureFits((long long)layout.cols * layout.cellWidth * view.scale,
                       (long long)layout.rows * layout.cellHeight * view.scale);
}

int LargestFittingScale(const CellLayout& layout) {
    int scale = MIN_VIEW_SCALE;
    // Can end at 5 or 7, which VIEW_SCALES does not list. A 3000 × 3000 bitmap gives 2, since
    // scale 3 would need 81,000,000 pixels.
    while (scale < MAX_VIEW_SCALE && ViewFits(MapView{scale + 1}, layout)) {
        ++scale;
    }
    return scale;
}

RECT BlockInView(const CellLayout& layout, const MapView& view, POINT cell) {
    const int s = view.scale;
    const LONG left = LONG(cell.x) * layout.cellWidth * s;
    const LONG top = LONG(cell.y) * layout.cellHeight * s;
    return RECT{left, top, left + (layout.cellWidth - layout.borderX) * s,
                top + (layout.cellHeight - layout.borderY) * s};
}

namespace {

// The least move of the span [from, to) along one axis that brings [low, high) into it whole;
// a part wider than the span comes to its start.
LONG LeastMove(LONG low, LONG high, LONG from, LONG to) {
    // For a span [100, 200), a part [190, 230) gives 30 and a part [50, 90) gives -50. A part
    // [150, 300) is wider than the span, so its start is lined up: 50.
    if (low < from || high - low > to - from) {
        return low - from;
    }
    return high > to ? high - to : 0;
}

}  // namespace

POINT ScrollToShow(const RECT& part, const RECT& sight, SIZE picture) {
    const LONG width = sight.right - sight.left;
    const LONG height = sight.bottom - sight.top;
    const LONG x = sight.left + LeastMove(part.left, part.right, sight.left, sight.right);
    const LONG y = sight.top + LeastMove(part.top, part.bottom, sight.top, sight.bottom);
    // The inner max keeps the upper bound at 0 when the picture is smaller than the sight, as
    // std::clamp needs its bounds in order.
    return POINT{std::clamp<LONG>(x, 0, std::max<LONG>(picture.cx - width, 0)),
                 std::clamp<LONG>(y, 0, std::max<LONG>(picture.cy - height, 0))};
}

RECT CellsMeeting(const CellLayout& layout, const MapView& view, const RECT& area) {
    const int pitchX = layout.cellWidth * view.scale;
    const int pitchY = layout.cellHeight * view.scale;
    // Right and bottom are exclusive, hence - 1 before the division and + 1 after: at pitch 10,
    // [10, 20) meets column 1 alone and [10, 21) columns 1 and 2.
    RECT cells{std::max<LONG>(area.left / pitchX, 0), std::max<LONG>(area.top / pitchY, 0),
               std::min<LONG>((area.right - 1) / pitchX + 1, layout.cols),
               std::min<LONG>((area.bottom - 1) / pitchY + 1, layout.rows)};
    // The area is tested as well as the result, because at pitch 10 an empty area [15, 15) would
    // still come out as column 1.
    if (area.right <= area.left || area.bottom <= area.top || cells.right <= cells.left ||
        cells.bottom <= cells.top) {
        return RECT{};
    }
    return cells;
}

BlockLabel BlockLabelOf(const CellLayout& layout, const MapView& view, int x, int y, BYTE code) {
    const int cell = y * layout.cols + x;
    const SearchRecord* search = layout.search;
    if (search == nullptr || !IsWaveCode(code) || !search->IsLabelled(cell)) {
        return BlockLabel{CellLabel(code), std::string()};
    }
    BlockLabel label{std::to_string(search->LabelOf(cell)), std::string()};
    // A* orders its cells by g + h: where there is room, a cell tells both.
    if (search->GetAlgorithm() == Algorithm::AStar &&
        (layout.cellWidth - layout.borderX) * view.scale >= NUMBERS_SECOND_LINE_BLOCK &&
        (layout.cellHeight - layout.borderY) * view.scale >= NUMBERS_SECOND_LINE_BLOCK) {
        label.second = std::to_string(search->DistanceLeftOf(cell));
    }
    return label;
}

void PaintBlock(RgbImage& image, int left, int top, int width, int height, COLORREF color,
                const BlockLabel& label) {
    FillImageRect(image, RECT{left, top, left + width, top + height}, color);
    DrawBlockLabel(image, left, top, width, height, label, color);
}

void DrawBlockLabel(RgbImage& image, int left, int top, int width, int height,
                    const BlockLabel& label, COLORREF color) {
    const std::string& text = label.text;
    if (text.empty() || !TextFits(text, width, height)) {
        return;
    }
    const COLORREF ink = LabelColor(color);
    const LinePair pair =
        label.second.empty() ? LinePair{} : LinePairSizes(text, label.second, width, height);
    // second is 0 both when there is no second line and when the two do not fit together; the
    // first is then centred alone.
    if (pair.second == 0) {
        const int size = LabelSize(text, width, height);
        DrawText(image, left + (width - TextWidth(text, size)) / 2,
                 top + (height - GLYPH_HEIGHT * size) / 2, text, size, ink);
        return;
    }
    const int y = top + (height - LinePairHeight(pair)) / 2;
    DrawText(image, left + (width - TextWidth(text, pair.first)) / 2, y, text, pair.first, ink);
    DrawText(image, left + (width - TextWidth(label.second, pair.second)) / 2,
             y + GLYPH_HEIGHT * pair.first + pair.second, label.second, pair.second, ink);
}

int PathOutlineWidth(const MapColors& colors, int width, int height) {
    // A seventh of the side: one pixel round the blocks of the default pitch.
    constexpr int SIDE_PER_RING = 7;
    constexpr int SMALLEST_WITH_RING = 3;
    const int side = std::min(width, height);
    if (colors.pathOutline == colors.path || side < SMALLEST_WITH_RING) {
        return 0;
    }
    // A side of 14 gives a ring of 2; a side of 3 is raised from 0 to 1, leaving one pixel of
    // fill.
    return std::max(1, side / SIDE_PER_RING);
}

void PaintPathBlock(RgbImage& image, int left, int top, int width, int height, int scale,
                    const MapColors& colors, const BlockLabel& label) {
    // Worked out in bitmap pixels, then scaled, so the ring grows with the zoom: a block of 7 at
    // scale 3 is 21 wide, with a ring of 3 and 15 inside.
    const int ring = PathOutlineWidth(colors, width / scale, height / scale) * scale;
    if (ring > 0) {
        FillImageRect(image, RECT{left, top, left + width, top + height}, colors.pathOutline);
    }
    PaintBlock(image, left + ring, top + ring, width - 2 * ring, height - 2 * ring, colors.path,
               label);
}

RgbImage ComposeView(const CellLayout& layout, const MapView& view, const RECT& area,
                     const std::vector<RECT>& overlay) {
    RgbImage image;
    image.width = std::max<int>(area.right - area.left, 0);
    image.height = std::max<int>(area.bottom - area.top, 0);
    image.rgb.resize(size_t(image.width) * image.height * 3);
    if (image.width == 0 || image.height == 0) {
        return image;
    }
    const MapColors& colors = ColorsOf(view);
    // The gaps are not painted later: they are what the blocks leave of this fill.
    FillImageRect(image, RECT{0, 0, image.width, image.height}, colors.gap);

    const int s = view.scale;
    const int pitchX = layout.cellWidth * s;
    const int pitchY = layout.cellHeight * s;
    const int blockW = (layout.cellWidth - layout.borderX) * s;
    const int blockH = (layout.cellHeight - layout.borderY) * s;
    if (blockW <= 0 || blockH <= 0) {
        return image;
    }
    const bool label = ShowsNumbers(view, layout);
    const auto labelOf = [&](int x, int y, BYTE code) {
        return label ? BlockLabelOf(layout, view, x, y, code) : BlockLabel{};
    };
    // Only the cells whose pitch meets the area are painted.
    const RECT cells = CellsMeeting(layout, view, area);
    for (int y = cells.top; y < cells.bottom; ++y) {
        const BYTE* row = layout.cells + size_t(y) * layout.cols;
        for (int x = cells.left; x < cells.right; ++x) {
            // Positions are shifted by the area's corner, so a cell cut by the left or top edge
            // starts at a negative one and is clipped.
            PaintBlock(image, x * pitchX - area.left, y * pitchY - area.top, blockW, blockH,
                       colors.code[row[x]], labelOf(x, y, row[x]));
        }
    }
    for (const RECT& rc : overlay) {
        // The overlay is in unscaled bitmap pixels and a block starts at its cell's corner, so
        // dividing by the pitch gives the cell. It must lie on the grid, as its code is read
        // unchecked.
        const int x = int(rc.left) / layout.cellWidth;
        const int y = int(rc.top) / layout.cellHeight;
        PaintPathBlock(image, rc.left * s - area.left, rc.top * s - area.top,
                       (rc.right - rc.left) * s, (rc.bottom - rc.top) * s, s, colors,
                       labelOf(x, y, layout.cells[size_t(y) * layout.cols + x]));
    }
    return image;
}
