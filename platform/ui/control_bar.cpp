/*
 * Holds what the bars of a frame have in common, around a Qt widget that the derived class makes.
 * Creation runs in a fixed order: BeginCreate checks the parent and records the parameters, the
 * derived class stores its widget in m_pWidget, and EndCreate shows or hides it and adds the bar
 * to the frame. Destruction takes the bar out of the frame before the widget goes.
 */
#include "platform/ui/control_bar.h"

#include <QToolBar>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/internal/control_bar_widget.h"

CControlBar::CControlBar() : m_pWidget(std::make_unique<ControlBarWidget>()) {}

CControlBar::~CControlBar() {
    if (m_pFrame != nullptr) {
        m_pFrame->RemoveControlBar(this);
    }
    delete m_pWidget->widget;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    // Masking both sides keeps WS_VISIBLE intact if the style is changed between BeginCreate and
    // EndCreate.
    m_dwStyle = (m_dwStyle & ~CBRS_ALL) | (dwStyle & CBRS_ALL);
}

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    // Only the alignment bits count: CBRS_TOP is 0x2800 and leaves 0x2000, the top side alone.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    auto* toolBar = qobject_cast<QToolBar*>(m_pWidget->widget);
    // Without a toolbar widget the sides are only recorded, so a toolbar must have its widget
    // before this call for Qt to follow them.
    if (toolBar == nullptr) {
        return;
    }
    Qt::ToolBarAreas areas;
    if (m_dwDockStyle & CBRS_ALIGN_LEFT) {
        areas |= Qt::LeftToolBarArea;
    }
    if (m_dwDockStyle & CBRS_ALIGN_TOP) {
        areas |= Qt::TopToolBarArea;
    }
    if (m_dwDockStyle & CBRS_ALIGN_RIGHT) {
        areas |= Qt::RightToolBarArea;
    }
    if (m_dwDockStyle & CBRS_ALIGN_BOTTOM) {
        areas |= Qt::BottomToolBarArea;
    }
    toolBar->setAllowedAreas(areas);
    toolBar->setMovable(m_dwDockStyle != 0);
    toolBar->setFloatable(m_dwDockStyle != 0);
}

BOOL CControlBar::IsVisible() const {
    // isHidden tells the widget's own state, whereas isVisible would also need every ancestor to
    // be shown.
    return m_pWidget->widget != nullptr && !m_pWidget->widget->isHidden() ? TRUE : FALSE;
}

BOOL CControlBar::IsCreated() const {
    return m_pWidget->widget != nullptr ? TRUE : FALSE;
}

BOOL CControlBar::BeginCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    auto* pFrame = dynamic_cast<CFrameWnd*>(pParentWnd);
    // A bar is made only once, and only in a frame that already has its host.
    if (pFrame == nullptr || pFrame->GetHost() == nullptr || IsCreated()) {
        return FALSE;
    }
    m_pFrame = pFrame;
    m_dwStyle = dwStyle & (CBRS_ALL | WS_VISIBLE);
    m_nID = nID;
    return TRUE;
}

void CControlBar::EndCreate() {
    m_pWidget->widget->setVisible((m_dwStyle & WS_VISIBLE) != 0);
    // WS_VISIBLE was kept only to reach the line above; from now on the widget itself holds that
    // state.
    m_dwStyle &= CBRS_ALL;
    m_pFrame->AddControlBar(this);
}
