/*
 * Keeps the worksheet's English source strings in one constant table and makes a translated copy
 * of it on request. Nothing is translated until a caller passes its translate function, so each
 * sheet can have its own language. A new text needs a field in SheetTexts, a field and a string in
 * SOURCES, and a line in TranslateSheetTexts; without that last line the text would simply print
 * empty.
 */
#include "worksheet/sheet_texts.h"

#include <cstddef>

#include "platform/core/text.h"

namespace {

// The source strings, in English.
const struct {
    const char* questionTitle;
    const char* answersTitle;
    const char* setHeading;
    const char* waves;
    // Indexed by the value of MoveRule, so the order must follow that enum. With a wall at just
    // one of a diagonal's two corner cells, the first text lets the step through, the second
    // closes it, and the third has no diagonal steps at all.
    const char* moves[3];
    const char* task;
    // The question page adds the blank for the answer itself, so the text has none.
    const char* pathQuestion;
    // The %1 passes through translation untouched and is filled when the answers page is laid out,
    // so a translation has to keep it.
    const char* pathLength;
    // Printed for a path length of 0; a negative length selects waveLimit instead.
    const char* noPath;
    const char* waveLimit;
    const char* wall;
    const char* freeCell;
    const char* startPoint;
    const char* endPoint;
    const char* waveNumber;
    const char* path;
} SOURCES{
    .questionTitle = AFX_TEXT("Worksheet", "The wave search: number the cells"),
    .answersTitle = AFX_TEXT("Worksheet", "The wave search: answers"),
    .setHeading = AFX_TEXT("Worksheet", "Set %1, sheet %2 of %3"),
    .waves = AFX_TEXT(
        "Worksheet",
        "The waves start at the end point E: wave 1 takes the free cells next to E, wave 2 "
        "those next to them, and so on."),
    .moves =
        {AFX_TEXT(
             "Worksheet",
             "A step goes to any of the eight neighbouring cells; a diagonal step is closed only "
             "when both cells at its corner are walls."),
         AFX_TEXT(
             "Worksheet",
             "A step goes to any of the eight neighbouring cells; a diagonal step is open only "
             "when neither cell at its corner is a wall."),
         AFX_TEXT("Worksheet", "A step goes only up, down, left or right.")},
    .task = AFX_TEXT("Worksheet",
                     "Write in each lettered cell the number of the wave that reaches it."),
    .pathQuestion = AFX_TEXT("Worksheet", "How many steps has the shortest path from S to E?"),
    .pathLength = AFX_TEXT("Worksheet", "Shortest path from S to E, steps: %1"),
    .noPath = AFX_TEXT("Worksheet", "No path found: there is no way through to the start point S"),
    .waveLimit = AFX_TEXT("Worksheet", "No path found: the limit of %1 waves was reached"),
    .wall = AFX_TEXT("Worksheet", "Wall"),
    .freeCell = AFX_TEXT("Worksheet", "Free cell"),
    .startPoint = AFX_TEXT("Worksheet", "Start point S"),
    .endPoint = AFX_TEXT("Worksheet", "End point E, where the waves start"),
    .waveNumber = AFX_TEXT("Worksheet", "Wave number"),
    .path = AFX_TEXT("Worksheet", "Path"),
};

}  // namespace

SheetTexts TranslateSheetTexts(const SheetTranslate& translate) {
    SheetTexts texts{
        .questionTitle = translate(SOURCES.questionTitle),
        .answersTitle = translate(SOURCES.answersTitle),
        .setHeading = translate(SOURCES.setHeading),
        .waves = translate(SOURCES.waves),
        .moves = {translate(SOURCES.moves[0]), translate(SOURCES.moves[1]),
                  translate(SOURCES.moves[2])},
        .task = translate(SOURCES.task),
        .pathQuestion = translate(SOURCES.pathQuestion),
        .pathLength = translate(SOURCES.pathLength),
        .noPath = translate(SOURCES.noPath),
        .waveLimit = translate(SOURCES.waveLimit),
        .wall = translate(SOURCES.wall),
        .freeCell = translate(SOURCES.freeCell),
        .startPoint = translate(SOURCES.startPoint),
        .endPoint = translate(SOURCES.endPoint),
        .waveNumber = translate(SOURCES.waveNumber),
        .path = translate(SOURCES.path),
    };
    return texts;
}

// The result refers into texts, which must outlive it; a rule's value has to be 0, 1 or 2, as the
// index is not checked.
const std::string& MovesText(const SheetTexts& texts, MoveRule rule) {
    return texts.moves[size_t(rule)];
}
