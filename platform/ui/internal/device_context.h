// The device context behind an HDC: the client area it draws on (or the printer page), its
// window origin, the state of its text and, while it paints, the region it is clipped to; the
// drawing of CDC, SetDIBitsToDevice and StretchRgbImage.
#pragma once

#include <optional>

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QRgb>
#include <QString>

#include "platform/core/types.h"

class CFont;
class ClientWidget;
class QFont;
class QFontMetrics;
class QPainter;
class QPrinter;

// TextOut's placing of its text: across, its left or its middle at the point; down, the top of
// its box or its baseline.
enum class TextAcross { Left, Centre };
enum class TextDown { Top, Baseline };

struct HDC__ {
    explicit HDC__(ClientWidget* target);

    // Fills the logical rectangle.
    void fillRect(const RECT& logical, QRgb color);
    // Draws the text in the font selected and the text colour, on a white box unless
    // transparent, placed at the logical point as the alignment says.
    void textOut(int x, int y, const QString& text);
    // The size of the text in the font selected.
    QSize textExtent(const QString& text) const;
    // The font selected and its measures on the device: the printer's page, else an image, as
    // the surface is one.
    QFont selectedFont() const;
    QFontMetrics metrics() const;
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
    // The printer, for a printer's context, and its page once the page is begun; the client
    // area is not drawn then, and nothing is before the page begins.
    QPrinter* printDevice = nullptr;
    QPainter* printer = nullptr;
    QPoint origin;
    // The text's state: the font selected (none: the default font), its colour, whether its box
    // is filled and where it stands against the point of TextOut.
    CFont* font = nullptr;
    QRgb textColor = qRgb(0, 0, 0);
    bool transparent = false;
    TextAcross across = TextAcross::Left;
    TextDown down = TextDown::Top;
    // The region being painted, in client coordinates; none outside painting.
    std::optional<QRegion> clip;

private:
    // The part of the logical rectangle that drawing may change, in client coordinates:
    // inside the surface and the clipping.
    QRegion drawable(long long left, long long top, long long right, long long bottom) const;
};
