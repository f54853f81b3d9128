/*
 * Words the steps of a studied run. StepPaneOf and WavePaneOf give a step's kind and numbers, and
 * PaneText turns either into a string, so the status bar and the waves chart share one wording. A
 * comparison goes through ShortStepText instead, once for each run, and ShownStepText chooses
 * between the two forms by whether there is a second study.
 */
#include "app/study_texts.h"

#include "app/commands.h"
#include "map/run_study.h"
#include "map/step_pane.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

namespace {

std::string Number(int n) {
    return std::to_string(n);
}

// The step of one side of a comparison, short.
std::string ShortStepText(const RunStudy& study) {
    const int nStep = study.Step();
    // A trace number of 0 means the step is not on the back-trace, and the text then tells the
    // wave or search step.
    if (const int nTrace = study.ShownTrace(nStep)) {
        return AfxFormatStrings(IDS_STEP_SHORT_TRACE,
                                {Number(nTrace), Number(study.TraceLength())});
    }
    return AfxFormatStrings(
        study.GetAlgorithm() == Algorithm::Lee ? IDS_STEP_SHORT_WAVE : IDS_STEP_SHORT_SEARCH,
        {Number(study.ShownWave(nStep)), Number(study.WaveCount())});
}

// The step pane's text in the window's words.
std::string PaneText(const StepPane& pane) {
    const auto number = [&](size_t i) { return Number(pane.numbers[i]); };
    switch (pane.kind) {
        case StepPane::trace:
            return AfxFormatStrings(IDS_STEP_TRACE, {number(0), number(1)});
        // When the search has met its goal the text takes two numbers beside the count; the plain
        // wave and search texts below take a third.
        case StepPane::waveMet:
        case StepPane::searchMet:
            return AfxFormatCount(
                pane.kind == StepPane::waveMet ? IDS_STEP_WAVE_MET : IDS_STEP_SEARCH_MET,
                pane.nCount, {number(0), number(1)});
        case StepPane::wave:
        case StepPane::search:
            break;
    }
    return AfxFormatCount(pane.kind == StepPane::wave ? IDS_STEP_WAVE : IDS_STEP_SEARCH,
                          pane.nCount, {number(0), number(1), number(2)});
}

}  // namespace

std::string AlgorithmShownName(Algorithm algorithm) {
    std::string name;
    // The command's string holds parts separated by line breaks; part 1, the second, is the
    // tooltip with the name.
    AfxExtractSubString(name, AfxLoadString(AlgorithmCommand(algorithm)).c_str(), 1);
    return name;
}

std::string PairedStepPaneText(const RunStudy& first, const RunStudy& second) {
    // One inactive study is enough to leave the pane empty, even if the other still has a step to
    // show.
    if (!first.IsActive() || !second.IsActive()) {
        return std::string();
    }
    return AfxFormatStrings(IDS_STEP_PAIR,
                            {AlgorithmShownName(first.GetAlgorithm()), ShortStepText(first),
                             AlgorithmShownName(second.GetAlgorithm()), ShortStepText(second)});
}

std::string StepPaneText(const RunStudy& study) {
    return study.IsActive() ? PaneText(StepPaneOf(study, study.Step())) : std::string();
}

std::string ShownStepText(const RunStudy& study, const RunStudy* pSecond) {
    return pSecond != nullptr ? PairedStepPaneText(study, *pSecond) : StepPaneText(study);
}

// WavePaneOf takes the wave as an argument, so a bar other than the shown one can be described
// without moving the study.
std::string WaveText(const RunStudy& study, int nWave) {
    return PaneText(WavePaneOf(study, nWave));
}

std::string TraceStepText(const RunStudy& study) {
    // Only Lee's trace goes down the wave numbers; another algorithm's path is its own.
    const int nTrace = study.IsActive() ? study.ShownTrace(study.Step()) : 0;
    // The last step is left out because it stands for the end of the run, not for a choice of
    // cell.
    if (nTrace == 0 || study.Step() == study.LastStep() || study.GetAlgorithm() != Algorithm::Lee) {
        return std::string();
    }
    const POINT cell = study.TraceCell(nTrace);
    // The last value is the trace steps still to go: on step 5 of a trace of 12 it is 12 - 5 = 7.
    return AfxFormatStrings(IDS_TRACE_WHY, {Number(nTrace), Number(cell.x), Number(cell.y),
                                            Number(study.TraceLength() - nTrace)});
}
