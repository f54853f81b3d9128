// The functions of libharu that SheetPdf calls, through a table filled when the first sheet is
// made (platform/core/library_table.h), so that a run of korvel-solve that writes no worksheet
// loads neither libharu nor the zlib and libpng that it links. The library is opened by the
// soname of the header it was built with; the package depends on it.
#pragma once

#include <hpdf.h>

#include "platform/core/library_table.h"

#define KORVEL_HPDF_FUNCTIONS(F) \
    F(HPDF_AddPage)              \
    F(HPDF_Font_GetCapHeight)    \
    F(HPDF_Free)                 \
    F(HPDF_GetFont)              \
    F(HPDF_GetStreamSize)        \
    F(HPDF_LoadTTFontFromFile)   \
    F(HPDF_New)                  \
    F(HPDF_Page_BeginText)       \
    F(HPDF_Page_EndText)         \
    F(HPDF_Page_Fill)            \
    F(HPDF_Page_Rectangle)       \
    F(HPDF_Page_SetFontAndSize)  \
    F(HPDF_Page_SetHeight)       \
    F(HPDF_Page_SetRGBFill)      \
    F(HPDF_Page_SetWidth)        \
    F(HPDF_Page_TextOut)         \
    F(HPDF_Page_TextWidth)       \
    F(HPDF_ReadFromStream)       \
    F(HPDF_ResetError)           \
    F(HPDF_SaveToStream)         \
    F(HPDF_SetCompressionMode)

struct HpdfFunctions {
    KORVEL_HPDF_FUNCTIONS(KORVEL_FUNCTION_MEMBER)
};

// The table, loaded at the first call; null when libharu or one of its functions cannot be had.
const HpdfFunctions* Hpdf();
