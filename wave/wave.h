// CWave: the wave-propagation (Lee) search on a map of one-byte cells, with the moves of its rule
// (eight neighbours unless told otherwise). It spreads numbered waves from the end cell until one
// meets the start cell, calls back after every wave, and traces the path back as unit steps.
//
// Neighbour order, used both when spreading and when tracing:
//
//     4 0 5       0 up, 1 left, 2 right, 3 down,
//     1 . 2       4 up-left, 5 up-right, 6 down-left, 7 down-right
//     6 3 7
//
// Under the eight-neighbour rule a diagonal move is open when at least one of the two orthogonal
// sides sharing its corner is; the other rules are in wave/move_rule.h.
#pragma once

#include "platform/core/types.h"
#include "wave/cell_codes.h"
#include "wave/move_rule.h"
#include "wave/run_record.h"

// The per-wave callback; a nonzero result stops the run after the wave just spread.
using WAVEPROC = int (*)(void* context);

class CWave {
public:
    // An engine for maps of the size; its record holds what MAX_WAVE waves can reach, the most
    // that Run may be asked to spread.
    CWave(int nCols, int nRows);
    CWave(const CWave&) = delete;
    CWave& operator=(const CWave&) = delete;
    virtual ~CWave();

    // Searches from the end cell (source) to the start cell (target), spreading at most limit
    // waves. Returns the number of steps written to steps (room for limit entries), 0 when no
    // route exists, -1 when wave limit was spread without meeting the start or when the callback
    // stopped the run (m_bStopped tells which). A wave that met the start, or reached no cell,
    // ends the run as usual whatever the callback answers.
    int Run(POINT* steps, BYTE limit, int startX, int startY, int endX, int endY, WAVEPROC callback,
            void* context);

    BYTE m_nWave;  // the wave being spread, also the code it writes
    int m_nCount;  // cells in the current front
    // The current front as addresses in m_pMap, written for the callback and at the end of a
    // run; the run itself spreads each wave from the record.
    BYTE** m_pFront;
    BOOL m_bStopped;      // the last run ended because the callback asked it to
    MoveRule m_moveRule;  // the moves of the next run, its waves and its trace alike
    // The waves of the last run, each front as it was spread; it has room for every cell a run
    // can reach, so recording never allocates.
    RunRecord m_record;

private:
    // The waves of Run under the rule, from the end cell to the start cell.
    template <MoveRule R>
    int RunWaves(BYTE* start, BYTE* end, POINT* steps, BYTE limit, WAVEPROC callback,
                 void* context);
    // Spreads wave number wave from the count cells of front (map indices) and writes the cells
    // it reaches at next, leaving their number in count; nonzero when it met the start cell.
    template <MoveRule R>
    BYTE Expand(const int* front, int& count, int* next, BYTE wave) const;
    // Puts the wave's cells into m_pFront and the wave into m_nWave and m_nCount.
    void ShowFront(const int* cells, int count, BYTE wave);
    // Writes the path from the start cell as m_nWave unit steps. False, writing nothing, when
    // it meets a cell with no lower neighbour or does not arrive at the end cell, which only a
    // map that breaks the rules (a second start cell, a stray end code) can give.
    bool TraceBack(BYTE* start, const BYTE* end, POINT* steps) const;

    POINT m_dir[8];   // the unit steps in neighbour order
    int m_offset[8];  // the same steps as byte offsets in m_pMap

public:
    BYTE* m_pMap;  // the working copy of the map, row-major
    int m_nCols;
    int m_nRows;

private:
    static const int s_dirMask[8];
};
