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
    if (nWave == study.WaveCount() && study.CellsOfWave(nWave) == 0) {
        return PseudoCodePhase::NoRoute;
    }
    return PseudoCodePhase::Step;
}

int StepPseudoCodeLine(const RunStudy& study, int nStep) {
    return PseudoCodeLine(study.GetAlgorithm(), StepPhase(study, nStep));
}
