/*
 * Finds a route with the fewest moves by flooding outward from the end cell, so that distances
 * fall towards the end and the route can be read off forwards from the start. Run fills the
 * distance table and returns the result. Path then walks that table, so it needs the same map and
 * the result of the latest Run, with no other Run in between.
 */
#include "bench/textbook_search.h"

#include <algorithm>
#include <queue>

#include "wave/cell_codes.h"

namespace {

// The four sides must stay first: Path takes an index below 4 as a side and finds a diagonal's
// corner sides by these positions.
constexpr int MOVES[8][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace

TextbookSearch::TextbookSearch(int cols, int rows)
    : m_nCols(cols), m_nRows(rows), m_distance(size_t(cols) * rows, -1) {}

int TextbookSearch::Run(const BYTE* map, POINT start, POINT end, int limit) {
    std::fill(m_distance.begin(), m_distance.end(), -1);
    m_nLabelled = 0;
    const int source = end.y * m_nCols + end.x;
    const int target = start.y * m_nCols + start.x;

    std::queue<int> queue;
    m_distance[source] = 0;
    queue.push(source);
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop();
        const int distance = m_distance[cell];
        // Cells leave the queue in order of distance, so the first one at limit means that the
        // whole wave of that number is labelled and start was not met.
        if (distance >= limit) {
            return -1;
        }
        const int x = cell % m_nCols;
        const int y = cell / m_nCols;
        for (const auto& move : MOVES) {
            const int nx = x + move[0];
            const int ny = y + move[1];
            if (nx < 0 || ny < 0 || nx >= m_nCols || ny >= m_nRows) {
                continue;
            }
            const int next = ny * m_nCols + nx;
            // The end cell already holds 0, so when start equals end the target test below never
            // sees it and the result is 0 or -1.
            if (map[next] == CELL_WALL || m_distance[next] != -1) {
                continue;
            }
            if (move[0] != 0 && move[1] != 0 && map[y * m_nCols + nx] == CELL_WALL &&
                map[ny * m_nCols + x] == CELL_WALL) {
                continue;
            }
            // Returning before the label is written leaves start at -1 and out of the count.
            if (next == target) {
                return distance + 1;
            }
            m_distance[next] = distance + 1;
            ++m_nLabelled;
            queue.push(next);
        }
    }
    return 0;
}

std::vector<POINT> TextbookSearch::Path(const BYTE* map, POINT start, int result) const {
    std::vector<POINT> path;
    int x = start.x;
    int y = start.y;
    int distance = result;  // the start is not labelled; its distance is the result
    for (int step = 0; step < result; ++step) {
        int bestX = x;
        int bestY = y;
        int best = distance;
        bool sideOpen[4] = {};
        for (int j = 0; j < 8; ++j) {
            const int nx = x + MOVES[j][0];
            const int ny = y + MOVES[j][1];
            if (nx < 0 || ny < 0 || nx >= m_nCols || ny >= m_nRows) {
                continue;
            }
            const int next = ny * m_nCols + nx;
            if (j < 4) {
                sideOpen[j] = map[next] != CELL_WALL;
                if (!sideOpen[j]) {
                    continue;
                }
            } else {
                // Diagonals 4..7 have the sides up/left, up/right, left/down, right/down.
                static constexpr int SIDES[4][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
                if (!sideOpen[SIDES[j - 4][0]] && !sideOpen[SIDES[j - 4][1]]) {
                    continue;
                }
            }
            const int d = m_distance[next];
            // Strictly less keeps the first of equal neighbours, and d >= 0 shuts out unlabelled
            // cells. With result 3 the steps reach distances 2, 1 and 0, the last being the end
            // cell.
            if (d >= 0 && d < best) {
                best = d;
                bestX = nx;
                bestY = ny;
            }
        }
        x = bestX;
        y = bestY;
        distance = best;
        path.push_back(POINT{x, y});
    }
    return path;
}
