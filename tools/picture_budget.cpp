#include "tools/picture_budget.h"

#include <string>

#include "map/map.h"
#include "map/map_view.h"
#include "tools/solve_options.h"

void CheckPictureBudget(const CGridMap& map, const SolveOptions& options) {
    const CellLayout layout = LayoutOf(map);
    if (!options.DrawsView() || ViewFits(options.view, layout)) {
        return;
    }
    const SIZE size = ViewSize(options.view, layout);
    throw ScaleError("--scale " + std::to_string(options.view.scale) + " makes a picture of " +
                     std::to_string(size.cx) + " x " + std::to_string(size.cy) +
                     " pixels, more than a picture may have (" + std::to_string(MAX_PICTURE_SIDE) +
                     " a side, " + std::to_string(MAX_PICTURE_PIXELS) +
                     " in all); the largest scale that fits this map is " +
                     std::to_string(LargestFittingScale(layout)));
}
