/*
 * Carries drawing calls and state changes over to the device context behind an HDC, changing
 * Windows-style arguments into Qt types. A CDC needs a handle from Attach first; without one its
 * methods do nothing or return a failure value or an empty result. The setters keep their state in
 * the context, not in the CDC, and return the previous value so that a caller can put it back.
 */
#include "platform/ui/dc.h"

#include <algorithm>
#include <climits>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <QImage>
#include <QString>

#include "platform/ui/internal/device_context.h"

namespace {

// The one form of bitmap copy the program makes: the whole of an 8-bit BI_RGB top-down bitmap
// with all 256 colours in its table, every scan line given.
bool IsWholeTopDownDib(const BITMAPINFOHEADER& header, DWORD dwWidth, DWORD dwHeight, int xSrc,
                       int ySrc, UINT uStartScan, UINT cScanLines) {
    // A negative biHeight marks a top-down bitmap, and biClrUsed 0 stands for the full 256 colours
    // at 8 bits. INT_MIN is refused; it has no positive int counterpart.
    if (header.biBitCount != 8 || header.biCompression != BI_RGB || header.biWidth <= 0 ||
        header.biHeight >= 0 || header.biHeight == INT_MIN ||
        (header.biClrUsed != 0 && header.biClrUsed != 256)) {
        return false;
    }
    // With biHeight -480 this is 480, which both dwHeight and cScanLines must equal.
    const long long height = -static_cast<long long>(header.biHeight);
    return xSrc == 0 && ySrc == 0 && uStartScan == 0 && dwWidth == DWORD(header.biWidth) &&
           dwHeight == height && cScanLines == height;
}

}  // namespace

