/*
 * Ties a paint to the object's lifetime; without a window nothing begins, and a window gone
 * meanwhile skips endPaint.
 */
#include "platform/ui/paint_dc.h"

#include "platform/ui/internal/window_widget.h"
#include "platform/ui/wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr) {
        Attach(pWnd->m_hWnd->beginPaint(&m_ps));
    }
}

CPaintDC::~CPaintDC() {
    if (m_hDC != nullptr && m_pWnd->m_hWnd != nullptr) {
        m_pWnd->m_hWnd->endPaint(m_ps);
    }
    Detach();
}
