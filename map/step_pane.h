// What the step pane tells of a step of a studied run, as its text tells it: which of the texts
// (a wave of Lee's, a step of another algorithm's search, each also as the one that reached the
// start point, or a step of the back-trace), the count its plural form follows and the numbers
// it shows. The window's status bar and the page word it each in their own tables.
#pragma once

#include <vector>

class RunStudy;

struct StepPane {
    enum Kind { wave, waveMet, search, searchMet, trace };
    Kind kind;
    int nCount;  // the cells of the wave shown (wave, search and their Met); 0 on the trace
    std::vector<int> numbers;  // %1, %2 ...: the wave or trace step, of how many, the cells so far
};

// The step pane of the step of an active study: the trace step i of L, or wave k of N with its
// cells and all cells so far (the one that reached the start point in words of its own), a
// wave of Lee's or a step of another algorithm's search.
StepPane StepPaneOf(const RunStudy& study, int nStep);
// The step pane of wave (search step) k of the study (1 to its waves), as if it were shown.
StepPane WavePaneOf(const RunStudy& study, int nWave);
