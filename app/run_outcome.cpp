#include "app/run_outcome.h"

#include "app/study_texts.h"

#include "app/commands.h"
#include "map/run_outcome.h"
#include "map/run_study.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"
#include "search/mikami_tabuchi_search.h"

std::string RunOutcomeText(int nPathLength, BOOL bStopped) {
    const RunOutcome outcome = RunOutcomeOf(nPathLength, bStopped);
    switch (outcome.kind) {
        case RunOutcome::found:
            return AfxFormatString1(IDS_RUN_FOUND, std::to_string(outcome.nNumber).c_str());
        case RunOutcome::noRoute:
            return AfxLoadString(IDS_RUN_NO_ROUTE);
        case RunOutcome::limit:
            return AfxFormatString1(IDS_RUN_LIMIT, std::to_string(outcome.nNumber).c_str());
        case RunOutcome::stopped:
            break;
    }
    return AfxLoadString(IDS_RUN_STOPPED);
}

std::string SearchCostsText(const RunStudy& study) {
    const std::string name = AlgorithmShownName(study.GetAlgorithm());
    const SearchCosts costs = study.Costs();
    const auto number = [](auto n) { return std::to_string(n); };
    if (study.GaveUp()) {
        return AfxFormatStrings(
            IDS_RUN_GAVE_UP,
            {name, number(MAX_LINE_CELLS), number(costs.cellsLabelled), number(costs.steps)});
    }
    if (costs.pathLength <= 0) {
        return AfxFormatStrings(
            IDS_RUN_COSTS_NO_ROUTE,
            {name, number(costs.cellsLabelled), number(costs.steps), number(costs.bitsPerCell)});
    }
    return AfxFormatStrings(IDS_RUN_COSTS,
                            {name, number(costs.pathLength), number(costs.cellsLabelled),
                             number(costs.steps), number(costs.bends), number(costs.bitsPerCell)});
}
