#include "device_context.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "client_widget.h"
#include "dib.h"

namespace {

int ToInt(long long v) {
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
        std::memcpy(&four, src + i, sizeof four);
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
        QPainter painter(&target->surface());
        painter.setClipRegion(region);
        painter.drawImage(logical.translated(-origin), image);
    }
    target->flush(region);
}

QSize HDC__::deviceSize() const {
    if (printer != nullptr) {
        return QSize(printer->device()->width(), printer->device()->height());
    }
    return target != nullptr ? target->surface().size() : QSize();
}

QSize HDC__::deviceDpi() const {
    const QPaintDevice* device = printer != nullptr ? printer->device() : target.data();
    return device != nullptr ? QSize(device->logicalDpiX(), device->logicalDpiY()) : QSize();
}

QRegion HDC__::drawable(long long left, long long top, long long right, long long bottom) const {
    if (target == nullptr) {
        return QRegion();
    }
    const QSize size = target->surface().size();
    const long long l = std::max<long long>(left - origin.x(), 0);
    const long long t = std::max<long long>(top - origin.y(), 0);
    const long long r = std::min<long long>(right - origin.x(), size.width());
    const long long b = std::min<long long>(bottom - origin.y(), size.height());
    if (l >= r || t >= b) {
        return QRegion();
    }
    QRegion region(QRect(ToInt(l), ToInt(t), ToInt(r - l), ToInt(b - t)));
    if (clip) {
        region &= *clip;
    }
    return region;
}

void HDC__::fillRect(const RECT& logical, QRgb color) {
    const QRegion region = drawable(logical.left, logical.top, logical.right, logical.bottom);
    if (region.isEmpty()) {
        return;
    }
    QImage& surface = target->surface();
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
            std::fill(line + rect.left(), line + rect.left() + rect.width(), color);
        }
    }
    target->flush(region);
}

void HDC__::textOut(int x, int y, const QString& text) {
    if (target == nullptr || text.isEmpty()) {
        return;
    }
    QImage& surface = target->surface();
    const QFont font = DefaultFont();
    const QFontMetrics metrics(font, &surface);
    const long long width = metrics.horizontalAdvance(text);
    const QRegion region = drawable(x, y, x + width, static_cast<long long>(y) + metrics.height());
    if (region.isEmpty()) {
        return;
    }
    const QRect box(x - origin.x(), y - origin.y(), ToInt(width), metrics.height());
    {
        QPainter painter(&surface);
        painter.setClipRegion(region);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(box.left(), box.top() + metrics.ascent(), text);
    }
    target->flush(region);
}

int HDC__::setDIBits(int xDest, int yDest, DWORD dwWidth, DWORD dwHeight, int xSrc, int ySrc,
                     UINT uStartScan, UINT cScanLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                     UINT fuColorUse) {
    if (lpvBits == nullptr || lpbmi == nullptr || fuColorUse != DIB_RGB_COLORS) {
        return 0;
    }
    const BITMAPINFOHEADER& header = lpbmi->bmiHeader;
    if (header.biBitCount != 8 || header.biCompression != BI_RGB || header.biWidth <= 0 ||
        header.biHeight == 0 || header.biHeight == INT32_MIN) {
        return 0;
    }
    const long long width = header.biWidth;
    const bool topDown = header.biHeight < 0;
    const long long height = topDown ? -static_cast<long long>(header.biHeight) : header.biHeight;
    const long long stride = DibStride(header.biWidth, 8);

    // The scan lines that the bits hold, and the picture rows (top row 0) they are.
    const long long firstScan = uStartScan;
    const long long endScan = std::min<long long>(height, firstScan + cScanLines);
    if (firstScan >= endScan) {
        return 0;
    }
    const int lines = static_cast<int>(endScan - firstScan);
    const long long rowTop = topDown ? firstScan : height - endScan;
    const long long rowEnd = topDown ? endScan : height - firstScan;

    // The source rectangle in picture coordinates, cut to the pixels that exist.
    const long long srcLeft = xSrc;
    const long long srcTop = topDown ? ySrc : height - ySrc - static_cast<long long>(dwHeight);
    const long long left = std::max<long long>(srcLeft, 0);
    const long long right = std::min<long long>(srcLeft + dwWidth, width);
    const long long top = std::max(srcTop, rowTop);
    const long long bottom = std::min(srcTop + static_cast<long long>(dwHeight), rowEnd);
    if (left >= right || top >= bottom) {
        return lines;
    }
    const long long toLogicalX = static_cast<long long>(xDest) - srcLeft;
    const long long toLogicalY = static_cast<long long>(yDest) - srcTop;
    const QRegion region =
        drawable(left + toLogicalX, top + toLogicalY, right + toLogicalX, bottom + toLogicalY);
    if (region.isEmpty()) {
        return lines;
    }

    // The colour table follows the header; entries beyond the used ones are black.
    QRgb colors[256];
    std::fill(std::begin(colors), std::end(colors), qRgb(0, 0, 0));
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(lpbmi) + header.biSize);
    const DWORD used = header.biClrUsed == 0 ? 256 : std::min<DWORD>(header.biClrUsed, 256);
    for (DWORD i = 0; i < used; ++i) {
        colors[i] = qRgb(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
    }

    // Only the pixels of the drawable region are converted, from the bottom line up, so that the
    // lines a repaint reads first are the last written and still in the cache. A bitmap of
    // blocks repeats most of its lines: a line with the same bytes as the line below it is
    // copied from the pixels that line gave.
    const auto* bits = static_cast<const BYTE*>(lpvBits);
    const long long toPictureX = origin.x() - toLogicalX;
    const long long toPictureY = origin.y() - toLogicalY;
    QImage& surface = target->surface();
    uchar* const surfaceBits = surface.bits();
    const qsizetype surfaceStride = surface.bytesPerLine();
    for (const QRect& rect : region) {
        const int left = rect.left();
        const int width = rect.width();
        const BYTE* below = nullptr;
        const QRgb* belowDst = nullptr;
        for (int y = rect.bottom(); y >= rect.top(); --y) {
            const long long row = y + toPictureY;
            const long long scan = topDown ? row : height - 1 - row;
            const BYTE* src = bits + (scan - firstScan) * stride + (left + toPictureX);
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
    return lines;
}
