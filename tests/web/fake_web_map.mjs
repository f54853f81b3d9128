// A stand-in for the core's WebMap (web/web_map.h) as the run player asks it about a run: the
// run itself, the steps of its study and what each step shows. It holds a run made up by the
// test, not a search: its algorithm, the waves' (or search steps') cell counts, the back-trace's
// length and, for another algorithm than Lee's, what it cost. Its methods are the binding's, one
// for one, so that a change of the binding is a change here only.
export class FakeWebMap {
  // result: what run() returns (the path's steps, 0 no route, -1 the wave limit); waves: each
  // wave's cells; trace: the cells of the back-trace; limit: the waves a run may spread;
  // algorithm: the run's, by its name in the core; costs: for another than 'lee', the identifier
  // of the text of what it cost and the numbers after the algorithm's name.
  constructor({result, waves, trace, limit = 252, algorithm = 'lee', costs = null}) {
    this.result = result;
    this.waves = waves;
    this.trace = trace;
    this.limit = limit;
    this.algorithm = algorithm;
    this.costsMessage = costs;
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

  // The step pane of step i as the core words it: the back-trace's step, or the wave (a step of
  // the search for another algorithm than Lee's) with its cells, the one that reached the start
  // point in words of its own.
  stepText(i) {
    const lee = this.algorithm === 'lee';
    if (this.shownTrace(i) > 0) {
      return 'IDS_STEP_TRACE';
    }
    if (this.waveMet(i)) {
      return lee ? 'IDS_STEP_WAVE_MET' : 'IDS_STEP_SEARCH_MET';
    }
    return lee ? 'IDS_STEP_WAVE' : 'IDS_STEP_SEARCH';
  }

  stepTextCount(i) {
    return this.shownTrace(i) > 0 ? 0 : this.cellsOfWave(this.shownWave(i));
  }

  stepTextNumbers(i) {
    const wave = this.shownWave(i);
    if (this.shownTrace(i) > 0) {
      return [this.shownTrace(i), this.trace];
    }
    if (this.waveMet(i)) {
      return [wave, this.waves.length];
    }
    return [wave, this.waves.length, this.waves.slice(0, wave).reduce((sum, n) => sum + n, 0)];
  }

  // The caption's wave: Lee's waves before the end.
  showsWaveCaption(i) {
    return this.algorithm === 'lee' && i > 0 && i <= this.waves.length && i < this.lastStep();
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

  shownWave(i) {
    return Math.min(Math.max(i, 0), this.waves.length);
  }

  // The back-trace's step that step i shows, the end included; 0 on the waves.
  shownTrace(i) {
    return i > this.waves.length ? Math.min(i, this.lastStep()) - this.waves.length : 0;
  }

  // Whether step i shows the wave that reached the start point: the last one of a run with a path.
  waveMet(i) {
    return this.trace > 0 && this.shownTrace(i) === 0 && this.shownWave(i) === this.waves.length;
  }

  cellsOfWave(k) {
    return k >= 1 && k <= this.waves.length ? this.waves[k - 1] : 0;
  }

  // How the run ended: the identifier of its text and the number the text shows.
  outcome() {
    return this.result > 0 ? 'IDS_RUN_FOUND' : this.result === 0 ? 'IDS_RUN_NO_ROUTE' : 'IDS_RUN_LIMIT';
  }

  outcomeNumber() {
    return this.result > 0 ? this.result : this.result < 0 ? this.limit : 0;
  }

  // What the run cost, for another algorithm than Lee's.
  costs() {
    return this.costsMessage ? this.costsMessage.id : '';
  }

  runAlgorithm() {
    return this.algorithm;
  }

  costsNumbers() {
    return this.costsMessage ? this.costsMessage.numbers : [];
  }

  // What the canvas would show: the map as it is, or a step of the study.
  picture() {
    return 'map';
  }

  step(i) {
    return `step ${i}`;
  }
}
