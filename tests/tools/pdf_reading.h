// A PDF read back as its reader sees it, through poppler's tools: a page rasterised by
// pdftoppm, and the words of each page with their boxes, as pdftotext -bbox finds them.
#pragma once

#include <string>
#include <vector>

#include "picture/rgb_image.h"

// A word and its box, in points from the page's top-left corner.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;  // UTF-8
};

// The page (from 1) at the resolution; the test fails when pdftoppm does.
RgbImage RasterisePdf(const std::string& pdf, int page, int dpi);

// Each page's words in the order pdftotext gives them; the test fails when pdftotext does.
std::vector<std::vector<PdfWord>> PdfWords(const std::string& pdf);
