// Map files built field by field, and maps stored into and read from bytes through the archive.
#pragma once

#include <vector>

#include "map/map.h"

struct MapHeader {
    int cols, rows, cellWidth, cellHeight, borderX, borderY;
    int endX, endY, startX, startY;
};

// A cell section of the size with walls on the ring, free cells inside, the end and start codes
// at the points (by default (1, 1) and (cols - 2, rows - 2)).
std::vector<BYTE> RingCells(int cols, int rows);
std::vector<BYTE> RingCells(int cols, int rows, POINT end, POINT start);
// The integers as a map file holds them, four bytes each, lowest first.
std::vector<BYTE> MapFields(const std::vector<int>& fields);
std::vector<BYTE> MapFile(const MapHeader& h, const std::vector<BYTE>& cells);
// The header with a cell section of its size.
std::vector<BYTE> MapFile(const MapHeader& h);
// The header of the grid's map, then its cells: the file that saving the map writes.
std::vector<BYTE> MapFile(const CGridMap& grid);

std::vector<BYTE> Store(CGridMap& grid);
// Reads the bytes into the grid; exceptions pass through.
void Load(CGridMap& grid, const std::vector<BYTE>& file);
