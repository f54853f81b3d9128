/*
 * Reads one pixel of the image behind a window's client area and repacks its red, green and blue
 * as a COLORREF, dropping the alpha.
 */
#include "platform/ui/testing/surface.h"

#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/wnd.h"

COLORREF GetSurfacePixel(const CWnd* pWnd, int x, int y) {
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr) {
        return CLR_INVALID;
    }
    const QImage& surface = pWnd->m_hWnd->client()->surface();
    if (!surface.rect().contains(x, y)) {
        return CLR_INVALID;
    }
    const QRgb pixel = surface.pixel(x, y);
    // RGB leaves the top byte 0, so no real colour equals CLR_INVALID.
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
