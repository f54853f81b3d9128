// Solid brushes: a colour that device contexts fill rectangles with.
#pragma once

#include "platform/core/types.h"

using HBRUSH = struct HBRUSH__*;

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
