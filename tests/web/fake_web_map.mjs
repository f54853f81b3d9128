// A stand-in for the core's WebMap (web/web_map.h) as the run player asks it about a run: the
// run itself, the steps of its study and what each step shows. It holds a run made up by the
// test, not a search: the waves' cell counts and the back-trace's length. Its methods are the
// binding's, one for one, so that a change of the binding is a change here only.
export class FakeWebMap {
  // result: what run() returns (the path's steps, 0 no route, -1 the wave limit); waves: each
  // wave's cells; trace: the cells of the back-trace; limit: the waves a run may spread; lee:
  // whether the run is Lee's, whose steps are waves, or another algorithm's.
  constructor({result, waves, trace, limit = 252, lee = true}) {
    this.result = result;
    this.waves = waves;
    this.trace = trace;
    this.limit = limit;
    this.lee = lee;
    this.runs = 0;
  }

  run() {
    this.runs += 1;
    return this.result;
  }

  // The study's steps: the map before the first wave, after each wave and the back-trace cell by
  // cell, whose last step is the map as the run left it (without a path, the last wave is); -1
  // when the run spread no wave.
  lastStep() {
    return this.waves.length === 0 ? -1 : this.waves.length + this.trace;
  }

  shownWave(i) {
    return Math.min(Math.max(i, 0), this.waves.length);
  }

  // The back-trace's step that step i shows, the end included; 0 on the waves.
  shownTrace(i) {
    return i > this.waves.length ? Math.min(i, this.lastStep()) - this.waves.length : 0;
  }

  // Whether wave k reached the start point: the last one of a run with a path.
  waveMetStart(k) {
    return this.trace > 0 && k === this.waves.length;
  }

  // Whether step i has the caption of its wave: a wave of Lee's before the end.
  showsWaveCaption(i) {
    return this.lee && i > 0 && i <= this.waves.length && i < this.lastStep();
  }

  stepsAreWaves() {
    return this.lee;
  }

  // The jumps over the back-trace: back to the last wave from the back-trace, on to the end from
  // the last wave or the back-trace; -1 where they do not apply.
  lastWaveJump(i) {
    return this.trace > 0 && i > this.waves.length ? this.waves.length : -1;
  }

  traceEndJump(i) {
    return this.trace > 0 && i >= this.waves.length && i < this.lastStep() ? this.lastStep() : -1;
  }

  // Where the part in sight is to go for step i: a made-up place that tells the step.
  scrollForStep(i, left, top) {
    return [left + i, top];
  }

  waveCount() {
    return this.waves.length;
  }

  // The cells wave i reached; 0 for a step that is no wave.
  cellsOfWave(i) {
    return i >= 1 && i <= this.waves.length ? this.waves[i - 1] : 0;
  }

  // The cells waves 1 to i reached together.
  cellsUpToWave(i) {
    return this.waves.slice(0, i).reduce((sum, cells) => sum + cells, 0);
  }

  traceLength() {
    return this.trace;
  }

  // How the run ended: the identifier of its text and the number the text shows.
  outcome() {
    return this.result > 0 ? 'IDS_RUN_FOUND' : this.result === 0 ? 'IDS_RUN_NO_ROUTE' : 'IDS_RUN_LIMIT';
  }

  outcomeNumber() {
    return this.result > 0 ? this.result : this.result < 0 ? this.limit : 0;
  }

  // What the canvas would show: the map as it is, or a step of the study.
  picture() {
    return 'map';
  }

  step(i) {
    return `step ${i}`;
  }
}
