// The points given on the command line, placed on a map before its run.
#pragma once

#include <optional>
#include <stdexcept>

#include "platform/core/types.h"

class CGridMap;

// A point that the map cannot take: outside its interior, or both points on one cell.
class PointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Moves the given points as dragging them in the map window does: the old cell of a point that
// moves becomes free and the new one takes the point's code, whatever it held (a wall gives
// way). Throws PointError, changing nothing, when a point lies outside the interior or a point
// moved would share a cell with the other; with no point given, the map stays as it is.
void PlacePoints(CGridMap& map, const std::optional<POINT>& start, const std::optional<POINT>& end);
