// How a search run ended, as its outcome text tells it: which of the four texts, and the number
// the text shows; and for a run of another algorithm than Lee's, what it cost, which of three
// texts with the numbers they show. The window's status bar and the page word them each in their
// own tables.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/types.h"

class RunStudy;

struct RunOutcome {
    enum Kind { found, noRoute, limit, stopped };
    Kind kind;
    int nNumber;  // the path's steps (found), the wave limit (limit); 0 otherwise
};

// nPathLength is the run's result (steps, 0 no route, -1 limit or stopped); bStopped tells a
// run that the per-wave callback stopped from one that spread every wave up to the limit.
RunOutcome RunOutcomeOf(int nPathLength, BOOL bStopped);

// What a studied run of another algorithm than Lee's cost: its path, the cells labelled, the
// steps, the bends and the bits a cell; without a route, or given up at the algorithm's limit
// (the line cells a level may hold), in words of their own. The text's %1 is the algorithm's
// name, which each face words; the numbers are %2 on.
struct CostsMessage {
    enum Kind { costs, noRoute, gaveUp };
    Kind kind;
    // costs: path, cells labelled, steps, bends, bits a cell; noRoute: cells labelled, steps,
    // bits a cell; gaveUp: the limit, cells labelled, steps.
    std::vector<int> numbers;
};

// The message of the study's run; none for a run of Lee's, whose outcome tells it, or when
// nothing is studied.
std::optional<CostsMessage> CostsMessageOf(const RunStudy& study);
