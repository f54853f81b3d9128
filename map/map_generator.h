// The generators of maps for exercises: a perfect maze, and random walls at a given density.
// Each is made from a seed, and the same seed and sizes give the same cells on every machine
// and with every standard library (seeded_random.h). Every map made is solved within the wave
// limit: the end point lies at (1, 1), or on a free cell drawn from the seed, and the start
// point on the free cell that the waves from it reach last within MAX_WAVE waves (the first
// such cell in row order), the waves moving by the rule asked for (the engine's own eight moves
// unless told otherwise).
//
// A plain interface without the map window: the window, korvel-solve and the browser page call
// the same two functions.
#pragma once

#include <cstdint>
#include <vector>

#include "map/map_drawing.h"
#include "platform/core/types.h"
#include "wave/move_rule.h"

// The sides of a generated map, ring included.
constexpr int GENERATED_MIN_SIDE = 5;
constexpr int GENERATED_MAX_SIDE = 4096;
// The share of the interior that random walls may cover, in percent.
constexpr int MAX_WALL_DENSITY = 90;
// The density offered when none was chosen.
constexpr int DEFAULT_WALL_DENSITY = 30;
// Seeds are 0 to SEED_COUNT - 1; the seed after the last one is 0.
constexpr std::uint32_t SEED_COUNT = 1000000000;

// Where a generated map's end point lies: at (1, 1), or on a free cell drawn from the seed
// once the walls stand, so that the walls are those the seed makes either way.
enum class EndPlacement { Corner, Random };

struct GeneratedMap {
    int cols = 0;  // ring included
    int rows = 0;
    std::vector<BYTE> cells;  // cols x rows codes, row by row, both points included
    POINT end{};
    POINT start{};
    std::uint32_t seed = 0;  // the seed the map was made from
};

// A perfect maze: a spanning tree carved by a depth-first walk on a lattice of rooms, one cell
// each, joined by passages, so that every free cell reaches every other by exactly one route of
// side moves, and so by any rule but the eight moves that cut a wall's corner, whose diagonals
// cut every turn. The rooms stand in the odd columns and rows; at an even width (height) the
// last column (row) of rooms stands one cell further, at the map's last interior column (row),
// and the passages to it are two cells long, so that the interior is filled with the same tree
// as at the odd size below. No 2 x 2 block is free anywhere, so that no diagonal move passes
// without cutting a corner. The sides are GENERATED_MIN_SIDE to GENERATED_MAX_SIDE.
GeneratedMap GenerateMaze(int cols, int rows, std::uint32_t seed,
                          EndPlacement end = EndPlacement::Corner, MoveRule rule = MoveRule::Eight);

// Walls on density percent (0 to MAX_WALL_DENSITY) of the interior, rounded to a whole cell:
// the cells are chosen by selection sampling, so the count is exact. The cell (1, 1) is always
// free, and at least one other cell is. When the walls leave the end no free neighbour, the
// next seed is taken, until one does; the map's seed is the one that did. The sides are
// GENERATED_MIN_SIDE to GENERATED_MAX_SIDE.
GeneratedMap GenerateRandomWalls(int cols, int rows, int density, std::uint32_t seed,
                                 EndPlacement end = EndPlacement::Corner,
                                 MoveRule rule = MoveRule::Eight);

// A seed from the system's source of randomness, for a map that no seed was asked for.
std::uint32_t NewSeed();

// The geometry a generated map of the sides takes in place of the current one: the current
// pitch and gaps while the picture fits TEXT_MAP_PICTURE_SIDE pixels on its longer side, else
// the pitch and gap a text map of the sides takes (text_map.h).
MapGeometry GeneratedGeometry(int cols, int rows, const MapGeometry& current);

// The generated map as a drawing of the given pitch and gaps.
MapDrawing GeneratedDrawing(const GeneratedMap& map, int cellWidth, int cellHeight, int borderX,
                            int borderY);
