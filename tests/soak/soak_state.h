// Comparisons of the window's map state before and after an action, for the soak: each names
// the first thing that differs.
#pragma once

#include <string>
#include <vector>

#include "tests/map/map_test_util.h"

size_t IndexOf(const CGridMap& grid, POINT p);
// The first cell whose code differs, or an empty string.
std::string FirstDifference(const std::vector<BYTE>& actual, const std::vector<BYTE>& expected,
                            int cols);
void ExpectSamePath(const GridState& a, const GridState& b);
void ExpectPathForgotten(const GridState& s);
void ExpectGeometry(const GridState& s, int cols, int rows, int cellWidth, int cellHeight,
                    int border);
// The cells and points of a new map of its size.
void ExpectFreshMap(const GridState& s);
