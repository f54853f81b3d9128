// The two pages of a worksheet made from a map and its run. The first asks: the map as it was
// before the run (its walls, free cells and points, S and E), a few cells lettered A, B ... for
// the learner to number with their waves, blanks for the numbers and for the length of the
// path, and a legend of the colours. The second answers: the map after the run with every wave
// number and the path, the lettered cells' numbers and the path's length. The colours are the
// readable table's (map/map_colors.h), whose waves stay light enough to print numbers on.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"
#include "worksheet/sheet_fit.h"
#include "worksheet/sheet_page.h"
#include "worksheet/sheet_texts.h"

class CGridMap;

// S and E name the points, so the lettered cells stop before E.
constexpr int WORKSHEET_LETTERS = 4;

struct WorksheetQuestion {
    std::vector<POINT> lettered;  // the cells A, B ... in order, at most WORKSHEET_LETTERS, each
                                  // one that the run numbered
    std::string heading;          // under the title (the set and the sheet); empty: none
};

// The question page and the answers page of the map after its run, placed as PlaceOnSheet
// places a map of its size, the texts translated.
std::vector<SheetPage> LayOutWorksheet(const CGridMap& solved, const SheetPlacement& placement,
                                       const WorksheetQuestion& question,
                                       const SheetTranslate& translate);
