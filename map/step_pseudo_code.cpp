#include "map/step_pseudo_code.h"

#include "map/run_study.h"

PseudoCodePhase StepPhase(const RunStudy& study, int nStep) {
    if (study.ShownTrace(nStep) > 0) {
        return nStep >= study.LastStep() ? PseudoCodePhase::End : PseudoCodePhase::Trace;
    }
    const int nWave = study.ShownWave(nStep);
    if (nWave == 0) {
        return PseudoCodePhase::Start;
    }
    if (study.WaveMetStart(nWave)) {
        return PseudoCodePhase::Met;
    }
    if (nWave < study.WaveCount()) {
        return PseudoCodePhase::Step;
    }
    // Lee's last wave may end a run that was stopped or ran into the limit: it found no route
    // when it reached no cell. Another algorithm runs to its end: with no path it found none,
    // unless it gave up at a limit of its own.
    const bool bNoRoute =
        study.GetAlgorithm() == Algorithm::Lee ? study.CellsOfWave(nWave) == 0 : !study.GaveUp();
    return bNoRoute ? PseudoCodePhase::NoRoute : PseudoCodePhase::Step;
}

int StepPseudoCodeLine(const RunStudy& study, int nStep) {
    return PseudoCodeLine(study.GetAlgorithm(), StepPhase(study, nStep));
}
