#include "map/map_generator.h"

#include <algorithm>
#include <random>

#include "map/seeded_random.h"
#include "map/text_map.h"
#include "wave/cell_codes.h"
#include "wave/wave.h"

namespace {

// A map of the sides with every cell a wall.
GeneratedMap WallMap(int cols, int rows, std::uint32_t seed) {
    GeneratedMap map;
    map.cols = cols;
    map.rows = rows;
    map.cells.assign(size_t(cols) * size_t(rows), CELL_WALL);
    map.seed = seed;
    return map;
}

// The end point's cell: (1, 1), or the free interior cell of a number drawn from the seed, in
// row order.
POINT EndCell(const GeneratedMap& map, EndPlacement placement, CSeededRandom& random) {
    if (placement == EndPlacement::Corner) {
        return POINT{1, 1};
    }
    const auto nFree = std::uint32_t(std::count(map.cells.begin(), map.cells.end(), CELL_FREE));
    std::uint32_t nLeft = random.Below(nFree);
    for (size_t i = 0;; ++i) {
        if (map.cells[i] == CELL_FREE && nLeft-- == 0) {
            const size_t cols = size_t(map.cols);
            return POINT{LONG(i % cols), LONG(i / cols)};
        }
    }
}

// Puts the end point on its cell, which is free, and the start point on the free cell that the
// waves from it reach last within MAX_WAVE waves, first in row order among equals. The waves
// are the engine's own, with the moves of the rule: the engine runs with its start on the end's
// own cell, which no wave can meet, so the waves spread until they run out or reach the limit.
// False, placing nothing, when no wave reaches any cell.
bool PlacePointsInReach(GeneratedMap& map, POINT end, MoveRule rule) {
    CWave wave(map.cols, map.rows);
    wave.m_moveRule = rule;
    std::copy(map.cells.begin(), map.cells.end(), wave.m_pMap);
    POINT steps[MAX_WAVE];
    wave.Run(steps, MAX_WAVE, end.x, end.y, end.x, end.y, nullptr, nullptr);

    size_t farthest = 0;
    BYTE farthestWave = 0;
    const size_t cells = map.cells.size();
    for (size_t i = 0; i < cells; ++i) {
        const BYTE code = wave.m_pMap[i];
        if (IsWaveCode(code) && code > farthestWave) {
            farthest = i;
            farthestWave = code;
        }
    }
    if (farthestWave == 0) {
        return false;
    }
    const size_t cols = size_t(map.cols);
    map.end = end;
    map.start = POINT{LONG(farthest % cols), LONG(farthest / cols)};
    map.cells[cols * size_t(end.y) + size_t(end.x)] = CELL_END;
    map.cells[farthest] = CELL_START;
    return true;
}

// The column (or row) of the room with the index along a side of the map: the odd ones, but for
// the last room at an even side, which stands at the last interior column.
int RoomPosition(int index, int nRooms, int side) {
    return index == nRooms - 1 && side % 2 == 0 ? side - 2 : 2 * index + 1;
}

// Carves the maze's rooms and the passages between them: a depth-first walk from the room at
// (1, 1) that goes on to a random unvisited neighbour room while there is one, and steps back
// along its way when there is none.
void CarveMaze(GeneratedMap& map, CSeededRandom& random) {
    const int roomCols = (map.cols - 1) / 2;
    const int roomRows = (map.rows - 1) / 2;
    const auto cell = [&map](int x, int y) -> BYTE& {
        return map.cells[size_t(y) * size_t(map.cols) + size_t(x)];
    };
    const auto roomCell = [&](POINT room) -> BYTE& {
        return cell(RoomPosition(room.x, roomCols, map.cols),
                    RoomPosition(room.y, roomRows, map.rows));
    };
    // The neighbour rooms in the engine's order of sides: up, left, right, down.
    constexpr int DX[] = {0, -1, 1, 0};
    constexpr int DY[] = {-1, 0, 0, 1};

    std::vector<POINT> way{POINT{0, 0}};
    roomCell(way.back()) = CELL_FREE;
    while (!way.empty()) {
        const POINT room = way.back();
        int open[4];
        int nOpen = 0;
        for (int d = 0; d < 4; ++d) {
            const POINT next{room.x + DX[d], room.y + DY[d]};
            if (next.x >= 0 && next.x < roomCols && next.y >= 0 && next.y < roomRows &&
                roomCell(next) == CELL_WALL) {
                open[nOpen++] = d;
            }
        }
        if (nOpen == 0) {
            way.pop_back();
            continue;
        }
        const int d = open[random.Below(std::uint32_t(nOpen))];
        const POINT next{room.x + DX[d], room.y + DY[d]};
        // The passage is every cell between the two rooms, on a line.
        const int x0 = RoomPosition(std::min(room.x, next.x), roomCols, map.cols);
        const int x1 = RoomPosition(std::max(room.x, next.x), roomCols, map.cols);
        const int y0 = RoomPosition(std::min(room.y, next.y), roomRows, map.rows);
        const int y1 = RoomPosition(std::max(room.y, next.y), roomRows, map.rows);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                cell(x, y) = CELL_FREE;
            }
        }
        way.push_back(next);
    }
}

