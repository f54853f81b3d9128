/*
 * Turns each exercise line into a string by adding its text's ordinal to the first string ID and
 * filling in its arguments, a kind's name first if it has one and then the numbers.
 */
#include "app/exercise_lines.h"

#include "app/commands.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

static_assert(IDS_EXERCISE_NO_QUESTION == IDS_EXERCISE_TEXTS + EXERCISE_TEXT_COUNT - 1,
              "the exercise's texts stand in the string table in ExerciseText's order");

std::string ExerciseLineText(const ExerciseLine& line) {
    const UINT nID = IDS_EXERCISE_TEXTS + UINT(line.text);
    std::vector<std::string> args;
    if (line.text == ExerciseText::SummaryKind) {
        std::string name;
        // The part after the first line break of the command's string, which is its tooltip.
        AfxExtractSubString(name, AfxLoadString(ExerciseCommand(line.kind)).c_str(), 1);
        args.push_back(name);
    }
    for (const int number : line.numbers) {
        args.push_back(std::to_string(number));
    }
    // The formatting functions take a list; up to four numbers follow a name.
    const auto at = [&args](size_t i) { return i < args.size() ? args[i] : std::string(); };
    // A count of 0 or more picks a plural form, so 0 is a real count; a negative one marks a text
    // without plural forms.
    if (line.count >= 0) {
        return AfxFormatCount(nID, line.count, {at(0), at(1), at(2), at(3), at(4)});
    }
    return AfxFormatStrings(nID, {at(0), at(1), at(2), at(3), at(4)});
}

std::vector<std::string> ExerciseLineTexts(const std::vector<ExerciseLine>& lines) {
    std::vector<std::string> texts;
    for (const ExerciseLine& line : lines) {
        texts.push_back(ExerciseLineText(line));
    }
    return texts;
}
