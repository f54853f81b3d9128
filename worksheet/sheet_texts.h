// The texts printed on a worksheet: source strings of the context Worksheet, marked where they
// stand, which the program that prints the sheet shows in its language from the translations of
// the .ts files. Placeholders are %1, %2 ...
#pragma once

#include <functional>
#include <string>

#include "wave/move_rule.h"

inline constexpr char SHEET_CONTEXT[] = "Worksheet";

// A source string of the context Worksheet in the language the sheet is printed in.
using SheetTranslate = std::function<std::string(const char* source)>;

struct SheetTexts {
    std::string questionTitle;
    std::string answersTitle;
    std::string setHeading;  // %1 the set's seed, %2 the sheet's number, %3 the sheet count
    std::string waves;       // how the waves spread
    std::string moves[3];    // the move rule's moves, by MoveRule
    std::string task;
    std::string pathQuestion;
    std::string pathLength;  // %1 the steps
    std::string noPath;
    std::string waveLimit;  // %1 the limit of waves
    std::string wall;
    std::string freeCell;
    std::string startPoint;
    std::string endPoint;
    std::string waveNumber;
    std::string path;
};

// The sheet's texts, each translated.
SheetTexts TranslateSheetTexts(const SheetTranslate& translate);

// The move rule's text in the table.
const std::string& MovesText(const SheetTexts& texts, MoveRule rule);
