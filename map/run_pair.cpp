/*
 * Lays two runs' pictures out as one and works out its size. SecondOrigin fixes where the second
 * picture stands, and both the size and the pasting go by it, so the two agree. Steps are held per
 * side, so runs of different lengths can share one step number.
 */
#include "map/run_pair.h"

#include <algorithm>

#include "map/run_study.h"
#include "map/study_view.h"

int SideStep(const RunStudy& side, int nStep) {
    // With a last step of 5, step 9 of the pair gives 5.
    return std::clamp(nStep, 0, side.LastStep());
}

int PairLastStep(const RunStudy& first, const RunStudy& second) {
    return std::max(first.LastStep(), second.LastStep());
}

POINT SecondOrigin(SIZE first, PairLayout layout) {
    return layout == PairLayout::sideBySide ? POINT{first.cx + PAIR_GAP, 0}
                                            : POINT{0, first.cy + PAIR_GAP};
}

SIZE PairSize(SIZE first, SIZE second, PairLayout layout) {
    const POINT origin = SecondOrigin(first, layout);
    // Side by side, 100 x 50 and 80 x 60 put the second at x = 108 and give 188 x 60.
    return SIZE{std::max(first.cx, origin.x + second.cx), std::max(first.cy, origin.y + second.cy)};
}

namespace {

void Paste(RgbImage& into, const RgbImage& picture, POINT at) {
    const size_t row = size_t(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y) {
        // Nothing is clipped here: the picture must lie wholly inside the target, as PairSize
        // ensures.
        std::copy_n(picture.rgb.data() + size_t(y) * row, row,
                    into.rgb.data() + (size_t(at.y + y) * into.width + at.x) * 3);
    }
}

}  // namespace

RgbImage ComposePair(const RgbImage& first, const RgbImage& second, PairLayout layout) {
    const SIZE firstSize{first.width, first.height};
    const SIZE size = PairSize(firstSize, SIZE{second.width, second.height}, layout);
    RgbImage pair;
    pair.width = size.cx;
    pair.height = size.cy;
    pair.rgb.resize(size_t(size.cx) * size_t(size.cy) * 3);
    // Filled before pasting, so the colour stays in the gap and beside or below the smaller
    // picture.
    FillImageRect(pair, RECT{0, 0, size.cx, size.cy}, PAIR_GAP_COLOR);
    Paste(pair, first, POINT{0, 0});
    Paste(pair, second, SecondOrigin(firstSize, layout));
    return pair;
}

RgbImage ComposePairedStep(const CGridMap& firstMap, const RunStudy& first,
                           const CGridMap& secondMap, const RunStudy& second, int nStep,
                           const MapView& view, PairLayout layout) {
    const auto whole = [&](const CGridMap& map, const RunStudy& study) {
        const SIZE size = ViewSize(view, LayoutOf(map));
        return ComposeStepView(map, study, SideStep(study, nStep), view,
                               RECT{0, 0, size.cx, size.cy});
    };
    return ComposePair(whole(firstMap, first), whole(secondMap, second), layout);
}

SIZE PairedViewSize(const CellLayout& layout, int scale) {
    MapView view;
    view.scale = scale;
    const SIZE size = ViewSize(view, layout);
    return PairSize(size, size, PairLayout::sideBySide);
}

bool PairFits(const CellLayout& layout, int scale) {
    const SIZE size = PairedViewSize(layout, scale);
    return PictureFits(size.cx, size.cy);
}

int LargestFittingPairScale(const CellLayout& layout) {
    int scale = MIN_VIEW_SCALE;
    // Tries the next scale before taking it and stops at the first that fails; the minimum is
    // returned untested, even if it does not fit.
    while (scale < MAX_VIEW_SCALE && PairFits(layout, scale + 1)) {
        ++scale;
    }
    return scale;
}
