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
    if (study.WaveMetStart(nWave)) {
        return AfxFormatStrings(IDS_STEP_WAVE_MET, {Number(nWave), Number(study.WaveCount()),
                                                    Number(study.CellsOfWave(nWave))});
    }
    return AfxFormatStrings(
        IDS_STEP_WAVE, {Number(nWave), Number(study.WaveCount()), Number(study.CellsOfWave(nWave)),
                        Number(study.CellsUpToWave(nWave))});
}

std::string TraceStepText(const RunStudy& study) {
    const int nTrace = study.IsActive() ? study.ShownTrace(study.Step()) : 0;
    if (nTrace == 0 || study.Step() == study.LastStep()) {
        return std::string();
    }
    const POINT cell = study.TraceCell(nTrace);
    return AfxFormatStrings(IDS_TRACE_WHY, {Number(nTrace), Number(cell.x), Number(cell.y),
                                            Number(study.TraceLength() - nTrace)});
}
