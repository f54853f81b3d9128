/*
 * Draws pages of boxes and texts into a libharu document and hands back its bytes. libharu's
 * failures arrive through a callback that only records the first of them; a run of calls is made
 * without looking at results, and Check then turns the record into an exception. Each public step
 * therefore has to end in Check, or its failure would be blamed on the next one. Page coordinates
 * run down from the top in millimetres and are turned here into PDF points running up from the
 * bottom.
 */
#include "worksheet/sheet_pdf.h"

#include <new>

#include "platform/core/text.h"
#include "worksheet/cp1251.h"
#include "worksheet/pdf_library.h"

namespace {

constexpr double POINTS_PER_MM = 72.0 / 25.4;

HPDF_REAL Points(double millimetres) {
    return HPDF_REAL(millimetres * POINTS_PER_MM);
}

// libharu takes each channel from 0 to 1, so a grey of 96 becomes about 0.376.
void SetFill(const HpdfFunctions& hpdf, HPDF_Page page, COLORREF color) {
    hpdf.HPDF_Page_SetRGBFill(page, HPDF_REAL(GetRValue(color) / 255.0),
                              HPDF_REAL(GetGValue(color) / 255.0),
                              HPDF_REAL(GetBValue(color) / 255.0));
}

// libharu is opened with the first sheet; without it there is no sheet to make.
const HpdfFunctions& OpenedHpdf() {
    const HpdfFunctions* hpdf = Hpdf();
    if (hpdf == nullptr) {
        throw SheetPdfError(
            AFX_TEXT("Worksheet", "libharu cannot be opened (Debian's libhpdf-2.3.0 has it)"));
    }
    return *hpdf;
}

}  // namespace

// m_hpdf is declared before m_pdf and so is set first, which the call to HPDF_New relies on. The
// document keeps this object's address for OnError, so the object must not move.
SheetPdf::SheetPdf() : m_hpdf(&OpenedHpdf()), m_pdf(m_hpdf->HPDF_New(&SheetPdf::OnError, this)) {
    if (m_pdf == nullptr) {
        throw std::bad_alloc();
    }
    m_hpdf->HPDF_SetCompressionMode(m_pdf, HPDF_COMP_ALL);
    Check(AFX_TEXT("Worksheet", "the PDF document could not be begun"));
}

SheetPdf::~SheetPdf() {
    m_hpdf->HPDF_Free(m_pdf);
}

// Does not throw, since an exception would have to pass through libharu's C code.
void SheetPdf::OnError(HPDF_STATUS error, HPDF_STATUS, void* self) {
    SheetPdf& pdf = *static_cast<SheetPdf*>(self);
    if (pdf.m_error == HPDF_OK) {
        pdf.m_error = error;
    }
}

void SheetPdf::Check(const char* reason, const char* argument) {
    const HPDF_STATUS error = m_error;
    if (error == HPDF_OK) {
        return;
    }
    // Both records are cleared before the throw, so that a later Check does not report this error
    // again.
    m_error = HPDF_OK;
    m_hpdf->HPDF_ResetError(m_pdf);
    if (error == HPDF_FAILD_TO_ALLOC_MEM) {
        throw std::bad_alloc();
    }
    throw SheetPdfError(reason, argument);
}

void SheetPdf::AddPage(const SheetPage& sheet) {
    // The font is loaded once and shared by all pages; it stays null after a failed load, so the
    // next page tries again. Its CP1251 encoding must match the bytes that DrawText makes with
    // ToCp1251.
    if (m_font == nullptr) {
        const char* name = m_hpdf->HPDF_LoadTTFontFromFile(m_pdf, SHEET_FONT, HPDF_TRUE);
        if (name != nullptr) {
            m_font = m_hpdf->HPDF_GetFont(m_pdf, name, "CP1251");
        }
        Check(
            AFX_TEXT("Worksheet", "the font %1 cannot be read (Debian's fonts-dejavu-core has it)"),
            SHEET_FONT);
    }
    const HPDF_Page page = m_hpdf->HPDF_AddPage(m_pdf);
    m_hpdf->HPDF_Page_SetWidth(page, Points(sheet.width));
    m_hpdf->HPDF_Page_SetHeight(page, Points(sheet.height));
    for (const SheetBox& box : sheet.boxes) {
        SetFill(*m_hpdf, page, box.color);
        // PDF wants the lower left corner: a box 5 mm high at top 12 on a 297 mm page gets 297 -
        // 12 - 5 = 280 mm.
        m_hpdf->HPDF_Page_Rectangle(page, Points(box.left),
                                    Points(sheet.height - box.top - box.height), Points(box.width),
                                    Points(box.height));
        m_hpdf->HPDF_Page_Fill(page);
    }
    for (const SheetText& text : sheet.texts) {
        DrawText(page, sheet.height, text);
    }
    Check(AFX_TEXT("Worksheet", "the PDF page could not be drawn"));
}

void SheetPdf::DrawText(HPDF_Page page, double pageHeight, const SheetText& text) {
    const std::string bytes = ToCp1251(text.text);
    HPDF_REAL size = HPDF_REAL(text.points);
    m_hpdf->HPDF_Page_SetFontAndSize(page, m_font, size);
    const HPDF_REAL width = m_hpdf->HPDF_Page_TextWidth(page, bytes.c_str());
    // Width grows in proportion to size, so one scaling is enough: 16 points measuring 200 in a
    // room of 150 become 12.
    if (width > Points(text.maxWidth)) {
        size *= Points(text.maxWidth) / width;
        m_hpdf->HPDF_Page_SetFontAndSize(page, m_font, size);
    }
    HPDF_REAL x = Points(text.x);
    HPDF_REAL y = Points(pageHeight - text.y);
    if (text.anchor == TextAnchor::Centre) {
        x -= m_hpdf->HPDF_Page_TextWidth(page, bytes.c_str()) / 2;
        // The capitals' height is in thousandths of the size, hence 2000 for half of it: a height
        // of 700 at 10 points lowers the baseline by 3.5.
        y -= HPDF_REAL(m_hpdf->HPDF_Font_GetCapHeight(m_font)) * size / 2000;
    }
    SetFill(*m_hpdf, page, text.color);
    m_hpdf->HPDF_Page_BeginText(page);
    m_hpdf->HPDF_Page_TextOut(page, x, y, bytes.c_str());
    m_hpdf->HPDF_Page_EndText(page);
}

std::vector<BYTE> SheetPdf::Bytes() {
    m_hpdf->HPDF_SaveToStream(m_pdf);
    Check(AFX_TEXT("Worksheet", "the PDF document could not be written"));
    HPDF_UINT32 size = m_hpdf->HPDF_GetStreamSize(m_pdf);
    std::vector<BYTE> bytes(size);
    m_hpdf->HPDF_ReadFromStream(m_pdf, bytes.data(), &size);
    // The read stops at the stream's end with HPDF_STREAM_EOF, which is no failure here.
    if (m_error == HPDF_STREAM_EOF) {
        m_error = HPDF_OK;
        m_hpdf->HPDF_ResetError(m_pdf);
    }
    Check(AFX_TEXT("Worksheet", "the PDF document could not be written"));
    // The read has put the count of bytes it delivered into size.
    bytes.resize(size);
    return bytes;
}
