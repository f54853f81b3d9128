// CWnd: a window of the program, backed by a widget once created: a client area with its own
// surface, the window's own scroll bars, and virtual handlers for the messages it receives.
// Before creation (and after destruction) every window operation is harmless: invalidation,
// updating and sizing do nothing, and GetSafeHwnd() is null.
#pragma once

#include <string>

#include "platform/core/rect.h"
#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/scroll_info.h"
#include "platform/ui/window_styles.h"

class CDC;
class CScrollBar;
class WindowWidget;

using HWND = WindowWidget*;
using HDROP = struct HDROP__*;

// A position or size of a top-level window that the system chooses.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// nType of OnSize.
constexpr UINT SIZE_RESTORED = 0;

// nFlags of the mouse handlers: the buttons held and the keys down.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

// OnGetDlgCode's answer: the keys a window takes while it has the focus.
constexpr UINT DLGC_WANTARROWS = 0x0001;   // the arrow keys
constexpr UINT DLGC_WANTALLKEYS = 0x0004;  // every key the frame's accelerators leave

// nFlags of the key handlers: the key was down already (a key held down repeats).
constexpr UINT KF_REPEAT = 0x4000;

// The wheel's turn of one notch, in the units of OnMouseWheel's zDelta.
constexpr short WHEEL_DELTA = 120;

// ShowWindow commands, and the show states of a window placement.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

// Where a top-level window stands: its rectangle on the screen when it is neither maximised
// nor full-screen (the window's inside, without the frame the desktop draws), and whether it
// is maximised.
struct WINDOWPLACEMENT {
    UINT showCmd;  // SW_SHOWNORMAL or SW_SHOWMAXIMIZED
    RECT rcNormalPosition;
};