BOOL CDC::Attach(HDC hDC) {
    // A handle already held is not replaced: Detach must come first.
    if (m_hDC != nullptr || hDC == nullptr) {
        return FALSE;
    }
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    const HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (m_hDC == nullptr || lpRect == nullptr || pBrush == nullptr || !pBrush->IsValid()) {
        return;
    }
    const COLORREF c = pBrush->GetColor();
    // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are taken
    // apart and joined anew: 0x000000FF becomes 0xFFFF0000, both red.
    m_hDC->fillRect(*lpRect, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    // nCount is in UTF-8 bytes, not characters. A negative one is refused because Qt would take it
    // as a request to read up to the terminating zero.
    if (m_hDC == nullptr || nCount < 0 || (lpszString == nullptr && nCount > 0)) {
        return FALSE;
    }
    m_hDC->textOut(x, y, QString::fromUtf8(lpszString, nCount));
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    if (m_hDC == nullptr || nCount <= 0 || lpszString == nullptr) {
        return CSize();
    }
    const QSize size = m_hDC->textExtent(QString::fromUtf8(lpszString, nCount));
    return CSize(size.width(), size.height());
}

CFont* CDC::SelectObject(CFont* pFont) {
    // The font a fresh context has, which selected again brings the default font back.
    static CFont defaultFont;
    if (m_hDC == nullptr || pFont == nullptr) {
        return nullptr;
    }
    CFont* previous = m_hDC->font != nullptr ? m_hDC->font : &defaultFont;
    // The context keeps the pointer, not a copy, so the font must outlive its selection. A font
    // without m_hObject is stored as null, which stands for the default font.
    m_hDC->font = pFont->m_hObject != nullptr ? pFont : nullptr;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    if (m_hDC == nullptr) {
        return CLR_INVALID;
    }
    const QRgb previous = m_hDC->textColor;
    m_hDC->textColor = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    return RGB(qRed(previous), qGreen(previous), qBlue(previous));
}

int CDC::SetBkMode(int nBkMode) {
    if (m_hDC == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) {
        return 0;
    }
    const int previous = m_hDC->transparent ? TRANSPARENT : OPAQUE;
    m_hDC->transparent = nBkMode == TRANSPARENT;
    return previous;
}

UINT CDC::SetTextAlign(UINT nFlags) {
    if (m_hDC == nullptr) {
        return GDI_ERROR;
    }
    const UINT previous = (m_hDC->across == TextAcross::Centre ? TA_CENTER : TA_LEFT) |
                          (m_hDC->down == TextDown::Baseline ? TA_BASELINE : TA_TOP);
    // The whole mask is compared because these flags have several bits, some shared with other
    // alignments: TA_CENTER is 6 and TA_RIGHT 2, so TA_RIGHT alone gives Left.
    m_hDC->across = (nFlags & TA_CENTER) == TA_CENTER ? TextAcross::Centre : TextAcross::Left;
    m_hDC->down = (nFlags & TA_BASELINE) == TA_BASELINE ? TextDown::Baseline : TextDown::Top;
    return previous;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    if (m_hDC == nullptr || lpMetrics == nullptr) {
        return FALSE;
    }
    const QFontMetrics metrics = m_hDC->metrics();
    const QFont font = m_hDC->selectedFont();
    // The characters' height, the em, in the device's pixels: a made font's own, the default
    // font's as the screen resolves it.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    lpMetrics->tmAscent = metrics.ascent();
    lpMetrics->tmDescent = metrics.descent();
    lpMetrics->tmHeight = metrics.height();
    // The part of the line height beyond the em: height 19 with em 16 gives 3. An em larger than
    // the height gives 0, not a negative leading.
    lpMetrics->tmInternalLeading = std::max(metrics.height() - em, 0);
    return TRUE;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    const CPoint previous = GetWindowOrg();
    if (m_hDC != nullptr) {
        m_hDC->origin = QPoint(x, y);
    }
    return previous;
}

CPoint CDC::GetWindowOrg() const {
    if (m_hDC == nullptr) {
        return CPoint();
    }
    return CPoint(m_hDC->origin.x(), m_hDC->origin.y());
}

BOOL CDC::IsPrinting() const {
    return m_hDC != nullptr && m_hDC->printDevice != nullptr ? TRUE : FALSE;
}

int CDC::GetDeviceCaps(int nIndex) const {
    if (m_hDC == nullptr) {
        return 0;
    }
    switch (nIndex) {
        case HORZRES:
            return m_hDC->deviceSize().width();
        case VERTRES:
            return m_hDC->deviceSize().height();
        case LOGPIXELSX:
            return m_hDC->deviceDpi().width();
        case LOGPIXELSY:
            return m_hDC->deviceDpi().height();
        default:
            return 0;
    }
}

BOOL StretchRgbImage(HDC hdc, int xDest, int yDest, int nDestWidth, int nDestHeight, int nSrcWidth,
                     int nSrcHeight, const BYTE* pRgb) {
    if (hdc == nullptr || pRgb == nullptr || nSrcWidth <= 0 || nSrcHeight <= 0) {
        return FALSE;
    }
    // The image uses the caller's pixels without copying them, so pRgb must stay valid through
    // drawImage. The line length is given because Qt otherwise expects lines padded to 4 bytes: 5
    // pixels take 15 bytes here, not 16.
    const QImage image(pRgb, nSrcWidth, nSrcHeight, qsizetype(nSrcWidth) * 3,
                       QImage::Format_RGB888);
    hdc->drawImage(QRect(xDest, yDest, nDestWidth, nDestHeight), image);
    return TRUE;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD dwWidth, DWORD dwHeight, int xSrc,
                      int ySrc, UINT uStartScan, UINT cScanLines, const void* lpvBits,
                      const BITMAPINFO* lpbmi, UINT fuColorUse) {
    if (hdc == nullptr || lpvBits == nullptr || lpbmi == nullptr || fuColorUse != DIB_RGB_COLORS ||
        !IsWholeTopDownDib(lpbmi->bmiHeader, dwWidth, dwHeight, xSrc, ySrc, uStartScan,
                           cScanLines)) {
        return 0;
    }
    hdc->drawDib(xDest, yDest, lpbmi, static_cast<const BYTE*>(lpvBits));
    // Success gives the number of lines, which is the whole height; a refused call gives 0 and
    // draws nothing.
    return int(cScanLines);
}
