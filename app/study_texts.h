// The texts of a studied run for the status bar: the step shown and why the back-trace took its
// cell, from the string table, whose step texts the browser page shows too.
#pragma once

#include <string>

#include "search/route_search.h"

class RunStudy;

// The algorithm's name as its menu item shows it, translated: "Ли", "Хэдлок" ...
std::string AlgorithmShownName(Algorithm algorithm);

// "волна k из N: c клеток, всего s" on the waves ("волна k из N: c клеток, дошла до начальной
// точки" on the one that reached the start point), "шаг поиска k из N: ..." on the steps of
// another algorithm than Lee's, "шаг i из L" on the back-trace, whose last step is the end of a
// run that found its path; empty when nothing is studied.
std::string StepPaneText(const RunStudy& study);
// The step of both runs of a comparison, each named by its algorithm and told short:
// "Ли: волна 12 из 65 | Хэдлок: шаг 5 из 32", "путь i из L" on the back-trace; empty when nothing
// is studied.
std::string PairedStepPaneText(const RunStudy& first, const RunStudy& second);
// The step pane's text: the study's step, or with the second run of a comparison (not null) both.
std::string ShownStepText(const RunStudy& study, const RunStudy* pSecond);
// What the step pane says of wave (search step) k of the study (1 to its waves), as if it were
// shown: the text of its bar in the waves chart.
std::string WaveText(const RunStudy& study, int nWave);
// On a back-trace step of Lee's before the end: which cell it took and why; empty on any other
// step.
std::string TraceStepText(const RunStudy& study);
