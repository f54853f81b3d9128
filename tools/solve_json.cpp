/*
 * Builds the single-line JSON answers for a finished run and for a refused map. Both functions
 * fill an ordered object, whose fields print in the order they were first assigned, and pass it to
 * Dump for the text.
 */
#include "tools/solve_json.h"

#include <nlohmann/json.hpp>

#include "map/run_recorder.h"

namespace {

// POINT{3, 7} becomes [3,7]; the same form serves start, end and each step of the path.
nlohmann::ordered_json Cell(POINT p) {
    return nlohmann::ordered_json::array({p.x, p.y});
}

// Text that is not valid UTF-8 (a file name is any bytes) has its bad bytes replaced by U+FFFD
// instead of making the library throw.
std::string Dump(const nlohmann::ordered_json& object) {
    // The indent of -1 is what keeps the object on one line.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string RunJson(const std::string& file, const RunRecorder& run,
                    std::optional<std::uint32_t> seed, std::optional<MoveRule> moves,
                    std::optional<Algorithm> algorithm) {
    nlohmann::ordered_json path = nlohmann::ordered_json::array();
    for (const POINT& cell : run.PathCells()) {
        path.push_back(Cell(cell));
    }
    nlohmann::ordered_json object;
    if (seed) {
        object["file"] = nullptr;
        object["seed"] = *seed;
    } else {
        object["file"] = file;
    }
    object["cols"] = run.m_nCols;
    object["rows"] = run.m_nRows;
    object["start"] = Cell(run.m_ptStart);
    object["end"] = Cell(run.m_ptEnd);
    if (moves) {
        object["moves"] = MoveRuleName(*moves);
    }
    if (algorithm) {
        object["algorithm"] = AlgorithmName(*algorithm);
    }
    object["result"] = run.m_nPathLength;
    object["path"] = std::move(path);
    object["waves"] = run.WaveCounts();
    return Dump(object);
}

std::string ErrorJson(const std::string& file, const std::string& error, bool bMade) {
    nlohmann::ordered_json object;
    // The null is wrapped in ordered_json because both arms of the conditional need one type.
    object["file"] = bMade ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(file);
    object["error"] = error;
    return Dump(object);
}
