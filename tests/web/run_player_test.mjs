// web/run_player.js with node alone: a run's study played step by step at the delay on a
// clock the test moves on, its outcome said with the last step, paused, stepped through and
// replayed, each step and a replay's end told to a screen reader. The core is a made-up run
// (fake_web_map.mjs); the canvas, the caption and the step pane are plain records of what they
// were given.
import {after, before, beforeEach, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {FakeClock} from './fake_clock.mjs';
import {installPageTexts, pluralForm} from './fake_page_texts.mjs';
import {FakeWebMap} from './fake_web_map.mjs';

installPageTexts();
const {useLanguage} = await import('../../web/language.js');
useLanguage('en', pluralForm);
const {RunPlayer} = await import('../../web/run_player.js');

const DELAY = 50;

// What the page gives the player besides the core: the canvas (web/map_canvas.js) that shows
// what a source composes, two elements and the status line.
class Page {
  // With second, the page has a comparison's second canvas and caption too.
  constructor(core, second = false) {
    this.core = core;
    this.shown = [];  // what the canvas showed, in order
    this.said = [];   // what the status line said, in order
    this.spoken = [];  // what a screen reader was told, in order
    this.changes = 0;
    this.caption = {textContent: ''};
    this.stepPane = {textContent: ''};
    const canvas = {dataset: {}};
    this.followed = [];  // where the part in sight was moved to before each step, in order
    this.mapCanvas = {
      canvas,
      show: (source) => this.shown.push(source(0, 0, 64, 64)),
      follow: (place) => this.followed.push(place(10, 20, 74, 84)),
    };
    this.secondShown = [];
    this.secondCaption = {textContent: ''};
    this.secondCanvas = {
      canvas: {dataset: {}},
      show: (source) => this.secondShown.push(source(0, 0, 64, 64)),
      follow: () => {},
    };
    this.player = new RunPlayer(core, this.mapCanvas, this.caption, this.stepPane,
                                (words) => this.said.push(words), () => (this.changes += 1),
                                (words) => this.spoken.push(words),
                                second ? {mapCanvas: this.secondCanvas, caption: this.secondCaption}
                                       : null);
  }

  get frame() {
    return this.mapCanvas.canvas.dataset.frame;
  }
}

// A run of three waves (3, 5 and 8 cells) and a path of four steps: steps 0 to 7, the last the
// trace's fourth.
const FOUND = {result: 4, waves: [3, 5, 8], trace: 4};
const LAST = 7;

const steps = (from, to) => Array.from({length: to - from + 1}, (_, k) => `step ${from + k}`);

let clock;
before(() => {
  clock = new FakeClock();
  clock.install();
});
after(() => clock.uninstall());
beforeEach(() => {
  clock.cancelAll();
});

describe('a run', () => {
  it('shows its first step at once and one more each delay up to the last', () => {
    const page = new Page(new FakeWebMap(FOUND));
    page.player.run(DELAY);
    assert.equal(page.core.runs, 1);
    assert.deepEqual(page.shown, ['step 0']);
    clock.advance(DELAY - 1);
    assert.deepEqual(page.shown, ['step 0']);
    clock.advance(1);
    assert.deepEqual(page.shown, steps(0, 1));
    clock.advance(DELAY * (LAST - 1));
    assert.deepEqual(page.shown, steps(0, LAST));
    assert.equal(page.frame, String(LAST));
    assert.equal(page.mapCanvas.canvas.dataset.last, String(LAST));
  });

  it('ends at its last step, with no timer left', () => {
    const page = new Page(new FakeWebMap(FOUND));
    page.player.run(DELAY);
    clock.advance(DELAY * LAST);
    assert.equal(clock.pending, 0);
    clock.advance(DELAY * 10);
    assert.deepEqual(page.shown, steps(0, LAST));
  });

  it('says its outcome once, when the last step is shown', () => {
    const page = new Page(new FakeWebMap(FOUND));
    page.player.run(DELAY);
    assert.deepEqual(page.said, ['']);
    clock.advance(DELAY * (LAST - 1));
    assert.deepEqual(page.said, ['']);
    clock.advance(DELAY);
    assert.deepEqual(page.said, ['', 'Path found: 4 steps']);
    page.player.step(-1);
    page.player.step(1);
    assert.deepEqual(page.said, ['', 'Path found: 4 steps']);
  });

  const outcomes = [
    {name: 'no route', run: {result: 0, waves: [2, 1], trace: 0}, said: 'Пути нет'},
    {name: 'the wave limit', run: {result: -1, waves: [4, 4, 4], trace: 0, limit: 3},
     said: 'Волна дошла до 3: путь не найден'},
  ];
  for (const c of outcomes) {
    it(`with ${c.name} says so at its last step`, () => {
      const page = new Page(new FakeWebMap(c.run));
      page.player.run(0);
      assert.deepEqual(page.shown, [`step ${c.run.waves.length}`]);
      assert.deepEqual(page.said, ['', c.said]);
    });
  }

  it('at delay 0 shows the last step at once', () => {
    const page = new Page(new FakeWebMap(FOUND));
    page.player.run(0);
    assert.deepEqual(page.shown, [`step ${LAST}`]);
    assert.equal(clock.pending, 0);
  });

  it('that spread no wave shows the map, with nothing to step through', () => {
    const page = new Page(new FakeWebMap({result: 0, waves: [], trace: 0}));
    page.player.run(DELAY);
    assert.deepEqual(page.shown, ['map']);
    assert.equal(page.player.studied, false);
    assert.equal(page.frame, undefined);
    page.player.step(1);
    page.player.replay(DELAY);
    clock.advance(DELAY * 5);
    assert.deepEqual(page.shown, ['map']);
  });

  it('names each wave in the caption and tells each step in the step pane', () => {
    const page = new Page(new FakeWebMap(FOUND));
    const seen = [];
    page.player.run(DELAY);
    for (let i = 0; i <= LAST; ++i) {
      seen.push([page.caption.textContent, page.stepPane.textContent]);
      clock.advance(DELAY);
    }
    assert.deepEqual(seen, [
      ['', 'Wave 0 of 3: 0 cells, 0 in all'],
      ['wave 1', 'Wave 1 of 3: 3 cells, 3 in all'],
      ['wave 2', 'Wave 2 of 3: 5 cells, 8 in all'],
      ['wave 3', 'Wave 3 of 3: 8 cells, reached the start'],
      ['', 'Обратный ход: 1 из 4'],
      ['', 'Обратный ход: 2 из 4'],
      ['', 'Обратный ход: 3 из 4'],
      ['', 'Обратный ход: 4 из 4'],
    ]);
  });

  it('of another algorithm than Lee\'s tells its search steps, names no wave and says what it cost',
     () => {
    const page = new Page(new FakeWebMap({
      ...FOUND, algorithm: 'hadlock', costs: {id: 'IDS_RUN_COSTS', numbers: [4, 16, 3, 1, 2]},
    }));
    const seen = [];
    page.player.run(DELAY);
    for (let i = 0; i <= 4; ++i) {
      seen.push([page.caption.textContent, page.stepPane.textContent]);
      clock.advance(DELAY);
    }
    assert.deepEqual(seen, [
      ['', 'Search step 0 of 3: 0 cells, 0 in all'],
      ['', 'Search step 1 of 3: 3 cells, 3 in all'],
      ['', 'Search step 2 of 3: 5 cells, 8 in all'],
      ['', 'Search step 3 of 3: 8 cells, reached the start'],
      ['', 'Обратный ход: 1 из 4'],
    ]);
    clock.advance(DELAY * LAST);
    assert.deepEqual(page.said,
                     ['', 'Hadlock: path 4, 16 cells labelled, 3 steps, 1 bends, 2 bits a cell']);
  });

  it('without a path ends on its last wave, which tells its cells as they are', () => {
    const page = new Page(new FakeWebMap({result: 0, waves: [2, 0], trace: 0}));
    page.player.run(0);
    assert.deepEqual(page.shown, ['step 2']);
    assert.equal(page.stepPane.textContent, 'Wave 2 of 2: 0 cells, 2 in all');
  });

  it('moves the part in sight where the core says before each step is shown', () => {
    const page = new Page(new FakeWebMap(FOUND));
    page.player.run(DELAY);
    clock.advance(DELAY * 2);
    assert.deepEqual(page.followed, [[10, 20], [11, 20], [12, 20]]);
  });
});

describe('a comparison', () => {
  // Lee's run of FOUND beside Hadlock's of four steps and a path of five: steps 0 to 9 of the
  // pair, Lee's held at its last from step 7 on.
  const HADLOCK = {result: 5, waves: [3, 3, 3, 3], trace: 5, algorithm: 'hadlock',
                   costs: {id: 'IDS_RUN_COSTS', numbers: [5, 8, 4, 0, 3]}};

  it('plays both runs together, each side on its canvas under its name, and tells both in one line',
     () => {
    const page = new Page(new FakeWebMap(FOUND, HADLOCK), true);
    page.player.run(DELAY);
    const seen = [];
    for (let i = 0; i <= 9; ++i) {
      seen.push([page.caption.textContent, page.secondCaption.textContent,
                 page.stepPane.textContent]);
      clock.advance(DELAY);
    }
    assert.deepEqual(page.shown, steps(0, 9));
    assert.deepEqual(page.secondShown, steps(0, 9).map((step) => 'second ' + step));
    assert.equal(page.secondCanvas.canvas.dataset.frame, '9');
    assert.deepEqual(seen[0], ['Lee', 'Hadlock', 'Lee: Wave 0 of 3: 0 cells, 0 in all | ' +
                               'Hadlock: Search step 0 of 4: 0 cells, 0 in all']);
    assert.deepEqual(seen[1], ['Lee: wave 1', 'Hadlock',
                               'Lee: Wave 1 of 3: 3 cells, 3 in all | ' +
                               'Hadlock: Search step 1 of 4: 3 cells, 3 in all']);
    assert.deepEqual(seen[8], ['Lee', 'Hadlock', 'Lee: Обратный ход: 4 из 4 | Hadlock: Обратный ход: 4 из 5']);
    assert.deepEqual(seen[9], ['Lee', 'Hadlock', 'Lee: Обратный ход: 4 из 4 | Hadlock: Обратный ход: 5 из 5']);
    assert.deepEqual(page.said, ['', 'Lee: Path found: 4 steps | ' +
                                     'Hadlock: path 5, 8 cells labelled, 4 steps, 0 bends, 3 bits a cell']);
  });

  it('shows the map on both canvases when the study ends', () => {
    const page = new Page(new FakeWebMap(FOUND, HADLOCK), true);
    page.player.run(0);
    page.player.showMap();
    assert.deepEqual([page.shown.at(-1), page.secondShown.at(-1)], ['map', 'map']);
    assert.equal(page.secondCanvas.canvas.dataset.frame, undefined);
  });
});

describe('a studied run', () => {
  // A finished run, its last step shown.
  function finished() {
    const page = new Page(new FakeWebMap(FOUND));
    page.player.run(0);
    page.shown.length = 0;
    return page;
  }

  it('pauses a replay and goes on from the step it paused at', () => {
    const page = finished();
    page.player.replay(DELAY);
    clock.advance(DELAY * 2);
    assert.deepEqual(page.shown, steps(0, 2));
    page.player.replay(DELAY);  // pauses
    clock.advance(DELAY * 5);
    assert.deepEqual(page.shown, steps(0, 2));
    assert.equal(clock.pending, 0);
    page.player.replay(DELAY);  // goes on
    clock.advance(DELAY * LAST);
    assert.deepEqual(page.shown, [...steps(0, 2), ...steps(2, LAST)]);
  });

  // What the step pane tells of each step, as a screen reader is to be told it.
  const told = (page, from, to) => {
    const pane = [];
    for (let i = from; i <= to; ++i) {
      page.player.tellStep(i);
      pane.push(page.stepPane.textContent);
    }
    return pane;
  };

  // A replay begins by showing the step it starts from again, as the window's tells it again.
  it('tells a screen reader each step it shows, and the end of a replay but no pause', () => {
    const page = finished();
    page.spoken.length = 0;
    page.player.step(-2);
    page.player.replay(DELAY);
    clock.advance(DELAY);
    page.player.replay(DELAY);  // pauses
    assert.deepEqual(page.spoken,
                     [...told(page, LAST - 2, LAST - 2), ...told(page, LAST - 2, LAST - 1)]);
    page.spoken.length = 0;
    page.player.replay(DELAY);
    clock.advance(DELAY);
    assert.deepEqual(page.spoken, [...told(page, LAST - 1, LAST), 'Повтор окончен']);
    page.spoken.length = 0;
    page.player.replay(0);
    assert.deepEqual(page.spoken, [...told(page, LAST, LAST), 'Повтор окончен']);
  });

  it('replays from the start when its last step is shown', () => {
    const page = finished();
    page.player.replay(DELAY);
    assert.deepEqual(page.shown, ['step 0']);
  });

  it('steps from the step shown, within its first and last steps', () => {
    const page = finished();
    page.player.step(-3);
    page.player.step(-10);
    page.player.step(2);
    page.player.step(100);
    assert.deepEqual(page.shown, [`step ${LAST - 3}`, 'step 0', 'step 2', `step ${LAST}`]);
  });

  it('stops a replay when a step is taken by hand', () => {
    const page = finished();
    page.player.replay(DELAY);
    clock.advance(DELAY);
    page.player.step(1);
    clock.advance(DELAY * 5);
    assert.deepEqual(page.shown, steps(0, 2));
  });

  it('ends when the map is shown: the step, caption and pane are cleared', () => {
    const page = finished();
    page.player.replay(DELAY);
    clock.advance(DELAY * 2);
    page.player.showMap();
    clock.advance(DELAY * 5);
    assert.deepEqual(page.shown, [...steps(0, 2), 'map']);
    assert.equal(page.player.studied, false);
    assert.equal(page.frame, undefined);
    assert.equal(page.caption.textContent, '');
    assert.equal(page.stepPane.textContent, '');
    page.player.step(-1);
    assert.deepEqual(page.shown.at(-1), 'map');
  });

  const jumps = [
    {name: 'back to the last wave from the end', moves: [], jump: 'lastWave', to: 3},
    {name: 'back to the last wave from the back-trace', moves: [-2], jump: 'lastWave', to: 3},
    {name: 'on to the end from the last wave', moves: [-4], jump: 'traceEnd', to: LAST},
    {name: 'on to the end from the back-trace', moves: [-2], jump: 'traceEnd', to: LAST},
    {name: 'nowhere before the last wave', moves: [-5], jump: 'traceEnd', to: -1},
    {name: 'nowhere back from the last wave', moves: [-4], jump: 'lastWave', to: -1},
  ];
  for (const c of jumps) {
    it(`jumps ${c.name}`, () => {
      const page = finished();
      for (const by of c.moves) {
        page.player.step(by);
      }
      const shown = page.shown.length;
      assert.equal(page.player.jumpTarget(c.jump), c.to);
      page.player.jump(c.jump);
      assert.deepEqual(page.shown.slice(shown), c.to < 0 ? [] : [`step ${c.to}`]);
    });
  }

  it('has no jumps over the back-trace without a path or a study', () => {
    const page = new Page(new FakeWebMap({result: 0, waves: [2, 0], trace: 0}));
    assert.equal(page.player.jumpTarget('lastWave'), -1);
    page.player.run(0);
    assert.equal(page.player.jumpTarget('lastWave'), -1);
    assert.equal(page.player.jumpTarget('traceEnd'), -1);
  });

  it('tells the controls each time what it shows changes', () => {
    const page = finished();
    const before = page.changes;
    page.player.step(-1);
    page.player.showMap();
    assert.equal(page.changes, before + 2);
  });
});
