// The JSON lines that korvel-solve --json prints: one object a map, with no line break inside.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "search/route_search.h"
#include "wave/move_rule.h"

class RunRecorder;

// The run on the map read from file: file, cols, rows, start, end, result, path ([x, y] each)
// and waves (the cells each wave, or each step of another algorithm than Lee's, labelled, in
// order). For a map that was made rather than read, file is null and seed, after it, the seed
// the map was made from. The moves and the algorithm the command line gave, when it gave them,
// come after end by their names.
std::string RunJson(const std::string& file, const RunRecorder& run,
                    std::optional<std::uint32_t> seed = std::nullopt,
                    std::optional<MoveRule> moves = std::nullopt,
                    std::optional<Algorithm> algorithm = std::nullopt);

// A map that was refused or could not be run: its file and the reason; the file is null for a
// map that was to be made rather than read (bMade).
std::string ErrorJson(const std::string& file, const std::string& error, bool bMade = false);
