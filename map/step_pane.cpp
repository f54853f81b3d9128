/*
 * Sorts a step into back-trace or wave and packs the numbers its text shows.
 */
#include "map/step_pane.h"

#include "map/run_study.h"

StepPane StepPaneOf(const RunStudy& study, int nStep) {
    // ShownTrace gives 0 on a step outside the back-trace, which sends it on to WavePaneOf.
    if (const int nTrace = study.ShownTrace(nStep)) {
        return {StepPane::trace, 0, {nTrace, study.TraceLength()}};
    }
    return WavePaneOf(study, study.ShownWave(nStep));
}

StepPane WavePaneOf(const RunStudy& study, int nWave) {
    const bool bLee = study.GetAlgorithm() == Algorithm::Lee;
    if (study.WaveMetStart(nWave)) {
        return {bLee ? StepPane::waveMet : StepPane::searchMet,
                study.CellsOfWave(nWave),
                {nWave, study.WaveCount()}};
    }
    // Unlike the wave that met the start, this one carries a third number, the cells so far.
    return {bLee ? StepPane::wave : StepPane::search,
            study.CellsOfWave(nWave),
            {nWave, study.WaveCount(), study.CellsUpToWave(nWave)}};
}
