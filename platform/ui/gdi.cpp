/*
 * A brush is a colour and a valid flag; deleting twice returns FALSE.
 */
#include "platform/ui/gdi.h"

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
