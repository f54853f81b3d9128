// The words for how a search run ended, shown in the status bar: a path with its number of
// steps, no route, the wave limit reached, or a stop by the user.
#pragma once

#include <string>

#include "platform/core/types.h"

// nPathLength is the run's result (steps, 0 no route, -1 limit or stopped); bStopped tells a
// run that Esc stopped from one that spread every wave up to the limit.
std::string RunOutcomeText(int nPathLength, BOOL bStopped);
