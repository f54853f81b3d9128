// PlainSearch: the yardstick of the core's run in the page, a breadth-first search as plain
// JavaScript writes it over typed arrays. It makes the engine's moves (the four sides, and a
// diagonal when at least one of the two cells at its corner is not a wall), stops at the wave
// limit, answers as the engine does (the steps to the start, 0 when the waves ran out, -1 at
// the limit) and, like the run, gives the path: the cells from the one after the start to the
// end, followed back through the cell each cell was reached from. The map's wall ring keeps
// every neighbour inside the arrays, as it does for the engine. Its arrays are made once for the
// grid, and a search sets back only the cells the one before it labelled (its queue holds
// them), so that it costs by the cells it reaches, which is what the core's run is measured
// against.
//
// bench/page_timings.mjs hands this class to the page as its source text.
export class PlainSearch {
  // walls: one byte a cell, row-major, nonzero for a wall.
  constructor(walls, cols) {
    this.walls = walls;
    this.cols = cols;
    this.seen = new Uint8Array(walls.length);
    this.from = new Int32Array(walls.length);
    this.queue = new Int32Array(walls.length);
    this.queued = 0;
    this.path = new Int32Array(256);
  }

  run(start, end, limit) {
    const {walls, seen, from, queue} = this;
    for (let i = 0; i < this.queued; ++i) {
      seen[queue[i]] = 0;
    }
    const cols = this.cols;
    // The moves in the engine's order; a diagonal's two sides follow it.
    const moves = [-cols, -1, 1, cols, -cols - 1, -cols + 1, cols - 1, cols + 1];
    const sides = [0, 0, 0, 0, 0, 0, 0, 0, -cols, -1, -cols, 1, cols, -1, cols, 1];
    seen[end] = 1;
    queue[0] = end;
    let head = 0;
    let tail = 1;
    let result = -1;
    waves: for (let wave = 1; wave <= limit; ++wave) {
      const front = tail;
      while (head < front) {
        const p = queue[head++];
        for (let d = 0; d < 8; ++d) {
          const n = p + moves[d];
          if (walls[n] || seen[n]) {
            continue;
          }
          if (d >= 4 && walls[p + sides[2 * d]] && walls[p + sides[2 * d + 1]]) {
            continue;
          }
          from[n] = p;
          if (n === start) {
            result = wave;
            break waves;
          }
          seen[n] = 1;
          queue[tail++] = n;
        }
      }
      if (tail === front) {
        result = 0;
        break;
      }
    }
    this.queued = tail;
    for (let i = 0, cell = start; i < result; ++i) {
      cell = from[cell];
      this.path[i] = cell;
    }
    return result;
  }
}
