/*
 * Turns a finished run into the kind of its text and the numbers that fill it; the wording is left
 * to the callers.
 */
#include "map/run_outcome.h"

#include "map/run_study.h"
#include "search/mikami_tabuchi_search.h"
#include "wave/cell_codes.h"

RunOutcome RunOutcomeOf(int nPathLength, BOOL bStopped) {
    // Tested before the length, because a stopped run also comes with -1 and would otherwise be
    // told as the limit.
    if (bStopped) {
        return {RunOutcome::stopped, 0};
    }
    if (nPathLength > 0) {
        return {RunOutcome::found, nPathLength};
    }
    if (nPathLength == 0) {
        return {RunOutcome::noRoute, 0};
    }
    return {RunOutcome::limit, MAX_WAVE};
}

std::optional<CostsMessage> CostsMessageOf(const RunStudy& study) {
    if (!study.IsActive() || study.GetAlgorithm() == Algorithm::Lee) {
        return std::nullopt;
    }
    const SearchCosts costs = study.Costs();
    // Asked before the path length, which alone would tell this run as noRoute or costs.
    if (study.GaveUp()) {
        return CostsMessage{CostsMessage::gaveUp,
                            {int(MAX_LINE_CELLS), costs.cellsLabelled, costs.steps}};
    }
    if (costs.pathLength <= 0) {
        return CostsMessage{CostsMessage::noRoute,
                            {costs.cellsLabelled, costs.steps, costs.bitsPerCell}};
    }
    return CostsMessage{
        CostsMessage::costs,
        {costs.pathLength, costs.cellsLabelled, costs.steps, costs.bends, costs.bitsPerCell}};
}
