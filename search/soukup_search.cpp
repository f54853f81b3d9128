#include "search/soukup_search.h"

#include <vector>

#include "search/route_trace.h"

namespace {

class SoukupRun {
public:
    SoukupRun(const SearchGrid& grid, SearchResult& out)
        : m_grid(grid),
          m_out(out),
          m_target(grid.Index(grid.target)),
          m_parents(size_t(grid.cols) * size_t(grid.rows), NO_PARENT),
          m_reached(m_parents.size(), false) {}

    bool Run() {
        const int source = m_grid.Index(m_grid.source);
        m_reached[size_t(source)] = true;
        std::vector<int> front{source};
        while (!front.empty()) {
            std::vector<int> blocked;
            for (const int cell : front) {
                if (RunLines(cell, blocked)) {
                    return Found();
                }
            }
            std::vector<int> next;
            for (const int cell : blocked) {
                for (int move = 0; move < MoveCount(m_grid.rule); ++move) {
                    const int to = Neighbour(m_grid, cell, move);
                    if (to >= 0 && !m_reached[size_t(to)]) {
                        if (Reach(to, cell, m_level + 1)) {
                            return Found();
                        }
                        next.push_back(to);
                    }
                }
            }
            m_out.EndStep();
            front = std::move(next);
            ++m_level;
        }
        return false;
    }

private:
    int DistanceLeft(int cell) const {
        return RuleDistance(m_grid.rule, m_grid.Cell(cell), m_grid.target);
    }

    // The cell one move away that is free, not reached and nearer the target; -1 when none.
    int Nearer(int cell, int move) const {
        const int to = Neighbour(m_grid, cell, move);
        return to >= 0 && !m_reached[size_t(to)] && DistanceLeft(to) < DistanceLeft(cell) ? to : -1;
    }

    // Lines from the cell toward the target, one after another; every cell they pass joins the
    // blocked ones. True when a line reached the target.
    bool RunLines(int cell, std::vector<int>& blocked) {
        blocked.push_back(cell);
        for (;;) {
            int move = 0;
            while (move < MoveCount(m_grid.rule) && Nearer(cell, move) < 0) {
                ++move;
            }
            if (move == MoveCount(m_grid.rule)) {
                return false;
            }
            for (int to = Nearer(cell, move); to >= 0; to = Nearer(cell, move)) {
                if (Reach(to, cell, m_level)) {
                    return true;
                }
                blocked.push_back(to);
                cell = to;
            }
        }
    }

    // Labels the cell as reached from the parent at the level; true when it is the target.
    bool Reach(int cell, int parent, int level) {
        m_reached[size_t(cell)] = true;
        m_parents[size_t(cell)] = parent;
        if (cell == m_target) {
            return true;
        }
        m_out.Label(cell, level, MoveBetween(m_grid, cell, parent));
        return false;
    }

    bool Found() {
        m_out.EndStep();
        m_out.path = PathOf(m_grid, ParentChain(m_parents, m_target));
        m_out.result = int(m_out.path.size());
        return true;
    }

    const SearchGrid& m_grid;
    SearchResult& m_out;
    int m_target;
    std::vector<int> m_parents;
    std::vector<bool> m_reached;
    int m_level = 0;  // the level whose lines run now; its wave labels the next
};

}  // namespace

SearchResult SoukupSearch::Run(const SearchGrid& grid) const {
    SearchResult out;
    out.bitsPerCell = 8 + 1;
    if (!SoukupRun(grid, out).Run() && out.StepCount() == 0) {
        out.EndStep();
    }
    return out;
}
