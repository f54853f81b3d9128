// SheetPdf: the pages of a sheet written as a PDF document in memory, through libharu, which
// needs no window system. The texts are set in DejaVu Sans, embedded with the glyphs they use, so
// that the sheet prints alike everywhere and its Cyrillic shows.
#pragma once

#include <hpdf.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "worksheet/sheet_page.h"

struct HpdfFunctions;

// Where Debian's fonts-dejavu-core puts the font.
inline constexpr const char* SHEET_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The document could not be made: why, as a source string of the context Worksheet that the
// program shows translated, and what fills its "%1" (empty when it has none).
class SheetPdfError : public std::runtime_error {
public:
    explicit SheetPdfError(const char* reason, const char* argument = "")
        : std::runtime_error(reason), m_strArgument(argument) {}
    const std::string& Argument() const { return m_strArgument; }

private:
    std::string m_strArgument;
};

class SheetPdf {
public:
    // Opens libharu at the first sheet. Throws SheetPdfError when it cannot be opened,
    // std::bad_alloc when it has no memory for the document.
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
    void Check(const char* reason, const char* argument = "");
    void DrawText(HPDF_Page page, double pageHeight, const SheetText& text);

    const HpdfFunctions* m_hpdf;
    HPDF_Doc m_pdf;
    HPDF_Font m_font = nullptr;
    HPDF_STATUS m_error = HPDF_OK;  // the first error since the last check
};
