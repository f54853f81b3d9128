/*
 * Turns a cell's block into two nested frames, cut into plain rectangles for a face to paint. The
 * block is grown outwards, each grown rectangle gives four strips, and each strip is clipped to
 * the picture. The bounds come from the same growth of two scales, so the two functions must
 * change together.
 */
#include "map/cursor_outline.h"

#include "platform/core/rect.h"

namespace {

RECT Inflated(const RECT& rc, LONG by) {
    return RECT{rc.left - by, rc.top - by, rc.right + by, rc.bottom + by};
}

// The four sides of the frame of the width round the inside of outer, each within the picture.
void AddFrame(std::vector<OutlineStrip>& strips, const RECT& outer, LONG width, COLORREF color,
              const RECT& picture) {
    // The top and bottom strips take the full width and the left and right run only between them,
    // so that no corner is covered twice.
    const RECT sides[] = {
        {outer.left, outer.top, outer.right, outer.top + width},
        {outer.left, outer.bottom - width, outer.right, outer.bottom},
        {outer.left, outer.top + width, outer.left + width, outer.bottom - width},
        {outer.right - width, outer.top + width, outer.right, outer.bottom - width},
    };
    for (const RECT& side : sides) {
        RECT inside;
        if (IntersectRect(&inside, &side, &picture)) {
            strips.push_back({inside, color});
        }
    }
}

RECT PictureOf(const CellLayout& layout, const MapView& view) {
    const SIZE size = ViewSize(view, layout);
    return RECT{0, 0, size.cx, size.cy};
}

}  // namespace

std::vector<OutlineStrip> CursorOutline(const CellLayout& layout, const MapView& view, POINT cell) {
    const RECT block = BlockInView(layout, view, cell);
    const RECT picture = PictureOf(layout, view);
    const LONG width = view.scale;
    std::vector<OutlineStrip> strips;
    // With scale 2 and a block from 10 to 18, this frame's outer edges lie at 6 and 22 and the
    // next one's at 8 and 20: white fills 6 to 8, black 8 to 10.
    AddFrame(strips, Inflated(block, 2 * width), width, CURSOR_OUTER_COLOR, picture);
    AddFrame(strips, Inflated(block, width), width, CURSOR_INNER_COLOR, picture);
    return strips;
}

RECT CursorOutlineBounds(const CellLayout& layout, const MapView& view, POINT cell) {
    const RECT outer = Inflated(BlockInView(layout, view, cell), 2 * view.scale);
    const RECT picture = PictureOf(layout, view);
    RECT bounds;
    IntersectRect(&bounds, &outer, &picture);
    return bounds;
}
