/*
 * Turns the result of a run into words from the string table. RunOutcomeOf and CostsMessageOf
 * decide which case holds and supply the numbers; the functions here choose the string for that
 * case and fill in its values in order.
 */
#include "app/run_outcome.h"

#include "app/study_texts.h"
#include "map/run_outcome.h"
#include "map/run_study.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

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
            // A stop takes the return after the switch, which also serves as the function's final
            // return.
            break;
    }
    return AfxLoadString(IDS_RUN_STOPPED);
}

std::string SearchCostsText(const RunStudy& study) {
    const std::optional<CostsMessage> message = CostsMessageOf(study);
    if (!message) {
        return std::string();
    }
    const std::string name = AlgorithmShownName(study.GetAlgorithm());
    // Reads the number only when called, so the last two, numbers 3 and 4, are touched only for
    // the full costs text.
    const auto number = [&](size_t i) { return std::to_string(message->numbers[i]); };
    switch (message->kind) {
        case CostsMessage::gaveUp:
            return AfxFormatStrings(IDS_RUN_GAVE_UP, {name, number(0), number(1), number(2)});
        case CostsMessage::noRoute:
            return AfxFormatStrings(IDS_RUN_COSTS_NO_ROUTE,
                                    {name, number(0), number(1), number(2)});
        case CostsMessage::costs:
            break;
    }
    return AfxFormatStrings(IDS_RUN_COSTS,
                            {name, number(0), number(1), number(2), number(3), number(4)});
}
