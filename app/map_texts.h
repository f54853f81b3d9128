// The map's texts for the status bar: what the cell under the mouse is. Their source strings
// stand in map_texts.cpp, in the context "MapTexts".
#pragma once

#include <string>

#include "platform/core/types.h"

class CGridMap;
class ExerciseSession;
class RunStudy;

// "x, y" and what the cell shows: its wave number (as far as a studied run shows its waves) or
// the label a studied run of another algorithm gave it, a wall, a free cell, the start or the
// end point.
std::string CellPaneText(const CGridMap& map, const RunStudy& study, POINT cell);
// The same of a cell of the question an exercise shows, as its picture shows it: "x, y: отмечена"
// for a cell the learner marked.
std::string ExerciseCellText(const ExerciseSession& session, POINT cell);
