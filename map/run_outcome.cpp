#include "map/run_outcome.h"

#include "wave/cell_codes.h"

RunOutcome RunOutcomeOf(int nPathLength, BOOL bStopped) {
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
