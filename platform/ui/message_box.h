// The framework's message box, captioned with the application's name.
#pragma once

#include "types.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

// Shows the text with an OK button, modally over the active window, and returns IDOK. A box
// without an icon of its own gets the warning icon, as the framework gives it.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK);

// The name that captions the framework's message boxes: the one set last, or the
// application's name as Qt knows it (the executable's) until one is set.
LPCTSTR AfxGetAppName();
void AfxSetAppName(LPCTSTR lpszName);
