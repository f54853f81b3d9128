// The widget behind a window's HWND: the client area with the window's own scroll bars around
// it, the window's class and style, its invalid region and paint messages, its device
// contexts. It calls the window's handlers; it forgets the window when the window goes.
#pragma once

#include <memory>

#include <QRegion>
#include <QWidget>

#include "platform/ui/internal/device_context.h"
#include "platform/ui/internal/window_class.h"
#include "platform/ui/wnd.h"

class ClientWidget;
class WindowScrollBar;
class WindowTimers;
struct PAINTSTRUCT;

class WindowWidget : public QWidget {
public:
    WindowWidget(CWnd* wnd, const WindowClass& windowClass, const CREATESTRUCT& cs, CWnd* parentWnd,
                 QWidget* parent, Qt::WindowFlags flags);
    ~WindowWidget() override;

    CWnd* wnd() const { return m_pWnd; }
    // Stops all calls to the window's handlers.
    void detach() { m_pWnd = nullptr; }
    CWnd* parentWnd() const { return m_pParentWnd; }
    const WindowClass& windowClass() const { return m_class; }
    DWORD windowStyle() const;
    UINT id() const { return m_nID; }
    ClientWidget* client() const { return m_client; }
    // TRUE while the window hears in OnSetFocus that it got the focus, before Qt tells screen
    // readers so.
    bool takingFocus() const { return m_bTakingFocus; }
    WindowScrollBar* scrollBar(int nBar) const { return m_bars[nBar]; }
    WindowTimers* timers() const { return m_timers; }
    QRect clientRect() const;
    // The window widget of the parent window of a child window, else null.
    WindowWidget* parentWindowWidget() const;

    // Places the client area and the shown bars. A new client size resizes the surface,
    // invalidates as the class styles say (with bRepaint) and, once the window is created,
    // reaches the window's OnSize.
    void layoutParts(bool bRepaint);
    // The end of creation: the first OnSize and the whole client area invalid.
    void finishCreate();
    void moveTo(int x, int y, int width, int height, bool bRepaint);
    bool showWindow(bool bShow);

    // Adds the region (client coordinates) to the invalid region and asks for a paint
    // message; with bChildren the child windows beneath it too.
    void invalidate(const QRegion& region, bool bErase, bool bChildren);
    // Paints the invalid region now, then the children's.
    void updateNow();
    HDC beginPaint(PAINTSTRUCT* ps);
    void endPaint(const PAINTSTRUCT& ps);
    HDC getDC();
    // Gives the context back; what the window's contexts drew outside painting is shown now.
    void releaseDC(HDC dc);
    // The wheel turned over the window: its handlers, then, for what they leave, the parent
    // window's, as the default window procedure passes the message on.
    void deliverWheel(QWheelEvent* event);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The wheel over the window's own bars, which leave it to the window.
    void wheelEvent(QWheelEvent* event) override;
    // The keys the virtual-key table knows go to the window's key handlers; others go on to the
    // parent widget.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    using KeyHandler = void (CWnd::*)(UINT, UINT, UINT);
    // The key to the window's handler as its virtual key; a key the table does not know goes on.
    void deliverKey(QKeyEvent* event, KeyHandler handler);
    void postPaint();
    void deliverPaint();
    QList<WindowWidget*> childWindows() const;

    CWnd* m_pWnd;
    CWnd* m_pParentWnd;
    WindowClass m_class;
    DWORD m_style;
    UINT m_nID;
    ClientWidget* m_client;
    WindowScrollBar* m_bars[2];
    WindowTimers* m_timers;
    std::unique_ptr<HDC__> m_ownDC;
    QRegion m_update;
    bool m_bErase = false;
    bool m_bPaintPosted = false;
    bool m_bCreated = false;
    bool m_bRepaintOnResize = true;
    bool m_bTakingFocus = false;
    QSize m_reported;
};
