#include "worksheet/worksheet_layout.h"

#include <algorithm>

#include "map/map.h"
#include "map/map_colors.h"
#include "map/map_drawing.h"
#include "map/map_picture.h"
#include "map/pixel_font.h"
#include "platform/core/text.h"
#include "worksheet/sheet_legend.h"

namespace {

constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr COLORREF INK = RGB(0, 0, 0);
constexpr COLORREF GREY_INK = RGB(96, 96, 96);

// The gap at the right and the bottom of each cell, as the map's picture leaves one.
double CellGap(const SheetPlacement& at) {
    return std::max(0.3, at.cell * 0.04);
}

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

void AddHead(SheetPage& page, const SheetPlacement& at, const std::string& title,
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

std::string PathAnswer(const CGridMap& solved, const SheetTexts& texts) {
    if (solved.m_nPathLength > 0) {
        return FormatText(texts.pathLength, {std::to_string(solved.m_nPathLength)});
    }
    return solved.m_nPathLength == 0 ? texts.noPath
                                     : FormatText(texts.waveLimit, {std::to_string(MAX_WAVE)});
}

// What both pages draw from: the map after its run, where it goes and which cell has which
// letter.
struct Sheet {
    const CGridMap& solved;
    const SheetPlacement& at;
    const WorksheetQuestion& question;
    const SheetTexts texts;
    std::vector<int> letterOf;  // by map index: the letter's place in the question, or -1
    double foot;                // the top of what stands below the map

    Sheet(const CGridMap& map, const SheetPlacement& placement, const WorksheetQuestion& asked,
          const SheetTranslate& translate)
        : solved(map),
          at(placement),
          question(asked),
          texts(TranslateSheetTexts(translate)),
          letterOf(size_t(map.m_nCols) * map.m_nRows, -1),
          foot(placement.top + map.m_nRows * placement.cell + 7) {
        for (size_t i = 0; i < asked.lettered.size(); ++i) {
            letterOf[Index(asked.lettered[i])] = int(i);
        }
    }
    size_t Index(POINT cell) const { return size_t(cell.y) * solved.m_nCols + cell.x; }
    std::string Letter(size_t index) const { return std::string(1, char('A' + letterOf[index])); }
};

// The map before the run with S, E and the letters on its cells, the blanks and the legend.
SheetPage QuestionPage(const Sheet& sheet) {
    const SheetPlacement& at = sheet.at;
    const int cols = sheet.solved.m_nCols;
    const int rows = sheet.solved.m_nRows;
    SheetPage page{at.pageWidth, at.pageHeight, {}, {}};
    AddHead(page, at, sheet.texts.questionTitle, sheet.question.heading);
    AddLine(page, at, SHEET_MARGIN + 19, 9, INK, sheet.texts.waves);
    AddLine(page, at, SHEET_MARGIN + 24, 9, INK, MovesText(sheet.texts, sheet.solved.m_moveRule));
    AddLine(page, at, SHEET_MARGIN + 29, 9, INK, sheet.texts.task);
    AddMap(page, at, TakeDrawing(sheet.solved).cells, cols, rows,
           std::vector<bool>(size_t(cols) * rows, false),
           [&](SheetPage& onto, size_t index, double left, double top, BYTE code, COLORREF color) {
               const std::string text =
                   sheet.letterOf[index] >= 0 ? sheet.Letter(index) : CellLabel(code);
               if (!text.empty()) {
                   AddCellLabel(onto, at, left, top, 0.55, color, text);
               }
           });
    AddLetterLine(page, at, sheet.foot, sheet.question.lettered,
                  [](size_t) { return std::string("________"); });
    AddLine(page, at, sheet.foot + 7, 10, INK,
            std::string(sheet.texts.pathQuestion) + "  ________");
    AddLegend(page, SHEET_MARGIN, sheet.foot + 11, ContentWidth(at), ReadableColors(),
              PointsLegend(sheet.texts, ReadableColors()));
    return page;
}

// The map after the run with its wave numbers, the path and the letters in their cells'
// corners, the letters' numbers, the path's length and the legend.
SheetPage AnswersPage(const Sheet& sheet) {
    const SheetPlacement& at = sheet.at;
    const CGridMap& solved = sheet.solved;
    const size_t count = size_t(solved.m_nCols) * solved.m_nRows;
    std::vector<bool> onPath(count, false);
    for (int i = 0; solved.m_bShowPath && i < solved.m_nPathLength - 1; ++i) {
        onPath[sheet.Index(solved.m_path[i])] = true;
    }
    SheetPage page{at.pageWidth, at.pageHeight, {}, {}};
    AddHead(page, at, sheet.texts.answersTitle, sheet.question.heading);
    AddLine(page, at, SHEET_MARGIN + 19, 9, INK, MovesText(sheet.texts, solved.m_moveRule));
    AddMap(page, at, std::vector<BYTE>(solved.m_pCells, solved.m_pCells + count), solved.m_nCols,
           solved.m_nRows, onPath,
           [&](SheetPage& onto, size_t index, double left, double top, BYTE code, COLORREF color) {
               const std::string text = CellLabel(code);
               if (!text.empty()) {
                   AddCellLabel(onto, at, left, top, 0.42, color, text);
               }
               if (sheet.letterOf[index] >= 0) {
                   onto.texts.push_back(SheetText{
                       left + at.cell * 0.08, top + at.cell * 0.3, TextAnchor::BaselineLeft,
                       0.26 * at.cell * POINTS_PER_MM, at.cell * 0.4, color, sheet.Letter(index)});
               }
           });
    AddLetterLine(page, at, sheet.foot, sheet.question.lettered, [&](size_t i) {
        return std::to_string(solved.m_pCells[sheet.Index(sheet.question.lettered[i])]);
    });
    AddLine(page, at, sheet.foot + 7, 10, INK, PathAnswer(solved, sheet.texts));
    AddLegend(page, SHEET_MARGIN, sheet.foot + 11, ContentWidth(at), ReadableColors(),
              RunLegend(sheet.texts, ReadableColors(), PATH_COLOR));
    return page;
}

}  // namespace

std::vector<SheetPage> LayOutWorksheet(const CGridMap& solved, const SheetPlacement& placement,
                                       const WorksheetQuestion& question,
                                       const SheetTranslate& translate) {
    const Sheet sheet(solved, placement, question, translate);
    return {QuestionPage(sheet), AnswersPage(sheet)};
}
