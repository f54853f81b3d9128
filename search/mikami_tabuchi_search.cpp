#include "search/mikami_tabuchi_search.h"

#include <vector>

#include "search/route_trace.h"

namespace {

// The side moves of a line: up and down, or left and right.
constexpr int VERTICAL[2] = {0, 3};
constexpr int HORIZONTAL[2] = {1, 2};

// A base cell of the next level: the cell a line newly covered, whose lines there run across it.
struct Base {
    int cell;
    bool vertical;  // the next lines from it run up and down
};

// One point's lines: for each cell the base of the line that first covered it (the point is
// its own), and the bases of the next level.
struct Side {
    std::vector<int> base;
    std::vector<Base> bases;
};

class MikamiRun {
public:
    MikamiRun(const SearchGrid& grid, SearchResult& out) : m_grid(grid), m_out(out) {
        const size_t count = size_t(grid.cols) * size_t(grid.rows);
        const int points[2] = {grid.Index(grid.source), grid.Index(grid.target)};
        m_labelled.assign(count, false);
        for (int s = 0; s < 2; ++s) {
            m_sides[s].base.assign(count, NO_PARENT);
            m_sides[s].base[size_t(points[s])] = points[s];
            m_sides[s].bases = {{points[s], true}, {points[s], false}};
            m_labelled[size_t(points[s])] = true;
        }
    }

    void Run() {
        while (!m_sides[0].bases.empty() || !m_sides[1].bases.empty()) {
            for (int s = 0; s < 2; ++s) {
                if (Level(s)) {
                    m_out.EndStep();
                    m_out.path = JoinedPath(m_grid, Chain(1, m_meet), Chain(0, m_meet));
                    m_out.result = int(m_out.path.size());
                    return;
                }
                if (m_bGaveUp) {
                    m_out.EndStep();
                    m_out.bGaveUp = true;
                    return;
                }
            }
            m_out.EndStep();
            ++m_level;
        }
    }

private:
    // Draws the side's lines of the next level; true when one met the other side's lines.
    bool Level(int s) {
        Side& side = m_sides[s];
        const Side& other = m_sides[1 - s];
        std::vector<Base> next;
        size_t lineCells = 0;
        for (const Base& from : side.bases) {
            for (const int move : from.vertical ? VERTICAL : HORIZONTAL) {
                for (int before = from.cell, cell = Neighbour(m_grid, from.cell, move); cell >= 0;
                     before = cell, cell = Neighbour(m_grid, cell, move)) {
                    if (++lineCells > MAX_LINE_CELLS) {
                        m_bGaveUp = true;
                        return false;
                    }
                    if (side.base[size_t(cell)] != NO_PARENT) {
                        continue;
                    }
                    side.base[size_t(cell)] = from.cell;
                    next.push_back(Base{cell, !from.vertical});
                    if (!m_labelled[size_t(cell)]) {
                        m_labelled[size_t(cell)] = true;
                        // Back along its line, toward the cell the line started from.
                        m_out.Label(cell, m_level, MoveBetween(m_grid, cell, before));
                    }
                    if (other.base[size_t(cell)] != NO_PARENT) {
                        m_meet = cell;
                        return true;
                    }
                }
            }
        }
        side.bases = std::move(next);
        return false;
    }

    // The cells from the cell back to the side's point along its lines, both included.
    std::vector<int> Chain(int s, int cell) const {
        const std::vector<int>& base = m_sides[s].base;
        std::vector<int> cells{cell};
        while (base[size_t(cell)] != cell) {
            const int to = base[size_t(cell)];
            const POINT a = m_grid.Cell(cell);
            const POINT b = m_grid.Cell(to);
            const int step =
                a.x == b.x ? (b.y > a.y ? m_grid.cols : -m_grid.cols) : (b.x > a.x ? 1 : -1);
            while (cell != to) {
                cell += step;
                cells.push_back(cell);
            }
        }
        return cells;
    }

    const SearchGrid& m_grid;
    SearchResult& m_out;
    Side m_sides[2];
    std::vector<bool> m_labelled;
    int m_level = 0;  // the level whose lines are drawn
    int m_meet = -1;
    bool m_bGaveUp = false;
};

}  // namespace

SearchResult MikamiTabuchiSearch::Run(const SearchGrid& grid) const {
    SearchResult out;
    out.bitsPerCell = 2 + 2;
    MikamiRun(grid, out).Run();
    return out;
}
