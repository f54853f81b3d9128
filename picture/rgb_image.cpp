/*
 * Paints a rectangle in one colour after clipping it to the image.
 */
#include "picture/rgb_image.h"

#include <algorithm>

void FillImageRect(RgbImage& image, const RECT& rc, COLORREF color) {
    const LONG left = std::max<LONG>(rc.left, 0);
    const LONG top = std::max<LONG>(rc.top, 0);
    // On an image 10 wide, columns 12 to 15 clip to left 12 and right 10, so the inner loop writes
    // nothing.
    const LONG right = std::min<LONG>(rc.right, image.width);
    const LONG bottom = std::min<LONG>(rc.bottom, image.height);
    for (LONG y = top; y < bottom; ++y) {
        BYTE* p = image.rgb.data() + (size_t(y) * image.width + left) * 3;
        for (LONG x = left; x < right; ++x, p += 3) {
            p[0] = GetRValue(color);
            p[1] = GetGValue(color);
            p[2] = GetBValue(color);
        }
    }
}
