// The device context behind an HDC: the client area it draws on (or the printer page), its
// window origin and, while it paints, the region it is clipped to; the drawing of CDC,
// SetDIBitsToDevice and StretchRgbImage.
#pragma once

#include <optional>

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QRgb>
#include <QString>

#include "platform/core/types.h"

class ClientWidget;
class QPainter;

struct HDC__ {
    explicit HDC__(ClientWidget* target);

    // Fills the logical rectangle.
    void fillRect(const RECT& logical, QRgb color);
    // Draws the text in the default font, black on an opaque white box, top-left at the
    // logical point.
    void textOut(int x, int y, const QString& text);
    // The size of the text in the default font.
    static QSize textExtent(const QString& text);
    // Draws the whole of a top-down 8-bit bitmap with a colour table of 256 entries, its
    // top-left pixel at the logical point.
    void drawDib(int xDest, int yDest, const BITMAPINFO* lpbmi, const BYTE* bits);
    // Draws the image scaled onto the logical rectangle, each pixel a block of device pixels.
    void drawImage(const QRect& logical, const QImage& image);
    // The extent in device pixels (the client area, or the page's printable area) and the
    // device's pixels per inch.
    QSize deviceSize() const;
    QSize deviceDpi() const;

    QPointer<ClientWidget> target;
    // The page of the printer, for a printer's context; the client area is not drawn then.
    QPainter* printer = nullptr;
    QPoint origin;
    // The region being painted, in client coordinates; none outside painting.
    std::optional<QRegion> clip;

private:
    // The part of the logical rectangle that drawing may change, in client coordinates:
    // inside the surface and the clipping.
    QRegion drawable(long long left, long long top, long long right, long long bottom) const;
};