struct CREATESTRUCT {
    LPCTSTR lpszClass;
    LPCTSTR lpszName;
    DWORD style;
    int x, y, cx, cy;
    HWND hwndParent;
    UINT nID;
};
using LPCREATESTRUCT = CREATESTRUCT*;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys the window, and with it its child windows.
    ~CWnd() override;

    // Called with the creation parameters before the window is made; FALSE cancels creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Makes the window. With WS_CHILD it is a child of pParentWnd's client area, rect in the
    // parent's client coordinates; otherwise it is a top-level window (owned by pParentWnd
    // when given), rect on the screen, CW_USEDEFAULT leaving position or size to the system.
    // lpszWindowName is the caption of a top-level window. Calls OnCreate, then OnSize with
    // the client size, then shows the window if WS_VISIBLE is set. FALSE, with no window, when
    // the class is unknown, a child has no parent, PreCreateWindow refuses or OnCreate
    // returns -1.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Destroys the window and its children; FALSE when there was none.
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The parent (or owner) window given to Create; null for a top-level window without one.
    CWnd* GetParent() const;
    int GetDlgCtrlID() const;
    DWORD GetStyle() const;

    // SW_SHOW or SW_HIDE; returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Moves and sizes the window (in the parent's client coordinates for a child). The window
    // gets OnSize when its client size changes. With bRepaint the changed part is invalidated
    // as the class styles say, and the part of the parent that the window uncovers.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    // The client area, at (0, 0): the window less the scroll bars that are shown.
    void GetClientRect(LPRECT lpRect) const;
    // The whole window on the screen.
    void GetWindowRect(LPRECT lpRect) const;
    // What a screen reader says of the window: its name and a longer description.
    void SetAccessibleText(LPCTSTR lpszName, LPCTSTR lpszDescription);
    // A top-level window's placement; FALSE when there is no window.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    // Moves and sizes a top-level window to the placement, maximised when it says so. A
    // rectangle whose middle is on no screen is moved onto the primary screen's free area and
    // made to fit it. FALSE when there is no window.
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    // A top-level window's place, size and state as the desktop's programs keep them (Qt's
    // saveGeometry), as text to store; empty when there is no window.
    std::string SaveWindowGeometry() const;
    // Puts the window back where SaveWindowGeometry found it; one whose middle is on no screen
    // is moved and fitted as SetWindowPlacement does. FALSE, changing nothing, when there is no
    // window or the text is no such state.
    BOOL RestoreWindowGeometry(const std::string& state);
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;

    // Adds the rectangle (null: the whole client area) to the region that the next OnPaint
    // paints, with erasing when bErase; child windows beneath it are invalidated too. The
    // paint comes when the message loop runs, or at UpdateWindow.
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    // Paints what is invalid, at once: OnPaint of the window, then of its children.
    void UpdateWindow();

    // Reads the parts of the bar named by nMask into the record (fMask becomes nMask).
    // nTrackPos is the thumb's place while it is dragged, the position otherwise.
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // Sets the parts of the bar named by fMask, keeping them in range: the page within 0 to
    // nMax - nMin + 1, the position within nMin to nMax - max(nPage - 1, 0). A range or page
    // that makes the bar unnecessary (no position but nMin left) removes it, or with
    // SIF_DISABLENOSCROLL disables it where it is; a necessary one shows and enables it. A
    // change of the bars' visibility changes the client area and reaches OnSize. bRedraw is
    // accepted; the bar always shows its new state.
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);

    // Sends the mouse input to this window until ReleaseCapture; returns the window that had
    // it before.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Sets the timer nIDEvent of the window: every nElapse milliseconds (at least 10) the window
    // gets OnTimer(nIDEvent) while the message loop runs, until KillTimer or the window's end.
    // A timer that is set already starts anew with the new interval. Returns nIDEvent, or 0
    // without a window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    // FALSE when the window has no such timer.
    BOOL KillTimer(UINT_PTR nIDEvent);

    // A child's notification that carries a record: lParam points to it, an NMHDR first
    // (platform/ui/cmd_target.h), wParam is the child's identifier. A child sends it with
    // GetParent()->OnNotify(GetDlgCtrlID(), LPARAM(&record), &result). The base offers it to
    // OnCmdMsg as the notification idFrom, code, where the table's entry for it gets the record;
    // TRUE when one handled it. *pResult is 0 unless the handler sets it.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // With bAccept, files dragged from other programs may be dropped on the window, which then
    // gets OnDropFiles once the drop is over.
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // Message handlers. The base versions do the default handling.
    // After creation, before the window is shown; -1 destroys it. The base returns 0.
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The base begins and ends painting, which validates the region and erases it if asked.
    virtual void OnPaint();
    // At the start of painting when erasing was asked for; TRUE when it erased. The base
    // fills the region with the class background and returns TRUE, or returns FALSE when the
    // class has none.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    // cx and cy are the new client width and height.
    virtual void OnSize(UINT nType, int cx, int cy);
    // The user's action on the window's own bar, pScrollBar null. For the thumb codes nPos
    // carries the low 16 bits of the track position, as the message does; GetScrollInfo
    // gives the full 32-bit track position. Other codes carry 0.
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // point is in client coordinates. A double click arrives as a second button-down.
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    // Every move over the window, or anywhere while it has the capture.
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    // The mouse left the client area; not while the window has the capture.
    virtual void OnMouseLeave();
    // The keys the window takes while it has the focus (DLGC_...); the base: none. Asked once, as
    // the window is made: a window that takes keys takes the focus by Tab and by a click, and
    // gets the four handlers below; one that takes none never has the focus.
    virtual UINT OnGetDlgCode();
    // A key went down or up while the window has the focus: nChar its virtual-key code (letters
    // and digits as their upper-case characters, VK_SHIFT for either Shift), nRepCnt 1, nFlags
    // KF_REPEAT for a key held down. A key of the frame's accelerators never comes here. Which
    // modifiers are held, GetKeyState says (platform/ui/key_state.h).
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The window got or lost the focus; the other window, when the focus came from or goes to
    // one, else null.
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    // A timer set with SetTimer is due.
    virtual void OnTimer(UINT_PTR nIDEvent);
    // Files were dropped on the window; the base ignores them.
    virtual void OnDropFiles(HDROP hDropInfo);
    // The mouse wheel turned over the window, zDelta in WHEEL_DELTA a notch, positive away from
    // the user; pt is on the screen. OnMouseHWheel: a horizontal wheel or tilt, positive to the
    // right. FALSE passes the wheel on to the parent window, as the base versions do.
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    virtual BOOL OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt);

    HWND m_hWnd = nullptr;
};
