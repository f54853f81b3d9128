/*
 * Borrows a device context from the window's widget for the object's lifetime.
 */
#include "platform/ui/client_dc.h"

#include "platform/ui/internal/window_widget.h"
#include "platform/ui/wnd.h"

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr) {
        Attach(pWnd->m_hWnd->getDC());
    }
}

CClientDC::~CClientDC() {
    // A window destroyed in the meantime has no widget to take the context back.
    if (m_hDC != nullptr && m_pWnd->m_hWnd != nullptr) {
        m_pWnd->m_hWnd->releaseDC(m_hDC);
    }
    Detach();
}
