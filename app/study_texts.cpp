#include "app/study_texts.h"

#include "map/map.h"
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
    const int nWave = study.ShownWave(nStep);
    return AfxFormatStrings(
        IDS_STEP_WAVE, {Number(nWave), Number(study.WaveCount()), Number(study.CellsOfWave(nWave)),
                        Number(study.CellsUpToWave(nWave))});
}

std::string TraceStepText(const RunStudy& study) {
    const int nTrace = study.IsActive() ? study.ShownTrace(study.Step()) : 0;
    if (nTrace == 0) {
        return std::string();
    }
    const POINT cell = study.TraceCell(nTrace);
    return AfxFormatStrings(IDS_TRACE_WHY, {Number(nTrace), Number(cell.x), Number(cell.y),
                                            Number(study.TraceLength() - nTrace)});
}

std::string CellPaneText(const CGridMap& map, const RunStudy& study, POINT cell) {
    const BYTE code = study.IsActive() ? study.ShownCode(study.Step(), cell.x, cell.y)
                                       : map.m_pCells[size_t(cell.y) * map.m_nCols + cell.x];
    const std::string x = Number(cell.x);
    const std::string y = Number(cell.y);
    if (IsWaveCode(code)) {
        return AfxFormatStrings(IDS_CELL_WAVE, {x, y, Number(code)});
    }
    switch (code) {
        case CELL_END:
            return AfxFormatStrings(IDS_CELL_END, {x, y});
        case CELL_START:
            return AfxFormatStrings(IDS_CELL_START, {x, y});
        case CELL_WALL:
            return AfxFormatStrings(IDS_CELL_WALL, {x, y});
        default:
            return AfxFormatStrings(IDS_CELL_FREE, {x, y});
    }
}
