/*
 * Reports what several algorithms' runs cost, as text lines or as a JSON array. The runs come
 * either from a list of algorithms, run here one after another on the caller's map, or from a
 * RunComparison that has already run its two. Both are reduced to the same list of algorithm and
 * costs, so one pair of formatters serves both.
 */
#include "tools/solve_compare.h"

#include "platform/ui/translation.h"
#include "tools/solve_texts.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "map/map.h"
#include "map/run_comparison.h"
#include "map/run_study.h"
#include "search/search_costs.h"

namespace {

struct ComparedRun {
    Algorithm algorithm;
    SearchCosts costs;
};

// Each algorithm's run of the map, each erasing the waves of the one before.
std::vector<ComparedRun> RunAll(CGridMap& map, const std::vector<Algorithm>& algorithms) {
    std::vector<ComparedRun> runs;
    for (const Algorithm algorithm : algorithms) {
        // The map is changed: after the loop it keeps the last algorithm of the list and that
        // algorithm's run.
        map.m_algorithm = algorithm;
        map.FindPath();
        RunStudy study;
        // The costs must be taken before the next FindPath erases this run's waves; they are
        // stored by value, so they outlast the study.
        study.Take(map);
        runs.push_back({algorithm, study.Costs()});
    }
    return runs;
}

// Starts no run, so both must be finished before; the order is first, then second.
std::vector<ComparedRun> RunsOf(const RunComparison& comparison) {
    const RunStudy& first = comparison.First().Study();
    const RunStudy& second = comparison.Second().Study();
    return {{first.GetAlgorithm(), first.Costs()}, {second.GetAlgorithm(), second.Costs()}};
}

std::string Lines(const std::vector<ComparedRun>& runs) {
    std::string lines;
    for (const ComparedRun& run : runs) {
        const SearchCosts& c = run.costs;
        lines += std::string(AlgorithmName(run.algorithm)) + ": result " +
                 std::to_string(c.pathLength) + ", labelled " + std::to_string(c.cellsLabelled) +
                 ", steps " + std::to_string(c.steps) + ", bends " + std::to_string(c.bends) +
                 ", bits " + std::to_string(c.bitsPerCell) + "\n";
    }
    return lines;
}

std::string Json(const std::vector<ComparedRun>& runs) {
    // The ordered type writes the keys in the order they are set below, where plain nlohmann::json
    // would sort them by name.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ComparedRun& run : runs) {
        nlohmann::ordered_json object;
        object["algorithm"] = AlgorithmName(run.algorithm);
        object["result"] = run.costs.pathLength;
        object["labelled"] = run.costs.cellsLabelled;
        object["steps"] = run.costs.steps;
        object["bends"] = run.costs.bends;
        object["bits"] = run.costs.bitsPerCell;
        array.push_back(std::move(object));
    }
    // Unlike the text lines, the array has no newline at its end; the caller adds it.
    return array.dump();
}

}  // namespace

bool ParseAlgorithmList(const std::string& list, std::vector<Algorithm>& algorithms,
                        std::string& error) {
    algorithms.clear();
    std::istringstream names(list);
    std::string name;
    // "a,b" gives two names and "a," only one, as nothing follows the last comma, but "a,,b" has
    // an empty name in the middle, which goes to ParseAlgorithm too. A name given twice is kept
    // twice and runs twice.
    while (std::getline(names, name, ',')) {
        const std::optional<Algorithm> algorithm = ParseAlgorithm(name);
        if (!algorithm) {
            error = SolveText(AFX_TEXT("KorvelSolve", "--compare takes %1, not '%2'"),
                              {std::string(ALGORITHM_NAMES), std::string(name)});
            // The names read before the bad one stay in the list, so it is of use only when true
            // is returned.
            return false;
        }
        algorithms.push_back(*algorithm);
    }
    // Reached with an empty list text, from which getline reads no name at all.
    if (algorithms.empty()) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--compare needs at least one algorithm"));
        return false;
    }
    return true;
}

std::string CompareLines(CGridMap& map, const std::vector<Algorithm>& algorithms) {
    return Lines(RunAll(map, algorithms));
}

std::string CompareJson(CGridMap& map, const std::vector<Algorithm>& algorithms) {
    return Json(RunAll(map, algorithms));
}

std::string CompareLines(const RunComparison& comparison) {
    return Lines(RunsOf(comparison));
}

std::string CompareJson(const RunComparison& comparison) {
    return Json(RunsOf(comparison));
}