// Walls on the given count of interior cells other than (1, 1), the others free: each cell in
// row order becomes a wall with the chance of the walls still to place among the cells still to
// come, which gives exactly that count, every choice of cells equally likely.
void PlaceWalls(GeneratedMap& map, size_t nWalls, CSeededRandom& random) {
    size_t nLeft = size_t(map.cols - 2) * size_t(map.rows - 2) - 1;
    for (int y = 1; y < map.rows - 1; ++y) {
        BYTE* row = map.cells.data() + size_t(y) * size_t(map.cols);
        for (int x = 1; x < map.cols - 1; ++x) {
            if (x == 1 && y == 1) {
                row[x] = CELL_FREE;
                continue;
            }
            const bool wall = random.Below(std::uint32_t(nLeft)) < nWalls;
            row[x] = wall ? CELL_WALL : CELL_FREE;
            nWalls -= wall ? 1 : 0;
            --nLeft;
        }
    }
}

}  // namespace

GeneratedMap GenerateMaze(int cols, int rows, std::uint32_t seed, EndPlacement end, MoveRule rule) {
    GeneratedMap map = WallMap(cols, rows, seed);
    CSeededRandom random(seed);
    CarveMaze(map, random);
    PlacePointsInReach(map, EndCell(map, end, random), rule);
    return map;
}

GeneratedMap GenerateRandomWalls(int cols, int rows, int density, std::uint32_t seed,
                                 EndPlacement end, MoveRule rule) {
    const size_t interior = size_t(cols - 2) * size_t(rows - 2);
    // Rounded to the nearest cell; the cell (1, 1) and one more stay free.
    const size_t nWalls = std::min((interior * size_t(density) + 50) / 100, interior - 2);
    for (;;) {
        GeneratedMap map = WallMap(cols, rows, seed);
        CSeededRandom random(seed);
        PlaceWalls(map, nWalls, random);
        if (PlacePointsInReach(map, EndCell(map, end, random), rule)) {
            return map;
        }
        seed = (seed + 1) % SEED_COUNT;
    }
}

std::uint32_t NewSeed() {
    return std::random_device{}() % SEED_COUNT;
}

MapGeometry GeneratedGeometry(int cols, int rows, const MapGeometry& current) {
    const std::int64_t longer =
        std::max(std::int64_t{cols} * current.cellWidth, std::int64_t{rows} * current.cellHeight);
    if (longer <= TEXT_MAP_PICTURE_SIDE) {
        return MapGeometry{
            cols, rows, current.cellWidth, current.cellHeight, current.borderX, current.borderY};
    }
    const int pitch = TextMapPitch(cols, rows);
    const int gap = TextMapGap(pitch);
    return MapGeometry{cols, rows, pitch, pitch, gap, gap};
}

MapDrawing GeneratedDrawing(const GeneratedMap& map, int cellWidth, int cellHeight, int borderX,
                            int borderY) {
    MapDrawing drawing;
    drawing.geometry = MapGeometry{map.cols, map.rows, cellWidth, cellHeight, borderX, borderY};
    drawing.end = map.end;
    drawing.start = map.start;
    drawing.cells = map.cells;
    return drawing;
}
