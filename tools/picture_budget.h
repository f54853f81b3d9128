// The pictures korvel-solve draws in the view (--png, --gif, --frames) kept within the
// largest picture a view may make: a map whose picture at the scale asked would be larger is
// refused before the run, with the largest scale that fits it.
#pragma once

#include <stdexcept>

class CGridMap;
struct SolveOptions;

// A scale at which the map's picture would be too large: a usage error, as a point that the
// map cannot take.
class ScaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScaleError when an output drawn in the view is asked for and the view's picture of the
// map is larger than MAX_PICTURE_SIDE a side or MAX_PICTURE_PIXELS in all; with --compare, when
// the two maps side by side are.
void CheckPictureBudget(const CGridMap& map, const SolveOptions& options);
