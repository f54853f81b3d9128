// The cells of a straight line between two cells, from the first to the second, both included.
#pragma once

#include "platform/core/types.h"

struct CELLLINE {
    int nCount;      // cells in the line, at least 1
    POINT* pPoints;  // nCount cells, allocated with new[]; the caller frees them with delete[]
};

// Fills line with max(|dx|, |dy|) + 1 cells, the first being from and the last to. Overwrites
// both fields without freeing what the record held.
void GetLineCells(POINT from, POINT to, CELLLINE& line);
