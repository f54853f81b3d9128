// The exercise's texts (exercise/exercise_texts.h) in the words of the string table, translated:
// a line with its numbers filled in, its plural form chosen by its count, and a summary line's
// kind named as its menu item's tooltip names it.
#pragma once

#include <string>
#include <vector>

#include "exercise/exercise_texts.h"

std::string ExerciseLineText(const ExerciseLine& line);
std::vector<std::string> ExerciseLineTexts(const std::vector<ExerciseLine>& lines);
