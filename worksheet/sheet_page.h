// A printed page as the shapes on it: filled boxes and lines of text, placed in millimetres from
// the page's top-left corner. The worksheet's layout makes pages of these; the PDF writer draws
// them as they are.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

struct SheetBox {
    double left, top, width, height;
    COLORREF color;
};

enum class TextAnchor {
    BaselineLeft,  // the text starts at the point, on its baseline
    Centre,        // the text is centred on the point, its capitals' height halved about it
};

struct SheetText {
    double x, y;
    TextAnchor anchor;
    double points;    // the font's size
    double maxWidth;  // in millimetres: a longer text is set smaller until it fits
    COLORREF color;
    std::string text;  // UTF-8
};

struct SheetPage {
    double width, height;
    std::vector<SheetBox> boxes;   // in order, each over those before
    std::vector<SheetText> texts;  // over the boxes
};
