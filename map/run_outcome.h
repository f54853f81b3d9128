// How a search run ended, as its outcome text tells it: which of the four texts, and the number
// the text shows. The window's status bar and the page word it each in their own tables.
#pragma once

#include "platform/core/types.h"

struct RunOutcome {
    enum Kind { found, noRoute, limit, stopped };
    Kind kind;
    int nNumber;  // the path's steps (found), the wave limit (limit); 0 otherwise
};

// nPathLength is the run's result (steps, 0 no route, -1 limit or stopped); bStopped tells a
// run that the per-wave callback stopped from one that spread every wave up to the limit.
RunOutcome RunOutcomeOf(int nPathLength, BOOL bStopped);
