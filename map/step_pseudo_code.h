// Which line of the pseudo-code of a studied run's algorithm (search/pseudo_code.h) a step of the
// run is at, so that the window's panel and the page pick out the same line as the study steps.
#pragma once

#include "search/pseudo_code.h"

class RunStudy;

// The phase of the run at step nStep: Start before the first wave, Step after a wave, Met after
// the wave that reached the start point, NoRoute after the last wave of a run that found no
// route (of Lee's, a last wave that reached no cell), Trace on a step of the back-trace, End at
// the end of a run that found its path. The last wave of a run that ran into the wave limit or
// was stopped, or the last step of a search that gave up, is a Step.
PseudoCodePhase StepPhase(const RunStudy& study, int nStep);

// The line (0 first) of the algorithm's pseudo-code at the step.
int StepPseudoCodeLine(const RunStudy& study, int nStep);
