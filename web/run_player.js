// A run on the page. A page cannot pause between waves, so the core runs the search at once and
// the page shows the steps of its study (map/run_study.h: the map before the first wave, after
// each wave, the back-trace cell by cell, the map as the run left it) one after the other at the
// delay; a finished run is then stepped through and replayed, a comparison's two runs together
// on two canvases. The wave's caption stands in an element over each canvas's corner, the step
// in the step pane, and the outcome is said when the last step is shown; a screen reader is told
// each step shown and the end of a replay. The core tells what a step shows, where the part in
// sight is to go so that the step's new cells are seen, what the step pane says and how the run
// ended (or, for another algorithm than Lee's, what the run cost), in the words of the string
// table. Each canvas keeps the step it shows in data-frame and the last in data-last.
import {countedEntry, entry, text} from './language.js';

export class RunPlayer {
  // speak tells a screen reader. second, when given, is the other canvas and caption of a
  // comparison ({mapCanvas, caption}), which shows the map as the first does and the second
  // side's steps of a comparison's run.
  constructor(map, mapCanvas, caption, stepPane, say, changed, speak, second = null) {
    this.map = map;
    this.sides = [{mapCanvas, caption}, ...(second ? [second] : [])];
    this.mapCanvas = mapCanvas;
    this.caption = caption;
    this.stepPane = stepPane;
    this.say = say;
    this.changed = changed;  // called whenever what the step controls can do changes
    this.speak = speak;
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
    this.stepPane.textContent = '';
    for (const {mapCanvas, caption} of this.sides) {
      delete mapCanvas.canvas.dataset.frame;
      caption.textContent = '';
      mapCanvas.show((left, top, right, bottom) => this.map.picture(left, top, right, bottom));
    }
    this.changed();
  }

  // Both canvases scroll as the core says the first is to; each shows its side's step.
  showStep(i) {
    this.shown = i;
    this.sides.forEach(({mapCanvas}, side) => {
      mapCanvas.follow((left, top, right, bottom) =>
        this.map.scrollForStep(i, left, top, right, bottom));
      mapCanvas.show((left, top, right, bottom) => this.map.step(side, i, left, top, right, bottom));
      mapCanvas.canvas.dataset.frame = String(i);
      mapCanvas.canvas.dataset.last = String(this.last);
    });
    this.tellStep(i);
    this.speak(this.stepPane.textContent);
    if (i === this.last) {
      this.sayOutcome();
    }
    this.changed();
  }

  // Each caption names a wave of Lee's, as the window writes it in its corner, and of a
  // comparison first its side's algorithm; the step pane tells the step as the window's does, in
  // the text and numbers the core gives it, and of a comparison both sides, each after its
  // algorithm's name.
  tellStep(i) {
    const compared = this.map.compared();
    this.sides.forEach(({caption}, side) => {
      const wave =
        this.map.showsWaveCaption(side, i) ? text('wave', this.map.captionWave(side, i)) : '';
      const name = compared ? this.algorithmName(side) : '';
      caption.textContent = name && wave ? text('side', name, wave) : name || wave;
    });
    const pane = (side) => countedEntry(this.map.stepText(side, i), this.map.stepTextCount(side, i),
                                        ...this.map.stepTextNumbers(side, i));
    this.stepPane.textContent = compared
      ? text('compared', text('side', this.algorithmName(0), pane(0)),
             text('side', this.algorithmName(1), pane(1)))
      : pane(0);
  }

  algorithmName(side) {
    return text('algorithm:' + this.map.runAlgorithm(side));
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
    this.outcome = this.outcomeText();
    if (this.studied) {
      this.start(0, delayMs);
    } else {
      // A run that spread no wave has nothing to study: the map as the run left it.
      this.showMap();
    }
  }

  // How the run ended, as the window's message pane says it: what a run of another algorithm
  // than Lee's cost, its %1 the algorithm's menu name, else the outcome; of a comparison both
  // sides, the outcome after the algorithm's name.
  outcomeText() {
    const told = (side) => {
      const costs = this.map.costs(side);
      return costs ? entry(costs, this.algorithmName(side), ...this.map.costsNumbers(side))
                   : entry(this.map.outcome(side), this.map.outcomeNumber(side));
    };
    if (!this.map.compared()) {
      return told(0);
    }
    const named = (side) => (this.map.costs(side) ? told(side)
                                                  : text('side', this.algorithmName(side), told(side)));
    return text('compared', named(0), named(1));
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
