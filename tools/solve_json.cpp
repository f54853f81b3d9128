#include "tools/solve_json.h"

#include <nlohmann/json.hpp>

#include "tools/run_recorder.h"

namespace {

nlohmann::ordered_json Cell(POINT p) {
    return nlohmann::ordered_json::array({p.x, p.y});
}

// Text that is not valid UTF-8 (a file name is any bytes) has its bad bytes replaced by U+FFFD
// instead of making the library throw.
std::string Dump(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string RunJson(const std::string& file, const RunRecorder& run,
                    std::optional<std::uint32_t> seed) {
    nlohmann::ordered_json path = nlohmann::ordered_json::array();
    for (int i = 0; i < run.m_nPathLength; ++i) {
        path.push_back(Cell(run.m_path[i]));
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
    object["result"] = run.m_nPathLength;
    object["path"] = std::move(path);
    object["waves"] = run.WaveCounts();
    return Dump(object);
}

std::string ErrorJson(const std::string& file, const std::string& error) {
    return Dump(nlohmann::ordered_json{{"file", file}, {"error", error}});
}
