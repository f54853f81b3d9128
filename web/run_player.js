// A run on the page. A page cannot pause between waves, so the core runs the search at once and
// the page shows the steps of its study (map/run_study.h: the map before the first wave, after
// each wave, the back-trace cell by cell, the map as the run left it) one after the other at the
// delay; a finished run is then stepped through and replayed. The wave's caption stands in an
// element over the canvas's corner, the step in the step pane, and the outcome is said when the
// last step is shown; a screen reader is told each step shown and the end of a replay. The core
// tells what a step shows, where the part in sight is to go so that
// the step's new cells are seen, and how the run ended, in the words of the string table. The
// canvas keeps the step it shows in data-frame and the last in data-last.
import {counted, entry, text} from './language.js';

export class RunPlayer {
  constructor(map, mapCanvas, caption, stepPane, say, changed, speak) {
    this.map = map;
    this.mapCanvas = mapCanvas;
    this.caption = caption;
    this.stepPane = stepPane;
    this.say = say;
    this.changed = changed;  // called whenever what the step controls can do changes
    this.speak = speak;      // tells a screen reader
    this.shown = -1;         // the step on the canvas, -1 when the map is shown
    this.count = 0;          // the steps of the study, 0 when there is none
    this.timer = null;
    this.outcome = '';       // the run's outcome, said when its last step is shown
  }

  get studied() {
    return this.count > 0;
  }

  get last() {
    return this.count - 1;
  }

  // The map as it is: the study, if any, ends.
  showMap() {
    this.stop();
    this.shown = -1;
    this.count = 0;
    delete this.mapCanvas.canvas.dataset.frame;
    this.caption.textContent = '';
    this.stepPane.textContent = '';
    this.mapCanvas.show((left, top, right, bottom) => this.map.picture(left, top, right, bottom));
    this.changed();
  }

  showStep(i) {
    this.shown = i;
    this.mapCanvas.follow((left, top, right, bottom) =>
      this.map.scrollForStep(i, left, top, right, bottom));
    this.mapCanvas.show((left, top, right, bottom) => this.map.step(i, left, top, right, bottom));
    const canvas = this.mapCanvas.canvas;
    canvas.dataset.frame = String(i);
    canvas.dataset.last = String(this.last);
    this.tellStep(i);
    this.speak(this.stepPane.textContent);
    if (i === this.last) {
      this.sayOutcome();
    }
    this.changed();
  }

  // The caption names the wave, as the window writes it in its corner; the step pane tells
  // the wave's cells (the one that reached the start point says so), or the step of the
  // back-trace, whose last is the end.
  tellStep(i) {
    const kind = this.map.stepKind(i);
    this.caption.textContent = kind === 'wave' && i > 0 ? text('wave', i) : '';
    const trace = this.map.shownTrace(i);
    const wave = this.map.shownWave(i);
    if (trace > 0) {
      this.stepPane.textContent = text('traceStep', trace, this.map.traceLength());
    } else if (this.map.waveMetStart(wave)) {
      this.stepPane.textContent =
        counted('waveMet', this.map.cellsOfWave(wave), wave, this.map.waveCount());
    } else {
      this.stepPane.textContent = counted('waveStep', this.map.cellsOfWave(wave), wave,
                                          this.map.waveCount(), this.map.cellsUpToWave(wave));
    }
  }

  // Tells the step shown again, in the language shown now.
  retell() {
    if (this.shown >= 0) {
      this.tellStep(this.shown);
    }
  }

  sayOutcome() {
    if (this.outcome) {
      this.say(this.outcome);
      this.outcome = '';
    }
  }

  // Stops the steps' timer; a run's outcome not said yet is said now.
  stop() {
    if (this.timer !== null) {
      clearTimeout(this.timer);
      this.timer = null;
    }
    this.sayOutcome();
  }

  // Replays the steps from the one after from to the last at the delay (at delay 0 the last at
  // once); its end is told.
  play(from, delayMs) {
    this.stop();
    this.start(from, delayMs, () => this.speak(text('replayEnded')));
  }

  // Shows the steps as play does, then calls ended, if any.
  start(from, delayMs, ended) {
    if (delayMs === 0) {
      this.showStep(this.last);
      ended?.();
      return;
    }
    let i = from;
    const tick = () => {
      this.timer = null;
      i += 1;
      this.showStep(i);
      if (i < this.last) {
        this.timer = setTimeout(tick, delayMs);
      } else {
        ended?.();
      }
    };
    this.showStep(from);
    this.timer = setTimeout(tick, delayMs);
  }

  run(delayMs) {
    this.stop();
    this.map.run();
    this.count = this.map.lastStep() + 1;
    this.say('');
    this.outcome = entry(this.map.outcome(), this.map.outcomeNumber());
    if (this.studied) {
      this.start(0, delayMs);
    } else {
      // A run that spread no wave has nothing to study: the map as the run left it.
      this.showMap();
    }
  }

  // The step the choices start from: the one shown, the last when the map is shown.
  get from() {
    return this.shown < 0 ? this.last : this.shown;
  }

  // Shows the step chosen from the one shown.
  stepTo(choose) {
    if (!this.studied) {
      return;
    }
    this.stop();
    this.showStep(Math.min(this.last, Math.max(0, choose(this.from))));
  }

  // The step a jump over the back-trace shows from the one shown, as the core has the jumps
  // ('lastWave' back from the back-trace, 'traceEnd' on to the end); -1 where it does not apply.
  jumpTarget(jump) {
    if (!this.studied) {
      return -1;
    }
    return jump === 'lastWave' ? this.map.lastWaveJump(this.from) : this.map.traceEndJump(this.from);
  }

  jump(jump) {
    const to = this.jumpTarget(jump);
    if (to >= 0) {
      this.stepTo(() => to);
    }
  }

  step(by) {
    this.stepTo((from) => from + by);
  }

  // Replays from the step shown (from the start at the end), or stops a replay going on.
  replay(delayMs) {
    if (!this.studied) {
      return;
    }
    if (this.timer !== null) {
      this.stop();
      return;
    }
    this.play(this.shown < 0 || this.shown >= this.last ? 0 : this.shown, delayMs);
  }
}
