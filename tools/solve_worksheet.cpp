/*
 * Makes worksheet PDFs in memory, from a solved map or from a set of generated ones. Both ways end
 * in EncodeSheet, which places the map, lays out its pages and has EncodePages turn them into
 * bytes. They differ in where the lettered cells come from: a single map draws them here from its
 * distances, while a set takes them from its questions.
 */
#include "tools/solve_worksheet.h"

#include <cstdio>

#include "exercise/exercise_set.h"
#include "map/map.h"
#include "map/map_drawing.h"
#include "map/seeded_random.h"
#include "search/distance_field.h"
#include "tools/solve_options.h"
#include "tools/solve_outputs.h"
#include "tools/solve_texts.h"
#include "worksheet/sheet_fit.h"
#include "worksheet/sheet_pdf.h"
#include "worksheet/worksheet_layout.h"

namespace {

// A set's maps are solved as maps with no window; the sheet draws them in millimetres, so any
// pitch will do.
constexpr int SET_MAP_PITCH = 8;

std::vector<BYTE> EncodePages(const std::vector<SheetPage>& pages, const std::string& path) {
    try {
        SheetPdf pdf;
        for (const SheetPage& page : pages) {
            pdf.AddPage(page);
        }
        return pdf.Bytes();
    } catch (const SheetPdfError& e) {
        // The error's what() is the source text to translate, and its argument fills the
        // placeholder.
        throw FileFailure(path, FormatText(SheetTranslation()(e.what()), {e.Argument()}));
    }
}

std::vector<BYTE> EncodeSheet(const CGridMap& solved, const WorksheetQuestion& question,
                              const std::string& path) {
    // The placement is dereferenced unchecked, so the map must fit a sheet; CheckWorksheetFits
    // makes the same test and has to come first.
    const SheetPlacement placement = *PlaceOnSheet(solved.m_nCols, solved.m_nRows);
    return EncodePages(LayOutWorksheet(solved, placement, question, SheetTranslation()), path);
}

}  // namespace

void CheckWorksheetFits(const CGridMap& map, const std::string& file) {
    if (!PlaceOnSheet(map.m_nCols, map.m_nRows)) {
        throw FileFailure(file, SheetRefusal(map.m_nCols, map.m_nRows, SheetTranslation()));
    }
}

std::vector<BYTE> EncodeWorksheet(const CGridMap& solved, std::uint32_t seed,
                                  const std::string& path) {
    // The distances are computed afresh on the map without its waves. The grid points into
    // before.cells, so the drawing is kept in a variable while the field is built.
    const MapDrawing before = TakeDrawing(solved);
    const DistanceField field(SearchGrid{before.cells.data(), solved.m_nCols, solved.m_nRows,
                                         solved.m_ptEnd, solved.m_ptStart, solved.m_moveRule});
    // A run that met the start point numbered every cell nearer than it; one that did not,
    // every cell its waves reached.
    const int below = solved.m_nPathLength > 0 ? solved.m_nPathLength : MAX_WAVE + 1;
    // The generator starts from the seed on each call, so the same solved map and seed letter the
    // same cells.
    CSeededRandom random(seed);
    return EncodeSheet(
        solved, WorksheetQuestion{DrawNumberedCells(field, below, WORKSHEET_LETTERS, random), ""},
        path);
}

std::vector<std::vector<BYTE>> EncodeWorksheetSet(const SolveOptions& options,
                                                  const std::string& path) {
    ExerciseSet set;
    // The seed and the count must both be set, as they are read without a check. Density falls
    // back to its default, and the size stays the set's own when --size is absent.
    set.seed = *options.seed;
    set.maze = options.newKind != "random";
    set.density = options.density.value_or(DEFAULT_WALL_DENSITY);
    if (options.newSize) {
        set.cols = int(options.newSize->cx);
        set.rows = int(options.newSize->cy);
    }
    set.kinds = {ExerciseKind::NumberCell};
    set.count = *options.count;
    set.rule = options.Moves();
    set.cellsAsked = WORKSHEET_LETTERS;
    const SheetTexts texts = TranslateSheetTexts(SheetTranslation());
    std::vector<std::vector<BYTE>> sheets;
    int number = 0;
    for (const ExerciseQuestion& question : DrawSet(set)) {
        CGridMap map;
        map.PutDrawing(GeneratedDrawing(question.map, SET_MAP_PITCH, SET_MAP_PITCH, 1, 1));
        // The rule has to be in place before FindPath, so that the map is solved under the one its
        // question was drawn for.
        map.m_moveRule = set.rule;
        map.FindPath();
        // Counted up before use, so the first sheet is 1 in its heading and in its file name. With
        // seed 7 and count 12, the third heading gets 7, 3 and 12.
        ++number;
        const std::string heading = FormatText(
            texts.setHeading,
            {std::to_string(set.seed), std::to_string(number), std::to_string(set.count)});
        sheets.push_back(EncodeSheet(map, WorksheetQuestion{question.cells, heading},
                                     SetSheetPath(path, number)));
    }
    return sheets;
}

std::string SetSheetPath(const std::string& path, int number) {
    // Room for the dash, six digits and the terminator; numbers below 10 are padded, so 3 gives
    // -03 and 100 gives -100.
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "-%02d", number);
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // Only a dot in the last part of the path starts an extension. In out.d/sheet the dot is at 3
    // and the slash at 5, so the suffix goes at the end: out.d/sheet-01. In a/.pdf the dot
    // directly follows the slash and belongs to the name, which gives a/.pdf-01.
    const bool extended =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return extended ? path.substr(0, dot) + suffix + path.substr(dot) : path + suffix;
}
