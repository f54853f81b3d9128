/*
 * Draws for a device context either on a window's surface image or on a printer's page. For a
 * window, drawable() turns logical coordinates into surface ones and cuts them to the surface and
 * the clip region; the pixels are written there, and flush() then records the region for showing.
 * For a page, a QPainter draws directly, with only the origin taken off. A context with a print
 * device but no painter can measure text but not draw it.
 */
#include "platform/ui/internal/device_context.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "platform/core/dib.h"
#include "platform/ui/gdi.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/font_object.h"

namespace {

int ToInt(long long v) {
    // Clamps where a plain cast would wrap, so that a far-off coordinate stays on its own side.
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The default font of a device context, drawn without smoothing so that the text is black on
// white, pixel for pixel.
QFont DefaultFont() {
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One line of 8-bit pixels through the colour table. Four equal pixels in a row, common in a
// bitmap of blocks, take one look-up.
void ConvertLine(const BYTE* src, QRgb* dst, int width, const QRgb* colors) {
    int i = 0;
    for (; i + 4 <= width; i += 4) {
        std::uint32_t four;
        // Copied because src + i need not be aligned for a 32-bit read.
        std::memcpy(&four, src + i, sizeof four);
        // The multiplication repeats the low byte in all four places, 0x07 becoming 0x07070707, so
        // equality means four equal pixels in either byte order.
        if (four == (four & 0xFFu) * 0x01010101u) {
            std::fill_n(dst + i, 4, colors[four & 0xFFu]);
        } else {
            dst[i] = colors[src[i]];
            dst[i + 1] = colors[src[i + 1]];
            dst[i + 2] = colors[src[i + 2]];
            dst[i + 3] = colors[src[i + 3]];
        }
    }
    for (; i < width; ++i) {
        dst[i] = colors[src[i]];
    }
}

}  // namespace

HDC__::HDC__(ClientWidget* widget) : target(widget) {}

void HDC__::drawImage(const QRect& logical, const QImage& image) {
    if (printer != nullptr) {
        // Exact colours on the page: no lossy compression of the picture in a PDF file.
        printer->setRenderHint(QPainter::LosslessImageRendering);
        printer->drawImage(logical.translated(-origin), image);
        return;
    }
    const QRegion region = drawable(logical.left(), logical.top(),
                                    static_cast<long long>(logical.left()) + logical.width(),
                                    static_cast<long long>(logical.top()) + logical.height());
    if (region.isEmpty()) {
        return;
    }
    {
        // The inner scope ends the painter before flush(), so nothing is still painting on the
        // surface by then.
        QPainter painter(&target->surface());
        painter.setClipRegion(region);
        painter.drawImage(logical.translated(-origin), image);
    }
    target->flush(region);
}

QSize HDC__::deviceSize() const {
    if (printDevice != nullptr) {
        return QSize(printDevice->width(), printDevice->height());
    }
    // Without any device this is the invalid QSize(), whose sides are -1.
    return target != nullptr ? target->surface().size() : QSize();
}

QSize HDC__::deviceDpi() const {
    const QPaintDevice* device =
        printDevice != nullptr ? static_cast<const QPaintDevice*>(printDevice) : target.data();
    return device != nullptr ? QSize(device->logicalDpiX(), device->logicalDpiY()) : QSize();
}

QRegion HDC__::drawable(long long left, long long top, long long right, long long bottom) const {
    if (target == nullptr) {
        return QRegion();
    }
    const QSize size = target->surface().size();
    // With the origin at 10 and a surface 100 wide, logical 5 to 60 becomes -5 to 50 and is cut to
    // 0 to 50. The right and bottom edges are exclusive, and long long keeps the subtraction from
    // overflowing.
    const long long l = std::max<long long>(left - origin.x(), 0);
    const long long t = std::max<long long>(top - origin.y(), 0);
    const long long r = std::min<long long>(right - origin.x(), size.width());
    const long long b = std::min<long long>(bottom - origin.y(), size.height());
    if (l >= r || t >= b) {
        return QRegion();
    }
    QRegion region(QRect(ToInt(l), ToInt(t), ToInt(r - l), ToInt(b - t)));
    if (clip) {
        // Applied after the origin has been taken off, so the clip region is in surface
        // coordinates.
        region &= *clip;
    }
    return region;
}

void HDC__::fillRect(const RECT& logical, QRgb color) {
    if (printer != nullptr) {
        if (logical.right <= logical.left || logical.bottom <= logical.top) {
            return;
        }
        printer->fillRect(QRect(ToInt(logical.left - origin.x()), ToInt(logical.top - origin.y()),
                                ToInt((long long)logical.right - logical.left),
                                ToInt((long long)logical.bottom - logical.top)),
                          QColor(color));
        return;
    }
    const QRegion region = drawable(logical.left, logical.top, logical.right, logical.bottom);
    if (region.isEmpty()) {
        return;
    }
    QImage& surface = target->surface();
    for (const QRect& rect : region) {
        // bottom() is the last line inside the rectangle, hence <=, while the end given to
        // std::fill is one past the last pixel. Writing QRgb values directly relies on a surface
        // of 32-bit pixels.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
            std::fill(line + rect.left(), line + rect.left() + rect.width(), color);
        }
    }
    target->flush(region);
}

QFont HDC__::selectedFont() const {
    return font != nullptr && font->m_hObject != nullptr ? font->m_hObject->font : DefaultFont();
}

// On a printer's page the font's measures are the page's; elsewhere the surface's.
QFontMetrics HDC__::metrics() const {
    const QFont shown = selectedFont();
    if (printDevice != nullptr) {
        return QFontMetrics(shown, printDevice);
    }
    // A one-pixel image serves as the measuring device, so text can be measured even when the
    // context has no window.
    const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(shown, &device);
}

void HDC__::textOut(int x, int y, const QString& text) {
    if ((target == nullptr && printer == nullptr) ||
        (printDevice != nullptr && printer == nullptr) || text.isEmpty()) {
        return;
    }
    const QFontMetrics measures = metrics();
    const long long width = measures.horizontalAdvance(text);
    // Centred at x 100, a text 31 wide starts at 100 - 15 = 85. For a baseline at y 50 and an
    // ascent of 12 the box starts at 38.
    const long long left = across == TextAcross::Centre ? x - width / 2 : x;
    const long long top = down == TextDown::Baseline ? y - measures.ascent() : y;
    const QRect box(ToInt(left - origin.x()), ToInt(top - origin.y()), ToInt(width),
                    measures.height());
    // Shared by page and surface, so both place the text alike. drawText takes the baseline, so
    // the ascent is added back to the top of the box.
    const auto draw = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        if (!transparent) {
            painter.fillRect(box, Qt::white);
        }
        painter.setPen(QColor(textColor));
        painter.setFont(selectedFont());
        painter.drawText(box.left(), box.top() + measures.ascent(), text);
    };
    if (printer != nullptr) {
        draw(*printer);
        return;
    }
    const QRegion region = drawable(left, top, left + width, top + measures.height());
    if (region.isEmpty()) {
        return;
    }
    {
        QPainter painter(&target->surface());
        painter.setClipRegion(region);
        draw(painter);
    }
    target->flush(region);
}

