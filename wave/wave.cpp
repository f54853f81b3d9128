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
      m_pNext(nullptr),
      m_dir{{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      m_offset{-nCols, -1, 1, nCols, -nCols - 1, -nCols + 1, nCols - 1, nCols + 1},
      m_pMap(nullptr),
      m_nCols(nCols),
      m_nRows(nRows) {
    // A cell joins a front at most once and only interior cells do; and a cell that wave n
    // reaches lies at most n moves from the end cell, so no front of a run of MAX_WAVE waves
    // leaves the square of (2 x MAX_WAVE + 1)^2 cells around it. The smaller of the two bounds
    // can never overflow (and the first front holds the end cell alone).
    const size_t interior = size_t(std::max(nCols - 2, 0)) * size_t(std::max(nRows - 2, 0));
    constexpr size_t REACH = 2 * size_t(MAX_WAVE) + 1;
    const size_t capacity = std::max<size_t>(1, std::min(interior, REACH * REACH));
    // Held until all three exist, so that a failed allocation gives back the ones made before.
    std::unique_ptr<BYTE[]> map(new BYTE[static_cast<size_t>(nCols) * nRows]);
    std::unique_ptr<BYTE*[]> front(new BYTE*[capacity]);
    std::unique_ptr<BYTE*[]> next(new BYTE*[capacity]);
    // Every cell a run reaches joins one front, so the fronts' bound holds all of a run's waves.
    m_record.Reserve(capacity);
    m_pMap = map.release();
    m_pFront = front.release();
    m_pNext = next.release();
}

CWave::~CWave() {
    delete[] m_pMap;
    delete[] m_pFront;
    delete[] m_pNext;
}

namespace {

// The tests are ordered so that the common cases are decided with the fewest comparisons: for a
// side, whether the cell lies beyond the wave; for a corner, whether the cell is free.

// An orthogonal neighbour: a free cell joins the wave, a cell already reached (or the end cell)
// only opens its side. Returns false when it is the start cell, which stops the whole wave.
inline bool ReachSide(BYTE* n, BYTE wave, BYTE**& write, int& open, int bit) {
    const BYTE code = *n;
    if (code > wave) {
        if (code == CELL_FREE) {
            *n = wave;
            *write++ = n;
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
inline bool ReachCorner(BYTE* n, BYTE wave, BYTE**& write, int open, int mask) {
    const BYTE code = *n;
    if (code == CELL_FREE) {
        if (CornerOpen(R, open, mask)) {
            *n = wave;
            *write++ = n;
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
[[gnu::always_inline]] inline BYTE CWave::Expand() {
    const int cols = m_nCols;
    const BYTE wave = m_nWave;
    BYTE** const front = m_pFront;
    const int count = m_nCount;
    BYTE** write = m_pNext;
    BYTE met = 0;

    for (int i = 0; i < count; ++i) {
        BYTE* p = front[i];
        int open = 0;
        if (!ReachSide(p - cols, wave, write, open, 1) || !ReachSide(p - 1, wave, write, open, 2) ||
            !ReachSide(p + 1, wave, write, open, 4) || !ReachSide(p + cols, wave, write, open, 8)) {
            met = 1;
            break;
        }
        if constexpr (R != MoveRule::Four) {
            if (!ReachCorner<R>(p - cols - 1, wave, write, open, 3) ||
                !ReachCorner<R>(p - cols + 1, wave, write, open, 5) ||
                !ReachCorner<R>(p + cols - 1, wave, write, open, 10) ||
                !ReachCorner<R>(p + cols + 1, wave, write, open, 12)) {
                met = 1;
                break;
            }
        }
    }

    m_nCount = static_cast<int>(write - m_pNext);
    std::swap(m_pFront, m_pNext);
    return met;
}

int CWave::Run(POINT* steps, BYTE limit, int startX, int startY, int endX, int endY,
               WAVEPROC callback, void* context) {
    BYTE* start = m_pMap + startY * m_nCols + startX;
    BYTE* end = m_pMap + endY * m_nCols + endX;
    *start = CELL_START;
    *end = CELL_END;

    m_pFront[0] = end;
    m_nCount = 1;
    m_nWave = 1;
    m_bStopped = FALSE;
    m_record.Clear();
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
    while (m_nWave <= limit) {
        const BYTE met = Expand<R>();
        m_record.AddWave(m_pFront, m_nCount, m_pMap);
        const bool stop = callback != nullptr && callback(context) != 0;
        if (met) {
            return TraceBack(start, end, steps) ? m_nWave : 0;
        }
        if (m_nCount == 0) {
            return 0;
        }
        if (stop) {
            m_bStopped = TRUE;
            return -1;
        }
        ++m_nWave;
    }
    return -1;
}

bool CWave::TraceBack(BYTE* start, const BYTE* end, POINT* steps) const {
    // The directions are gathered first and written out only once the trace has reached the
    // end cell, so a failed trace leaves the steps array untouched.
    BYTE chosen[256];
    BYTE* current = start;
    for (int i = 0; i < m_nWave; ++i) {
        BYTE* best = current;
        int direction = -1;
        int open = 0;
        for (int j = 0; j < 4; ++j) {
            BYTE* n = current + m_offset[j];
            if (*n != CELL_WALL) {
                open |= s_dirMask[j];
                if (*n < *best) {
                    best = n;
                    direction = j;
                }
            }
        }
        for (int j = 4; j < 8; ++j) {
            BYTE* n = current + m_offset[j];
            if (CornerOpen(m_moveRule, open, s_dirMask[j]) && *n < *best) {
                best = n;
                direction = j;
            }
        }
        if (direction < 0) {
            return false;
        }
        chosen[i] = BYTE(direction);
        current = best;
    }
    if (current != end) {
        return false;
    }
    for (int i = 0; i < m_nWave; ++i) {
        steps[i] = m_dir[chosen[i]];
    }
    return true;
}
