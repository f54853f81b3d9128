// Text grid maps in the MovingAI format, made for the tests.
#pragma once

#include <string>
#include <vector>

// The four header lines for the rows' height and width (the first row's), then the rows, each
// line ended with eol.
std::string TextGridMap(const std::vector<std::string>& rows, const std::string& eol = "\n");

// A grid of the size whose cell (x, y) is a wall when (7x + 3y) % 5 == 0 and passable
// otherwise, the characters taken in turn from the wall characters "@OTW#x" and the passable
// ones ".GS".
std::vector<std::string> PatternRows(int width, int height);
bool PatternIsPassable(int x, int y);
