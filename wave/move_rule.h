// The moves a search may make from a cell: to its eight neighbours or to its four sides, and
// when a diagonal move may pass a wall's corner. One rule holds for a whole run: its waves, its
// path and its trace back.
//
// Of the two side cells that share a diagonal move's corner,
//
//     a .      the move from x to y passes a and b:
//     x b      Eight         open unless both are walls (the corner may be cut),
//              EightStrict   open only when neither is a wall,
//              Four          never open.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/types.h"
#include "wave/cell_codes.h"

enum class MoveRule : BYTE {
    Eight,        // eight neighbours; a diagonal may cut a wall's corner
    EightStrict,  // eight neighbours; a diagonal needs both side cells of its corner open
    Four,         // the four sides only
};

inline constexpr MoveRule MOVE_RULES[] = {MoveRule::Eight, MoveRule::EightStrict, MoveRule::Four};

// The rule's name on the command line and in links: "8", "8-strict", "4".
std::string_view MoveRuleName(MoveRule rule);
// The rule a name gives; none for any other text.
std::optional<MoveRule> ParseMoveRule(std::string_view name);

// Whether a diagonal move is open under the rule, given whether each of the two side cells of its
// corner is a wall.
constexpr bool IsDiagonalOpen(MoveRule rule, bool firstSideWall, bool secondSideWall) {
    switch (rule) {
        case MoveRule::Eight:
            return !(firstSideWall && secondSideWall);
        case MoveRule::EightStrict:
            return !firstSideWall && !secondSideWall;
        case MoveRule::Four:
            return false;
    }
    return false;
}

// Whether the rule allows the move from (x, y) by (dx, dy), each -1, 0 or 1 and not both 0, on a
// row-major map of one-byte cells with cols columns: the cell moved to is no wall and, for a
// diagonal, the rule opens its corner. The cells around (x, y) must lie on the map.
bool IsLegalMove(const BYTE* cells, int cols, MoveRule rule, int x, int y, int dx, int dy);
