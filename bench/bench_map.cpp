/*
 * Builds the cell maps the benchmarks run on, writes one out as a map file and counts the widest
 * wave of a search. Each generator takes a walled ring from MakeFilled, carves or scatters cells
 * inside it and ends with SetPoints. The same arguments give the same cells, for the draws come
 * from XorShift alone.
 */
#include "bench/bench_map.h"

#include <algorithm>
#include <utility>

#include "map/map.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "wave/cell_codes.h"

namespace {

BenchMap MakeFilled(const std::string& name, int cols, int rows, BYTE fill) {
    BenchMap map;
    map.name = name;
    map.cols = cols;
    map.rows = rows;
    map.cells.assign(size_t(cols) * rows, fill);
    for (int x = 0; x < cols; ++x) {
        map.cells[x] = CELL_WALL;
        map.cells[size_t(rows - 1) * cols + x] = CELL_WALL;
    }
    for (int y = 0; y < rows; ++y) {
        map.cells[size_t(y) * cols] = CELL_WALL;
        map.cells[size_t(y) * cols + cols - 1] = CELL_WALL;
    }
    return map;
}

// Comes after all carving: CarveH would turn the root's CELL_END back into CELL_FREE. Both points
// must lie inside the map.
void SetPoints(BenchMap& map, POINT start, POINT end) {
    map.start = start;
    map.end = end;
    map.cells[size_t(start.y) * map.cols + start.x] = CELL_START;
    map.cells[size_t(end.y) * map.cols + end.x] = CELL_END;
}

// A small generator of its own, so that the maze is the same with every standard library.
class XorShift {
public:
    // A state of 0 would stay 0 through every shift and xor, so seed 0 counts as 1.
    explicit XorShift(unsigned seed) : m_state(seed ? seed : 1) {}
    unsigned Next(unsigned bound) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % bound;
    }

private:
    unsigned m_state;
};

// Carves the H of one level around (cx, cy) and the levels below it.
void CarveH(BenchMap& map, int cx, int cy, int level) {
    if (level == 0) {
        return;
    }
    const int h = 1 << level;
    auto carve = [&](int x, int y) { map.cells[size_t(y) * map.cols + x] = CELL_FREE; };
    for (int x = cx - h; x <= cx + h; ++x) {
        carve(x, cy);
    }
    for (int y = cy - h; y <= cy + h; ++y) {
        carve(cx - h, y);
        carve(cx + h, y);
    }
    // The four tips are each 2 * h steps from the centre, so in a level 2 tree every leaf is 8 + 4
    // = 12 steps from the root.
    for (int dy : {-h, h}) {
        for (int dx : {-h, h}) {
            CarveH(map, cx + dx, cy + dy, level - 1);
        }
    }
}

}  // namespace

BenchMap MakeOpenMap(const std::string& name, int cols, int rows, POINT start, POINT end) {
    BenchMap map = MakeFilled(name, cols, rows, CELL_FREE);
    SetPoints(map, start, end);
    return map;
}

BenchMap MakeRandomMap(const std::string& name, int cols, int rows, int wallPercent,
                       unsigned seed) {
    BenchMap map = MakeFilled(name, cols, rows, CELL_FREE);
    XorShift random(seed);
    for (int y = 1; y < rows - 1; ++y) {
        for (int x = 1; x < cols - 1; ++x) {
            // One draw per interior cell, row by row, even where the points will go: the order of
            // the draws fixes the map of a seed. Next(100) gives 0 to 99, so 100 per cent walls
            // every cell.
            if (int(random.Next(100)) < wallPercent) {
                map.cells[size_t(y) * cols + x] = CELL_WALL;
            }
        }
    }
    SetPoints(map, POINT{cols - 2, rows - 2}, POINT{1, 1});
    return map;
}

BenchMap MakeMaze(const std::string& name, int cols, int rows, unsigned seed) {
    BenchMap map = MakeFilled(name, cols, rows, CELL_WALL);
    // Room (rx, ry) is cell (2 * rx + 1, 2 * ry + 1): 7 columns give 3 rooms, at columns 1, 3 and
    // 5, the last being the start's column, cols - 2.
    const int roomCols = (cols - 1) / 2;
    const int roomRows = (rows - 1) / 2;
    std::vector<bool> visited(size_t(roomCols) * roomRows, false);
    auto cell = [&](int rx, int ry) -> BYTE& {
        return map.cells[size_t(2 * ry + 1) * cols + 2 * rx + 1];
    };

    // Depth-first carving with an explicit stack of rooms.
    XorShift random(seed);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    visited[0] = true;
    cell(0, 0) = CELL_FREE;
    const int moves[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    while (!stack.empty()) {
        const auto [rx, ry] = stack.back();
        int choices[4];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            const int nx = rx + moves[k][0];
            const int ny = ry + moves[k][1];
            if (nx >= 0 && ny >= 0 && nx < roomCols && ny < roomRows &&
                !visited[size_t(ny) * roomCols + nx]) {
                choices[count++] = k;
            }
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int k = choices[random.Next(unsigned(count))];
        const int nx = rx + moves[k][0];
        const int ny = ry + moves[k][1];
        visited[size_t(ny) * roomCols + nx] = true;
        // Opens the wall between the rooms: from room (0, 0) to (1, 0) that is cell (2, 1). Only
        // unvisited rooms are entered, so no room gets a second route.
        map.cells[size_t(2 * ry + 1 + moves[k][1]) * cols + 2 * rx + 1 + moves[k][0]] = CELL_FREE;
        cell(nx, ny) = CELL_FREE;
        stack.emplace_back(nx, ny);
    }
    SetPoints(map, POINT{cols - 2, rows - 2}, POINT{1, 1});
    return map;
}

BenchMap MakeHTree(const std::string& name, int cols, int rows) {
    BenchMap map = MakeFilled(name, cols, rows, CELL_WALL);
    // A tree of level k spans 2^(k+2) - 3 cells a side; take the largest the interior holds.
    const int side = std::min(cols, rows) - 2;
    // Level 1 needs 5 cells a side. A 15 x 15 map has side 13: 2^4 - 3 = 13 still fits, 2^5 - 3 =
    // 29 does not, so level ends at 2.
    int level = 1;
    while ((1 << (level + 3)) - 3 <= side) {
        ++level;
    }
    // The arms added up, 4 + 2 = 6 at level 2: the root at (7, 7) puts the outermost corridors at
    // 1 and 13.
    const int half = (1 << (level + 1)) - 2;
    const POINT root{1 + half, 1 + half};
    CarveH(map, root.x, root.y, level);
    SetPoints(map, POINT{cols - 2, rows - 2}, root);
    return map;
}

// Counts cells by distance, leaving out -1 and 0: {-1, 0, 1, 1, 2} gives two cells at 1 and one at
// 2, so 2. With nothing reached the result is 0.
int WidestWave(const std::vector<int>& distances) {
    std::vector<int> width;
    for (int d : distances) {
        if (d > 0) {
            if (size_t(d) >= width.size()) {
                width.resize(size_t(d) + 1, 0);
            }
            ++width[size_t(d)];
        }
    }
    return width.empty() ? 0 : *std::max_element(width.begin(), width.end());
}

void WriteMapFile(const BenchMap& map, int pitch, int gap, const std::string& path) {
    CGridMap grid;
    grid.Init(map.cols, map.rows, pitch, pitch, gap, gap);
    std::copy(map.cells.begin(), map.cells.end(), grid.m_pCells);
    grid.m_ptStart = map.start;
    grid.m_ptEnd = map.end;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    grid.Serialize(ar);
    WriteWholeFile(path, file.Data());
}
