/*
 * Builds map files as text for tests: a header and rows, or rows filled with a fixed pattern that
 * PatternIsPassable can tell again cell by cell.
 */
#include "tests/support/text_grid.h"

std::string TextGridMap(const std::vector<std::string>& rows, const std::string& eol) {
    const size_t width = rows.empty() ? 0 : rows.front().size();
    std::string text = "type octile" + eol + "height " + std::to_string(rows.size()) + eol +
                       "width " + std::to_string(width) + eol + "map" + eol;
    for (const std::string& row : rows) {
        text += row + eol;
    }
    return text;
}

bool PatternIsPassable(int x, int y) {
    return (7 * x + 3 * y) % 5 != 0;
}

std::vector<std::string> PatternRows(int width, int height) {
    static const std::string WALLS = "@OTW#x";
    static const std::string PASSABLE = ".GS";
    std::vector<std::string> rows(size_t(height), std::string(size_t(width), ' '));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t turn = size_t(x + y);
            // Cell (1, 0) gives 7 % 5 = 2, passable, turn 1: 'G'. Cell (1, 1) gives 10 % 5 = 0, a
            // wall, turn 2: 'T'.
            rows[size_t(y)][size_t(x)] =
                PatternIsPassable(x, y) ? PASSABLE[turn % 3] : WALLS[turn % WALLS.size()];
        }
    }
    return rows;
}
