#include "app/run_outcome.h"

#include "map/run_outcome.h"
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
            break;
    }
    return AfxLoadString(IDS_RUN_STOPPED);
}
