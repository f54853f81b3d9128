// The texts of a studied run for the status bar: the step shown and why the back-trace took its
// cell, from the string table, whose step texts the browser page shows too.
#pragma once

#include <string>

class RunStudy;

// "волна k из N: c клеток, всего s" on the waves and the end, "шаг i из L" on the back-trace;
// empty when nothing is studied.
std::string StepPaneText(const RunStudy& study);
// On a back-trace step: which cell it took and why; empty on any other step.
std::string TraceStepText(const RunStudy& study);
