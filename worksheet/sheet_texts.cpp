#include "worksheet/sheet_texts.h"

#include <cstdlib>
#include <string_view>

namespace {

const SheetTexts ENGLISH{
    .questionTitle = "The wave search: number the cells",
    .answersTitle = "The wave search: answers",
    .setHeading = "Set %1, sheet %2 of %3",
    .waves =
        "The waves start at the end point E: wave 1 takes the free cells next to E, wave 2 "
        "those next to them, and so on.",
    .moves = {"A step goes to any of the eight neighbouring cells; a diagonal step is closed only "
              "when both cells at its corner are walls.",
              "A step goes to any of the eight neighbouring cells; a diagonal step is open only "
              "when neither cell at its corner is a wall.",
              "A step goes only up, down, left or right."},
    .task = "Write in each lettered cell the number of the wave that reaches it.",
    .pathQuestion = "How many steps has the shortest path from S to E?",
    .pathLength = "Shortest path from S to E, steps: %1",
    .noPath = "No path found: there is no way through to the start point S",
    .waveLimit = "No path found: the limit of %1 waves was reached",
    .wall = "Wall",
    .freeCell = "Free cell",
    .startPoint = "Start point S",
    .endPoint = "End point E, where the waves start",
    .waveNumber = "Wave number",
    .path = "Path",
};

const SheetTexts RUSSIAN{
    .questionTitle = "Волновой поиск: пронумеруйте клетки",
    .answersTitle = "Волновой поиск: ответы",
    .setHeading = "Набор %1, лист %2 из %3",
    .waves =
        "Волны идут от конечной точки E: волна 1 занимает свободные клетки рядом с E, "
        "волна 2 — клетки рядом с ними, и так далее.",
    .moves = {"Шаг ведёт в любую из восьми соседних клеток; шаг по диагонали закрыт, только когда "
              "обе клетки у его угла — стены.",
              "Шаг ведёт в любую из восьми соседних клеток; шаг по диагонали открыт, только когда "
              "ни одна из двух клеток у его угла не стена.",
              "Шаг ведёт только вверх, вниз, влево или вправо."},
    .task = "Впишите в каждую клетку с буквой номер волны, которая до неё дойдёт.",
    .pathQuestion = "Сколько шагов в кратчайшем пути от S до E?",
    .pathLength = "Кратчайший путь от S до E, шагов: %1",
    .noPath = "Путь не найден: к начальной точке S нет прохода",
    .waveLimit = "Путь не найден: предел волн (%1) достигнут",
    .wall = "Стена",
    .freeCell = "Свободная клетка",
    .startPoint = "Начальная точка S",
    .endPoint = "Конечная точка E, начало волн",
    .waveNumber = "Номер волны",
    .path = "Путь",
};

// The language an entry of a locale variable names, when it is one of the table's.
bool LanguageOfEntry(std::string_view entry, SheetLanguage& language) {
    const std::string_view code = entry.substr(0, entry.find_first_of("_-.@"));
    if (code == "en") {
        language = SheetLanguage::English;
        return true;
    }
    if (code == "ru") {
        language = SheetLanguage::Russian;
        return true;
    }
    return false;
}

}  // namespace

const SheetTexts& TextsOf(SheetLanguage language) {
    return language == SheetLanguage::Russian ? RUSSIAN : ENGLISH;
}

SheetLanguage ChooseSheetLanguage(const char* language, const char* lcAll, const char* lcMessages,
                                  const char* lang) {
    SheetLanguage chosen = SheetLanguage::English;
    for (std::string_view list = language ? language : ""; !list.empty();) {
        const size_t colon = list.find(':');
        if (LanguageOfEntry(list.substr(0, colon), chosen)) {
            return chosen;
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The locale's own language is the first of the three that is set, as the C library has it.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            LanguageOfEntry(value, chosen);
            return chosen;
        }
    }
    return chosen;
}

SheetLanguage SheetLanguageOfEnvironment() {
    return ChooseSheetLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

const char* MovesText(const SheetTexts& texts, MoveRule rule) {
    return texts.moves[size_t(rule)];
}

std::string FormatSheetText(const char* text, std::initializer_list<std::string> values) {
    std::string result;
    for (const char* p = text; *p != '\0'; ++p) {
        const size_t index = size_t(p[1] - '1');
        if (*p == '%' && p[1] >= '1' && p[1] <= '9' && index < values.size()) {
            result += values.begin()[index];
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}
