#include "tools/picture_budget.h"

#include <string>

#include "map/map.h"
#include "map/map_view.h"
#include "tools/solve_options.h"
#include "tools/solve_texts.h"

void CheckPictureBudget(const CGridMap& map, const SolveOptions& options) {
    const CellLayout layout = LayoutOf(map);
    if (!options.DrawsView() || ViewFits(options.view, layout)) {
        return;
    }
    const SIZE size = ViewSize(options.view, layout);
    throw ScaleError(SolveText(
        AFX_TEXT("KorvelSolve",
                 "--scale %1 makes a picture of %2 x %3 pixels, more than a "
                 "picture may have (%4 a side, %5 in all); the largest scale that "
                 "fits this map is %6"),
        {std::to_string(options.view.scale), std::to_string(size.cx), std::to_string(size.cy),
         std::to_string(MAX_PICTURE_SIDE), std::to_string(MAX_PICTURE_PIXELS),
         std::to_string(LargestFittingScale(layout))}));
}
