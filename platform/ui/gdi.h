// The drawing objects that device contexts take: solid brushes, a colour that they fill
// rectangles with, and fonts, which their text is drawn in once selected.
#pragma once

#include "platform/core/types.h"

using HBRUSH = struct HBRUSH__*;
using HFONT = struct HFONT__*;

class CDC;

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color);
    BOOL DeleteObject();
    // The brush's colour; only meaningful while the brush exists.
    COLORREF GetColor() const { return m_color; }
    BOOL IsValid() const { return m_bValid; }

private:
    COLORREF m_color = 0;
    BOOL m_bValid = FALSE;
};

class CFont {
public:
    CFont() = default;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    ~CFont() { DeleteObject(); }

    // Makes the font of the face named, its characters nPointSize tenths of a point high in the
    // pixels of pDC's device (the screen's at 96 pixels an inch without one), drawn without
    // smoothing. FALSE when the font exists already or the size is not positive.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    // Gives the font up; a context must not have it selected then.
    BOOL DeleteObject();

    // None for a font not made: selected, it is the context's default font.
    HFONT m_hObject = nullptr;
};
