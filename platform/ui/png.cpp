/*
 * Wraps the caller's pixels as an indexed image, converts it to true colour, paints the rectangles
 * over it and saves.
 */
#include "png.h"

#include <QImage>
#include <QPainter>

#include "dib.h"

BOOL WriteDibPng(LPCTSTR path, const BITMAPINFO* info, const BYTE* bits,
                 const std::vector<RECT>& overlay, COLORREF overlayColor) {
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int width = h.biWidth;
    const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const auto stride = static_cast<qsizetype>(DibStride(width, 8));
    // The image uses the caller's bits without copying them, so they must stay valid until the
    // conversion below.
    QImage indexed(bits, width, height, stride, QImage::Format_Indexed8);
    QList<QRgb> colors(256);
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = info->bmiColors[i];
        colors[i] = qRgb(c.rgbRed, c.rgbGreen, c.rgbBlue);
    }
    indexed.setColorTable(colors);

    // QPainter cannot draw on an indexed image, hence the 32-bit copy.
    QImage picture = indexed.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor fill(GetRValue(overlayColor), GetGValue(overlayColor), GetBValue(overlayColor));
    for (const RECT& r : overlay) {
        painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), fill);
    }
    painter.end();
    return picture.save(QString::fromUtf8(path), "PNG") ? TRUE : FALSE;
}
