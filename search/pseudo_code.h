// Which line of an algorithm's pseudo-code a step of its run is at. The lines are the faces'
// texts (one text an algorithm, a line each); the core says which of them a step shows, so that
// the window and the page pick out the same line.
#pragma once

#include "search/route_search.h"

enum class PseudoCodePhase : BYTE {
    Start,    // before the first step
    Step,     // a step of the search, its cells labelled
    Met,      // the step that reached the target
    NoRoute,  // the search ended without reaching it
    Trace,    // a step of the path traced back
    End,      // the path found, the run at its end
};

// The line (0 first) of the algorithm's pseudo-code at the phase.
int PseudoCodeLine(Algorithm algorithm, PseudoCodePhase phase);
