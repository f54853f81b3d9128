/*
 * A brush is a plain value, a colour with a flag saying whether it exists, while a font owns a
 * heap-allocated HFONT__ that holds a QFont. DeleteObject returns FALSE when there is nothing to
 * delete, and a deleted font can be created again.
 */
#include "platform/ui/gdi.h"

#include <algorithm>

#include <QFont>

#include "platform/ui/dc.h"
#include "platform/ui/internal/font_object.h"

namespace {

constexpr int SCREEN_DPI = 96;

}  // namespace

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    m_color = color;
    m_bValid = TRUE;
    return TRUE;
}

BOOL CBrush::DeleteObject() {
    const BOOL existed = m_bValid;
    m_bValid = FALSE;
    return existed;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    if (m_hObject != nullptr || nPointSize <= 0) {
        return FALSE;
    }
    const int dpi = pDC != nullptr && pDC->GetDeviceCaps(LOGPIXELSY) > 0
                        ? pDC->GetDeviceCaps(LOGPIXELSY)
                        : SCREEN_DPI;
    // The height of the characters (the em), rounded to the device's pixels, at least one.
    QFont font(QString::fromUtf8(lpszFaceName != nullptr ? lpszFaceName : ""));
    // 720 is ten times the 72 points of an inch, and 360 rounds to nearest: size 90 at 96 dpi
    // gives (8640 + 360) / 720 = 12 pixels.
    font.setPixelSize(std::max(1, int((nPointSize * (long long)dpi + 360) / 720)));
    font.setStyleStrategy(QFont::NoAntialias);
    m_hObject = new HFONT__{font};
    return TRUE;
}

BOOL CFont::DeleteObject() {
    if (m_hObject == nullptr) {
        return FALSE;
    }
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}
