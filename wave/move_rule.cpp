/*
 * Maps rules to their names and back through one table, and tests single moves against the walls
 * and the rule.
 */
#include "wave/move_rule.h"

namespace {

struct RuleName {
    MoveRule rule;
    std::string_view name;
};

constexpr RuleName RULE_NAMES[] = {
    {MoveRule::Eight, "8"},
    {MoveRule::EightStrict, "8-strict"},
    {MoveRule::Four, "4"},
};

}  // namespace

std::string_view MoveRuleName(MoveRule rule) {
    for (const RuleName& entry : RULE_NAMES) {
        if (entry.rule == rule) {
            return entry.name;
        }
    }
    return {};
}

std::optional<MoveRule> ParseMoveRule(std::string_view name) {
    for (const RuleName& entry : RULE_NAMES) {
        if (entry.name == name) {
            return entry.rule;
        }
    }
    return std::nullopt;
}

bool IsLegalMove(const BYTE* cells, int cols, MoveRule rule, int x, int y, int dx, int dy) {
    auto wall = [&](int cx, int cy) { return cells[cy * cols + cx] == CELL_WALL; };
    if ((dx == 0 && dy == 0) || wall(x + dx, y + dy)) {
        return false;
    }
    // A side move is settled before the corner is looked at; a diagonal by (1, -1) reads the walls
    // at (x + 1, y) and (x, y - 1).
    return dx == 0 || dy == 0 || IsDiagonalOpen(rule, wall(x + dx, y), wall(x, y + dy));
}
