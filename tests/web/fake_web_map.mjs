// A stand-in for the core's WebMap (web/web_map.h) as the run player asks it about a run: the
// run itself, the steps of its study and what each step shows. It holds a run made up by the
// test, not a search: its algorithm, the waves' (or search steps') cell counts, the back-trace's
// length and, for another algorithm than Lee's, what it cost; and for a comparison a second run
// of the same kind, the two stepped together, the one that ends first held at its last step.
// Its methods are the binding's, one for one, so that a change of the binding is a change here
// only.

// One side's run. result: what run() returns (the path's steps, 0 no route, -1 the wave limit);
// waves: each wave's cells; trace: the cells of the back-trace; limit: the waves a run may
// spread; algorithm: the run's, by its name in the core; costs: for another than 'lee', the
// identifier of the text of what it cost and the numbers after the algorithm's name.
class FakeRun {
  constructor({result, waves, trace, limit = 252, algorithm = 'lee', costs = null}) {
    Object.assign(this, {result, waves, trace, limit, algorithm, costs});
  }

  // The study's steps: the map before the first wave, after each wave and the back-trace cell by
  // cell, whose last step is the map as the run left it (without a path, the last wave is); -1
  // when the run spread no wave.
  get last() {
    return this.waves.length === 0 ? -1 : this.waves.length + this.trace;
  }

  shownWave(i) {
    return Math.min(Math.max(i, 0), this.waves.length);
  }

  // The back-trace's step that step i shows, the end included; 0 on the waves.
  shownTrace(i) {
    return i > this.waves.length ? Math.min(i, this.last) - this.waves.length : 0;
  }

  // Whether step i shows the wave that reached the start point: the last one of a run with a path.
  waveMet(i) {
    return this.trace > 0 && this.shownTrace(i) === 0 && this.shownWave(i) === this.waves.length;
  }

  cellsOfWave(k) {
    return k >= 1 && k <= this.waves.length ? this.waves[k - 1] : 0;
  }
}

export class FakeWebMap {
  // The run of the map's own algorithm, and the second of a comparison.
  constructor(run, second = null) {
    this.sides = [new FakeRun(run), ...(second ? [new FakeRun(second)] : [])];
    this.result = run.result;
    this.runs = 0;
  }

  run() {
    this.runs += 1;
    return this.result;
  }

  compared() {
    return this.sides.length === 2 && this.lastStep() >= 0;
  }

  // The later side's last step; -1 when a side spread no wave.
  lastStep() {
    return this.sides.some((run) => run.last < 0) ? -1 : Math.max(...this.sides.map((r) => r.last));
  }

  // The side's run, and its own step at step i of the pair.
  side(side) {
    return this.sides[Math.min(side, this.sides.length - 1)];
  }

  sideStep(side, i) {
    return Math.min(i, this.side(side).last);
  }

  // The step pane of the side's step i as the core words it: the back-trace's step, or the wave
  // (a step of the search for another algorithm than Lee's) with its cells, the one that reached
  // the start point in words of its own.
  stepText(side, i) {
    const run = this.side(side);
    const at = this.sideStep(side, i);
    const lee = run.algorithm === 'lee';
    if (run.shownTrace(at) > 0) {
      return 'IDS_STEP_TRACE';
    }
    if (run.waveMet(at)) {
      return lee ? 'IDS_STEP_WAVE_MET' : 'IDS_STEP_SEARCH_MET';
    }
    return lee ? 'IDS_STEP_WAVE' : 'IDS_STEP_SEARCH';
  }

  stepTextCount(side, i) {
    const run = this.side(side);
    const at = this.sideStep(side, i);
    return run.shownTrace(at) > 0 ? 0 : run.cellsOfWave(run.shownWave(at));
  }

  stepTextNumbers(side, i) {
    const run = this.side(side);
    const at = this.sideStep(side, i);
    const wave = run.shownWave(at);
    if (run.shownTrace(at) > 0) {
      return [run.shownTrace(at), run.trace];
    }
    if (run.waveMet(at)) {
      return [wave, run.waves.length];
    }
    return [wave, run.waves.length, run.waves.slice(0, wave).reduce((sum, n) => sum + n, 0)];
  }

  // The caption's wave: Lee's waves before the end.
  showsWaveCaption(side, i) {
    const run = this.side(side);
    const at = this.sideStep(side, i);
    return run.algorithm === 'lee' && at > 0 && at <= run.waves.length && at < run.last;
  }

  captionWave(side, i) {
    return this.sideStep(side, i);
  }

  // The jumps over the first side's back-trace: back to the last wave from the back-trace, on to
  // the end from the last wave or the back-trace; -1 where they do not apply.
  lastWaveJump(i) {
    const run = this.side(0);
    const at = this.sideStep(0, i);
    return run.trace > 0 && at > run.waves.length ? run.waves.length : -1;
  }

  traceEndJump(i) {
    const run = this.side(0);
    const at = this.sideStep(0, i);
    return run.trace > 0 && at >= run.waves.length && at < run.last ? run.last : -1;
  }

  // Where the part in sight is to go for step i: a made-up place that tells the step.
  scrollForStep(i, left, top) {
    return [left + i, top];
  }

  // How the side's run ended: the identifier of its text and the number the text shows.
  outcome(side) {
    const {result} = this.side(side);
    return result > 0 ? 'IDS_RUN_FOUND' : result === 0 ? 'IDS_RUN_NO_ROUTE' : 'IDS_RUN_LIMIT';
  }

  outcomeNumber(side) {
    const {result, limit} = this.side(side);
    return result > 0 ? result : result < 0 ? limit : 0;
  }

  // What the side's run cost, for another algorithm than Lee's.
  costs(side) {
    return this.side(side).costs ? this.side(side).costs.id : '';
  }

  runAlgorithm(side) {
    return this.side(side).algorithm;
  }

  costsNumbers(side) {
    return this.side(side).costs ? this.side(side).costs.numbers : [];
  }

  // What a canvas would show: the map as it is, or a side's step of the study.
  picture() {
    return 'map';
  }

  step(side, i) {
    return side === 0 ? `step ${i}` : `second step ${i}`;
  }
}
