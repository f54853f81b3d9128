#include "app/print_page.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"

namespace {

constexpr double MM_PER_INCH = 25.4;
// The face the worksheets' PDF embeds, with Cyrillic.
constexpr LPCTSTR PRINT_FACE = "DejaVu Sans";

// Millimetres to the device's pixels, across and down.
struct DeviceScale {
    double x, y;
    int X(double mm) const { return int(std::lround(mm * x)); }
    int Y(double mm) const { return int(std::lround(mm * y)); }
};

void DrawBox(CDC* pDC, const DeviceScale& to, const SheetBox& box) {
    const RECT rc{to.X(box.left), to.Y(box.top), to.X(box.left + box.width),
                  to.Y(box.top + box.height)};
    CBrush brush(box.color);
    pDC->FillRect(&rc, &brush);
}

// The text in its size, set smaller until it fits its width, on its baseline; a centred one is
// centred across and its capitals' height (the ascent less the internal leading) halved about
// the point.
void DrawText(CDC* pDC, const DeviceScale& to, const SheetText& text) {
    const int nCount = int(text.text.size());
    double points = text.points;
    CFont font;
    font.CreatePointFont(int(std::lround(points * 10)), PRINT_FACE, pDC);
    CFont* pOld = pDC->SelectObject(&font);
    const int width = pDC->GetTextExtent(text.text.c_str(), nCount).cx;
    const int room = to.X(text.maxWidth);
    if (width > room && room > 0) {
        points *= double(room) / width;
        pDC->SelectObject(pOld);
        font.DeleteObject();
        font.CreatePointFont(std::max(1, int(points * 10)), PRINT_FACE, pDC);
        pDC->SelectObject(&font);
    }
    int y = to.Y(text.y);
    if (text.anchor == TextAnchor::Centre) {
        TEXTMETRIC metrics{};
        pDC->GetTextMetrics(&metrics);
        y += (metrics.tmAscent - metrics.tmInternalLeading) / 2;
    }
    pDC->SetTextColor(text.color);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_BASELINE | (text.anchor == TextAnchor::Centre ? TA_CENTER : TA_LEFT));
    pDC->TextOut(to.X(text.x), y, text.text.c_str(), nCount);
    pDC->SelectObject(pOld);
}

}  // namespace

void DrawPrintPage(CDC* pDC, const PrintLayout& layout, const RgbImage& picture) {
    const DeviceScale to{pDC->GetDeviceCaps(LOGPIXELSX) / MM_PER_INCH,
                         pDC->GetDeviceCaps(LOGPIXELSY) / MM_PER_INCH};
    for (const SheetBox& box : layout.page.boxes) {
        DrawBox(pDC, to, box);
    }
    if (picture.width > 0 && picture.height > 0) {
        const int left = to.X(layout.mapLeft);
        const int top = to.Y(layout.mapTop);
        StretchRgbImage(pDC->GetSafeHdc(), left, top, to.X(layout.mapLeft + layout.mapWidth) - left,
                        to.Y(layout.mapTop + layout.mapHeight) - top, picture.width, picture.height,
                        picture.rgb.data());
    }
    for (const SheetText& text : layout.page.texts) {
        DrawText(pDC, to, text);
    }
}
