// CDC: a device context of a window, drawing onto the window's surface in logical
// coordinates (a logical point less the window origin is a client point), clipped to the
// client area, or to the region being painted while painting. Outside painting what it draws
// reaches the screen, without the message loop running, by the time the context is released,
// Sleep begins or another window's context draws, whichever comes first; while painting, when
// the paint ends.
#pragma once

#include "platform/core/rect.h"
#include "platform/core/types.h"
#include "platform/ui/gdi.h"

// GetDeviceCaps: the width and height of the drawing area in device pixels (a printer's
// printable area), and the device's pixels per logical inch across and down.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// What SetTextAlign returns without a context (SetTextColor returns CLR_INVALID).
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// SetBkMode: the text's box left as it is, or filled white.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// SetTextAlign: the reference point of TextOut, across (the text's left or its middle) and down
// (the top of its box or its baseline).
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BASELINE = 24;

// The measures of the font selected, in device pixels: the height of its box, the part above
// the baseline, the part below it, and the part of the ascent above the characters' height.
struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
};
using LPTEXTMETRIC = TEXTMETRIC*;

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    HDC GetSafeHdc() const { return m_hDC; }
    // Wraps the context without taking it over; Detach gives it back.
    BOOL Attach(HDC hDC);
    HDC Detach();

    // Fills the rectangle (right and bottom exclusive) with the brush's colour. Nothing is
    // drawn for an empty rectangle or a brush that does not exist.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // Draws nCount bytes of UTF-8 text at (x, y), placed as the text alignment says, in the
    // font selected and the text colour, on a white box as large as the text unless the
    // background mode is TRANSPARENT. A fresh context draws the default font, black, on the
    // opaque white box, with its top-left corner at (x, y).
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    // The width and height that TextOut gives the nCount bytes of UTF-8 text; (0, 0) without a
    // context.
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    // Selects the font for the text that follows (a font not made is the default font); returns
    // the font selected before, which selected again brings that one back. Null without a
    // context or a font.
    CFont* SelectObject(CFont* pFont);
    // Each sets one state of the text that follows and returns the one before.
    COLORREF SetTextColor(COLORREF color);
    int SetBkMode(int nBkMode);
    UINT SetTextAlign(UINT nFlags);
    // The measures of the font selected; FALSE without a context.
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    // Sets the logical point that lands on client point (0, 0); returns the previous one.
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const;
    // TRUE for the context of a printer's page.
    BOOL IsPrinting() const;
    // One of the capabilities above; 0 without a context.
    int GetDeviceCaps(int nIndex) const;

    HDC m_hDC = nullptr;
};

// Copies the whole of an 8-bit BI_RGB top-down bitmap (negative height) with a colour table of
// 256 entries (biClrUsed 0 or 256), each pixel in its colour-table colour (DIB_RGB_COLORS), its
// top-left pixel to logical point (xDest, yDest): dwWidth and dwHeight are the bitmap's size,
// xSrc, ySrc and uStartScan are 0, and lpvBits holds all cScanLines = dwHeight scan lines. Only
// the part inside the context's clipping is converted. Returns the number of scan lines; 0, with
// nothing drawn, for any other form (another format, a bottom-up bitmap, a part of one, a short
// colour table, no bits).
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD dwWidth, DWORD dwHeight, int xSrc,
                      int ySrc, UINT uStartScan, UINT cScanLines, const void* lpvBits,
                      const BITMAPINFO* lpbmi, UINT fuColorUse);

// Draws a picture of nSrcWidth x nSrcHeight pixels, 3 bytes a pixel (red, green, blue) in
// rows top-down without padding, scaled onto the logical rectangle at (xDest, yDest) of
// nDestWidth x nDestHeight, each pixel a block of device pixels with no smoothing. FALSE when
// there is no context or no picture.
BOOL StretchRgbImage(HDC hdc, int xDest, int yDest, int nDestWidth, int nDestHeight, int nSrcWidth,
                     int nSrcHeight, const BYTE* pRgb);
