#include "platform/core/line_dda.h"

#include <cstdlib>

BOOL LineDDA(int xStart, int yStart, int xEnd, int yEnd, LINEDDAPROC proc, LPARAM data) {
    const int dx = std::abs(xEnd - xStart);
    const int dy = std::abs(yEnd - yStart);
    const int sx = xEnd >= xStart ? 1 : -1;
    const int sy = yEnd >= yStart ? 1 : -1;
    const int steps = dx > dy ? dx : dy;
    const int minor = dx > dy ? dy : dx;
    // Bresenham: the minor coordinate advances when the accumulated error passes half a step,
    // so the line is rounded to the nearest cell and the same ends always give the same points.
    int error = steps / 2;
    int x = xStart;
    int y = yStart;
    for (int i = 0; i < steps; ++i) {
        proc(x, y, data);
        error -= minor;
        const bool advanceMinor = error < 0;
        if (advanceMinor) {
            error += steps;
        }
        if (dx > dy) {
            x += sx;
            if (advanceMinor) {
                y += sy;
            }
        } else {
            y += sy;
            if (advanceMinor) {
                x += sx;
            }
        }
    }
    return TRUE;
}
