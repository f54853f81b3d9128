#include "worksheet/worksheet_layout.h"

#include <algorithm>

#include "map/map.h"
#include "map/map_colors.h"
#include "map/map_drawing.h"
#include "map/map_picture.h"
#include "map/pixel_font.h"

namespace {

constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr COLORREF INK = RGB(0, 0, 0);
constexpr COLORREF GREY_INK = RGB(96, 96, 96);
constexpr double SWATCH = 5.0;  // a legend's colour square, millimetres
constexpr int LEGEND_COLUMNS = 3;

// The gap at the right and the bottom of each cell, as the map's picture leaves one.
double CellGap(const SheetPlacement& at) {
    return std::max(0.3, at.cell * 0.04);
}

struct Legend {
    COLORREF color;
    const char* label;  // in the square
    const char* text;
};

// The map's cells in the placement: the gaps' colour under all of them, then each cell in its
// code's colour (the path's cells in the path's), with the labels that label(page, index, left,
// top, code, colour) puts on the cell at map index index, whose top-left corner is at (left,
// top), in the colour that stands out on it.
template <typename Label>
void AddMap(SheetPage& page, const SheetPlacement& at, const std::vector<BYTE>& codes, int cols,
            int rows, const std::vector<bool>& onPath, Label label) {
    const MapColors& colors = ReadableColors();
    const double gap = CellGap(at);
    page.boxes.push_back(SheetBox{at.left, at.top, cols * at.cell, rows * at.cell, colors.gap});
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const size_t index = size_t(y) * cols + x;
            const COLORREF color = onPath[index] ? PATH_COLOR : colors.code[codes[index]];
            const double left = at.left + x * at.cell;
            const double top = at.top + y * at.cell;
            page.boxes.push_back(SheetBox{left, top, at.cell - gap, at.cell - gap, color});
            label(page, index, left, top, codes[index], LabelColor(color));
        }
    }
}

// A label centred on the cell whose top-left corner is at (left, top).
void AddCellLabel(SheetPage& page, const SheetPlacement& at, double left, double top, double share,
                  COLORREF color, const std::string& text) {
    const double inner = at.cell - CellGap(at);
    page.texts.push_back(SheetText{left + inner / 2, top + inner / 2, TextAnchor::Centre,
                                   share * at.cell * POINTS_PER_MM, inner * 0.8, color, text});
}

double ContentWidth(const SheetPlacement& at) {
    return at.pageWidth - 2 * SHEET_MARGIN;
}

void AddLine(SheetPage& page, const SheetPlacement& at, double top, double points, COLORREF color,
             const std::string& text) {
    page.texts.push_back(SheetText{SHEET_MARGIN, top, TextAnchor::BaselineLeft, points,
                                   ContentWidth(at), color, text});
}

void AddHead(SheetPage& page, const SheetPlacement& at, const char* title,
             const std::string& heading) {
    AddLine(page, at, SHEET_MARGIN + 6, 16, INK, title);
    if (!heading.empty()) {
        AddLine(page, at, SHEET_MARGIN + 12, 10, GREY_INK, heading);
    }
}

// The lettered cells' line below the map: a column for each, the letter and what follows it.
template <typename Answer>
void AddLetterLine(SheetPage& page, const SheetPlacement& at, double top,
                   const std::vector<POINT>& lettered, Answer answer) {
    const double column = ContentWidth(at) / WORKSHEET_LETTERS;
    for (size_t i = 0; i < lettered.size(); ++i) {
        page.texts.push_back(SheetText{SHEET_MARGIN + i * column, top, TextAnchor::BaselineLeft, 11,
                                       column, INK,
                                       std::string(1, char('A' + i)) + " = " + answer(i)});
    }
}

void AddLegend(SheetPage& page, const SheetPlacement& at, double top,
               const std::vector<Legend>& items) {
    const double column = ContentWidth(at) / LEGEND_COLUMNS;
    for (size_t i = 0; i < items.size(); ++i) {
        const double left = SHEET_MARGIN + (i % LEGEND_COLUMNS) * column;
        const double row = top + double(i / LEGEND_COLUMNS) * (SWATCH + 2);
        page.boxes.push_back(SheetBox{left, row, SWATCH, SWATCH, ReadableColors().gap});
        page.boxes.push_back(
            SheetBox{left + 0.2, row + 0.2, SWATCH - 0.4, SWATCH - 0.4, items[i].color});
        if (*items[i].label != '\0') {
            page.texts.push_back(SheetText{left + SWATCH / 2, row + SWATCH / 2, TextAnchor::Centre,
                                           8, SWATCH, LabelColor(items[i].color), items[i].label});
        }
        page.texts.push_back(SheetText{left + SWATCH + 2, row + SWATCH - 1,
                                       TextAnchor::BaselineLeft, 9, column - SWATCH - 4, INK,
                                       items[i].text});
    }
}

