/*
 * Builds cell maps from text, at random or as branching corridors, and works out the step
 * distances over them. OpenMap draws its rows as text for ParseMap, and RandomMap scatters walls
 * and both points over OpenMap's result. Distances spreads out from a map's end cell and needs a
 * closed ring of walls to stay inside the array.
 */
#include "tests/support/test_map.h"

#include <deque>

#include "wave/cell_codes.h"

TestMap ParseMap(const std::vector<std::string>& rows) {
    TestMap map;
    map.rows = int(rows.size());
    // The first row sets the width, so there must be one, and no later row may be shorter.
    map.cols = int(rows.front().size());
    map.cells.resize(size_t(map.cols) * map.rows);
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) {
            BYTE code = CELL_FREE;
            switch (rows[y][x]) {
                case '#':
                    code = CELL_WALL;
                    break;
                case 'E':
                    code = CELL_END;
                    map.end = POINT{x, y};
                    break;
                case 'S':
                    code = CELL_START;
                    map.start = POINT{x, y};
                    break;
                case '*':
                    code = CELL_START;
                    break;
                default:
                    break;
            }
            map.At(x, y) = code;
        }
    }
    return map;
}

TestMap OpenMap(int cols, int rows) {
    std::vector<std::string> text(rows, std::string(cols, '.'));
    text.front() = text.back() = std::string(cols, '#');
    for (std::string& row : text) {
        row.front() = row.back() = '#';
    }
    return ParseMap(text);
}

TestMap RandomMap(std::mt19937& rng, int cols, int rows, int wallPercent) {
    TestMap map = OpenMap(cols, rows);
    for (int y = 1; y < rows - 1; ++y) {
        for (int x = 1; x < cols - 1; ++x) {
            if (int(rng() % 100) < wallPercent) {
                map.At(x, y) = CELL_WALL;
            }
        }
    }
    // Braces evaluate left to right, so x is drawn before y. The map needs at least two inner
    // cells, or the loop below never ends.
    map.end = POINT{LONG(1 + rng() % (cols - 2)), LONG(1 + rng() % (rows - 2))};
    do {
        map.start = POINT{LONG(1 + rng() % (cols - 2)), LONG(1 + rng() % (rows - 2))};
    } while (map.start == map.end);
    map.At(map.end.x, map.end.y) = CELL_END;
    map.At(map.start.x, map.start.y) = CELL_START;
    return map;
}

std::vector<int> Distances(const TestMap& map, MoveRule rule) {
    std::vector<int> dist(map.cells.size(), -1);
    auto wall = [&](int x, int y) { return map.At(x, y) == CELL_WALL; };
    std::deque<POINT> queue{map.end};
    dist[size_t(map.end.y) * map.cols + map.end.x] = 0;
    while (!queue.empty()) {
        const POINT p = queue.front();
        queue.pop_front();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x + dx;
                const int y = p.y + dy;
                // -1 marks a cell not yet reached. Cells leave the queue in order of distance, so
                // the first value written is the shortest.
                int& d = dist[size_t(y) * map.cols + x];
                if ((dx == 0 && dy == 0) || wall(x, y) || d >= 0) {
                    continue;
                }
                if (dx != 0 && dy != 0) {
                    // From (1,1) to (2,2) the cells checked are (2,1) and (1,2): one wall still
                    // lets Eight through but stops EightStrict.
                    const int walls = int(wall(x, p.y)) + int(wall(p.x, y));
                    const bool open = rule == MoveRule::Eight         ? walls < 2
                                      : rule == MoveRule::EightStrict ? walls == 0
                                                                      : false;
                    if (!open) {
                        continue;
                    }
                }
                d = dist[size_t(p.y) * map.cols + p.x] + 1;
                queue.push_back(POINT{x, y});
            }
        }
    }
    return dist;
}

namespace {

// Carves one H, then a half-size H at each of its four tips. With half 8 and smallest 2 the halves
// are 8, 4 and 2, reaching 14 cells from the first centre. smallest must be at least 1, or the
// recursion never stops.
void DrawH(TestMap& map, int cx, int cy, int half, int smallest) {
    for (int x = cx - half; x <= cx + half; ++x) {
        map.At(x, cy) = CELL_FREE;
    }
    for (int y = cy - half; y <= cy + half; ++y) {
        map.At(cx - half, y) = CELL_FREE;
        map.At(cx + half, y) = CELL_FREE;
    }
    if (half / 2 < smallest) {
        return;
    }
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) {
            DrawH(map, cx + sx * half, cy + sy * half, half / 2, smallest);
        }
    }
}

}  // namespace

// The side must leave a ring of wall around the whole tree: with side 31 the centre is 15, and a
// reach of 14 carves only cells 1 to 29.
TestMap HTreeMap(int side, int firstHalfLength, int smallestHalfLength) {
    TestMap map;
    map.cols = map.rows = side;
    map.cells.assign(size_t(side) * side, CELL_WALL);
    DrawH(map, side / 2, side / 2, firstHalfLength, smallestHalfLength);
    map.end = POINT{side / 2, side / 2};
    map.At(map.end.x, map.end.y) = CELL_END;
    return map;
}
