/*
 * Turns --new options that were already checked into a map: the generator's cells become a
 * drawing, which replaces what the caller's map holds.
 */
#include "tools/new_map.h"

#include "map/map.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "map/text_map.h"
#include "tools/solve_options.h"

std::uint32_t MakeNewMap(CGridMap& map, const SolveOptions& options) {
    // newSize must hold a value by now; it is read without a test.
    const int cols = options.newSize->cx;
    const int rows = options.newSize->cy;
    const std::uint32_t seed = options.seed.value_or(NewSeed());
    // Any kind but "maze" gives random walls, the only kind that uses the density.
    const GeneratedMap made =
        options.newKind == "maze"
            ? GenerateMaze(cols, rows, seed, EndPlacement::Corner, options.Moves())
            : GenerateRandomWalls(cols, rows, options.density.value_or(DEFAULT_WALL_DENSITY), seed,
                                  EndPlacement::Corner, options.Moves());
    const int pitch = options.pitch.value_or(TextMapPitch(cols, rows));
    const int gap = TextMapGap(pitch);
    map.PutDrawing(GeneratedDrawing(made, pitch, pitch, gap, gap));
    return made.seed;
}
