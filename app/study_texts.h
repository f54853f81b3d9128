// The texts of a studied run for the status bar: the step shown, why the back-trace took its
// cell, and what the cell under the mouse is.
#pragma once

#include <string>

#include "platform/core/types.h"

class CGridMap;
class RunStudy;

// "волна k из N: c клеток, всего s" on the waves and the end, "шаг i из L" on the back-trace;
// empty when nothing is studied.
std::string StepPaneText(const RunStudy& study);
// On a back-trace step: which cell it took and why; empty on any other step.
std::string TraceStepText(const RunStudy& study);
// "x, y" and what the cell shows: its wave number (as far as a studied run shows its waves),
// a wall, a free cell, the start or the end point.
std::string CellPaneText(const CGridMap& map, const RunStudy& study, POINT cell);
