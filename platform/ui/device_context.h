// The device context behind an HDC: the client area it draws on, its window origin and, while
// it paints, the region it is clipped to; the drawing of CDC and SetDIBitsToDevice.
#pragma once

#include <optional>

#include <QPointer>
#include <QRegion>
#include <QRgb>
#include <QString>

#include "types.h"

class ClientWidget;

struct HDC__ {
    explicit HDC__(ClientWidget* target);

    // Fills the logical rectangle.
    void fillRect(const RECT& logical, QRgb color);
    // Draws the text in the default font, black on an opaque white box, top-left at the
    // logical point.
    void textOut(int x, int y, const QString& text);
    int setDIBits(int xDest, int yDest, DWORD dwWidth, DWORD dwHeight, int xSrc, int ySrc,
                  UINT uStartScan, UINT cScanLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                  UINT fuColorUse);

    QPointer<ClientWidget> target;
    QPoint origin;
    // The region being painted, in client coordinates; none outside painting.
    std::optional<QRegion> clip;

private:
    // The part of the logical rectangle that drawing may change, in client coordinates:
    // inside the surface and the clipping.
    QRegion drawable(long long left, long long top, long long right, long long bottom) const;
};
