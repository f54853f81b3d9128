/*
 * Moves, tests and intersects rectangles in place.
 */
#include "platform/core/rect.h"

#include <algorithm>

BOOL OffsetRect(LPRECT rc, int dx, int dy) {
    rc->left += dx;
    rc->right += dx;
    rc->top += dy;
    rc->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(LPCRECT rc) {
    return rc->right <= rc->left || rc->bottom <= rc->top;
}

BOOL IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b) {
    // Built in a local so that dst may be a or b itself; spans 0 to 10 and 10 to 20 give left 10,
    // right 10: empty.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}
