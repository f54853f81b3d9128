/*
 * Keeps one text table for the program and looks up both the messages and the worksheet texts in
 * it, under separate contexts. ChooseSolveLanguage has to run before the first text is fetched for
 * its choice to apply to it.
 */
#include "tools/solve_texts.h"

#include "platform/core/language.h"
#include "platform/core/text_table.h"

// Made at build time (res/make_text_table.cpp) from the contexts KorvelSolve and Worksheet of the
// .ts files.
extern const std::span<const TableText> g_solveTexts;

namespace {

CTextTable& Table() {
    // Built on first use, so the table does not depend on the order in which static objects are
    // initialized.
    static CTextTable table(g_solveTexts);
    return table;
}

}  // namespace

void ChooseSolveLanguage(int argc, char** argv) {
    Table().SetLanguage(ChooseProgramLanguage(argc, argv, Table().Languages()));
}

bool IsSolveLanguage(const char* value) {
    return IsLanguageOption(value, Table().Languages());
}

std::string SolveLanguages() {
    return LanguageOptions(Table().Languages());
}

std::string SolveText(const char* text, std::initializer_list<std::string> args) {
    return FormatText(Table().Translate(SOLVE_CONTEXT, text), args);
}

SheetTranslate SheetTranslation() {
    return [](const char* source) { return Table().Translate(SHEET_CONTEXT, source); };
}
