// The rectangle helpers of the Windows interfaces, and the small CPoint/CSize/CRect wrappers
// that message handlers and the program use.
#pragma once

#include "platform/core/types.h"

BOOL OffsetRect(LPRECT rc, int dx, int dy);
// The overlap of a and b; an empty (all zero) rectangle and FALSE when they do not overlap.
BOOL IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b);
BOOL IsRectEmpty(LPCRECT rc);

struct CPoint : POINT {
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(POINT p) : POINT(p) {}
};

struct CSize : SIZE {
    CSize() : SIZE{0, 0} {}
    CSize(int cx, int cy) : SIZE{cx, cy} {}
};

struct CRect : RECT {
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rc) : RECT(rc) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
