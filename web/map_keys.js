// The keyboard's cell cursor on the canvas: the map window's keys, followed by the core's cursor
// rules (WebMap's moveCursor, cursorEnter, cursorPutBack and cursorShiftReleased, over
// map/cell_cursor.h). The first arrow key shows the cursor, an outline round its cell drawn only
// while the canvas has the focus; the arrows, Home, End, PageUp and PageDown move it, the stage
// scrolling to keep it in sight; Enter applies the brush in its cell as a click does, or picks up
// a point and puts it down; Shift with the moves draws a line (or moves the brush's point) that
// the release of Shift writes. With Ctrl, Alt or the Mac's Command the keys are the page's
// others. Each move and edit says what the cursor's cell shows, as the window's cell pane does.
import {text} from './language.js';

// The cursor's keys in the order of the core's moves (CursorMove); the exercises' cursor
// (exercise_panel.js) takes them too.
export const MOVES = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp',
                      'PageDown'];

// The page's texts of what a cell shows, by the kind the core names (a question's cell may be
// "marked").
const CELL_TEXTS = {wave: 'cellWave', start: 'cellStart', end: 'cellEnd', wall: 'cellWall',
                    free: 'cellFree', marked: 'cellMarked'};

// "5, 7: волна 12": the cell at (x, y) of the kind, with its wave.
export const cellText = (kind, x, y, wave) => text(CELL_TEXTS[kind], x, y, wave);

export class MapKeys {
  // brush() gives the code of the brush chosen; speak(words) tells a screen reader.
  constructor(map, mapCanvas, player, brush, speak) {
    this.map = map;
    this.mapCanvas = mapCanvas;
    this.player = player;
    this.brush = brush;
    this.speak = speak;
    const canvas = mapCanvas.canvas;
    // The key marks over every picture, and the outline while the canvas has the focus.
    mapCanvas.mapOverlay = () => [...map.keyMarks(),
                                  ...(document.activeElement === canvas ? map.cursorOutline() : [])];
    canvas.addEventListener('keydown', (event) => this.keyDown(event));
    canvas.addEventListener('keyup', (event) => {
      if (event.key === 'Shift') {
        this.release();
      }
    });
    // Leaving the canvas writes a line under way, as the window's losing the focus does.
    canvas.addEventListener('blur', () => {
      this.release();
      mapCanvas.paint();
    });
    canvas.addEventListener('focus', () => {
      mapCanvas.paint();
      if (map.cursorShown()) {
        this.sayCell();
      }
    });
  }

  keyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const move = MOVES.indexOf(event.key);
    if (move >= 0) {
      this.move(move, event.shiftKey);
    } else if (event.key === 'Enter') {
      this.enter();
    } else {
      return;
    }
    event.preventDefault();
  }

  move(move, shift) {
    this.map.setBrush(this.brush());
    if (this.map.moveCursor(move, shift, this.mapCanvas.stage.clientHeight)) {
      this.player.showMap();
    }
    this.mapCanvas.follow((left, top, right, bottom) =>
      this.map.scrollForCursor(left, top, right, bottom));
    this.mapCanvas.paint();
    this.sayCell();
  }

  enter() {
    this.map.setBrush(this.brush());
    if (this.map.cursorEnter()) {
      this.player.showMap();
      this.sayCell();
    }
  }

  // Esc: a carried point goes back; FALSE when none was carried.
  putBack() {
    if (!this.map.cursorPutBack()) {
      return false;
    }
    this.mapCanvas.paint();
    this.sayCell();
    return true;
  }

  release() {
    if (this.map.cursorShiftReleased()) {
      this.player.showMap();
      this.sayCell();
    }
  }

  // "5, 7: волна 12": the cursor's cell as the step shown (or the map) has it.
  sayCell() {
    const [x, y] = this.map.cursorCell();
    const step = this.player.shown;
    const kind = this.map.cursorCellKind(step);
    this.speak(cellText(kind, x, y, this.map.cursorCellWave(step)));
  }
}
