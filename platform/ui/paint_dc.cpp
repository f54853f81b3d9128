#include "paint_dc.h"

#include "internal/window_widget.h"
#include "wnd.h"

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
