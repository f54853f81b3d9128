/*
 * Puts one map cell into words, in the language of the translations. The cell's code comes from
 * the map, the studied run or an exercise, and CodeText words it unless a label or a mark takes
 * its place.
 */
#include "app/map_texts.h"

#include "exercise/exercise_session.h"
#include "map/map.h"
#include "map/run_study.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"

namespace {

// The context of the texts below in the translations; AFX_TEXT names it again for lupdate.
constexpr char CONTEXT[] = "MapTexts";

// "x, y" and what a cell of the code shows.
std::string CodeText(POINT cell, BYTE code) {
    const std::string x = std::to_string(cell.x);
    const std::string y = std::to_string(cell.y);
    // Tested before the switch because the code of a wave is itself the number shown.
    if (IsWaveCode(code)) {
        return AfxFormatText(CONTEXT, AFX_TEXT("MapTexts", "%1, %2: волна %3"),
                             {x, y, std::to_string(code)});
    }
    switch (code) {
        case CELL_END:
            return AfxFormatText(CONTEXT, AFX_TEXT("MapTexts", "%1, %2: конечная точка"), {x, y});
        case CELL_START:
            return AfxFormatText(CONTEXT, AFX_TEXT("MapTexts", "%1, %2: начальная точка"), {x, y});
        case CELL_WALL:
            return AfxFormatText(CONTEXT, AFX_TEXT("MapTexts", "%1, %2: непроходимая"), {x, y});
        // Any code not named above reads as passable.
        default:
            return AfxFormatText(CONTEXT, AFX_TEXT("MapTexts", "%1, %2: проходимая"), {x, y});
    }
}

}  // namespace

std::string CellPaneText(const CGridMap& map, const RunStudy& study, POINT cell) {
    // A studied run gives the code at the step shown, not the map's own. The map's cells lie row
    // by row: with 10 columns, cell 3, 2 is at 2 * 10 + 3 = 23. The cell must lie inside the map,
    // as no range is checked here.
    const BYTE code = study.IsActive() ? study.ShownCode(study.Step(), cell.x, cell.y)
                                       : map.m_pCells[size_t(cell.y) * map.m_nCols + cell.x];
    if (int label = 0; study.IsActive() && study.ShownLabel(study.Step(), cell.x, cell.y, label)) {
        return AfxFormatText(
            CONTEXT, AFX_TEXT("MapTexts", "%1, %2: метка %3"),
            {std::to_string(cell.x), std::to_string(cell.y), std::to_string(label)});
    }
    return CodeText(cell, code);
}

std::string ExerciseCellText(const ExerciseSession& session, POINT cell) {
    // A mark is told instead of what the cell shows.
    if (session.IsMarked(cell)) {
        return AfxFormatText(CONTEXT, AFX_TEXT("MapTexts", "%1, %2: отмечена"),
                             {std::to_string(cell.x), std::to_string(cell.y)});
    }
    return CodeText(cell, session.ShownCode(cell));
}
