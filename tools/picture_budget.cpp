/*
 * Works out picture sizes from the map's cell layout, before anything is drawn, and throws
 * ScaleError when one is too large. The single view is tested first; the pair that --compare draws
 * is tested only once the single view fits.
 */
#include "tools/picture_budget.h"

#include <string>

#include "map/map.h"
#include "map/map_view.h"
#include "map/run_pair.h"
#include "tools/solve_options.h"
#include "tools/solve_texts.h"

namespace {

void CheckComparisonBudget(const CellLayout& layout, const SolveOptions& options) {
    if (PairFits(layout, options.view.scale)) {
        return;
    }
    const SIZE size = PairedViewSize(layout, options.view.scale);
    // This scale is tested again below: where even it leaves the pair too large, the message ends
    // without suggesting a scale.
    const int scale = LargestFittingPairScale(layout);
    const std::string said = SolveText(
        AFX_TEXT("KorvelSolve",
                 "a comparison draws the map twice side by side, a picture of %1 x %2 pixels, "
                 "more than a picture may have (%3 a side, %4 in all)"),
        {std::to_string(size.cx), std::to_string(size.cy), std::to_string(MAX_PICTURE_SIDE),
         std::to_string(MAX_PICTURE_PIXELS)});
    throw ScaleError(
        PairFits(layout, scale)
            ? said + SolveText(AFX_TEXT("KorvelSolve", "; the largest scale that fits it is %1"),
                               {std::to_string(scale)})
            : said);
}

}  // namespace

void CheckPictureBudget(const CGridMap& map, const SolveOptions& options) {
    const CellLayout layout = LayoutOf(map);
    // With no output drawn in the view the scale does not matter, so even a --compare run that
    // only prints costs passes here.
    if (!options.DrawsView()) {
        return;
    }
    if (ViewFits(options.view, layout)) {
        if (!options.compare.empty()) {
            CheckComparisonBudget(layout, options);
        }
        return;
    }
    // Only the failing case gets here, so the size is computed just for the message.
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