QSize HDC__::textExtent(const QString& text) const {
    const QFontMetrics measures = metrics();
    return QSize(measures.horizontalAdvance(text), measures.height());
}

void HDC__::drawDib(int xDest, int yDest, const BITMAPINFO* lpbmi, const BYTE* bits) {
    const BITMAPINFOHEADER& header = lpbmi->bmiHeader;
    const long long width = header.biWidth;
    // A bitmap stored from the top line down has a negative biHeight, which gives a positive
    // height here. A positive biHeight gives an empty region, and nothing is drawn.
    const long long height = -static_cast<long long>(header.biHeight);
    const long long stride = DibStride(header.biWidth, 8);
    const QRegion region = drawable(xDest, yDest, xDest + width, yDest + height);
    if (region.isEmpty()) {
        return;
    }

    // The colour table of 256 entries follows the header.
    QRgb colors[256];
    // The table is found through biSize, not sizeof, because a header may be longer than
    // BITMAPINFOHEADER.
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(lpbmi) + header.biSize);
    for (int i = 0; i < 256; ++i) {
        colors[i] = qRgb(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
    }

    // Only the pixels of the drawable region are converted, from the bottom line up, so that the
    // lines a repaint reads first are the last written and still in the cache. A bitmap of
    // blocks repeats most of its lines: a line with the same bytes as the line below it is
    // copied from the pixels that line gave.
    const long long toPictureX = static_cast<long long>(origin.x()) - xDest;
    const long long toPictureY = static_cast<long long>(origin.y()) - yDest;
    QImage& surface = target->surface();
    // bits() detaches the image from any copy sharing its pixels, which has to happen before the
    // loop writes through raw pointers.
    uchar* const surfaceBits = surface.bits();
    const qsizetype surfaceStride = surface.bytesPerLine();
    for (const QRect& rect : region) {
        const int left = rect.left();
        const int width = rect.width();
        // Starts afresh for each rectangle, since the lines of another one cover other columns or
        // another width.
        const BYTE* below = nullptr;
        const QRgb* belowDst = nullptr;
        for (int y = rect.bottom(); y >= rect.top(); --y) {
            // Stays inside the bitmap because drawable() was given the bitmap's own rectangle. The
            // stride, not the width, leads from line to line, as the lines of a DIB are padded to
            // four bytes.
            const BYTE* src = bits + (y + toPictureY) * stride + (left + toPictureX);
            QRgb* dst = reinterpret_cast<QRgb*>(surfaceBits + y * surfaceStride) + left;
            if (below != nullptr && std::memcmp(src, below, size_t(width)) == 0) {
                std::memcpy(dst, belowDst, size_t(width) * sizeof(QRgb));
            } else {
                ConvertLine(src, dst, width, colors);
            }
            below = src;
            belowDst = dst;
        }
    }
    target->flush(region);
}
