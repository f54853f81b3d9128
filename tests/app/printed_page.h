// A printed page read back: the PDF that printing to a file wrote, rasterised by poppler's
// pdftoppm and read as text by its pdftotext, and the checks that the page shows a map's
// picture with its title and legend where the print's layout puts them.
#pragma once

#include <string>

#include "map/map_view.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"
#include "worksheet/print_layout.h"

class CGridMap;

// Page one of the PDF at the resolution, as pdftoppm draws it; empty when that failed.
RgbImage RasterisePdfPage(const std::string& pdf, int dpi);

// The text of the PDF, as pdftotext reads it; empty when that failed.
std::string PdfText(const std::string& pdf);

// The smallest rectangle holding every pixel of the part of the page that is not white; empty
// when the part is blank.
RECT InkBox(const RgbImage& page, const RECT& part);

// The printable area of a page printed to a PDF file, in the pixels of the page rasterised at
// the resolution.
RECT PrintableArea(int dpi);

// The page the window lays out for the map printed to a PDF file in the view, its title the
// text given, its legend in the language loaded.
PrintLayout PdfPrintLayout(const CGridMap& map, const MapView& view, const std::string& title);

// Expects the page rasterised at dpi to show the picture of the map (at any scale) where the
// layout puts it, with nothing else on the page from just below the title to just above the
// legend, and every cell's block in the picture's colour there (away from the middle, where a
// number stands, and from a path block's ring). The cells whose sample is in the path's colour
// of the colours are counted in *pPathCells.
void ExpectPageShowsPicture(const RgbImage& page, int dpi, const PrintLayout& layout,
                            const RgbImage& picture, const CGridMap& map, const MapColors& colors,
                            int* pPathCells = nullptr);

// Expects the printed PDF to be the whole page of the map in the window's view: the map's
// picture in the view's colours as the layout says, its path's cells (none when hidden), the
// number or letter of every labelled cell drawn in its middle exactly when the layout says so,
// the title alone at the top left above the map, the legend's squares in their colours below
// it, and the title and every text of the legend in the PDF's text.
void ExpectPrintedMap(const std::string& pdf, int dpi, const CGridMap& map, const MapView& view,
                      const std::string& title);
