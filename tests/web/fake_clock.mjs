// A clock that only the test moves on, in place of the browser's timers (setTimeout and
// clearTimeout), so that what runs on a timer is checked without waiting.
export class FakeClock {
  constructor() {
    this.now = 0;
    this.timers = new Map();  // id -> {at, callback}
    this.nextId = 1;
  }

  install() {
    this.saved = {setTimeout: globalThis.setTimeout, clearTimeout: globalThis.clearTimeout};
    globalThis.setTimeout = (callback, delayMs = 0) => {
      const id = this.nextId++;
      this.timers.set(id, {at: this.now + Math.max(0, delayMs), callback});
      return id;
    };
    globalThis.clearTimeout = (id) => this.timers.delete(id);
  }

  uninstall() {
    Object.assign(globalThis, this.saved);
  }

  // Drops every timer set: what one test left pending does not run in the next.
  cancelAll() {
    this.timers.clear();
  }

  get pending() {
    return this.timers.size;
  }

  // Moves the clock on by the time given, running each timer that falls due on the way in time
  // order (those that the timers set too).
  advance(ms) {
    const end = this.now + ms;
    for (;;) {
      let due = null;
      for (const [id, timer] of this.timers) {
        if (timer.at <= end && (due === null || timer.at < this.timers.get(due).at)) {
          due = id;
        }
      }
      if (due === null) {
        break;
      }
      const {at, callback} = this.timers.get(due);
      this.timers.delete(due);
      this.now = at;
      callback();
    }
    this.now = end;
  }
}
