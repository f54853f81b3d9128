// The map on the page, as the map window shows it: the view's whole picture (map/map_view.h:
// scale, colours, wave numbers, the front view) is a sheet the stage scrolls over, and the canvas, held over the
// part of the sheet in sight, shows that part as the core composes it. At scale 1 each canvas
// pixel is a pixel of the bitmap, the same as korvel-solve's picture; the marks of the overlay
// (the keyboard cursor's) are painted over it at every paint. The canvas keeps the area it shows
// in data-left and data-top, the view's scale in data-scale.
export class MapCanvas {
  constructor(map, markCells, stage, sheet, canvas) {
    this.map = map;
    this.markCells = markCells;  // the core's mark of a block that shows the map's own cell
    this.stage = stage;
    this.sheet = sheet;
    this.canvas = canvas;
    // Kept in memory: the page puts pixels into it far more than it has them drawn.
    this.context = canvas.getContext('2d', {willReadFrequently: true});
    this.view = {scale: 1, readable: false, numbers: false, front: false};
    this.area = {left: 0, top: 0, right: 0, bottom: 0};
    this.source = (left, top, right, bottom) => map.picture(left, top, right, bottom);
    this.mapSize = () => [map.viewWidth(), map.viewHeight()];
    this.size = this.mapSize;
    // The marks painted over each picture, as paintMarks takes them: the map's (mapOverlay, the
    // keyboard cursor's) unless the source shown has its own.
    this.mapOverlay = () => [];
    this.overlay = () => this.mapOverlay();
    this.frameRequested = false;
    stage.addEventListener('scroll', () => this.paintSoon(), {passive: true});
    new ResizeObserver(() => this.paintSoon()).observe(stage);
  }

  // Shows what the source composes from now on: source(left, top, right, bottom) gives the RGBA
  // pixels of that area of the view's picture, size() its [width, height] and overlay() the
  // marks over it (the map's unless given: an exercise's question has a map of its own).
  show(source, size = this.mapSize, overlay = () => this.mapOverlay()) {
    this.source = source;
    this.size = size;
    this.overlay = overlay;
    this.paint();
  }

  // A new view. The point of the map under the anchor (in the stage's own pixels; its middle
  // when none is given) stays where it is on the screen, as far as the scroll range allows.
  setView(view, anchor) {
    const old = this.view.scale;
    this.map.setView(view.scale, view.readable, view.numbers, view.front);
    this.view = {...view, scale: this.map.scale()};
    const x = anchor ? anchor.x : this.stage.clientWidth / 2;
    const y = anchor ? anchor.y : this.stage.clientHeight / 2;
    const scrollX = (this.stage.scrollLeft + x) * this.view.scale / old - x;
    const scrollY = (this.stage.scrollTop + y) * this.view.scale / old - y;
    this.fitSheet();
    this.stage.scrollLeft = scrollX;
    this.stage.scrollTop = scrollY;
    this.paint();
  }

  fitSheet() {
    const [width, height] = this.size();
    this.sheet.style.width = width + 'px';
    this.sheet.style.height = height + 'px';
  }

  paintSoon() {
    if (!this.frameRequested) {
      this.frameRequested = true;
      requestAnimationFrame(() => this.paint());
    }
  }

  // The part of the sheet in sight, in the view's pixels, where the canvas is to be held.
  sight() {
    const [width, height] = this.size();
    const w = Math.min(width, this.stage.clientWidth);
    const h = Math.min(height, this.stage.clientHeight);
    const sheetBox = this.sheet.getBoundingClientRect();
    const stageBox = this.stage.getBoundingClientRect();
    const left = Math.min(Math.max(Math.round(stageBox.left + this.stage.clientLeft - sheetBox.left), 0),
                          width - w);
    const top = Math.min(Math.max(Math.round(stageBox.top + this.stage.clientTop - sheetBox.top), 0),
                         height - h);
    return {left, top, right: left + w, bottom: top + h};
  }

  // Scrolls the stage by as much as place(left, top, right, bottom), given the part in sight,
  // moves its top-left corner ([x, y] in the view's pixels).
  follow(place) {
    this.fitSheet();
    const {left, top, right, bottom} = this.sight();
    const [x, y] = place(left, top, right, bottom);
    this.stage.scrollLeft += x - left;
    this.stage.scrollTop += y - top;
  }

  // Sizes the canvas to the part of the sheet in sight, holds it there and puts there the
  // pixels the source composes for that area.
  paint() {
    this.frameRequested = false;
    this.fitSheet();
    const area = this.sight();
    const w = area.right - area.left;
    const h = area.bottom - area.top;
    if (this.canvas.width !== w || this.canvas.height !== h) {
      this.canvas.width = w;
      this.canvas.height = h;
    }
    const {left, top} = area;
    this.area = area;
    if (w > 0 && h > 0) {
      this.put(this.source(left, top, left + w, top + h), left, top, w, h);
      this.paintMarks(this.overlay());
    }
    this.canvas.dataset.left = String(left);
    this.canvas.dataset.top = String(top);
    this.canvas.dataset.scale = String(this.view.scale);
  }

  put(rgba, left, top, w, h) {
    this.context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), w, h),
                              left - this.area.left, top - this.area.top);
  }

  // The pointer's pixel of the view's picture. While a drag goes on it is held within the part
  // in sight, as the map window confines the cursor to what it shows.
  pixelOf(event, held) {
    const box = this.sheet.getBoundingClientRect();
    let x = Math.floor(event.clientX - box.left);
    let y = Math.floor(event.clientY - box.top);
    if (held) {
      x = Math.min(Math.max(x, this.area.left), this.area.right - 1);
      y = Math.min(Math.max(y, this.area.top), this.area.bottom - 1);
    }
    return [x, y];
  }

  // Paints a drag's marks (five integers a mark: left, top, right, bottom in the view's pixels
  // and a colour 0xRRGGBB, or the mark of the map's own cell) over what the canvas shows.
  paintMarks(marks) {
    const {left: al, top: at, right: ar, bottom: ab} = this.area;
    for (let i = 0; i < marks.length; i += 5) {
      const [left, top, right, bottom, color] = marks.slice(i, i + 5);
      if (right <= al || bottom <= at || left >= ar || top >= ab) {
        continue;
      }
      if (color === this.markCells) {
        this.put(this.map.cells(left, top, right, bottom), left, top, right - left, bottom - top);
      } else {
        this.context.fillStyle = '#' + color.toString(16).padStart(6, '0');
        this.context.fillRect(left - al, top - at, right - left, bottom - top);
      }
    }
  }
}
