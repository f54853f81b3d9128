#include "wnd.h"

CWnd::~CWnd() = default;

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

void CWnd::InvalidateRect(LPCRECT, BOOL) {}

void CWnd::UpdateWindow() {}

void CWnd::GetClientRect(LPRECT rect) const { *rect = RECT{0, 0, 0, 0}; }

void CWnd::GetWindowRect(LPRECT rect) const { *rect = RECT{0, 0, 0, 0}; }

void CWnd::OnSize(UINT, int, int) {}
