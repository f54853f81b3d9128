// CWnd: a window of the program, backed by a widget once created. Before creation every
// window operation is harmless: invalidation, updating and sizing do nothing.
#pragma once

#include "object.h"
#include "rect.h"
#include "types.h"

class CDC;
class CWnd;
class CScrollBar;
class WindowWidget;

using HWND = WindowWidget*;

struct CREATESTRUCT {
    LPCTSTR lpszClass;
    LPCTSTR lpszName;
    DWORD style;
    int x, y, cx, cy;
    CWnd* hwndParent;
    UINT nID;
};

class CWnd : public CObject {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    HWND GetSafeHwnd() const { return m_hWnd; }

    // Marks the rectangle (null: the whole client area) for the next paint.
    void InvalidateRect(LPCRECT rect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    // Paints what is marked, at once.
    void UpdateWindow();
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;

    virtual void OnSize(UINT nType, int cx, int cy);

    HWND m_hWnd = nullptr;
};