std::vector<Legend> PointsLegend(const SheetTexts& texts) {
    const MapColors& colors = ReadableColors();
    return {{colors.code[CELL_WALL], "", texts.wall},
            {colors.code[CELL_FREE], "", texts.freeCell},
            {colors.code[CELL_START], "S", texts.startPoint},
            {colors.code[CELL_END], "E", texts.endPoint}};
}

std::string PathAnswer(const CGridMap& solved, const SheetTexts& texts) {
    if (solved.m_nPathLength > 0) {
        return FormatSheetText(texts.pathLength, {std::to_string(solved.m_nPathLength)});
    }
    return solved.m_nPathLength == 0 ? texts.noPath
                                     : FormatSheetText(texts.waveLimit, {std::to_string(MAX_WAVE)});
}

}  // namespace

std::vector<SheetPage> LayOutWorksheet(const CGridMap& solved, const SheetPlacement& placement,
                                       const WorksheetQuestion& question, const SheetTexts& texts) {
    const int cols = solved.m_nCols;
    const int rows = solved.m_nRows;
    const size_t count = size_t(cols) * rows;
    const double foot = placement.top + rows * placement.cell + 7;
    std::vector<int> letterOf(count, -1);
    for (size_t i = 0; i < question.lettered.size(); ++i) {
        letterOf[size_t(question.lettered[i].y) * cols + question.lettered[i].x] = int(i);
    }
    const auto letter = [&](size_t index) { return std::string(1, char('A' + letterOf[index])); };
    const std::vector<BYTE> solvedCodes(solved.m_pCells, solved.m_pCells + count);

    SheetPage ask{placement.pageWidth, placement.pageHeight, {}, {}};
    AddHead(ask, placement, texts.questionTitle, question.heading);
    AddLine(ask, placement, SHEET_MARGIN + 19, 9, INK, texts.waves);
    AddLine(ask, placement, SHEET_MARGIN + 24, 9, INK, MovesText(texts, solved.m_moveRule));
    AddLine(ask, placement, SHEET_MARGIN + 29, 9, INK, texts.task);
    AddMap(ask, placement, TakeDrawing(solved).cells, cols, rows, std::vector<bool>(count, false),
           [&](SheetPage& page, size_t index, double left, double top, BYTE code, COLORREF color) {
               const std::string text = letterOf[index] >= 0 ? letter(index) : CellLabel(code);
               if (!text.empty()) {
                   AddCellLabel(page, placement, left, top, 0.55, color, text);
               }
           });
    AddLetterLine(ask, placement, foot, question.lettered,
                  [](size_t) { return std::string("________"); });
    AddLine(ask, placement, foot + 7, 10, INK, std::string(texts.pathQuestion) + "  ________");
    AddLegend(ask, placement, foot + 11, PointsLegend(texts));

    std::vector<bool> onPath(count, false);
    for (int i = 0; solved.m_bShowPath && i < solved.m_nPathLength - 1; ++i) {
        onPath[size_t(solved.m_path[i].y) * cols + solved.m_path[i].x] = true;
    }
    SheetPage answer{placement.pageWidth, placement.pageHeight, {}, {}};
    AddHead(answer, placement, texts.answersTitle, question.heading);
    AddLine(answer, placement, SHEET_MARGIN + 19, 9, INK, MovesText(texts, solved.m_moveRule));
    AddMap(answer, placement, solvedCodes, cols, rows, onPath,
           [&](SheetPage& page, size_t index, double left, double top, BYTE code, COLORREF color) {
               const std::string text = CellLabel(code);
               if (!text.empty()) {
                   AddCellLabel(page, placement, left, top, 0.42, color, text);
               }
               if (letterOf[index] >= 0) {
                   page.texts.push_back(
                       SheetText{left + placement.cell * 0.08, top + placement.cell * 0.3,
                                 TextAnchor::BaselineLeft, 0.26 * placement.cell * POINTS_PER_MM,
                                 placement.cell * 0.4, color, letter(index)});
               }
           });
    AddLetterLine(answer, placement, foot, question.lettered, [&](size_t i) {
        const POINT cell = question.lettered[i];
        return std::to_string(solvedCodes[size_t(cell.y) * cols + cell.x]);
    });
    AddLine(answer, placement, foot + 7, 10, INK, PathAnswer(solved, texts));
    std::vector<Legend> legend = PointsLegend(texts);
    legend.push_back({ReadableColors().code[1], "1", texts.waveNumber});
    legend.push_back({PATH_COLOR, "", texts.path});
    AddLegend(answer, placement, foot + 11, legend);
    return {ask, answer};
}
