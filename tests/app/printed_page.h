// A printed page read back: the PDF that printing to a file wrote, rasterised by poppler's
// pdftoppm, and the checks that the page shows a map's picture.
#pragma once

#include <string>

#include "picture/rgb_image.h"
#include "platform/core/types.h"

class CGridMap;

// Page one of the PDF at the resolution, as pdftoppm draws it; empty when that failed.
RgbImage RasterisePdfPage(const std::string& pdf, int dpi);

// The smallest rectangle holding every pixel of the page that is not white; empty for a blank
// page.
RECT InkBox(const RgbImage& page);

// The printable area of a page printed to a PDF file, in the pixels of the page rasterised at
// the resolution.
RECT PrintableArea(int dpi);

// Expects the page to show the map's whole picture, scaled keeping its proportions so that it
// fills the printable area across or down, centred there, with every cell's block in its colour
// and the path over the cells it covers.
void ExpectPageShowsMap(const RgbImage& page, const CGridMap& map, const RECT& printable);
// The same for a picture of the map at its actual size (a step of a run, a view's colours):
// the middle of every cell's block on the page in the picture's colour there. The cells whose
// middle is in the path's colour are counted in *pPathCells.
void ExpectPageShowsPicture(const RgbImage& page, const RgbImage& picture, const CGridMap& map,
                            const RECT& printable, int* pPathCells = nullptr);
