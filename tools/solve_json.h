// The JSON lines that korvel-solve --json prints: one object a map, with no line break inside.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class RunRecorder;

// The run on the map read from file: file, cols, rows, start, end, result, path ([x, y] each)
// and waves (the cells each wave labelled, in order). For a map that was made rather than read,
// file is null and seed, after it, the seed the map was made from.
std::string RunJson(const std::string& file, const RunRecorder& run,
                    std::optional<std::uint32_t> seed = std::nullopt);

// A map that was refused: its file and the reason.
std::string ErrorJson(const std::string& file, const std::string& error);
