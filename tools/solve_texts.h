// korvel-solve's texts in the user's language: its usage and its messages, marked
// AFX_TEXT("KorvelSolve", ...) where they stand, translated by the table that the build makes
// from the program's .ts files, in the language chosen as korvel chooses its own
// (platform/core/language.h).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/text.h"
#include "worksheet/sheet_texts.h"

inline constexpr char SOLVE_CONTEXT[] = "KorvelSolve";

// Chooses the language from the command line's --lang, else from the locale.
void ChooseSolveLanguage(int argc, char** argv);
// Whether --lang takes the value; the values it takes, as a message lists them.
bool IsSolveLanguage(const char* value);
std::string SolveLanguages();

// The text translated, "%1" ... replaced by the arguments.
std::string SolveText(const char* text, std::initializer_list<std::string> args = {});

// The worksheets' texts (the context Worksheet, worksheet/sheet_texts.h) in the same language.
SheetTranslate SheetTranslation();
