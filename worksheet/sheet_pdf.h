// SheetPdf: the pages of a sheet written as a PDF document in memory, through libharu, which
// needs no window system. The texts are set in DejaVu Sans, embedded with the glyphs they use, so
// that the sheet prints alike everywhere and its Cyrillic shows.
#pragma once

#include <hpdf.h>

#include <stdexcept>
#include <vector>

#include "platform/core/types.h"
#include "worksheet/sheet_page.h"

// Where Debian's fonts-dejavu-core puts the font.
inline constexpr const char* SHEET_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The document could not be made, with the reason as the user reads it.
class SheetPdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SheetPdf {
public:
    // Throws std::bad_alloc when libharu has no memory for the document.
    SheetPdf();
    ~SheetPdf();
    SheetPdf(const SheetPdf&) = delete;
    SheetPdf& operator=(const SheetPdf&) = delete;

    // Draws the page after those added before: its boxes in order, then its texts. The first
    // page reads the font. Throws SheetPdfError when the font cannot be read or libharu fails,
    // std::bad_alloc when its memory runs out.
    void AddPage(const SheetPage& page);
    // The whole document's bytes; throws as AddPage.
    std::vector<BYTE> Bytes();

private:
    static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void* self);
    // Throws when libharu reported an error since the last check, with the reason given.
    void Check(const char* reason);
    void DrawText(HPDF_Page page, double pageHeight, const SheetText& text);

    HPDF_Doc m_pdf;
    HPDF_Font m_font = nullptr;
    HPDF_STATUS m_error = HPDF_OK;  // the first error since the last check
};
