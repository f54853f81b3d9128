#include "wave/wave.h"

#include <algorithm>
#include <memory>

const int CWave::s_dirMask[8] = {1, 2, 4, 8, 3, 5, 10, 12};

CWave::CWave(int nCols, int nRows)
    : m_nWave(0),
      m_nCount(0),
      m_pFront(nullptr),
      m_bStopped(FALSE),
      m_moveRule(MoveRule::Eight),
      m_dir{{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      m_offset{-nCols, -1, 1, nCols, -nCols - 1, -nCols + 1, nCols - 1, nCols + 1},
      m_pMap(nullptr),
      m_nCols(nCols),
      m_nRows(nRows) {
    // A cell joins a front at most once and only interior cells do; and a cell that wave n
    // reaches lies at most n moves from the end cell, so no run of MAX_WAVE waves leaves the
    // square of (2 x MAX_WAVE + 1)^2 cells around it. The smaller of the two bounds holds all of
    // a run's waves and can never overflow (and the first front holds the end cell alone).
    const size_t interior = size_t(std::max(nCols - 2, 0)) * size_t(std::max(nRows - 2, 0));
    constexpr size_t REACH = 2 * size_t(MAX_WAVE) + 1;
    const size_t capacity = std::max<size_t>(1, std::min(interior, REACH * REACH));
    // Held until all exist, so that a failed allocation gives back the ones made before.
    std::unique_ptr<BYTE[]> map(new BYTE[static_cast<size_t>(nCols) * nRows]);
    std::unique_ptr<BYTE*[]> front(new BYTE*[capacity]);
    m_record.Reserve(capacity);
    m_pMap = map.release();
    m_pFront = front.release();
}

CWave::~CWave() {
    delete[] m_pMap;
    delete[] m_pFront;
}

namespace {

// The tests are ordered so that the common cases are decided with the fewest comparisons: for a
// side, whether the cell lies beyond the wave; for a corner, whether the cell is free.

// An orthogonal neighbour: a free cell joins the wave, a cell already reached (or the end cell)
// only opens its side. Returns false when it is the start cell, which stops the whole wave.
inline bool ReachSide(BYTE* n, BYTE wave, const BYTE* base, int*& write, int& open, int bit) {
    const BYTE code = *n;
    if (code > wave) {
        if (code == CELL_FREE) {
            *n = wave;
            *write++ = int(n - base);
            open |= bit;
        } else if (code == CELL_START) {
            return false;
        }
    } else {
        open |= bit;
    }
    return true;
}

// Whether the rule opens a diagonal whose corner's sides are the bits of mask, given the open
// sides: one of them is enough under Eight, EightStrict needs both, Four opens none. Called with
// a constant rule in the waves' loop, where it folds to one test.
inline bool CornerOpen(MoveRule rule, int open, int mask) {
    switch (rule) {
        case MoveRule::Eight:
            return (open & mask) != 0;
        case MoveRule::EightStrict:
            return (open & mask) == mask;
        case MoveRule::Four:
            break;
    }
    return false;
}

// A diagonal neighbour, reached only through the open sides of its corner. Returns false when it
// is the start cell.
template <MoveRule R>
inline bool ReachCorner(BYTE* n, BYTE wave, const BYTE* base, int*& write, int open, int mask) {
    const BYTE code = *n;
    if (code == CELL_FREE) {
        if (CornerOpen(R, open, mask)) {
            *n = wave;
            *write++ = int(n - base);
        }
    } else if (code == CELL_START && CornerOpen(R, open, mask)) {
        return false;
    }
    return true;
}

}  // namespace

// Inlined into Run: a wave is often only a cell or two, so a call per wave would cost as much
// as the wave itself. The rule is a template argument, so that each rule's loop tests only its
// own moves.
template <MoveRule R>
[[gnu::always_inline]] inline BYTE CWave::Expand(const int* front, int& count, int* next,
                                                 BYTE wave) const {
    const int cols = m_nCols;
    BYTE* const base = m_pMap;
    int* write = next;
    BYTE met = 0;

    for (int i = 0; i < count; ++i) {
        BYTE* p = base + front[i];
        int open = 0;
        if (!ReachSide(p - cols, wave, base, write, open, 1) ||
            !ReachSide(p - 1, wave, base, write, open, 2) ||
            !ReachSide(p + 1, wave, base, write, open, 4) ||
            !ReachSide(p + cols, wave, base, write, open, 8)) {
            met = 1;
            break;
        }
        if constexpr (R != MoveRule::Four) {
            if (!ReachCorner<R>(p - cols - 1, wave, base, write, open, 3) ||
                !ReachCorner<R>(p - cols + 1, wave, base, write, open, 5) ||
                !ReachCorner<R>(p + cols - 1, wave, base, write, open, 10) ||
                !ReachCorner<R>(p + cols + 1, wave, base, write, open, 12)) {
                met = 1;
                break;
            }
        }
    }

    count = static_cast<int>(write - next);
    return met;
}

void CWave::ShowFront(const int* cells, int count, BYTE wave) {
    for (int i = 0; i < count; ++i) {
        m_pFront[i] = m_pMap + cells[i];
    }
    m_nCount = count;
    m_nWave = wave;
}

int CWave::Run(POINT* steps, BYTE limit, int startX, int startY, int endX, int endY,
               WAVEPROC callback, void* context) {
    BYTE* start = m_pMap + startY * m_nCols + startX;
    BYTE* end = m_pMap + endY * m_nCols + endX;
    *start = CELL_START;
    *end = CELL_END;
    switch (m_moveRule) {
        case MoveRule::EightStrict:
            return RunWaves<MoveRule::EightStrict>(start, end, steps, limit, callback, context);
        case MoveRule::Four:
            return RunWaves<MoveRule::Four>(start, end, steps, limit, callback, context);
        case MoveRule::Eight:
            break;
    }
    return RunWaves<MoveRule::Eight>(start, end, steps, limit, callback, context);
}

template <MoveRule R>
int CWave::RunWaves(BYTE* start, BYTE* end, POINT* steps, BYTE limit, WAVEPROC callback,
                    void* context) {
    // Each wave is spread from the one before it in the record and written straight after it,
    // so the record holds the fronts; the first front is the end cell alone. The run keeps its
    // state in locals, which the cells it writes cannot alias, and shows the front in the
    // members for the callback and once the run ends.
    m_bStopped = FALSE;
    m_record.Clear();
    const int first = int(end - m_pMap);
    const int* front = &first;
    int count = 1;
    BYTE wave = 1;
    BYTE met = 0;
    bool stop = false;
    for (; wave <= limit; ++wave) {
        int* next = m_record.NextWave();
        met = Expand<R>(front, count, next, wave);
        m_record.EndWave(count);
        front = next;
        if (callback != nullptr) {
            ShowFront(front, count, wave);
            stop = callback(context) != 0;
        }
        if (met || count == 0 || stop) {
            break;
        }
    }
    ShowFront(front, count, wave);
    if (met) {
        return TraceBack(start, end, steps) ? wave : 0;
    }
    if (count == 0) {
        return 0;
    }
    m_bStopped = stop ? TRUE : FALSE;
    return -1;
}

namespace {

// A neighbour as the trace weighs it: its code, and in one value the step to it and its
// direction (the step times 8 plus the direction), which the minimum carries with the code.
struct TraceChoice {
    unsigned code;
    int move;
};

constexpr int Move(int offset, int direction) {
    return offset * 8 + direction;
}

// The choice of lesser code, a when the codes are equal: as selects rather than branches.
inline TraceChoice Least(TraceChoice a, TraceChoice b) {
    const bool bLess = b.code < a.code;
    return TraceChoice{bLess ? b.code : a.code, bLess ? b.move : a.move};
}

// The neighbour of cell c of least code, the first in neighbour order among equals (the order
// of the minimum's tree, which keeps the first of two equal codes), the corners up-left,
// up-right, down-left, down-right each raised by its entry of raise: one minimum with no
// branch.
inline TraceChoice LeastNeighbour(const BYTE* c, int cols, const unsigned (&raise)[4]) {
    return Least(
        Least(Least(TraceChoice{c[-cols], Move(-cols, 0)}, TraceChoice{c[-1], Move(-1, 1)}),
              Least(TraceChoice{c[1], Move(1, 2)}, TraceChoice{c[cols], Move(cols, 3)})),
        Least(Least(TraceChoice{c[-cols - 1] + raise[0], Move(-cols - 1, 4)},
                    TraceChoice{c[-cols + 1] + raise[1], Move(-cols + 1, 5)}),
              Least(TraceChoice{c[cols - 1] + raise[2], Move(cols - 1, 6)},
                    TraceChoice{c[cols + 1] + raise[3], Move(cols + 1, 7)})));
}

}  // namespace

bool CWave::TraceBack(BYTE* start, const BYTE* end, POINT* steps) const {
    // The directions are gathered first and written out only once the trace has reached the
    // end cell, so a failed trace leaves the steps array untouched.
    BYTE chosen[256];
    const int cols = m_nCols;
    const BYTE* current = start;
    static constexpr unsigned OPEN[4] = {0, 0, 0, 0};
    constexpr unsigned SHUT = 256;  // above every code
    for (int i = 0; i < m_nWave; ++i) {
        // Each step goes to the neighbour of least code below the current cell's, the first in
        // neighbour order among equals; a corner counts only when the rule opens it.
        // The least is first taken as if every corner were open, so that a step waits for the
        // one before only through the cell it moves to, and again with the shut corners put
        // above every code when it fell on one. A wall never lies below the current code
        // (CELL_START at most), so the sides need no test. All eight neighbours of a trace cell
        // lie inside the map, as they do for a front cell.
        TraceChoice best = LeastNeighbour(current, cols, OPEN);
        const int open = (current[-cols] != CELL_WALL ? 1 : 0) |
                         (current[-1] != CELL_WALL ? 2 : 0) | (current[1] != CELL_WALL ? 4 : 0) |
                         (current[cols] != CELL_WALL ? 8 : 0);
        const int direction = best.move & 7;
        if (direction >= 4 && !CornerOpen(m_moveRule, open, s_dirMask[direction])) {
            unsigned raise[4];
            for (int j = 0; j < 4; ++j) {
                raise[j] = CornerOpen(m_moveRule, open, s_dirMask[4 + j]) ? 0 : SHUT;
            }
            best = LeastNeighbour(current, cols, raise);
        }
        if (best.code >= *current) {
            return false;
        }
        chosen[i] = BYTE(best.move & 7);
        current += best.move >> 3;
    }
    if (current != end) {
        return false;
    }
    for (int i = 0; i < m_nWave; ++i) {
        steps[i] = m_dir[chosen[i]];
    }
    return true;
}
