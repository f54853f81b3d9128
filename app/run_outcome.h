// The words for how a search run ended, shown in the status bar: a path with its number of
// steps, no route, the wave limit reached, or a stop by the user; and for a run of another
// algorithm than Lee's, what it cost.
#pragma once

#include <string>

#include "platform/core/types.h"

class RunStudy;

// nPathLength is the run's result (steps, 0 no route, -1 limit or stopped); bStopped tells a
// run that Esc stopped from one that spread every wave up to the limit.
std::string RunOutcomeText(int nPathLength, BOOL bStopped);
// "Хэдлок: путь 12, помечено 40 клеток, шагов 5, поворотов 3, бит на клетку 3" for the run the
// study holds (CostsMessageOf, map/run_outcome.h), with the algorithm's name as its menu item's
// tooltip gives it; empty for a run of Lee's or when nothing is studied.
std::string SearchCostsText(const RunStudy& study);
