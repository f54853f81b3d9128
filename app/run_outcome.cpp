/*
 * Turns a search's result into one status bar sentence; the stop is asked about first, because a
 * stopped run and one at the limit both carry -1.
 */
#include "app/run_outcome.h"

#include "platform/ui/string_table.h"
#include "res/resource.h"
#include "wave/cell_codes.h"

std::string RunOutcomeText(int nPathLength, BOOL bStopped) {
    if (bStopped) {
        return AfxLoadString(IDS_RUN_STOPPED);
    }
    if (nPathLength > 0) {
        return AfxFormatString1(IDS_RUN_FOUND, std::to_string(nPathLength).c_str());
    }
    if (nPathLength == 0) {
        return AfxLoadString(IDS_RUN_NO_ROUTE);
    }
    return AfxFormatString1(IDS_RUN_LIMIT, std::to_string(MAX_WAVE).c_str());
}
