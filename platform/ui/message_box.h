// The framework's message box, captioned with the application's name.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/dialog_template.h"

// The buttons.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
// The second button is the default one.
constexpr UINT MB_DEFBUTTON2 = 0x0100;
// The icons.
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

// The answers besides IDOK and IDCANCEL.
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows the text modally over the active window and returns the button chosen: with MB_OK an
// OK button (IDOK); with MB_YESNOCANCEL Yes (the default), No and Cancel, Esc and the close box
// giving IDCANCEL; with MB_YESNO Yes (the default) and No, Esc and the close box giving IDNO.
// MB_DEFBUTTON2 makes No the default. A box without an icon of its own gets the framework's:
// the question mark for a question, the warning icon otherwise.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK);

// The name that captions the framework's message boxes: the one set last, or the
// application's name as Qt knows it (the executable's) until one is set.
LPCTSTR AfxGetAppName();
void AfxSetAppName(LPCTSTR lpszName);
