// The texts printed on a worksheet, in English and Russian: one small table, looked up by the
// language korvel-solve runs in. Placeholders are %1, %2 ...
#pragma once

#include <initializer_list>
#include <string>

#include "wave/move_rule.h"

enum class SheetLanguage { English, Russian };

struct SheetTexts {
    const char* questionTitle;
    const char* answersTitle;
    const char* setHeading;  // %1 the set's seed, %2 the sheet's number, %3 the sheet count
    const char* waves;       // how the waves spread
    const char* moves[3];    // the move rule's moves, by MoveRule
    const char* task;
    const char* pathQuestion;
    const char* pathLength;  // %1 the steps
    const char* noPath;
    const char* waveLimit;  // %1 the limit of waves
    const char* wall;
    const char* freeCell;
    const char* startPoint;
    const char* endPoint;
    const char* waveNumber;
    const char* path;
};

const SheetTexts& TextsOf(SheetLanguage language);

// The language of the locale, as the program's translations choose theirs: the first entry of
// LANGUAGE (a list split by colons) that names English or Russian ("ru", "ru_RU.UTF-8",
// "en-GB" ...), else the language of the locale (the first of LC_ALL, LC_MESSAGES and LANG that
// is set) when it is one of the two; English otherwise. Unset variables are null.
SheetLanguage ChooseSheetLanguage(const char* language, const char* lcAll, const char* lcMessages,
                                  const char* lang);
// The same from this process's environment.
SheetLanguage SheetLanguageOfEnvironment();

// The move rule's text in the table.
const char* MovesText(const SheetTexts& texts, MoveRule rule);

// The text with %1, %2 ... replaced by the values in order.
std::string FormatSheetText(const char* text, std::initializer_list<std::string> values);
