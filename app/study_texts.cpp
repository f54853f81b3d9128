#include "app/study_texts.h"

#include "map/run_study.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

namespace {

std::string Number(int n) {
    return std::to_string(n);
}

}  // namespace

std::string StepPaneText(const RunStudy& study) {
    if (!study.IsActive()) {
        return std::string();
    }
    const int nStep = study.Step();
    if (const int nTrace = study.ShownTrace(nStep)) {
        return AfxFormatStrings(IDS_STEP_TRACE, {Number(nTrace), Number(study.TraceLength())});
    }
    return WaveText(study, study.ShownWave(nStep));
}

std::string WaveText(const RunStudy& study, int nWave) {
    const bool bLee = study.GetAlgorithm() == Algorithm::Lee;
    if (study.WaveMetStart(nWave)) {
        return AfxFormatCount(bLee ? IDS_STEP_WAVE_MET : IDS_STEP_SEARCH_MET,
                              study.CellsOfWave(nWave), {Number(nWave), Number(study.WaveCount())});
    }
    return AfxFormatCount(
        bLee ? IDS_STEP_WAVE : IDS_STEP_SEARCH, study.CellsOfWave(nWave),
        {Number(nWave), Number(study.WaveCount()), Number(study.CellsUpToWave(nWave))});
}

std::string TraceStepText(const RunStudy& study) {
    // Only Lee's trace goes down the wave numbers; another algorithm's path is its own.
    const int nTrace = study.IsActive() ? study.ShownTrace(study.Step()) : 0;
    if (nTrace == 0 || study.Step() == study.LastStep() || study.GetAlgorithm() != Algorithm::Lee) {
        return std::string();
    }
    const POINT cell = study.TraceCell(nTrace);
    return AfxFormatStrings(IDS_TRACE_WHY, {Number(nTrace), Number(cell.x), Number(cell.y),
                                            Number(study.TraceLength() - nTrace)});
}
